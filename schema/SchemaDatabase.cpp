#include "schema/SchemaDatabase.h"
#include "platform/db/FbConnection.h"
#include "platform/db/FbError.h"
#include "platform/db/FbScript.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>

QStringList SchemaDatabase::Files()
{
    QDir dir(QStringLiteral(":/schema"));
    QStringList files = dir.entryList({QStringLiteral("*.sql")}, QDir::Files, QDir::Name);
    for (QString &f : files)
        f = dir.filePath(f);
    return files;
}

QString SchemaDatabase::Assinatura()
{
    QCryptographicHash hash(QCryptographicHash::Sha256);
    for (const QString &file : Files()) {
        QFile f(file);
        if (f.open(QIODevice::ReadOnly))
            hash.addData(f.readAll());
    }
    return QString::fromLatin1(hash.result().toHex());
}

void SchemaDatabase::Create(const QString &path, const QString &user, const QString &password, bool forcedWrites)
{
    if (QFile::exists(path))
        throw EFbError(QStringLiteral("O arquivo da base já existe: ") + path, {}, 0);
    FbConnectParams params;
    params.Database = path;
    params.User = user;
    params.Password = password;
    params.CharacterSet = QStringLiteral("WIN1252");
    FbConnection connection;
    try {
        connection.CreateDatabase(params, 8192, forcedWrites);
        for (const QString &file : Files()) {
            QFile f(file);
            if (!f.open(QIODevice::ReadOnly))
                throw EFbError(QStringLiteral("Não foi possível ler o arquivo do esquema: ") + file, {}, 0);
            FbScript::Run(connection, QString::fromUtf8(f.readAll()), QFileInfo(file).fileName());
        }
        connection.Close();
    } catch (...) {
        connection.Close();
        QFile::remove(path);
        throw;
    }
}
