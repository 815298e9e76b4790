#include "ui/TAplicacao.h"
#include "ui/TPF_Interface.h"
#include "ui/TPF_Janela.h"
#include "core/util/TPF_Geral.h"
#include "ui/main/TfMain.h"

#include "core/data/TAbsDataBase.h"
#include "core/types/Constante.h"
#include "core/types/Exceptions.h"
#include "core/types/TDadosGerais.h"
#include "core/shell/ServicosProvisorios.h"
#include "core/util/TPF_Criptografia.h"
#include "platform/dataset/DataSetExceptions.h"
#include "ui/TDialogosMensagem.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QDialog>
#include <QSet>
#include <QTest>
#include <QThread>

namespace {

// The layouts the handler tells apart, as the session and theme set them.
enum class Layout { Classico, Dashboard, Touch };

// Records every dialog the handler opens instead of showing it.
class ExceptionHandlerTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        antigo = PathSistema();
        SetPathSistema(dir.path());
        dialogosAntigos = TDialogosMensagem::Atuais();
        TDialogosMensagem &d = TDialogosMensagem::Atuais();
        d.Excecao = [this](QObject *, const std::exception &e) { dialogos << QStringLiteral("classico:") + ExceptionMessage(e); };
        d.ExcecaoDashboard = [this](QObject *, const std::exception &e) {
            dialogos << QStringLiteral("dashboard:") + ExceptionMessage(e);
        };
        TSentryReporter::LimparRelatorios();
        // A minute the reporter samples.
        TSentryReporter::SetRelogio([] { return QDateTime(QDate(2026, 3, 2), QTime(10, 9, 15)); });
    }
    void TearDown() override
    {
        SetPathSistema(antigo);
        TDialogosMensagem::Atuais() = dialogosAntigos;
        TSentryReporter::SetRelogio(nullptr);
        TSentryReporter::LimparRelatorios();
        TPF_Interface::SetVersaoMaior(nullptr);
        TPF_Interface::SetFormPrincipal(nullptr);
        TPF_Interface::CoresSistema().Tipo = TSysTheme::TSysTheme_Padrao;
        TDadosGerais::Instance()->SistemaTouch = false;
    }
    static void Usar(Layout layout)
    {
        TPF_Interface::CoresSistema().Tipo =
            layout == Layout::Dashboard ? TSysTheme::TSysTheme_Dashboard2 : TSysTheme::TSysTheme_Padrao;
        TDadosGerais::Instance()->SistemaTouch = layout == Layout::Touch;
    }
    QByteArray logBytes() const
    {
        QFile f(ArquivoLogExcecao());
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    QString log() const { return TPF_Criptografia::DeAnsi(logBytes()); }
    QStringList classesRelatadas() const
    {
        QStringList r;
        for (const auto &rel : TSentryReporter::Relatorios())
            r << rel.Classe;
        return r;
    }

    QTemporaryDir dir;
    QString antigo;
    TDialogosMensagem dialogosAntigos;
    QStringList dialogos;
};

struct CasoExcecao
{
    const char *nome;
    std::function<void(QObject *)> lancar; // hands the exception to the handler
    const char *classe;
    bool relatada;
    bool registrada;
};

template <typename E>
std::function<void(QObject *)> mostrar(const char *mensagem)
{
    return [mensagem](QObject *s) { TPF_Interface::ExceptionShow(s, E(QString::fromUtf8(mensagem))); };
}

const CasoExcecao kCasos[] = {
    {"Validacao", mostrar<TExceptionValidacao>("Data invalida!"), "TExceptionValidacao", false, false},
    {"PDV", mostrar<TExceptionPDVMsg>("Pedido não encontrado!"), "TExceptionPDVMsg", false, true},
    {"SemEstoque", mostrar<TExceptionTravaVendaSemEstoque>("Sem estoque"), "TExceptionTravaVendaSemEstoque", false, true},
    {"SemEstoqueAgrupamento", mostrar<TExceptionTravaVendaSemEstoqueOnAgrupamento>("Sem estoque no grupo"),
     "TExceptionTravaVendaSemEstoqueOnAgrupamento", false, true},
    {"Abort", mostrar<EAbort>("abortado"), "EAbort", true, false},
    {"ErroInterno", mostrar<TExceptionErroInterno>("Falha de teste"), "TExceptionErroInterno", true, true},
    {"Estrangeira", [](QObject *s) { TPF_Interface::ExceptionShow(s, std::runtime_error("fora do sistema")); },
     nullptr, true, true},
};

