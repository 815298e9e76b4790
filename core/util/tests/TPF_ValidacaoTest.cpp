#include "core/types/Exceptions.h"
#include "core/types/TDadosGerais.h"
#include "core/util/TPF_Validacao.h"
#include "core/util/TValidadorDocumento.h"

#include <gtest/gtest.h>

namespace {
QString L(const char *s) { return QString::fromUtf8(s); }
}

TEST(TPF_Validacao, CnpjAndCpfVectors)
{
    struct Case { const char *numero; bool cnpj, cpf, qualquer; };
    const Case cases[] = {
        {"11.222.333/0001-81", true, false, true},
        {"11222333000181", true, false, true},
        {"11.222.333/0001-80", false, false, false},
        {"12.ABC.345/01DE-35", true, false, true},
        {"12.abc.345/01de-35", false, false, false},
        {"00000000000000", false, false, false},
        {"11.111.111/1111-80", false, false, false},
        {"11111111111180", false, false, false},
        {"22.222.222/2222-59", false, false, false},
        {"99999999999962", false, false, false},
        {"123.456.789-09", false, true, true},
        {"12345678909", false, true, true},
        {"123.456.789-08", false, false, false},
        {"00000000000", false, false, false},
        {"99999999999", false, false, false},
        {"111.111.111-11", false, false, false},
        {"", false, false, false},
        {"1234567890", false, false, false},
        {"123456789012", false, false, false},
    };
    for (const auto &c : cases) {
        EXPECT_EQ(TPF_Validacao::CNPJValido(L(c.numero)), c.cnpj) << c.numero;
        EXPECT_EQ(TPF_Validacao::CPFValido(L(c.numero)), c.cpf) << c.numero;
        EXPECT_EQ(TPF_Validacao::CNPJ_CPF_Valido(L(c.numero)), c.qualquer) << c.numero;
    }
}

TEST(TPF_Validacao, CeiPisAndModulusFunctions)
{
    EXPECT_TRUE(TPF_Validacao::CEIValido(L("123456789010")));
    EXPECT_TRUE(TPF_Validacao::CEIValido(L("210000000001")));
    EXPECT_FALSE(TPF_Validacao::CEIValido(L("210000000002")));
    EXPECT_FALSE(TPF_Validacao::CEIValido(L("000000000000")));
    EXPECT_FALSE(TPF_Validacao::CEIValido(L("12.345.67890/10"))); // masked: wrong length
    EXPECT_THROW(TPF_Validacao::CEIValido(L("12345678901A")), EExceptionValidation);

    // The system's 12-digit PIS form: a leading 0 before the 11 digits.
    EXPECT_TRUE(TPF_Validacao::PISValido(L("012056427135")));
    EXPECT_TRUE(TPF_Validacao::PISValido(L("0120.56427.13/5")));
    EXPECT_FALSE(TPF_Validacao::PISValido(L("012056427136")));
    EXPECT_FALSE(TPF_Validacao::PISValido(L("12056427135"))); // 11 digits lose their first one
    EXPECT_FALSE(TPF_Validacao::PISValido(QString()));

    EXPECT_EQ(TPF_Validacao::Modulo11Dig2(L("123456789")), L("09"));
    EXPECT_EQ(TPF_Validacao::Modulo11Dig2(L("111444777")), L("35"));
    EXPECT_EQ(TPF_Validacao::Modulo11Dig2(L("0")).size(), 2);
    EXPECT_EQ(TPF_Validacao::GetModulo11(L("0")), 1);      // sum multiple of 11
    EXPECT_EQ(TPF_Validacao::GetModulo11(L("11")), 6);     // 1*3 + 1*2 = 5
    EXPECT_EQ(TPF_Validacao::GetModulo11(L("000000001")), 9); // weight 2 on the right: 11-2
    EXPECT_EQ(TPF_Validacao::GetModulo11(L("1000000000")), 8); // weights restart after 9: 1*3
    EXPECT_EQ(TPF_Validacao::GetModulo10(L("0")), 10);
    EXPECT_EQ(TPF_Validacao::GetModulo10(L("1")), 8);
    EXPECT_EQ(TPF_Validacao::GetModulo10(L("55")), 5); // 5*2 + 5*1 = 15, products not split
}

