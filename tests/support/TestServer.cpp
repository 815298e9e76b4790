#include "tests/support/TestServer.h"

#include <QProcess>
#include <QProcessEnvironment>

namespace {

const char *const HostVar = "QS_FB_SERVER_HOST";
const char *const PortVar = "QS_FB_SERVER_PORT";
const char *const UserVar = "QS_FB_SERVER_USER";
const char *const PasswordVar = "QS_FB_SERVER_PASSWORD";

} // namespace

QString TestServer::MissingReason()
{
    QStringList missing;
    for (const char *name : {HostVar, PortVar, PasswordVar})
        if (qEnvironmentVariableIsEmpty(name))
            missing << QString::fromLatin1(name);
    bool portOk = false;
    const int port = qEnvironmentVariableIntValue(PortVar, &portOk);
    if (missing.isEmpty() && (!portOk || port <= 0 || port > 65535))
        return QStringLiteral("%1 is not a TCP port").arg(QString::fromLatin1(PortVar));
    if (missing.isEmpty())
        return QString();
    return QStringLiteral("no test Firebird server: %1 not set (scripts/test.sh starts one and sets them)")
        .arg(missing.join(QStringLiteral(", ")));
}

std::optional<TestServer> TestServer::FromEnvironment()
{
    if (!MissingReason().isEmpty())
        return std::nullopt;
    TestServer s;
    s.Host = qEnvironmentVariable(HostVar);
    s.Port = qEnvironmentVariableIntValue(PortVar);
    s.User = qEnvironmentVariable(UserVar, QStringLiteral("SYSDBA"));
    s.Password = qEnvironmentVariable(PasswordVar);
    return s;
}

TConexao TestServer::Conexao(const QString &path) const
{
    TConexao c;
    c.IP = Host;
    c.Porta = Port;
    c.Alias = path;
    c.User = User;
    c.Senha = Password;
    return c;
}

QString TestServer::ConnectionString(const QString &path) const
{
    return Host + QLatin1Char('/') + QString::number(Port) + QLatin1Char(':') + path;
}

bool TestServer::PostEvents(const QString &path, const QStringList &names, QString *error) const
{
    QProcess tool;
    // The password travels in the environment: a command line is public.
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QString::fromLatin1(UserVar), User);
    env.insert(QString::fromLatin1(PasswordVar), Password);
    tool.setProcessEnvironment(env);
    tool.start(QStringLiteral(QS_TEST_POST_EVENT_TOOL), QStringList{ConnectionString(path)} + names);
    const bool finished = tool.waitForFinished(60000);
    if (finished && tool.exitStatus() == QProcess::NormalExit && tool.exitCode() == 0)
        return true;
    if (!finished)
        tool.kill();
    if (error)
        *error = finished ? QStringLiteral("exit %1: %2").arg(tool.exitCode()).arg(QString::fromLocal8Bit(tool.readAllStandardError()))
                          : QStringLiteral("the tool did not end: ") + tool.errorString();
    return false;
}
