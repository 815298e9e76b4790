#include "tests/support/TestDatabase.h"
#include "schema/SchemaDatabase.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QMutex>
#include <QMutexLocker>

#include <stdexcept>

#include <cstdio>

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

// The template is shared by every test process of a run (ctest starts one
// process per test): it lives in the temp folder under the hash of the schema
// files, is built once by whichever process needs it first and published with
// an atomic rename, so a process never copies a half-built file. A changed
// schema gets a new name; the old file is simply left behind.
QString TestDatabase::TemplatePath()
{
    PrepareEnvironment();
    static QMutex mutex;
    static QString path;
    QMutexLocker lock(&mutex);
    if (!path.isEmpty())
        return path;
    QCryptographicHash hash(QCryptographicHash::Sha1);
    hash.addData("template-v1");
    for (const QString &file : SchemaDatabase::Files()) {
        QFile f(file);
        if (f.open(QIODevice::ReadOnly)) {
            hash.addData(file.toUtf8());
            hash.addData(f.readAll());
        }
    }
    const QString folder = QDir::tempPath() + QStringLiteral("/quillon-schema-templates");
    QDir().mkpath(folder);
    const QString shared = folder + QLatin1Char('/') + QString::fromLatin1(hash.result().toHex()) + QStringLiteral(".fdb");
    if (!QFile::exists(shared)) {
        const QString building = ProcessFolder().filePath(QStringLiteral("template.fdb"));
        SchemaDatabase::Create(building, User(), Password(), false);
        const QString staged = shared + QStringLiteral(".") + QString::number(QCoreApplication::applicationPid());
        QFile::remove(staged);
        if (!QFile::copy(building, staged))
            throw std::runtime_error("cannot stage the template database");
        // rename(2) replaces atomically; another process may have won the race.
        if (::rename(QFile::encodeName(staged).constData(), QFile::encodeName(shared).constData()) != 0)
            QFile::remove(staged);
        QFile::remove(building);
    }
    path = shared;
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

TConexao TestDatabase::Conexao() const
{
    TConexao c;
    c.Alias = FPath;
    c.User = User();
    c.Senha = Password();
    return c;
}

FbConnectParams TestDatabase::Params(const QString &charset) const
{
    FbConnectParams p;
    p.Database = FPath;
    p.User = User();
    p.Password = Password();
    p.CharacterSet = charset;
    return p;
}
