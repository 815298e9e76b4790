#include "ui/TDialogosMensagem.h"
#include "ui/TPF_Interface.h"
#include "ui/TPF_Mensagem.h"

#include "core/types/Exceptions.h"
#include "core/types/TDadosGerais.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>
#include <QTimer>

namespace {

// Every dialog replaced by a recorder that gives scripted answers.
class MensagemTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        antigos = TDialogosMensagem::Atuais();
        TDialogosMensagem &d = TDialogosMensagem::Atuais();
        d.MessageBox = [this](const QString &t, const QString &c, int f) {
            registro << QStringLiteral("MessageBox|%1|%2|%3").arg(t, c).arg(f);
            return resposta;
        };
        d.Aviso = [this](const QString &t, const QString &c) { registro << QStringLiteral("Aviso|%1|%2").arg(t, c); };
        d.AvisoEmbutido = [this](QWidget *, const QString &t) { registro << QStringLiteral("AvisoEmbutido|") + t; };
        d.Toast = [this](const QString &t, int ms) { registro << QStringLiteral("Toast|%1|%2").arg(t).arg(ms); };
        d.AvisoDashboard = [this](const QString &t, const QString &c) {
            registro << QStringLiteral("AvisoDashboard|%1|%2").arg(t, c);
        };
        d.ConfirmacaoDashboard = [this](const QString &t, const QString &c, bool sim) {
            registro << QStringLiteral("ConfirmacaoDashboard|%1|%2|%3").arg(t, c).arg(sim);
            return resposta == TDialogosMensagem::IDYES;
        };
        d.ErroDashboard = [this](const QString &t, const QString &c) {
            registro << QStringLiteral("ErroDashboard|%1|%2").arg(t, c);
        };
        d.TriConfirmacaoDashboard = [this](const QString &t, const QString &c, bool) {
            registro << QStringLiteral("TriConfirmacaoDashboard|%1|%2").arg(t, c);
            return resposta;
        };
        d.MessageBoxTouch = [this](const QString &t, const QString &c) {
            registro << QStringLiteral("MessageBoxTouch|%1|%2").arg(t, c);
            return resposta;
        };
    }
    void TearDown() override
    {
        TDialogosMensagem::Atuais() = antigos;
        TPF_Interface::CoresSistema().Tipo = TSysTheme::TSysTheme_Padrao;
        TDadosGerais::Instance()->SistemaTouch = false;
    }
    static void Dashboard(bool on)
    {
        TPF_Interface::CoresSistema().Tipo = on ? TSysTheme::TSysTheme_Dashboard2 : TSysTheme::TSysTheme_Padrao;
    }
    static void Touch(bool on) { TDadosGerais::Instance()->SistemaTouch = on; }

    TDialogosMensagem antigos;
    QStringList registro;
    int resposta = TDialogosMensagem::IDYES;
};