// The check digits of real numbers, pinned as the functions have always given
// them: CPF bases, boleto barcodes (without their general digit), boleto
// fields and GTIN data digits.
TEST(TPF_Validacao, CheckDigitsOfRealNumbersStayAsTheyWere)
{
    struct Dig2 { const char *numero, *digitos; };
    const Dig2 cpfs[] = {
        {"123456789", "09"}, {"111444777", "35"}, {"529982247", "25"}, {"935411347", "80"},
        {"390533447", "05"}, {"987654321", "00"}, {"000000019", "10"}, {"100000000", "19"},
    };
    for (const auto &c : cpfs)
        EXPECT_EQ(TPF_Validacao::Modulo11Dig2(L(c.numero)), L(c.digitos)) << c.numero;

    struct Digito { const char *numero; int digito; };
    const Digito barras[] = {
        {"0019373700000001000500940144816060680935031", 3},
        {"2379316800000001000341620060000000510163300", 3},
        {"1049898100000137140101234567891000000000001", 5},
        {"2379199999999999999999999999999999999999999", 1},
        {"0000000000000000000000000000000000000000000", 1},
    };
    for (const auto &c : barras)
        EXPECT_EQ(TPF_Validacao::GetModulo11(L(c.numero)), c.digito) << c.numero;

    const Digito campos[] = {
        {"001905009", 6}, {"4014481606", 2}, {"0680935031", 5}, {"237934162", 8},
        {"0060000000", 4}, {"0510163300", 7}, {"0", 10}, {"9999999999", 5},
    };
    for (const auto &c : campos)
        EXPECT_EQ(TPF_Validacao::GetModulo10(L(c.numero)), c.digito) << c.numero;

    // Valid GTIN-8/12/13/14/18 codes: the data digits give the last digit.
    const char *gtins[] = {"4006381333931", "7894900011517", "7891000315507", "7891910000197", "96385074",
                           "036000291452", "10614141000415", "123456789012345675", "00012345600012"};
    for (const char *g : gtins) {
        const QString codigo = L(g);
        EXPECT_EQ(TPF_Validacao::DigitoGtin(codigo.chopped(1)), codigo.back().digitValue()) << g;
    }
}

// Texts of many thousands of digits (or of anything else) never overflow the
// sums; a character that is not a digit counts as 0.
TEST(TPF_Validacao, CheckDigitsOfLongOrForeignTextsStayInRange)
{
    for (const QChar c : {QChar(u'9'), QChar(u'.'), QChar(0xFFFF)}) {
        for (const qsizetype tamanho : {qsizetype(12441), qsizetype(16612), qsizetype(200000)}) {
            const QString texto(tamanho, c);
            const QString dig2 = TPF_Validacao::Modulo11Dig2(texto);
            ASSERT_EQ(dig2.size(), 2) << tamanho;
            EXPECT_TRUE(dig2.at(0).isDigit() && dig2.at(1).isDigit()) << tamanho;
            const int m11 = TPF_Validacao::GetModulo11(texto);
            EXPECT_TRUE(m11 >= 1 && m11 <= 9) << tamanho << ": " << m11;
            const int m10 = TPF_Validacao::GetModulo10(texto);
            EXPECT_TRUE(m10 >= 1 && m10 <= 10) << tamanho << ": " << m10;
            const int gtin = TPF_Validacao::DigitoGtin(texto);
            EXPECT_TRUE(gtin >= 0 && gtin <= 9) << tamanho << ": " << gtin;
        }
    }
    // The same results as with the stray characters written as zeros.
    struct Case { const char *texto, *comZeros; };
    const Case cases[] = {
        {"123.456.789", "12304560789"}, {"12a45", "12045"}, {"ß9", "09"}, {" 7-", "070"}, {"ABC", "000"},
    };
    for (const auto &c : cases) {
        const QString texto = L(c.texto), zeros = L(c.comZeros);
        EXPECT_EQ(TPF_Validacao::Modulo11Dig2(texto), TPF_Validacao::Modulo11Dig2(zeros)) << c.texto;
        EXPECT_EQ(TPF_Validacao::GetModulo11(texto), TPF_Validacao::GetModulo11(zeros)) << c.texto;
        EXPECT_EQ(TPF_Validacao::GetModulo10(texto), TPF_Validacao::GetModulo10(zeros)) << c.texto;
        EXPECT_EQ(TPF_Validacao::DigitoGtin(texto), TPF_Validacao::DigitoGtin(zeros)) << c.texto;
    }
}

