#include "platform/db/FbTransaction.h"
#include "platform/db/FbClient.h"
#include "platform/db/FbConnection.h"
#include "platform/db/FbError.h"
#include "platform/db/FbStatement.h"

#include <exception>

using namespace qsfb;

FbTransaction::FbTransaction(FbConnection *connection) : FConnection(connection)
{
    if (FConnection)
        FConnection->AddClient(this);
    FParams = {QStringLiteral("read_committed"), QStringLiteral("rec_version"), QStringLiteral("nowait"),
               QStringLiteral("write")};
}

FbTransaction::~FbTransaction()
{
    RollbackQuietly();
    if (FConnection)
        FConnection->RemoveClient(this);
}

void FbTransaction::SetConnection(FbConnection *connection)
{
    if (connection == FConnection)
        return;
    RollbackQuietly();
    if (FConnection)
        FConnection->RemoveClient(this);
    FConnection = connection;
    if (FConnection)
        FConnection->AddClient(this);
}

void FbTransaction::AddCursor(FbStatement *statement)
{
    if (!FCursors.contains(statement))
        FCursors.append(statement);
}

void FbTransaction::RemoveCursor(FbStatement *statement)
{
    FCursors.removeAll(statement);
}

void FbTransaction::EndCursors()
{
    // Every cursor is ended; the first failure is raised once all are.
    std::exception_ptr failure;
    const QList<FbStatement *> cursors = FCursors;
    for (FbStatement *s : cursors) {
        try {
            s->TransactionEnding();
        } catch (...) {
            if (!failure)
                failure = std::current_exception();
        }
    }
    FCursors.clear();
    if (failure)
        std::rethrow_exception(failure);
}

void FbTransaction::ConnectionClosing() noexcept
{
    const bool wasActive = FHandle != nullptr;
    RollbackQuietly();
    FLost = wasActive;
}

QByteArray FbTransaction::BuildTpb() const
{
    ParamBuffer tpb(isc_tpb_version3);
    for (const QString &raw : FParams) {
        const QString p = raw.trimmed().toLower();
        if (p == QLatin1String("read_committed"))
            tpb.Tag(isc_tpb_read_committed);
        else if (p == QLatin1String("rec_version"))
            tpb.Tag(isc_tpb_rec_version);
        else if (p == QLatin1String("no_rec_version"))
            tpb.Tag(isc_tpb_no_rec_version);
        else if (p == QLatin1String("nowait"))
            tpb.Tag(isc_tpb_nowait);
        else if (p == QLatin1String("wait"))
            tpb.Tag(isc_tpb_wait);
        else if (p == QLatin1String("write"))
            tpb.Tag(isc_tpb_write);
        else if (p == QLatin1String("read"))
            tpb.Tag(isc_tpb_read);
        else if (p == QLatin1String("concurrency"))
            tpb.Tag(isc_tpb_concurrency);
        else if (p == QLatin1String("consistency"))
            tpb.Tag(isc_tpb_consistency);
        else if (!p.isEmpty())
            throw EFbError(QStringLiteral("Parâmetro de transação desconhecido: ") + raw, {}, 0);
    }
    return tpb.Bytes();
}

void FbTransaction::Start()
{
    if (FHandle)
        return;
    FLost = false;
    if (!FConnection || !FConnection->IsOpen())
        throw EFbError(QStringLiteral("Conexão não está aberta!"), {isc_bad_db_handle}, -901);
    const QByteArray tpb = BuildTpb();
    try {
        Status st;
        FHandle = FConnection->Attachment()->startTransaction(&st, unsigned(tpb.size()),
                                                              reinterpret_cast<const unsigned char *>(tpb.constData()));
    } catch (const Firebird::FbException &e) {
        RaiseFb(e);
    }
    FConnection->Trace(QStringLiteral("FbTransaction"), QString(), QStringLiteral("StartTransaction"));
}

void FbTransaction::Commit()
{
    if (!FHandle) {
        if (FLost) {
            FLost = false;
            throw EFbError(QStringLiteral("A conexão com o banco de dados foi encerrada e a transação foi desfeita!"),
                           {isc_lost_db_connection}, -901);
        }
        return;
    }
    // A cursor whose remaining rows cannot be read fails the commit: the
    // transaction stays active and the caller rolls it back.
    EndCursors();
    try {
        Status st;
        FHandle->commit(&st); // releases the interface on success
        FHandle = nullptr;
    } catch (const Firebird::FbException &e) {
        RaiseFb(e); // the transaction stays active: the caller may roll it back
    }
    if (FConnection)
        FConnection->Trace(QStringLiteral("FbTransaction"), QString(), QStringLiteral("Commit"));
}

void FbTransaction::CommitRetaining()
{
    if (!FHandle)
        return;
    try {
        Status st;
        FHandle->commitRetaining(&st);
    } catch (const Firebird::FbException &e) {
        RaiseFb(e);
    }
    if (FConnection)
        FConnection->Trace(QStringLiteral("FbTransaction"), QString(), QStringLiteral("CommitRetaining"));
}

void FbTransaction::Rollback()
{
    FLost = false;
    if (!FHandle)
        return;
    // The rollback happens even when a cursor's remaining rows cannot be
    // read; that failure is raised once the transaction has ended.
    std::exception_ptr cursorFailure;
    try {
        EndCursors();
    } catch (...) {
        cursorFailure = std::current_exception();
    }
    try {
        Status st;
        FHandle->rollback(&st);
        FHandle = nullptr;
    } catch (const Firebird::FbException &e) {
        // A rollback that fails leaves nothing usable behind: drop the handle
        // so the next Start begins a fresh transaction, then report.
        FHandle->release();
        FHandle = nullptr;
        RaiseFb(e);
    }
    if (FConnection)
        FConnection->Trace(QStringLiteral("FbTransaction"), QString(), QStringLiteral("Rollback"));
    if (cursorFailure)
        std::rethrow_exception(cursorFailure);
}

void FbTransaction::RollbackQuietly() noexcept
{
    try {
        Rollback();
    } catch (...) {
    }
}
