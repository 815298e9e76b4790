#include "platform/dataset/TFilterExpression.h"

#include "platform/dataset/DataSetExceptions.h"
#include "platform/dataset/TDecimal.h"
#include "platform/dataset/TField.h"
#include "platform/dataset/TRowStore.h"

#include <QDate>
#include <QDateTime>
#include <QRegularExpression>
#include <QTime>
#include <algorithm>
#include <climits>
#include <vector>

namespace {

bool IsIntegral(int id)
{
    return id == QMetaType::Int || id == QMetaType::LongLong || id == QMetaType::UInt
        || id == QMetaType::ULongLong || id == QMetaType::Short || id == QMetaType::UShort
        || id == QMetaType::Char || id == QMetaType::SChar || id == QMetaType::UChar
        || id == QMetaType::Long || id == QMetaType::ULong;
}

bool IsFloating(int id)
{
    return id == QMetaType::Double || id == QMetaType::Float;
}

template <typename T>
int Cmp(const T &a, const T &b)
{
    return a < b ? -1 : (b < a ? 1 : 0);
}

} // namespace

namespace {

template <typename T>
const T &Held(const QVariant &v)
{
    return *static_cast<const T *>(v.constData());
}

// CompareVariants for two values known not to be Null.
int CompareValues(const QVariant &a, const QVariant &b, bool caseInsensitive)
{
    const int ta = a.metaType().id();
    const int tb = b.metaType().id();
    static const int decimalId = qMetaTypeId<TDecimal>();
    if (ta == tb) {
        switch (ta) {
        case QMetaType::Int:
            return Cmp(Held<int>(a), Held<int>(b));
        case QMetaType::LongLong:
            return Cmp(Held<qlonglong>(a), Held<qlonglong>(b));
        case QMetaType::Double:
            return Cmp(Held<double>(a), Held<double>(b));
        case QMetaType::QString:
            return Held<QString>(a).compare(Held<QString>(b),
                                            caseInsensitive ? Qt::CaseInsensitive : Qt::CaseSensitive);
        case QMetaType::QDate:
            return Cmp(a.toDate(), b.toDate());
        case QMetaType::QDateTime:
            return Cmp(a.toDateTime(), b.toDateTime());
        case QMetaType::QTime:
            return Cmp(a.toTime(), b.toTime());
        case QMetaType::Bool:
            return Cmp(int(a.toBool()), int(b.toBool()));
        case QMetaType::QByteArray:
            return Cmp(a.toByteArray(), b.toByteArray());
        default:
            if (ta == decimalId)
                return a.value<TDecimal>().Compare(b.value<TDecimal>());
            break;
        }
    }
    const bool da = ta == decimalId;
    const bool db = tb == decimalId;
    if ((da || IsIntegral(ta)) && (db || IsIntegral(tb))) {
        const TDecimal x = da ? a.value<TDecimal>() : TDecimal(a.toLongLong(), 0);
        const TDecimal y = db ? b.value<TDecimal>() : TDecimal(b.toLongLong(), 0);
        return x.Compare(y);
    }
    if ((da || IsIntegral(ta) || IsFloating(ta)) && (db || IsIntegral(tb) || IsFloating(tb)))
        return Cmp(a.toDouble(), b.toDouble());
    if (ta == QMetaType::QDate && tb == QMetaType::QDateTime)
        return Cmp(a.toDate().startOfDay(), b.toDateTime());
    if (ta == QMetaType::QDateTime && tb == QMetaType::QDate)
        return Cmp(a.toDateTime(), b.toDate().startOfDay());
    return a.toString().compare(b.toString(),
                                caseInsensitive ? Qt::CaseInsensitive : Qt::CaseSensitive);
}

} // namespace

int CompareVariants(const QVariant &a, const QVariant &b, bool caseInsensitive)
{
    const bool na = a.isNull();
    const bool nb = b.isNull();
    if (na || nb)
        return na == nb ? 0 : (na ? -1 : 1);
    return CompareValues(a, b, caseInsensitive);
}

struct TFilterExpression::Node
{
    enum Kind { Or, And, Not, Compare, IsNull, Like, In, Field, Literal } kind;
    enum Op { Eq, Ne, Lt, Le, Gt, Ge } op = Eq;
    std::unique_ptr<Node> left;
    std::unique_ptr<Node> right;
    std::vector<std::unique_ptr<Node>> list; // IN members; the terms of OR and AND
    int field = -1;
    TField *fieldPtr = nullptr;
    QVariant value;
    QRegularExpression like;
    QRegularExpression likeCi;

    // The row's value of a field operand, Null for a literal (read Operand).
    QVariant FieldValue(const TRowValues &row) const { return kind == Field ? row.Peek(field) : QVariant(); }
    const QVariant &Operand(const QVariant &fieldValue) const { return kind == Field ? fieldValue : value; }
};