TEST(TPF_Validacao, InscricaoEstadualOfEveryState)
{
    struct Case { const char *uf; const char *ie; bool mutaUltimo; };
    const Case validas[] = {
        {"AC", "01.004.823/001-12", true}, {"AL", "240000048", true},      {"AP", "030123459", true},
        {"AM", "04.341.484-2", true},      {"AM", "000000108", true},      {"BA", "123456-63", true},
        {"BA", "1234567-48", true},        {"BA", "1623456-51", true},     {"CE", "06000001-5", true},
        {"DF", "07.300001.001-09", true},  {"ES", "99999999-0", true},     {"GO", "10.987.654-7", true},
        {"MA", "12000038-5", true},        {"MT", "0013000001-9", true},   {"MS", "28.312.345-1", true},
        {"MG", "062.307.904/0081", true},  {"PA", "15-999999-5", true},    {"PB", "06000001-5", true},
        {"PR", "123.45678-50", true},      {"PE", "0321418-40", true},     {"PE", "18.1.001.0000004-9", true},
        {"PI", "01234567-9", true},        {"RJ", "99.999.99-3", true},    {"RN", "20.040.040-1", true},
        {"RN", "20.0.040.040-0", true},    {"RS", "224/3658792", true},    {"RO", "0000000062521-3", true},
        {"RO", "101.62521-3", true},       {"RR", "24006628-1", true},     {"SC", "251.040.852", true},
        {"SP", "110.042.490.114", true},   {"SP", "P-01100424.3/002", false}, {"SE", "27123456-3", true},
        {"TO", "29.01.022783-6", true},    {"TO", "29022783-6", true},
    };
    for (const auto &c : validas) {
        const QString ie = L(c.ie);
        EXPECT_TRUE(TPF_Validacao::InscricaoValida(ie, L(c.uf))) << c.uf << " " << c.ie;
        if (c.mutaUltimo) {
            QString errada = ie;
            const QChar u = errada.back();
            errada.back() = QChar('0' + (u.unicode() - '0' + 1) % 10);
            EXPECT_FALSE(TPF_Validacao::InscricaoValida(errada, L(c.uf))) << c.uf << " " << errada.toStdString();
        }
    }
    // The rural producer's check digit is the ninth.
    EXPECT_FALSE(TPF_Validacao::InscricaoValida(L("P-01100424.4/002"), L("SP")));

    struct Outro { const char *uf; const char *ie; bool ok; };
    const Outro outros[] = {
        {"SP", "ISENTO", true}, {"MG", "isento", true},
        {"SP", "", false}, {"XX", "110042490114", false}, {"SP", "11004249011A", false},
        {"RJ", "110042490114", false},             // a São Paulo number elsewhere
        {"AL", "241000047", false},                // company kind 1 does not exist
        {"AC", "0200482300112", false},            // must start with 01
        {"TO", "29040227836", false},              // kind 04 does not exist
        {"GO", "11094402-0", true}, {"GO", "11094402-1", true}, // the one number with two digits
        // Only ASCII digits count: digits of other scripts are refused, not dropped.
        {"SP", "110042490114\uFF11\uFF12", false}, {"SP", "11004249011\u0664", false},
        {"SP", "\uFF11\uFF11\uFF10\uFF10\uFF14\uFF12\uFF14\uFF19\uFF10\uFF11\uFF11\uFF14", false},
        // "ISENTO" stands only for a known state.
        {"XX", "ISENTO", false}, {"", "isento", false}, {"S", "ISENTO", false},
    };
    for (const auto &c : outros)
        EXPECT_EQ(TPF_Validacao::InscricaoValida(L(c.ie), L(c.uf)), c.ok) << c.uf << " " << c.ie;

    TValidadorDocumento v;
    v.TipoDocto = TTipoDocto::docInscEst;
    v.Complemento = L("sp");
    v.Documento = L("110.042.490.114");
    EXPECT_TRUE(v.Validar());
}

