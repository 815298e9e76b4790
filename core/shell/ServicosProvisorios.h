#pragma once
// Stand-ins for the background workers and reporting services that other
// areas own (customer notifications, holiday import, PIX
// withdrawals, agenda reminders, crash reports and usage telemetry). The
// start-up tasks start them exactly as they will start the real ones; until
// those areas arrive each worker starts a thread that ends without doing
// anything, and the services do nothing. Each start is recorded so that the
// order of start-up can be checked.

#include <QDateTime>
#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>

#include <exception>
#include <functional>

namespace ServicosProvisorios {
// The names of the workers and services started so far, in order.
QStringList Iniciados();
void LimparIniciados();
// Records a start (what the stand-ins below do instead of their work).
void Registrar(const QString &pNome);
// Waits for the stand-in threads started so far (process end, tests).
void AguardarTodos();
} // namespace ServicosProvisorios

// Customer notifications from the maker's service.
class TTrd_NotificacaoCliente
{
public:
    TTrd_NotificacaoCliente();
};

// Holiday calendar import.
class TTrd_ImportarFeriados
{
public:
    TTrd_ImportarFeriados();
};

// Pending PIX-account withdrawals.
class TTrd_EnviarRetiradaMatera
{
public:
    TTrd_EnviarRetiradaMatera();
};

// Agenda reminders.
class TTrd_AgendaPendente
{
public:
    TTrd_AgendaPendente();
};

// The crash-report client, in its least form: a report is recorded (its
// message and class, the class prefixed by the caller's class and "-" when
// one is given) only in the minutes of the hour that are multiples of 3, the
// sampling the service expects; nothing is sent yet.
class TSentryReporter
{
public:
    static void StartSession();

    struct TRelatorio
    {
        QString Mensagem;
        QString Classe;
    };
    static void SendErrorReport(const std::exception &E, const QString &pErrorClass);
    // The reports recorded so far, oldest first.
    static QList<TRelatorio> Relatorios();
    static void LimparRelatorios();
    // The clock that decides the sampling (tests set it; empty: the local time).
    static void SetRelogio(std::function<QDateTime()> pRelogio);
};

class TAnalyticsSender
{
public:
    static void SendConfigMaquina();
    static void SendConfigBase();
    static void SendEvento(const QString &pEvento);
    // Queues a screen-opened event (class name, caption) until the telemetry
    // client sends it.
    static void SendTela(const QString &NomeClasse, const QString &NomeTela);
    static QList<QPair<QString, QString>> Fila();
    static int Enviadas();
    static void LimparFila();
};
