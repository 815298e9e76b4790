#include "core/shell/TCIDados.h"
#include "core/data/TAbsDataBase.h"
#include "core/types/Exceptions.h"

bool TCIDados::CarregarDados(QObject *pDataBase)
{
    auto *db = dynamic_cast<TAbsDataBase *>(pDataBase);
    if (!db)
        throw TExceptionErroInterno(QStringLiteral("pDataBase"));
    if (db->IsBaseCEP())
        return false;
    // The identifier is the same on every row: take the first one.
    const QVariantList values = db->GetLookup(QStringLiteral("1"), QStringLiteral("1"), QStringLiteral("PARAMETROS"),
                                              QStringList{QStringLiteral("CI")}, QStringLiteral("1 = 1"), nullptr,
                                              /* a reconnect must see a changed identifier */ false);
    const QVariant ci = values.value(0);
    FCI = ci.isNull() ? QString() : ci.toString();
    return true;
}

int TCIDados::ClienteNumero(const QString &ci)
{
    const QString digits = ci.mid(20, 4) + ci.left(4);
    bool ok = digits.size() == 8;
    for (QChar c : digits)
        ok = ok && c.isDigit();
    const int n = ok ? digits.toInt(&ok) : 0;
    if (!ok)
        throw TExceptionValidacao(QStringLiteral("'%1' não é um número de cliente válido").arg(digits));
    return n;
}

int TCIDados::GetClienteNumero() const
{
    return ClienteNumero(FCI);
}
