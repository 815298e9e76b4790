// Bounded fuzzing of the check digits, identifier checks and display masks
// with generated texts.

#include "core/types/Exceptions.h"
#include "core/util/TPF_String.h"
#include "core/util/TPF_Validacao.h"
#include "tests/support/FuzzInput.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>

namespace {

const QStringList &NumberTokens()
{
    static const QStringList tokens = {
        "0", "1", "2", "7", "9", "00", "123", "456", "789", "12345678909", "11222333000181", "12ABC34501DE35",
        "7891000315507", "036000291452", ".", "-", "/", "(", ")", " ", "A", "z", "ß", "٣", "+55", "0x",
    };
    return tokens;
}

const QStringList &NumberSamples()
{
    static const QStringList samples = {
        "123.456.789-09", "11.222.333/0001-81", "12.ABC.345/01DE-35", "01310-100", "(11) 98765-4321",
        "0120.56427.13/5", "4006381333931", "123.456.789.012", "6201-5/01", "1.234.567-8",
    };
    return samples;
}

// A mask's result, or nothing when it refused the text with the exception it
// documents; any other exception fails the test.
std::optional<QString> Masked(const std::function<QString(const QString &)> &mask, const QString &text)
{
    try {
        return mask(text);
    } catch (const TExceptionValidacao &) {
        return std::nullopt;
    }
}

QString ZerosForNonDigits(QString text)
{
    for (QChar &c : text)
        if (c < u'0' || c > u'9')
            c = u'0';
    return text;
}

void CheckDigits(const QString &text)
{
    const QString dig2 = TPF_Validacao::Modulo11Dig2(text);
    ASSERT_EQ(dig2.size(), 2);
    ASSERT_TRUE(dig2.at(0).isDigit() && dig2.at(1).isDigit());
    const int m11 = TPF_Validacao::GetModulo11(text);
    ASSERT_TRUE(m11 >= 1 && m11 <= 9) << m11;
    const int m10 = TPF_Validacao::GetModulo10(text);
    ASSERT_TRUE(m10 >= 1 && m10 <= 10) << m10;
    const int gtin = TPF_Validacao::DigitoGtin(text);
    ASSERT_TRUE(gtin >= 0 && gtin <= 9) << gtin;

    // A character that is not a digit counts as 0.
    const QString zeros = ZerosForNonDigits(text);
    ASSERT_EQ(TPF_Validacao::Modulo11Dig2(zeros), dig2);
    ASSERT_EQ(TPF_Validacao::GetModulo11(zeros), m11);
    ASSERT_EQ(TPF_Validacao::GetModulo10(zeros), m10);
    ASSERT_EQ(TPF_Validacao::DigitoGtin(zeros), gtin);

    // The CPF rule is the two modulus-11 digits of its nine-digit base.
    const QString d = TPF_String::GetNumber(text);
    const bool cpf = d.size() == 11 && d.left(9).count(d.at(0)) != 9
        && TPF_Validacao::Modulo11Dig2(d.left(9)) == d.mid(9);
    ASSERT_EQ(TPF_Validacao::CPFValido(text), cpf);
    // EAN-13: thirteen digits, not an in-store code, a known prefix and the GS1 digit.
    const bool ean13 = d.size() == 13 && d.at(0) != u'2' && TPF_Validacao::PrefixoGtinValido(d)
        && TPF_Validacao::DigitoGtin(d.left(12)) == d.at(12).digitValue();
    ASSERT_EQ(TPF_Validacao::Ean13(text), ean13);

    TPF_Validacao::CNPJValido(text);
    TPF_Validacao::CNPJ_CPF_Valido(text);
    TPF_Validacao::Ean(text);
    TPF_Validacao::PISValido(text);
    try {
        TPF_Validacao::CEIValido(text);
    } catch (const EExceptionValidation &) {
        // a 12-character text that is not all digits
    }
}

// Each mask keeps the digits (or digits and letters) it was given, and
// masking its own result changes nothing.
void CheckMasks(const QString &text)
{
    struct Mask
    {
        const char *name;
        std::function<QString(const QString &)> apply;
        std::function<QString(const QString &)> kept; // what of the text survives
    };
    const auto digits = [](const QString &s) { return TPF_String::GetNumber(s); };
    const auto alnum = [](const QString &s) { return TPF_String::GetNumbersAndLetters(s); };
    const Mask masks[] = {
        {"CPF", &TPF_Validacao::CPFSetMask, digits},
        {"CNPJ", &TPF_Validacao::CNPJSetMask, alnum},
        {"CNPJ sem erro", &TPF_Validacao::CNPJSetMaskNoError, alnum},
        {"CEP", &TPF_Validacao::CEPSetMask, digits},
        {"CNAE", &TPF_Validacao::CNAESetMask, digits},
        {"Fone", &TPF_Validacao::FoneSetMask, nullptr},
        {"PIS", &TPF_Validacao::PISSetMask, nullptr},
        {"Inscr. SP", &TPF_Validacao::InscrMunSPSetMask, nullptr},
        {"IE", &TPF_Validacao::IESetMask, nullptr},
        {"CNPJ/CPF", &TPF_Validacao::CNPJ_CPFSetMask, nullptr},
    };
    for (const Mask &m : masks) {
        const std::optional<QString> once = Masked(m.apply, text);
        if (!once || once->isEmpty())
            continue;
        if (m.kept)
            ASSERT_EQ(m.kept(*once), m.kept(text)) << m.name;
        ASSERT_EQ(Masked(m.apply, *once), once) << m.name << ": " << FuzzInput::Show(*once);
    }
    TPF_Validacao::setFoneMask(text, false);
}

TEST(TPF_ValidacaoFuzz, CheckDigitsAndMasksHoldForAnyText)
{
    FuzzInput gen(2026121700);
    for (int k = 0; k < 3000; ++k) {
        const QString text = gen.Text(NumberTokens(), NumberSamples());
        CheckDigits(text);
        CheckMasks(text);
        if (::testing::Test::HasFatalFailure()) {
            ADD_FAILURE() << "input " << k << ": " << FuzzInput::Show(text);
            return;
        }
    }
}

} // namespace
