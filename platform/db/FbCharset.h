#pragma once
// Text conversion for one connection character set. Firebird sends and
// expects text in the attachment's character set; Qt's converters (ICU) know
// Windows-1252 and the other code pages by name, so no table of our own.

#include <QByteArray>
#include <QString>

#include <memory>

class QStringDecoder;
class QStringEncoder;

class FbCharset
{
public:
    // An empty or blank name means WIN1252, the system's connection default.
    explicit FbCharset(const QString &firebirdName = QString());

    const QString &Name() const { return FName; }
    QByteArray Encode(const QString &text) const;
    QString Decode(const char *data, qsizetype size) const;
    QString Decode(const QByteArray &data) const { return Decode(data.constData(), data.size()); }
    // Longest encoding of one character, in bytes (CHAR(n) columns take n times it).
    int MaxBytesPerChar() const { return FMaxBytes; }

    // The Qt converter name of a Firebird character set, empty when unknown.
    static QByteArray QtName(const QString &firebirdName);

private:
    QString FName;
    QByteArray FQtName;
    int FMaxBytes = 1;
    bool FUtf8 = false;
    bool FLatin1 = false;
    // Stateless converters, created once per character set and shared by copies.
    std::shared_ptr<QStringEncoder> FEncoder;
    std::shared_ptr<QStringDecoder> FDecoder;
};
