#pragma once
// The process-wide queue of home widget loads: one at a time, in request
// order, on a pool thread with a connection of its own; each result goes back
// to the main thread. Entries reach their loader through a weak handle, so a
// loader destroyed meanwhile is simply skipped. At exit no new load starts
// and the running one is waited for.

#include "core/data/TConexao.h"

#include <QPointer>
#include <QString>
#include <QThreadPool>

#include <atomic>
#include <deque>
#include <mutex>

class TOtr_AtualizacaoItem;

class TFilaSerial
{
public:
    static TFilaSerial &Instancia();

    // Main thread: the loader's SELECT now, the main connection's last
    // parameters, and a place in the queue.
    void Enfileirar(TOtr_AtualizacaoItem *pAtuItem);
    // Starts the next load when none is running.
    void ExecutarProxima();
    // Drops what is pending and waits for the running load; later requests
    // are ignored.
    void Encerrar();
    // Waits until the queue is empty and no load runs (hand-offs may still
    // be waiting in the main thread's event queue).
    void AguardarOcioso();

    // The thread id of the last load (0 before any).
    qint64 UltimaThread() const { return FUltimaThread.load(); }

    TFilaSerial(const TFilaSerial &) = delete;
    TFilaSerial &operator=(const TFilaSerial &) = delete;

private:
    TFilaSerial();
    ~TFilaSerial();

    struct TEntrada
    {
        QPointer<TOtr_AtualizacaoItem> Loader;
        QString SQL;
        TConexao Conexao;
    };
    void Executar(const TEntrada &pEntrada);

    std::mutex FMutex;
    std::deque<TEntrada> FQueue;
    bool FExecutando = false;
    bool FEncerrada = false;
    std::atomic<qint64> FUltimaThread{0};
    QThreadPool FPool;
};
