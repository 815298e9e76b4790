#pragma once
// The alert service's worker: the main thread's event alerter only learns
// that an alert of some kind was written; the worker, on its own connection
// (a copy of the main database's last connection), reads the unshown rows
// of that kind for this machine's registration and hands each to the main
// thread, synchronously, to be shown and marked shown.
//
// Event names wait in a queue under a lock; a wake-up signal coalesces
// several events into one pass (auto-reset) and each pass drains the whole
// queue. A name already waiting is not queued twice, so two events of a kind
// before a wake-up give one read. A failure in a pass is logged and
// reported on the main thread, and the loop goes on; a connection that
// dropped is made again at the next wake-up.

#include "core/data/TConexao.h"

#include <QStringList>
#include <QThread>

#include <atomic>
#include <condition_variable>
#include <exception>
#include <functional>
#include <mutex>

class TAbsDataBase;
class TOtr_GlobalAlert;

class TTrd_Alert : public QThread
{
public:
    // Starts at once. A second worker raises "Violação do padrão singleton
    // em TTrd_Alert".
    TTrd_Alert(int pRegistroId, TOtr_GlobalAlert *pServico);
    ~TTrd_Alert() override;

    static TTrd_Alert *Instance();
    // Stops the worker and waits for it (the service's end, tests).
    static void Encerrar();

    void AddLista(const QString &pString);

    // How a failure of a pass reaches the exception log and the error
    // reporter, on the main thread (the alert windows install the program's;
    // tests replace it). Unset: a warning.
    static std::function<void(const std::exception &pErro)> Reportar;

    // For tests: finished passes, reads of a kind, the worker's connection
    // (touch it only while the worker waits), names still queued.
    int Passagens() const { return FPassagens.load(); }
    int Leituras() const { return FLeituras.load(); }
    TAbsDataBase *Conexao() const { return FDB; }
    int Pendentes();

protected:
    void run() override;

private:
    void Conectar();
    void Drenar();
    void EnviarAlertas(int pTipo);
    void ReportarErro(const std::exception &pErro);
    QString Retirar();

    TConexao FConexao;
    TAbsDataBase *FDB = nullptr;
    int FRegistroId = 0;
    TOtr_GlobalAlert *FServico = nullptr;
    std::mutex FMutex;
    std::condition_variable FSinal;
    bool FSinalizado = true; // the first pass connects at once
    bool FParar = false;
    QStringList FLista;
    std::atomic<int> FPassagens{0};
    std::atomic<int> FLeituras{0};
};
