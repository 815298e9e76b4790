#pragma once
// The program's e-mail sender: one SMTP session per message through libcurl.
//
// TLS on: port 465 speaks TLS from the first byte, any other port must offer
// STARTTLS or nothing is sent; the server's certificate and name are always
// checked. TLS off sends in the clear, and then refuses to send an account's
// password anywhere but to this machine. AUTH only when the account has a
// user. The message is UTF-8 MIME with the subject and names as encoded words
// and the body in base64. Neither the password nor the message reaches the
// log or an error text.

#include "access/T_EMail.h"

#include <QByteArray>
#include <QDateTime>

class TEnviadorSmtp : public IEnviadorEmail
{
public:
    // Seconds to reach the server, and for the whole session.
    int TempoConexao = 20;
    int TempoTotal = 120;

    // Raises TExceptionErroInterno with the reason; "Envio de e-mail não
    // configurado." when the account has no server.
    void Enviar(const TEMailConfig &pConfig, const TMensagem &pMensagem) override;

    // The message as it goes after DATA (CRLF line ends, no final dot).
    static QByteArray MontarMensagem(const TEMailConfig &pConfig, const TMensagem &pMensagem,
                                     const QDateTime &pData, const QByteArray &pIdMensagem);
    // A header text as it may stand in a header: plain when printable ASCII,
    // else UTF-8 encoded words, folded so no line grows too long.
    static QByteArray CodificarCabecalho(const QString &pTexto);
    // "smtps://host:465" (implicit TLS) or "smtp://host:port"; empty when the
    // host is no valid host name or address.
    static QString Url(const TEMailConfig &pConfig);
};
