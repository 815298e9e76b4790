#pragma once
// A nestable transaction of a TAbsDataBase: code at any depth calls
// StartTransaction and Commit or Rollback in pairs, and only the outermost
// pair reaches the server. An inner Rollback only counts; the outermost call
// decides. Callers therefore roll back in their exception handlers and raise
// again, so the outermost handler rolls back the whole unit of work.
//
// Failure rules kept sound:
// - a server commit that fails rolls the server transaction back, leaves the
//   counter at 0 and raises the server's own error; the caller's handler may
//   then call Rollback as usual without hiding that error;
// - the counter never goes below 0: an unbalanced Commit/Rollback raises
//   "Erro no Controle de Transação! [...]" and changes nothing;
// - destroying a write transaction still open rolls it back and reports the
//   internal error through ReportarErro instead of raising from a destructor.

#include "platform/db/FbTransaction.h"

#include <QObject>
#include <QStringList>

#include <functional>

class TAbsDataBase;
class TAbsQuery;
class TAbsSQL;
class Exception;

class TAbsTransaction : public QObject
{
public:
    explicit TAbsTransaction(QObject *owner = nullptr);
    ~TAbsTransaction() override;

    TAbsDataBase *AbsDataBase() const { return FAbsDataBase; }
    // Binds the transaction (and its server transaction) to the database's
    // connection; nullptr detaches both.
    void SetAbsDataBase(TAbsDataBase *db);

    void StartTransaction();
    void Commit();
    void Rollback();
    // Starts the transaction, runs pPasso and commits; when anything fails,
    // rolls back (a failing rollback does not hide the first error) and
    // raises the first error.
    void EmTransacao(const std::function<void()> &pPasso);
    void CommitRetaining();
    bool InTransaction() const { return FNroTransactionAberta != 0; }
    int NroTransactionAberta() const { return FNroTransactionAberta; }

    void AddReadOnly();
    void RemoveReadOnly();
    bool ReadOnly() const { return FReadOnly; }
    // The Firebird parameters, applied at the next server start.
    const QStringList &Params() const { return FInternalTransaction.Params(); }

    // A query or statement owned by this transaction and bound to it.
    TAbsQuery *GetNewAbsQuery();
    TAbsSQL *GetNewAbsSQL();

    FbTransaction &InternalTransaction() { return FInternalTransaction; }

    // Where internal errors found outside any caller (destruction) go. The
    // application installs its exception handler; the default writes a warning.
    using TReportadorErro = std::function<void(const Exception &)>;
    static void SetReportadorErro(TReportadorErro reportador);
    static void ReportarErro(const Exception &e) noexcept;

private:
    int FNroTransactionAberta = 0;
    TAbsDataBase *FAbsDataBase = nullptr;
    FbTransaction FInternalTransaction;
    bool FReadOnly = false;
    bool FCommitFalhou = false;
};

// Implemented by owners that share one transaction with the queries they
// create (the business controllers): a query created with such an owner binds
// to its transaction and database at once.
class IAbsTransactionOwner
{
public:
    virtual ~IAbsTransactionOwner() = default;
    virtual TAbsTransaction *Transaction() const = 0;
};

class TAbsTransactionReadOnly : public TAbsTransaction
{
public:
    explicit TAbsTransactionReadOnly(QObject *owner = nullptr);
};
