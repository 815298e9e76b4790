#include "core/types/Exceptions.h"
#include "core/types/TipoComum.h"
#include "core/util/TPF_Numeric.h"
#include "core/util/TPF_Variant.h"

#include <QStringList>
#include <QVariant>
#include <gtest/gtest.h>

#include <limits>

TEST(TPF_Numeric, ArredondarAndTruncarEdgeValues)
{
    struct Case { double value; int decimals; bool paraMais; double expected; };
    const Case arredondar[] = {
        {2.675, 2, true, 2.68},    // 2.675*100 is 267.49999999999997 in binary
        {2.5, 0, false, 2},
        {2.5, 0, true, 3},
        {-0.125, 2, true, -0.13},
        {2.345, 2, true, 2.35},
        {-2.345, 2, true, -2.35},
        {2.345, 2, false, 2.34},
        {-2.345, 2, false, -2.34},
        {2.346, 2, false, 2.35},
        {1.005, 2, true, 1.01},
        {0, 2, true, 0},
        {123456.789, 0, true, 123457},
        {0.1 + 0.2, 10, true, 0.3},
    };
    for (const auto &c : arredondar)
        EXPECT_DOUBLE_EQ(TPF_Numeric::Arredondar(c.value, c.decimals, c.paraMais), c.expected)
            << c.value << " to " << c.decimals << " paraMais=" << c.paraMais;

    struct TCase { double value; int decimals; double expected; };
    const TCase truncar[] = {
        {1.999, 2, 1.99}, {0.29, 2, 0.29}, {2.349, 2, 2.34}, {-2.349, 2, -2.34}, {7.0, 3, 7.0},
    };
    for (const auto &c : truncar)
        EXPECT_DOUBLE_EQ(TPF_Numeric::Truncar(c.value, c.decimals), c.expected) << c.value;
}

TEST(TPF_Numeric, PercentageFormulasNeverDivideByZero)
{
    using T = TPercentualTipo;
    EXPECT_DOUBLE_EQ(TPF_Numeric::GetValor(200, 15), 30);
    EXPECT_DOUBLE_EQ(TPF_Numeric::GetValor(0, 15), 0);
    EXPECT_DOUBLE_EQ(TPF_Numeric::GetPerc(200, 30), 15);
    EXPECT_DOUBLE_EQ(TPF_Numeric::GetPerc(0, 30), 0);
    EXPECT_DOUBLE_EQ(TPF_Numeric::GetLucro(150, 100, T::PerTp_Normal), 50);
    EXPECT_DOUBLE_EQ(TPF_Numeric::GetLucro(150, 100, T::PerTp_BaseadoPrecoVenda), 100 - 100.0 * 100 / 150);
    EXPECT_DOUBLE_EQ(TPF_Numeric::GetLucro(150, 0, T::PerTp_Normal), 0);
    EXPECT_DOUBLE_EQ(TPF_Numeric::GetValorVenda(100, 50, T::PerTp_BaseadoPrecoVenda), 200);
    EXPECT_DOUBLE_EQ(TPF_Numeric::GetValorVenda(100, 50, T::PerTp_Normal), 150);
    EXPECT_DOUBLE_EQ(TPF_Numeric::GetValorVenda(100, 100, T::PerTp_BaseadoPrecoVenda), 0);
    EXPECT_LT(TPF_Numeric::GetValorVenda(100, 120, T::PerTp_BaseadoPrecoVenda), 0);
}

TEST(TPF_Numeric, NroExtensoJoinsThePiecesAsPrinted)
{
    struct Case { double value; QStringList pieces; };
    const Case cases[] = {
        {1234.56, {" ", "Um", " mil ", " ", "Duzentos", " e ", "Trinta", " e ", "Quatro", " Reais",
                   " e ", " ", "Cinquenta", " e ", "Seis", " Centavos"}},
        {105, {" ", "Cento", " ", "Cinco", " Reais"}},
        {1, {" ", "Um", " Real"}},
        {0.01, {" ", " ", "Um", " Centavo"}},
        {100, {" ", "Cem", " Reais"}},
        {1100, {" ", "Um", " mil ", " e ", "Cem", " Reais"}},
        {0, {}},
        {2000000, {" ", "Dois", " milhões ", " Reais"}},
        {1000000000, {" ", "Um", " bilhão ", " Reais"}},
        {17.10, {" ", "Dezessete", " Reais", " e ", " ", "Dez", " Centavos"}},
    };
    for (const auto &c : cases)
        EXPECT_EQ(TPF_Numeric::NroExtenso(c.value), c.pieces.join(QString())) << c.value;
}

