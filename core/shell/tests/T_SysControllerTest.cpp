#include "core/shell/InternetStatus.h"
#include "core/shell/ServicosProvisorios.h"
#include "core/shell/T_SysController.h"
#include "core/shell/T_SysControlleds.h"

#include "core/types/Exceptions.h"

#include "tests/support/FakeHttpServer.h"

#include <gtest/gtest.h>

#include <QStringList>
#include <QCoreApplication>
#include <QTcpServer>
#include <QThread>

namespace {

QStringList gRan;

class Tarefa : public T_SysControlled
{
public:
    Tarefa(QString name, T_SysControlledEvents event, T_SysControlledPriority priority, bool fail = false)
        : FName(std::move(name)), FEv(event), FPr(priority), FFail(fail)
    {
    }
    void Execute() override
    {
        gRan << FName;
        if (FFail)
            throw TExceptionValidacao(QStringLiteral("falhou ") + FName);
    }

protected:
    void AfterConstruction() override
    {
        T_SysControlled::AfterConstruction();
        SetEvent(FEv);
        SetPriority(FPr);
    }

private:
    QString FName;
    T_SysControlledEvents FEv;
    T_SysControlledPriority FPr;
    bool FFail;
};

class SemEvento : public T_SysControlled
{
public:
    void Execute() override { gRan << QStringLiteral("sem evento"); }
};

// Each test gets a bus of its own and a graphical-process answer.
class BusTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        gRan.clear();
        bus = std::make_unique<T_SysController>();
        T_SysController::IsConsole = [] { return false; };
    }
    void TearDown() override
    {
        T_SysController::IsConsole = [] { return true; };
        bus.reset();
    }
    std::unique_ptr<T_SysController> bus;
};

constexpr auto LoadIni = T_SysControlledEvents::SysCntrlldEv_LoadIni;
constexpr auto Before = T_SysControlledEvents::SysCntrlldEv_LoginBefore;
constexpr auto After = T_SysControlledEvents::SysCntrlldEv_LoginAfter;
constexpr auto Low = T_SysControlledPriority::SysCntrlldPrrt_Low;
constexpr auto High = T_SysControlledPriority::SysCntrlldPrrt_High;
constexpr auto VeryHigh = T_SysControlledPriority::SysCntrlldPrrt_VeryHigh;
constexpr auto VeryLow = T_SysControlledPriority::SysCntrlldPrrt_VeryLow;

TEST_F(BusTest, RunsByPriorityThenRegistrationOrderAndOnlyTheRaisedEvent)
{
    T_SysControlled::Create<Tarefa>(QStringLiteral("low1"), After, Low);
    T_SysControlled::Create<Tarefa>(QStringLiteral("before"), Before, VeryHigh);
    T_SysControlled::Create<Tarefa>(QStringLiteral("high1"), After, High);
    T_SysControlled::Create<Tarefa>(QStringLiteral("low2"), After, Low);
    T_SysControlled::Create<Tarefa>(QStringLiteral("verylow"), After, VeryLow);
    T_SysControlled::Create<Tarefa>(QStringLiteral("high2"), After, High);
    T_SysControlled::Create<Tarefa>(QStringLiteral("top"), After, VeryHigh);
    EXPECT_EQ(bus->Count(), 7);

    bus->EventStart(LoadIni);
    EXPECT_TRUE(gRan.isEmpty());
    bus->EventStart(After);
    EXPECT_EQ(gRan, (QStringList{QStringLiteral("top"), QStringLiteral("high1"), QStringLiteral("high2"),
                                 QStringLiteral("low1"), QStringLiteral("low2"), QStringLiteral("verylow")}));
}

TEST_F(BusTest, ATaskWithoutAnEventStopsEveryEvent)
{
    T_SysControlled::Create<Tarefa>(QStringLiteral("first"), After, VeryHigh);
    T_SysControlled::Create<SemEvento>();
    T_SysControlled::Create<Tarefa>(QStringLiteral("later"), After, VeryHigh);
    try {
        bus->EventStart(After);
        FAIL() << "no exception";
    } catch (const EExceptionInternalError &e) {
        EXPECT_EQ(e.Message(), QStringLiteral("Falha na implementação: SemEvento.Event não definida"));
    }
    EXPECT_EQ(gRan, QStringList{QStringLiteral("first")});
    gRan.clear();
    EXPECT_THROW(bus->EventStart(LoadIni), EExceptionInternalError);
    EXPECT_TRUE(gRan.isEmpty());
}

