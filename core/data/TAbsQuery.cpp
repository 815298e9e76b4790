#include "core/data/TAbsQuery.h"
#include "core/data/TAbsSQLDispatch.h"

TAbsQuery::TAbsQuery(QObject *owner) : TAbsBoundQuery(owner), FSQLProxy(this)
{
    BindToOwner(owner);
}

TAbsQuery::~TAbsQuery() = default;

void TAbsQuery::Open()
{
    CheckTransaction();
    if (!Active())
        TAbsSQLDispatch::AbrirOuExecutar(*this);
    if (!Active())
        return;
    const QList<TOnAfterOpen> listeners = FListAfterOpen;
    for (const TOnAfterOpen &listener : listeners) {
        try {
            listener(this);
        } catch (...) {
        }
    }
}

void TAbsQuery::ExecSQL()
{
    CheckTransaction();
    TAbsSQLDispatch::ExecutarPreparado(*this);
}

void TAbsQuery::Prepare()
{
    TFbQuery::Prepare();
    TAbsSQLDispatch::AtualizarFieldDefs(*this);
}
