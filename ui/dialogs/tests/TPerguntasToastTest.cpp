#include "DialogosTestSupport.h"

#include "ui/TPF_Mensagem.h"
#include "ui/dialogs/TCartaoDashboard.h"
#include "ui/dialogs/Tf_Toast.h"
#include "ui/dialogs/TfOtr_Confirmacao.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QMainWindow>
#include <QPushButton>
#include <QScreen>
#include <QTimer>
#include <QtTest/QTest>

namespace {

// Runs the dialog for real and types a key into it once it is up.
std::function<int(QDialog *)> comTecla(Qt::Key tecla, QString *foco = nullptr)
{
    return [tecla, foco](QDialog *d) {
        QTimer::singleShot(0, d, [d, tecla, foco] {
            QWidget *alvo = d->focusWidget() ? d->focusWidget() : d;
            if (foco)
                *foco = alvo->objectName();
            QTest::keyClick(alvo, tecla);
        });
        return d->exec();
    };
}

class Perguntas : public ::testing::Test
{
protected:
    TEstadoDialogos estado;
    void SetUp() override { UsarDashboard(true); }
};

TEST_F(Perguntas, EscapeAnswersCancelInBothQuestions)
{
    TPerguntaDashboard::Executar() = comTecla(Qt::Key_Escape);
    EXPECT_FALSE(TPF_Mensagem::Confirmacao(QStringLiteral("Excluir o registro?"), true));
    EXPECT_EQ(TPF_MensagemDashboard2::TriConfirmacao(QStringLiteral("Falhou a impressão.")), 2);
}

TEST_F(Perguntas, TheFirstFocusFollowsTheDefault)
{
    struct Caso
    {
        bool tri, defaultYes;
        const char *foco;
    };
    for (const Caso c : {Caso{false, true, "Btn_Fechar"}, Caso{false, false, "Btn_Cancelar"},
                         Caso{true, true, "Btn_Ignorar"}, Caso{true, false, "Btn_Repetir"}}) {
        QString foco;
        TPerguntaDashboard::Executar() = comTecla(Qt::Key_Escape, &foco);
        if (c.tri)
            Tf_TriConfirmacaoDashboard2::GetInstance()->Confirmacao(QStringLiteral("?"), QStringLiteral("Confirmação"),
                                                                    c.defaultYes);
        else
            Tf_ConfirmacaoDashboard2::GetInstance()->Confirmacao(QStringLiteral("?"), QStringLiteral("Confirmação"),
                                                                 c.defaultYes);
        EXPECT_EQ(foco, QString::fromLatin1(c.foco)) << c.tri << c.defaultYes;
    }
    // Enter on the focused "Confirmar" confirms; an arrow moves on to "Cancelar".
    TPerguntaDashboard::Executar() = comTecla(Qt::Key_Return);
    EXPECT_TRUE(Tf_ConfirmacaoDashboard2::GetInstance()->Confirmacao(QStringLiteral("?"), QStringLiteral("C"), true));
    TPerguntaDashboard::Executar() = [](QDialog *d) {
        QTimer::singleShot(0, d, [d] {
            QTest::keyClick(d->focusWidget(), Qt::Key_Down);
            QTest::keyClick(d->focusWidget(), Qt::Key_Space);
        });
        return d->exec();
    };
    EXPECT_FALSE(Tf_ConfirmacaoDashboard2::GetInstance()->Confirmacao(QStringLiteral("?"), QStringLiteral("C"), true));
    EXPECT_EQ(Tf_TriConfirmacaoDashboard2::GetInstance()->Confirmacao(QStringLiteral("?"), QStringLiteral("C"), false), 5);
}

TEST_F(Perguntas, ALongQuestionIs300High)
{
    int altura = 0;
    TPerguntaDashboard::Executar() = [&](QDialog *d) { altura = d->height(); return 0; };
    Tf_ConfirmacaoDashboard2::GetInstance()->Confirmacao(QStringLiteral("a\rb\rc\rd\re"), QStringLiteral("C"), true);
    EXPECT_EQ(altura, 300);
    Tf_ConfirmacaoDashboard2::GetInstance()->Confirmacao(QStringLiteral("Gravar?"), QStringLiteral("C"), true);
    EXPECT_EQ(altura, 200);
}

TEST_F(Perguntas, TheTouchMessageBoxGrowsWithItsTextAndAnswersSixOrSeven)
{
    for (const auto &[tamanho, altura] : {std::pair{125, 188}, std::pair{126, 208}, std::pair{168, 228}})
        EXPECT_EQ(Tf_MessageBoxTouch::AlturaPara(QString(tamanho, u'x')), altura) << tamanho;
    int altura = 0;
    Tf_MessageBoxTouch::Executar() = [&](QDialog *d) {
        altura = d->height();
        QTimer::singleShot(0, d, [d] { d->findChild<QPushButton *>(QStringLiteral("Btn_Sim"))->click(); });
        return d->exec();
    };
    EXPECT_EQ(TPF_MensagemDashboard2::MessageBox(QString(126, u'x'), QStringLiteral("Mensagem")), 6);
    EXPECT_EQ(altura, 208);
    EXPECT_EQ(Tf_MessageBoxTouch::GetInstance(), Tf_MessageBoxTouch::GetInstance()); // one instance
    Tf_MessageBoxTouch::Executar() = [](QDialog *d) {
        QTimer::singleShot(0, d, [d] { d->findChild<QPushButton *>(QStringLiteral("Btn_Nao"))->click(); });
        return d->exec();
    };
    EXPECT_EQ(TPF_MensagemDashboard2::MessageBox(QStringLiteral("Sair?"), QStringLiteral("Mensagem")), 7);
}

TEST(ConfirmacaoPedido, OptionsStartClearAndF10AnswersYes)
{
    TfOtr_Confirmacao d;
    d.chk_Pedido->setChecked(true);
    QTimer::singleShot(0, &d, [&d] {
        EXPECT_FALSE(d.chk_Pedido->isChecked());
        d.chk_Conta->setChecked(true);
        QTest::keyClick(d.chk_Conta, Qt::Key_F10);
    });
    EXPECT_EQ(d.exec(), 1);
    EXPECT_TRUE(d.chk_Conta->isChecked());
}

class Toasts : public ::testing::Test
{
protected:
    void SetUp() override
    {
        principal.resize(800, 600);
        principal.show();
        TPF_Interface::SetFormPrincipal(&principal);
        LimparToasts();
    }
    void TearDown() override
    {
        LimparToasts();
        TPF_Interface::SetFormPrincipal(nullptr);
    }
    static void LimparToasts()
    {
        for (Tf_Toast *t : Tf_Toast::Abertos())
            t->TimerDisparou();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        ASSERT_EQ(Tf_Toast::Contador(), 0);
    }
    QMainWindow principal;
};

TEST_F(Toasts, ThreeToastsStackFiftyPixelsApart)
{
    const QRect m = principal.screen()->geometry();
    const int base = m.top() + m.height() - int(m.height() * 0.15);
    QList<Tf_Toast *> toasts;
    for (int i = 0; i < 3; ++i) {
        toasts << Tf_Toast::GetInstance();
        toasts.last()->SetAviso(QStringLiteral("Salvo\r\ncom sucesso"), 0);
    }
    EXPECT_EQ(toasts[0]->y(), base);
    EXPECT_EQ(toasts[1]->y(), base - 50);
    EXPECT_EQ(toasts[2]->y(), base - 100);
    EXPECT_EQ(toasts[0]->width(), int(m.width() * 0.70));
    EXPECT_EQ(toasts[0]->height(), 40);
    EXPECT_EQ(toasts[0]->Lbl_Mensagem->text(), QStringLiteral("Salvo com sucesso"));
    EXPECT_EQ(toasts[0]->FTimer->interval(), 6000);
    Tf_Toast *curto = Tf_Toast::GetInstance();
    curto->SetAviso(QStringLiteral("x"), 2000);
    EXPECT_EQ(curto->FTimer->interval(), 2000);
    EXPECT_EQ(Tf_Toast::Contador(), 4);
    // The close glyph hides at once; the count goes down when the time runs out.
    curto->FecharClick();
    EXPECT_FALSE(curto->isVisible());
    EXPECT_EQ(Tf_Toast::Contador(), 4);
    curto->TimerDisparou();
    EXPECT_EQ(Tf_Toast::Contador(), 3);
}

TEST_F(Toasts, ATimeOutWithTheMainWindowMinimisedRemovesThemAll)
{
    const QRect m = principal.screen()->geometry();
    const int base = m.top() + m.height() - int(m.height() * 0.15);
    QList<QPointer<Tf_Toast>> toasts;
    for (int i = 0; i < 3; ++i) {
        toasts << Tf_Toast::GetInstance();
        toasts.last()->SetAviso(QStringLiteral("Aviso"), 0);
    }
    principal.showMinimized();
    toasts[1]->TimerDisparou();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    for (const auto &t : toasts)
        EXPECT_TRUE(t.isNull());
    EXPECT_EQ(Tf_Toast::Contador(), 0);
    principal.showNormal();
    Tf_Toast *proximo = Tf_Toast::GetInstance();
    proximo->SetAviso(QStringLiteral("Aviso"), 0);
    EXPECT_EQ(proximo->y(), base);
}

TEST_F(Toasts, TheMessageRoutineShowsTheToast)
{
    TEstadoDialogos estado;
    TDialogosMensagem::Atuais() = TDialogosMensagem::Padrao();
    TPF_Mensagem::Toast(QStringLiteral("Enviado"), 0);
    ASSERT_EQ(Tf_Toast::Abertos().size(), 1);
    EXPECT_EQ(Tf_Toast::Abertos().first()->Lbl_Mensagem->text(), QStringLiteral("Enviado"));
    EXPECT_EQ(Tf_Toast::Abertos().first()->FTimer->interval(), 6000);
}

} // namespace
