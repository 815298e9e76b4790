#include "core/util/TPF_Threads.h"

#include <QCoreApplication>
#include <QMetaObject>
#include <QThread>
#include <QThreadPool>

namespace {

// Nobody waits for these tasks, so nobody could be told of an exception; one
// escaping a pool thread would end the whole process instead.
void tpfThreadsInvocaSemPropagar(const TPF_Threads::Runnable &run) noexcept
{
    if (!run)
        return;
    try {
        run();
    } catch (...) {
    }
}

void tpfThreadsDorme(int delayMs)
{
    if (delayMs > 0)
        QThread::msleep(static_cast<unsigned long>(delayMs));
}

} // namespace

void TPF_Threads::Run(Runnable pRun)
{
    QThreadPool::globalInstance()->start([run = std::move(pRun)] { tpfThreadsInvocaSemPropagar(run); });
}

void TPF_Threads::RunfterDelay(Runnable pRun, int pDelayMiliseconds)
{
    QThreadPool::globalInstance()->start([run = std::move(pRun), pDelayMiliseconds] {
        tpfThreadsDorme(pDelayMiliseconds);
        tpfThreadsInvocaSemPropagar(run);
    });
}

void TPF_Threads::RunAfterDelayInUIThread(Runnable pRun, int pDelayMiliseconds)
{
    QThreadPool::globalInstance()->start([run = std::move(pRun), pDelayMiliseconds] {
        tpfThreadsDorme(pDelayMiliseconds);
        QCoreApplication *app = QCoreApplication::instance();
        if (!app)
            return;  // the application is gone: no main thread to run it on
        QMetaObject::invokeMethod(app, [run] { tpfThreadsInvocaSemPropagar(run); }, Qt::QueuedConnection);
    });
}
