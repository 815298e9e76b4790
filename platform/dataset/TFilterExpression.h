#pragma once
// A dataset filter text compiled once into a tree that is evaluated on each
// row's values, so filtering 100,000 rows does not parse anything per row.
//
// Grammar (keywords ignore case):
//   expr    := and { OR and }
//   and     := not { AND not }
//   not     := NOT not | '(' expr ')' | compare
//   compare := operand [ ( '=' | '<>' | '!=' | '<' | '<=' | '>' | '>=' ) operand
//                      | IS [NOT] NULL | [NOT] LIKE operand
//                      | [NOT] IN '(' operand { ',' operand } ')' ]
//   operand := field | [field name] | 'text' ('' inside) | number | NULL | TRUE | FALSE
// A comparison that meets a Null is false; "IS NULL" tests for it. Literals
// compared with a field take the field's type when the filter is compiled.

#include <QList>
#include <QString>
#include <QVariant>
#include <functional>
#include <memory>

class TField;
class TRowValues;

// Orders two values of one column: Null first, then by value. Mixed numeric
// kinds compare by value; texts optionally ignoring case.
int CompareVariants(const QVariant &a, const QVariant &b, bool caseInsensitive = false);

class TFilterExpression
{
public:
    using TFieldResolver = std::function<TField *(const QString &name)>;

    // Raises EDatabaseError naming the problem when the text does not parse
    // or names an unknown field.
    TFilterExpression(const QString &text, const TFieldResolver &resolver);
    ~TFilterExpression();

    bool Evaluate(const TRowValues &row, bool caseInsensitive) const;
    bool IsEmpty() const { return !FRoot; }

    struct Node;

private:
    std::unique_ptr<Node> FRoot;
};
