#pragma once
// One server transaction on an FbConnection. The parameters are the textual
// Firebird TPB names ("read_committed", "rec_version", "nowait", "write",
// "read", "concurrency", "consistency", "wait") so callers can keep and edit
// them as a list; they apply at the next Start.

#include "platform/db/FbConnection.h"

#include <QStringList>

namespace Firebird {
class ITransaction;
}
class FbStatement;
class FbTransaction : public FbConnectionClient
{
public:
    explicit FbTransaction(FbConnection *connection = nullptr);
    ~FbTransaction() override;
    FbTransaction(const FbTransaction &) = delete;
    FbTransaction &operator=(const FbTransaction &) = delete;

    void SetConnection(FbConnection *connection);
    FbConnection *Connection() const { return FConnection; }

    QStringList &Params() { return FParams; }
    const QStringList &Params() const { return FParams; }

    void Start();
    // Open cursors fetch their remaining rows first; when that fails, nothing
    // is committed and the failure is raised (the transaction stays active).
    void Commit();
    void CommitRetaining();
    // Ends the transaction even when an open cursor fails to fetch its
    // remaining rows; that failure is raised afterwards.
    void Rollback();
    // Rolls back without raising; for destructors and error paths.
    void RollbackQuietly() noexcept;
    bool IsActive() const { return FHandle != nullptr; }
    // The connection closed under an active transaction (its work was rolled
    // back); the next Commit raises instead of reporting success.
    bool Lost() const { return FLost; }

    Firebird::ITransaction *Handle() const { return FHandle; }

    void ConnectionClosing() noexcept override;

    // Statements with a cursor open in this transaction; told before it ends.
    void AddCursor(FbStatement *statement);
    void RemoveCursor(FbStatement *statement);

private:
    QByteArray BuildTpb() const;

    FbConnection *FConnection = nullptr;
    Firebird::ITransaction *FHandle = nullptr;
    QStringList FParams;
    QList<FbStatement *> FCursors;
    bool FLost = false;

    void EndCursors();
};
