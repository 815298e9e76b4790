#pragma once
// Process-wide cache of catalogue answers, per connection and question,
// shared by all threads. The first caller of a question runs its loader
// (outside any lock); callers asking the same question meanwhile wait for
// that answer instead of querying again. A loader that fails leaves nothing
// behind, and the waiting callers retry, one of them loading again.

#include <QHash>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>

enum class TPFDataBaseMetadataCacheEntryState : int
{
    ceLoading = 0,
    ceReady = 1,
    ceFailed = 2,
};

// One answer being loaded or loaded. Shared: a waiting caller keeps its
// entry alive after the entry has left the cache.
class TPFDataBaseMetadataCacheEntry
{
public:
    explicit TPFDataBaseMetadataCacheEntry(const QString &pConnectionKey);

    const QString &GetConnectionKey() const { return FConnectionKey; }
    // Waits without time limit until the entry leaves ceLoading; true and
    // the value when it became ready.
    bool WaitValue(QVariant &value);
    // Only a loading entry takes the value; waiters are released always.
    void SetValue(const QVariant &value);
    // A loading entry fails; waiters are released always.
    void Abandon();
    TPFDataBaseMetadataCacheEntryState State();

private:
    QString FConnectionKey;
    std::mutex FLock;
    std::condition_variable FEvent;
    bool FSignalled = false;
    TPFDataBaseMetadataCacheEntryState FState = TPFDataBaseMetadataCacheEntryState::ceLoading;
    QVariant FValue;
};

using IPFDataBaseMetadataCacheEntry = std::shared_ptr<TPFDataBaseMetadataCacheEntry>;

class TPFDataBaseMetadataCache
{
public:
    using TLoader = std::function<QVariant()>;

    static TPFDataBaseMetadataCache &Instance();

    TPFDataBaseMetadataCache() = default;
    ~TPFDataBaseMetadataCache();
    TPFDataBaseMetadataCache(const TPFDataBaseMetadataCache &) = delete;
    TPFDataBaseMetadataCache &operator=(const TPFDataBaseMetadataCache &) = delete;

    // The answer for the key, running pLoader at most once per key until the
    // entry is cleared. A loader's error reaches its own caller unchanged.
    QVariant GetOrAdd(const QString &pConnectionKey, const QString &pKey, const TLoader &pLoader);
    // Empty key: every entry; otherwise the entries of that connection.
    void Clear(const QString &pConnectionKey);
    int Count();

    // The question key: each part prefixed by its length, so that no
    // argument value can make two questions collide.
    static QString QuestionKey(const QString &pOperation, const QStringList &pArguments);
    static QString BoolArgument(bool value) { return value ? QStringLiteral("True") : QStringLiteral("False"); }
    static QString ListArgument(const QStringList &items);

private:
    std::mutex FLock;
    QHash<QString, IPFDataBaseMetadataCacheEntry> FValues;
};
