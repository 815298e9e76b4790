// The calendar icon's theme colours and its parameters button.

#include "core/types/Registros.h"
#include "platform/widgets/TEdits.h"
#include "ui/TPF_Interface.h"
#include "ui/links/T_LinkCalendarLabel.h"

#include <QCalendarWidget>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

namespace {

TEST(CalendarioIcone, TheCalendarTakesTheThemesColoursWithDaysSwappedOnTheDashboard)
{
    TCoresSistema c;
    c.CorFundo = 0x101010;
    c.CorFont = 0x202020;
    c.CorBotaoOutros = 0x303030;
    c.CorFontSecundaria = 0x404040;
    c.CorFontTitulo = 0x505050;
    for (TSysTheme tema : {TSysTheme::TSysTheme_Padrao, TSysTheme::TSysTheme_Dashboard2}) {
        SCOPED_TRACE(int(tema));
        c.Tipo = tema;
        QCalendarWidget cal;
        T_LinkCalendarLabel::AplicarCores(&cal, c);
        const bool dashboard = tema == TSysTheme::TSysTheme_Dashboard2;
        const QPalette p = cal.palette();
        EXPECT_EQ(p.color(QPalette::Active, QPalette::Base), TPF_Interface::Cor(c.CorFundo));
        EXPECT_EQ(p.color(QPalette::Active, QPalette::ButtonText), TPF_Interface::Cor(c.CorFont));
        EXPECT_EQ(p.color(QPalette::Active, QPalette::Highlight), TPF_Interface::Cor(c.CorBotaoOutros));
        EXPECT_EQ(p.color(QPalette::Active, QPalette::Text),
                  TPF_Interface::Cor(dashboard ? c.CorFontTitulo : c.CorFontSecundaria));
        EXPECT_EQ(p.color(QPalette::Disabled, QPalette::Text),
                  TPF_Interface::Cor(dashboard ? c.CorFontSecundaria : c.CorFontTitulo));
    }
}

TEST(CalendarioIcone, TheParametersButtonShowsOnlyInParametersModeWithAHandler)
{
    QWidget tela;
    auto *edit = new TRzMaskEdit(&tela);
    auto *icone = new T_LinkCalendarLabel(&tela);
    icone->SetParentEdit(edit);
    tela.show();
    QList<QObject *> chamadas;
    struct Caso
    {
        int Tag;
        bool Handler, Botao;
    };
    for (const Caso &c : {Caso{-998, false, false}, Caso{0, true, false}, Caso{-998, true, true}}) {
        SCOPED_TRACE(c.Tag);
        edit->SetTag(c.Tag);
        if (c.Handler)
            T_LinkCalendarLabel::SetOnAbrirParametros([&chamadas](QObject *s) { chamadas << s; });
        else
            T_LinkCalendarLabel::SetOnAbrirParametros(nullptr);
        icone->AbrirCalendario();
        EXPECT_EQ(icone->Glyph(), c.Tag == -998 ? TGlifos::CalendarioParametros : TGlifos::Calendario);
        ASSERT_NE(icone->BotaoParametros(), nullptr);
        EXPECT_EQ(icone->BotaoParametros()->isVisible(), c.Botao);
        EXPECT_EQ(icone->BotaoParametros()->text(), QStringLiteral("Alt Data Pad."));
        if (c.Botao) {
            QTest::mousePress(icone->BotaoParametros(), Qt::LeftButton);
            EXPECT_EQ(chamadas, QList<QObject *>{icone});
            EXPECT_FALSE(icone->Calendario()->isVisible()) << "the calendar closes first";
        }
    }
    T_LinkCalendarLabel::SetOnAbrirParametros(nullptr);
}

} // namespace
