#pragma once
// Creates a new database file from the schema files embedded under
// ":/schema/" (NNN_area.sql, applied in file-name order). The program's first
// run creates its base with it; the tests build their template base with it.

#include <QString>
#include <QStringList>

class SchemaDatabase
{
public:
    // The embedded schema files, in the order they are applied.
    static QStringList Files();
    // A digest of the embedded schema files: two builds with the same tables
    // give the same text.
    static QString Assinatura();
    // Creates the file (which must not exist) with the WIN1252 character set
    // and dialect 3, then applies every schema file. A failure removes the
    // half-built file and raises EFbError naming the file and statement.
    // forcedWrites false is for throw-away files.
    static void Create(const QString &path, const QString &user = QStringLiteral("SYSDBA"),
                       const QString &password = QString(), bool forcedWrites = true);
};
