#include "ui/main/TfMain.h"

#include "ui/TAplicacao.h"
#include "ui/TFormClass.h"
#include "ui/TPF_Interface.h"
#include "ui/TPF_InterfaceServicos.h"

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QMenuBar>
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
    // Until the menu area arrives: the logged-in user's password change, when
    // its screen is registered.
    const QString alterarSenha = QStringLiteral("TfCad_UsuarioSenha");
    if (TRegistroForms::Registrada(alterarSenha)) {
        QAction *acao = menuBar()->addMenu(QStringLiteral("Sistema"))->addAction(QStringLiteral("Alterar Senha"));
        acao->setObjectName(QStringLiteral("Act_AlterarSenha"));
        connect(acao, &QAction::triggered, this, [this, alterarSenha] { AbrirModal(alterarSenha); });
    }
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

void TfMainBase::AbrirModal(const QString &pClasse)
{
    if (TPF_InterfaceServicos::PermissaoClasse && !TPF_InterfaceServicos::PermissaoClasse(pClasse)) {
        if (TPF_InterfaceServicos::Aviso)
            TPF_InterfaceServicos::Aviso(this, QStringLiteral("ACESSO RESTRITO!"));
        return;
    }
    std::unique_ptr<QWidget> form(TRegistroForms::Criar(TRegistroForms::Classe(pClasse)));
    if (auto *dialogo = qobject_cast<QDialog *>(form.get()))
        dialogo->exec();
}

TfMain::TfMain(QWidget *parent) : TfMainBase("fMain", parent) {}

TfMainDashboard2::TfMainDashboard2(QWidget *parent) : TfMainBase("fMainDashboard2", parent) {}
