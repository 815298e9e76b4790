#pragma once
// The e-mail operations the login screens use: one account's configuration
// (an EMAIL row, or the installation's default account when the company has
// none) and sending messages on a background thread with three events back
// on the main thread.
//
// Sending goes through an IEnviadorEmail: the one the installed factory
// makes (tests install a fake), else the SMTP sender (TEnviadorSmtp), which
// reports "Envio de e-mail não configurado." through the error event when the
// account names no server.
//
// Account passwords are stored encrypted (AES-256 text form with the key of
// the setting KELVOR_CHAVE_AES) and are never logged or shown.

#include <QList>
#include <QPointer>
#include <QString>

#include <functional>
#include <memory>

class QObject;
class TAbsTransaction;

struct TEMailConfig
{
    QString Host;
    int Porta = 587;
    QString Usuario;
    QString Senha;
    bool TLS = true;
    QString Remetente;
    QString NomeRemetente;
    // 1 plain text, 2 HTML.
    int Formato = 1;
};

struct TDestinatario
{
    QString Email;
    QString Nome;
};

struct TMensagem
{
    QList<TDestinatario> Destinatarios;
    QString Assunto;
    QString Corpo;
};
using TMensagens = QList<TMensagem>;

// Called on the main thread, and only while Contexto lives.
struct TEventosEmailsSegundoPlano
{
    QPointer<QObject> Contexto;
    std::function<void(int pEnviados, int pTotal)> OnProgresso;
    std::function<void()> OnFinalizado;
    std::function<void(const QString &pErro)> OnErro;
};

class IEnviadorEmail
{
public:
    virtual ~IEnviadorEmail() = default;
    // Sends one message; raises an exception with the reason on failure.
    virtual void Enviar(const TEMailConfig &pConfig, const TMensagem &pMensagem) = 0;
};

class T_EMail
{
public:
    T_EMail() = delete;

    // True when the address has "@" and ".", does not start with "@" nor end
    // with ".", and holds none of "@.", ".@", "@@" and ",".
    static bool ValidarEmail(const QString &pEmail);

    // The account pEmailID of table EMAIL with its password decrypted;
    // raises TExceptionValidacao when there is no such account.
    static TEMailConfig GetConfig(int pEmailID, TAbsTransaction *pTransaction = nullptr);
    // The default account: settings KELVOR_EMAIL_HOST, KELVOR_EMAIL_PORTA,
    // KELVOR_EMAIL_USUARIO, KELVOR_EMAIL_SENHA, KELVOR_EMAIL_TLS ("N" turns
    // it off), KELVOR_EMAIL_REMETENTE.
    static TEMailConfig ConfigPadrao();
    // Sends on a new thread; the events arrive queued on the main thread.
    static void EnviarSegundoPlano(const TEMailConfig &pConfig, const TMensagens &pEmails,
                                   const TEventosEmailsSegundoPlano &pEventos);
    // Waits until every send started here has ended (tests, shutdown).
    static bool AguardarEnvios(int msecs);

    static std::function<std::unique_ptr<IEnviadorEmail>()> FabricaEnviador;
};
