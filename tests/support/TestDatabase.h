#pragma once
// Test databases: each TestDatabase is a fresh embedded Firebird file in a
// temporary folder of its own, removed when the object goes. Files are copies
// of one template built from the schema (a closed .fdb copied is a valid
// database), shared by every test process through the temp folder under the
// schema's hash, so a growing schema does not slow every test.
//
// Safe under `ctest -j`: every test process uses its own files, and its own
// engine lock and temp folders (FIREBIRD_LOCK, FIREBIRD_TMP), set before the
// engine starts unless the caller already set them.

#include "core/data/TConexao.h"
#include "platform/db/FbConnection.h"

#include <QString>
#include <QTemporaryDir>

#include <memory>

class TestDatabase
{
public:
    TestDatabase();
    ~TestDatabase();
    TestDatabase(const TestDatabase &) = delete;
    TestDatabase &operator=(const TestDatabase &) = delete;

    // The database file path (embedded: a plain path, no host).
    const QString &Path() const { return FPath; }
    // Parameters for a direct FbConnection to this file.
    FbConnectParams Params(const QString &charset = QString()) const;
    // The same file as the system's connection data (embedded: no server).
    TConexao Conexao() const;
    // The folder that holds the file; other scratch files may go there.
    QString Folder() const { return FDir.path(); }

    // Sets the engine's per-process folders; called by the constructor.
    static void PrepareEnvironment();
    // The schema template, built on first use by the first process that needs it.
    static QString TemplatePath();

    static QString User() { return QStringLiteral("SYSDBA"); }
    static QString Password() { return QStringLiteral("masterkey"); }

private:
    QTemporaryDir FDir;
    QString FPath;
};
