#include "core/shell/ServicosProvisorios.h"

#include "core/types/Exceptions.h"

#include <QMutex>
#include <QThread>

#include <memory>
#include <vector>

namespace {

QMutex gProvisoriosMutex;
QStringList gIniciados;
std::vector<std::unique_ptr<QThread>> gThreads;
QList<TSentryReporter::TRelatorio> gRelatorios;
std::function<QDateTime()> gRelogioRelatorios;

void registrar(const QString &nome)
{
    QMutexLocker lock(&gProvisoriosMutex);
    gIniciados << nome;
}

void iniciarThreadVazia(const QString &nome)
{
    registrar(nome);
    auto thread = std::unique_ptr<QThread>(QThread::create([] {}));
    thread->setObjectName(nome);
    thread->start();
    QMutexLocker lock(&gProvisoriosMutex);
    gThreads.push_back(std::move(thread));
}

} // namespace

QStringList ServicosProvisorios::Iniciados()
{
    QMutexLocker lock(&gProvisoriosMutex);
    return gIniciados;
}

void ServicosProvisorios::Registrar(const QString &pNome)
{
    registrar(pNome);
}

void ServicosProvisorios::LimparIniciados()
{
    QMutexLocker lock(&gProvisoriosMutex);
    gIniciados.clear();
}

void ServicosProvisorios::AguardarTodos()
{
    std::vector<std::unique_ptr<QThread>> threads;
    {
        QMutexLocker lock(&gProvisoriosMutex);
        threads.swap(gThreads);
    }
    for (auto &t : threads)
        t->wait();
}

TTrd_NotificacaoCliente::TTrd_NotificacaoCliente() { iniciarThreadVazia(QStringLiteral("TTrd_NotificacaoCliente")); }
TTrd_ImportarFeriados::TTrd_ImportarFeriados() { iniciarThreadVazia(QStringLiteral("TTrd_ImportarFeriados")); }
TTrd_EnviarRetiradaMatera::TTrd_EnviarRetiradaMatera() { iniciarThreadVazia(QStringLiteral("TTrd_EnviarRetiradaMatera")); }
TTrd_AgendaPendente::TTrd_AgendaPendente() { iniciarThreadVazia(QStringLiteral("TTrd_AgendaPendente")); }

void TSentryReporter::StartSession() { registrar(QStringLiteral("TSentryReporter.StartSession")); }
void TAnalyticsSender::SendConfigMaquina() { registrar(QStringLiteral("TAnalyticsSender.SendConfigMaquina")); }
void TAnalyticsSender::SendConfigBase() { registrar(QStringLiteral("TAnalyticsSender.SendConfigBase")); }
void TAnalyticsSender::SendEvento(const QString &pEvento)
{
    registrar(QStringLiteral("TAnalyticsSender.SendEvento(%1)").arg(pEvento));
}

namespace {
QList<QPair<QString, QString>> gTelas;
int gTelasEnviadas = 0;
} // namespace

void TAnalyticsSender::SendTela(const QString &NomeClasse, const QString &NomeTela)
{
    QMutexLocker lock(&gProvisoriosMutex);
    gTelas.append({NomeClasse, NomeTela});
    ++gTelasEnviadas;
}

QList<QPair<QString, QString>> TAnalyticsSender::Fila()
{
    QMutexLocker lock(&gProvisoriosMutex);
    return gTelas;
}

int TAnalyticsSender::Enviadas()
{
    QMutexLocker lock(&gProvisoriosMutex);
    return gTelasEnviadas;
}

void TAnalyticsSender::LimparFila()
{
    QMutexLocker lock(&gProvisoriosMutex);
    gTelas.clear();
}

void TSentryReporter::SendErrorReport(const std::exception &E, const QString &pErrorClass)
{
    std::function<QDateTime()> relogio;
    {
        QMutexLocker lock(&gProvisoriosMutex);
        relogio = gRelogioRelatorios;
    }
    const QDateTime agora = relogio ? relogio() : QDateTime::currentDateTime();
    if (agora.time().minute() % 3 != 0)
        return;
    TRelatorio r;
    r.Mensagem = ExceptionMessage(E);
    r.Classe = pErrorClass.isEmpty() ? ExceptionClassName(E) : pErrorClass + u'-' + ExceptionClassName(E);
    QMutexLocker lock(&gProvisoriosMutex);
    gRelatorios << r;
}

QList<TSentryReporter::TRelatorio> TSentryReporter::Relatorios()
{
    QMutexLocker lock(&gProvisoriosMutex);
    return gRelatorios;
}

void TSentryReporter::LimparRelatorios()
{
    QMutexLocker lock(&gProvisoriosMutex);
    gRelatorios.clear();
}

void TSentryReporter::SetRelogio(std::function<QDateTime()> pRelogio)
{
    QMutexLocker lock(&gProvisoriosMutex);
    gRelogioRelatorios = std::move(pRelogio);
}
