#include "platform/fmx/TFMXButtonEdit.h"

#include <QApplication>
#include <QKeyEvent>

#include <gtest/gtest.h>

namespace {

TEST(FMXButtonEdit, TheShortcutAndTheButtonClickOnlyWhenTheButtonCan)
{
    struct Caso
    {
        const char *Nome;
        Qt::KeyboardModifiers Modificadores;
        bool Visivel, Habilitado;
        int PelaTecla, PeloBotao;
    } casos[] = {
        {"F5", Qt::NoModifier, true, true, 1, 1},
        {"Ctrl+F5 goes to the edit", Qt::ControlModifier, true, true, 0, 1},
        {"hidden button", Qt::NoModifier, false, true, 0, 0},
        {"disabled button", Qt::NoModifier, true, false, 0, 0},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.Nome);
        TFMXButtonEdit edit;
        edit.resize(300, 40);
        edit.SetButtonVisible(c.Visivel);
        edit.SetButtonEnabled(c.Habilitado);
        int cliques = 0;
        edit.OnButtonClick = [&](QObject *) { ++cliques; };
        QKeyEvent e(QEvent::KeyPress, Qt::Key_F5, c.Modificadores);
        e.ignore();
        QApplication::sendEvent(&edit, &e);
        EXPECT_EQ(cliques, c.PelaTecla);
        edit.ClickButton();
        EXPECT_EQ(cliques, c.PelaTecla + c.PeloBotao);
        EXPECT_EQ(edit.textMargins().right(), c.Visivel ? 58 : 0);
    }
}

TEST(FMXButtonEdit, TheButtonWidthHasAFloor)
{
    TFMXButtonEdit edit;
    edit.resize(300, 40);
    edit.SetButtonWidth(10);
    EXPECT_EQ(edit.ButtonWidth(), 24);
    EXPECT_EQ(edit.textMargins().right(), 24);
    edit.SetButtonWidth(80);
    EXPECT_EQ(edit.Button()->geometry().right(), 300 - 1 - 2);
    EXPECT_EQ(edit.height(), 40);
    EXPECT_EQ(edit.ButtonText(), QStringLiteral("F5"));
}

} // namespace
