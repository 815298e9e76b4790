#pragma once
// The calling thread's configuration model and loader. The main thread has
// one process-wide pair, created on first use and filled after the login; a
// worker thread that reads settings registers its own pair, loaded from its
// own database, under the decimal text of its thread id (the same key as the
// per-thread default database: TBaseDadosPadrao::CurrentThreadId, a 64-bit
// value on 64-bit systems, never cut to 32 bits), and unregisters it
// before it frees that database. The registration loads under the registry
// lock, so a second worker registering at the same time waits for it.

#include <QString>

#include <QtGlobal>

class TAbsDataBase;
class TSysCfg;
class TSysCfgLoader;

// The calling thread's configuration; on a worker that registered none,
// TExceptionRecursoNaoDisponivel.
TSysCfg *GSysCfg();
TSysCfgLoader *GSysCfgLoader();

// Registers a configuration loaded from pDb for the thread; a key already
// registered changes nothing. False when creating or loading failed: what
// was registered stays, partly loaded, until the unregistration.
bool SysCfgRegisterTThread(qint64 pThreadID, TAbsDataBase *pDb);
bool SysCfgRegisterTThreadId(const QString &pThreadKey, TAbsDataBase *pDb);

// Removes and frees the thread's configuration and loader (absent entries
// are skipped); false when freeing failed.
bool SysCfgUnregisterTThread(qint64 pThreadID);
bool SysCfgUnregisterTThreadId(const QString &pThreadKey);

// True when a configuration is registered under the key.
bool SysCfgRegistrado(const QString &pThreadKey);
