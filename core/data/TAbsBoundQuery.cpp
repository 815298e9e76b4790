#include "core/data/TAbsBoundQuery.h"
#include "core/data/TAbsDataBase.h"
#include "core/data/TAbsTransaction.h"
#include "core/types/Exceptions.h"

void TAbsBoundQuery::SetAbsDataBase(TAbsDataBase *db)
{
    FAbsDataBase = db;
    SetConnection(db ? &db->Connection() : nullptr);
}

void TAbsBoundQuery::SetAbsTransaction(TAbsTransaction *transaction)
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

void TAbsBoundQuery::BindToOwner(QObject *owner)
{
    TAbsTransaction *transaction = nullptr;
    if (auto *shared = dynamic_cast<IAbsTransactionOwner *>(owner))
        transaction = shared->Transaction();
    else if (auto *t = dynamic_cast<TAbsTransaction *>(owner))
        transaction = t;
    if (transaction)
        SetAbsTransaction(transaction);
}

void TAbsBoundQuery::CheckTransaction() const
{
    if (!FAbsTransaction || !FAbsTransaction->InTransaction())
        throw TExceptionErroInterno(QStringLiteral("Não foi iniciado a transação!"));
}
