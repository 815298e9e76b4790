#pragma once
// Scans SQL text the way the server will read it, so that the data layer can
// offer named parameters (":NAME") on top of the client's positional ones.
//
// A ":NAME" counts as a parameter only outside string literals ('...'),
// quoted identifiers ("..."), line comments (-- ...) and block comments
// (/* ... */). In an EXECUTE BLOCK only its header is scanned: the ":NAME"
// after the block's top-level AS are references to the block's own variables.
// A "?" outside those places is an unnamed positional parameter.

#include <QString>
#include <QStringList>

struct FbParsedSql
{
    QString Text;        // the SQL with every parameter written as "?"
    QStringList Names;   // one entry per "?", in order; empty for unnamed ones
};

class FbSqlParser
{
public:
    static FbParsedSql Parse(const QString &sql);
    // The first words of the statement, upper-cased, skipping blanks and
    // comments (e.g. {"EXECUTE", "BLOCK"}).
    static QStringList LeadingWords(const QString &sql, int count);
    // The index after the literal, quoted name or comment that starts at i,
    // or i itself when none starts there (always so for i outside the text).
    static qsizetype SkipInert(const QString &sql, qsizetype i);
};
