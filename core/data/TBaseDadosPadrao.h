#pragma once
// The calling thread's default database. On the main thread it is one
// process-wide TBaseDadosPadrao, created on first use and connected by the
// login. A worker thread creates and connects its own TAbsDataBase, registers
// it under its thread id before any code on it asks for BD, and unregisters
// it (then frees it) when done.
//
// It also carries the optional SQL trace ("SQLKelvor_yyyy-mm-dd_hh-nn.log"):
// every statement, its parameters and transaction actions, with the connection
// password never written and parameters whose names contain SENHA, PASSWORD,
// SECRET or TOKEN masked.

#include "core/data/TAbsDataBase.h"

#include <QStringList>

#include <functional>

class Exception;
class TAbsQuery;
class TAbsTransaction;

using TGetEspecificoID = std::function<QString()>;

class TBaseDadosPadrao : public TAbsDataBase
{
public:
    // Owned by the application object, like the database's own default.
    TBaseDadosPadrao();
    explicit TBaseDadosPadrao(QObject *owner);
    ~TBaseDadosPadrao() override;

    // The calling thread's default database (raises TExceptionRecursoNaoDisponivel
    // on a worker that registered none).
    static TAbsDataBase *BD();
    // Runs pPasso with a query of pTrans, or of a transaction of BD made and
    // freed here, inside one transaction step (commit, or rollback and raise).
    static void ComConsulta(TAbsTransaction *pTrans, const std::function<void(TAbsQuery &)> &pPasso);
    static TAbsDataBase *RegisterTThread(const QString &pThreadID, TAbsDataBase *pDb);
    static TAbsDataBase *RegisterTThread(qint64 pThreadID, TAbsDataBase *pDb);
    static TAbsDataBase *UnRegisterTThread(const QString &pThreadID);
    static TAbsDataBase *UnRegisterTThread(qint64 pThreadID);
    static TAbsDataBase *GetRegisterTThread(const QString &pThreadID);
    static TAbsDataBase *GetRegisterTThread(qint64 pThreadID);
    static void AddonGetEspecificoID(TGetEspecificoID pEventSession);
    // The current thread's id, as workers register it (also for the per-thread
    // configuration), and its decimal text, the registry key.
    static qint64 CurrentThreadId();
    static QString CurrentThreadKey();
    // Where errors of BD go before they are raised (the error-report service).
    static void SetReportadorErroBD(std::function<void(const Exception &, int clienteId, const QString &usuario)> r);

    bool LogGerar() const { return FLogGerar; }
    void SetLogGerar(bool value);
    // The trace lines collected since creation.
    QStringList LinhasLog() const;
    // The folder of the trace file: the product folder (PathSistema), where
    // the exception log is too; the file is written only when it exists.
    static QString PastaLog();

protected:
    bool IsBaseDadosPadrao() const override { return true; }

private:
    void GravarLog() const;
    void Registrar(const QString &className, const QString &objectName, const QString &message);

    QStringList FStr;
    bool FLogGerar = false;
};
