#pragma once
// The login, in the least form the start-up needs until the users and login
// area arrives: the user picks a base of "Kelvor.ini", the base is connected
// as the main thread's database and the user is checked against SYS_USUARIO
// with the salted password hash; on success the session object holds the
// user, the database knows who is working and the after-login tasks start.

#include "core/types/Registros.h"
#include "core/types/TDadosGerais.h"

#include <QString>

#include <functional>

class FbConnection;

class T_Login
{
public:
    T_Login() = delete;

    // Raises SysCntrlldEv_LoginBefore, shows the login form and, when a user
    // logged in, raises SysCntrlldEv_LoginAfter. False when the user cancelled.
    static bool ExecutarLogin(int pLoginTipo);

    // Connects base pIndiceBase (0-based, of GCfcDatabases) and checks the
    // user; on success fills the session object, sets the database's user
    // context and whether it is a test database. Raises TExceptionValidacao
    // with the reason the user may read.
    static void Entrar(int pIndiceBase, const QString &pLogin, const QString &pSenha);

    // The user of that login and password; TExceptionValidacao
    // "Usuário ou senha inválidos!" for an unknown login or a wrong password
    // (the same text, so logins cannot be probed), "Usuário inativo!" for an
    // inactive one.
    static TUsuarioVO ValidarUsuario(FbConnection &pConexao, const QString &pLogin, const QString &pSenha);
    // Whether the database holds a table of that name.
    static bool TabelaExiste(FbConnection &pConexao, const QString &pTabela);
    // Sets the user of the connection's session (SP_SET_USUARIO_ID).
    static void DefinirUsuarioContexto(FbConnection &pConexao, int pUsuarioId);

    // Shows the login form; true when a user logged in through Entrar.
    // Installed by the login form.
    static std::function<bool()> MostrarFormLogin;
    // Connects a base as the main thread's database and gives its
    // connection. Installed by the program's start-up.
    static std::function<FbConnection &(const TCfcDatabase &pBase, const QString &pSenha)> ConectarBase;

    // The database user of every base (the password comes from the base).
    static QString UsuarioBanco() { return QStringLiteral("SYSDBA"); }
};