TEST_F(ExceptionHandlerTest, EveryClassIsReportedShownAndLoggedAsTheDecisionTableSaysInEveryLayout)
{
    for (Layout layout : {Layout::Classico, Layout::Dashboard, Layout::Touch}) {
        for (const CasoExcecao &c : kCasos) {
            SCOPED_TRACE(std::string(c.nome) + " layout " + std::to_string(int(layout)));
            QFile::remove(ArquivoLogExcecao());
            TSentryReporter::LimparRelatorios();
            dialogos.clear();
            Usar(layout);

            c.lancar(nullptr);

            ASSERT_EQ(dialogos.size(), 1);
            EXPECT_TRUE(dialogos[0].startsWith(layout == Layout::Dashboard ? QStringLiteral("dashboard:")
                                                                            : QStringLiteral("classico:")));
            EXPECT_EQ(TSentryReporter::Relatorios().size(), c.relatada ? 1 : 0);
            const QStringList linhas = log().split(QStringLiteral("\r\n"));
            if (c.registrada) {
                ASSERT_EQ(linhas.size(), 6); // five lines and the end of the last one
                if (c.classe)
                    EXPECT_EQ(linhas[2], QString::fromLatin1(c.classe));
            } else {
                EXPECT_FALSE(QFile::exists(ArquivoLogExcecao()));
            }
        }
    }
}

TEST_F(ExceptionHandlerTest, TheEntryHasFiveLinesAndLeavesOutTheTimeAtMidnight)
{
    const QDateTime tarde(QDate(2026, 12, 17), QTime(14, 5, 9));
    EXPECT_EQ(TPF_Interface::EntradaLog(QStringLiteral("CADASTRO DE CLIENTES"), tarde, QStringLiteral("10.0.0.7"),
                                        QStringLiteral("EAccessViolation"), QStringLiteral("Acesso inválido\nà memória")),
              QStringLiteral("CADASTRO DE CLIENTES\r\nData/Hora: 17/12/2026 14:05:09 - 10.0.0.7\r\nEAccessViolation\r\n"
                             "Acesso inválido\r\nà memória\r\n")
                  + QString(60, u'-') + QStringLiteral("\r\n"));
    const QDateTime meiaNoite(QDate(2026, 1, 2), QTime(0, 0));
    EXPECT_TRUE(TPF_Interface::EntradaLog(QStringLiteral("X"), meiaNoite, QStringLiteral("1.2.3.4"), QStringLiteral("E"),
                                          QStringLiteral("m"))
                    .contains(QStringLiteral("\r\nData/Hora: 02/01/2026 - 1.2.3.4\r\n")));
}

TEST_F(ExceptionHandlerTest, TheLogIsCreatedThenAppendedInTheAnsiCodePage)
{
    TPF_Interface::ExceptionSave(nullptr, TExceptionErroInterno(QStringLiteral("primeira")));
    TPF_Interface::ExceptionSave(nullptr, TExceptionErroInterno(QStringLiteral("segunda")));
    const QByteArray bytes = logBytes();
    // No main window yet (an error during login): the window is unknown.
    EXPECT_TRUE(bytes.startsWith("Janela Indispon\xEDvel\r\nData/Hora: "));
    const QStringList linhas = log().split(QStringLiteral("\r\n"));
    ASSERT_EQ(linhas.size(), 11);
    EXPECT_EQ(linhas[3], QStringLiteral("primeira"));
    EXPECT_EQ(linhas[4], QString(60, u'-'));
    EXPECT_EQ(linhas[8], QStringLiteral("segunda"));
    TPF_Interface::ExceptionSave(nullptr, EAbort(QStringLiteral("silenciosa")));
    EXPECT_EQ(logBytes(), bytes);
}

TEST_F(ExceptionHandlerTest, ANewEntryIsAppendedAndTheEarlierLogIsNeverRewritten)
{
    // Earlier entries stay byte for byte, even what a rewrite through a code
    // page would change (line feeds alone, bytes the code page lacks).
    const QByteArray antes("entrada antiga\nbyte \x81\n");
    {
        QFile f(ArquivoLogExcecao());
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(antes);
    }
    TPF_Interface::ExceptionSave(nullptr, TExceptionErroInterno(QStringLiteral("nova")));
    QFile f(ArquivoLogExcecao());
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray depois = f.readAll();
    EXPECT_TRUE(depois.startsWith(antes));
    EXPECT_TRUE(depois.mid(antes.size()).startsWith("Janela Indispon")) << depois.toStdString();
    EXPECT_TRUE(depois.endsWith(QByteArray(60, '-') + "\r\n"));
}

