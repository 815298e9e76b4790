#pragma once
// The remembered login ("Lembrar Senha"): one encrypted file in the product
// folder ("prefer.dat"), shared by every program of the family on this
// machine, holds one entry per program; a random identifier kept per
// operating-system user ties the entry to the account that saved it. The
// automatic login uses an entry only on the machine, account and base it was
// saved for, and only up to 30 days after it was saved; any failure deletes
// it silently.
//
// Both files are written readable by their owner only. The file and the
// identifier are encrypted (AES-256 text form) with the credential key: the
// setting KELVOR_CHAVE_CREDENCIAL, shared by the programs that read the file;
// when it is not set, a random key made once for this user and kept in the
// per-user store is used.
//
// Main thread only.

#include "core/types/TipoComum.h"

#include <QDate>
#include <QString>

#include <functional>
#include <memory>

// The per-user store of the credential's identifier (the Linux counterpart
// of a value under the user's registry key of each program).
class IRegistroCredencial
{
public:
    virtual ~IRegistroCredencial() = default;
    // Blank when absent.
    virtual QString Ler(const QString &pPrograma, const QString &pNome) = 0;
    // Raises TExceptionErroInterno when it cannot be written.
    virtual void Gravar(const QString &pPrograma, const QString &pNome, const QString &pValor) = 0;
    // Removes the program's key with its values.
    virtual void Excluir(const QString &pPrograma) = 0;
};

// The default store: an INI file in the user's configuration folder, one
// section per program, owner-only.
class TRegistroCredencialArquivo : public IRegistroCredencial
{
public:
    explicit TRegistroCredencialArquivo(QString pArquivo);
    QString Ler(const QString &pPrograma, const QString &pNome) override;
    void Gravar(const QString &pPrograma, const QString &pNome, const QString &pValor) override;
    void Excluir(const QString &pPrograma) override;
    static QString ArquivoPadrao();

private:
    QString FArquivo;
};

class TLoginCredencialAutomatica
{
public:
    TLoginCredencialAutomatica() = delete;

    // The file holds an entry for this program (the identifier is not read).
    static bool CredencialExiste();
    // Logs in with this program's entry into base pIndex, whose alias is
    // pAlias. False (and the entry deleted) for anything that does not fit.
    static bool LoginAuto(const QString &pAlias, int pIndex);
    // Saves the credential of this program, replacing an older one. Failures
    // are raised as TExceptionErroInterno.
    static bool Salvar(const QString &pAliasBase, const QString &pUsuario, const QString &pSenha,
                       TLoginTipoPass pTipoLogin);
    // Deletes this program's entry (the file when it was the last) and its
    // identifier.
    static void Excluir();

    static QString CaminhoCredencial();
    static constexpr int DiasValidade = 30;

    // What the credential is bound to; tests replace it.
    struct TAmbiente
    {
        std::function<QString()> Sistema;
        std::function<QString()> NomePC;
        std::function<QString()> UsuarioPC;
        std::function<QDate()> Hoje;
        std::function<QString()> Chave;
        std::shared_ptr<IRegistroCredencial> Registro;
        // The login the entry is used for (T_Login::Login).
        std::function<bool(TLoginTipoPass, TLoginTipo, const QString &, const QString &, int)> Login;
    };
    static TAmbiente &Ambiente();
    static TAmbiente AmbientePadrao();
};
