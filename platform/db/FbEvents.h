#pragma once
// Database events (POST_EVENT) heard on one connection. The client calls back
// on a thread of its own; the listener hands each event over to the thread
// that created it through Qt's queued invocation, so handlers run where the
// rest of that thread's database work runs and need no locking. That thread
// therefore needs a running event loop to receive them.
//
// Events arrive at the poster's commit, never after a rollback; several posts
// of one name in one transaction arrive as one call with their count.

#include "platform/db/FbConnection.h"

#include <QPointer>
#include <QObject>
#include <QStringList>

#include <functional>
#include <memory>

class FbEventListener : public FbConnectionClient
{
public:
    using Handler = std::function<void(const QString &eventName, int count)>;

    FbEventListener();
    ~FbEventListener() override;
    FbEventListener(const FbEventListener &) = delete;
    FbEventListener &operator=(const FbEventListener &) = delete;

    // Changing the connection or the names stops listening.
    void SetConnection(FbConnection *connection);
    FbConnection *Connection() const { return FConnection; }
    void SetNames(const QStringList &names);
    const QStringList &Names() const { return FNames; }
    void SetHandler(Handler handler) { FHandler = std::move(handler); }

    void Start();
    void Stop() noexcept;
    bool IsActive() const { return FState != nullptr; }
    // The engine's first answer (the baseline counts) has been taken in;
    // events committed from here on are reported.
    bool IsReady() const { return FReady; }

    void ConnectionClosing() noexcept override;

    struct State; // shared with the client's callback thread

private:
    void Deliver(const QList<QPair<QString, int>> &events);
    void Requeue();

    FbConnection *FConnection = nullptr;
    QStringList FNames;
    Handler FHandler;
    std::shared_ptr<State> FState;
    bool FReady = false;
    QObject FContext; // lives in the creating thread; receives the queued calls
};
