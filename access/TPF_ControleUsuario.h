#pragma once
// Permissions, in the least form the start-up needs until the users and
// permissions area arrives: the compiled module list, and whether the
// logged-in user may use a module (administrators may use every one; other
// users need a row of SYS_USUARIO_PERMISSAO for it).

#include "core/types/Registros.h"

#include <QList>
#include <QStringList>

#include <functional>

class FbConnection;

class TPermissaoPadrao
{
public:
    TPermissaoPadrao() = delete;
    static void CopiarModulos(const QList<TSysModulo> &pModulos, const QStringList &pFormsSemPermissao);
    static QList<TSysModulo> Modulos();
    static QStringList FormsSemPermissao();
};

class TPF_ControleUsuario
{
public:
    TPF_ControleUsuario() = delete;

    // Brings SYS_MODULO in line with the compiled list (missing modules are
    // inserted, changed descriptions updated).
    static void VerificaModulos(FbConnection &pConexao, const QList<TSysModulo> &pModulos);
    // Whether the logged-in user holds the access right of the module.
    static bool Permissao(const TSysModulo &pModulo);
    static bool Permissao(FbConnection &pConexao, int pUsuarioId, bool pAdministrador, const QString &pModulo);

    // The main thread's connection; installed by the program's start-up.
    static std::function<FbConnection *()> ConexaoPrincipal;
};
