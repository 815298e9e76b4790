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
class QThread;
struct TConexao;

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
    // The same on a connection of its own to the base of pConexao; with
    // pInAnonymousThread it runs on a worker thread that frees itself (the
    // thread is returned so a caller may wait for it) and a failure goes to
    // the exception log on the main thread.
    static QThread *VerificaModulos(const TConexao &pConexao, const QList<TSysModulo> &pModulos,
                                    bool pInAnonymousThread);
    // Whether the logged-in user holds the access right of the module.
    static bool Permissao(const TSysModulo &pModulo);
    static bool Permissao(FbConnection &pConexao, int pUsuarioId, bool pAdministrador, const QString &pModulo);

    // Where a failure of the background check goes (on the main thread).
    static std::function<void(const QString &pMensagem)> ReportarFalha;
    // The main thread's connection; installed by the program's start-up.
    static std::function<FbConnection *()> ConexaoPrincipal;
};