TEST(TPF_Numeric, NroExtensoSpellsUpToTheLastGroupAndRefusesBeyond)
{
    // The largest amount the twelve digits hold is spelled in full.
    EXPECT_EQ(TPF_Numeric::NroExtenso(999999999999.99),
              QStringLiteral(" Novecentos e Noventa e Nove bilhões  Novecentos e Noventa e Nove milhões "
                             " Novecentos e Noventa e Nove mil  Novecentos e Noventa e Nove Reais e "
                             " Noventa e Nove Centavos"));
    const double alemDoLimite[] = {999999999999.995, 1e12, 5e12, 1e15, 1e300,
                                   std::numeric_limits<double>::infinity(),
                                   std::numeric_limits<double>::quiet_NaN()};
    for (double v : alemDoLimite)
        EXPECT_THROW(TPF_Numeric::NroExtenso(v), EExceptionValidation) << v;
}

TEST(TPF_Numeric, VariantConversions)
{
    EXPECT_DOUBLE_EQ(TPF_Numeric::VariantToFloat(QVariant(), 7.5), 7.5);
    EXPECT_DOUBLE_EQ(TPF_Numeric::VariantToFloat(QVariant(2.25), 0), 2.25);
    EXPECT_DOUBLE_EQ(TPF_Numeric::VariantToFloat(QVariant(QStringLiteral("3,5")), 0), 3.5);
    EXPECT_THROW(TPF_Numeric::VariantToFloat(QVariant(QStringLiteral("abc")), 0), Exception);
    EXPECT_EQ(TPF_Numeric::VariantToInt(QVariant(), 9), 9);
    EXPECT_EQ(TPF_Numeric::VariantToInt(QVariant(42), 0), 42);
    EXPECT_EQ(TPF_Numeric::VariantToInt(QVariant(QStringLiteral("42")), 0), 42);
    EXPECT_THROW(TPF_Numeric::VariantToInt(QVariant(QStringLiteral("4x")), 0), Exception);
}

TEST(TPF_Numeric, IsIntegerAndParity)
{
    struct Case { const char *text; bool ok; };
    const Case ints[] = {{"12", true}, {"-7", true}, {"2147483647", true}, {"2147483648", false},
                         {"", false}, {"1.5", false}, {"abc", false}, {"$FF", true}};
    for (const auto &c : ints)
        EXPECT_EQ(TPF_Numeric::IsInteger(QString::fromLatin1(c.text)), c.ok) << c.text;

    EXPECT_TRUE(TPF_Numeric::VerificarParidade(10));
    EXPECT_FALSE(TPF_Numeric::VerificarParidade(7));
    EXPECT_FALSE(TPF_Numeric::VerificarParidade(2.5));
    EXPECT_TRUE(TPF_Numeric::VerificarParidade(0));
}

TEST(TPF_Numeric, GetRandomStaysInsideItsRanges)
{
    for (int i = 0; i < 200; ++i) {
        const double r = TPF_Numeric::GetRandom(7, 0);
        EXPECT_GE(r, 0);
        EXPECT_LT(r, 7);
        EXPECT_EQ(r, static_cast<int>(r));
    }
    EXPECT_EQ(TPF_Numeric::GetRandom(0, 0), 0);
    for (int i = 0; i < 200; ++i) {
        const double r = TPF_Numeric::GetRandom(1, 2); // 0.0 .. 0.18
        EXPECT_GE(r, 0);
        EXPECT_LE(r, 0.9);
    }
}

TEST(TPF_Variant, EmptyOrNull)
{
    EXPECT_TRUE(TPF_Variant::IsEmptyOrNull(QVariant()));
    EXPECT_TRUE(TPF_Variant::IsEmptyOrNull(QVariant(QString())));
    EXPECT_TRUE(TPF_Variant::IsEmptyOrNull(QVariant(QStringLiteral(""))));
    EXPECT_FALSE(TPF_Variant::IsEmptyOrNull(QVariant(0)));
    EXPECT_FALSE(TPF_Variant::IsEmptyOrNull(QVariant(QStringLiteral(" "))));
    EXPECT_TRUE(TPF_Variant::IsNotEmptyOrNotNull(QVariant(QStringLiteral("x"))));
}
