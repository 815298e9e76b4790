#pragma once
// The secondary login: another user authorises an action on the spot,
// without changing the logged user of the session. The dialogs come with
// the screens; until one is installed every run answers as if cancelled
// (0 or false), so a right that needs an administrator's login is refused.

#include "core/types/Registros.h"

#include <QString>

#include <functional>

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
};
