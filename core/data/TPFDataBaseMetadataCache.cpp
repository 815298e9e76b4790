#include "core/data/TPFDataBaseMetadataCache.h"

TPFDataBaseMetadataCacheEntry::TPFDataBaseMetadataCacheEntry(const QString &pConnectionKey)
    : FConnectionKey(pConnectionKey)
{
}

bool TPFDataBaseMetadataCacheEntry::WaitValue(QVariant &value)
{
    std::unique_lock lock(FLock);
    FEvent.wait(lock, [this] { return FSignalled; });
    if (FState != TPFDataBaseMetadataCacheEntryState::ceReady)
        return false;
    value = FValue;
    return true;
}

void TPFDataBaseMetadataCacheEntry::SetValue(const QVariant &value)
{
    {
        std::lock_guard lock(FLock);
        if (FState == TPFDataBaseMetadataCacheEntryState::ceLoading) {
            FValue = value;
            FState = TPFDataBaseMetadataCacheEntryState::ceReady;
        }
        FSignalled = true;
    }
    FEvent.notify_all();
}

void TPFDataBaseMetadataCacheEntry::Abandon()
{
    {
        std::lock_guard lock(FLock);
        if (FState == TPFDataBaseMetadataCacheEntryState::ceLoading)
            FState = TPFDataBaseMetadataCacheEntryState::ceFailed;
        FSignalled = true;
    }
    FEvent.notify_all();
}

TPFDataBaseMetadataCacheEntryState TPFDataBaseMetadataCacheEntry::State()
{
    std::lock_guard lock(FLock);
    return FState;
}

TPFDataBaseMetadataCache &TPFDataBaseMetadataCache::Instance()
{
    static TPFDataBaseMetadataCache instance;
    return instance;
}

TPFDataBaseMetadataCache::~TPFDataBaseMetadataCache()
{
    Clear(QString());
}

QVariant TPFDataBaseMetadataCache::GetOrAdd(const QString &pConnectionKey, const QString &pKey,
                                           const TLoader &pLoader)
{
    const QString key = pConnectionKey + u':' + pKey;
    while (true) {
        IPFDataBaseMetadataCacheEntry entry;
        bool created = false;
        {
            std::lock_guard lock(FLock);
            entry = FValues.value(key);
            if (!entry) {
                entry = std::make_shared<TPFDataBaseMetadataCacheEntry>(pConnectionKey);
                FValues.insert(key, entry);
                created = true;
            }
        }
        const auto dropIfStill = [&] {
            std::lock_guard lock(FLock);
            auto it = FValues.find(key);
            if (it != FValues.end() && it.value() == entry)
                FValues.erase(it);
        };
        if (created) {
            QVariant value;
            try {
                value = pLoader();
            } catch (...) {
                entry->Abandon();
                dropIfStill();
                throw;
            }
            // Cleared meanwhile: the caller still gets its answer, the cache
            // does not keep it.
            entry->SetValue(value);
            return value;
        }
        QVariant value;
        if (entry->WaitValue(value))
            return value;
        dropIfStill();
    }
}

void TPFDataBaseMetadataCache::Clear(const QString &pConnectionKey)
{
    std::lock_guard lock(FLock);
    if (pConnectionKey.isEmpty()) {
        for (const auto &entry : std::as_const(FValues))
            entry->Abandon();
        FValues.clear();
        return;
    }
    for (auto it = FValues.begin(); it != FValues.end();) {
        if (it.value()->GetConnectionKey() == pConnectionKey) {
            it.value()->Abandon();
            it = FValues.erase(it);
        } else {
            ++it;
        }
    }
}

int TPFDataBaseMetadataCache::Count()
{
    std::lock_guard lock(FLock);
    return int(FValues.size());
}

QString TPFDataBaseMetadataCache::QuestionKey(const QString &pOperation, const QStringList &pArguments)
{
    QString key = QString::number(pOperation.size()) + u':' + pOperation;
    for (const QString &a : pArguments)
        key += QString::number(a.size()) + u':' + a;
    return key;
}

QString TPFDataBaseMetadataCache::ListArgument(const QStringList &items)
{
    QString out;
    for (const QString &i : items)
        out += QString::number(i.size()) + u':' + i;
    return out;
}
