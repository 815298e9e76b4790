#include "core/shell/T_SysControlleds.h"

#include "core/shell/ServicosProvisorios.h"
#include "core/shell/TTrd_LogsKelvor.h"
#include "core/types/TPF_Versao.h"

#include <atomic>

std::function<QString()> T_SysControlleds::HostConexaoAtual;
std::function<QString()> T_SysControlleds::IdentificadorInstalacao;
std::function<void()> T_SysControlleds::IniciarLogsKelvor = [] { QsShell::TTrd_LogsKelvor::Iniciar(); };

namespace {
std::atomic<bool> gTarefasCriadas{false};

void configurar(T_SysControlled *task, T_SysControlledEvents event, T_SysControlledPriority priority)
{
    task->SetEvent(event);
    task->SetPriority(priority);
}
} // namespace

void T_SysControlleds::Criar()
{
    if (gTarefasCriadas.exchange(true))
        return;
    T_SysControlled::Create<T_SysControlledInicializationKelvorLog>();
    T_SysControlled::Create<T_SysControlledInicializationInternetStatus>();
    T_SysControlled::Create<T_SysControlledInicializationNotificacao>();
    T_SysControlled::Create<T_SysControlledInicializationFeriados>();
    T_SysControlled::Create<T_SysControlledInicializationEnviarRetiradaMatera>();
    T_SysControlled::Create<T_SysControlledInicializationSentrySession>();
    T_SysControlled::Create<T_SysControlledInicializationAnalyticsSender>();
    T_SysControlled::Create<T_SysControlledInicializationAgendaPendente>();
}

QString T_SysControlleds::DominioHospedagem()
{
    return qEnvironmentVariable("KELVOR_DOMINIO_HOSPEDAGEM").trimmed();
}

bool T_SysControlleds::BaseHospedada()
{
    const QString domain = DominioHospedagem();
    if (domain.isEmpty() || !HostConexaoAtual)
        return false;
    return HostConexaoAtual().contains(domain, Qt::CaseInsensitive);
}

int T_SysControlleds::NumeroCliente()
{
    const QString ci = IdentificadorInstalacao ? IdentificadorInstalacao() : QString();
    if (ci.size() < 24)
        return 0;
    bool ok = false;
    const int number = (ci.mid(20, 4) + ci.left(4)).toInt(&ok);
    return ok ? number : 0;
}

void T_SysControlledInicializationKelvorLog::AfterConstruction()
{
    T_SysControlled::AfterConstruction();
    configurar(this, T_SysControlledEvents::SysCntrlldEv_LoginAfter, T_SysControlledPriority::SysCntrlldPrrt_Low);
}

void T_SysControlledInicializationKelvorLog::Execute()
{
    if (T_SysControlleds::IniciarLogsKelvor)
        T_SysControlleds::IniciarLogsKelvor();
}

void T_SysControlledInicializationNotificacao::AfterConstruction()
{
    T_SysControlled::AfterConstruction();
    configurar(this, T_SysControlledEvents::SysCntrlldEv_LoginAfter, T_SysControlledPriority::SysCntrlldPrrt_Low);
}

void T_SysControlledInicializationNotificacao::Execute()
{
    if (!T_SysControlleds::BaseHospedada())
        TTrd_NotificacaoCliente();
}

void T_SysControlledInicializationFeriados::AfterConstruction()
{
    T_SysControlled::AfterConstruction();
    configurar(this, T_SysControlledEvents::SysCntrlldEv_LoginAfter, T_SysControlledPriority::SysCntrlldPrrt_Low);
}

void T_SysControlledInicializationFeriados::Execute()
{
    if (!T_SysControlleds::BaseHospedada())
        TTrd_ImportarFeriados();
}

void T_SysControlledInicializationEnviarRetiradaMatera::AfterConstruction()
{
    T_SysControlled::AfterConstruction();
    configurar(this, T_SysControlledEvents::SysCntrlldEv_LoginAfter, T_SysControlledPriority::SysCntrlldPrrt_High);
}

void T_SysControlledInicializationEnviarRetiradaMatera::Execute()
{
    if (!T_SysControlleds::BaseHospedada())
        TTrd_EnviarRetiradaMatera();
}

void T_SysControlledInicializationSentrySession::AfterConstruction()
{
    T_SysControlled::AfterConstruction();
    configurar(this, T_SysControlledEvents::SysCntrlldEv_LoginAfter, T_SysControlledPriority::SysCntrlldPrrt_High);
}

void T_SysControlledInicializationSentrySession::Execute()
{
    // Developer builds (major version 2099) report nothing.
    if (TPF_Versao::GetCurrentVersion().MajorVersion != 2099)
        TSentryReporter::StartSession();
}

void T_SysControlledInicializationAnalyticsSender::AfterConstruction()
{
    T_SysControlled::AfterConstruction();
    configurar(this, T_SysControlledEvents::SysCntrlldEv_LoginAfter, T_SysControlledPriority::SysCntrlldPrrt_High);
}

void T_SysControlledInicializationAnalyticsSender::Execute()
{
    TAnalyticsSender::SendConfigMaquina();
    TAnalyticsSender::SendConfigBase();
    TAnalyticsSender::SendEvento(QStringLiteral("login"));
}

void T_SysControlledInicializationAgendaPendente::AfterConstruction()
{
    T_SysControlled::AfterConstruction();
    configurar(this, T_SysControlledEvents::SysCntrlldEv_LoginAfter, T_SysControlledPriority::SysCntrlldPrrt_Low);
}

void T_SysControlledInicializationAgendaPendente::Execute()
{
    static const int kSemAgenda[] = {111, 173, 180, 182, 989, 2286, 3926};
    if (T_SysControlleds::BaseHospedada())
        return;
    const int cliente = T_SysControlleds::NumeroCliente();
    for (int n : kSemAgenda)
        if (n == cliente)
            return;
    TTrd_AgendaPendente();
}
