#pragma once
// The Firebird server that the tests of host:path bases talk to.
// scripts/test.sh starts a private one on loopback (scripts/firebird-server.sh)
// and exports where it listens and the SYSDBA password it made up for it:
//
//   QS_FB_SERVER_HOST, QS_FB_SERVER_PORT, QS_FB_SERVER_USER, QS_FB_SERVER_PASSWORD
//
// Without them (a test executable run by hand) those tests skip and say why.
// The server must run as the user who runs the tests: it opens the test
// database files in their private temporary folders.

#include "core/data/TConexao.h"

#include <QString>
#include <QStringList>

#include <optional>

class TestServer
{
public:
    // The server the environment names, or nothing (MissingReason says why).
    static std::optional<TestServer> FromEnvironment();
    static QString MissingReason();

    // The port the client uses when a connection names none.
    static constexpr int DefaultPort = 3050;

    QString Host;
    int Port = 0;
    QString User;
    QString Password;

    // A database file through this server, as the system's connection data
    // (host and port apart).
    TConexao Conexao(const QString &path) const;
    // The same as one connection string: "host/port:path".
    QString ConnectionString(const QString &path) const;

    // Posts the events, committed, from a client process of its own (the
    // test tool qs_test_post_event); false with the reason when it fails.
    bool PostEvents(const QString &path, const QStringList &names, QString *error) const;
};
