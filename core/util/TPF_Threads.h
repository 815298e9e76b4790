#pragma once
// Hands small units of work to Qt's global thread pool, optionally after a
// delay, or brings them back onto the main thread after a delay. The caller
// gets no handle: the work can be neither waited for nor cancelled.
//
// Work run on a pool thread must not touch widgets; if it uses the database
// or the settings it registers its own per-thread connection first.

#include "core/types/Eventos.h"

class TPF_Threads
{
public:
    using Runnable = TAbsRunnable;

    TPF_Threads() = delete;

    // Runs pRun on a pool thread.
    static void Run(Runnable pRun);
    // Sleeps pDelayMiliseconds on a pool thread, then runs pRun there.
    static void RunfterDelay(Runnable pRun, int pDelayMiliseconds);
    // Sleeps on a pool thread, then queues pRun to the main thread, which runs
    // it when it is back in its event loop: never inside this call, even with
    // a delay of 0. An exception from pRun is dropped there.
    static void RunAfterDelayInUIThread(Runnable pRun, int pDelayMiliseconds);
};
