#include "platform/db/FbEvents.h"
#include "platform/db/FbClient.h"
#include "platform/db/FbError.h"

#include <QRecursiveMutex>
#include <QMutexLocker>

#include <atomic>

using namespace qsfb;

namespace {

// The event parameter block: version byte, then per name its length, the
// name and a 32-bit little-endian count.
QByteArray EventBlock(const QList<QByteArray> &names)
{
    QByteArray epb(1, char(1)); // EPB version 1
    for (const QByteArray &n : names) {
        epb.append(char(n.size()));
        epb.append(n);
        epb.append(4, '\0');
    }
    return epb;
}

quint32 EventCountAt(const QByteArray &epb, qsizetype pos)
{
    const auto *p = reinterpret_cast<const unsigned char *>(epb.constData() + pos);
    return quint32(p[0]) | (quint32(p[1]) << 8) | (quint32(p[2]) << 16) | (quint32(p[3]) << 24);
}

} // namespace

struct FbEventListener::State : public Firebird::IEventCallbackImpl<FbEventListener::State, Firebird::ThrowStatusWrapper>
{
    QRecursiveMutex Mutex;
    QByteArray Buffer;  // counts of the last delivery (our baseline)
    QByteArray Result;  // counts the client reported
    QList<QByteArray> Names;
    bool First = true;
    bool Stopped = false;
    Firebird::IEvents *Events = nullptr;
    QPointer<QObject> Context;
    FbEventListener *Owner = nullptr;
    std::weak_ptr<State> Self;
    // The client counts its references to the callback: a server connection
    // keeps one until the attachment detaches and may call back then, after
    // the listener has stopped. The state keeps itself alive while the client
    // holds a reference.
    std::atomic<int> ClientRefs{0};
    std::shared_ptr<State> HeldByClient;

    void addRef() override
    {
        if (ClientRefs.fetch_add(1) == 0) {
            QMutexLocker lock(&Mutex);
            HeldByClient = Self.lock();
        }
    }
    int release() override
    {
        const int left = ClientRefs.fetch_sub(1) - 1;
        if (left == 0) {
            std::shared_ptr<State> drop;
            {
                QMutexLocker lock(&Mutex);
                drop.swap(HeldByClient);
            }
            // drop may be the last owner: nothing of this object is touched after it.
        }
        return left;
    }

    void eventCallbackFunction(unsigned length, const ISC_UCHAR *events) override
    {
        QMutexLocker lock(&Mutex);
        // The remote client also calls back without counts (length 0) when a
        // request ends; taken as counts it would wipe the ones just reported
        // and, as a baseline of zeros, report events nobody posted.
        if (Stopped || length == 0 || !events)
            return;
        Result = QByteArray(reinterpret_cast<const char *>(events), int(length));
        std::weak_ptr<State> weak = Self;
        QObject *ctx = Context.data();
        if (!ctx)
            return;
        // Hand over to the owner's thread: it computes the changes and queues again.
        QMetaObject::invokeMethod(
            ctx,
            [weak]() {
                if (auto s = weak.lock())
                    if (s->Owner)
                        s->Owner->Requeue();
            },
            Qt::QueuedConnection);
    }
};

FbEventListener::FbEventListener() = default;

FbEventListener::~FbEventListener()
{
    Stop();
    if (FConnection)
        FConnection->RemoveClient(this);
}

void FbEventListener::SetConnection(FbConnection *connection)
{
    if (connection == FConnection)
        return;
    Stop();
    if (FConnection)
        FConnection->RemoveClient(this);
    FConnection = connection;
    if (FConnection)
        FConnection->AddClient(this);
}

void FbEventListener::SetNames(const QStringList &names)
{
    const bool wasActive = IsActive();
    Stop();
    FNames = names;
    if (wasActive)
        Start();
}

void FbEventListener::ConnectionClosing() noexcept
{
    Stop();
}

void FbEventListener::Start()
{
    if (FState)
        return;
    if (!FConnection || !FConnection->IsOpen())
        throw EFbError(QStringLiteral("Conexão não está aberta!"), {isc_bad_db_handle}, -901);
    QList<QByteArray> names;
    for (const QString &n : FNames) {
        const QByteArray b = FConnection->Charset().Encode(n.trimmed());
        if (!b.isEmpty() && b.size() < 256)
            names.append(b);
    }
    if (names.isEmpty())
        return;
    auto state = std::make_shared<State>();
    state->Self = state;
    state->Names = names;
    state->Buffer = EventBlock(names);
    state->Context = &FContext;
    state->Owner = this;
    FState = state;
    try {
        Status st;
        QMutexLocker lock(&state->Mutex);
        state->Events = FConnection->Attachment()->queEvents(&st, state.get(), unsigned(state->Buffer.size()),
                                                             reinterpret_cast<const unsigned char *>(state->Buffer.constData()));
    } catch (const Firebird::FbException &e) {
        FState.reset();
        RaiseFb(e);
    }
}

void FbEventListener::Stop() noexcept
{
    if (!FState)
        return;
    std::shared_ptr<State> state = std::move(FState);
    FReady = false;
    Firebird::IEvents *events = nullptr;
    {
        QMutexLocker lock(&state->Mutex);
        state->Stopped = true;
        state->Owner = nullptr;
        events = state->Events;
        state->Events = nullptr;
    }
    if (events) {
        try {
            Status st;
            events->cancel(&st);
        } catch (...) {
            events->release();
        }
    }
    // The client may still hold the callback for a moment after cancel;
    // keep the state alive until the queued hand-overs have drained.
    std::shared_ptr<State> keep = state;
    QMetaObject::invokeMethod(&FContext, [keep]() {}, Qt::QueuedConnection);
}

void FbEventListener::Requeue()
{
    std::shared_ptr<State> state = FState;
    if (!state || !FConnection || !FConnection->IsOpen())
        return;
    QList<QPair<QString, int>> fired;
    {
        QMutexLocker lock(&state->Mutex);
        if (state->Stopped)
            return;
        if (state->Events) {
            state->Events->release();
            state->Events = nullptr;
        }
        // Compare counts name by name; the first callback only sets the baseline.
        qsizetype pos = 1;
        for (const QByteArray &n : state->Names) {
            pos += 1 + n.size();
            if (pos + 4 > state->Result.size() || pos + 4 > state->Buffer.size())
                break;
            const quint32 now = EventCountAt(state->Result, pos);
            const quint32 before = EventCountAt(state->Buffer, pos);
            if (!state->First && now > before)
                fired.append({FConnection->Charset().Decode(n), int(now - before)});
            pos += 4;
        }
        state->First = false;
        FReady = true;
        if (state->Result.size() == state->Buffer.size())
            state->Buffer = state->Result;
        try {
            Status st;
            state->Events = FConnection->Attachment()->queEvents(
                &st, state.get(), unsigned(state->Buffer.size()),
                reinterpret_cast<const unsigned char *>(state->Buffer.constData()));
        } catch (...) {
            state->Events = nullptr;
        }
    }
    Deliver(fired);
}

void FbEventListener::Deliver(const QList<QPair<QString, int>> &events)
{
    if (!FHandler)
        return;
    for (const auto &e : events)
        FHandler(e.first, e.second);
}
