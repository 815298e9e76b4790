// The drop-down menus' geometry rules: sizes per monitor, when a side panel
// starts a new column, which side it opens on, the inline indent and the
// unique keys of repeated captions.

#include "ui/mainwindow/T_MenuDinamicoRegras.h"

#include <QSet>

#include <gtest/gtest.h>

namespace R = T_MenuDinamicoRegras;

TEST(MenuDinamicoRegras, SizesFollowTheMonitor)
{
    const struct
    {
        QSize Monitor;
        TMedidasMenu Esperado;
    } casos[] = {
        {{1920, 1080}, {33, 200, -11}},
        {{1600, 900}, {31, 200, -11}},
        {{1366, 768}, {28, 180, -10}},
        {{1280, 1024}, {31, 200, -11}}, // the width alone makes it small
        {{1920, 900}, {31, 200, -11}},  // the height alone too
        {{1701, 901}, {33, 200, -11}},
        {{1024, 800}, {28, 180, -10}},
    };
    for (const auto &c : casos)
        EXPECT_EQ(R::MedidasMonitor(c.Monitor), c.Esperado) << c.Monitor.width() << "x" << c.Monitor.height();
}

TEST(MenuDinamicoRegras, ASidePanelColumnHoldsTwentyRowsOrStopsNearTheBottom)
{
    EXPECT_FALSE(R::NovaColuna(19, 33, 100, 1040));
    EXPECT_TRUE(R::NovaColuna(20, 33, 100, 1040));
    // 16 rows of 33 from 500 reach 1028 >= 1040 - 40; 15 reach only 995.
    EXPECT_FALSE(R::NovaColuna(15, 33, 500, 1040));
    EXPECT_TRUE(R::NovaColuna(16, 33, 500, 1040));
}

TEST(MenuDinamicoRegras, APanelNearTheRightEdgeOpensOnTheOtherSide)
{
    // Beside a drop-down at 1500..1700 on a 1920 monitor a 200 panel would
    // end at 1900 >= 1920 - 50: it opens left of the drop-down.
    EXPECT_EQ(R::EsquerdaAoLado(1700, 1500, 200, 1920, R::MargemDireitaAbertura), 1300);
    EXPECT_EQ(R::EsquerdaAoLado(1600, 1400, 200, 1920, R::MargemDireitaAbertura), 1600);
    EXPECT_EQ(R::EsquerdaAoLado(1669, 1469, 200, 1920, R::MargemDireitaAbertura), 1669);
    EXPECT_EQ(R::EsquerdaAoLado(1670, 1470, 200, 1920, R::MargemDireitaAbertura), 1270);
    EXPECT_EQ(R::EsquerdaAoLado(1670, 1470, 200, 1920, R::MargemDireitaColuna), 1670);
}

TEST(MenuDinamicoRegras, InlineLevelsIndentFifteenPixelsPerLevel)
{
    EXPECT_EQ(R::MargemTextoNivel(1), 5);
    EXPECT_EQ(R::MargemTextoNivel(2), 5);
    EXPECT_EQ(R::MargemTextoNivel(3), 15);
    EXPECT_EQ(R::MargemTextoNivel(4), 30);
}

TEST(MenuDinamicoRegras, RepeatedCaptionsGetAPlusPerRepetition)
{
    QSet<QString> chaves;
    for (int i = 0; i < 3; ++i)
        chaves.insert(R::ChaveUnica(QStringLiteral("Clientes"), [&](const QString &c) { return chaves.contains(c); }));
    EXPECT_EQ(chaves, (QSet<QString>{QStringLiteral("Clientes"), QStringLiteral("+Clientes"), QStringLiteral("++Clientes")}));
    EXPECT_TRUE(R::Separador(QStringLiteral("-")));
    EXPECT_FALSE(R::Separador(QStringLiteral("--")));
    EXPECT_EQ(R::TextoSeparador(), QString(7, QChar(0x2E3B)));
}
