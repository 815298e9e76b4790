// Bounded fuzzing of INI files: random files are read without harm, and
// random writes read back as written.

#include "core/types/Exceptions.h"
#include "core/types/TIniFile.h"
#include "tests/support/FuzzInput.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <tuple>

namespace {

const QStringList &IniTokens()
{
    static const QStringList tokens = {
        "[GERAL]", "[geral]", "[BASE_01]", "[", "]", "[]", "[ x ]", "QTDE_BASE=2", "SENHA=a;b=c", "ALIAS=",
        "=", "==", "; comentario", "#", "X = \"  aspas \"", "Y='simples'", "\r\n", "\n", "\r", "\xEF\xBB\xBF",
        "ß=ẞ", "Lançamentos", "$1F", "0x1F", "-7",
    };
    return tokens;
}

// Names a caller may pass: valid ones of varying case and script, and ones
// the file cannot hold, which WriteString must refuse.
const QStringList &SectionNames()
{
    static const QStringList names = {"GERAL", "geral", "Base_01", "ß", "Straße", "STRASSE", "", "a b", "x;y",
                                      "=", "[x", "a]b", " lead", "trail ", "a\nb"};
    return names;
}

const QStringList &KeyNames()
{
    static const QStringList names = {"A", "a", "Chave", "ß", "SS", "ss", "x y", "k;", "#k", "k]", "",
                                      " a", "a=b", ";c", "[d", "e\n", "f\r"};
    return names;
}

bool Writable(const QString &section, const QString &key, const QString &value)
{
    auto breaks = [](const QString &s) { return s.contains(u'\r') || s.contains(u'\n'); };
    const bool sectionOk = !breaks(section) && !section.contains(u']') && section.trimmed() == section;
    const bool keyOk = !key.isEmpty() && !breaks(key) && !key.contains(u'=') && key.trimmed() == key
        && !key.startsWith(u';') && !key.startsWith(u'[');
    return sectionOk && keyOk && !breaks(value);
}

bool SameName(const QString &a, const QString &b)
{
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

// What the file should hold: sections in file order, keys in file order.
struct IniModel
{
    struct Entry { QString key, value; };
    struct Section { QString name; QList<Entry> entries; };
    QList<Section> sections;

    Section *Find(const QString &name)
    {
        for (Section &s : sections)
            if (SameName(s.name, name))
                return &s;
        return nullptr;
    }
    void Write(const QString &section, const QString &key, const QString &value)
    {
        Section *s = Find(section);
        if (!s) {
            sections.append({section, {}});
            s = &sections.last();
        }
        for (Entry &e : s->entries)
            if (SameName(e.key, key)) {
                e = {key, value}; // the line is rewritten with the new spelling
                return;
            }
        s->entries.append({key, value});
    }
    void Delete(const QString &section, const QString &key)
    {
        if (Section *s = Find(section))
            for (int i = 0; i < s->entries.size(); ++i)
                if (SameName(s->entries[i].key, key)) {
                    s->entries.removeAt(i);
                    return;
                }
    }
    void Erase(const QString &section)
    {
        for (int i = 0; i < sections.size(); ++i)
            if (SameName(sections[i].name, section)) {
                sections.removeAt(i);
                return;
            }
    }
};

void CheckAgainst(const QString &file, const IniModel &model)
{
    const TIniFile ini(file);
    QStringList names;
    for (const auto &s : model.sections)
        names << s.name;
    ASSERT_EQ(ini.ReadSections(), names);
    for (const auto &s : model.sections) {
        QStringList keys;
        for (const auto &e : s.entries) {
            keys << e.key;
            ASSERT_EQ(ini.ReadString(s.name, e.key, QStringLiteral("<ausente>")), e.value)
                << s.name.toStdString() << " / " << e.key.toStdString();
        }
        ASSERT_EQ(ini.ReadSection(s.name), keys) << s.name.toStdString();
    }
}

TEST(TIniFileFuzz, WritesOfAnyTextReadBackAsWrittenOrAreRefusedUntouched)
{
    QTemporaryDir dir;
    FuzzInput gen(17122026);
    for (int round = 0; round < 150; ++round) {
        const QString file = dir.filePath(QStringLiteral("f%1.ini").arg(round));
        IniModel model;
        TIniFile ini(file);
        for (int op = 0; op < 12; ++op) {
            const QString section = gen.Pick(SectionNames());
            const QString key = gen.Pick(KeyNames());
            QString value = gen.Chance(5) ? gen.Long(IniTokens()) : gen.Tokens(IniTokens(), 6);
            if (!value.isValidUtf16()) // half a surrogate pair has no UTF-8 form
                value.clear();
            SCOPED_TRACE("round " + std::to_string(round) + " op " + std::to_string(op) + ": ["
                         + FuzzInput::Show(section) + "] " + FuzzInput::Show(key) + " = " + FuzzInput::Show(value));
            const int kind = gen.Bounded(10);
            if (kind < 7) {
                if (Writable(section, key, value)) {
                    ASSERT_NO_THROW(ini.WriteString(section, key, value));
                    model.Write(section, key, value);
                } else {
                    ASSERT_THROW(ini.WriteString(section, key, value), TExceptionErroInterno);
                }
            } else if (kind < 9) {
                ini.DeleteKey(section, key);
                model.Delete(section, key);
            } else {
                ini.EraseSection(section);
                model.Erase(section);
            }
            CheckAgainst(file, model);
            if (::testing::Test::HasFatalFailure())
                return;
        }
    }
}

TEST(TIniFileFuzz, AnyFileReadsAndAWriteChangesOnlyItsOwnValue)
{
    QTemporaryDir dir;
    FuzzInput gen(20261218);
    for (int k = 0; k < 1500; ++k) {
        const QString file = dir.filePath(QStringLiteral("r%1.ini").arg(k));
        QByteArray bytes = gen.Chance(50) ? gen.Bytes(300) : gen.Text(IniTokens()).toUtf8();
        if (gen.Chance(20)) // eight-bit text, as the Windows programs write it
            bytes = gen.Text(IniTokens()).toLatin1();
        {
            QFile f(file);
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
            f.write(bytes);
        }
        SCOPED_TRACE("file " + std::to_string(k) + ": " + FuzzInput::Show(QString::fromLatin1(bytes)));
        TIniFile ini(file);
        QList<std::tuple<QString, QString, QString>> before;
        // Every lookup scans the file, so a file of thousands of keys has a
        // sample of them checked.
        for (const QString &s : ini.ReadSections())
            for (const QString &key : ini.ReadSection(s))
                if (before.size() < 200 || gen.Chance(1))
                    before.append({s, key, ini.ReadString(s, key, QStringLiteral("<ausente>"))});
        ini.ReadInteger(gen.Pick(SectionNames()), gen.Pick(KeyNames()), 0);

        const QString section = gen.Chance(50) && !before.isEmpty() ? std::get<0>(gen.Pick(before))
                                                                     : QStringLiteral("NOVA");
        if (!Writable(section, QStringLiteral("FUZZ"), QString()))
            continue;
        const QString value = QStringLiteral(" valor %1 ").arg(k);
        ASSERT_NO_THROW(ini.WriteString(section, QStringLiteral("FUZZ"), value));
        const TIniFile again(file);
        ASSERT_EQ(again.ReadString(section, QStringLiteral("FUZZ"), QString()), value);
        for (const auto &[s, key, v] : before)
            if (!SameName(key, QStringLiteral("FUZZ")) || !SameName(s, section))
                ASSERT_EQ(again.ReadString(s, key, QStringLiteral("<ausente>")), v)
                    << FuzzInput::Show(s) << " / " << FuzzInput::Show(key);
    }
}

} // namespace
