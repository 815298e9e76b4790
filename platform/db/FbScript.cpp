#include "platform/db/FbScript.h"
#include "platform/db/FbConnection.h"
#include "platform/db/FbError.h"
#include "platform/db/FbSqlParser.h"

#include <QRegularExpression>

namespace {

bool ScriptIsOnlyComments(const QString &s)
{
    qsizetype i = 0;
    while (i < s.size()) {
        if (s.at(i).isSpace()) {
            ++i;
            continue;
        }
        const qsizetype j = FbSqlParser::SkipInert(s, i);
        if (j == i || s.at(i) == QLatin1Char('\'') || s.at(i) == QLatin1Char('"'))
            return false;
        i = j;
    }
    return true;
}

} // namespace

QStringList FbScript::Split(const QString &script)
{
    static const QRegularExpression setTerm(QStringLiteral("^\\s*SET\\s+TERM\\s+(\\S+)\\s*$"),
                                            QRegularExpression::CaseInsensitiveOption);
    QStringList out;
    QString term = QStringLiteral(";");
    QString current;
    const qsizetype n = script.size();
    qsizetype i = 0;
    auto flush = [&]() {
        QString stmt = current.trimmed();
        current.clear();
        if (stmt.isEmpty() || ScriptIsOnlyComments(stmt))
            return;
        // Leading comments belong to no statement; drop them so directives are seen.
        qsizetype k = 0;
        while (k < stmt.size()) {
            if (stmt.at(k).isSpace()) {
                ++k;
                continue;
            }
            if (stmt.at(k) == QLatin1Char('\'') || stmt.at(k) == QLatin1Char('"'))
                break;
            const qsizetype next = FbSqlParser::SkipInert(stmt, k);
            if (next == k)
                break;
            k = next;
        }
        stmt = stmt.mid(k).trimmed();
        // Directives end with the current terminator too.
        const QStringList words = FbSqlParser::LeadingWords(stmt, 3);
        const QRegularExpressionMatch m = setTerm.match(stmt);
        if (m.hasMatch()) {
            term = m.captured(1);
            return;
        }
        if (words.value(0) == QLatin1String("SET")
            && (words.value(1) == QLatin1String("SQL") || words.value(1) == QLatin1String("NAMES")
                || words.value(1) == QLatin1String("AUTODDL") || words.value(1) == QLatin1String("TERM")))
            return;
        if (words.size() == 1 && (words[0] == QLatin1String("COMMIT") || words[0] == QLatin1String("COMMIT WORK")))
            return;
        if (words.value(0) == QLatin1String("COMMIT") && words.value(1) == QLatin1String("WORK") && words.size() == 2)
            return;
        out.append(stmt);
    };
    while (i < n) {
        const qsizetype j = FbSqlParser::SkipInert(script, i);
        if (j != i) {
            current.append(QStringView(script).mid(i, j - i));
            i = j;
            continue;
        }
        if (QStringView(script).mid(i).startsWith(term)) {
            i += term.size();
            flush();
            continue;
        }
        current.append(script.at(i));
        ++i;
    }
    flush();
    return out;
}

void FbScript::Run(FbConnection &connection, const QString &script, const QString &scriptName)
{
    const QStringList statements = Split(script);
    for (const QString &stmt : statements) {
        try {
            connection.ExecuteImmediate(stmt);
        } catch (const EFbError &e) {
            const QString where = scriptName.isEmpty() ? QString() : scriptName + QStringLiteral(": ");
            throw EFbError(where + e.Message() + QStringLiteral("\n--- comando:\n") + stmt, e.Codes(), e.SqlCode());
        }
    }
}