namespace {

using Node = TFilterExpression::Node;

class Parser
{
public:
    Parser(const QString &text, const TFilterExpression::TFieldResolver &resolver)
        : FText(text), FResolver(resolver)
    {
        Advance();
    }

    std::unique_ptr<Node> ParseAll()
    {
        if (FTokKind == End)
            return nullptr;
        auto n = ParseOr();
        if (FTokKind != End)
            Fail(QStringLiteral("símbolo inesperado '%1'").arg(FTok));
        return n;
    }

private:
    enum TokKind { End, Ident, Str, Num, Sym };

    [[noreturn]] void Fail(const QString &what) const
    {
        throw EDatabaseError(QStringLiteral("Expressão de filtro inválida (%1): %2").arg(what, FText));
    }

    void Advance()
    {
        while (FPos < FText.size() && FText[FPos].isSpace())
            ++FPos;
        FTok.clear();
        if (FPos >= FText.size()) {
            FTokKind = End;
            return;
        }
        const QChar c = FText[FPos];
        if (c == u'\'') {
            ++FPos;
            while (true) {
                if (FPos >= FText.size())
                    Fail(QStringLiteral("texto sem apóstrofo de fechamento"));
                if (FText[FPos] == u'\'') {
                    if (FPos + 1 < FText.size() && FText[FPos + 1] == u'\'') {
                        FTok += u'\'';
                        FPos += 2;
                        continue;
                    }
                    ++FPos;
                    break;
                }
                FTok += FText[FPos++];
            }
            FTokKind = Str;
            return;
        }
        if (c == u'[' || c == u'"') {
            const QChar close = c == u'[' ? u']' : u'"';
            const int end = FText.indexOf(close, FPos + 1);
            if (end < 0)
                Fail(QStringLiteral("nome de campo sem fechamento"));
            FTok = FText.mid(FPos + 1, end - FPos - 1);
            FPos = end + 1;
            FTokKind = Ident;
            FQuotedIdent = true;
            return;
        }
        FQuotedIdent = false;
        if (c.isDigit() || (c == u'-' && FPos + 1 < FText.size() && FText[FPos + 1].isDigit()
                            && FPrevAllowsSign)) {
            const int start = FPos++;
            while (FPos < FText.size() && (FText[FPos].isDigit() || FText[FPos] == u'.'))
                ++FPos;
            FTok = FText.mid(start, FPos - start);
            FTokKind = Num;
            FPrevAllowsSign = false;
            return;
        }
        if (c.isLetter() || c == u'_') {
            const int start = FPos++;
            while (FPos < FText.size()
                   && (FText[FPos].isLetterOrNumber() || FText[FPos] == u'_' || FText[FPos] == u'$'))
                ++FPos;
            FTok = FText.mid(start, FPos - start);
            FTokKind = Ident;
            FPrevAllowsSign = IsKeyword("AND") || IsKeyword("OR") || IsKeyword("NOT")
                || IsKeyword("LIKE") || IsKeyword("IN");
            return;
        }
        static const QString two[] = {QStringLiteral("<>"), QStringLiteral("<="),
                                      QStringLiteral(">="), QStringLiteral("!=")};
        for (const QString &s : two) {
            if (FText.mid(FPos, 2) == s) {
                FTok = s;
                FPos += 2;
                FTokKind = Sym;
                FPrevAllowsSign = true;
                return;
            }
        }
        if (QStringLiteral("=<>(),").contains(c)) {
            FTok = c;
            ++FPos;
            FTokKind = Sym;
            FPrevAllowsSign = c != u')';
            return;
        }
        Fail(QStringLiteral("caractere inesperado '%1'").arg(c));
    }

    bool IsKeyword(const char *kw) const
    {
        return FTokKind == Ident && !FQuotedIdent
            && FTok.compare(QLatin1String(kw), Qt::CaseInsensitive) == 0;
    }
    bool IsSym(const char *s) const { return FTokKind == Sym && FTok == QLatin1String(s); }
    void Expect(const char *s)
    {
        if (!IsSym(s))
            Fail(QStringLiteral("esperado '%1'").arg(QLatin1String(s)));
        Advance();
    }

    std::unique_ptr<Node> Make(Node::Kind kind)
    {
        auto n = std::make_unique<Node>();
        n->kind = kind;
        return n;
    }

    // A chain of OR (or AND) terms is one node holding them all, so a filter of
    // thousands of terms is not a tree thousands of levels deep.
    std::unique_ptr<Node> ParseOr()
    {
        auto first = ParseAnd();
        if (!IsKeyword("OR"))
            return first;
        auto n = Make(Node::Or);
        n->list.push_back(std::move(first));
        while (IsKeyword("OR")) {
            Advance();
            n->list.push_back(ParseAnd());
        }
        return n;
    }

