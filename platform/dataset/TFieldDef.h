#pragma once
// Definitions of a dataset's columns: the dataset creates one field per
// definition when it opens.

#include "platform/dataset/TFieldType.h"

#include <QList>
#include <QString>

// Attributes of a column definition.
enum TFieldAttribute : int
{
    faNone = 0,
    faReadonly = 1,
    faRequired = 2,
    faHiddenCol = 4,
    faFixed = 8,
};

class TFieldDef
{
public:
    TFieldDef() = default;
    TFieldDef(const QString &name, TFieldType dataType, int size = 0, bool required = false);

    QString Name;
    TFieldType DataType = TFieldType::ftUnknown;
    // Characters for text, bytes for binary, decimal places (scale) for BCD.
    int Size = 0;
    // Total digits for BCD, significant digits for floats (0 = default).
    int Precision = 0;
    bool Required = false;
    int Attributes = faNone;
    TFieldKind FieldKind = TFieldKind::fkData;

    bool operator==(const TFieldDef &other) const;
    bool operator!=(const TFieldDef &other) const { return !(*this == other); }
};

class TFieldDefs
{
public:
    int Count() const { return int(FItems.size()); }
    const TFieldDef &operator[](int index) const { return FItems.at(index); }
    TFieldDef &operator[](int index) { return FItems[index]; }
    const QList<TFieldDef> &Items() const { return FItems; }

    // Raises EDatabaseError when a definition of that name (ignoring case)
    // exists already, or when the name is blank.
    TFieldDef &Add(const QString &name, TFieldType dataType, int size = 0, bool required = false);
    TFieldDef &Add(const TFieldDef &def);
    // -1 when absent; the comparison ignores case.
    int IndexOf(const QString &name) const;
    const TFieldDef *Find(const QString &name) const;
    void Remove(int index) { FItems.removeAt(index); }
    void Clear() { FItems.clear(); }

    bool operator==(const TFieldDefs &other) const { return FItems == other.FItems; }
    bool operator!=(const TFieldDefs &other) const { return !(*this == other); }

private:
    QList<TFieldDef> FItems;
};
