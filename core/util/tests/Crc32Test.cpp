#include "core/util/Crc32.h"

#include <gtest/gtest.h>

TEST(Crc32, StandardCheckValues)
{
    EXPECT_EQ(Crc32String(QByteArray()), 0u);
    EXPECT_EQ(Crc32String(QByteArrayLiteral("123456789")), 0xCBF43926u);
    EXPECT_EQ(Crc32String(QByteArrayLiteral("The quick brown fox jumps over the lazy dog")), 0x414FA339u);

    // Feeding the bytes in pieces gives the same value as one buffer.
    quint32 crc;
    Crc32Inicio(crc);
    crc = Crc32Atualizar(crc, "1234", 4);
    crc = Crc32Atualizar(crc, "56789", 5);
    EXPECT_EQ(~crc, 0xCBF43926u);
}

TEST(Crc32, ModuleCodeIgnoresLetterCase)
{
    EXPECT_EQ(Crc32CodigoModulo(QString()), QStringLiteral("00000000"));
    EXPECT_EQ(Crc32CodigoModulo(QStringLiteral("123456789")), QStringLiteral("CBF43926"));
    EXPECT_EQ(Crc32CodigoModulo(QStringLiteral("cadastro de clientes")),
              Crc32CodigoModulo(QStringLiteral("Cadastro De CLIENTES")));
    // Accented names hash their Windows-1252 bytes, one per letter.
    EXPECT_EQ(Crc32CodigoModulo(QStringLiteral("ação")), QStringLiteral("%1")
              .arg(Crc32String(QByteArray("A\xC7\xC3O")), 8, 16, QLatin1Char('0')).toUpper());
}
