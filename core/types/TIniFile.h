#pragma once
// An INI file read and written the way the Windows profile functions do it, so
// that files shared with the Windows programs of the product family mean the
// same to both: section and key names match without regard to case, values
// come back as written (only the surrounding blanks and one pair of enclosing
// quotes are dropped), every write goes to the file at once and keeps the
// other lines, comments included, where they were.
//
// Files are read as UTF-8 when they are valid UTF-8 (or carry a byte-order
// mark) and as Windows-1252 otherwise; a file is written back in the encoding
// it was read in, a new file in UTF-8.
//
// A file that holds secrets (encrypted passwords) is opened SomenteDono: every
// write leaves it readable and writable by its owner only (0600), whatever the
// permissions it had; the others keep theirs (a new one gets the defaults).

#include <QString>
#include <QStringList>
#include <QList>

class TIniFile
{
public:
    enum class TAcesso { Padrao, SomenteDono };

    explicit TIniFile(const QString &pFileName, TAcesso pAcesso = TAcesso::Padrao);

    const QString &FileName() const { return FFileName; }

    QString ReadString(const QString &Section, const QString &Ident, const QString &Default) const;
    // A missing or non-numeric value gives the default; "$1F" and "0x1F" are hexadecimal.
    int ReadInteger(const QString &Section, const QString &Ident, int Default) const;
    // A number: non-zero is true; anything else gives the default.
    bool ReadBool(const QString &Section, const QString &Ident, bool Default) const;

    // Raises TExceptionErroInterno, naming the file and the cause, when the file
    // cannot be written, and, leaving the file alone, for what it cannot hold: a section name with "]",
    // a key name that is empty, holds "=" or starts with ";" or "[", names with
    // surrounding blanks, and line breaks anywhere. A value that starts or ends
    // with blanks, or is enclosed in quotes, is written in quotes so that it
    // reads back as given.
    void WriteString(const QString &Section, const QString &Ident, const QString &Value);
    void WriteInteger(const QString &Section, const QString &Ident, int Value);
    void WriteBool(const QString &Section, const QString &Ident, bool Value);

    bool SectionExists(const QString &Section) const;
    bool ValueExists(const QString &Section, const QString &Ident) const;
    QStringList ReadSections() const;
    // The key names of one section, in file order.
    QStringList ReadSection(const QString &Section) const;
    void EraseSection(const QString &Section);
    void DeleteKey(const QString &Section, const QString &Ident);

private:
    struct Line
    {
        QString text;    // the line as in the file
        QString section; // header lines: the section name
        QString key;     // key lines: the key name
        QString value;   // key lines: the value as the profile functions give it
        enum Kind { Other, Header, Key } kind = Other;
    };

    void load();
    void save() const;
    int findSection(const QString &section) const;      // index of the header line, -1 when absent
    int sectionEnd(int headerIndex) const;               // index after the section's last line
    int findKey(const QString &section, const QString &key) const;
    static Line parse(const QString &text);

    QString FFileName;
    QList<Line> FLines;
    bool FUtf8 = true;
    bool FBom = false;
    TAcesso FAcesso = TAcesso::Padrao;
};