TEST(TPF_Validacao, GtinChecksAndPrefixes)
{
    struct Case { const char *codigo; bool e8, e12, e13, e14, e18, ean; };
    const Case cases[] = {
        {"7891000315507", false, false, true, false, false, true},
        {"7891000315508", false, false, false, false, false, false},
        {"96385074", true, false, false, false, false, true},
        {"036000291452", false, true, false, false, false, true},
        {"17891000315504", false, false, false, true, false, true},
        {"123456789012345675", false, false, false, false, true, true},
        {"2000000000008", false, false, false, false, false, false}, // scale label
        {"1400000000003", false, false, false, false, false, false}, // prefix 140 refused
        {"789 1000315507", false, false, true, false, false, false}, // blank inside
        {"789-1000315507", false, false, true, false, false, false},
        {"", false, false, false, false, false, false},
    };
    for (const auto &c : cases) {
        const QString s = L(c.codigo);
        EXPECT_EQ(TPF_Validacao::Ean8(s), c.e8) << c.codigo;
        EXPECT_EQ(TPF_Validacao::Ean12(s), c.e12) << c.codigo;
        EXPECT_EQ(TPF_Validacao::Ean13(s), c.e13) << c.codigo;
        EXPECT_EQ(TPF_Validacao::Ean14(s), c.e14) << c.codigo;
        EXPECT_EQ(TPF_Validacao::Ean18(s), c.e18) << c.codigo;
        EXPECT_EQ(TPF_Validacao::Ean(s), c.ean) << c.codigo;
    }
    struct Prefixo { const char *texto; bool ok; };
    const Prefixo prefixos[] = {{"78", false}, {"A89123", false}, {"140123", false}, {"789", true},
                                {"299", false}, {"381", false}, {"383", true}, {"200", false},
                                {"000", true}, {"999", true}, {"977", true}, {"976", false}};
    for (const auto &p : prefixos)
        EXPECT_EQ(TPF_Validacao::PrefixoGtinValido(L(p.texto)), p.ok) << p.texto;
}

