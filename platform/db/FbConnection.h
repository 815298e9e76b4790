#pragma once
// One attachment to a Firebird database, embedded (a plain file path) or on a
// server ("host:path", "host/port:path"). Owns the attachment's character set
// codec and an optional trace hook that statements and transactions report to.

#include "platform/db/FbCharset.h"
#include "platform/db/FbTrace.h"

#include <QString>

#include <QList>

namespace Firebird {
class IAttachment;
}

// Objects that hold server handles of a connection (transactions, statements,
// event listeners) and must let go of them before it detaches.
class FbConnectionClient
{
public:
    virtual ~FbConnectionClient() = default;
    virtual void ConnectionClosing() noexcept = 0;
};

struct FbConnectParams
{
    QString Database;   // path or alias on the server
    QString Server;     // empty: embedded/local; may hold "host/port"
    int Port = 0;       // used only with a server and when the server text holds no "/"
    QString User;
    QString Password;
    QString CharacterSet; // empty: WIN1252
    QString Role;
    int SqlDialect = 3;

    // The connection string the client understands.
    QString ConnectionString() const;
};

class FbConnection
{
public:
    FbConnection();
    ~FbConnection();
    FbConnection(const FbConnection &) = delete;
    FbConnection &operator=(const FbConnection &) = delete;

    void Open(const FbConnectParams &params);
    // Detaches; errors of a connection that is already gone are ignored.
    void Close() noexcept;
    bool IsOpen() const { return FAttachment != nullptr; }
    // Asks the server a round trip; false when the connection is gone.
    bool Ping() noexcept;

    const FbConnectParams &Params() const { return FParams; }
    const FbCharset &Charset() const { return FCharset; }
    int SqlDialect() const { return FParams.SqlDialect; }

    void SetTraceHook(FbTraceHook hook) { FTrace = std::move(hook); }
    const FbTraceHook &TraceHook() const { return FTrace; }
    void Trace(const QString &className, const QString &objectName, const QString &message) const
    {
        if (FTrace)
            FTrace(className, objectName, message);
    }

    // Executes one statement without parameters in its own transaction
    // (DDL, maintenance). Raises EFbError.
    void ExecuteImmediate(const QString &sql);

    // Creates a new database file and leaves this object attached to it.
    // forcedWrites false is for throw-away files (tests, templates).
    void CreateDatabase(const FbConnectParams &params, int pageSize = 8192, bool forcedWrites = true);

    Firebird::IAttachment *Attachment() const { return FAttachment; }

    void AddClient(FbConnectionClient *client);
    void RemoveClient(FbConnectionClient *client);

private:
    QByteArray BuildDpb(const FbConnectParams &params, bool create, int pageSize, bool forcedWrites) const;

    Firebird::IAttachment *FAttachment = nullptr;
    FbConnectParams FParams;
    FbCharset FCharset;
    FbTraceHook FTrace;
    QList<FbConnectionClient *> FClients;
};
