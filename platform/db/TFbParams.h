#pragma once
// Statement parameters as the query classes expose them: a list of named
// values (a null QVariant is SQL NULL) with typed accessors. The query fills
// the list from its SQL text; callers set values by name or position.

#include "platform/dataset/TFieldType.h"

#include <QDateTime>
#include <QList>
#include <QString>
#include <QVariant>

class TFbParam
{
public:
    TFbParam() = default;
    explicit TFbParam(const QString &name) : FName(name) {}

    const QString &Name() const { return FName; }
    const QVariant &Value() const { return FValue; }
    void SetValue(const QVariant &value) { FValue = value; }
    bool IsNull() const { return FValue.isNull(); }
    void Clear() { FValue = QVariant(); }

    // The declared kind of a value set as a blob (ftBlob, ftMemo ...); ftUnknown otherwise.
    TFieldType DataType() const { return FDataType; }
    void SetDataType(TFieldType type) { FDataType = type; }

    QString AsString() const { return FValue.toString(); }
    void SetAsString(const QString &v) { FValue = v; }
    int AsInteger() const { return FValue.toInt(); }
    void SetAsInteger(int v) { FValue = v; }
    qint64 AsLargeInt() const { return FValue.toLongLong(); }
    void SetAsLargeInt(qint64 v) { FValue = qlonglong(v); }
    double AsFloat() const { return FValue.toDouble(); }
    void SetAsFloat(double v) { FValue = v; }
    QDateTime AsDateTime() const { return FValue.toDateTime(); }
    void SetAsDateTime(const QDateTime &v) { FValue = v; }
    QDate AsDate() const { return FValue.toDate(); }
    void SetAsDate(const QDate &v) { FValue = v; }
    bool AsBoolean() const { return FValue.toBool(); }
    void SetAsBoolean(bool v) { FValue = v; }
    QByteArray AsBlob() const { return FValue.toByteArray(); }
    void SetAsBlob(const QByteArray &v) { FValue = v; FDataType = TFieldType::ftBlob; }

private:
    QString FName;
    QVariant FValue;
    TFieldType FDataType = TFieldType::ftUnknown;
};

class TFbParams
{
public:
    int Count() const { return int(FItems.size()); }
    TFbParam &operator[](int index) { return FItems[index]; }
    const TFbParam &operator[](int index) const { return FItems.at(index); }
    TFbParam *FindParam(const QString &name);
    // Raises EFbError "Parâmetro 'X' não encontrado!" when absent.
    TFbParam &ParamByName(const QString &name);
    void Clear() { FItems.clear(); }
    void Add(const QString &name) { FItems.append(TFbParam(name)); }
    QList<TFbParam> &Items() { return FItems; }

private:
    QList<TFbParam> FItems;
};
