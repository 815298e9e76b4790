#include "platform/db/TFbParams.h"
#include "platform/db/FbError.h"

TFbParam *TFbParams::FindParam(const QString &name)
{
    for (TFbParam &p : FItems)
        if (p.Name().compare(name, Qt::CaseInsensitive) == 0)
            return &p;
    return nullptr;
}

TFbParam &TFbParams::ParamByName(const QString &name)
{
    TFbParam *p = FindParam(name);
    if (!p)
        throw EFbError(QStringLiteral("Parâmetro '%1' não encontrado!").arg(name), {}, 0);
    return *p;
}
