#pragma once
// May this user use this module, and for which right (access, new, edit,
// delete)? Modules are looked up in a module list or in SYS_MODULO, always
// under the special mapping of the form class (TPermissaoEspecial) and
// compared upper-cased. The user's rights come from the rights cache of the
// calling thread's configuration (filled once per configuration object);
// administrators may use everything; a right that needs an administrator's
// login asks for a supervisor through the secondary login.
//
// Also here: keeping SYS_MODULO in step with a module list (VerificaModulos),
// on the calling thread or on a worker with a connection of its own.
//
// Messages go through the replaceable Aviso and MensagemErro (the message
// facade, installed by the start-up); checks, dialogs and messages belong to
// the main thread, the background synchronisation to its worker.

#include "core/types/Registros.h"
#include "core/types/TipoComum.h"

#include <QList>
#include <QString>

#include <functional>

class QObject;
class QThread;
class TAbsDataBase;
class TCustomEdit;
class TDataSet;
class TSysCfg;

// The record of the last full check, owned by the thread's default database
// object under the name "FUltimaPermicao".
struct TPermissaoUltimaDados
{
    TSysModulo FModulo;
    int FUser = 0;
    TSysPermicao FResult = TSysPermicao::SysPerc_Sim;
    int FUserAdmin = 0;
};

class TPF_ControleUsuario
{
public:
    TPF_ControleUsuario() = delete;

    // --- the decision
    static bool Permissao(int pIDUsuario, const TSysModulo &pModulo, bool pPermicaoAdmin, bool pSuperAdmin,
                          TPermissaoTipo pTipo);
    static bool Permissao(const TSysModulo &pModulo);
    static bool Permissao(const TSysModulo &pModulo, TPermissaoTipo pTipo);
    static bool Permissao(int pIDUsuario, const TSysModulo &pModulo);
    static bool Permissao(const QString &pNomeModulo, const QList<TSysModulo> &pModulos);
    static bool Permissao(int pIDUsuario, const QString &pNomeModulo, const QList<TSysModulo> &pModulos);

    // The stored right, without confirmation (SysPerc_Login comes back as is).
    static TSysPermicao PermissaoTipo(int pIDUsuario, const TSysModulo &pModulo, TPermissaoTipo pTipo);
    static TSysPermicao PermissaoTipo(const TSysModulo &pModulo,
                                      TPermissaoTipo pTipo = TPermissaoTipo::TPrmssTp_Acesso);

    // --- module lookups (the special mapping applied first)
    // TExceptionRecursoNaoDisponivel when the list does not hold the name; an
    // empty list gives an empty module.
    static TSysModulo ProcuraModulo(const QString &pNomeModulo, const QList<TSysModulo> &pModulos);
    // The row of SYS_MODULO whose trimmed name equals the mapped name
    // exactly; an empty module when there is none.
    static TSysModulo ProcuraModulo(const QString &pNomeModulo);
    static bool ModuloExiste(const QString &pNomeModulo, const QList<TSysModulo> &pModulos);

    // The screen check: exempt form classes open without a check; any other
    // class is asked for by name in the compiled list (refusal: "ACESSO
    // RESTRITO!").
    static bool PermissaoClasse(const QString &pClassName);

    // A lookup button-edit enabled or made read-only by the access right of
    // pPermissao while pDataSet inserts or edits. Built with the screens.
    static void HabilitaButtonEditPermissao(TCustomEdit *pButtonEdit, TDataSet *pDataSet,
                                            const TSysModulo &pPermissao, bool pEnabled);

    // The supervisor confirmations of maintenance actions: true only when
    // the installation's pair is set and typed. Without a configured pair
    // nothing is asked and the answer is false.
    static bool PermissaoAdministrador();
    static bool PermissaoAdministradorConflito();

    // --- SYS_MODULO in step with a module list
    // pInAnonymousThread: hands over to VerificaModulosSegundoPlano.
    // Otherwise synchronises on the thread's default database, then the
    // report modules when SYS_RELATORIO exists; the result of the first.
    static bool VerificaModulos(const QList<TSysModulo> &pModulos, bool pInAnonymousThread);
    // Starts the background job with copies of the modules and of the last
    // connection data of the thread's default database; true at once.
    static bool VerificaModulosSegundoPlano(const QList<TSysModulo> &pModulos);
    // One list against SYS_MODULO on one database in one transaction. A
    // lock conflict rolls back and gives false; other errors roll back and
    // are raised with "Modulo: <name>" appended.
    static bool SincronizaModulos(TAbsDataBase *pBase, const QList<TSysModulo> &pModulos);
    // The worker of the last VerificaModulosSegundoPlano (nullptr once it
    // has finished), so that a shut-down or a test can wait for it.
    static QThread *UltimoSegundoPlano();

    // The last full check of the calling thread (an empty record before it).
    static TPermissaoUltimaDados UltimaPermissao();

    // --- replaceable services
    // The notice box and the stop-icon message box of the message facade.
    static std::function<void(const QString &pTexto)> Aviso;
    static std::function<void(const QString &pTexto)> MensagemErro;
    // The rights cache of the calling thread (default: its configuration).
    static std::function<TSysCfg *()> Configuracao;
    // The installation's credential pairs (user, password); empty when unset.
    static std::function<QStringList()> CredenciaisSuperAdministrador;
    static std::function<QStringList()> CredenciaisAdministradorConflito;
};
