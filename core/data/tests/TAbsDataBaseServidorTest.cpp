// Bases on a Firebird server ("host:path", "host/port:path"), the road of the
// shops that outgrow one machine: login failures, the forms of the server
// text and port, and events between client processes. They need the test
// server of scripts/test.sh and skip without it.

#include "core/data/TAbsDataBase.h"
#include "core/data/TAbsEvent.h"
#include "platform/db/FbError.h"
#include "tests/support/ServerDatabaseTest.h"

#include <QCoreApplication>
#include <QDeadlineTimer>

#include <gtest/gtest.h>

namespace {

const QString MensagemLogin = QStringLiteral("Não foi possivel se conectar!\rUsuario ou senha do banco de dados invalida!");

// How the engine sees the attachment: "TCPv4" through the network, nothing
// for an embedded one, so a server text quietly ignored cannot pass.
QString Protocolo(TAbsDataBase &db)
{
    return db.GetLookup(1, QStringLiteral("1"), QStringLiteral("RDB$DATABASE"),
                        QStringLiteral("rdb$get_context('SYSTEM', 'NETWORK_PROTOCOL')"), {}, nullptr, false)
        .toString();
}

class ConexaoServidor : public ServerDatabaseTest
{
};

TEST_F(ConexaoServidor, WrongPasswordOnALoopbackServer)
{
    struct Caso
    {
        const char *label;
        QString user;
        QString password;
    };
    const Caso cases[] = {
        {"wrong password", Server().User, QStringLiteral("senha-errada-de-proposito")},
        {"unknown user", QStringLiteral("NINGUEM"), Server().Password},
    };
    for (const Caso &c : cases) {
        SCOPED_TRACE(c.label);
        TAbsDataBase db(nullptr);
        try {
            db.Conectar(Server().Port, Server().Host, Db->Path(), c.user, c.password, QString(), QStringLiteral("N"));
            ADD_FAILURE() << "expected a login failure";
        } catch (const EFbError &e) {
            EXPECT_EQ(e.Message(), MensagemLogin);
            EXPECT_TRUE(e.IsLoginFailure());
        }
        EXPECT_FALSE(db.Connected());
        EXPECT_EQ(db.UltimaConexao().User, c.user); // a later reconnect retries the same data
    }
}

TEST_F(ConexaoServidor, EveryFormOfServerTextAndPortReachesTheServer)
{
    struct Caso
    {
        const char *label;
        QString ip;
        int porta;
    };
    const QString host = Server().Host;
    const QString comPorta = host + QLatin1Char('/') + QString::number(Server().Port);
    const Caso cases[] = {
        {"host, port apart", host, Server().Port},
        {"host/port text; the port apart is not added to it", comPorta, 1},
        {"host/port text, no port apart", comPorta, 0},
        {"host name", QStringLiteral("localhost"), Server().Port},
        {"host with blanks around it", QLatin1Char(' ') + host + QLatin1Char(' '), Server().Port},
    };
    for (const Caso &c : cases) {
        SCOPED_TRACE(c.label);
        TAbsDataBase db(nullptr);
        ASSERT_TRUE(db.Conectar(c.porta, c.ip, Db->Path(), Server().User, Server().Password, QString(),
                                QStringLiteral("N")));
        EXPECT_TRUE(db.FullTestConnected());
        EXPECT_EQ(Protocolo(db), QStringLiteral("TCPv4"));
        EXPECT_EQ(db.IP(), c.ip);
        EXPECT_EQ(db.DataBase(), Db->Path());
        db.Desconectar(false);
        ASSERT_TRUE(db.Conectar(db.UltimaConexao()));
        EXPECT_EQ(Protocolo(db), QStringLiteral("TCPv4"));
    }
}

TEST_F(ConexaoServidor, HostPathWithoutAPortReachesTheDefaultPort)
{
    if (Server().Port != TestServer::DefaultPort)
        GTEST_SKIP() << "the test server listens on port " << Server().Port << ", and a path without a port reaches "
                     << TestServer::DefaultPort;
    TAbsDataBase db(nullptr);
    ASSERT_TRUE(db.Conectar(0, Server().Host, Db->Path(), Server().User, Server().Password, QString(),
                            QStringLiteral("N")));
    EXPECT_EQ(Protocolo(db), QStringLiteral("TCPv4"));
}

TEST_F(ConexaoServidor, AServerThatDoesNotAnswerIsNotReportedAsAWrongPassword)
{
    TAbsDataBase db(nullptr);
    const int semServidor = 1; // a privileged port nothing listens on
    try {
        db.Conectar(semServidor, Server().Host, Db->Path(), Server().User, Server().Password, QString(),
                    QStringLiteral("N"));
        ADD_FAILURE() << "expected a network failure";
    } catch (const EFbError &e) {
        EXPECT_NE(e.Message(), MensagemLogin);
        EXPECT_FALSE(e.IsLoginFailure());
    }
    EXPECT_FALSE(db.Connected());
    EXPECT_EQ(db.UltimaConexao().Porta, semServidor);
}

class EventosServidor : public ServerDatabaseTest
{
protected:
    void Postar(const QStringList &names)
    {
        QString error;
        ASSERT_TRUE(Server().PostEvents(Db->Path(), names, &error)) << error.toStdString();
    }