TEST_F(BusTest, AFailingTaskLeavesAtOnce)
{
    T_SysControlled::Create<Tarefa>(QStringLiteral("ok"), After, High);
    T_SysControlled::Create<Tarefa>(QStringLiteral("bad"), After, High, true);
    T_SysControlled::Create<Tarefa>(QStringLiteral("never"), After, High);
    EXPECT_THROW(bus->EventStart(After), TExceptionValidacao);
    EXPECT_EQ(gRan, (QStringList{QStringLiteral("ok"), QStringLiteral("bad")}));
}

TEST_F(BusTest, ConsoleProcessesRunNothingAndASecondBusIsRefused)
{
    T_SysControlled::Create<Tarefa>(QStringLiteral("x"), After, High);
    T_SysController::IsConsole = [] { return true; };
    bus->EventStart(After);
    EXPECT_TRUE(gRan.isEmpty());

    EXPECT_EQ(T_SysController::GetInstance(), bus.get());
    try {
        T_SysController second;
        FAIL();
    } catch (const EExceptionSingleton &e) {
        EXPECT_EQ(e.Message(), QStringLiteral("Classe: T_SysController"));
    }
}

TEST_F(BusTest, GetByClassAndRemove)
{
    auto *a = T_SysControlled::Create<Tarefa>(QStringLiteral("a"), After, High);
    auto *s = T_SysControlled::Create<SemEvento>();
    EXPECT_EQ(bus->GetByClass<T_SysControlled>(), a);
    EXPECT_EQ(bus->GetByClass<SemEvento>(), s);
    EXPECT_EQ(bus->GetByClass<T_SysControlledInicializationInternetStatus>(), nullptr);
    bus->Remove(s);
    delete s;
    EXPECT_EQ(bus->Count(), 1);
    EXPECT_EQ(bus->GetByClass<SemEvento>(), nullptr);
}

TEST_F(BusTest, TheSystemTasksRunInTheirOrderAtTheirEvents)
{
    qputenv("KELVOR_INTERNET_STATUS_URL", "http://127.0.0.1:9/");
    ServicosProvisorios::LimparIniciados();
    // The real upload needs a connected base; here its start is only recorded.
    T_SysControlleds::IniciarLogsKelvor = [] { ServicosProvisorios::Registrar(QStringLiteral("TTrd_LogsKelvor")); };
    T_SysControlleds::Criar();
    T_SysControlleds::Criar(); // each task exactly once
    ASSERT_EQ(bus->Count(), 8);
    EXPECT_EQ(bus->Item(0)->ClassName(), QStringLiteral("T_SysControlledInicializationKelvorLog"));
    EXPECT_EQ(bus->Item(1)->ClassName(), QStringLiteral("T_SysControlledInicializationInternetStatus"));
    EXPECT_EQ(bus->Item(7)->ClassName(), QStringLiteral("T_SysControlledInicializationAgendaPendente"));

    bus->EventStart(LoadIni);
    EXPECT_TRUE(ServicosProvisorios::Iniciados().isEmpty());

    bus->EventStart(After);
    EXPECT_EQ(ServicosProvisorios::Iniciados(),
              (QStringList{QStringLiteral("TTrd_EnviarRetiradaMatera"), QStringLiteral("TSentryReporter.StartSession"),
                           QStringLiteral("TAnalyticsSender.SendConfigMaquina"),
                           QStringLiteral("TAnalyticsSender.SendConfigBase"),
                           QStringLiteral("TAnalyticsSender.SendEvento(login)"), QStringLiteral("TTrd_LogsKelvor"),
                           QStringLiteral("TTrd_NotificacaoCliente"), QStringLiteral("TTrd_ImportarFeriados"),
                           QStringLiteral("TTrd_AgendaPendente")}));

    // A base hosted by the maker gets none of the host-dependent workers.
    ServicosProvisorios::LimparIniciados();
    qputenv("KELVOR_DOMINIO_HOSPEDAGEM", "hospedagem.example");
    T_SysControlleds::HostConexaoAtual = [] { return QStringLiteral("db1.HOSPEDAGEM.example"); };
    bus->EventStart(After);
    EXPECT_EQ(ServicosProvisorios::Iniciados(),
              (QStringList{QStringLiteral("TSentryReporter.StartSession"),
                           QStringLiteral("TAnalyticsSender.SendConfigMaquina"),
                           QStringLiteral("TAnalyticsSender.SendConfigBase"),
                           QStringLiteral("TAnalyticsSender.SendEvento(login)"), QStringLiteral("TTrd_LogsKelvor")}));
    qunsetenv("KELVOR_DOMINIO_HOSPEDAGEM");
    T_SysControlleds::HostConexaoAtual = nullptr;

    // Customers without agenda reminders.
    ServicosProvisorios::LimparIniciados();
    T_SysControlleds::IdentificadorInstalacao = [] { return QStringLiteral("0000XXXXXXXXXXXXXXXX2286"); };
    EXPECT_EQ(T_SysControlleds::NumeroCliente(), 22860000);
    T_SysControlleds::IdentificadorInstalacao = [] { return QStringLiteral("0111XXXXXXXXXXXXXXXX0000"); };
    EXPECT_EQ(T_SysControlleds::NumeroCliente(), 111);
    bus->EventStart(After);
    EXPECT_FALSE(ServicosProvisorios::Iniciados().contains(QStringLiteral("TTrd_AgendaPendente")));
    T_SysControlleds::IdentificadorInstalacao = nullptr;

    // Before the login the probe starts and the flag reads true at once.
    SetGInternetStatus(false);
    bus->EventStart(Before);
    EXPECT_TRUE(GetGInternetStatus());
    TTrd_InternetStatus::EncerrarTodos();
    ServicosProvisorios::AguardarTodos();
    qunsetenv("KELVOR_INTERNET_STATUS_URL");
}

