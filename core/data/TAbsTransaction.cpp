#include "core/data/TAbsTransaction.h"
#include "core/data/TAbsDataBase.h"
#include "core/data/TAbsQuery.h"
#include "core/data/TAbsSQL.h"
#include "core/types/Exceptions.h"
#include "platform/db/FbError.h"

#include <QMutex>
#include <QMutexLocker>
#include <QtDebug>

namespace {

QMutex &TransacaoReportadorMutex()
{
    static QMutex mutex;
    return mutex;
}

TAbsTransaction::TReportadorErro &TransacaoReportador()
{
    static TAbsTransaction::TReportadorErro reportador;
    return reportador;
}

} // namespace

void TAbsTransaction::SetReportadorErro(TReportadorErro reportador)
{
    QMutexLocker lock(&TransacaoReportadorMutex());
    TransacaoReportador() = std::move(reportador);
}

void TAbsTransaction::ReportarErro(const Exception &e) noexcept
{
    try {
        TReportadorErro r;
        {
            QMutexLocker lock(&TransacaoReportadorMutex());
            r = TransacaoReportador();
        }
        if (r)
            r(e);
        else
            qWarning().noquote() << e.ClassName() << e.Message();
    } catch (...) {
    }
}

TAbsTransaction::TAbsTransaction(QObject *owner) : QObject(owner)
{
    // read committed, record versions, no wait, write: see FbTransaction's defaults.
}

TAbsTransaction::~TAbsTransaction()
{
    // Queries owned by this transaction point at its server transaction:
    // they go first, while it still exists.
    qDeleteAll(findChildren<QObject *>(Qt::FindDirectChildrenOnly));
    if (FInternalTransaction.IsActive()) {
        FInternalTransaction.RollbackQuietly();
        QString msg = QStringLiteral("Ocorreu o seguinte Erro Interno: Transações não concluídas - RollBack Automático!");
        if (parent())
            msg += QStringLiteral("\rClasse: ") + QString::fromLatin1(parent()->metaObject()->className());
        if (!TAbsDataBase::AplicacaoTerminando() && !FInternalTransaction.Params().contains(QStringLiteral("read")))
            ReportarErro(TExceptionErroInterno(msg));
    }
}

void TAbsTransaction::SetAbsDataBase(TAbsDataBase *db)
{
    FAbsDataBase = db;
    FInternalTransaction.SetConnection(db ? &db->Connection() : nullptr);
}

void TAbsTransaction::StartTransaction()
{
    if (FNroTransactionAberta == 0) {
        try {
            FInternalTransaction.Start();
        } catch (const Exception &) {
            if (TAbsDataBase::AplicacaoTerminando() || !FAbsDataBase)
                throw;
            bool connected = false;
            try {
                connected = FAbsDataBase->TestConnected();
            } catch (...) {
                connected = false;
            }
            if (!connected) {
                try {
                    FAbsDataBase->Desconectar(true);
                } catch (...) {
                }
                FAbsDataBase->Conectar(FAbsDataBase->UltimaConexao());
            }
            FInternalTransaction.SetConnection(&FAbsDataBase->Connection());
            FInternalTransaction.Start();
        }
        FCommitFalhou = false;
    }
    ++FNroTransactionAberta;
}

void TAbsTransaction::Commit()
{
    if (FNroTransactionAberta <= 0)
        throw TExceptionErroInterno(QStringLiteral("Erro no Controle de Transação! [Commit]"));
    if (FNroTransactionAberta == 1) {
        try {
            FInternalTransaction.Commit();
        } catch (...) {
            // Nothing of the unit of work may stay pending: undo it, close the
            // unit, and let the server's error reach the caller.
            FInternalTransaction.RollbackQuietly();
            FNroTransactionAberta = 0;
            FCommitFalhou = true;
            throw;
        }
    }
    --FNroTransactionAberta;
}

void TAbsTransaction::Rollback()
{
    if (FNroTransactionAberta <= 0) {
        if (FCommitFalhou) {
            // The handler of a failed commit: the work is already undone.
            FCommitFalhou = false;
            return;
        }
        throw TExceptionErroInterno(QStringLiteral("Erro no Controle de Transação! [Rollback]"));
    }
    if (FNroTransactionAberta == 1) {
        try {
            FInternalTransaction.Rollback();
        } catch (const EFbError &e) {
            FNroTransactionAberta = 0;
            // A connection that is gone has undone the work already; anything
            // else must be known.
            if (!e.IsConnectionLost())
                throw;
            return;
        } catch (...) {
            // A query that could not read its remaining rows: the transaction
            // has ended all the same.
            if (!FInternalTransaction.IsActive())
                FNroTransactionAberta = 0;
            throw;
        }
    }
    --FNroTransactionAberta;
}

void TAbsTransaction::CommitRetaining()
{
    if (FNroTransactionAberta < 1)
        throw TExceptionErroInterno(QStringLiteral("Erro no Controle de Transação! [CommitRetaining]"));
    FInternalTransaction.CommitRetaining();
}

void TAbsTransaction::AddReadOnly()
{
    QStringList &p = FInternalTransaction.Params();
    p.removeAll(QStringLiteral("write"));
    if (!p.contains(QStringLiteral("read")))
        p.append(QStringLiteral("read"));
    FReadOnly = true;
}

void TAbsTransaction::RemoveReadOnly()
{
    QStringList &p = FInternalTransaction.Params();
    p.removeAll(QStringLiteral("read"));
    if (!p.contains(QStringLiteral("write")))
        p.append(QStringLiteral("write"));
    FReadOnly = false;
}

TAbsQuery *TAbsTransaction::GetNewAbsQuery()
{
    return new TAbsQuery(this);
}

TAbsSQL *TAbsTransaction::GetNewAbsSQL()
{
    return new TAbsSQL(this);
}

TAbsTransactionReadOnly::TAbsTransactionReadOnly(QObject *owner) : TAbsTransaction(owner)
{
    AddReadOnly();
}

void TAbsTransaction::EmTransacao(const std::function<void()> &pPasso)
{
    StartTransaction();
    try {
        pPasso();
        Commit();
    } catch (...) {
        try {
            Rollback();
        } catch (...) {
        }
        throw;
    }
}
