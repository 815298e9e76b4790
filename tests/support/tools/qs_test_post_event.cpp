// Posts database events, committed, from a client process of its own: the
// tests of host:path bases show with it that events cross from one client
// process to another through the server.
//
//   qs_test_post_event <connection string> <event name>...
//
// User and password come from QS_FB_SERVER_USER and QS_FB_SERVER_PASSWORD,
// never from the command line, which every local user can read.

#include "core/types/Exceptions.h"
#include "platform/db/FbConnection.h"

#include <QCoreApplication>
#include <QStringList>

#include <cstdio>

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = QCoreApplication::arguments();
    if (args.size() < 3) {
        std::fprintf(stderr, "usage: qs_test_post_event <connection string> <event name>...\n");
        return 2;
    }
    FbConnectParams params;
    params.Database = args.at(1);
    params.User = qEnvironmentVariable("QS_FB_SERVER_USER", QStringLiteral("SYSDBA"));
    params.Password = qEnvironmentVariable("QS_FB_SERVER_PASSWORD");
    QString block = QStringLiteral("execute block as begin ");
    for (QString name : args.mid(2))
        block += QStringLiteral("post_event '") + name.replace(QLatin1Char('\''), QStringLiteral("''")) + QStringLiteral("'; ");
    block += QStringLiteral("end");
    try {
        FbConnection connection;
        connection.Open(params);
        connection.ExecuteImmediate(block);
        connection.Close();
    } catch (const Exception &e) {
        std::fprintf(stderr, "%s\n", qPrintable(e.Message()));
        return 1;
    }
    return 0;
}
