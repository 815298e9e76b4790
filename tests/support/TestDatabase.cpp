#include "tests/support/TestDatabase.h"
#include "schema/SchemaDatabase.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QMutex>
#include <QMutexLocker>

#include <stdexcept>

namespace {

QTemporaryDir &ProcessFolder()
{
    static QTemporaryDir dir(QDir::tempPath() + QStringLiteral("/quillon-test-XXXXXX"));
    return dir;
}

} // namespace

void TestDatabase::PrepareEnvironment()
{
    static QMutex mutex;
    static bool done = false;
    QMutexLocker lock(&mutex);
    if (done)
        return;
    done = true;
    QTemporaryDir &dir = ProcessFolder();
    if (!dir.isValid())
        throw std::runtime_error("cannot create the test process folder");
    if (qEnvironmentVariableIsEmpty("FIREBIRD_LOCK")) {
        QDir(dir.path()).mkpath(QStringLiteral("lock"));
        qputenv("FIREBIRD_LOCK", (dir.path() + QStringLiteral("/lock")).toLocal8Bit());
    }
    if (qEnvironmentVariableIsEmpty("FIREBIRD_TMP")) {
        QDir(dir.path()).mkpath(QStringLiteral("tmp"));
        qputenv("FIREBIRD_TMP", (dir.path() + QStringLiteral("/tmp")).toLocal8Bit());
    }
}

QString TestDatabase::TemplatePath()
{
    PrepareEnvironment();
    static QMutex mutex;
    static QString path;
    QMutexLocker lock(&mutex);
    if (path.isEmpty()) {
        const QString candidate = ProcessFolder().filePath(QStringLiteral("template.fdb"));
        SchemaDatabase::Create(candidate, User(), Password(), false);
        path = candidate;
    }
    return path;
}

TestDatabase::TestDatabase()
    : FDir(QDir::tempPath() + QStringLiteral("/quillon-db-XXXXXX"))
{
    if (!FDir.isValid())
        throw std::runtime_error("cannot create a temporary folder for the test database");
    FPath = FDir.filePath(QStringLiteral("base.fdb"));
    if (!QFile::copy(TemplatePath(), FPath))
        throw std::runtime_error("cannot copy the template database");
    QFile::setPermissions(FPath, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
}

TestDatabase::~TestDatabase() = default;

FbConnectParams TestDatabase::Params(const QString &charset) const
{
    FbConnectParams p;
    p.Database = FPath;
    p.User = User();
    p.Password = Password();
    p.CharacterSet = charset;
    return p;
}