    void Esperar(const QStringList &got, const QString &name, int msecs)
    {
        QDeadlineTimer deadline(msecs);
        while (!got.contains(name) && !deadline.hasExpired())
            QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    }

    // The alerter reports only what is committed after its first answer:
    // post a marker from the other process until it is heard.
    void EsperarPrimeiraResposta(QStringList &got)
    {
        QDeadlineTimer deadline(30000);
        while (!got.contains(QStringLiteral("MARCA")) && !deadline.hasExpired()) {
            Postar({QStringLiteral("MARCA")});
            Esperar(got, QStringLiteral("MARCA"), 500);
        }
        ASSERT_TRUE(got.contains(QStringLiteral("MARCA")));
    }

    // One round: the registered name posted by the other process is heard
    // once, never before it is posted, and the other name of the same
    // commit is not.
    void Rodada(QStringList &got, const QString &registrado, const QString &outro)
    {
        got.clear();
        ASSERT_NO_FATAL_FAILURE(EsperarPrimeiraResposta(got));
        EXPECT_FALSE(got.contains(registrado)) << "reported before anyone posted it";
        got.clear();
        Postar({registrado, outro});
        Esperar(got, registrado, 10000);
        EXPECT_EQ(got.count(registrado), 1);
        EXPECT_FALSE(got.contains(outro));
    }
};

TEST_F(EventosServidor, EventsPostedByAnotherProcessReachTheAlerterAcrossReconnectsAndNewNames)
{
    const QString novo = QStringLiteral("NOVO_ALERTA");
    const QString outro = QStringLiteral("OUTRO_ALERTA");
    TAbsEvent *ev = BD->Event();
    QStringList got;
    ev->OnEvent = [&](const QString &name) { got << name; };
    ev->SetEvents({novo, QStringLiteral("MARCA")});
    ev->SetMonitoring(true);
    ASSERT_TRUE(ev->Active());
    {
        SCOPED_TRACE("first connection");
        ASSERT_NO_FATAL_FAILURE(Rodada(got, novo, outro));
    }

    BD->Desconectar(true);
    EXPECT_FALSE(ev->Active());
    EXPECT_TRUE(ev->Monitoring());
    ASSERT_TRUE(BD->Conectar(BD->UltimaConexao())); // binds the alerter again
    ASSERT_TRUE(ev->Active());
    {
        SCOPED_TRACE("after a reconnect");
        ASSERT_NO_FATAL_FAILURE(Rodada(got, novo, outro));
    }

    ev->SetEvents({outro, QStringLiteral("MARCA")});
    ASSERT_TRUE(ev->Active());
    {
        SCOPED_TRACE("after the names changed");
        ASSERT_NO_FATAL_FAILURE(Rodada(got, outro, novo));
    }

    ev->SetMonitoring(false);
    EXPECT_FALSE(ev->Active());
}

} // namespace
