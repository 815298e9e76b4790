#include "ui/main/TfMain.h"

#include "ui/TAplicacao.h"
#include "ui/TFormClass.h"
#include "ui/TPF_Interface.h"
#include "ui/TPF_InterfaceServicos.h"

#include <QApplication>
#include <QMdiArea>
#include <QMdiSubWindow>

TfMainBase::TfMainBase(const char *pNome, QWidget *parent) : QMainWindow(parent), FAreaMdi(new QMdiArea(this))
{
    setObjectName(QString::fromLatin1(pNome));
    setWindowTitle(TAplicacao::Title());
    setAttribute(Qt::WA_DeleteOnClose, false);
    resize(1024, 700);
    FAreaMdi->setObjectName(QStringLiteral("AreaMdi"));
    FAreaMdi->setViewMode(QMdiArea::TabbedView);
    FAreaMdi->setTabsClosable(true);
    FAreaMdi->setDocumentMode(true);
    setCentralWidget(FAreaMdi);
    if (!TPF_Interface::FormPrincipal())
        TPF_Interface::SetFormPrincipal(this);
}

TfMainBase::~TfMainBase()
{
    if (TPF_Interface::FormPrincipal() == this)
        TPF_Interface::SetFormPrincipal(nullptr);
}

void TfMainBase::ShowForm(QPointer<QWidget> &pFormVariavel, const TFormClass &pFormClass)
{
    if (TPF_InterfaceServicos::PermissaoClasse && !TPF_InterfaceServicos::PermissaoClasse(pFormClass.ClassName())) {
        if (TPF_InterfaceServicos::Aviso)
            TPF_InterfaceServicos::Aviso(this, QStringLiteral("ACESSO RESTRITO!"));
        return;
    }
    QCoreApplication::processEvents();
    TPF_Interface::CreateForm(pFormClass, pFormVariavel, Qt::WindowMaximized, TFormShow::FSw_MdiChild, nullptr);
    if (pFormVariavel)
        FAreaMdi->setActiveSubWindow(qobject_cast<QMdiSubWindow *>(pFormVariavel->parentWidget()));
}

TfMain::TfMain(QWidget *parent) : TfMainBase("fMain", parent) {}

TfMainDashboard2::TfMainDashboard2(QWidget *parent) : TfMainBase("fMainDashboard2", parent) {}

bool TfMainDashboard2::EscurecerTela(bool pEscurecer, bool pOverlayClicavel)
{
    if (pEscurecer) {
        if (FOverlay)
            return false;
        ++FEscurecimentos;
        FOverlay = new QWidget(this);
        FOverlay->setObjectName(QStringLiteral("fEscurecer"));
        FOverlay->setAutoFillBackground(true);
        QPalette p = FOverlay->palette();
        p.setColor(QPalette::Window, QColor(0, 0, 0, 160));
        FOverlay->setPalette(p);
        FOverlay->setAttribute(Qt::WA_TransparentForMouseEvents, !pOverlayClicavel);
        FOverlay->setGeometry(rect());
        FOverlay->show();
        FOverlay->raise();
        return true;
    }
    --FEscurecimentos;
    if (FEscurecimentos < 1 && FOverlay) {
        FEscurecimentos = 0;
        delete FOverlay;
        FOverlay = nullptr;
    }
    return true;
}

void TfMainDashboard2::resizeEvent(QResizeEvent *e)
{
    TfMainBase::resizeEvent(e);
    if (FOverlay)
        FOverlay->setGeometry(rect());
}
