#pragma once
// Runs isql-style DDL scripts: statements end with the current terminator
// (";" unless "SET TERM" changes it, as procedure and trigger bodies need);
// terminators inside literals, quoted names and comments do not count.
// "SET TERM", "SET SQL DIALECT", "SET NAMES", "SET AUTODDL" and "COMMIT" are
// script directives, not statements. Each statement runs and commits on its
// own, so later statements see the objects of earlier ones.

#include <QString>
#include <QStringList>

class FbConnection;

class FbScript
{
public:
    // The statements of a script, directives removed, terminators stripped.
    static QStringList Split(const QString &script);
    // Runs every statement; on a failure raises EFbError naming the statement.
    static void Run(FbConnection &connection, const QString &script, const QString &scriptName = QString());
};
