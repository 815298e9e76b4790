#include "DialogosTestSupport.h"

#include "ui/dialogs/TFrm_ProgressBar.h"
#include "ui/dialogs/TProgressCircular.h"
#include "ui/dialogs/Tf_Progress.h"

#include <gtest/gtest.h>

#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QtTest/QTest>

namespace {

TEST(Progress, PercentIsWholeAndClamped)
{
    struct Caso
    {
        int pos, max, esperado;
    };
    for (const Caso c : {Caso{5, 0, 0}, Caso{150, 100, 100}, Caso{-3, 10, 0}, Caso{1, 3, 33}, Caso{2, 3, 66},
                         Caso{7, -1, 0}, Caso{INT_MAX, 1, 100}})
        EXPECT_EQ(Tf_ProgressVCL::Percentual(c.pos, c.max), c.esperado) << c.pos << "/" << c.max;
    Tf_Progress p;
    p.Progress(nullptr, QStringLiteral("Importando"), 3, 4, TProgressOperacao::ProgressOp_Atualizar);
    EXPECT_EQ(p.Janela()->ProgressDinamico->Texto(), QStringLiteral("75%"));
    EXPECT_EQ(p.Mensagem(), QStringLiteral("Importando"));
}

TEST(Progress, EmptyTextsHideTheirLabelsAndTheCancelPanelResizes)
{
    Tf_Progress p;
    Tf_ProgressVCL *j = p.Janela();
    EXPECT_TRUE(j->Lbl_Status->isHidden()); // no message yet
    EXPECT_TRUE(p.ProgressBarVisivel());
    EXPECT_TRUE(j->ProgressFixo->isHidden());
    const int altura = j->height();
    EXPECT_EQ(altura, 225);
    p.SetButtonCancelar(true);
    EXPECT_EQ(j->height(), altura + 33);
    p.SetButtonCancelar(false);
    EXPECT_EQ(j->height(), altura);
    p.SetTitulo(QString());
    EXPECT_TRUE(j->Lbl_Titulo->isHidden());
    p.SetMensagem(QStringLiteral("x"));
    EXPECT_FALSE(j->Lbl_Status->isHidden());
    p.Progress(nullptr, QString(), 1, 2, TProgressOperacao::ProgressOp_Atualizar);
    EXPECT_TRUE(j->Lbl_Status->isHidden());
    p.SetProgressBarVisivel(false);
    EXPECT_FALSE(j->ProgressFixo->isHidden());
    EXPECT_TRUE(j->ProgressDinamico->isHidden());
}

TEST(Progress, CancelReachesTheCallerWithTheFacadeAsSender)
{
    Tf_Progress p;
    QList<QObject *> remetentes;
    p.OnCancel = [&](QObject *s) { remetentes << s; };
    p.Show();
    EXPECT_TRUE(p.Showing());
    // Escape without a cancel button: nothing, and the key is consumed.
    quint16 tecla = 27;
    p.Janela()->FormKeyDown(p.Janela(), tecla, Qt::NoModifier);
    EXPECT_EQ(tecla, 0);
    EXPECT_TRUE(remetentes.isEmpty());
    p.SetButtonCancelar(true);
    QTest::mouseClick(p.Janela()->Btn_Cancelar, Qt::LeftButton);
    tecla = 27;
    p.Janela()->FormKeyDown(p.Janela(), tecla, Qt::NoModifier);
    ASSERT_EQ(remetentes.size(), 2);
    EXPECT_EQ(remetentes[0], &p);
    EXPECT_EQ(remetentes[1], &p);
    p.Hide();
    EXPECT_FALSE(p.Showing());
}

TEST(ProgressBar, ShowWithoutMessageKeepsTheStatus)
{
    QWidget form;
    TFrm_ProgressBar barra(&form);
    QList<TProgressOperacao> inicios;
    barra.OnProgressStartEvent = [&](QObject *s, TProgressOperacao op) {
        EXPECT_EQ(s, nullptr);
        inicios << op;
    };
    form.show();
    barra.Progress(nullptr, QStringLiteral("Lendo arquivo"), 0, 10, TProgressOperacao::ProgressOp_Atualizar);
    barra.Progress(nullptr, QString(), 0, 0, TProgressOperacao::ProgressOp_Show);
    EXPECT_EQ(barra.Lbl_Status->text(), QStringLiteral("Lendo arquivo"));
    EXPECT_TRUE(barra.isVisible());
    barra.Progress(nullptr, QStringLiteral("Gravando"), 4, 10, TProgressOperacao::ProgressOp_Atualizar);
    EXPECT_EQ(barra.ProgressBar->value(), 4);
    EXPECT_EQ(barra.ProgressBar->maximum(), 10);
    barra.Progress(nullptr, QString(), 0, 0, TProgressOperacao::ProgressOp_Hide);
    EXPECT_FALSE(barra.isVisible());
    EXPECT_EQ(inicios, (QList<TProgressOperacao>{TProgressOperacao::ProgressOp_Show, TProgressOperacao::ProgressOp_Hide}));
}

} // namespace

#include "ui/dialogs/TfOtr_SplashScreen.h"

#include <QGuiApplication>
#include <QScreen>

namespace {

TEST(SplashScreen, CoversTheWorkAreaWithTheStepInTheMiddle)
{
    TfOtr_SplashScreen splash;
    const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
    EXPECT_EQ(splash.geometry(), area);
    EXPECT_TRUE(splash.isVisible());
    EXPECT_EQ(splash.Pnl_Conteudo->y(), qRound(area.height() / 2.0 - 32));
    EXPECT_EQ(splash.Pnl_Conteudo->width(), area.width());
    splash.updateProgress(QStringLiteral("Carregando menus"));
    EXPECT_EQ(splash.Lbl_Processo->text(), QStringLiteral("Carregando menus"));
}

} // namespace