TEST_F(ExceptionHandlerTest, OnceTheMainWindowExistsTheFirstLineIsTheActiveWindowInUpperCase)
{
    QWidget principal;
    principal.setWindowTitle(QStringLiteral("Quillon Server"));
    QDialog tela(&principal);
    tela.setWindowTitle(QStringLiteral("Cadastro de Clientes"));
    tela.show();
    tela.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&tela));
    EXPECT_EQ(TPF_Interface::JanelaAtual(), QStringLiteral("Janela Indisponível"));
    TPF_Interface::SetFormPrincipal(&principal);
    EXPECT_EQ(TPF_Interface::JanelaAtual(), QStringLiteral("CADASTRO DE CLIENTES"));

    // A worker never touches the screen's objects.
    QString doTrabalhador;
    std::unique_ptr<QThread> t(QThread::create([&] { doTrabalhador = TPF_Interface::JanelaAtual(); }));
    t->start();
    t->wait();
    EXPECT_EQ(doTrabalhador, QStringLiteral("Janela Indisponível"));
}

TEST_F(ExceptionHandlerTest, AppendsFromManyThreadsNeverInterleave)
{
    constexpr int kThreads = 6, kEntradas = 40;
    std::vector<std::unique_ptr<QThread>> threads;
    for (int t = 0; t < kThreads; ++t) {
        threads.emplace_back(QThread::create([t] {
            for (int i = 0; i < kEntradas; ++i)
                TPF_Interface::ExceptionSave(nullptr, TExceptionErroInterno(QStringLiteral("t%1 e%2").arg(t).arg(i)));
        }));
        threads.back()->start();
    }
    for (auto &t : threads)
        t->wait();
    const QStringList linhas = log().split(QStringLiteral("\r\n"));
    ASSERT_EQ(linhas.size(), kThreads * kEntradas * 5 + 1);
    QSet<QString> mensagens;
    for (int e = 0; e < kThreads * kEntradas; ++e) {
        EXPECT_EQ(linhas[e * 5], QStringLiteral("Janela Indisponível"));
        EXPECT_EQ(linhas[e * 5 + 2], QStringLiteral("TExceptionErroInterno"));
        mensagens << linhas[e * 5 + 3];
        EXPECT_EQ(linhas[e * 5 + 4], QString(60, u'-'));
    }
    EXPECT_EQ(mensagens.size(), kThreads * kEntradas);
}

TEST_F(ExceptionHandlerTest, ADeveloperBuildReportsNothingButStillShowsAndLogs)
{
    TPF_Interface::SetVersaoMaior([] { return 2099; });
    TPF_Interface::ExceptionShow(nullptr, TExceptionErroInterno(QStringLiteral("falha")));
    EXPECT_TRUE(TSentryReporter::Relatorios().isEmpty());
    EXPECT_EQ(dialogos.size(), 1);
    EXPECT_TRUE(log().contains(QStringLiteral("falha")));
}

TEST_F(ExceptionHandlerTest, AnApplicationThatIsClosingReportsNothing)
{
    TAbsDataBase::SetAplicacaoTerminando(true);
    TPF_Interface::ExceptionShow(nullptr, TExceptionErroInterno(QStringLiteral("ao fechar")));
    std::unique_ptr<QThread> t(QThread::create(
        [] { TPF_Interface::SendException(TExceptionErroInterno(QStringLiteral("trabalhador")), QStringLiteral("TTrd_X")); }));
    t->start();
    t->wait();
    TAbsDataBase::SetAplicacaoTerminando(false);
    EXPECT_TRUE(TSentryReporter::Relatorios().isEmpty());
    EXPECT_EQ(dialogos.size(), 1);
    EXPECT_TRUE(log().contains(QStringLiteral("ao fechar")));
}

TEST_F(ExceptionHandlerTest, AnExceptionWhileADialogIsOpenIsReportedAndLoggedWithoutADialogOfItsOwn)
{
    TDialogosMensagem::Atuais().Excecao = [this](QObject *, const std::exception &e) {
        dialogos << ExceptionMessage(e);
        // A timer or a repaint fails while the first error is on screen.
        TPF_Interface::ExceptionShow(nullptr, TExceptionErroInterno(QStringLiteral("segunda")));
        TPF_Interface::ExceptionShow(nullptr, TExceptionValidacao(QStringLiteral("validação junto")));
    };
    TPF_Interface::ExceptionShow(nullptr, TExceptionErroInterno(QStringLiteral("primeira")));
    EXPECT_EQ(dialogos, QStringList{QStringLiteral("primeira")});
    EXPECT_EQ(TSentryReporter::Relatorios().size(), 2);
    const QString texto = log();
    EXPECT_TRUE(texto.contains(QStringLiteral("\r\nsegunda\r\n")));
    EXPECT_TRUE(texto.contains(QStringLiteral("\r\nprimeira\r\n")));
    EXPECT_FALSE(texto.contains(QStringLiteral("validação junto")));

    // The handler is free again afterwards.
    TDialogosMensagem::Atuais().Excecao = [this](QObject *, const std::exception &e) { dialogos << ExceptionMessage(e); };
    TPF_Interface::ExceptionShow(nullptr, TExceptionErroInterno(QStringLiteral("terceira")));
    EXPECT_EQ(dialogos.size(), 2);
}

