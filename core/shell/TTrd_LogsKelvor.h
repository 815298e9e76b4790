#pragma once
// Sends the unsent legal-basis log rows (SYS_BASE_LEGAL) to the maker's
// utility service, at most 10 per request, for the rest of the session.
// One worker thread with its own connection, started after every successful
// login; rows are selected "with lock" so two copies of the program on the
// same base never send the same rows, and they are marked sent in the same
// transaction only after the service accepted them.
//
// Pacing: a random first delay of 1 to 30 minutes; then a full batch is
// followed by the next one 60 s later, a partial or empty batch by a two-hour
// pause, a refused batch waits 2 minutes more. The connection is held only
// during a cycle. A deadlock (another program holds the rows) ends the thread
// quietly; any other error is reported on the main thread and ends it.
//
// The service's address and token are settings (TApiUtilKelvorConfig).

#include "core/data/TConexao.h"

#include <QByteArray>
#include <QJsonArray>
#include <QJsonValue>
#include <QString>
#include <QThread>

#include <functional>
#include <memory>

class TAbsDataBase;
class TAbsTransaction;
class TAbsQuery;
class TAbsSQL;
class TField;

// Where the maker's utility API answers, and the token of its legal-basis
// controller. Defaults come from the environment (KELVOR_URL_API_UTIL,
// KELVOR_URL_API_UTIL_HOMOLOGACAO, KELVOR_TOKEN_API_BASELEGAL).
struct TApiUtilKelvorConfig
{
    QString UrlProducao;
    QString UrlHomologacao;
    QString TokenBaseLegal;

    static TApiUtilKelvorConfig Atual();
    static void Set(const TApiUtilKelvorConfig &pConfig);
    static void Limpar();
    // The base address in force (the session's HomologacaoAPIUtil chooses).
    QString UrlBase() const;
};

namespace QsShell {

class TTrd_LogsKelvor;

// What the thread uses of the world, replaceable by the caller.
struct TLogsKelvorServicos
{
    // Posts the document; true when the service accepted it.
    std::function<bool(const QByteArray &pJson)> EnviarLogBaseLegal;
    // Waits; false when the thread was asked to end meanwhile.
    std::function<bool(TTrd_LogsKelvor &pThread, qint64 pMs)> Esperar;
    // Writes and sends an error report; called on the main thread.
    std::function<void(const QString &pClasse, const QString &pMensagem)> ReportarErro;
    // The first delay in minutes (1 to 30).
    std::function<int()> SortearMinutos;
};

class TTrd_LogsKelvor : public QThread
{
public:
    static constexpr int TamanhoLote = 10;
    static constexpr qint64 EsperaEntreCiclosMs = 60000;
    static constexpr qint64 PausaMs = 7200000;
    static constexpr qint64 EsperaRecusaMs = 120000;
    static constexpr qint64 EsperaAposErroMs = 3600;
    static const QString SQLSelecao;
    static const QString SQLAtualizacao;

    // Copies the connection data, connects its own database, reads the
    // customer number and starts the thread when pIniciar.
    explicit TTrd_LogsKelvor(const TConexao &pConexao, TLogsKelvorServicos pServicos = {}, bool pIniciar = true);
    ~TTrd_LogsKelvor() override;

    // The start-up task's entry: a thread on a copy of the calling thread's
    // default database, freed when it ends.
    static TTrd_LogsKelvor *Iniciar();

    int EmpresaID() const { return FEmpresaID; }
    int MinutosAleatorios() const { return FMinutosAleatorios; }
    // Test installations and unknown customers send nothing.
    static bool EmpresaSemEnvio(int pEmpresaID);

    // One cycle: select, send, mark sent, commit. True asks for the pause.
    bool ExecutarCiclo();

    // JSON value of one column of the current row.
    static QJsonValue ValorJson(const TField &pField);
    QByteArray MontarMensagem(const QJsonArray &pDados) const;

    // How the thread ended: empty while running or after a normal or quiet end.
    QString ErroFinal() const { return FErroFinal; }

    // The report used when the caller gives none (the application installs
    // its exception log and error-report service here).
    static void SetReportadorPadrao(std::function<void(const QString &, const QString &)> pReportador);

protected:
    void run() override;

private:
    bool Esperar(qint64 ms);
    void Reportar(const QString &classe, const QString &mensagem);

    TConexao FConexao;
    std::unique_ptr<TAbsDataBase> FDataBase;
    TAbsTransaction *FTransaction = nullptr;
    TAbsQuery *FSQLClienteSysLogSel = nullptr;
    TAbsSQL *FSQLClienteSysLogUpd = nullptr;
    TLogsKelvorServicos FServicos;
    int FEmpresaID = 0;
    int FMinutosAleatorios = 1;
    QString FErroFinal;
};

} // namespace QsShell
