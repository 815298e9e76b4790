#include "platform/db/FbSqlParser.h"
#include "platform/db/FbScript.h"

#include <gtest/gtest.h>

namespace {

struct ParseCase
{
    const char *sql;
    const char *text;
    QStringList names;
};

// Readable case names in the test list.
void PrintTo(const ParseCase &c, std::ostream *os)
{
    *os << '"' << c.sql << '"';
}

class SqlParserCases : public ::testing::TestWithParam<ParseCase>
{
};

TEST_P(SqlParserCases, FindsOnlyRealParameters)
{
    const ParseCase &c = GetParam();
    const FbParsedSql parsed = FbSqlParser::Parse(QString::fromUtf8(c.sql));
    EXPECT_EQ(parsed.Text, QString::fromUtf8(c.text));
    EXPECT_EQ(parsed.Names, c.names);
}

INSTANTIATE_TEST_SUITE_P(
    Texts, SqlParserCases,
    ::testing::Values(
        ParseCase{"select * from T where ID = :ID and X = :x_2", "select * from T where ID = ? and X = ?", {"ID", "x_2"}},
        ParseCase{"select ':NAO' from T where A = :A", "select ':NAO' from T where A = ?", {"A"}},
        ParseCase{"select 'it''s :NAO' from T where A=:A", "select 'it''s :NAO' from T where A=?", {"A"}},
        ParseCase{"select \"COL:X\" from T -- :NAO\nwhere A = :A /* :NAO */",
                  "select \"COL:X\" from T -- :NAO\nwhere A = ? /* :NAO */", {"A"}},
        ParseCase{"update T set H = '12:30' where ID = ?", "update T set H = '12:30' where ID = ?", {""}},
        ParseCase{"insert into T values (:A, :A, :B)", "insert into T values (?, ?, ?)", {"A", "A", "B"}},
        ParseCase{"execute block (P integer = :P) returns (R integer) as\n"
                  "declare variable V integer;\nbegin V = :P; R = :V; suspend; end",
                  "execute block (P integer = ?) returns (R integer) as\n"
                  "declare variable V integer;\nbegin V = :P; R = :V; suspend; end",
                  {"P"}},
        ParseCase{"  /* lead */ EXECUTE BLOCK AS declare X int; begin X = :Y; end",
                  "  /* lead */ EXECUTE BLOCK AS declare X int; begin X = :Y; end", {}},
        ParseCase{"select q'{a :NAO}' from T where A = :A", "select q'{a :NAO}' from T where A = ?", {"A"}}));

TEST(SqlParser, SkipInertFindsNothingOutsideTheText)
{
    struct Case { const char *sql; qsizetype at, after; };
    const Case cases[] = {
        {"", 0, 0},
        {"'abc'", 5, 5},     // at the end
        {"'abc'", 9, 9},     // past the end
        {"'abc'", -1, -1},   // before the start
        {"-", 0, 0},         // half a comment opener at the end
        {"/", 0, 0},
        {"q'", 0, 0},        // too short for a q-literal
        {"'ab", 0, 3},       // unterminated: up to the end
        {"/* x", 0, 4},
        {"-- x", 0, 4},
        {"'a''b'", 0, 6},
    };
    for (const auto &c : cases)
        EXPECT_EQ(FbSqlParser::SkipInert(QString::fromUtf8(c.sql), c.at), c.after) << c.sql << " @" << c.at;
}

TEST(SqlParser, LeadingWordsSkipCommentsAndBlanks)
{
    EXPECT_EQ(FbSqlParser::LeadingWords(QStringLiteral("  -- x\n /* y */ execute\n block as"), 2),
              (QStringList{"EXECUTE", "BLOCK"}));
    EXPECT_EQ(FbSqlParser::LeadingWords(QStringLiteral("select(1)"), 3), QStringList{"SELECT"});
}

TEST(Script, SplitsOnTerminatorsAndHonoursSetTerm)
{
    const QString script = QStringLiteral(
        "/* header; with semicolon */\n"
        "SET SQL DIALECT 3;\n"
        "CREATE TABLE A (X VARCHAR(10) DEFAULT ';');\n"
        "-- comment ; here\n"
        "SET TERM ^ ;\n"
        "CREATE PROCEDURE P AS BEGIN EXIT; END^\n"
        "SET TERM ; ^\n"
        "COMMIT;\n"
        "INSERT INTO A VALUES ('a;b');\n");
    const QStringList parts = FbScript::Split(script);
    ASSERT_EQ(parts.size(), 3);
    EXPECT_EQ(parts[0], QStringLiteral("CREATE TABLE A (X VARCHAR(10) DEFAULT ';')"));
    EXPECT_EQ(parts[1], QStringLiteral("CREATE PROCEDURE P AS BEGIN EXIT; END"));
    EXPECT_EQ(parts[2], QStringLiteral("INSERT INTO A VALUES ('a;b')"));
}

} // namespace