TEST_F(MensagemTest, EachCallChoosesTheDialogOfTheLayoutItRunsIn)
{
    struct Caso
    {
        const char *nome;
        bool dashboard, touch;
        std::function<void()> chamada;
        QString esperado;
    };
    const Caso casos[] = {
        {"aviso classico", false, false, [] { TPF_Mensagem::Aviso(QStringLiteral("Gravado!")); },
         QStringLiteral("Aviso|Gravado!|Aviso")},
        {"aviso dashboard", true, false, [] { TPF_Mensagem::Aviso(QStringLiteral("Gravado!")); },
         QStringLiteral("AvisoDashboard|Gravado!|Aviso")},
        {"aviso touch com dashboard", true, true, [] { TPF_Mensagem::Aviso(QStringLiteral("Gravado!")); },
         QStringLiteral("AvisoDashboard|Gravado!|Aviso")},
        {"confirmacao classica", false, false, [] { TPF_Mensagem::Confirmacao(QStringLiteral("Sair?")); },
         QStringLiteral("MessageBox|Sair?|Confirmação|36")},
        {"confirmacao classica nao padrao", false, false,
         [] { TPF_Mensagem::Confirmacao(QStringLiteral("Sair?"), false); }, QStringLiteral("MessageBox|Sair?|Confirmação|292")},
        {"confirmacao dashboard", true, false, [] { TPF_Mensagem::Confirmacao(QStringLiteral("Sair?"), false); },
         QStringLiteral("ConfirmacaoDashboard|Sair?|Confirmação|0")},
        {"confirmacao touch com dashboard", true, true, [] { TPF_Mensagem::Confirmacao(QStringLiteral("Sair?")); },
         QStringLiteral("MessageBoxTouch|Sair?|Confirmação")},
        {"caixa touch ignora flags", false, true,
         [] { TPF_Mensagem::MessageBox(QStringLiteral("Texto"), QStringLiteral("Título"), 16); },
         QStringLiteral("MessageBoxTouch|Texto|Título")},
        {"erro interno classico sem acentos", false, false,
         [] { TPF_Mensagem::ErroInterno(QStringLiteral("Não há conexão: ação é inválida"), QStringLiteral("Atenção")); },
         QStringLiteral("MessageBox|Nao ha conexao: acao e invalida|Atenção|16")},
        {"erro interno dashboard", true, false,
         [] { TPF_Mensagem::ErroInterno(QStringLiteral("Não há conexão"), QStringLiteral("Ignorado")); },
         QStringLiteral("ErroDashboard|Não há conexão|Erro Interno")},
        {"erro interno dashboard com touch", true, true,
         [] { TPF_Mensagem::ErroInterno(QStringLiteral("Não há"), QStringLiteral("Atenção")); },
         QStringLiteral("MessageBoxTouch|Nao ha|Atenção")},
        {"exclusao padrao", false, false,
         [] { TPF_Mensagem::Confirmacao(TConfirmacaoMsg::CnfrmcMsgExcluir, {QStringLiteral("Centro de custo")}); },
         QStringLiteral("MessageBox|Deseja realmente excluir Centro de custo?|Confirmação|36")},
        {"formatada", false, false,
         [] { TPF_Mensagem::ConfirmacaoFmt(QStringLiteral("Excluir %d itens de %s?"), {3, QStringLiteral("Maria")}, false); },
         QStringLiteral("MessageBox|Excluir 3 itens de Maria?|Confirmação|292")},
        {"formatada dashboard sempre sim", true, false,
         [] { TPF_MensagemDashboard2::ConfirmacaoFmt(QStringLiteral("Imprimir %s?"), {QStringLiteral("o pedido")}); },
         QStringLiteral("ConfirmacaoDashboard|Imprimir o pedido?|Confirmação|1")},
        {"tri confirmacao", true, false, [] { TPF_MensagemDashboard2::TriConfirmacao(QStringLiteral("Falhou")); },
         QStringLiteral("TriConfirmacaoDashboard|Falhou|Confirmação")},
        {"toast padrao", false, false, [] { TPF_Mensagem::Toast(QStringLiteral("Enviado")); },
         QStringLiteral("Toast|Enviado|6000")},
        {"toast com tempo", false, false, [] { TPF_Mensagem::Toast(QStringLiteral("Enviado"), 2500); },
         QStringLiteral("Toast|Enviado|2500")},
        {"aviso embutido sem acentos", false, false,
         [] {
             QWidget painel;
             TPF_Mensagem::Aviso(QStringLiteral("Atenção à operação"), &painel);
         },
         QStringLiteral("AvisoEmbutido|Atencao a operacao")},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nome);
        registro.clear();
        Dashboard(c.dashboard);
        Touch(c.touch);
        c.chamada();
        EXPECT_EQ(registro, QStringList{c.esperado});
    }
}

