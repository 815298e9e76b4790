#include "platform/db/FbSqlParser.h"

namespace {

bool SqlIsIdentChar(QChar c)
{
    return c.isLetterOrNumber() || c == QLatin1Char('_') || c == QLatin1Char('$');
}

} // namespace

qsizetype FbSqlParser::SkipInert(const QString &s, qsizetype i)
{
    const qsizetype n = s.size();
    if (i < 0 || i >= n)
        return i; // nothing starts outside the text
    const QChar c = s.at(i);
    if (c == QLatin1Char('\'') || c == QLatin1Char('"')) {
        qsizetype j = i + 1;
        while (j < n) {
            if (s.at(j) == c) {
                if (j + 1 < n && s.at(j + 1) == c) { // doubled quote inside
                    j += 2;
                    continue;
                }
                return j + 1;
            }
            ++j;
        }
        return n;
    }
    if (c == QLatin1Char('-') && i + 1 < n && s.at(i + 1) == QLatin1Char('-')) {
        qsizetype j = s.indexOf(QLatin1Char('\n'), i);
        return j < 0 ? n : j + 1;
    }
    if (c == QLatin1Char('/') && i + 1 < n && s.at(i + 1) == QLatin1Char('*')) {
        qsizetype j = s.indexOf(QLatin1String("*/"), i + 2);
        return j < 0 ? n : j + 2;
    }
    // Firebird's q'{...}' literals with custom delimiters.
    if ((c == QLatin1Char('q') || c == QLatin1Char('Q')) && i + 2 < n && s.at(i + 1) == QLatin1Char('\'')
        && (i == 0 || !SqlIsIdentChar(s.at(i - 1)))) {
        QChar open = s.at(i + 2);
        QChar close = open;
        if (open == QLatin1Char('('))
            close = QLatin1Char(')');
        else if (open == QLatin1Char('{'))
            close = QLatin1Char('}');
        else if (open == QLatin1Char('['))
            close = QLatin1Char(']');
        else if (open == QLatin1Char('<'))
            close = QLatin1Char('>');
        const QString end = QString(close) + QLatin1Char('\'');
        qsizetype j = s.indexOf(end, i + 3);
        return j < 0 ? n : j + 2;
    }
    return i;
}

QStringList FbSqlParser::LeadingWords(const QString &sql, int count)
{
    QStringList words;
    const qsizetype n = sql.size();
    qsizetype i = 0;
    while (i < n && words.size() < count) {
        const QChar c = sql.at(i);
        if (c.isSpace()) {
            ++i;
            continue;
        }
        const qsizetype skipped = (c == QLatin1Char('-') || c == QLatin1Char('/')) ? FbSqlParser::SkipInert(sql, i) : i;
        if (skipped != i) {
            i = skipped;
            continue;
        }
        if (SqlIsIdentChar(c)) {
            qsizetype j = i;
            while (j < n && SqlIsIdentChar(sql.at(j)))
                ++j;
            words.append(sql.mid(i, j - i).toUpper());
            i = j;
            continue;
        }
        break; // a symbol ends the leading words
    }
    return words;
}

FbParsedSql FbSqlParser::Parse(const QString &sql)
{
    FbParsedSql out;
    out.Text.reserve(sql.size());
    const QStringList lead = LeadingWords(sql, 2);
    const bool executeBlock = lead.size() == 2 && lead[0] == QLatin1String("EXECUTE") && lead[1] == QLatin1String("BLOCK");
    int depth = 0;
    const qsizetype n = sql.size();
    qsizetype i = 0;
    while (i < n) {
        const QChar c = sql.at(i);
        const qsizetype skipped = FbSqlParser::SkipInert(sql, i);
        if (skipped != i) {
            out.Text.append(QStringView(sql).mid(i, skipped - i));
            i = skipped;
            continue;
        }
        if (SqlIsIdentChar(c)) {
            qsizetype j = i;
            while (j < n && SqlIsIdentChar(sql.at(j)))
                ++j;
            const QStringView word = QStringView(sql).mid(i, j - i);
            out.Text.append(word);
            i = j;
            if (executeBlock && depth == 0 && word.compare(QLatin1String("AS"), Qt::CaseInsensitive) == 0) {
                // The body: copied unchanged, its ":VAR" are the block's variables.
                out.Text.append(QStringView(sql).mid(i));
                return out;
            }
            continue;
        }
        if (c == QLatin1Char('('))
            ++depth;
        else if (c == QLatin1Char(')'))
            --depth;
        if (c == QLatin1Char('?')) {
            out.Names.append(QString());
            out.Text.append(c);
            ++i;
            continue;
        }
        if (c == QLatin1Char(':') && i + 1 < n) {
            qsizetype j = i + 1;
            QString name;
            if (sql.at(j) == QLatin1Char('"')) { // :"Quoted Name"
                const qsizetype end = sql.indexOf(QLatin1Char('"'), j + 1);
                if (end > j) {
                    name = sql.mid(j + 1, end - j - 1);
                    j = end + 1;
                }
            } else {
                while (j < n && SqlIsIdentChar(sql.at(j)))
                    ++j;
                name = sql.mid(i + 1, j - i - 1);
            }
            if (!name.isEmpty()) {
                out.Names.append(name);
                out.Text.append(QLatin1Char('?'));
                i = j;
                continue;
            }
        }
        out.Text.append(c);
        ++i;
    }
    return out;
}
