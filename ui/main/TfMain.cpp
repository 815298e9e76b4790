#include "ui/main/TfMain.h"

#include "ui/TAplicacao.h"

namespace {
void prepararJanela(QMainWindow *w, const char *name)
{
    w->setObjectName(QString::fromLatin1(name));
    w->setWindowTitle(TAplicacao::Title());
    w->setAttribute(Qt::WA_DeleteOnClose, false);
    w->resize(1024, 700);
}
} // namespace

TfMain::TfMain(QWidget *parent) : QMainWindow(parent)
{
    prepararJanela(this, "fMain");
}

TfMainDashboard2::TfMainDashboard2(QWidget *parent) : QMainWindow(parent)
{
    prepararJanela(this, "fMainDashboard2");
}
