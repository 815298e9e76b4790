#include "ui/main/TfMain.h"

#include "ui/TAplicacao.h"
#include "ui/TFormClass.h"
#include "ui/TPF_Interface.h"
#include "ui/TPF_InterfaceServicos.h"

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>

#include <memory>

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
    CriarMenu();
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

void TfMainBase::CriarMenu()
{
    struct TEntrada
    {
        const char *Menu, *Nome, *Caption, *Classe;
        bool Dialogo; // shown on its own, modal, instead of as a screen tab
    };
    // The SQL tool has no entry of its own in the menu table; its screen
    // lets only administrators in. The environment settings are a dialog of
    // the menu itself, outside the module list, as in the full menu.
    // The logged-in user's password change is likewise a dialog of its own.
    static const TEntrada entradas[] = {
        {"Configurações", "Mn_ConfigAmbiente", "Ambiente", "TfCfg_Ambiente", true},
        {"Configurações", "Mn_SQLDML", "SQL DML", "TfOtr_SQLDML", false},
        {"Sistema", "Act_AlterarSenha", "Alterar Senha", "TfCad_UsuarioSenha", true},
        {"Sistema", "Mn_CadUsuarioPerfil", "Perfil de Usuário", "TfCad_UsuarioPerfil", false},
    };
    QHash<QString, QMenu *> menus;
    for (const TEntrada &e : entradas) {
        const QString classe = QString::fromLatin1(e.Classe);
        if (!TRegistroForms::Registrada(classe))
            continue;
        const QString titulo = QString::fromUtf8(e.Menu);
        QMenu *&menu = menus[titulo];
        if (!menu)
            menu = menuBar()->addMenu(titulo);
        QAction *acao = menu->addAction(QString::fromUtf8(e.Caption));
        acao->setObjectName(QString::fromLatin1(e.Nome));
        if (e.Dialogo)
            connect(acao, &QAction::triggered, this, [this, classe] { AbrirDialogo(classe); });
        else
            connect(acao, &QAction::triggered, this, [this, classe] { AbrirTela(classe); });
    }
}

void TfMainBase::AbrirDialogo(const QString &pClassName)
{
    QWidget *dialogo = TRegistroForms::Criar(TRegistroForms::Classe(pClassName));
    if (!dialogo)
        return;
    if (auto *modal = qobject_cast<QDialog *>(dialogo)) {
        std::unique_ptr<QDialog> dono(modal);
        modal->exec();
        return;
    }
    dialogo->setParent(this, Qt::Dialog);
    dialogo->setAttribute(Qt::WA_DeleteOnClose);
    dialogo->setWindowModality(Qt::ApplicationModal);
    dialogo->show();
}

void TfMainBase::AbrirTela(const QString &pClassName)
{
    const TFormClass classe = TRegistroForms::Classe(pClassName);
    if (classe.Vazia())
        return;
    QPointer<QWidget> &tela = FTelas[classe.ClassName().toUpper()];
    if (tela) {
        if (auto *janela = qobject_cast<QMdiSubWindow *>(tela->parentWidget()))
            FAreaMdi->setActiveSubWindow(janela);
        return;
    }
    ShowForm(tela, classe);
}

TfMainSimples::TfMainSimples(QWidget *parent) : TfMainBase("fMain", parent) {}
