#include "core/util/TPF_Criptografia.h"

#include "core/types/Exceptions.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>

namespace {

const QString kKey32 = QStringLiteral("K3lv0r#Qu1ll0n$Srv!Fb@Aes256Key0");

TEST(TPF_Criptografia, DigestsMatchTheStandardVectors)
{
    EXPECT_EQ(TPF_Criptografia::CriptografarSha1(QStringLiteral("abc")),
              QStringLiteral("a9993e364706816aba3e25717850c26c9cd0d89d"));
    EXPECT_EQ(TPF_Criptografia::CriptografarMD5(QStringLiteral("abc")),
              QStringLiteral("900150983cd24fb0d6963f7d28e17f72"));
    // Outside ASCII every character counts as "?".
    EXPECT_EQ(TPF_Criptografia::CriptografarMD5(QStringLiteral("é")), TPF_Criptografia::CriptografarMD5(QStringLiteral("?")));
}

TEST(TPF_Criptografia, SaltedPasswordHashIsTripleSha1WithTheSaltInFront)
{
    // Reference values computed outside this code base.
    EXPECT_EQ(TPF_Criptografia::CriptografarSenha(QStringLiteral("Segredo123"), QStringLiteral("a1b2c3d4e")),
              QStringLiteral("84d6d114366f155a443475e35b2172f5b438a3dc"));
    EXPECT_EQ(TPF_Criptografia::CriptografarSenha(QStringLiteral("ação"), QStringLiteral("a1b2c3d4e")),
              QStringLiteral("6b2a753a71d687588ec4a4492d3ffd1526ebbf8d"));
    EXPECT_NE(TPF_Criptografia::CriptografarSenha(QStringLiteral("x"), QStringLiteral("000000000")),
              TPF_Criptografia::CriptografarSenha(QStringLiteral("x"), QStringLiteral("000000001")));
}

TEST(TPF_Criptografia, SaltsAndIdsHaveTheirStoredShape)
{
    const QRegularExpression salt(QStringLiteral("^[0-9a-f]{9}$"));
    const QRegularExpression id(QStringLiteral("^[0-9A-F]{9}$"));
    QSet<QString> seen;
    for (int i = 0; i < 50; ++i) {
        const QString s = TPF_Criptografia::GerarSalt();
        ASSERT_TRUE(salt.match(s).hasMatch()) << s.toStdString();
        seen.insert(s);
        ASSERT_TRUE(id.match(TPF_Criptografia::GerarNovoID()).hasMatch());
    }
    EXPECT_GT(seen.size(), 45); // not derived from the clock
}

TEST(TPF_Criptografia, ScramblingIsItsOwnInverseForEveryByte)
{
    QByteArray all;
    for (int b = 0; b < 256; ++b)
        all += char(b);
    const QByteArray once = TPF_Criptografia::Criptografar(all);
    EXPECT_EQ(once.size(), 256);
    EXPECT_NE(once, all);
    EXPECT_EQ(TPF_Criptografia::DesCriptografar(once), all);
    EXPECT_EQ(TPF_Criptografia::DesCriptografar(TPF_Criptografia::Criptografar(QStringLiteral("Senha çÃ"))),
              QStringLiteral("Senha çÃ"));
}

TEST(TPF_Criptografia, DerivedKeyAesKeepsTheLengthAndReadsValuesWrittenElsewhere)
{
    // Values produced by an independent implementation of the same construction.
    EXPECT_EQ(TPF_Criptografia::CriptografarAES(QStringLiteral("abcde"), QStringLiteral("chave")), QStringLiteral("VNUbFnw="));
    EXPECT_EQ(TPF_Criptografia::CriptografarAES(QStringLiteral("Hello World!12345"), QStringLiteral("chave")),
              QStringLiteral("VthyyXx5I0ZPspU7yBi+ObM="));
    EXPECT_EQ(TPF_Criptografia::DesCriptografarAES(QStringLiteral("d+3xYUf+VbEy"), QStringLiteral("Kv#Fb2010!")),
              QStringLiteral("masterkey"));
    for (const QString &t : {QString(), QStringLiteral("  x  "), QStringLiteral("0123456789abcdef"),
                             QStringLiteral("0123456789abcdefçã")})
        EXPECT_EQ(TPF_Criptografia::DesCriptografarAES(TPF_Criptografia::CriptografarAES(t, QStringLiteral("k")),
                                                       QStringLiteral("k")),
                  t);
}

TEST(TPF_Criptografia, Aes256ReadsStoredValuesAndKeepsBlanksOfTheText)
{
    EXPECT_EQ(TPF_Criptografia::DescriptografarAES256(
                  QStringLiteral("STlDdHcrcXpFMDRqdXVIVytZWVhVdz09OjowMTIzNDU2Nzg5YWJjZGVm"), kKey32),
              QStringLiteral("masterkey"));
    // The text's own trailing blanks survive; only the padding goes.
    EXPECT_EQ(TPF_Criptografia::DescriptografarAES256(
                  QStringLiteral("b1dYbVNRdnVhQzJIRVY5ejBiZm16aG5UUm9jVzNsUXJjZFFVK09oaG1Saz06OkFCQ0RFRkdISUpLTE1OT1A="),
                  kKey32),
              QStringLiteral("senha do banco  "));
    for (const QString &t : {QString(), QStringLiteral("a"), QStringLiteral("0123456789abcdef"), QStringLiteral(" ç \t")})
        EXPECT_EQ(TPF_Criptografia::DescriptografarAES256(TPF_Criptografia::CriptografarAES256(t, kKey32), kKey32), t);
    // A fresh initial vector each time.
    EXPECT_NE(TPF_Criptografia::CriptografarAES256(QStringLiteral("x"), kKey32),
              TPF_Criptografia::CriptografarAES256(QStringLiteral("x"), kKey32));
}

TEST(TPF_Criptografia, Aes256RefusesWrongKeysAndDamagedTexts)
{
    const QString stored = TPF_Criptografia::CriptografarAES256(QStringLiteral("segredo"), kKey32);
    const QString wrongKey = QStringLiteral("outra chave de trinta e dois b!!");
    // A wrong key almost never yields valid padding; check over several texts.
    int refused = 0;
    for (int i = 0; i < 20; ++i) {
        const QString s = TPF_Criptografia::CriptografarAES256(QStringLiteral("segredo"), kKey32);
        try {
            if (TPF_Criptografia::DescriptografarAES256(s, wrongKey) != QStringLiteral("segredo"))
                ++refused;
        } catch (const EExceptionValidation &) {
            ++refused;
        }
    }
    EXPECT_EQ(refused, 20);
    EXPECT_EQ(TPF_Criptografia::DescriptografarAES256(QStringLiteral("c2VtIHNlcGFyYWRvcg=="), kKey32), QString());
    EXPECT_THROW(TPF_Criptografia::DescriptografarAES256(QStringLiteral("YWJjOjpzaG9ydA=="), kKey32), EExceptionValidation);
    EXPECT_EQ(TPF_Criptografia::DescriptografarAES256Silencioso(QStringLiteral("YWJjOjpzaG9ydA=="), kKey32), QString());
    EXPECT_EQ(TPF_Criptografia::DescriptografarAES256Silencioso(stored, kKey32), QStringLiteral("segredo"));
}

TEST(TPF_Criptografia, NumberScramblingAndRandomPasswords)
{
    const QString scrambled = TPF_Criptografia::CriptografarNumeroSimples(QStringLiteral("12.345-6"));
    EXPECT_EQ(scrambled.size(), 6);
    EXPECT_EQ(TPF_Criptografia::DesCriptografarNumeroSimples(scrambled), QStringLiteral("123456"));
    EXPECT_EQ(TPF_Criptografia::DesCriptografarNumeroSimples(QStringLiteral("#")), QStringLiteral("-1"));

    const QString p = TPF_Criptografia::GetRandomPassword(16, 1);
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^[0-9A-Za-z]{16}$")).match(p).hasMatch());
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^[0-9]{8}$")).match(TPF_Criptografia::GetRandomPassword(8, 5)).hasMatch());
    EXPECT_TRUE(TPF_Criptografia::GetRandomPassword(4, 9).isEmpty());
    EXPECT_TRUE(TPF_Criptografia::GetRandomPassword(0, 1).isEmpty());
}

TEST(TPF_Criptografia, FileFingerprintIsTheUpperCaseMd5OfTheBytes)
{
    QTemporaryDir tmp;
    const QString name = tmp.path() + QStringLiteral("/f.bin");
    QFile f(name);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("abc");
    f.close();
    EXPECT_EQ(TPF_Criptografia::GetMD5Arquivo(name), TPF_Criptografia::CriptografarMD5(QStringLiteral("abc")).toUpper());
    EXPECT_THROW(TPF_Criptografia::GetMD5Arquivo(tmp.path() + QStringLiteral("/nada")), TExceptionErroInterno);
}

} // namespace
