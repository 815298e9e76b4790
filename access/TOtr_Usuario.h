#pragma once
// Whether a typed user name and password, or a typed access code, belong to
// an active user, for the four table login types; the user's status and
// type; access to a module.
//
// SYS_USUARIO keeps two password schemes side by side: the legacy columns
// (SENHA in the reversible legacy form, CODIGO_VALIDACAO as typed) and the
// salted-hash columns (NEW_SENHA, NEW_SALT, NEW_CODIGO_VALIDACAO hashed with
// the installation's fixed code salt; NEW_TIPO_SENHA 1). The first successful
// password or code login of a legacy account writes its hash columns; the
// legacy columns stay as they are, because other programs of the family read
// them, and nothing here writes a new legacy value.
//
// Main thread: the lookups and the conversion use the thread's default
// database. Values are compared exactly (login forms upper-case input).

#include "core/types/TipoComum.h"

#include <QString>

#include <functional>

class TOtr_Usuario
{
public:
    TOtr_Usuario() = delete;

    // On return pUsuario may hold the user's NOME (code login), pSenha the
    // stored form of the password, pUsuarioCodigo the stored form of the
    // code, pIDUsuario the SYS_USUARIO id (0 when refused). LgnTabelaAntiga
    // raises TExceptionValidacao when the old user has no SYS_USUARIO row.
    static bool ValidaUsuario(QString &pUsuario, QString &pSenha, QString &pUsuarioCodigo, int &pIDUsuario,
                              TLoginTipo pLoginTipo);
    static bool ValidaUsuario(const QString &pUsuario, const QString &pSenha, int &pIDUsuario, TLoginTipo pLoginTipo);

    // STATUS (0 active) for LgnTabela and LgnTabelaAntiga; 0 otherwise.
    static int StatusUsuario(int pIDUsuario, TLoginTipo pLoginTipo);
    // TIPO for LgnTabela and LgnTabelaAntiga; administrator for LgnTabelaBrelo.
    static TUsuarioTipo TipoUsuario(int pIDUsuario, TLoginTipo pLoginTipo);
    // True for an administrator or a user with a rights row of the module
    // whose CODIGO is pFK_Modulo; otherwise the notice "Acesso Negado!..."
    // and false.
    static bool AcessoUsuario(const QString &pFK_Modulo);

    // The salted password hash and the access-code hash (fixed code salt).
    static QString HashSenha(const QString &pSenha, const QString &pSalt);
    static QString HashCodigo(const QString &pCodigo);
    // The row's check value MODULO: two modulo-11 digits over the name, the
    // legacy password text (empty when the caller has none) and the type.
    static QString ValorVerificacao(const QString &pNome, const QString &pSenhaLegada, TUsuarioTipo pTipo);

    // Where the access-denied notice goes (the message facade, installed by
    // the screen layer); without one the notice is dropped.
    static void SetAviso(std::function<void(const QString &pMensagem)> pAviso);
};
