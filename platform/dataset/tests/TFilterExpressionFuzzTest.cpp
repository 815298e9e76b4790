// Bounded fuzzing of dataset filter expressions with generated texts.

#include "platform/dataset/DataSetExceptions.h"
#include "platform/dataset/TField.h"
#include "platform/dataset/TFilterExpression.h"
#include "platform/dataset/TRowStore.h"
#include "platform/dataset/TMemTable.h"
#include "tests/support/FuzzInput.h"

#include <QDate>
#include <gtest/gtest.h>

#include <memory>
#include <optional>

namespace {

// A table with one field of each kind filters compare, and a few rows of
// values (Nulls among them) to evaluate filters on.
struct FilterTable
{
    TMemTable Table;
    QList<QList<QVariant>> Rows;

    FilterTable()
    {
        Table.FieldDefs().Add("K", TFieldType::ftInteger);
        Table.FieldDefs().Add("N", TFieldType::ftString, 40);
        Table.FieldDefs().Add("V", TFieldType::ftFloat);
        Table.FieldDefs().Add("D", TFieldType::ftDate);
        Table.FieldDefs().Add("B", TFieldType::ftBoolean);
        Table.CreateDataSet();
        const QList<QList<QVariant>> raw = {
            {1, QStringLiteral("abc"), 1.5, QDate(2024, 1, 31), true},
            {-3, QStringLiteral("it's ß"), -0.25, QDate(1899, 12, 30), false},
            {QVariant(), QVariant(), QVariant(), QVariant(), QVariant()},
            {2147483647, QString(), 1e300, QDate(9999, 12, 31), true},
        };
        for (const auto &values : raw) {
            QList<QVariant> row;
            for (int i = 0; i < values.size(); ++i)
                row << (values[i].isNull() ? QVariant() : Table.Fields(i)->Coerce(values[i]));
            Rows << row;
        }
    }

    // The compiled filter, or nothing when the text is refused as it should
    // be (EDatabaseError); any other exception fails the test.
    std::unique_ptr<TFilterExpression> Compile(const QString &text, QString *refusal = nullptr)
    {
        try {
            return std::make_unique<TFilterExpression>(text, [this](const QString &n) { return Table.FindField(n); });
        } catch (const EDatabaseError &e) {
            if (refusal)
                *refusal = e.Message();
            return nullptr;
        }
    }
};

const QStringList &FilterTokens()
{
    static const QStringList tokens = {
        "K", "N", "V", "D", "B", "k", "n", "[K]", "\"N\"", "[nada]", "[", "AND", "OR", "NOT", "LIKE", "IN",
        "IS", "NULL", "TRUE", "FALSE", "and", "or", "not", "like", "in", "is", "=", "<>", "!=", "<", "<=",
        ">", ">=", "(", ")", ",", "'abc'", "'it''s ß'", "''", "'ß%'", "'%a_'", "'%%%%%%%%b'", "'2024-01-31'",
        "'31/01/2024'", "'x", "12", "-3", "1.5", "1.2.3", "-", "99999999999999999999", "2147483648", "%",
        "*", "_", "ß", "$",
    };
    return tokens;
}

const QStringList &FilterSamples()
{
    static const QStringList samples = {
        "K > 1 AND N LIKE 'a%'",
        "NOT (B) OR D IS NULL",
        "K IN (1, 2, -3)",
        "N NOT IN ('abc', 'it''s ß')",
        "(K <> 3) and (N = 'x' or V >= 1.5)",
        "D >= '2024-01-01' AND D <= '31/12/2024' AND N IS NOT NULL",
        "[K] = -3 or \"N\" like '%ß'",
    };
    return samples;
}

TEST(TFilterExpressionFuzz, GeneratedTextsCompileOrAreRefusedAndNotNegates)
{
    FilterTable t;
    FuzzInput gen(31012024);
    int compiled = 0;
    for (int k = 0; k < 4000; ++k) {
        const QString text = gen.Text(FilterTokens(), FilterSamples());
        SCOPED_TRACE("input " + std::to_string(k) + ": " + FuzzInput::Show(text));
        std::unique_ptr<TFilterExpression> f;
        ASSERT_NO_THROW(f = t.Compile(text));
        if (!f || f->IsEmpty())
            continue;
        ++compiled;
        // Wrapping a filter that compiled keeps it valid, and NOT flips it.
        QString refusal;
        const auto negated = t.Compile(QStringLiteral("NOT (") + text + u')', &refusal);
        ASSERT_TRUE(negated || refusal.contains(QStringLiteral("aninhada"))) << refusal.toStdString();
        for (const auto &row : t.Rows) {
            for (const bool ci : {false, true}) {
                const bool accepted = f->Evaluate(TRowValues(row), ci);
                if (negated)
                    ASSERT_EQ(negated->Evaluate(TRowValues(row), ci), !accepted);
            }
        }
    }
    EXPECT_GT(compiled, 100); // the generator reaches past the parser's first errors
}

TEST(TFilterExpressionFuzz, DeepNestingIsRefusedAndLongChainsStillWork)
{
    FilterTable t;
    struct Case { QString text; bool compiles; };
    const Case cases[] = {
        {QString(50000, u'('), false},
        {QStringLiteral("NOT ").repeated(50000) + QStringLiteral("B"), false},
        {QString(100, u'(') + QStringLiteral("K = 1") + QString(100, u')'), true},
        {QStringLiteral("NOT ").repeated(100) + QStringLiteral("B"), true},
    };
    for (const auto &c : cases) {
        QString refusal;
        const auto f = t.Compile(c.text, &refusal);
        EXPECT_EQ(bool(f), c.compiles) << FuzzInput::Show(c.text);
        if (!c.compiles)
            EXPECT_TRUE(refusal.contains(QStringLiteral("aninhada"))) << refusal.toStdString();
    }

    // Thousands of OR (or AND) terms are one level, not thousands.
    QStringList termos;
    for (int i = 0; i < 50000; ++i)
        termos << QStringLiteral("K = %1").arg(i + 2);
    const auto ou = t.Compile(termos.join(QStringLiteral(" OR ")) + QStringLiteral(" OR K = 1"));
    ASSERT_TRUE(ou);
    EXPECT_TRUE(ou->Evaluate(TRowValues(t.Rows[0]), false));  // K = 1
    EXPECT_FALSE(ou->Evaluate(TRowValues(t.Rows[1]), false)); // K = -3
    const auto e = t.Compile(QStringLiteral("K = 1 AND ").repeated(50000) + QStringLiteral("B"));
    ASSERT_TRUE(e);
    EXPECT_TRUE(e->Evaluate(TRowValues(t.Rows[0]), false));
    EXPECT_FALSE(e->Evaluate(TRowValues(t.Rows[2]), false));
}

} // namespace