TEST_F(MensagemTest, AnswersComeBackAsTheWindowsNumbers)
{
    resposta = TDialogosMensagem::IDNO;
    EXPECT_FALSE(TPF_Mensagem::Confirmacao(QStringLiteral("?")));
    resposta = TDialogosMensagem::IDYES;
    EXPECT_TRUE(TPF_Mensagem::Confirmacao(QStringLiteral("?")));
    Touch(true);
    EXPECT_TRUE(TPF_MensagemTouch::Confirmacao(TConfirmacaoMsg::CnfrmcMsgImprimir, {QStringLiteral("da nota")}));
    EXPECT_EQ(registro.last(), QStringLiteral("MessageBoxTouch|Deseja efetuar a impressão da nota?|Confirmação"));
    Touch(false);
    Dashboard(true);
    resposta = TDialogosMensagem::IDIGNORE;
    EXPECT_EQ(TPF_MensagemDashboard2::TriConfirmacao(QStringLiteral("?")), 5);
    EXPECT_EQ(TPF_Mensagem::ErroInterno(QStringLiteral("x"), QStringLiteral("y")), 1);
}

TEST_F(MensagemTest, TheStandardQuestionsAndTheirFormatting)
{
    const QStringList esperados = {
        QStringLiteral("Deseja realmente excluir %s?"),      QStringLiteral("Deseja confirmar a inclusão ou a edição %s?"),
        QStringLiteral("Deseja confirmar a inclusão %s?"),   QStringLiteral("Deseja confirmar a edição %s?"),
        QStringLiteral("Deseja cancelar a inclusão ou a edição %s?"), QStringLiteral("Deseja cancelar a inclusão %s?"),
        QStringLiteral("Deseja cancelar a edição %s?"),      QStringLiteral("Deseja efetuar o cancelamento %s?"),
        QStringLiteral("Deseja efetuar a impressão %s?")};
    for (int i = 0; i < esperados.size(); ++i)
        EXPECT_EQ(TPF_Mensagem::TemplateConfirmacao(static_cast<TConfirmacaoMsg>(i)), esperados[i]);

    EXPECT_EQ(TPF_Mensagem::Format(QStringLiteral("%s tem %d itens, 100%% de %.2f"), {QStringLiteral("A"), 4, 2.5}),
              QStringLiteral("A tem 4 itens, 100% de 2.50"));
    // Placeholders that do not match the arguments fail before anything is shown.
    EXPECT_THROW(TPF_Mensagem::Format(QStringLiteral("%s e %s"), {QStringLiteral("um")}), EExceptionValidation);
    EXPECT_THROW(TPF_Mensagem::ConfirmacaoFmt(QStringLiteral("%d"), {QStringLiteral("texto")}), EExceptionValidation);
    EXPECT_TRUE(registro.isEmpty());
}

TEST_F(MensagemTest, TouchLayoutsRefuseWhatTheyCannotShow)
{
    Touch(true);
    QWidget painel;
    try {
        TPF_Mensagem::Aviso(QStringLiteral("x"), &painel);
        FAIL() << "no exception";
    } catch (const Exception &e) {
        EXPECT_EQ(e.Message(), QStringLiteral("Não Compativel com o Sistema Touch!"));
    }
    Touch(false);
    TPF_Mensagem::Debug(nullptr, QStringLiteral("nada"), true, nullptr, true);
}

// The real Qt dialogs, answered with the keyboard as a user would.
class DialogoReal : public ::testing::Test
{
protected:
    void SetUp() override { TDialogosMensagem::Atuais() = TDialogosMensagem::Padrao(); }
    // Runs f while the first modal dialog gets the key.
    template <typename F>
    static auto ComTecla(Qt::Key tecla, F &&f)
    {
        QTimer::singleShot(0, [tecla] {
            QWidget *w = QApplication::activeModalWidget();
            ASSERT_NE(w, nullptr);
            QTest::keyClick(w, tecla);
        });
        return f();
    }
};