    std::unique_ptr<Node> ParseAnd()
    {
        auto first = ParseNot();
        if (!IsKeyword("AND"))
            return first;
        auto n = Make(Node::And);
        n->list.push_back(std::move(first));
        while (IsKeyword("AND")) {
            Advance();
            n->list.push_back(ParseNot());
        }
        return n;
    }

    // Parentheses and NOT nest by recursion; the depth is bounded so that no
    // text can exhaust the stack while parsing, evaluating or freeing the tree.
    static constexpr int MaxNesting = 256;

    std::unique_ptr<Node> ParseNot()
    {
        if (FNesting >= MaxNesting)
            Fail(QStringLiteral("expressão aninhada demais"));
        ++FNesting;
        auto n = ParseNotNested();
        --FNesting;
        return n;
    }

    std::unique_ptr<Node> ParseNotNested()
    {
        if (IsKeyword("NOT")) {
            Advance();
            auto n = Make(Node::Not);
            n->left = ParseNot();
            return n;
        }
        if (IsSym("(")) {
            // A parenthesis may open a sub-expression or, rarely, an operand;
            // sub-expressions are what filters use.
            Advance();
            auto inner = ParseOr();
            Expect(")");
            return inner;
        }
        return ParseCompare();
    }

    std::unique_ptr<Node> ParseOperand()
    {
        if (FTokKind == Str) {
            auto n = Make(Node::Literal);
            n->value = FTok;
            Advance();
            return n;
        }
        if (FTokKind == Num) {
            auto n = Make(Node::Literal);
            bool ok = false;
            if (FTok.contains(u'.')) {
                n->value = FTok.toDouble(&ok);
            } else {
                const qlonglong v = FTok.toLongLong(&ok);
                n->value = (v >= INT_MIN && v <= INT_MAX) ? QVariant(int(v)) : QVariant(v);
            }
            if (!ok)
                Fail(QStringLiteral("número inválido '%1'").arg(FTok));
            Advance();
            return n;
        }
        if (FTokKind == Ident) {
            if (!FQuotedIdent) {
                if (IsKeyword("NULL")) {
                    Advance();
                    return Make(Node::Literal);
                }
                if (IsKeyword("TRUE") || IsKeyword("FALSE")) {
                    auto n = Make(Node::Literal);
                    n->value = IsKeyword("TRUE");
                    Advance();
                    return n;
                }
            }
            TField *f = FResolver(FTok);
            if (!f)
                Fail(QStringLiteral("campo '%1' não encontrado").arg(FTok));
            auto n = Make(Node::Field);
            n->field = f->Index();
            n->fieldPtr = f;
            Advance();
            return n;
        }
        Fail(FTokKind == End ? QStringLiteral("fim inesperado")
                             : QStringLiteral("símbolo inesperado '%1'").arg(FTok));
    }

    // A literal compared with a field takes the field's type once, here.
    void Adapt(Node &maybeLiteral, const Node &other)
    {
        if (maybeLiteral.kind != Node::Literal || other.kind != Node::Field
            || maybeLiteral.value.isNull())
            return;
        try {
            maybeLiteral.value = other.fieldPtr->Coerce(maybeLiteral.value);
        } catch (const EDatabaseError &) {
            Fail(QStringLiteral("valor '%1' incompatível com o campo '%2'")
                     .arg(maybeLiteral.value.toString(), other.fieldPtr->FieldName()));
        }
    }

    static QRegularExpression LikePattern(const QString &pattern, bool ci)
    {
        QString rx;
        for (const QChar c : pattern) {
            if (c == u'%' || c == u'*')
                rx += QStringLiteral(".*");
            else if (c == u'_')
                rx += u'.';
            else
                rx += QRegularExpression::escape(QString(c));
        }
        return QRegularExpression(QRegularExpression::anchoredPattern(rx),
                                  ci ? QRegularExpression::CaseInsensitiveOption
                                     : QRegularExpression::NoPatternOption);
    }