TEST(TPF_Validacao, MasksAndTheirMessages)
{
    auto mensagem = [](auto &&f) -> QString {
        try {
            f();
        } catch (const TExceptionValidacao &e) {
            return e.Message();
        }
        return QString();
    };
    EXPECT_EQ(TPF_Validacao::CNPJSetMask(L("12ABC34501DE35")), L("12.ABC.345/01DE-35"));
    EXPECT_EQ(TPF_Validacao::CNPJSetMask(L("11.222.333/0001-81")), L("11.222.333/0001-81"));
    EXPECT_EQ(mensagem([] { TPF_Validacao::CNPJSetMask(L("1122233300018")); }), L("CNPJ Invalido!"));
    EXPECT_EQ(TPF_Validacao::CNPJSetMaskNoError(L("1122233300018")), QString());
    EXPECT_EQ(TPF_Validacao::CPFSetMask(L("12345678909")), L("123.456.789-09"));
    EXPECT_EQ(mensagem([] { TPF_Validacao::CPFSetMask(L("1234567890")); }), L("CPF Invalido!"));
    EXPECT_EQ(TPF_Validacao::CNPJ_CPFSetMask(QString()), QString());
    EXPECT_EQ(TPF_Validacao::CNPJ_CPFSetMask(L("12345678909")), L("123.456.789-09"));
    EXPECT_EQ(TPF_Validacao::CNPJ_CPFSetMask(L("11222333000181")), L("11.222.333/0001-81"));
    EXPECT_EQ(mensagem([] { TPF_Validacao::CNPJ_CPFSetMask(L("123456789012")); }), L("CNPJ/CPF Invalido!"));
    EXPECT_EQ(TPF_Validacao::CEPSetMask(L("01310-100")), L("01310-100"));
    EXPECT_EQ(TPF_Validacao::CEPSetMask(L("01310100")), L("01310-100"));
    EXPECT_EQ(mensagem([] { TPF_Validacao::CEPSetMask(L("0131010")); }), L("CEP Invalido!"));
    EXPECT_EQ(TPF_Validacao::InscrMunSPSetMask(L("12345678")), L("1.234.567-8"));
    EXPECT_EQ(TPF_Validacao::InscrMunSPSetMask(QString()), L("..-"));
    EXPECT_EQ(TPF_Validacao::IESetMask(QString()), QString());
    EXPECT_EQ(TPF_Validacao::IESetMask(L("isento")), L("ISENTO"));
    EXPECT_EQ(TPF_Validacao::IESetMask(L("110042490114")), L("110.042.490.114"));
    EXPECT_EQ(TPF_Validacao::IESetMask(L("12345678-9")), L("12345678-9"));
    EXPECT_EQ(TPF_Validacao::CNAESetMask(L("4711302")), L("4711-3/02"));
    EXPECT_EQ(TPF_Validacao::CNAESetMask(L("471130")), QString());

    struct Fone { const char *entrada; const char *mascara; };
    const Fone fones[] = {
        {"12345678", "(00) 1234-5678"},   {"1133334444", "(11) 3333-4444"},
        {"11987654321", "(11) 98765-4321"}, {"119876543210", ""},
        {"123", "(00) 0000-0123"},        {"(11) 3333-4444", "(11) 3333-4444"},
        {"133334444", "(01) 3333-4444"},
    };
    for (const auto &f : fones)
        EXPECT_EQ(TPF_Validacao::FoneSetMask(L(f.entrada)), L(f.mascara)) << f.entrada;
    EXPECT_EQ(TPF_Validacao::setFoneMask(L("11987654321"), false), L("(11)98765-4321"));
    EXPECT_EQ(TPF_Validacao::setFoneMask(L("1133334444"), false), L("(11) 3333-4444"));
    EXPECT_EQ(TPF_Validacao::setFoneMask(L("123"), false), L("(12) 3-"));
    EXPECT_EQ(TPF_Validacao::setFoneMask(L("123"), true), L("(00) 0000-0123"));

    EXPECT_EQ(TPF_Validacao::PISSetMask(L("12056427135")), L("0120.56427.13/5"));
    EXPECT_EQ(TPF_Validacao::PISSetMask(L("012056427135")), L("0120.56427.13/5"));
    EXPECT_EQ(TPF_Validacao::PISSetMask(QString()), L("../"));
}

