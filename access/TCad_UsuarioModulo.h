#pragma once
// The rights rows of one user (SYS_USUARIO_MODULO, detail of TCad_Usuario)
// and of one profile (SYS_USUARIO_PERFIL_ITEM, detail of TCad_UsuarioPerfil):
// the four rights of every module as TSysPermicao ordinals, with the module's
// own columns joined for display. Modules without a type, group or subgroup
// keep their rows but are not loaded (the trees have nowhere to put them).
//
// DESCRICAO_SISTEMA identifies a row on the permission trees: description,
// the names of the programs that use the module, and the module name's CRC
// (two modules may share a description, never a name). It follows every
// change of DESCRICAO, SISTEMA or MODULO, loads included.

#include "core/entity/TBaseSistema.h"
#include "core/types/TipoComum.h"

class TCad_DireitosModulo : public TBaseSistema
{
public:
    using TBaseSistema::TBaseSistema;

    // Sets the access right of every row (in memory) and leaves the cursor
    // on the first row.
    void SetAllPermissoes(TSysPermicao pPermicao);

    // "DESCRICAO - [name] [name]  - CRC": the row's tree text.
    static QString DescricaoSistema(const QString &pDescricao, const QString &pSistema, const QString &pModulo);
    // "DESCRICAO - CRC": the text the tree filters search.
    static QString DescricaoComCodigo(const QString &pDescricao, const QString &pModulo);
    // "[name] " for every bracketed program kind of a SISTEMA text, in order.
    static QString NomesSistemas(const QString &pSistema);

protected:
    // The rights table, its generator, its owner column, the owner table and
    // how many columns the rights table has (the load orders by the module
    // columns that follow them).
    virtual const char *Tabela() const = 0;
    virtual const char *Generator() const = 0;
    virtual const char *ColunaDono() const = 0;
    virtual const char *TabelaDono() const = 0;
    virtual int ColunasTabela() const = 0;

    void CreateBefore() override;
    void CriaCamposExtras(TAbsDtSet &pDtSet) override;
    void CreateAfter() override;

private:
    void AtualizaDescricaoSistema();
};

class TCad_UsuarioModulo : public TCad_DireitosModulo
{
public:
    using TCad_DireitosModulo::TCad_DireitosModulo;

protected:
    const char *Tabela() const override { return "SYS_USUARIO_MODULO"; }
    const char *Generator() const override { return "GEN_SYS_USUARIO_MUDULO"; }
    const char *ColunaDono() const override { return "FK_USUARIO"; }
    const char *TabelaDono() const override { return "SYS_USUARIO"; }
    int ColunasTabela() const override { return 8; }
};

class TCad_UsuarioPerfilModulos : public TCad_DireitosModulo
{
public:
    using TCad_DireitosModulo::TCad_DireitosModulo;

protected:
    const char *Tabela() const override { return "SYS_USUARIO_PERFIL_ITEM"; }
    const char *Generator() const override { return "GEN_SYS_USUARIO_PERFIL_ITEM"; }
    const char *ColunaDono() const override { return "FK_USUARIO_PERFIL"; }
    const char *TabelaDono() const override { return "SYS_USUARIO_PERFIL"; }
    int ColunasTabela() const override { return 7; }
};
