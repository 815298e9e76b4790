#include "ui/TAplicacao.h"
#include "ui/TPF_Interface.h"
#include "ui/TPF_Janela.h"
#include "core/util/TPF_Geral.h"
#include "ui/main/TAlertas.h"
#include "ui/main/TfMain.h"

#include "core/types/Constante.h"
#include "core/types/Exceptions.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>

namespace {

struct Exibida
{
    QString titulo, mensagem;
    bool erro;
};

class ExceptionHandlerTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        antigo = PathSistema();
        SetPathSistema(dir.path());
        TPF_Interface::ExibirMensagem = [this](QWidget *, const QString &t, const QString &m, bool e) {
            exibidas.push_back({t, m, e});
        };
    }
    void TearDown() override
    {
        SetPathSistema(antigo);
        TPF_Interface::ExibirMensagem = nullptr;
    }
    QString log() const
    {
        QFile f(ArquivoLogExcecao());
        if (!f.open(QIODevice::ReadOnly))
            return QString();
        return QString::fromLatin1(f.readAll());
    }
    QTemporaryDir dir;
    QString antigo;
    std::vector<Exibida> exibidas;
};

TEST_F(ExceptionHandlerTest, AValidationMessageIsShownButNeitherLoggedNorReported)
{
    const int antes = TPF_Interface::ExcecoesEnviadas();
    TPF_Interface::ExceptionShow(nullptr, TExceptionValidacao(QStringLiteral("ACESSO RESTRITO!")));
    ASSERT_EQ(exibidas.size(), 1u);
    EXPECT_EQ(exibidas[0].mensagem, QStringLiteral("ACESSO RESTRITO!"));
    EXPECT_FALSE(exibidas[0].erro);
    EXPECT_FALSE(QFile::exists(ArquivoLogExcecao()));
    EXPECT_EQ(TPF_Interface::ExcecoesEnviadas(), antes);
}

TEST_F(ExceptionHandlerTest, FaultsAreLoggedInTheLogFormatAndReported)
{
    const int antes = TPF_Interface::ExcecoesEnviadas();
    QWidget janela;
    janela.setWindowTitle(QStringLiteral("Cadastro de Clientes"));
    TPF_Interface::ExceptionShow(&janela, TExceptionErroInterno(QStringLiteral("Falha de teste")));
    TPF_Interface::ExceptionShow(nullptr, EExceptionValidation(QStringLiteral("Informe a Empresa!")));
    EXPECT_EQ(TPF_Interface::ExcecoesEnviadas(), antes + 2);
    ASSERT_EQ(exibidas.size(), 2u);
    EXPECT_TRUE(exibidas[0].erro);

    const QStringList lines = log().split(QStringLiteral("\r\n"));
    ASSERT_GE(lines.size(), 12);
    EXPECT_EQ(lines[0], QStringLiteral("Cadastro de Clientes"));
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^\\d\\d/\\d\\d/\\d{4} \\d\\d:\\d\\d:\\d\\d$")).match(lines[1]).hasMatch());
    EXPECT_EQ(lines[3], QStringLiteral("TExceptionErroInterno"));
    EXPECT_EQ(lines[4], QStringLiteral("Falha de teste"));
    EXPECT_EQ(lines[5], QString(60, u'-'));
    EXPECT_EQ(lines[6], QStringLiteral("Janela Indisponível"));
    EXPECT_EQ(lines[9], QStringLiteral("EExceptionValidation"));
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

TEST_F(ExceptionHandlerTest, PointOfSaleMessagesAreLoggedButNotReported)
{
    const int antes = TPF_Interface::ExcecoesEnviadas();
    TPF_Interface::ExceptionShow(nullptr, TExceptionPDVMsg(QStringLiteral("Pedido não encontrado!")));
    TPF_Interface::ExceptionShow(nullptr, TExceptionTravaVendaSemEstoqueOnAgrupamento(QStringLiteral("Sem estoque")));
    EXPECT_EQ(TPF_Interface::ExcecoesEnviadas(), antes);
    EXPECT_TRUE(log().contains(QStringLiteral("TExceptionPDVMsg")));
    EXPECT_FALSE(exibidas[0].erro);
}

TEST_F(ExceptionHandlerTest, AnExceptionWhileAnotherIsShownIsIgnored)
{
    TPF_Interface::ExibirMensagem = [this](QWidget *, const QString &t, const QString &m, bool e) {
        exibidas.push_back({t, m, e});
        TPF_Interface::ExceptionShow(nullptr, TExceptionErroInterno(QStringLiteral("segunda")));
    };
    TPF_Interface::ExceptionShow(nullptr, TExceptionErroInterno(QStringLiteral("primeira")));
    ASSERT_EQ(exibidas.size(), 1u);
    EXPECT_EQ(exibidas[0].mensagem, QStringLiteral("primeira"));
    // The handler is free again afterwards.
    TPF_Interface::ExceptionShow(nullptr, TExceptionErroInterno(QStringLiteral("terceira")));
    EXPECT_EQ(exibidas.size(), 2u);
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
    EXPECT_EQ(exibidas.size(), 2u); // each one shown: the loop went on
    EXPECT_EQ(exibidas[0].mensagem, QStringLiteral("no evento"));
}

TEST(MainWindow, BothMainWindowsTakeTheApplicationTitle)
{
    TAplicacao::SetTitle(QStringLiteral("Quillon Server "));
    TfMain classic;
    TfMainDashboard2 dashboard;
    EXPECT_EQ(classic.windowTitle(), QStringLiteral("Quillon Server "));
    EXPECT_EQ(dashboard.windowTitle(), QStringLiteral("Quillon Server "));
    EXPECT_EQ(classic.objectName(), QStringLiteral("fMain"));
    EXPECT_EQ(dashboard.objectName(), QStringLiteral("fMainDashboard2"));
}

TEST(MainWindow, AMinimisedWindowIsRestoredAndBroughtToTheFront)
{
    TfMain a;
    TfMain b;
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

TEST(MainWindow, AlertKindsRegisterInOrder)
{
    EXPECT_FALSE(TOtr_GlobalAlert::isEnabled());
    CriarAlertas();
    EXPECT_TRUE(TOtr_GlobalAlert::isEnabled());
    EXPECT_EQ(TOtr_GlobalAlert::getInstance()->Tipos(),
              (QStringList{QStringLiteral("TAlrt_Generico"), QStringLiteral("TAlrt_KelvorCliente"),
                           QStringLiteral("TAlrt_NovoLayout"), QStringLiteral("TAlrt_NfeContingenciaErro"),
                           QStringLiteral("TAlrt_Agenda"), QStringLiteral("TAlrt_NotificacaoPendente")}));
}

} // namespace
