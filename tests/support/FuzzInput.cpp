#include "tests/support/FuzzInput.h"

#include <algorithm>
#include <cstdio>
#include <string>

FuzzInput::FuzzInput(quint32 seed) : FRandom(seed)
{
}

int FuzzInput::Bounded(int n)
{
    return int(FRandom.bounded(quint32(n)));
}

bool FuzzInput::Chance(int percent)
{
    return Bounded(100) < percent;
}

const QStringList &FuzzInput::Hostile()
{
    static const QStringList pieces = {
        QStringLiteral("'"),       QStringLiteral("''"),     QStringLiteral("\""),      QStringLiteral("\"\""),
        QStringLiteral("`"),       QStringLiteral("\\"),     QStringLiteral("--"),      QStringLiteral("/*"),
        QStringLiteral("*/"),      QStringLiteral("//"),     QStringLiteral(";"),       QStringLiteral("#"),
        QStringLiteral("["),       QStringLiteral("]"),      QStringLiteral("{"),       QStringLiteral("}"),
        QStringLiteral("("),       QStringLiteral(")"),      QStringLiteral("<"),       QStringLiteral(">"),
        QStringLiteral("="),       QStringLiteral(":"),      QStringLiteral("?"),       QStringLiteral("%"),
        QStringLiteral("&"),       QStringLiteral("-"),      QStringLiteral("."),       QStringLiteral(","),
        QStringLiteral(" "),       QStringLiteral("\t"),     QStringLiteral("\n"),      QStringLiteral("\r\n"),
        QStringLiteral("\r"),      QString(QChar(0)),        QStringLiteral("\x01"),    QStringLiteral("\x7f"),
        QStringLiteral("ß"),       QStringLiteral("ç"),      QStringLiteral("Ã"),       QStringLiteral("€"),
        QStringLiteral("\u00a0"),  QStringLiteral("\u2028"), QStringLiteral("\ufeff"),  QStringLiteral("\ufffd"),
        QStringLiteral("٣"),       QStringLiteral("日本"),   QStringLiteral("😀"),      QString(QChar(0xD800)),
        QString(QChar(0xDC00)),    QStringLiteral("0"),      QStringLiteral("-1"),      QStringLiteral("2147483648"),
        QStringLiteral("99999999999999999999"), QStringLiteral("1e308"), QStringLiteral("1.5"), QStringLiteral("NULL"),
    };
    return pieces;
}

QByteArray FuzzInput::Bytes(int maxLength)
{
    QByteArray out(Bounded(maxLength + 1), Qt::Uninitialized);
    for (char &c : out)
        c = char(Bounded(256));
    return out;
}

QString FuzzInput::BytesAsText(int maxLength)
{
    return QString::fromUtf8(Bytes(maxLength));
}

QString FuzzInput::Tokens(const QStringList &tokens, int maxTokens)
{
    const int count = Bounded(maxTokens + 1);
    const bool blanks = Chance(70);
    QString out;
    for (int i = 0; i < count; ++i) {
        if (blanks && i > 0)
            out += QLatin1Char(' ');
        out += (tokens.isEmpty() || Chance(20)) ? Pick(Hostile()) : Pick(tokens);
    }
    return out;
}

QString FuzzInput::Mutate(const QString &text, const QStringList &tokens)
{
    QString out = text;
    const int edits = 1 + Bounded(4);
    for (int e = 0; e < edits; ++e) {
        const int at = Bounded(int(out.size()) + 1);
        const int span = Bounded(std::min<int>(8, int(out.size()) - at) + 1);
        switch (Bounded(5)) {
        case 0:
            out.insert(at, QChar(char16_t(Bounded(0x10000))));
            break;
        case 1:
            out.insert(at, (tokens.isEmpty() || Chance(50)) ? Pick(Hostile()) : Pick(tokens));
            break;
        case 2:
            out.remove(at, span);
            break;
        case 3:
            out.insert(at, out.mid(at, span));
            break;
        default:
            if (span > 1)
                std::reverse(out.begin() + at, out.begin() + at + span);
            break;
        }
        if (out.size() > LongLength)
            out.truncate(LongLength);
    }
    return out;
}

QString FuzzInput::Long(const QStringList &tokens)
{
    const QString piece = (tokens.isEmpty() || Chance(30)) ? Pick(Hostile()) : Pick(tokens);
    const int length = LongLength / 2 + Bounded(LongLength / 2 + 1);
    QString out;
    out.reserve(length);
    while (out.size() < length)
        out += Chance(95) ? piece : Pick(Hostile());
    out.truncate(length);
    return out;
}

QString FuzzInput::Text(const QStringList &tokens, const QStringList &samples)
{
    const int kind = Bounded(100);
    if (kind < 2)
        return Long(tokens);
    if (kind < 12)
        return BytesAsText(64);
    if (kind < 50 && !samples.isEmpty())
        return Mutate(Pick(samples), tokens);
    return Tokens(tokens, 24);
}

std::string FuzzInput::Show(const QString &text)
{
    constexpr int shown = 300;
    std::string out = "\"";
    for (const QChar c : text.left(shown)) {
        const char16_t u = c.unicode();
        if (u == '"' || u == '\\') {
            out += '\\';
            out += char(u);
        } else if (u >= 0x20 && u < 0x7f) {
            out += char(u);
        } else {
            char buf[8];
            std::snprintf(buf, sizeof buf, "\\u%04x", unsigned(u));
            out += buf;
        }
    }
    out += '"';
    if (text.size() > shown)
        out += " ... (" + std::to_string(text.size()) + " characters)";
    return out;
}
