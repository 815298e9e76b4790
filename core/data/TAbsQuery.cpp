#include "core/data/TAbsQuery.h"
#include "core/data/TAbsDataBase.h"
#include "core/data/TAbsSQLDispatch.h"
#include "core/data/TAbsTransaction.h"
#include "core/types/Exceptions.h"

void AbsBindOwner(QObject *owner, TAbsDataBase *&db, TAbsTransaction *&transaction)
{
    if (auto *shared = dynamic_cast<IAbsTransactionOwner *>(owner)) {
        transaction = shared->Transaction();
    } else if (auto *t = dynamic_cast<TAbsTransaction *>(owner)) {
        transaction = t;
    }
    if (transaction)
        db = transaction->AbsDataBase();
}

void AbsRaiseTransacaoNaoIniciada()
{
    throw TExceptionErroInterno(QStringLiteral("Não foi iniciado a transação!"));
}

TAbsQuery::TAbsQuery(QObject *owner) : TFbQuery(owner), FSQLProxy(this)
{
    TAbsDataBase *db = nullptr;
    TAbsTransaction *tr = nullptr;
    AbsBindOwner(owner, db, tr);
    if (tr)
        SetAbsTransaction(tr);
    else if (db)
        SetAbsDataBase(db);
}

TAbsQuery::~TAbsQuery() = default;

void TAbsQuery::SetAbsDataBase(TAbsDataBase *db)
{
    FAbsDataBase = db;
    SetConnection(db ? &db->Connection() : nullptr);
}

void TAbsQuery::SetAbsTransaction(TAbsTransaction *transaction)
{
    if (!transaction) {
        FAbsTransaction = nullptr;
        SetTransaction(nullptr);
        return;
    }
    FAbsTransaction = transaction;
    SetTransaction(&transaction->InternalTransaction());
    if (transaction->AbsDataBase())
        SetAbsDataBase(transaction->AbsDataBase());
}

void TAbsQuery::CheckTransaction() const
{
    if (!FAbsTransaction || !FAbsTransaction->InTransaction())
        AbsRaiseTransacaoNaoIniciada();
}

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
