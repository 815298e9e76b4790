#include "core/data/TPFDataBaseMetadataCache.h"

#include <atomic>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

namespace {

// A gate the loader waits at, so that every caller is inside GetOrAdd
// before the first answer exists (no timing involved).
struct Gate
{
    std::mutex m;
    std::condition_variable cv;
    bool open = false;
    void Wait()
    {
        std::unique_lock l(m);
        cv.wait(l, [this] { return open; });
    }
    void Open()
    {
        {
            std::lock_guard l(m);
            open = true;
        }
        cv.notify_all();
    }
};

} // namespace

TEST(TPFDataBaseMetadataCache, ConcurrentFirstReadsRunTheLoaderOnce)
{
    TPFDataBaseMetadataCache cache;
    std::atomic<int> loads{0};
    std::atomic<int> entered{0};
    Gate gate;
    std::vector<std::thread> threads;
    std::vector<QVariant> results(8);
    for (int i = 0; i < 8; ++i) {
        threads.emplace_back([&, i] {
            ++entered;
            results[i] = cache.GetOrAdd("conn", "GetKeys", [&] {
                ++loads;
                gate.Wait();
                return QVariant(QStringList{"ID"});
            });
        });
    }
    while (entered < 8)
        std::this_thread::yield();
    gate.Open();
    for (auto &t : threads)
        t.join();
    EXPECT_EQ(loads, 1);
    for (const QVariant &r : results)
        EXPECT_EQ(r.toStringList(), QStringList{"ID"});
}

TEST(TPFDataBaseMetadataCache, AFailingLoaderCachesNothingAndWaitersRetry)
{
    TPFDataBaseMetadataCache cache;
    EXPECT_THROW(cache.GetOrAdd("c", "k", []() -> QVariant { throw std::runtime_error("catálogo"); }),
                 std::runtime_error);
    EXPECT_EQ(cache.Count(), 0);
    int loads = 0;
    EXPECT_TRUE(cache.GetOrAdd("c", "k", [&] { ++loads; return QVariant(true); }).toBool());
    EXPECT_EQ(loads, 1);

    // A waiter whose loader fails becomes the next loader itself.
    TPFDataBaseMetadataCache cache2;
    Gate gate;
    std::atomic<bool> firstInside{false};
    std::thread first([&] {
        EXPECT_THROW(cache2.GetOrAdd("c", "k", [&]() -> QVariant {
            firstInside = true;
            gate.Wait();
            throw std::runtime_error("x");
        }),
                     std::runtime_error);
    });
    while (!firstInside)
        std::this_thread::yield();
    QVariant second;
    std::thread waiter([&] { second = cache2.GetOrAdd("c", "k", [] { return QVariant(42); }); });
    gate.Open();
    first.join();
    waiter.join();
    EXPECT_EQ(second.toInt(), 42);
}

TEST(TPFDataBaseMetadataCache, ClearByConnectionAndClearDuringALoad)
{
    TPFDataBaseMetadataCache cache;
    cache.GetOrAdd("A", "q1", [] { return QVariant(1); });
    cache.GetOrAdd("A", "q2", [] { return QVariant(2); });
    cache.GetOrAdd("B", "q1", [] { return QVariant(3); });
    cache.Clear("A");
    EXPECT_EQ(cache.Count(), 1);
    int loads = 0;
    EXPECT_EQ(cache.GetOrAdd("B", "q1", [&] { ++loads; return QVariant(0); }).toInt(), 3);
    EXPECT_EQ(loads, 0);

    // A loader that finishes after its entry was cleared still answers its
    // caller, but the answer is not kept.
    const QVariant v = cache.GetOrAdd("C", "q", [&] {
        cache.Clear(QString());
        return QVariant(7);
    });
    EXPECT_EQ(v.toInt(), 7);
    EXPECT_EQ(cache.Count(), 0);
}

TEST(TPFDataBaseMetadataCache, QuestionKeysKeepArgumentBoundaries)
{
    using C = TPFDataBaseMetadataCache;
    EXPECT_EQ(C::QuestionKey("GetKeys", {"PEDIDO"}), "7:GetKeys6:PEDIDO");
    EXPECT_NE(C::QuestionKey("F", {"ab", "c"}), C::QuestionKey("F", {"a", "bc"}));
    EXPECT_NE(C::QuestionKey("F", {C::ListArgument({"a", "b"})}), C::QuestionKey("F", {C::ListArgument({"ab"})}));
    EXPECT_EQ(C::QuestionKey("F", {C::BoolArgument(true), C::ListArgument({})}), "1:F4:True0:");
}
