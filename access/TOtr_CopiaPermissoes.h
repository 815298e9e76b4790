#pragma once
// Replaces every rights row of a user (TOtr_CopiaPermissoes) or of a profile
// (TOtr_CopiaPermissoesPerfil) by copies of another user's or profile's rows.
// The copy writes at once: the target record and its rights go to the
// database as one tree in one transaction, so a refused save of the record
// (a user validation, say) leaves both as they were, in the database and on
// the caller's controllers. A user-to-user copy also takes the source's type
// and profile; a copy from a profile does not bind the user to it.

#include "core/types/Eventos.h"

#include <QObject>
#include <QStringList>

#include <functional>

class TBaseSistema;
class TCad_DireitosModulo;
class TCad_Usuario;
class TCad_UsuarioModulo;
class TCad_UsuarioPerfil;
class TCad_UsuarioPerfilModulos;

class TOtr_CopiaPermissoesBase : public QObject
{
public:
    using QObject::QObject;

    TAbsProgressEvent OnProgress;

protected:
    // Loads the source (a record controller of type TOrigem with its rights
    // controller TModOrigem) and replaces the target's rows by its rows.
    // pAjuste runs on the target record, in edit, before the rows.
    template <class TOrigem, class TModOrigem>
    void Copiar(TBaseSistema *pAlvo, TCad_DireitosModulo *pModAlvo, int pOrigemID, const QStringList &pExcluidas,
                const std::function<void(TBaseSistema &pOrigem)> &pAjuste = {});

private:
    void Progresso(const QString &pMensagem, int pPos, int pMax, TProgressOperacao pOperacao);
    void SubstituiDireitos(TCad_DireitosModulo *pModAlvo, TCad_DireitosModulo *pModOrigem,
                           const QStringList &pExcluidas);
};

class TOtr_CopiaPermissoes : public TOtr_CopiaPermissoesBase
{
public:
    using TOtr_CopiaPermissoesBase::TOtr_CopiaPermissoesBase;

    int UsuarioID = 0;
    TCad_Usuario *Cad_UsuarioAtual = nullptr;
    TCad_UsuarioModulo *Cad_ModuloAtual = nullptr;
    int UsuarioIDSelecionado = 0;
    int PerfilIDSelecionado = 0;

    // From user UsuarioIDSelecionado, with its type and profile.
    void Executar();
    // From profile PerfilIDSelecionado.
    void ExecutarPerfilToUsuario();
};

class TOtr_CopiaPermissoesPerfil : public TOtr_CopiaPermissoesBase
{
public:
    using TOtr_CopiaPermissoesBase::TOtr_CopiaPermissoesBase;

    int PerfilID = 0;
    TCad_UsuarioPerfil *Cad_PerfilAtual = nullptr;
    TCad_UsuarioPerfilModulos *Cad_ModuloPerfilAtual = nullptr;
    int PerfilIDSelecionado = 0;
    int UsuarioIDSelecionado = 0;

    // From profile PerfilIDSelecionado.
    void Executar();
    // From user UsuarioIDSelecionado (its rows' time stamps are left out).
    void ExecutarUsuarioToPerfil();
};
