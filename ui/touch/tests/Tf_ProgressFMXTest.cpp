#include "core/types/TemasSistema.h"
#include "platform/widgets/TTeclas.h"
#include "ui/dialogs/TProgressCircular.h"
#include "ui/touch/Tf_ProgressFMX.h"

#include <QApplication>
#include <QCloseEvent>

#include <gtest/gtest.h>

namespace {

TEST(ProgressFMX, AStepShowsTheRoundedClampedPercent)
{
    struct Caso
    {
        int Pos, Max;
        const char *Texto;
    } casos[] = {
        {1, 3, "33%"}, {5, 2, "100%"}, {4, 0, "0%"}, {-2, 10, "0%"}, {1, 8, "12%"} /* 12.5: halves to even */,
        {3, 8, "38%"} /* 37.5 */, {2, 3, "67%"},
    };
    Tf_ProgressFMX p;
    for (const Caso &c : casos) {
        p.Progress(nullptr, QStringLiteral("Importando"), c.Pos, c.Max, TProgressOperacao::ProgressOp_Atualizar);
        EXPECT_EQ(p.Txt_Percentual->Text(), QLatin1String(c.Texto)) << c.Pos << "/" << c.Max;
        EXPECT_EQ(p.Prg_Determinado->Texto(), QLatin1String(c.Texto));
    }
    EXPECT_EQ(p.Mensagem(), QStringLiteral("Importando"));
}

TEST(ProgressFMX, EmptyTextsHideTheirRowsAndTheMessageAreaFollowsItsLength)
{
    Tf_ProgressFMX p;
    EXPECT_EQ(p.Titulo(), QStringLiteral("Aguarde"));
    EXPECT_TRUE(p.Vsv_Mensagem->isHidden());
    p.SetTitulo(QString());
    EXPECT_TRUE(p.Ll_Titulo->isHidden());
    struct Caso
    {
        QString Mensagem;
        int Label, Area;
    } casos[] = {
        {QStringLiteral("Curta"), 54, 54},
        {QString(200, QLatin1Char('x')), 135, 135},
        {QStringLiteral("1\n2\n3\n4\n5\n6\n7"), 189, 156},
    };
    for (const Caso &c : casos) {
        p.SetMensagem(c.Mensagem);
        EXPECT_FALSE(p.Vsv_Mensagem->isHidden());
        EXPECT_EQ(p.Txt_Mensagem->maximumHeight(), c.Label) << c.Mensagem.size();
        EXPECT_EQ(p.Vsv_Mensagem->height(), c.Area);
    }
}

TEST(ProgressFMX, CancelOnlyWhileTheCancelRowIsShownAndEscapeIsAlwaysConsumed)
{
    Tf_ProgressFMX p;
    int cancelamentos = 0;
    p.OnCancel = [&](QObject *s) {
        EXPECT_EQ(s, &p);
        ++cancelamentos;
    };
    quint16 tecla = VK::Escape;
    p.FormKeyDown(&p, tecla, Qt::NoModifier);
    EXPECT_EQ(tecla, 0);
    EXPECT_EQ(cancelamentos, 0);
    p.SetButtonCancelar(true);
    p.show();
    tecla = VK::Escape;
    p.FormKeyDown(&p, tecla, Qt::NoModifier);
    p.Btn_Cancelar->Click();
    EXPECT_EQ(cancelamentos, 2);
    tecla = VK::Return;
    p.FormKeyDown(&p, tecla, Qt::NoModifier);
    EXPECT_EQ(tecla, VK::Return) << "other keys are left alone";
}

TEST(ProgressFMX, TheSpinnerStandsInForTheRingAndClosingOnlyHides)
{
    Tf_ProgressFMX p;
    p.SetProgressBarVisivel(false);
    p.Progress(nullptr, QString(), 0, 0, TProgressOperacao::ProgressOp_Show);
    EXPECT_TRUE(p.isVisible());
    EXPECT_TRUE(p.Ani_Indeterminado->isVisible());
    EXPECT_FALSE(p.Prg_Determinado->isVisible());
    p.close();
    EXPECT_FALSE(p.isVisible());
    p.Progress(nullptr, QString(), 0, 0, TProgressOperacao::ProgressOp_Show);
    EXPECT_TRUE(p.isVisible()) << "the window survives a close";
}

TEST(ProgressFMX, ItIsTheFacadesTouchWindow)
{
    // The facade asks the factory only in the touch layout, which this
    // program never turns on; the factory itself is what the layout gets.
    Tf_ProgressFMX::RegistrarProgressFMX();
    ASSERT_TRUE(Tf_Progress::FabricaFMX());
    std::unique_ptr<Tf_ProgressVCL> janela(Tf_Progress::FabricaFMX()());
    auto *fmx = dynamic_cast<Tf_ProgressFMX *>(janela.get());
    ASSERT_NE(fmx, nullptr);
    // Through the classic window's interface, as the facade calls it.
    janela->SetTitulo(QStringLiteral("Importando"));
    janela->Progress(nullptr, QStringLiteral("Passo"), 1, 2, TProgressOperacao::ProgressOp_Atualizar);
    EXPECT_EQ(fmx->Txt_Titulo->Text(), QStringLiteral("Importando"));
    EXPECT_EQ(fmx->Txt_Percentual->Text(), QStringLiteral("50%"));
    EXPECT_EQ(janela->Mensagem(), QStringLiteral("Passo"));
    Tf_Progress classico;
    EXPECT_EQ(dynamic_cast<Tf_ProgressFMX *>(classico.Janela()), nullptr);
}

} // namespace

namespace {

TEST(ProgressFMX, TheCardKeepsItsDesignedColoursUntilAThemeIsLoaded)
{
    TCoresSistema &tema = GCoresSistema();
    const TCoresSistema antes = tema;
    tema = TCoresSistema();
    {
        Tf_ProgressFMX p;
        EXPECT_EQ(p.Ll_Content->Fundo(), 0xFFFFFFFFu) << "not black on black";
        EXPECT_NE(p.Txt_Titulo->CorTexto(), p.Ll_Content->Fundo());
    }
    tema.CorCard = 0x00F0F0F0;
    tema.CorTitulo = 0x00A03010;
    {
        Tf_ProgressFMX p;
        EXPECT_EQ(p.Ll_Content->Fundo(), 0xFFF0F0F0u);
        EXPECT_EQ(p.Txt_Titulo->CorTexto(), 0xFF1030A0u); // the theme keeps BGR colours
    }
    tema = antes;
}

} // namespace
