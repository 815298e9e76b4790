#include "access/TEnviadorSmtp.h"

#include "core/types/Exceptions.h"

#include <QHostAddress>
#include <QLocale>
#include <QTimeZone>
#include <QUrl>
#include <QUuid>

#include <curl/curl.h>

#include <cstring>
#include <memory>
#include <mutex>

namespace {

const QString kNaoConfigurado = QStringLiteral("Envio de e-mail não configurado.");

void iniciarCurl()
{
    static std::once_flag uma;
    std::call_once(uma, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

// An address fit for the envelope and the headers: nothing that could end a
// command or a header, nor leave the angle brackets.
bool enderecoValido(const QString &pEmail)
{
    if (!T_EMail::ValidarEmail(pEmail))
        return false;
    for (const QChar c : pEmail)
        if (c.unicode() <= 32 || c == u'<' || c == u'>' || c == u'"' || c == u'(' || c == u')' || c.unicode() == 127)
            return false;
    return true;
}

// Encoded words for any text that is not plain printable ASCII; a display
// name also for the characters that would split or end the address.
QByteArray codificar(const QString &pTexto, bool pNome)
{
    static const QString especiais = QStringLiteral("()<>[]:;@\\,.\"");
    bool simples = !pTexto.contains(QStringLiteral("=?"));
    for (const QChar c : pTexto)
        simples = simples && c.unicode() >= 32 && c.unicode() < 127 && !(pNome && especiais.contains(c));
    if (simples)
        return pTexto.toLatin1();
    // Each encoded word carries whole characters, at most 45 bytes of UTF-8
    // (60 of base64), so a line stays under 78 characters.
    QByteArray r;
    QByteArray pedaco;
    auto fechar = [&] {
        if (pedaco.isEmpty())
            return;
        if (!r.isEmpty())
            r += "\r\n ";
        r += "=?UTF-8?B?" + pedaco.toBase64() + "?=";
        pedaco.clear();
    };
    for (qsizetype i = 0; i < pTexto.size();) {
        const qsizetype n = pTexto.at(i).isHighSurrogate() && i + 1 < pTexto.size() ? 2 : 1;
        const QByteArray caractere = pTexto.mid(i, n).toUtf8();
        if (pedaco.size() + caractere.size() > 45)
            fechar();
        pedaco += caractere;
        i += n;
    }
    fechar();
    return r;
}

QByteArray caixa(const QString &pNome, const QString &pEmail)
{
    const QByteArray endereco = '<' + pEmail.toUtf8() + '>';
    return pNome.trimmed().isEmpty() ? endereco : codificar(pNome.trimmed(), true) + ' ' + endereco;
}

// base64 in lines of 76 characters.
QByteArray base64EmLinhas(const QByteArray &pDados)
{
    const QByteArray b = pDados.toBase64();
    QByteArray r;
    for (qsizetype i = 0; i < b.size(); i += 76)
        r += b.mid(i, 76) + "\r\n";
    return r;
}

struct TLeitura
{
    QByteArray dados;
    qsizetype pos = 0;
};

size_t lerMensagem(char *pDestino, size_t pTamanho, size_t pQtd, void *pLeitura)
{
    auto *l = static_cast<TLeitura *>(pLeitura);
    const size_t n = std::min(pTamanho * pQtd, size_t(l->dados.size() - l->pos));
    memcpy(pDestino, l->dados.constData() + l->pos, n);
    l->pos += qsizetype(n);
    return n;
}

struct TLiberaCurl
{
    void operator()(CURL *c) const { curl_easy_cleanup(c); }
};
struct TLiberaLista
{
    void operator()(curl_slist *l) const { curl_slist_free_all(l); }
};

bool loopback(const QString &pHost)
{
    if (pHost.compare(QStringLiteral("localhost"), Qt::CaseInsensitive) == 0)
        return true;
    const QHostAddress a(pHost);
    return !a.isNull() && a.isLoopback();
}

} // namespace

QByteArray TEnviadorSmtp::CodificarCabecalho(const QString &pTexto)
{
    return codificar(pTexto, false);
}

QByteArray TEnviadorSmtp::MontarMensagem(const TEMailConfig &pConfig, const TMensagem &pMensagem,
                                         const QDateTime &pData, const QByteArray &pIdMensagem)
{
    QByteArray para;
    for (const TDestinatario &d : pMensagem.Destinatarios)
        para += (para.isEmpty() ? "" : ",\r\n ") + caixa(d.Nome, d.Email);
    const QString remetente = pConfig.Remetente.isEmpty() ? pConfig.Usuario : pConfig.Remetente;
    const QByteArray tipo = pConfig.Formato == 2 ? "text/html" : "text/plain";
    QByteArray m;
    m += "Date: " + QLocale::c().toString(pData.toUTC(), QStringLiteral("ddd, dd MMM yyyy HH:mm:ss")).toLatin1() +
         " +0000\r\n";
    m += "From: " + caixa(pConfig.NomeRemetente, remetente) + "\r\n";
    m += "To: " + para + "\r\n";
    m += "Subject: " + CodificarCabecalho(pMensagem.Assunto) + "\r\n";
    m += "Message-ID: <" + pIdMensagem + ">\r\n";
    m += "MIME-Version: 1.0\r\n";
    m += "Content-Type: " + tipo + "; charset=UTF-8\r\n";
    m += "Content-Transfer-Encoding: base64\r\n";
    m += "\r\n";
    m += base64EmLinhas(pMensagem.Corpo.toUtf8());
    return m;
}

QString TEnviadorSmtp::Url(const TEMailConfig &pConfig)
{
    const QString host = pConfig.Host.trimmed();
    if (host.isEmpty() || pConfig.Porta <= 0 || pConfig.Porta > 65535)
        return {};
    QUrl u;
    u.setScheme(pConfig.TLS && pConfig.Porta == 465 ? QStringLiteral("smtps") : QStringLiteral("smtp"));
    u.setHost(host, QUrl::StrictMode);
    u.setPort(pConfig.Porta);
    // Only a host: no user, path, query or fragment smuggled in through it.
    if (!u.isValid() || u.host().isEmpty() || host.contains(u'/') || host.contains(u'@') || host.contains(u'?') ||
        host.contains(u'#'))
        return {};
    return u.toString(QUrl::FullyEncoded);
}

void TEnviadorSmtp::Enviar(const TEMailConfig &pConfig, const TMensagem &pMensagem)
{
    if (pConfig.Host.trimmed().isEmpty())
        throw TExceptionErroInterno(kNaoConfigurado);
    const QString url = Url(pConfig);
    if (url.isEmpty())
        throw TExceptionErroInterno(QStringLiteral("Servidor de e-mail inválido: ") + pConfig.Host);
    const QString remetente = pConfig.Remetente.isEmpty() ? pConfig.Usuario : pConfig.Remetente;
    if (!enderecoValido(remetente))
        throw TExceptionErroInterno(QStringLiteral("Remetente de e-mail inválido: ") + remetente);
    if (pMensagem.Destinatarios.isEmpty())
        throw TExceptionErroInterno(QStringLiteral("Mensagem sem destinatário."));
    for (const TDestinatario &d : pMensagem.Destinatarios)
        if (!enderecoValido(d.Email))
            throw TExceptionErroInterno(QStringLiteral("Destinatário de e-mail inválido: ") + d.Email);
    const bool autenticar = !pConfig.Usuario.isEmpty();
    if (autenticar && !pConfig.TLS && !loopback(pConfig.Host.trimmed()))
        throw TExceptionErroInterno(
            QStringLiteral("A conta de e-mail exige TLS: a senha não é enviada sem criptografia."));

    iniciarCurl();
    std::unique_ptr<CURL, TLiberaCurl> curl(curl_easy_init());
    if (!curl)
        throw TExceptionErroInterno(QStringLiteral("Não foi possível iniciar o envio de e-mail."));
    std::unique_ptr<curl_slist, TLiberaLista> destinos;
    for (const TDestinatario &d : pMensagem.Destinatarios) {
        curl_slist *l = curl_slist_append(destinos.get(), ('<' + d.Email.toUtf8() + '>').constData());
        if (!l)
            throw TExceptionErroInterno(QStringLiteral("Não foi possível iniciar o envio de e-mail."));
        destinos.release();
        destinos.reset(l);
    }
    const QByteArray urlBytes = url.toUtf8();
    const QByteArray de = '<' + remetente.toUtf8() + '>';
    const QByteArray usuario = pConfig.Usuario.toUtf8();
    QByteArray senha = pConfig.Senha.toUtf8();
    TLeitura leitura;
    leitura.dados = MontarMensagem(pConfig, pMensagem, QDateTime::currentDateTimeUtc(),
                                   QUuid::createUuid().toByteArray(QUuid::WithoutBraces) + "@quillon");
    char erro[CURL_ERROR_SIZE] = {};

    CURL *c = curl.get();
    curl_easy_setopt(c, CURLOPT_URL, urlBytes.constData());
    curl_easy_setopt(c, CURLOPT_PROTOCOLS_STR, "smtp,smtps");
    curl_easy_setopt(c, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(c, CURLOPT_ERRORBUFFER, erro);
    curl_easy_setopt(c, CURLOPT_CONNECTTIMEOUT, long(TempoConexao));
    curl_easy_setopt(c, CURLOPT_TIMEOUT, long(TempoTotal));
    curl_easy_setopt(c, CURLOPT_USE_SSL, long(pConfig.TLS ? CURLUSESSL_ALL : CURLUSESSL_NONE));
    curl_easy_setopt(c, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(c, CURLOPT_SSL_VERIFYHOST, 2L);
    if (autenticar) {
        curl_easy_setopt(c, CURLOPT_USERNAME, usuario.constData());
        curl_easy_setopt(c, CURLOPT_PASSWORD, senha.constData());
    }
    curl_easy_setopt(c, CURLOPT_MAIL_FROM, de.constData());
    curl_easy_setopt(c, CURLOPT_MAIL_RCPT, destinos.get());
    curl_easy_setopt(c, CURLOPT_UPLOAD, 1L);
    curl_easy_setopt(c, CURLOPT_READFUNCTION, lerMensagem);
    curl_easy_setopt(c, CURLOPT_READDATA, &leitura);
    curl_easy_setopt(c, CURLOPT_INFILESIZE_LARGE, curl_off_t(leitura.dados.size()));
    const CURLcode r = curl_easy_perform(c);
    senha.fill('\0');
    if (r != CURLE_OK) {
        const QString detalhe = erro[0] ? QString::fromUtf8(erro).trimmed() : QString::fromUtf8(curl_easy_strerror(r));
        throw TExceptionErroInterno(QStringLiteral("Falha no envio do e-mail por %1:%2: %3")
                                        .arg(pConfig.Host.trimmed())
                                        .arg(pConfig.Porta)
                                        .arg(detalhe));
    }
}
