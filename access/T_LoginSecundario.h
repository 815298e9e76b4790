#pragma once
// The secondary login: another user authorises an action on the spot,
// without changing the logged user of the session. The three runs go to
// the dialog of the active layout (installed by the screens; until one is
// installed every run answers as if cancelled, 0 or false, so a right that
// needs an administrator's login is refused). The checks the dialogs make
// on confirmation live here, away from the widgets.

#include "core/types/Registros.h"

#include <QString>

#include <functional>

enum class TLayoutLoginSecundario { Classico, Dashboard, Touch };

class T_LoginSecundario
{
public:
    T_LoginSecundario() = delete;

    // Who authorises: the SYS_USUARIO id, 0 when cancelled.
    static int Execute(const QString &pCaption, const QString &pUsuario);
    // Whether the typed credentials equal the required ones.
    static bool Execute(const QString &pCaption, const QString &pUsuarioRequerido, const QString &pSenhaRequerida,
                        const QString &pCodigoRequerido);
    // Who authorises a module's right: the SYS_USUARIO id, 0 when cancelled.
    static int Execute(const TSysModulo &pModulo, const QString &pCaption, const QString &pUsuario);

    // The dialogs behind the three runs (empty: cancelled).
    static std::function<int(const QString &pCaption, const QString &pUsuario)> ExecutarUsuario;
    static std::function<bool(const QString &pCaption, const QString &pUsuarioRequerido,
                              const QString &pSenhaRequerida, const QString &pCodigoRequerido)>
        ExecutarCredenciais;
    static std::function<int(const TSysModulo &pModulo, const QString &pCaption, const QString &pUsuario)>
        ExecutarModulo;

    // The layout the dialog is shown in: touch when the session's new touch
    // flag is set, else dashboard when the theme is the dashboard one.
    static TLayoutLoginSecundario Layout();
    // Forces the touch layout where the session's flag cannot be set (this
    // program is not the point of sale; a touch host or a test sets it).
    static bool ForcarTouch;

    // "Permissão: " + description + " - " + the module's code.
    static QString RotuloModulo(const TSysModulo &pModulo);
    // The dashboard and touch label of the first two runs ("Login\r...").
    static QString RotuloAdministrador(const QString &pCaption);

    // Confirmation against SYS_USUARIO: the id of the active hash-scheme
    // user with that name and password (user mode), or with that access
    // code (code mode, a blank name, or a name without salt); 0 when none.
    static int ConfirmarBaseDados(const QString &pNome, const QString &pSenha, const QString &pCodigo,
                                  bool pModoCodigo);
    // Confirmation against fixed credentials: trimmed, upper-case
    // comparisons. Code mode passes only with a required code that matches.
    static bool ConfirmarCredenciais(const QString &pNome, const QString &pSenha, const QString &pCodigo,
                                     bool pModoCodigo, const QString &pUsuarioRequerido,
                                     const QString &pSenhaRequerida, const QString &pCodigoRequerido);
    // Whether a fixed-credentials run may offer the access-code mode.
    static bool ModoCodigoPermitido(bool pLoginBaseDados, const QString &pCodigoRequerido);

    static QString MensagemInvalido() { return QStringLiteral("Usuário e senha inválido, ou usuário inativo !"); }
};