TEST_F(ExceptionHandlerTest, ADialogThatFailsLeavesBothErrorsInTheLogAndNeverEscapes)
{
    TDialogosMensagem::Atuais().Excecao = [](QObject *, const std::exception &) {
        throw TExceptionRecursoNaoDisponivel(QStringLiteral("sem janela"));
    };
    EXPECT_NO_THROW(TPF_Interface::ExceptionShow(nullptr, TExceptionErroInterno(QStringLiteral("original"))));
    const QString texto = log();
    EXPECT_TRUE(texto.contains(QStringLiteral("\r\noriginal\r\n")));
    EXPECT_TRUE(texto.contains(QStringLiteral("\r\nsem janela\r\n")));
    TDialogosMensagem::Atuais().Excecao = [this](QObject *, const std::exception &e) { dialogos << ExceptionMessage(e); };
    TPF_Interface::ExceptionShow(nullptr, TExceptionErroInterno(QStringLiteral("depois")));
    EXPECT_EQ(dialogos, QStringList{QStringLiteral("depois")});
}

TEST_F(ExceptionHandlerTest, WorkersReportUnderTheirOwnClassThroughTheMainThread)
{
    std::unique_ptr<QThread> t(QThread::create([] {
        TPF_Interface::SendException(TExceptionErroInterno(QStringLiteral("no trabalhador")), QStringLiteral("TTrd_Alerta"));
    }));
    t->start();
    while (!t->isFinished())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    t->wait();
    EXPECT_EQ(classesRelatadas(), QStringList{QStringLiteral("TTrd_Alerta-TExceptionErroInterno")});
    EXPECT_EQ(TSentryReporter::Relatorios().value(0).Mensagem, QStringLiteral("no trabalhador"));

    // Outside the sampled minutes the reporter records nothing.
    TSentryReporter::SetRelogio([] { return QDateTime(QDate(2026, 3, 2), QTime(10, 10, 0)); });
    TPF_Interface::SendException(TExceptionErroInterno(QStringLiteral("fora")), QString());
    EXPECT_EQ(TSentryReporter::Relatorios().size(), 1);
}

TEST_F(ExceptionHandlerTest, ExceptionsEscapingEventHandlersReachTheHandlerAndTheLoopGoesOn)
{
    class Lanca : public QObject
    {
    public:
        bool event(QEvent *e) override
        {
            if (e->type() == QEvent::User)
                throw TExceptionErroInterno(QStringLiteral("no evento"));
            return QObject::event(e);
        }
    } obj;
    QEvent ev(QEvent::User);
    EXPECT_FALSE(TAplicacao::ProtegerEvento(&obj, [&] { return QCoreApplication::sendEvent(&obj, &ev); }));
    QEvent outro(QEvent::User);
    EXPECT_FALSE(TAplicacao::ProtegerEvento(&obj, [&] { return QCoreApplication::sendEvent(&obj, &outro); }));
    EXPECT_EQ(dialogos, (QStringList{QStringLiteral("classico:no evento"), QStringLiteral("classico:no evento")}));
}

TEST(MainWindow, ThePlainMainWindowTakesTheApplicationTitle)
{
    TAplicacao::SetTitle(QStringLiteral("Quillon Server "));
    TfMainSimples classic;
    EXPECT_EQ(classic.windowTitle(), QStringLiteral("Quillon Server "));
    EXPECT_EQ(classic.objectName(), QStringLiteral("fMain"));
}

TEST(MainWindow, AMinimisedWindowIsRestoredAndBroughtToTheFront)
{
    TfMainSimples a;
    TfMainSimples b;
    a.show();
    b.show();
    a.showMinimized();
    EXPECT_FALSE(TPF_Geral::ForceForegroundWindow(&a)); // no window code installed
    TPF_Geral::SetTrazerJanelaParaFrente(
        [](QObject *w) { return TPF_Janela::ForceForegroundWindow(qobject_cast<QWidget *>(w)); });
    EXPECT_TRUE(TPF_Geral::ForceForegroundWindow(&a));
    EXPECT_FALSE(a.isMinimized());
    EXPECT_EQ(QApplication::activeWindow(), &a);
    EXPECT_TRUE(TPF_Janela::ForceForegroundWindow(&a)); // already in front
    EXPECT_FALSE(TPF_Janela::ForceForegroundWindow(nullptr));
    TPF_Geral::SetTrazerJanelaParaFrente(nullptr);
}

} // namespace
