#include "core/types/TipoComum.h"
#include "core/util/TPF_AnsiString.h"
#include "core/util/TPF_String.h"

#include <gtest/gtest.h>

TEST(TPF_AnsiString, AlignmentAndPadding)
{
    using A = TAlinhamento;
    struct Case { int tam; A align; const char *esperado; };
    const Case cases[] = {
        {5, A::alnCentralizado, "*abc*"}, {6, A::alnCentralizado, "*abc**"}, {2, A::alnCentralizado, "abc"},
        {5, A::alnDireita, "**abc"},      {2, A::alnDireita, "ab"},          {5, A::alnEsquerda, "abc**"},
        {2, A::alnEsquerda, "ab"},        {0, A::alnEsquerda, ""},
    };
    for (const auto &c : cases)
        EXPECT_EQ(TPF_AnsiString::Alinhar(c.tam, '*', "abc", c.align), QByteArray(c.esperado)) << c.tam;

    EXPECT_EQ(TPF_AnsiString::AddCharacter('0', "42", 5, TLeftRight::taLeftJustify), QByteArray("00042"));
    EXPECT_EQ(TPF_AnsiString::AddCharacter('0', "42", 5, TLeftRight::taRightJustify), QByteArray("42000"));
    EXPECT_EQ(TPF_AnsiString::AddCharacter('0', "123456", 3, TLeftRight::taLeftJustify), QByteArray("123"));
}

TEST(TPF_AnsiString, CharactersAndAccents)
{
    EXPECT_EQ(TPF_AnsiString::GetNumber("12.345-6/a"), QByteArray("123456"));
    EXPECT_EQ(TPF_AnsiString::DropCharacter({'.', '-'}, "12.345-6"), QByteArray("123456"));
    EXPECT_EQ(TPF_AnsiString::ChangeCharacter(',', ';', "a,b,c"), QByteArray("a;b;c"));
    EXPECT_EQ(TPF_AnsiString::DecimalCharacterToDot(QByteArray("1,5")), QByteArray("1.5"));
    EXPECT_EQ(TPF_AnsiString::DecimalCharacterToDot(2.5), QByteArray("2.5"));
    // Windows-1252 bytes: "Ação Çá" -> "Acao Ca", still one byte per character;
    // letters outside the table (ñ) stay.
    EXPECT_EQ(TPF_AnsiString::SemAcento("A\xE7\xE3o \xC7\xE1 \xF1"), QByteArray("Acao Ca \xF1"));
}

TEST(TPF_AnsiString, ListsAndSearches)
{
    EXPECT_EQ(TPF_AnsiString::RetornaSeqNumero(TArrayOfInteger{1, 2, 3}), QByteArray("(1,2,3)"));
    EXPECT_EQ(TPF_AnsiString::RetornaSeqNumero(TArrayOfInteger{}), QByteArray());
    EXPECT_EQ(TPF_AnsiString::RetornaSeqNumero(TArrayOfInteger{1, 2, 3, 4}, 1, 2), QByteArray("(2,3)"));
    EXPECT_EQ(TPF_AnsiString::RetornaSeqNumero(TArrayOfInteger{1, 2}, 1, 0), QByteArray());
    const QStringList lista{QStringLiteral("'A'"), QStringLiteral("'B'")};
    EXPECT_EQ(TPF_AnsiString::RetornaSeqNumero(&lista), QByteArray("('A','B')"));
    const QStringList vazia;
    EXPECT_EQ(TPF_AnsiString::RetornaSeqNumero(&vazia), QByteArray());

    EXPECT_EQ(TPF_AnsiString::ArrayOfStrToStr({"", "", "a", "", "b"}, ';'), QByteArray("a;;b"));
    EXPECT_TRUE(TPF_AnsiString::StrIn("b", {"a", "b"}));
    EXPECT_FALSE(TPF_AnsiString::StrIn("b", {"a", "b"}, true));
    EXPECT_TRUE(TPF_AnsiString::StrIn("b", {"b", "b"}, true));
    EXPECT_FALSE(TPF_AnsiString::StrIn("b", {}));
    EXPECT_FALSE(TPF_AnsiString::StrIn("B", {"b"}));
    EXPECT_EQ(TPF_AnsiString::StrLin("b", {"a", "b", "b"}), 1);
    EXPECT_EQ(TPF_AnsiString::StrLin("c", {"a"}), -1);

    EXPECT_FALSE(TPF_AnsiString::StrInStr("", "abc"));
    EXPECT_FALSE(TPF_AnsiString::StrInStr("   ", "abc"));
    EXPECT_TRUE(TPF_AnsiString::StrInStr("bc", "abc"));
    EXPECT_FALSE(TPF_AnsiString::StrInStr("BC", "abc"));
    EXPECT_FALSE(TPF_AnsiString::StrInStr("abcd", "abc"));

    EXPECT_EQ(TPF_AnsiString::PathComDelimitador("   "), QByteArray());
    EXPECT_EQ(TPF_AnsiString::PathComDelimitador(" C:\\dados "), QByteArray("C:\\dados\\"));
    EXPECT_EQ(TPF_AnsiString::PathComDelimitador("C:\\dados\\"), QByteArray("C:\\dados\\"));
}