TEST_F(DialogoReal, ClassicConfirmationTakesItsDefaultButtonFromTheCaller)
{
    EXPECT_FALSE(ComTecla(Qt::Key_Return, [] { return TPF_Mensagem::Confirmacao(QStringLiteral("Excluir?"), false); }));
    EXPECT_TRUE(ComTecla(Qt::Key_Return, [] { return TPF_Mensagem::Confirmacao(QStringLiteral("Excluir?"), true); }));
    // Escape on a yes/no box answers No.
    EXPECT_FALSE(ComTecla(Qt::Key_Escape, [] { return TPF_Mensagem::Confirmacao(QStringLiteral("Excluir?")); }));
}

TEST_F(DialogoReal, TheClassicErrorWindowNamesTheKindOfError)
{
    QString titulo, subtitulo;
    QTimer::singleShot(0, [&] {
        QWidget *w = QApplication::activeModalWidget();
        ASSERT_NE(w, nullptr);
        titulo = w->windowTitle();
        subtitulo = w->findChild<QLabel *>(QStringLiteral("Lbl_Subtitulo"))->text();
        w->findChild<QPushButton *>(QStringLiteral("Btn_Fechar"))->click();
    });
    TDialogosMensagem::Atuais().Excecao(nullptr, TExceptionErroInterno(QStringLiteral("falha")));
    EXPECT_EQ(titulo, QStringLiteral("Erro Interno:"));
    EXPECT_EQ(subtitulo, QStringLiteral("Informe a Kelvor Sistemas"));
}

TEST_F(DialogoReal, TheLongTextWindowScrollsOverEveryLine)
{
    int maximo = -1;
    QString titulo;
    QTimer::singleShot(0, [&] {
        auto *w = qobject_cast<QDialog *>(QApplication::activeModalWidget());
        ASSERT_NE(w, nullptr);
        titulo = w->windowTitle();
        EXPECT_EQ(w->size(), QSize(800, 200));
        auto *scroll = w->findChild<QScrollArea *>();
        maximo = scroll->verticalScrollBar()->maximum();
        w->reject();
    });
    QStringList linhas;
    for (int i = 0; i < 40; ++i)
        linhas << QStringLiteral("Linha %1 do relatório de importação").arg(i);
    TPF_Mensagem::AvisoForm(QStringLiteral("Log de importação"), linhas.join(u'\n'), 26);
    EXPECT_EQ(titulo, QStringLiteral("Log de importação"));
    EXPECT_GT(maximo, 26 * 40 - 200 - 60);
}

TEST_F(DialogoReal, EscapeClosesTheLongTextWindow)
{
    bool aberta = false;
    QTimer::singleShot(0, [&] {
        QWidget *w = QApplication::activeModalWidget();
        ASSERT_NE(w, nullptr);
        aberta = w->isVisible();
        QTest::keyClick(w->findChild<QLabel *>(QStringLiteral("lblTexto")), Qt::Key_Escape);
    });
    TPF_Mensagem::AvisoForm(QStringLiteral("Log"), QStringLiteral("uma linha"));
    EXPECT_TRUE(aberta);
    int tecla = Qt::Key_A;
    QWidget janela;
    TPF_Mensagem::OnKeyDown(&janela, tecla, Qt::NoModifier);
    EXPECT_EQ(tecla, int(Qt::Key_A)); // other keys pass on
}

TEST_F(DialogoReal, AToastClosesByItself)
{
    TPF_Mensagem::Toast(QStringLiteral("Enviado com sucesso"), 50);
    QWidget *toast = nullptr;
    for (QWidget *w : QApplication::topLevelWidgets())
        if (w->objectName() == QStringLiteral("f_Toast") && w->isVisible())
            toast = w;
    ASSERT_NE(toast, nullptr);
    EXPECT_EQ(toast->findChild<QLabel *>(QStringLiteral("Lbl_Mensagem"))->text(), QStringLiteral("Enviado com sucesso"));
    QPointer<QWidget> guarda(toast);
    EXPECT_TRUE(QTest::qWaitFor([&] { return guarda.isNull(); }, 5000));
}

} // namespace
