#include "core/util/TPF_String.h"

#include "core/types/Exceptions.h"
#include "core/types/TipoComum.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QVariant>

namespace {

struct AlignCase
{
    int tam;
    TAlinhamento align;
    const char *expected;
};

// Readable case names in the test list.
void PrintTo(const AlignCase &c, std::ostream *os)
{
    *os << c.tam << '/' << static_cast<int>(c.align) << " -> \"" << c.expected << '"';
}

class AlinharTest : public ::testing::TestWithParam<AlignCase>
{
};

TEST_P(AlinharTest, FillsCutsOrKeepsAsStoredLayoutsExpect)
{
    const AlignCase c = GetParam();
    EXPECT_EQ(TPF_String::Alinhar(c.tam, u'*', QStringLiteral("abc"), c.align), QString::fromUtf8(c.expected));
}

INSTANTIATE_TEST_SUITE_P(Cases, AlinharTest,
                         ::testing::Values(AlignCase{5, TAlinhamento::alnCentralizado, "*abc*"},
                                           AlignCase{6, TAlinhamento::alnCentralizado, "*abc**"},
                                           AlignCase{3, TAlinhamento::alnCentralizado, "abc"},
                                           AlignCase{2, TAlinhamento::alnCentralizado, "abc"},
                                           AlignCase{5, TAlinhamento::alnDireita, "**abc"},
                                           AlignCase{2, TAlinhamento::alnDireita, "ab"},
                                           AlignCase{5, TAlinhamento::alnEsquerda, "abc**"},
                                           AlignCase{2, TAlinhamento::alnEsquerda, "ab"},
                                           AlignCase{0, TAlinhamento::alnEsquerda, ""}));

TEST(TPF_String, AlinharThreeArgumentsFillsWithBlanks)
{
    EXPECT_EQ(TPF_String::Alinhar(QStringLiteral("7"), 3, TAlinhamento::alnDireita), QStringLiteral("  7"));
}

TEST(TPF_String, AddCharacterPadsOnTheChosenSideAndCutsLongTexts)
{
    EXPECT_EQ(TPF_String::AddCharacter(u'0', QStringLiteral("42"), 5, TLeftRight::taLeftJustify), QStringLiteral("00042"));
    EXPECT_EQ(TPF_String::AddCharacter(u'0', QStringLiteral("42"), 5, TLeftRight::taRightJustify), QStringLiteral("42000"));
    EXPECT_EQ(TPF_String::AddCharacter(u'0', QStringLiteral("abcdef"), 3, TLeftRight::taLeftJustify), QStringLiteral("abc"));
}

TEST(TPF_String, DigitsLettersAndCharacters)
{
    EXPECT_EQ(TPF_String::GetNumber(QStringLiteral("12.345-6/7")), QStringLiteral("1234567"));
    EXPECT_EQ(TPF_String::GetNumber(QString()), QString());
    EXPECT_EQ(TPF_String::GetNumber(QStringLiteral("٣4")), QStringLiteral("4")); // only ASCII digits
    EXPECT_EQ(TPF_String::GetNumbersAndLetters(QStringLiteral("Ab-1 ç")), QStringLiteral("Ab1"));
    EXPECT_EQ(TPF_String::DropCharacter({u'.', u'-'}, QStringLiteral("1.2-3.")), QStringLiteral("123"));
    EXPECT_EQ(TPF_String::ChangeCharacter(u'a', u'o', QStringLiteral("aAa")), QStringLiteral("oAo"));
    EXPECT_EQ(TPF_String::ChangeCharStr(u'|', QStringLiteral("\r\n"), QStringLiteral("a||b||")),
              QStringLiteral("a\r\n\r\nb\r\n\r\n"));
    // The inserted text is not searched again.
    EXPECT_EQ(TPF_String::ChangeCharStr(u'a', QStringLiteral("aa"), QStringLiteral("a")), QStringLiteral("aa"));
    EXPECT_EQ(TPF_String::DecimalCharacterToDot(QStringLiteral("1.234,56")), QStringLiteral("1.234.56"));
}

TEST(TPF_String, DecimalCharacterToDotOfNumbers)
{
    EXPECT_EQ(TPF_String::DecimalCharacterToDot(1.5), QStringLiteral("1.5"));
    EXPECT_EQ(TPF_String::DecimalCharacterToDot(100.0), QStringLiteral("100"));
    EXPECT_EQ(TPF_String::DecimalCharacterToDot(-0.25), QStringLiteral("-0.25"));
    EXPECT_EQ(TPF_String::DecimalCharacterToDot(1e20), QStringLiteral("1E20"));
    EXPECT_EQ(TPF_String::DecimalCharacterToDot(1.5e-7), QStringLiteral("1.5E-7"));
}

TEST(TPF_String, AccentsAndSpecialCharacters)
{
    EXPECT_EQ(TPF_String::SemAcento(QStringLiteral("Ação É ü ñ ý")), QStringLiteral("Acao E u ñ ý"));
    EXPECT_EQ(TPF_String::SemCaracteresEspeciais(QStringLiteral("  São Paulo - SP!  ")), QStringLiteral("Sao Paulo   SP"));
    // No accent removal here: the accented letter is special.
    EXPECT_EQ(TPF_String::SubstituiCaracteresEspeciais(QStringLiteral("São-1"), u'_'), QStringLiteral("S_o_1"));
    EXPECT_EQ(TPF_String::TrataStringToJason(QByteArray("a\"[b]<c>\r\n")), QByteArray("a  b  c   "));
}

TEST(TPF_String, RandomLetterIsAnUpperCaseAsciiLetter)
{
    for (int i = 0; i < 200; ++i) {
        const QChar c = TPF_String::RandomLetter();
        ASSERT_TRUE(c >= u'A' && c <= u'Z') << int(c.unicode());
    }
}

TEST(TPF_String, InListsAndJoins)
{
    EXPECT_EQ(TPF_String::RetornaSeqNumero(TArrayOfInteger{1, 2, 3}), QStringLiteral("(1,2,3)"));
    EXPECT_EQ(TPF_String::RetornaSeqNumero(TArrayOfInteger{}), QString());
    EXPECT_EQ(TPF_String::RetornaSeqNumero(TArrayOfInteger{5, 6, 7, 8}, 1, 2), QStringLiteral("(6,7)"));
    EXPECT_EQ(TPF_String::RetornaSeqNumero(TArrayOfInteger{5, 6}, 1, 0), QString());
    EXPECT_EQ(TPF_String::RetornaSeqNumero(TArrayOfInteger{5, 6}, 0, 9), QStringLiteral("(5,6)"));
    const QStringList list{QStringLiteral("'A'"), QStringLiteral("2")};
    EXPECT_EQ(TPF_String::RetornaSeqNumero(&list), QStringLiteral("('A',2)"));
    const QStringList empty;
    EXPECT_EQ(TPF_String::RetornaSeqNumero(&empty), QString());
    EXPECT_EQ(TPF_String::RetornaSeq({QString(), QStringLiteral("a"), QString(), QStringLiteral("b")}),
              QStringLiteral("(a,,b)"));
    EXPECT_EQ(TPF_String::GetArrayOfIntegerToString({1, 2}, false), QStringLiteral("1, 2"));
    EXPECT_EQ(TPF_String::GetArrayOfIntegerToString({1, 2}, true), QStringLiteral("(1,2)"));
    EXPECT_EQ(TPF_String::ArrayOfStrToStr({QString(), QStringLiteral("x"), QStringLiteral("y")}, u';'),
              QStringLiteral("x;y"));
}

struct SplitCase
{
    const char *text;
    QStringList expected;
};

TEST(TPF_String, SplittingKeepsOrDropsTrailingEmptyItemsAsEachFormSays)
{
    EXPECT_EQ(TPF_String::GetArrayOfStr(QStringLiteral("a, b c,"), u','),
              (TArrayOfString{QStringLiteral("a"), QStringLiteral("bc"), QString()}));
    EXPECT_TRUE(TPF_String::GetArrayOfStr(QString(), u',').isEmpty());

    const SplitCase strlist[] = {
        {"a,,b", {QStringLiteral("a"), QString(), QStringLiteral("b")}},
        {"a,b,", {QStringLiteral("a"), QStringLiteral("b")}},
        {"x", {QStringLiteral("x")}},
        {"", {}},
        {",", {QString()}},
    };
    for (const auto &c : strlist)
        EXPECT_EQ(TPF_String::StrToStrlist(QString::fromUtf8(c.text), u','), c.expected) << c.text;

    const SplitCase strict[] = {
        {" a b,c ", {QStringLiteral("a b"), QStringLiteral("c")}},
        {"\"x,y\",z", {QStringLiteral("x,y"), QStringLiteral("z")}},
        {"a,", {QStringLiteral("a"), QString()}},
        {"", {}},
    };
    for (const auto &c : strict)
        EXPECT_EQ(TPF_String::StrToArrayStr(QString::fromUtf8(c.text), u','), c.expected) << c.text;

    EXPECT_EQ(TPF_String::StrToArray(QStringLiteral(" 1;2 3 ;4"), u';'), (TArrayOfInteger{1, 2, 3, 4}));
    EXPECT_TRUE(TPF_String::StrToArray(QString(), u';').isEmpty());
    EXPECT_THROW(TPF_String::StrToArray(QStringLiteral("1;x"), u';'), EExceptionValidation);
    EXPECT_THROW(TPF_String::StrToArray(QStringLiteral("1;2;"), u';'), EExceptionValidation);
}

TEST(TPF_String, SearchingAndTesting)
{
    const TArrayOfString values{QStringLiteral("a"), QStringLiteral("A")};
    EXPECT_TRUE(TPF_String::StrIn(QStringLiteral("A"), values, false));
    EXPECT_FALSE(TPF_String::StrIn(QStringLiteral("A"), values, true));
    EXPECT_FALSE(TPF_String::StrIn(QStringLiteral("A"), TArrayOfString{}, false));
    EXPECT_FALSE(TPF_String::StrIn(QStringLiteral("A"), TArrayOfString{}, true));
    const QStringList list{QStringLiteral("a"), QStringLiteral("A")};
    EXPECT_TRUE(TPF_String::StrIn(QStringLiteral("A"), &list, true));
    const QStringList accented{QStringLiteral("é")};
    EXPECT_FALSE(TPF_String::StrIn(QStringLiteral("É"), &accented, false)); // ASCII letters only
    const QStringList none;
    EXPECT_FALSE(TPF_String::StrIn(QStringLiteral("A"), &none, true));

    // Every element counts, however long the array.
    TArrayOfString many(5000, QStringLiteral("z"));
    many << QStringLiteral("needle");
    EXPECT_TRUE(TPF_String::StrIn(QStringLiteral("needle"), many));

    EXPECT_EQ(TPF_String::StrLin(QStringLiteral("A"), values), 1);
    EXPECT_EQ(TPF_String::StrLin(QStringLiteral("b"), values), -1);

    EXPECT_FALSE(TPF_String::StrInStr(QString(), QStringLiteral("abc")));
    EXPECT_FALSE(TPF_String::StrInStr(QStringLiteral("  "), QStringLiteral("a  b")));
    EXPECT_TRUE(TPF_String::StrInStr(QStringLiteral("bc"), QStringLiteral("abc")));
    EXPECT_FALSE(TPF_String::StrInStr(QStringLiteral("BC"), QStringLiteral("abc")));

    EXPECT_EQ(TPF_String::LastPos(QStringLiteral("an"), QStringLiteral("Banana")), 4);
    EXPECT_EQ(TPF_String::LastPos(QStringLiteral("AN"), QStringLiteral("Banana")), 4);
    EXPECT_EQ(TPF_String::LastPos(QStringLiteral("x"), QStringLiteral("Banana")), 0);
    EXPECT_EQ(TPF_String::LastPos(QString(), QStringLiteral("Banana")), 0);
    EXPECT_EQ(TPF_String::LastPos(QStringLiteral("aa"), QStringLiteral("aaa")), 2); // overlapping
}

TEST(TPF_String, PathAndVariant)
{
    EXPECT_EQ(TPF_String::PathComDelimitador(QStringLiteral(" C:\\TEMP ")), QStringLiteral("C:\\TEMP\\"));
    EXPECT_EQ(TPF_String::PathComDelimitador(QStringLiteral("C:\\TEMP\\")), QStringLiteral("C:\\TEMP\\"));
    EXPECT_EQ(TPF_String::PathComDelimitador(QStringLiteral("/tmp/x")), QStringLiteral("/tmp/x/"));
    EXPECT_EQ(TPF_String::PathComDelimitador(QStringLiteral("   ")), QString());
    EXPECT_EQ(TPF_String::VariantToStr(QVariant(), QStringLiteral("n/d")), QStringLiteral("n/d"));
    EXPECT_EQ(TPF_String::VariantToStr(QVariant(12), QStringLiteral("n/d")), QStringLiteral("12"));
    EXPECT_EQ(TPF_String::VariantToStr(QVariant(QVariantList{1}), QStringLiteral("n/d")), QStringLiteral("n/d"));
}

TEST(TPF_String, SaveToFileCreatesFoldersAndAppendsLinesKeepingTheEncoding)
{
    QTemporaryDir tmp;
    ASSERT_TRUE(tmp.isValid());
    const QString name = tmp.path() + QStringLiteral("/a/b/log.txt");
    ASSERT_TRUE(TPF_String::SaveToFile(name, QStringLiteral("primeira ação")));
    ASSERT_TRUE(TPF_String::SaveToFile(name, QStringLiteral("segunda")));
    QFile f(name);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    // A new file is eight-bit (Windows-1252) with CR LF line ends.
    EXPECT_EQ(f.readAll(), QByteArray("primeira a\xE7\xE3o\r\nsegunda\r\n"));
    f.close();

    const QString utf8 = tmp.path() + QStringLiteral("/u.txt");
    QFile u(utf8);
    ASSERT_TRUE(u.open(QIODevice::WriteOnly));
    u.write("\xEF\xBB\xBF" "é\r\n");
    u.close();
    ASSERT_TRUE(TPF_String::SaveToFile(utf8, QStringLiteral("ç")));
    ASSERT_TRUE(u.open(QIODevice::ReadOnly));
    EXPECT_EQ(u.readAll(), QByteArray("\xEF\xBB\xBF" "é\r\nç\r\n"));
}

TEST(TPF_String, SaveToFileOnlyAppendsAndNeverRewritesWhatTheFileHeld)
{
    // The earlier content is left byte for byte, whatever it holds: line feeds
    // without carriage returns, bytes no code page maps, an open last line.
    QTemporaryDir tmp;
    ASSERT_TRUE(tmp.isValid());
    struct Caso { QByteArray antes, depois; };
    const Caso casos[] = {
        {QByteArray("um\ndois\x81\x8D\n"), QByteArray("um\ndois\x81\x8D\nnovo\r\n")},
        {QByteArray("sem fim"), QByteArray("sem fim\r\nnovo\r\n")},
        {QByteArray("\xEF\xBB\xBF"), QByteArray("\xEF\xBB\xBFnovo\r\n")},
        {QByteArray("\xFF\xFEx\0\n\0", 6), QByteArray("\xFF\xFEx\0\n\0n\0o\0v\0o\0\r\0\n\0", 18)},
    };
    int n = 0;
    for (const Caso &c : casos) {
        const QString name = tmp.filePath(QStringLiteral("log%1.txt").arg(++n));
        QFile f(name);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(c.antes);
        f.close();
        ASSERT_TRUE(TPF_String::SaveToFile(name, QStringLiteral("novo")));
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        EXPECT_EQ(f.readAll(), c.depois) << n;
        f.close();
    }
}

TEST(TPF_String, SaveToFileFailuresAreReportedNotHidden)
{
    EXPECT_THROW(TPF_String::SaveToFile(QStringLiteral("semPasta.txt"), QStringLiteral("x")), EExceptionValidation);
    QTemporaryDir tmp;
    // The target is a folder: the write fails and says so.
    QDir(tmp.path()).mkpath(QStringLiteral("dir"));
    EXPECT_FALSE(TPF_String::SaveToFile(tmp.path() + QStringLiteral("/dir"), QStringLiteral("x")));
}

} // namespace
