#include "platform/db/FbCharset.h"

#include <QStringDecoder>
#include <QStringEncoder>

QByteArray FbCharset::QtName(const QString &firebirdName)
{
    const QString n = firebirdName.trimmed().toUpper();
    if (n.startsWith(QLatin1String("WIN")) && n.size() == 7)
        return "windows-" + n.mid(3).toLatin1();
    if (n == QLatin1String("UTF8") || n == QLatin1String("UNICODE_FSS"))
        return "UTF-8";
    if (n == QLatin1String("ISO8859_1") || n == QLatin1String("NONE") || n == QLatin1String("OCTETS"))
        return "ISO-8859-1";
    if (n.startsWith(QLatin1String("ISO8859_")))
        return "ISO-8859-" + n.mid(8).toLatin1();
    if (n.startsWith(QLatin1String("DOS")))
        return "IBM" + n.mid(3).toLatin1();
    return QByteArray();
}

FbCharset::FbCharset(const QString &firebirdName)
{
    FName = firebirdName.trimmed().toUpper();
    if (FName.isEmpty())
        FName = QStringLiteral("WIN1252");
    FQtName = QtName(FName);
    if (FQtName.isEmpty())
        FQtName = "windows-1252";
    FUtf8 = FQtName == "UTF-8";
    FLatin1 = FQtName == "ISO-8859-1";
    FMaxBytes = FUtf8 ? 4 : 1;
    if (!FUtf8 && !FLatin1) {
        FEncoder = std::make_shared<QStringEncoder>(FQtName.constData(), QStringConverter::Flag::Stateless);
        FDecoder = std::make_shared<QStringDecoder>(FQtName.constData(), QStringConverter::Flag::Stateless);
    }
}

static bool IsAscii(const char *data, qsizetype size)
{
    for (qsizetype i = 0; i < size; ++i)
        if (static_cast<unsigned char>(data[i]) >= 0x80)
            return false;
    return true;
}

QByteArray FbCharset::Encode(const QString &text) const
{
    if (FUtf8)
        return text.toUtf8();
    if (FLatin1)
        return text.toLatin1();
    // Plain ASCII is the same in every single-byte code page.
    bool ascii = true;
    for (QChar ch : text)
        if (ch.unicode() >= 0x80) {
            ascii = false;
            break;
        }
    if (ascii)
        return text.toLatin1();
    return (*FEncoder)(text);
}

QString FbCharset::Decode(const char *data, qsizetype size) const
{
    if (FUtf8)
        return QString::fromUtf8(data, size);
    if (FLatin1)
        return QString::fromLatin1(data, size);
    // Plain ASCII is the same in every single-byte code page.
    if (IsAscii(data, size))
        return QString::fromLatin1(data, size);
    return (*FDecoder)(QByteArrayView(data, size));
}
