#include "ui/mainwindow/TReplicacao.h"

#include "core/data/TAbsDataBase.h"
#include "core/data/TBaseDadosPadrao.h"
#include "core/data/TPF_DataBase.h"

bool TReplicacao::Desconectada()
{
    const bool satelite = TPF_DataBase::TableExists(QStringLiteral("CHANGE_SATELITE"));
    if (!satelite && !TPF_DataBase::TableExists(QStringLiteral("CHANGE_CENTRAL")))
        return false;
    // An aggregate over the whole table: a row comes back only when its
    // oldest change is old enough.
    const QVariant atraso = TBaseDadosPadrao::BD()->GetLookup(
        1, QStringLiteral("1"), satelite ? QStringLiteral("CHANGE_SATELITE") : QStringLiteral("CHANGE_CENTRAL"),
        QStringLiteral("count(id)"), QStringLiteral("1=1 having  Min(DATE_TIME) <= dateadd(-5 day to current_timestamp)"),
        nullptr, true);
    return !atraso.isNull();
}

bool TReplicacao::Replica()
{
    return TPF_DataBase::TableExists(QStringLiteral("CHANGE_SATELITE")) ||
           TPF_DataBase::TableExists(QStringLiteral("CHANGE_CENTRAL"));
}
