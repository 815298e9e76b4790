#pragma once
// A statement bound to the system's database and transaction objects: the
// query, the statement and the metadata table all hold the pair the same way
// and all refuse to run outside a started transaction.

#include "platform/db/TFbQuery.h"

class TAbsDataBase;
class TAbsTransaction;

class TAbsBoundQuery : public TFbQuery
{
public:
    TAbsDataBase *AbsDataBase() const { return FAbsDataBase; }
    void SetAbsDataBase(TAbsDataBase *db);
    TAbsTransaction *AbsTransaction() const { return FAbsTransaction; }
    // Also binds the transaction's database, when it has one.
    void SetAbsTransaction(TAbsTransaction *transaction);

protected:
    explicit TAbsBoundQuery(QObject *owner = nullptr) : TFbQuery(owner) {}

    // An owner that shares its transaction (IAbsTransactionOwner) or a
    // TAbsTransaction binds the statement at once; any other owner leaves it
    // unbound.
    void BindToOwner(QObject *owner);
    // "Não foi iniciado a transação!" unless bound to a started transaction.
    void CheckTransaction() const;

private:
    TAbsDataBase *FAbsDataBase = nullptr;
    TAbsTransaction *FAbsTransaction = nullptr;
};
