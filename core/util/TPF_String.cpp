#include "core/util/TPF_String.h"

#include "core/types/Exceptions.h"
#include "core/types/TipoComum.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QStringConverter>
#include <QStringDecoder>
#include <QStringEncoder>
#include <QVariant>

#include <optional>

namespace {

const QString kComAcento = QStringLiteral(u"áàãâäÁÀÃÂÄéèêëÉÈÊËíìîïÍÌÎÏóòõôöÓÒÕÔÖúùûüÚÙÛÜçÇ");
const QString kSemAcento = QStringLiteral(u"aaaaaAAAAAeeeeEEEEiiiiIIIIoooooOOOOOuuuuUUUUcC");

bool isAsciiDigit(QChar c) { return c >= u'0' && c <= u'9'; }
bool isAsciiLetter(QChar c) { return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z'); }

// Backspace, the blank, digits and unaccented ASCII letters; all else is special.
bool isPlain(QChar c) { return c == QChar(8) || c == u' ' || isAsciiDigit(c) || isAsciiLetter(c); }

QChar asciiUpper(QChar c) { return (c >= u'a' && c <= u'z') ? QChar(c.unicode() - 32) : c; }

QString asciiUpper(const QString &s)
{
    QString r = s;
    for (QChar &c : r)
        c = asciiUpper(c);
    return r;
}

// Joins as the original loops did: while the result is still empty nothing is
// put before an item, so empty items at the start vanish.
QString joinSkippingLeadingEmpty(const TArrayOfString &items, const QString &separator)
{
    QString result;
    for (const QString &item : items) {
        if (!result.isEmpty())
            result += separator;
        result += item;
    }
    return result;
}

QString joinNumbers(const TArrayOfInteger &values, int from, int to, const QString &separator)
{
    QString result;
    for (int i = from; i <= to; ++i) {
        if (i > from)
            result += separator;
        result += QString::number(values.at(i));
    }
    return result;
}

// Delimited-text parsing of a string list with the double quote as quote
// character. Non-strict mode also splits at blanks and control characters.
QStringList parseDelimited(const QString &text, QChar delimiter, bool strict)
{
    QStringList list;
    const QChar quote = u'"';
    const int n = text.size();
    auto isSpace = [](QChar c) { return c.unicode() >= 1 && c.unicode() <= 32; };
    int p = 0;
    if (!strict)
        while (p < n && isSpace(text.at(p)))
            ++p;
    while (p < n) {
        QString item;
        if (text.at(p) == quote) {
            ++p;
            while (p < n) {
                if (text.at(p) == quote) {
                    if (p + 1 < n && text.at(p + 1) == quote) {
                        item += quote;
                        p += 2;
                        continue;
                    }
                    ++p;
                    break;
                }
                item += text.at(p++);
            }
            if (strict)
                while (p < n && text.at(p) != delimiter)
                    ++p;
        } else {
            const int start = p;
            if (strict)
                while (p < n && text.at(p) != delimiter)
                    ++p;
            else
                while (p < n && !isSpace(text.at(p)) && text.at(p) != delimiter)
                    ++p;
            item = text.mid(start, p - start);
        }
        list << item;
        if (!strict)
            while (p < n && isSpace(text.at(p)))
                ++p;
        if (p < n && text.at(p) == delimiter) {
            if (p + 1 == n)
                list << QString();
            ++p;
            if (!strict)
                while (p < n && isSpace(text.at(p)))
                    ++p;
        }
    }
    return list;
}

bool hasUtf8Bom(const QByteArray &b) { return b.startsWith("\xEF\xBB\xBF"); }

} // namespace

QString TPF_String::GetNumber(const QString &pStr)
{
    QString r;
    r.reserve(pStr.size());
    for (QChar c : pStr)
        if (isAsciiDigit(c))
            r += c;
    return r;
}

QString TPF_String::GetNumbersAndLetters(const QString &pStr)
{
    QString r;
    for (QChar c : pStr)
        if (isAsciiDigit(c) || isAsciiLetter(c))
            r += c;
    return r;
}

QString TPF_String::DropCharacter(const QList<QChar> &pCharacter, const QString &pString)
{
    QString r;
    for (QChar c : pString)
        if (!pCharacter.contains(c))
            r += c;
    return r;
}

QString TPF_String::ChangeCharacter(QChar pOldChar, QChar pNewChar, const QString &pString)
{
    QString r = pString;
    r.replace(pOldChar, pNewChar, Qt::CaseSensitive);
    return r;
}

QString TPF_String::ChangeCharStr(QChar pOldChar, const QString &pNewStr, const QString &pString)
{
    QString r;
    for (QChar c : pString) {
        if (c == pOldChar)
            r += pNewStr;
        else
            r += c;
    }
    return r;
}

QString TPF_String::DecimalCharacterToDot(const QString &pNro)
{
    QString r = pNro;
    r.replace(u',', u'.');
    return r;
}

QString TPF_String::DecimalCharacterToDot(double pNro)
{
    // General format with 15 significant digits; the exponent is written the
    // way the stored texts always had it ("1.5E-7", "1E20").
    QString r = QString::number(pNro, 'g', 15);
    const int e = r.indexOf(u'e');
    if (e >= 0) {
        QString mantissa = r.left(e);
        QString exponent = r.mid(e + 1);
        QString sign;
        if (exponent.startsWith(u'-'))
            sign = QStringLiteral("-");
        if (exponent.startsWith(u'-') || exponent.startsWith(u'+'))
            exponent.remove(0, 1);
        while (exponent.size() > 1 && exponent.startsWith(u'0'))
            exponent.remove(0, 1);
        r = mantissa + u'E' + sign + exponent;
    }
    return r;
}

QString TPF_String::SemAcento(const QString &str)
{
    QString r = str;
    for (QChar &c : r) {
        const int i = kComAcento.indexOf(c);
        if (i >= 0)
            c = kSemAcento.at(i);
    }
    return r;
}

QString TPF_String::SemCaracteresEspeciais(const QString &pStr)
{
    QString r = SemAcento(pStr);
    for (QChar &c : r)
        if (!isPlain(c))
            c = u' ';
    return r.trimmed();
}

QString TPF_String::SubstituiCaracteresEspeciais(const QString &pStr, QChar pNewChar)
{
    QString r = pStr;
    for (QChar &c : r)
        if (!isPlain(c))
            c = pNewChar;
    return r.trimmed();
}

QByteArray TPF_String::TrataStringToJason(const QByteArray &pString)
{
    QByteArray r = pString;
    for (char &c : r)
        if (c == '\n' || c == '\r' || c == '"' || c == '[' || c == ']' || c == '>' || c == '<')
            c = ' ';
    return r;
}

QChar TPF_String::RandomLetter()
{
    return QChar(u'A' + QRandomGenerator::global()->bounded(26));
}

QString TPF_String::AddCharacter(QChar pCharacter, const QString &pString, int pSize, TLeftRight pPosition)
{
    if (pSize < 0)
        pSize = 0;
    if (pString.size() >= pSize)
        return pString.left(pSize);
    const QString fill(pSize - pString.size(), pCharacter);
    return pPosition == TLeftRight::taLeftJustify ? fill + pString : pString + fill;
}

QString TPF_String::Alinhar(int pTam, QChar pCharacter, const QString &pStr, TAlinhamento pAlign)
{
    const int tam = qMax(0, pTam);
    switch (pAlign) {
    case TAlinhamento::alnDireita: {
        const QString s = pStr.left(tam);
        return QString(tam - s.size(), pCharacter) + s;
    }
    case TAlinhamento::alnEsquerda: {
        const QString s = pStr.left(tam);
        return s + QString(tam - s.size(), pCharacter);
    }
    case TAlinhamento::alnCentralizado: {
        const int f = pTam - int(pStr.size());
        if (f <= 0)
            return pStr;
        const int before = f / 2;
        return QString(before, pCharacter) + pStr + QString(f - before, pCharacter);
    }
    }
    return QString();
}

QString TPF_String::Alinhar(const QString &pStr, int pMax, TAlinhamento pAlign)
{
    return Alinhar(pMax, u' ', pStr, pAlign);
}

QString TPF_String::RetornaSeqNumero(const TArrayOfInteger &pArray)
{
    if (pArray.isEmpty())
        return QString();
    return u'(' + joinNumbers(pArray, 0, int(pArray.size()) - 1, QStringLiteral(",")) + u')';
}

QString TPF_String::RetornaSeqNumero(const TArrayOfInteger &pArray, int pInicio, int pFim)
{
    // Indices outside the array are a caller's mistake; keep to the array
    // rather than read past it.
    const int from = qMax(0, pInicio);
    const int to = qMin(pFim, int(pArray.size()) - 1);
    if (to < from)
        return QString();
    return u'(' + joinNumbers(pArray, from, to, QStringLiteral(",")) + u')';
}

QString TPF_String::RetornaSeqNumero(const QStringList *pList)
{
    if (!pList || pList->isEmpty())
        return QString();
    return u'(' + pList->join(u',') + u')';
}

QString TPF_String::RetornaSeq(const TArrayOfString &pArray)
{
    if (pArray.isEmpty())
        return QString();
    return u'(' + joinSkippingLeadingEmpty(pArray, QStringLiteral(",")) + u')';
}

QString TPF_String::GetArrayOfIntegerToString(const TArrayOfInteger &pArray, bool pComParentesis)
{
    if (pComParentesis)
        return RetornaSeqNumero(pArray);
    if (pArray.isEmpty())
        return QString();
    return joinNumbers(pArray, 0, int(pArray.size()) - 1, QStringLiteral(", "));
}

QString TPF_String::ArrayOfStrToStr(const TArrayOfString &pStr, QChar pQuebraLinha)
{
    return joinSkippingLeadingEmpty(pStr, QString(pQuebraLinha));
}

TArrayOfString TPF_String::GetArrayOfStr(const QString &pStr, QChar pSeparatorChar)
{
    TArrayOfString r;
    if (pStr.isEmpty())
        return r;
    r << QString();
    for (QChar c : pStr) {
        if (c == pSeparatorChar)
            r << QString();
        else if (c != u' ' && c != QChar(0))
            r.last() += c;
    }
    return r;
}

TArrayOfInteger TPF_String::StrToArray(const QString &pString, QChar pDelimiter)
{
    TArrayOfInteger r;
    for (const QString &item : parseDelimited(pString.trimmed(), pDelimiter, false)) {
        bool ok = false;
        const int v = item.trimmed().toInt(&ok);
        if (!ok || item.isEmpty())
            throw EExceptionValidation(QStringLiteral("'%1' não é um valor inteiro válido").arg(item));
        r << v;
    }
    return r;
}

TArrayOfString TPF_String::StrToArrayStr(const QString &pString, QChar pDelimiter)
{
    return parseDelimited(pString.trimmed(), pDelimiter, true);
}

QStringList TPF_String::StrToStrlist(const QString &pStr, QChar pQuebraLinha)
{
    QStringList list;
    QString item;
    for (QChar c : pStr) {
        if (c == pQuebraLinha) {
            list << item;
            item.clear();
        } else {
            item += c;
        }
    }
    if (!item.isEmpty())
        list << item;
    return list;
}

bool TPF_String::StrIn(const QString &pString, const TArrayOfString &pStrings, bool pTodos)
{
    if (pStrings.isEmpty())
        return false;
    for (const QString &s : pStrings) {
        const bool equal = (s == pString);
        if (pTodos && !equal)
            return false;
        if (!pTodos && equal)
            return true;
    }
    return pTodos;
}

bool TPF_String::StrIn(const QString &pString, const QStringList *pStrings, bool pTodos)
{
    if (!pStrings || pStrings->isEmpty())
        return false;
    const QString wanted = asciiUpper(pString);
    for (const QString &s : *pStrings) {
        const bool equal = (asciiUpper(s) == wanted);
        if (pTodos && !equal)
            return false;
        if (!pTodos && equal)
            return true;
    }
    return pTodos;
}

int TPF_String::StrLin(const QString &pString, const TArrayOfString &pStrings)
{
    return int(pStrings.indexOf(pString));
}

bool TPF_String::StrInStr(const QString &pStringIn, const QString &pString)
{
    if (pStringIn.trimmed().isEmpty() || pString.trimmed().isEmpty())
        return false;
    return pString.contains(pStringIn, Qt::CaseSensitive);
}

int TPF_String::LastPos(const QString &ASubstr, const QString &AStr)
{
    if (ASubstr.isEmpty() || ASubstr.size() > AStr.size())
        return 0;
    const QString sub = asciiUpper(ASubstr);
    const QString str = asciiUpper(AStr);
    for (qsizetype i = str.size() - sub.size(); i >= 0; --i)
        if (QStringView(str).mid(i, sub.size()) == sub)
            return int(i) + 1;
    return 0;
}

bool TPF_String::SaveToFile(const QString &pFileName, const QString &pConteudo)
{
    const QString folder = QFileInfo(pFileName).path();
    const bool hasFolder = pFileName.contains(u'/') || pFileName.contains(u'\\');
    if (!hasFolder || folder.isEmpty())
        throw EExceptionValidation(QStringLiteral("Não foi possível criar a pasta do arquivo \"%1\"!").arg(pFileName));
    QDir().mkpath(folder);

    try {
        // Only the new line is written, at the end: what the file held is
        // never read back and rewritten, so a crash or a full disk in the
        // middle of a write can cost at most the line being written.
        QFile file(pFileName);
        if (!file.open(QIODevice::ReadWrite | QIODevice::Append))
            return false;
        const qint64 size = file.size();
        QByteArray head, tail;
        if (size > 0) {
            file.seek(0);
            head = file.read(3);
            file.seek(std::max<qint64>(0, size - 2));
            tail = file.read(2);
        }
        std::optional<QStringConverter::Encoding> encoding; // none: eight-bit text
        qint64 bom = 0;
        if (hasUtf8Bom(head)) {
            encoding = QStringConverter::Utf8;
            bom = 3;
        } else if (head.startsWith("\xFF\xFE")) {
            encoding = QStringConverter::Utf16LE;
            bom = 2;
        } else if (head.startsWith("\xFE\xFF")) {
            encoding = QStringConverter::Utf16BE;
            bom = 2;
        }
        // The last character of the file (its low byte in UTF-16).
        const char last = tail.isEmpty() ? '\n' : encoding == QStringConverter::Utf16LE ? tail.front() : tail.back();
        QString out = pConteudo + QStringLiteral("\r\n");
        if (size > bom && last != '\n' && last != '\r')
            out.prepend(QStringLiteral("\r\n")); // the last line was left open
        QByteArray bytes;
        if (encoding) {
            QStringEncoder encoder(*encoding);
            bytes = encoder(out);
        } else {
            QStringEncoder encoder("windows-1252");
            bytes = encoder.isValid() ? QByteArray(encoder(out)) : out.toLatin1();
        }
        const bool written = file.write(bytes) == bytes.size() && file.flush();
        file.close();
        return written;
    } catch (...) {
        return false;
    }
}

QString TPF_String::PathComDelimitador(const QString &pValue)
{
    // Windows-style texts keep the backslash; folder settings of this
    // installation use the slash.
    const QString r = pValue.trimmed();
    if (r.isEmpty())
        return r;
    if (r.endsWith(u'\\') || r.endsWith(u'/'))
        return r;
    const bool windowsStyle = r.contains(u'\\') || (r.size() >= 2 && r.at(1) == u':');
    return r + (windowsStyle ? u'\\' : u'/');
}

QString TPF_String::VariantToStr(const QVariant &pVariant, const QString &pPadrao)
{
    if (pVariant.isNull() || !pVariant.isValid())
        return pPadrao;
    if (!pVariant.canConvert<QString>())
        return pPadrao;
    return pVariant.toString();
}
