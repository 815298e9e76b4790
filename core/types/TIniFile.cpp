#include "core/types/TIniFile.h"

#include "core/types/Exceptions.h"
#include "core/types/FalhaArquivo.h"

#include <QFile>
#include <QFileInfo>
#include <QDir>
#include <QSaveFile>
#include <QStringDecoder>
#include <QStringEncoder>

#include <cerrno>

namespace {

bool sameName(const QString &a, const QString &b)
{
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

QString profileValue(QString value)
{
    value = value.trimmed();
    if (value.size() >= 2) {
        const QChar first = value.front();
        if ((first == u'"' || first == u'\'') && value.back() == first)
            value = value.mid(1, value.size() - 2);
    }
    return value;
}

// The text that reads back as `value`: enclosed in quotes when the reader
// would otherwise drop its surrounding blanks or a pair of enclosing quotes.
QString storedValue(const QString &value)
{
    return profileValue(value) == value ? value : u'"' + value + u'"';
}

bool hasLineBreak(const QString &s)
{
    return s.contains(u'\r') || s.contains(u'\n');
}

// A section name that a header line gives back unchanged.
bool validSection(const QString &section)
{
    return !hasLineBreak(section) && !section.contains(u']') && section.trimmed() == section;
}

// A key name that a key line gives back unchanged, and that no reader takes
// for a comment or a section header.
bool validKey(const QString &key)
{
    return !key.isEmpty() && !hasLineBreak(key) && !key.contains(u'=') && key.trimmed() == key
        && !key.startsWith(u';') && !key.startsWith(u'[');
}

} // namespace

TIniFile::TIniFile(const QString &pFileName, TAcesso pAcesso) : FFileName(pFileName), FAcesso(pAcesso)
{
    load();
}

TIniFile::Line TIniFile::parse(const QString &text)
{
    Line line;
    line.text = text;
    const QString t = text.trimmed();
    if (t.startsWith(u'[')) {
        const int close = t.indexOf(u']');
        if (close > 0) {
            line.kind = Line::Header;
            line.section = t.mid(1, close - 1).trimmed();
            return line;
        }
    }
    if (t.isEmpty() || t.startsWith(u';'))
        return line;
    const int eq = t.indexOf(u'=');
    if (eq > 0) {
        line.kind = Line::Key;
        line.key = t.left(eq).trimmed();
        line.value = profileValue(t.mid(eq + 1));
    }
    return line;
}

void TIniFile::load()
{
    FLines.clear();
    QFile file(FFileName);
    if (!file.open(QIODevice::ReadOnly))
        return;
    QByteArray raw = file.readAll();
    FBom = raw.startsWith("\xEF\xBB\xBF");
    if (FBom)
        raw.remove(0, 3);
    QString text;
    QStringDecoder utf8(QStringConverter::Utf8);
    text = utf8(raw);
    FUtf8 = FBom || !utf8.hasError();
    if (!FUtf8) {
        QStringDecoder ansi("windows-1252");
        text = ansi.isValid() ? ansi(raw) : QString::fromLatin1(raw);
    }
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    text.replace(u'\r', u'\n');
    QStringList lines = text.split(u'\n');
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    for (const QString &l : lines)
        FLines << parse(l);
}

void TIniFile::save() const
{
    QString text;
    for (const Line &l : FLines)
        text += l.text + QStringLiteral("\r\n");
    QByteArray bytes;
    if (FUtf8) {
        if (FBom)
            bytes = "\xEF\xBB\xBF";
        bytes += text.toUtf8();
    } else {
        QStringEncoder ansi("windows-1252");
        bytes = ansi.isValid() ? QByteArray(ansi(text)) : text.toLatin1();
    }
    const QString folder = QFileInfo(FFileName).absolutePath();
    QDir().mkpath(folder);
    // Written to a side file and renamed, so a failed write never leaves half a file.
    QSaveFile file(FFileName);
    bool ok = file.open(QIODevice::WriteOnly);
    // The side file is restricted before a byte of the secret is in it.
    if (ok && FAcesso == TAcesso::SomenteDono)
        ok = file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    const int erroAbertura = ok ? 0 : errno;
    if (ok)
        ok = file.write(bytes) == bytes.size() && file.commit();
    if (!ok) {
        const int erro = erroAbertura ? erroAbertura : errno;
        file.cancelWriting();
        QString causa = FalhaPastaGravavel(folder);
        if (causa.isEmpty())
            causa = erro ? CausaFalhaArquivo(erro) : file.errorString();
        throw TExceptionErroInterno(
            QStringLiteral("Não foi possível gravar o arquivo \"%1\": %2.").arg(FFileName, causa));
    }
}

int TIniFile::findSection(const QString &section) const
{
    for (int i = 0; i < FLines.size(); ++i)
        if (FLines[i].kind == Line::Header && sameName(FLines[i].section, section))
            return i;
    return -1;
}

int TIniFile::sectionEnd(int headerIndex) const
{
    int i = headerIndex + 1;
    while (i < FLines.size() && FLines[i].kind != Line::Header)
        ++i;
    return i;
}

int TIniFile::findKey(const QString &section, const QString &key) const
{
    const int header = findSection(section);
    if (header < 0)
        return -1;
    const int end = sectionEnd(header);
    for (int i = header + 1; i < end; ++i)
        if (FLines[i].kind == Line::Key && sameName(FLines[i].key, key))
            return i;
    return -1;
}

QString TIniFile::ReadString(const QString &Section, const QString &Ident, const QString &Default) const
{
    const int i = findKey(Section, Ident);
    return i < 0 ? Default : FLines[i].value;
}

int TIniFile::ReadInteger(const QString &Section, const QString &Ident, int Default) const
{
    const QString s = ReadString(Section, Ident, QString()).trimmed();
    if (s.isEmpty())
        return Default;
    bool ok = false;
    int v = 0;
    if (s.startsWith(u'$'))
        v = s.mid(1).toInt(&ok, 16);
    else if (s.startsWith(QStringLiteral("0x"), Qt::CaseInsensitive))
        v = s.mid(2).toInt(&ok, 16);
    else
        v = s.toInt(&ok, 10);
    return ok ? v : Default;
}

bool TIniFile::ReadBool(const QString &Section, const QString &Ident, bool Default) const
{
    return ReadInteger(Section, Ident, Default ? 1 : 0) != 0;
}

void TIniFile::WriteString(const QString &Section, const QString &Ident, const QString &Value)
{
    // A name or value the file cannot hold would be read back as something
    // else, or a line break in it would add lines of its own to the file.
    if (!validSection(Section))
        throw TExceptionErroInterno(
            QStringLiteral("Seção inválida para o arquivo \"%1\": \"%2\"!").arg(FFileName, Section));
    if (!validKey(Ident))
        throw TExceptionErroInterno(QStringLiteral("Chave inválida para o arquivo \"%1\": \"%2\"!").arg(FFileName, Ident));
    if (hasLineBreak(Value))
        throw TExceptionErroInterno(QStringLiteral("O valor de \"%1\" não pode ter quebra de linha (arquivo \"%2\")!")
                                        .arg(Ident, FFileName));
    const QString text = Ident + u'=' + storedValue(Value);
    const int existing = findKey(Section, Ident);
    if (existing >= 0) {
        FLines[existing] = parse(text);
    } else {
        int header = findSection(Section);
        if (header < 0) {
            if (!FLines.isEmpty() && !FLines.last().text.trimmed().isEmpty())
                FLines << parse(QString());
            FLines << parse(u'[' + Section + u']');
            header = int(FLines.size()) - 1;
        }
        // After the section's last key, before trailing blank lines.
        int at = sectionEnd(header);
        while (at > header + 1 && FLines[at - 1].text.trimmed().isEmpty())
            --at;
        FLines.insert(at, parse(text));
    }
    save();
}

void TIniFile::WriteInteger(const QString &Section, const QString &Ident, int Value)
{
    WriteString(Section, Ident, QString::number(Value));
}

void TIniFile::WriteBool(const QString &Section, const QString &Ident, bool Value)
{
    WriteString(Section, Ident, Value ? QStringLiteral("1") : QStringLiteral("0"));
}

bool TIniFile::SectionExists(const QString &Section) const
{
    return findSection(Section) >= 0;
}

bool TIniFile::ValueExists(const QString &Section, const QString &Ident) const
{
    return findKey(Section, Ident) >= 0;
}

QStringList TIniFile::ReadSections() const
{
    QStringList names;
    for (const Line &l : FLines)
        if (l.kind == Line::Header)
            names << l.section;
    return names;
}

QStringList TIniFile::ReadSection(const QString &Section) const
{
    QStringList keys;
    const int header = findSection(Section);
    if (header < 0)
        return keys;
    const int end = sectionEnd(header);
    for (int i = header + 1; i < end; ++i)
        if (FLines[i].kind == Line::Key)
            keys << FLines[i].key;
    return keys;
}

void TIniFile::EraseSection(const QString &Section)
{
    const int header = findSection(Section);
    if (header < 0)
        return;
    FLines.remove(header, sectionEnd(header) - header);
    save();
}

void TIniFile::DeleteKey(const QString &Section, const QString &Ident)
{
    const int i = findKey(Section, Ident);
    if (i < 0)
        return;
    FLines.removeAt(i);
    save();
}