    std::unique_ptr<Node> ParseCompare()
    {
        auto left = ParseOperand();
        if (IsKeyword("IS")) {
            Advance();
            bool negate = false;
            if (IsKeyword("NOT")) {
                negate = true;
                Advance();
            }
            if (!IsKeyword("NULL"))
                Fail(QStringLiteral("esperado NULL"));
            Advance();
            auto n = Make(Node::IsNull);
            n->left = std::move(left);
            if (!negate)
                return n;
            auto neg = Make(Node::Not);
            neg->left = std::move(n);
            return neg;
        }
        bool negate = false;
        if (IsKeyword("NOT")) {
            negate = true;
            Advance();
            if (!IsKeyword("LIKE") && !IsKeyword("IN"))
                Fail(QStringLiteral("esperado LIKE ou IN"));
        }
        std::unique_ptr<Node> result;
        if (IsKeyword("LIKE")) {
            Advance();
            auto right = ParseOperand();
            if (right->kind != Node::Literal)
                Fail(QStringLiteral("LIKE exige um texto"));
            auto n = Make(Node::Like);
            n->like = LikePattern(right->value.toString(), false);
            n->likeCi = LikePattern(right->value.toString(), true);
            n->left = std::move(left);
            result = std::move(n);
        } else if (IsKeyword("IN")) {
            Advance();
            Expect("(");
            auto n = Make(Node::In);
            while (true) {
                auto item = ParseOperand();
                Adapt(*item, *left);
                n->list.push_back(std::move(item));
                if (IsSym(",")) {
                    Advance();
                    continue;
                }
                break;
            }
            Expect(")");
            n->left = std::move(left);
            result = std::move(n);
        } else if (FTokKind == Sym && !IsSym("(") && !IsSym(")") && !IsSym(",")) {
            const QString op = FTok;
            Advance();
            auto right = ParseOperand();
            Adapt(*right, *left);
            Adapt(*left, *right);
            auto n = Make(Node::Compare);
            if (op == u"=")
                n->op = Node::Eq;
            else if (op == u"<>" || op == u"!=")
                n->op = Node::Ne;
            else if (op == u"<")
                n->op = Node::Lt;
            else if (op == u"<=")
                n->op = Node::Le;
            else if (op == u">")
                n->op = Node::Gt;
            else
                n->op = Node::Ge;
            n->left = std::move(left);
            n->right = std::move(right);
            result = std::move(n);
        } else {
            // A bare boolean field or literal.
            auto n = Make(Node::Compare);
            n->op = Node::Eq;
            n->left = std::move(left);
            n->right = Make(Node::Literal);
            n->right->value = true;
            result = std::move(n);
        }
        if (!negate)
            return result;
        auto neg = Make(Node::Not);
        neg->left = std::move(result);
        return neg;
    }

    QString FText;
    const TFilterExpression::TFieldResolver &FResolver;
    int FPos = 0;
    TokKind FTokKind = End;
    QString FTok;
    bool FQuotedIdent = false;
    bool FPrevAllowsSign = true;
    int FNesting = 0;
};

bool Eval(const Node &n, const TRowValues &row, bool ci)
{
    switch (n.kind) {
    case Node::Or:
        return std::any_of(n.list.cbegin(), n.list.cend(), [&](const auto &t) { return Eval(*t, row, ci); });
    case Node::And:
        return std::all_of(n.list.cbegin(), n.list.cend(), [&](const auto &t) { return Eval(*t, row, ci); });
    case Node::Not:
        return !Eval(*n.left, row, ci);
    case Node::IsNull:
        return n.left->kind == Node::Field ? row.IsNull(n.left->field) : n.left->value.isNull();
    case Node::Like: {
        const QVariant held = n.left->FieldValue(row);
        const QVariant &v = n.left->Operand(held);
        if (v.isNull())
            return false;
        const QRegularExpression &re = ci ? n.likeCi : n.like;
        if (v.typeId() == QMetaType::QString)
            return re.match(*static_cast<const QString *>(v.constData())).hasMatch();
        return re.match(v.toString()).hasMatch();
    }
    case Node::In: {
        const QVariant held = n.left->FieldValue(row);
        const QVariant &v = n.left->Operand(held);
        if (v.isNull())
            return false;
        for (const auto &item : n.list) {
            const QVariant itemHeld = item->FieldValue(row);
            if (!item->value.isNull() && CompareValues(v, item->Operand(itemHeld), ci) == 0)
                return true;
        }
        return false;
    }
    case Node::Compare: {
        const QVariant heldA = n.left->FieldValue(row);
        const QVariant heldB = n.right->FieldValue(row);
        const QVariant &a = n.left->Operand(heldA);
        const QVariant &b = n.right->Operand(heldB);
        if (a.isNull() || b.isNull())
            return false;
        const int c = CompareValues(a, b, ci);
        switch (n.op) {
        case Node::Eq:
            return c == 0;
        case Node::Ne:
            return c != 0;
        case Node::Lt:
            return c < 0;
        case Node::Le:
            return c <= 0;
        case Node::Gt:
            return c > 0;
        case Node::Ge:
            return c >= 0;
        }
        return false;
    }
    case Node::Field:
    case Node::Literal: {
        const QVariant held = n.FieldValue(row);
        return n.Operand(held).toBool();
    }
    }
    return false;
}

} // namespace

TFilterExpression::TFilterExpression(const QString &text, const TFieldResolver &resolver)
{
    Parser p(text, resolver);
    FRoot = p.ParseAll();
}

TFilterExpression::~TFilterExpression() = default;

bool TFilterExpression::Evaluate(const TRowValues &row, bool caseInsensitive) const
{
    return !FRoot || Eval(*FRoot, row, caseInsensitive);
}
