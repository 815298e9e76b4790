#include "core/shell/ServicosProvisorios.h"

#include <QMutex>
#include <QThread>

#include <memory>
#include <vector>

namespace {

QMutex gProvisoriosMutex;
QStringList gIniciados;
std::vector<std::unique_ptr<QThread>> gThreads;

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
