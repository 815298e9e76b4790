// Bounded fuzzing of the ":NAME" parameter scanner with generated SQL texts.

#include "platform/db/FbScript.h"
#include "platform/db/FbSqlParser.h"
#include "tests/support/FuzzInput.h"

#include <gtest/gtest.h>

namespace {

const QStringList &SqlTokens()
{
    static const QStringList tokens = {
        "select", "*", "from", "T", "where", "ID", "=", ":ID", ":x_2", ":NOME", ":\"Nome Citado\"", ":\"",
        ":", "::", "?", "'texto'", "'it''s'", "''", "'12:30'", "\"COL:X\"", "\"\"", "-- :NAO\n", "--",
        "/* :NAO */", "/*", "*/", "q'{a :NAO}'", "q'(x)'", "q'", "Q'[", "]'", "execute", "block", "as",
        "AS", "begin", "end", ";", "(", ")", ",", "declare", "variable", ":V", "ß", ":ßeta", ":$x", "\n",
        "returns", "integer", "suspend", "SET TERM ^ ;", "^", "SET TERM ; ^", "commit", "insert into T values",
    };
    return tokens;
}

const QStringList &SqlSamples()
{
    static const QStringList samples = {
        "select * from T where ID = :ID and X = :x_2",
        "select 'it''s :NAO' from T where A=:A",
        "select \"COL:X\" from T -- :NAO\nwhere A = :A /* :NAO */",
        "execute block (P integer = :P) returns (R integer) as\ndeclare variable V integer;\nbegin V = :P; end",
        "select q'{a :NAO}' from T where A = :A and B = :\"b c\"",
        "update T set H = '12:30' where ID = ?",
    };
    return samples;
}

// What the scanner promises for any text: every parameter becomes one "?";
// the rewritten text holds exactly one placeholder per listed parameter, in
// places the scanner itself still reads as placeholders; SkipInert never
// leaves the text.
void CheckParse(const QString &sql)
{
    const FbParsedSql parsed = FbSqlParser::Parse(sql);
    ASSERT_LE(parsed.Text.size(), sql.size());
    for (const QString &name : parsed.Names)
        if (!name.isEmpty())
            ASSERT_TRUE(sql.contains(QLatin1Char(':') + name) || sql.contains(QStringLiteral(":\"") + name + u'"'))
                << name.toStdString();

    const FbParsedSql again = FbSqlParser::Parse(parsed.Text);
    ASSERT_EQ(again.Text, parsed.Text);
    ASSERT_EQ(again.Names.size(), parsed.Names.size());
    for (const QString &name : again.Names)
        ASSERT_TRUE(name.isEmpty());

    const qsizetype n = sql.size();
    // Every position of a short text, a sample of a long one, and the edges.
    const qsizetype step = n <= 600 ? 1 : n / 300;
    for (qsizetype i = -1; i <= n + 1; i += (i < 0 || i >= n - 1) ? 1 : step) {
        const qsizetype j = FbSqlParser::SkipInert(sql, i);
        if (i < 0 || i >= n)
            ASSERT_EQ(j, i) << "at " << i;
        else
            ASSERT_TRUE(j >= i && j <= n) << "at " << i << " gave " << j;
    }

    const QStringList words = FbSqlParser::LeadingWords(sql, 3);
    ASSERT_LE(words.size(), 3);
    for (const QString &w : words)
        ASSERT_EQ(w, w.toUpper());
    FbScript::Split(sql);
}

TEST(SqlParserFuzz, GeneratedTextsKeepPlaceholdersAndNamesInStep)
{
    FuzzInput gen(20261217);
    for (int k = 0; k < 4000; ++k) {
        const QString sql = gen.Text(SqlTokens(), SqlSamples());
        CheckParse(sql);
        if (::testing::Test::HasFatalFailure()) {
            ADD_FAILURE() << "input " << k << ": " << FuzzInput::Show(sql);
            return;
        }
    }
}

} // namespace
