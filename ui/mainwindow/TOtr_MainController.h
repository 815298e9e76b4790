#pragma once
// The edition's controller: builds the menu from the menu table, asks for an
// administrator on the twelve entries that need one, runs the entries without
// a screen and opens the others through the main form's ShowForm.

#include "ui/mainwindow/TOtr_MainControllerGenerica.h"

#include <QString>

#include <functional>

class TFormClass;

class TOtr_MainController : public TOtr_MainControllerGenerica
{
public:
    explicit TOtr_MainController(QObject *AOwner = nullptr);

    void TratarAlertas() override;
    // The top bar's alert button: the alert centre.
    void AbrirCentralAlertas() override;
    void PreencherPermissaoAdministrador() override;
    void SetMenus(IMainFormMenus *pMain) override;
    void ClickMenu(QObject *Sender) override;
    // The maker's utility program, one folder above this program's own
    // (never the current folder): whether it is installed, and its backup
    // (tag 0), restore (1) and upload (2) modes.
    bool verificaKelvorUtil() const;
    void showKelvorUtil(int pTag) override;

    // Help and support (the help area fills them).
    virtual void OpenAjuda();
    // The maker's support chat (KELVOR_SITE_URL + "/chat/") in the browser.
    virtual void OpenSuporte();

    // What a leaf bound to a screen becomes (the main form's CriarMenu): the
    // module is looked up by the entry's module name; a refused module
    // disables the entry; the module code may follow the caption. The binding
    // goes into FRecMenu.
    void RegistrarMenu(QObject *pMenu, QPointer<QWidget> &pFormVariavel, const TFormClass &pFormClass,
                       bool &pHabilitado, QString &pCaption);
    static QString NomeModuloMenu(const QString &pMenu, const TFormClass &pFormClass);
    // The class a row opens: the registered screen of that name, else the
    // stand-in that says the screen is not available yet.
    static TFormClass ClasseDaLinha(const QString &pClasse, const QString &pCaption);

    static const QString SemPermissao; // "Você não tem permissão para acessar este formulario!"

    // Replaceable services (the program installs the real ones; tests replace them).
    static std::function<bool()> PermissaoAdministrador;
    static std::function<QString()> PastaAplicacao;
    static std::function<bool(const QString &pPrograma)> IniciarPrograma;
    // Starts a program with parameters, in its own folder.
    static std::function<bool(const QString &pPrograma, const QStringList &pParametros)> IniciarProgramaParametros;
    // A registered dialog of the menu shown on its own, modal.
    static std::function<void(const QString &pClasse)> AbrirDialogo;
    // The stand-in screen of a row whose screen is not registered.
    static std::function<QWidget *(const QString &pClasse, const QString &pCaption)> FabricaTelaPendente;
    // The registry-status report; the dynamic-report layout operations and
    // the layout transfer (their area fills them).
    static std::function<void()> StatusCadastro;
    static std::function<void(const QString &pMenu)> LayoutDinamico;
    static std::function<void()> TransfereLayoutDinamico;
};

// The process-wide controller of the main windows (created on first use).
TOtr_MainController *GMainController();
