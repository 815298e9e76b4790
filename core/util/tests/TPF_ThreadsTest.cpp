#include "core/util/TPF_Threads.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QThread>
#include <QThreadPool>
#include <QTimer>

#include <gtest/gtest.h>

#include <atomic>
#include <stdexcept>

namespace {

// Runs the main event loop until `done` holds; the guard only keeps a broken
// build from hanging the suite.
template <typename Pred>
bool processUntil(Pred done)
{
    QEventLoop loop;
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, &loop, [&] { if (done()) loop.quit(); });
    QTimer guard;
    guard.setSingleShot(true);
    QObject::connect(&guard, &QTimer::timeout, &loop, &QEventLoop::quit);
    poll.start(1);
    guard.start(30000);
    if (!done())
        loop.exec();
    return done();
}

} // namespace

TEST(TPF_Threads, RunExecutesOnAPoolThread)
{
    std::atomic<bool> ran = false;
    std::atomic<QThread *> where = nullptr;
    TPF_Threads::Run([&] { where = QThread::currentThread(); ran = true; });
    QThreadPool::globalInstance()->waitForDone();
    EXPECT_TRUE(ran);
    EXPECT_NE(where.load(), QCoreApplication::instance()->thread());
}

TEST(TPF_Threads, ExceptionOnAPoolThreadEndsOnlyThatTask)
{
    std::atomic<int> after = 0;
    TPF_Threads::Run([] { throw std::runtime_error("falhou"); });
    TPF_Threads::RunfterDelay([] { throw 42; }, 0);
    QThreadPool::globalInstance()->waitForDone();
    TPF_Threads::RunfterDelay([&] { ++after; }, 1);
    QThreadPool::globalInstance()->waitForDone();
    EXPECT_EQ(after, 1);
}

TEST(TPF_Threads, UiThreadWorkNeverRunsInsideTheCallEvenWithoutDelay)
{
    bool ran = false;
    QThread *where = nullptr;
    TPF_Threads::RunAfterDelayInUIThread([&] { ran = true; where = QThread::currentThread(); }, 0);
    EXPECT_FALSE(ran);
    ASSERT_TRUE(processUntil([&] { return ran; }));
    EXPECT_EQ(where, QCoreApplication::instance()->thread());
}

TEST(TPF_Threads, UiThreadWorkWaitsForTheMainThreadToReturnToItsLoop)
{
    bool ran = false;
    TPF_Threads::RunAfterDelayInUIThread([&] { ran = true; }, 0);
    // The pool task has queued the work by now, but the main thread is busy.
    QThreadPool::globalInstance()->waitForDone();
    EXPECT_FALSE(ran);
    QCoreApplication::processEvents();
    EXPECT_TRUE(ran);
}

TEST(TPF_Threads, ExceptionOnTheMainThreadIsDroppedAndLaterWorkStillRuns)
{
    bool later = false;
    TPF_Threads::RunAfterDelayInUIThread([] { throw std::runtime_error("ignorado"); }, 0);
    QThreadPool::globalInstance()->waitForDone();
    TPF_Threads::RunAfterDelayInUIThread([&] { later = true; }, 0);
    EXPECT_TRUE(processUntil([&] { return later; }));
}

TEST(TPF_Threads, EmptyWorkIsAcceptedAndDoesNothing)
{
    // No call raises, every task ends, nothing is left queued for the main
    // thread, and the pool and the main queue take work as before.
    EXPECT_NO_THROW(TPF_Threads::Run(nullptr));
    EXPECT_NO_THROW(TPF_Threads::RunfterDelay(nullptr, 0));
    EXPECT_NO_THROW(TPF_Threads::RunAfterDelayInUIThread(nullptr, 0));
    QThreadPool::globalInstance()->waitForDone();
    EXPECT_EQ(QThreadPool::globalInstance()->activeThreadCount(), 0);
    QCoreApplication::processEvents();

    std::atomic<int> noPool = 0;
    int naPrincipal = 0;
    TPF_Threads::Run([&] { ++noPool; });
    TPF_Threads::RunfterDelay([&] { ++noPool; }, 0);
    TPF_Threads::RunAfterDelayInUIThread([&] { ++naPrincipal; }, 0);
    QThreadPool::globalInstance()->waitForDone();
    QCoreApplication::processEvents();
    EXPECT_EQ(noPool, 2);
    EXPECT_EQ(naPrincipal, 1);
}
