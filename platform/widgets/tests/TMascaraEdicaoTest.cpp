#include "platform/widgets/TEdits.h"
#include "platform/widgets/TMascaraEdicao.h"
#include "platform/widgets/TTeclas.h"

#include <gtest/gtest.h>

#include <QTest>

namespace {

struct CasoMascara
{
    const char *mascara;
    const char *vazioAparado; // the trimmed text of an empty edit
    const char *digitado;     // keys typed
    const char *texto;        // Text() afterwards
};

const CasoMascara kMascaras[] = {
    {"99/99/9999;1; ", "/  /", "31122024", "31/12/2024"},
    {"99:99", ":", "0930", "09:30"},
    {"99:99;1; ", ":", "1745", "17:45"},
    {"!(99) 999999999;1; ", "(  )", "11987654321", "(11) 987654321"},
    {"99.999.999/9999-99;0; ", "", "12345678000199", "12345678000199"},
    {"00000-000;1;_", "_____-___", "01310100", "01310-100"},
};

TEST(TMascaraEdicaoTest, EachMaskReadsBackAsTheScreensCompareIt)
{
    for (const CasoMascara &c : kMascaras) {
        SCOPED_TRACE(c.mascara);
        TRzMaskEdit edit;
        edit.SetEditMask(QString::fromUtf8(c.mascara));
        EXPECT_EQ(edit.Text().trimmed(), QString::fromUtf8(c.vazioAparado));
        EXPECT_EQ(edit.Text(), TMascaraEdicao(QString::fromUtf8(c.mascara)).TextoVazio());
        edit.setFocus();
        edit.setCursorPosition(0);
        QTest::keyClicks(&edit, QString::fromUtf8(c.digitado));
        EXPECT_EQ(edit.Text(), QString::fromUtf8(c.texto));
        // Writing the text back gives the same text.
        TRzMaskEdit copia;
        copia.SetEditMask(QString::fromUtf8(c.mascara));
        copia.SetText(edit.Text());
        EXPECT_EQ(copia.Text(), edit.Text());
    }
}

TEST(TMascaraEdicaoTest, RequiredAndOptionalDigitsAreNotSwapped)
{
    // The screens' 0 is a required digit and 9 an optional one: the input
    // mask has them the other way round.
    EXPECT_EQ(TMascaraEdicao(QStringLiteral("0;0; ")).MascaraQt(), QStringLiteral("9; "));
    EXPECT_EQ(TMascaraEdicao(QStringLiteral("9;0; ")).MascaraQt(), QStringLiteral("0; "));
    // A literal the input mask would read as a mask character is escaped.
    EXPECT_EQ(TMascaraEdicao(QStringLiteral("\\A-99;1; ")).MascaraQt(), QStringLiteral("\\A-00; "));
}

TEST(TTeclasTest, VirtualKeyCodesOfTheShortcuts)
{
    const std::pair<int, quint16> casos[] = {
        {Qt::Key_F2, 113}, {Qt::Key_F3, 114}, {Qt::Key_F4, 115},     {Qt::Key_F9, 120},
        {Qt::Key_F10, 121}, {Qt::Key_Escape, 27}, {Qt::Key_Return, 13}, {Qt::Key_Tab, 9},
        {Qt::Key_F6, 117}, {Qt::Key_Delete, 46}, {Qt::Key_A, 65},     {Qt::Key_5, 53},
    };
    for (const auto &[qt, vk] : casos) {
        EXPECT_EQ(TTeclas::DeQt(qt), vk) << qt;
        EXPECT_EQ(TTeclas::ParaQt(vk), qt) << vk;
    }
    EXPECT_EQ(TTeclas::DeQt(Qt::Key_Enter), VK::Return);
}

} // namespace
