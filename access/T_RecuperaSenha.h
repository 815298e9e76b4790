#pragma once
// Password recovery before anyone is logged in: finds the user from an
// e-mail address, a CPF or CNPJ, or a user name; e-mails a four-digit code
// to the employee linked to the user; checks the code typed back; stores the
// new password.
//
// The code is drawn from the system's cryptographic source and kept only as
// a salted hash. It is valid for ValidadeMinutos minutes and voided after
// MaxTentativas wrong tries; every new send starts over, so only the newest
// code is accepted. Main thread; the mail goes out on the e-mail thread.

#include "access/T_EMail.h"

#include <QDateTime>
#include <QObject>
#include <QString>

#include <functional>

class T_RecuperaSenha : public QObject
{
public:
    explicit T_RecuperaSenha(QObject *AOwner = nullptr);

    // Finds the user and the address; raises TExceptionValidacao.
    void LocalizarCadastro(const QString &pValue);
    // Makes a new code and sends it in the background.
    void EnviarEmail(const TEventosEmailsSegundoPlano &pEventos);
    bool ValidaCodigo(const QString &pCodigo);
    // Stores the new password of the user found (salted hash).
    void AlteraSenha(const QString &pSenha);

    int UsuarioId() const { return FUsuarioId; }
    QString EmailPara() const { return FEmailPara; }

    static constexpr int ValidadeMinutos = 15;
    static constexpr int MaxTentativas = 5;

    // The page body of the recovery mail.
    static QString CorpoEmail(const QString &pCodigo);
    static QString Assunto() { return QStringLiteral("Recuperação de Senha - Kelvor Sistemas"); }
    // The banner image at the top of the mail: setting KELVOR_EMAIL_BANNER.
    static QString Banner();

    // The clock of the code's lifetime; tests move it.
    void SetRelogio(std::function<QDateTime()> pRelogio) { FRelogio = std::move(pRelogio); }

private:
    int FUsuarioId = 0;
    QString FEmailPara;
    QString FCodigoHash;
    QString FCodigoSalt;
    QDateTime FCodigoExpira;
    int FTentativas = 0;
    std::function<QDateTime()> FRelogio;
};
