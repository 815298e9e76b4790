#include "access/TEnviadorSmtp.h"

#include "core/types/Exceptions.h"

#include "ServidorSmtpFalso.h"

#include <QRegularExpression>

#include <gtest/gtest.h>

namespace {

// The headers of a message (unfolded) by their names, and its body.
struct TMensagemLida
{
    QMap<QByteArray, QByteArray> cabecalhos;
    QByteArray corpo;
};

TMensagemLida Ler(const QByteArray &pDados)
{
    TMensagemLida m;
    const qsizetype fim = pDados.indexOf("\r\n\r\n");
    QByteArray cabeca = pDados.left(fim);
    cabeca.replace("\r\n ", " ");
    for (const QByteArray &l : cabeca.split('\n')) {
        const QByteArray linha = l.trimmed();
        m.cabecalhos[linha.left(linha.indexOf(':'))] = linha.mid(linha.indexOf(':') + 1).trimmed();
    }
    m.corpo = pDados.mid(fim + 4);
    return m;
}

// The text of a header made of UTF-8 encoded words (or plain).
QString Decodificar(const QByteArray &pCabecalho)
{
    static const QRegularExpression palavra(QStringLiteral("=\\?UTF-8\\?B\\?([^?]*)\\?=\\s*"));
    QString texto = QString::fromLatin1(pCabecalho);
    QByteArray utf8;
    QRegularExpressionMatchIterator i = palavra.globalMatch(texto);
    if (!i.hasNext())
        return texto;
    QString resto = texto;
    while (i.hasNext()) {
        const QRegularExpressionMatch m = i.next();
        utf8 += QByteArray::fromBase64(m.captured(1).toLatin1());
        resto.remove(m.captured(0));
    }
    return QString::fromUtf8(utf8) + (resto.isEmpty() ? QString() : QLatin1Char(' ') + resto.trimmed());
}

TEMailConfig Conta(quint16 pPorta)
{
    TEMailConfig c;
    c.Host = QStringLiteral("127.0.0.1");
    c.Porta = pPorta;
    c.TLS = false;
    c.Usuario = QStringLiteral("conta@exemplo.com.br");
    c.Senha = QStringLiteral("Segredo-çá 1");
    c.Remetente = QStringLiteral("avisos@exemplo.com.br");
    c.NomeRemetente = QStringLiteral("Kelvor Sistemas");
    c.Formato = 2;
    return c;
}

TMensagem Mensagem()
{
    TMensagem m;
    m.Destinatarios = {TDestinatario{QStringLiteral("ana@exemplo.com.br"), QStringLiteral("Ana Conceição")},
                       TDestinatario{QStringLiteral("bia@exemplo.com.br"), QString()}};
    m.Assunto = QStringLiteral("Recuperação de Senha - Kelvor Sistemas");
    // A line that starts with a dot must arrive whole.
    m.Corpo = QStringLiteral("<html><body><p>Código: <b>4821</b></p>\r\n.\r\n.ponto</body></html>");
    return m;
}

QString Erro(const std::function<void()> &f)
{
    try {
        f();
    } catch (const std::exception &e) {
        return ExceptionMessage(e);
    }
    return {};
}

TEST(EnviadorSmtp, TheMessageArrivesWithItsEnvelopeAuthAndUtf8Headers)
{
    ServidorSmtpFalso servidor;
    ASSERT_NE(servidor.Porta(), 0);
    TEnviadorSmtp enviador;
    EXPECT_EQ(Erro([&] { enviador.Enviar(Conta(servidor.Porta()), Mensagem()); }), QString());
    const ServidorSmtpFalso::TSessao s = servidor.Sessao();

    EXPECT_EQ(s.auth, QByteArray("\0conta@exemplo.com.br\0", 22) + QStringLiteral("Segredo-çá 1").toUtf8());
    EXPECT_EQ(s.mailFrom, QByteArray("<avisos@exemplo.com.br>"));
    EXPECT_EQ(s.rcpt, (QList<QByteArray>{"<ana@exemplo.com.br>", "<bia@exemplo.com.br>"}));
    EXPECT_TRUE(s.quit);

    const TMensagemLida m = Ler(s.dados);
    EXPECT_EQ(Decodificar(m.cabecalhos.value("Subject")), Mensagem().Assunto);
    EXPECT_EQ(m.cabecalhos.value("From"), QByteArray("Kelvor Sistemas <avisos@exemplo.com.br>"));
    EXPECT_EQ(Decodificar(m.cabecalhos.value("To")),
              QStringLiteral("Ana Conceição <ana@exemplo.com.br>, <bia@exemplo.com.br>"));
    EXPECT_EQ(m.cabecalhos.value("MIME-Version"), QByteArray("1.0"));
    EXPECT_EQ(m.cabecalhos.value("Content-Type"), QByteArray("text/html; charset=UTF-8"));
    EXPECT_EQ(m.cabecalhos.value("Content-Transfer-Encoding"), QByteArray("base64"));
    EXPECT_TRUE(m.cabecalhos.contains("Date"));
    EXPECT_TRUE(m.cabecalhos.value("Message-ID").startsWith('<'));
    EXPECT_EQ(QString::fromUtf8(QByteArray::fromBase64(m.corpo)), Mensagem().Corpo);
    for (const QByteArray &linha : s.dados.split('\n'))
        EXPECT_LE(linha.size(), 78) << linha.constData();
}

TEST(EnviadorSmtp, AnAccountWithoutUserSendsWithoutAuthAndPlainTextStaysPlain)
{
    ServidorSmtpFalso servidor(false);
    TEMailConfig c = Conta(servidor.Porta());
    c.Usuario.clear();
    c.Senha.clear();
    c.Formato = 1;
    TEnviadorSmtp enviador;
    EXPECT_EQ(Erro([&] { enviador.Enviar(c, Mensagem()); }), QString());
    const ServidorSmtpFalso::TSessao s = servidor.Sessao();
    EXPECT_TRUE(s.auth.isEmpty());
    EXPECT_EQ(s.mailFrom, QByteArray("<avisos@exemplo.com.br>"));
    EXPECT_EQ(Ler(s.dados).cabecalhos.value("Content-Type"), QByteArray("text/plain; charset=UTF-8"));
}

// Failures at the server: reported, the password nowhere in the text, and
// nothing sent past the refusal.
TEST(EnviadorSmtp, ARefusalAtTheServerIsReportedWithoutThePassword)
{
    {
        // TLS demanded and the server offers no STARTTLS: the account's
        // password and the message never go in the clear.
        ServidorSmtpFalso servidor;
        TEMailConfig c = Conta(servidor.Porta());
        c.TLS = true;
        TEnviadorSmtp enviador;
        const QString erro = Erro([&] { enviador.Enviar(c, Mensagem()); });
        EXPECT_TRUE(erro.startsWith(QStringLiteral("Falha no envio do e-mail por 127.0.0.1:"))) << erro.toStdString();
        EXPECT_FALSE(erro.contains(c.Senha));
        const ServidorSmtpFalso::TSessao s = servidor.Sessao();
        EXPECT_TRUE(s.conectou);
        EXPECT_TRUE(s.auth.isEmpty());
        EXPECT_TRUE(s.mailFrom.isEmpty());
        EXPECT_TRUE(s.dados.isEmpty());
    }
    {
        ServidorSmtpFalso servidor(true, "550 5.1.1 Recipient address rejected");
        TEMailConfig c = Conta(servidor.Porta());
        TEnviadorSmtp enviador;
        const QString erro = Erro([&] { enviador.Enviar(c, Mensagem()); });
        EXPECT_FALSE(erro.isEmpty());
        EXPECT_FALSE(erro.contains(c.Senha));
        EXPECT_TRUE(servidor.Sessao().dados.isEmpty());
    }
}

// Refused before any connection: no server, a host that carries more than a
// host, addresses that could break the envelope, a password for a remote
// server without TLS.
TEST(EnviadorSmtp, AnAccountOrMessageThatCannotBeSentSafelyIsRefusedBeforeConnecting)
{
    ServidorSmtpFalso servidor;
    const struct
    {
        const char *caso;
        std::function<void(TEMailConfig &, TMensagem &)> mudar;
        QString erro;
    } casos[] = {
        {"no server", [](TEMailConfig &c, TMensagem &) { c.Host = QStringLiteral("  "); },
         QStringLiteral("Envio de e-mail não configurado.")},
        {"host with a path", [](TEMailConfig &c, TMensagem &) { c.Host = QStringLiteral("127.0.0.1/x"); },
         QStringLiteral("Servidor de e-mail inválido: 127.0.0.1/x")},
        {"host with a user", [](TEMailConfig &c, TMensagem &) { c.Host = QStringLiteral("eu@127.0.0.1"); },
         QStringLiteral("Servidor de e-mail inválido: eu@127.0.0.1")},
        {"recipient with a line break",
         [](TEMailConfig &, TMensagem &m) { m.Destinatarios[1].Email = QStringLiteral("b@x.com>\r\nRCPT TO:<c@y.com"); },
         QStringLiteral("Destinatário de e-mail inválido: b@x.com>\r\nRCPT TO:<c@y.com")},
        {"no recipient", [](TEMailConfig &, TMensagem &m) { m.Destinatarios.clear(); },
         QStringLiteral("Mensagem sem destinatário.")},
        {"no sender", [](TEMailConfig &c, TMensagem &) { c.Remetente.clear(); c.Usuario.clear(); },
         QStringLiteral("Remetente de e-mail inválido: ")},
        {"password to a remote server in the clear",
         [](TEMailConfig &c, TMensagem &) { c.Host = QStringLiteral("smtp.exemplo.com.br"); },
         QStringLiteral("A conta de e-mail exige TLS: a senha não é enviada sem criptografia.")},
    };
    for (const auto &c : casos) {
        TEMailConfig conta = Conta(servidor.Porta());
        TMensagem m = Mensagem();
        c.mudar(conta, m);
        TEnviadorSmtp enviador;
        EXPECT_EQ(Erro([&] { enviador.Enviar(conta, m); }), c.erro) << c.caso;
    }
}

TEST(EnviadorSmtp, Port465MeansImplicitTlsAnyOtherStartTls)
{
    const struct
    {
        QString host;
        int porta;
        bool tls;
        QString url;
    } casos[] = {
        {QStringLiteral("smtp.exemplo.com.br"), 465, true, QStringLiteral("smtps://smtp.exemplo.com.br:465")},
        {QStringLiteral("smtp.exemplo.com.br"), 587, true, QStringLiteral("smtp://smtp.exemplo.com.br:587")},
        {QStringLiteral("smtp.exemplo.com.br"), 465, false, QStringLiteral("smtp://smtp.exemplo.com.br:465")},
        {QStringLiteral(" ::1 "), 25, false, QStringLiteral("smtp://[::1]:25")},
        {QStringLiteral("smtp.exemplo.com.br"), 0, true, QString()},
        {QStringLiteral("smtp exemplo"), 25, true, QString()},
    };
    for (const auto &c : casos) {
        TEMailConfig conta;
        conta.Host = c.host;
        conta.Porta = c.porta;
        conta.TLS = c.tls;
        EXPECT_EQ(TEnviadorSmtp::Url(conta), c.url) << c.host.toStdString() << ' ' << c.porta;
    }
}

TEST(EnviadorSmtp, ALongSubjectIsSplitIntoEncodedWordsOfWholeCharacters)
{
    const QString assunto = QString(40, QChar(0x00E7)) + QStringLiteral(" — ") + QString(30, u'a') +
                            QString::fromUcs4(U"\U0001F600");
    const QByteArray cabecalho = TEnviadorSmtp::CodificarCabecalho(assunto);
    for (const QByteArray &linha : cabecalho.split('\n'))
        EXPECT_LE(linha.size(), 77);
    for (const QByteArray &palavra : cabecalho.split('\n'))
        EXPECT_FALSE(QString::fromUtf8(QByteArray::fromBase64(palavra.trimmed().mid(10).chopped(2)))
                         .contains(QChar::ReplacementCharacter));
    EXPECT_EQ(Decodificar(QByteArray(cabecalho).replace("\r\n ", " ")), assunto);
    EXPECT_EQ(TEnviadorSmtp::CodificarCabecalho(QStringLiteral("Aviso simples")), QByteArray("Aviso simples"));
    // A line break can never start a header of its own.
    EXPECT_FALSE(TEnviadorSmtp::CodificarCabecalho(QStringLiteral("a\r\nBcc: x@y.com")).contains('\n'));
}

} // namespace
