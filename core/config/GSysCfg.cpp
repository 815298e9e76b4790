#include "core/config/GSysCfg.h"

#include "core/config/TSysCfg.h"
#include "core/config/TSysCfgLoader.h"
#include "core/data/TBaseDadosPadrao.h"
#include "core/types/Exceptions.h"
#include "core/util/TPF_Geral.h"

#include <QHash>
#include <QMutex>
#include <QMutexLocker>

#include <memory>

namespace {

struct TRegistroSysCfg
{
    QMutex Lock;
    QHash<QString, TSysCfg *> Configuracoes;
    QHash<QString, TSysCfgLoader *> Loaders;
};

TRegistroSysCfg &registroSysCfg()
{
    static TRegistroSysCfg *registro = new TRegistroSysCfg; // lives to the process end
    return *registro;
}

TSysCfg *sysCfgPrincipal()
{
    static TSysCfg *cfg = new TSysCfg;
    return cfg;
}

TSysCfgLoader *sysCfgLoaderPrincipal()
{
    // No owner and no database: it works on the main thread's default database.
    static TSysCfgLoader *loader = TBase::Criar<TSysCfgLoader>(nullptr, nullptr);
    return loader;
}

} // namespace

TSysCfg *GSysCfg()
{
    if (TPF_Geral::IsMainThread())
        return sysCfgPrincipal();
    TRegistroSysCfg &r = registroSysCfg();
    QMutexLocker trava(&r.Lock);
    TSysCfg *cfg = r.Configuracoes.value(TBaseDadosPadrao::CurrentThreadKey());
    if (!cfg)
        throw TExceptionRecursoNaoDisponivel(
            QStringLiteral("GSysCfg dentro de TTheard - Use a função register, e unregister por favor!!!"));
    return cfg;
}

TSysCfgLoader *GSysCfgLoader()
{
    if (TPF_Geral::IsMainThread())
        return sysCfgLoaderPrincipal();
    TRegistroSysCfg &r = registroSysCfg();
    QMutexLocker trava(&r.Lock);
    TSysCfgLoader *loader = r.Loaders.value(TBaseDadosPadrao::CurrentThreadKey());
    if (!loader)
        throw TExceptionRecursoNaoDisponivel(
            QStringLiteral("GSysCfgLoader dentro de TTheard - Use a função register, e unregister por favor!!!"));
    return loader;
}

bool SysCfgRegisterTThread(qint64 pThreadID, TAbsDataBase *pDb)
{
    return SysCfgRegisterTThreadId(QString::number(pThreadID), pDb);
}

bool SysCfgRegisterTThreadId(const QString &pThreadKey, TAbsDataBase *pDb)
{
    TRegistroSysCfg &r = registroSysCfg();
    QMutexLocker trava(&r.Lock);
    if (r.Configuracoes.contains(pThreadKey))
        return true;
    try {
        auto *cfg = new TSysCfg;
        r.Configuracoes.insert(pThreadKey, cfg);
        // Owned by the worker's database: unregister before freeing it.
        TSysCfgLoader *loader = TBase::Criar<TSysCfgLoader>(pDb, pDb);
        r.Loaders.insert(pThreadKey, loader);
        loader->Load(cfg);
        return true;
    } catch (...) {
        return false;
    }
}

bool SysCfgUnregisterTThread(qint64 pThreadID)
{
    return SysCfgUnregisterTThreadId(QString::number(pThreadID));
}

bool SysCfgUnregisterTThreadId(const QString &pThreadKey)
{
    TRegistroSysCfg &r = registroSysCfg();
    QMutexLocker trava(&r.Lock);
    bool ok = true;
    try {
        delete r.Configuracoes.take(pThreadKey);
    } catch (...) {
        ok = false;
    }
    try {
        delete r.Loaders.take(pThreadKey);
    } catch (...) {
        ok = false;
    }
    return ok;
}

bool SysCfgRegistrado(const QString &pThreadKey)
{
    TRegistroSysCfg &r = registroSysCfg();
    QMutexLocker trava(&r.Lock);
    return r.Configuracoes.contains(pThreadKey);
}
