#pragma once
// The start-up login step and the login controller behind every login form.
//
// ExecutarLogin raises SysCntrlldEv_LoginBefore, shows the login form of the
// active layout and, once the form has logged a user in through Login, sets
// the user context inside the database, notes whether the base holds the
// test-invoice table and raises SysCntrlldEv_LoginAfter.
//
// Login connects the chosen base of "Kelvor.ini" as the main thread's default
// database (and the postal-code database when the base names one), validates
// the user (TOtr_Usuario), fills the session's logged user, loads the
// configuration model, loads the user's theme and stamps the last login in
// the background. Everything runs on the main thread.

#include "core/types/Registros.h"
#include "core/types/TipoComum.h"

#include <QString>

#include <exception>
#include <functional>
#include <memory>

class QObject;

// What the login step needs of a login form (the classic and the dashboard
// forms alike).
class IFormLogin
{
public:
    virtual ~IFormLogin() = default;
    virtual void SetLoginTipo(TLoginTipo pLoginTipo) = 0;
    virtual void SetCarregaCores(bool pCarregaCores) = 0;
    // Access-code mode (true) or user-and-password mode.
    virtual void SetModoCodigo(bool pModoCodigo) = 0;
    // The index of the base chosen in the form's list (-1: none).
    virtual int BaseSelecionada() const = 0;
    // Shows the form modally; true when it closed with a logged user.
    virtual bool Executar() = 0;
};

class T_Login
{
public:
    T_Login() = delete;

    // The start-up login step. pTipoPass 1 opens the form in access-code
    // mode. False when the form was cancelled.
    static bool ExecutarLogin(TLoginTipo pLoginTipo, int pTipoPass);

    // Before calling, the form stores what was typed in the session's
    // UsuarioAtual (ID 0, Nome, Senha, Codigo); the table login types read
    // them from there, LgnBancoDados uses pUser and pSenha as the database
    // account. False for a refused user or a base that did not connect.
    static bool Login(TLoginTipoPass pTipoPass, TLoginTipo pTipo, const QString &pUser, const QString &pSenha,
                      int pBaseIndex);
    // The same validation in the connection that is open, without loading
    // the configuration; the theme only when pCarregaCores.
    static bool LoginInterno(TLoginTipoPass pTipoPass, TLoginTipo pTipo, const QString &pUser,
                             const QString &pSenha, bool pCarregaCores);
    // Connects the default database (and the postal-code one) with the data
    // of base pBDIndex; connection errors are raised by the connection layer.
    static bool ConexaoBD(int pBDIndex, const QString &pBDUser, const QString &pBDPassWord);
    // Selects the base used last ("PESQUISA.INI" [BANCO_DADOS] INDEX) in a
    // base list (any object with the currentIndex property of a combo box).
    static void GetBaseDadosDefault(QObject *pComboBox);
    // Loads the user's theme (or the company's) into the current theme and
    // writes "Tema.ini" [TEMA] in the product folder.
    static void CarregaCores(int pIDUser);
    // Start-up: picks the promotional slide of the dashboard login form.
    static void INICIALIZAR();
    static int PropagandaIndice();

    // The steps Login is made of.
    static void ConectarDireto(int pBaseIndex);
    static void CarregaDadosUsuario();
    static void RegistraUltimoLogin(int pIDUsuario, const QString &pNome, TUsuarioTipo pTipo);

    // The database account of the table login types, and the password of a
    // base that has none (the installation's setting).
    static QString UsuarioBanco() { return QStringLiteral("SYSDBA"); }
    static QString SenhaBancoPadrao();
    // The machine theme file other programs of the family read.
    static QString ArquivoTema();

    // Creates the login form of a layout (pDashboard: the dashboard theme is
    // on); installed by the forms area.
    static std::function<std::unique_ptr<IFormLogin>(bool pDashboard)> FabricaFormLogin;
    // Where load errors of the configuration go (the application's exception
    // handler); installed by the program's start-up.
    static std::function<void(QObject *Sender, const std::exception &E)> TratadorExcecao;
    // Called once the user's theme colours are loaded (the touch screens
    // rebuild their colour table from them); installed by the start-up.
    static std::function<void()> AoCarregarCores;
};
