#pragma once
// A loopback SMTP server for the tests: plain text on 127.0.0.1, one session,
// on its own thread. It speaks enough of the protocol for a client (EHLO,
// AUTH PLAIN, MAIL, RCPT, DATA, QUIT) and records what it was told, the
// message with the dot-stuffing undone.

#include <QByteArray>
#include <QHostAddress>
#include <QList>
#include <QTcpServer>
#include <QTcpSocket>

#include <atomic>
#include <future>
#include <thread>

class ServidorSmtpFalso
{
public:
    struct TSessao
    {
        bool conectou = false;
        QByteArray ehlo;
        // The decoded AUTH PLAIN answer: "\0user\0password".
        QByteArray auth;
        QByteArray mailFrom;
        QList<QByteArray> rcpt;
        QByteArray dados;
        bool quit = false;
    };

    // pAuth: offer AUTH PLAIN; pRespostaRcpt: the answer to every RCPT.
    explicit ServidorSmtpFalso(bool pAuth = true, QByteArray pRespostaRcpt = "250 2.1.5 Ok")
        : FAuth(pAuth), FRespostaRcpt(std::move(pRespostaRcpt))
    {
        std::promise<quint16> porta;
        std::future<quint16> f = porta.get_future();
        FThread = std::thread([this, &porta] { Rodar(porta); });
        FPorta = f.get();
    }
    ~ServidorSmtpFalso()
    {
        FParar = true;
        if (FThread.joinable())
            FThread.join();
    }
    quint16 Porta() const { return FPorta; }
    // Waits for the session to end (or the server to give up) and returns it.
    TSessao Sessao()
    {
        if (FThread.joinable())
            FThread.join();
        return FSessao;
    }

private:
    void Rodar(std::promise<quint16> &pPorta)
    {
        QTcpServer servidor;
        if (!servidor.listen(QHostAddress::LocalHost, 0)) {
            pPorta.set_value(0);
            return;
        }
        pPorta.set_value(servidor.serverPort());
        // Short waits, so a test that never connects ends at once.
        while (!FParar && !servidor.waitForNewConnection(50)) {
        }
        if (FParar && !servidor.hasPendingConnections())
            return;
        QTcpSocket *s = servidor.nextPendingConnection();
        FSessao.conectou = true;
        Conversar(*s);
        s->disconnectFromHost();
        if (s->state() != QAbstractSocket::UnconnectedState)
            s->waitForDisconnected(1000);
    }

    bool Linha(QTcpSocket &s, QByteArray &pLinha)
    {
        while (!s.canReadLine()) {
            if (s.state() != QAbstractSocket::ConnectedState && s.bytesAvailable() == 0)
                return false;
            if (!s.waitForReadyRead(50) && FParar)
                return false;
        }
        pLinha = s.readLine();
        if (pLinha.endsWith("\r\n"))
            pLinha.chop(2);
        return true;
    }

    void Responder(QTcpSocket &s, const QByteArray &r)
    {
        s.write(r + "\r\n");
        s.flush();
        s.waitForBytesWritten(1000);
    }

    void Conversar(QTcpSocket &s)
    {
        Responder(s, "220 falso.local ESMTP");
        QByteArray l;
        while (Linha(s, l)) {
            const QByteArray cmd = (l.contains(' ') ? l.left(l.indexOf(' ')) : l).toUpper();
            const QByteArray arg = l.indexOf(' ') < 0 ? QByteArray() : l.mid(l.indexOf(' ') + 1);
            if (cmd == "EHLO" || cmd == "HELO") {
                FSessao.ehlo = arg;
                Responder(s, FAuth ? QByteArray("250-falso.local\r\n250-AUTH PLAIN\r\n250 8BITMIME")
                                   : QByteArray("250-falso.local\r\n250 8BITMIME"));
            } else if (cmd == "AUTH") {
                QByteArray resposta = arg.mid(arg.indexOf(' ') + 1);
                if (!arg.contains(' ')) {
                    Responder(s, "334 ");
                    if (!Linha(s, resposta))
                        return;
                }
                FSessao.auth = QByteArray::fromBase64(resposta);
                Responder(s, "235 2.7.0 Authentication successful");
            } else if (cmd == "MAIL") {
                FSessao.mailFrom = arg.mid(arg.indexOf(':') + 1);
                Responder(s, "250 2.1.0 Ok");
            } else if (cmd == "RCPT") {
                FSessao.rcpt << arg.mid(arg.indexOf(':') + 1);
                Responder(s, FRespostaRcpt);
            } else if (cmd == "DATA") {
                Responder(s, "354 End data with <CR><LF>.<CR><LF>");
                while (Linha(s, l) && l != ".")
                    FSessao.dados += (l.startsWith('.') ? l.mid(1) : l) + "\r\n";
                Responder(s, "250 2.0.0 Ok: queued");
            } else if (cmd == "QUIT") {
                FSessao.quit = true;
                Responder(s, "221 2.0.0 Bye");
                return;
            } else if (cmd == "RSET" || cmd == "NOOP") {
                Responder(s, "250 2.0.0 Ok");
            } else {
                Responder(s, "502 5.5.2 Error: command not recognized");
            }
        }
    }

    bool FAuth;
    QByteArray FRespostaRcpt;
    std::atomic<bool> FParar{false};
    quint16 FPorta = 0;
    std::thread FThread;
    TSessao FSessao;
};
