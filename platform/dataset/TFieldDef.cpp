#include "platform/dataset/TFieldDef.h"

#include "platform/dataset/DataSetExceptions.h"

TFieldDef::TFieldDef(const QString &name, TFieldType dataType, int size, bool required)
    : Name(name), DataType(dataType), Size(size), Required(required)
{
}

bool TFieldDef::operator==(const TFieldDef &other) const
{
    return Name == other.Name && DataType == other.DataType && Size == other.Size
        && Precision == other.Precision && Required == other.Required
        && Attributes == other.Attributes && FieldKind == other.FieldKind;
}

TFieldDef &TFieldDefs::Add(const QString &name, TFieldType dataType, int size, bool required)
{
    return Add(TFieldDef(name, dataType, size, required));
}

TFieldDef &TFieldDefs::Add(const TFieldDef &def)
{
    if (def.Name.trimmed().isEmpty())
        throw EDatabaseError(QStringLiteral("Nome de campo não informado."));
    if (IndexOf(def.Name) >= 0)
        throw EDatabaseError(QStringLiteral("Nome de campo duplicado: '%1'.").arg(def.Name));
    FItems.append(def);
    return FItems.last();
}

int TFieldDefs::IndexOf(const QString &name) const
{
    for (int i = 0; i < FItems.size(); ++i)
        if (FItems[i].Name.compare(name, Qt::CaseInsensitive) == 0)
            return i;
    return -1;
}

const TFieldDef *TFieldDefs::Find(const QString &name) const
{
    const int i = IndexOf(name);
    return i < 0 ? nullptr : &FItems[i];
}