TEST(TPF_Validacao, SmallValidators)
{
    EXPECT_TRUE(TPF_Validacao::UFValido(L("EX")));
    EXPECT_TRUE(TPF_Validacao::UFValido(L("SP")));
    EXPECT_FALSE(TPF_Validacao::UFValido(L("sp")));
    EXPECT_FALSE(TPF_Validacao::UFValido(L("SPX")));

    EXPECT_TRUE(TPF_Validacao::IPValido(L("192.168.0.1")));
    EXPECT_TRUE(TPF_Validacao::IPValido(L("0.0.0.255")));
    EXPECT_TRUE(TPF_Validacao::IPValido(L("10 .0 .0 .1")));
    EXPECT_FALSE(TPF_Validacao::IPValido(L("192.168.0.256")));
    EXPECT_THROW(TPF_Validacao::IPValido(L("192.168.0")), EExceptionValidation);
    EXPECT_THROW(TPF_Validacao::IPValido(L("1.2.3.4.5")), EExceptionValidation);
    EXPECT_THROW(TPF_Validacao::IPValido(L("a.b.c.d")), EExceptionValidation);

    EXPECT_FALSE(TPF_Validacao::HoraValida(L("  :  ")));
    EXPECT_TRUE(TPF_Validacao::HoraValida(L("12:32")));
    EXPECT_TRUE(TPF_Validacao::HoraValida(L("23:59:59")));
    EXPECT_TRUE(TPF_Validacao::HoraValida(L("17/05/2024 08:00")));
    try {
        TPF_Validacao::HoraValida(L("25:00"));
        FAIL() << "no exception";
    } catch (const TExceptionValidacao &e) {
        EXPECT_EQ(e.Message(), L("Digite a Hora corretamente, ex: 12:32"));
    }
}

TEST(TPF_Validacao, DefaultValueTokens)
{
    TPF_Validacao::TValorInicialContexto ctx;
    ctx.EmpresaId = 3;
    ctx.ClienteId = 77;
    ctx.UsuarioId = 12;
    ctx.Funcionario = L("45");
    ctx.Hoje = QDate(2024, 3, 31);
    struct Case { const char *valor; const char *resultado; };
    const Case cases[] = {
        {"[EMPRESA]", "3"}, {"[USUARIO]", "12"}, {"[VENDEDOR]", "45"}, {"[CLIENTE]", "77"},
        {"[DATA]", "31/03/2024"}, {"[DATA]+0", "31/03/2024"}, {"[DATA]-30", "01/03/2024"},
        {"[DATA] + 1", "01/04/2024"}, {"texto livre", "texto livre"}, {"[data]", "[data]"},
        {"[EMPRESA][CLIENTE]", "77"}, // several tokens: the last in the fixed order wins
    };
    for (const auto &c : cases)
        EXPECT_EQ(TPF_Validacao::ConverteValorInicial(L(c.valor), ctx), L(c.resultado)) << c.valor;
    EXPECT_THROW(TPF_Validacao::ConverteValorInicial(L("[DATA]-x"), ctx), EExceptionValidation);
}

TEST(TPF_Validacao, TokensFromTheSessionAndTestEnvironmentFlag)
{
    TDadosGerais *s = TDadosGerais::Instance();
    ASSERT_NE(s->UsuarioAtual(), nullptr);
    const int idAntes = s->UsuarioAtual()->ID;
    const QVariant funcAntes = s->UsuarioAtual()->Funcionario;
    const bool homAntes = s->HomologacaoOnly;
    s->UsuarioAtual()->ID = 31;
    s->UsuarioAtual()->Funcionario = QVariant();
    s->HomologacaoOnly = true;
    EXPECT_EQ(TPF_Validacao::ConverteValorInicial(L("[USUARIO]"), 1, 2), L("31"));
    EXPECT_EQ(TPF_Validacao::ConverteValorInicial(L("[VENDEDOR]"), 1, 2), QString()); // Null employee
    EXPECT_EQ(TPF_Validacao::ConverteValorInicial(L("[EMPRESA]"), 1, 2), L("1"));
    EXPECT_EQ(TPF_Validacao::ConverteValorInicial(L("[DATA]"), 1, 2), QDate::currentDate().toString(L("dd/MM/yyyy")));
    EXPECT_TRUE(TPF_Validacao::HomologacaoOnly());
    s->UsuarioAtual()->ID = idAntes;
    s->UsuarioAtual()->Funcionario = funcAntes;
    s->HomologacaoOnly = homAntes;
    EXPECT_EQ(TPF_Validacao::HomologacaoOnly(), homAntes);
}