TEST(InternetStatus, FlagAndOneCheckAgainstReachableAndUnreachableAddresses)
{
    EXPECT_TRUE(GetGInternetStatus() || !GetGInternetStatus()); // readable from any state
    SetGInternetStatus(false);
    EXPECT_FALSE(GetGInternetStatus());
    SetGInternetStatus(true);
    EXPECT_TRUE(GetGInternetStatus());

    FakeHttpServer server;
    server.On("GET", "/generate_204", [](const FakeHttpRequest &) { return FakeHttpResponse::Text(204, QByteArray()); });
    EXPECT_TRUE(TTrd_InternetStatus::Verificar(server.Url(QStringLiteral("/generate_204"))));
    EXPECT_FALSE(TTrd_InternetStatus::Verificar(server.Url(QStringLiteral("/outro")))); // 404

    // A port nobody listens on.
    QTcpServer probe;
    ASSERT_TRUE(probe.listen(QHostAddress::LocalHost));
    const quint16 port = probe.serverPort();
    probe.close();
    EXPECT_FALSE(TTrd_InternetStatus::Verificar(QStringLiteral("http://127.0.0.1:%1/").arg(port)));

    qputenv("KELVOR_INTERNET_STATUS_URL", "http://exemplo.invalid/x");
    EXPECT_EQ(TTrd_InternetStatus::Endereco(), QStringLiteral("http://exemplo.invalid/x"));
    qunsetenv("KELVOR_INTERNET_STATUS_URL");
}

// Waits, processing events, until the condition holds or a generous bound passes.
bool aguardar(const std::function<bool()> &condicao)
{
    for (int i = 0; i < 600 && !condicao(); ++i) {
        QCoreApplication::processEvents();
        QThread::msleep(50);
    }
    return condicao();
}

TEST(InternetStatus, TheProbeKeepsTheFlagCurrent)
{
    QTcpServer probe;
    ASSERT_TRUE(probe.listen(QHostAddress::LocalHost));
    const quint16 port = probe.serverPort();
    probe.close();
    qputenv("KELVOR_INTERNET_STATUS_URL", QStringLiteral("http://127.0.0.1:%1/").arg(port).toUtf8());
    SetGInternetStatus(false);
    new TTrd_InternetStatus();
    EXPECT_TRUE(GetGInternetStatus()); // true from its start, before the first check
    EXPECT_TRUE(aguardar([] { return !GetGInternetStatus(); }));
    TTrd_InternetStatus::EncerrarTodos();

    FakeHttpServer server;
    server.On("GET", "/ok", [](const FakeHttpRequest &) { return FakeHttpResponse::Text(204, QByteArray()); });
    qputenv("KELVOR_INTERNET_STATUS_URL", server.Url(QStringLiteral("/ok")).toUtf8());
    new TTrd_InternetStatus();
    EXPECT_TRUE(aguardar([&] { return server.RequestCount() > 0; }));
    EXPECT_TRUE(GetGInternetStatus());
    TTrd_InternetStatus::EncerrarTodos();
    qunsetenv("KELVOR_INTERNET_STATUS_URL");
    QCoreApplication::processEvents(); // the finished probes free themselves
}

} // namespace
