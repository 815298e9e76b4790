#include "ui/TPF_Janela.h"

#include <QApplication>
#include <QWidget>

bool TPF_Janela::ForceForegroundWindow(QWidget *pJanela)
{
    if (!pJanela)
        return false;
    QWidget *janela = pJanela->window();
    if (janela->isMinimized())
        janela->showNormal();
    if (QApplication::activeWindow() == janela)
        return true;
    if (!janela->isVisible())
        janela->show();
    janela->raise();
    janela->activateWindow();
    QApplication::setActiveWindow(janela);
    return QApplication::activeWindow() == janela;
}
