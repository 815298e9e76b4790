#include "core/util/TPF_Fiscal.h"

#include "core/data/TAbsTransaction.h"
#include "tests/support/DatabaseTest.h"

#include <QSet>
#include <gtest/gtest.h>

namespace {

QString FL(const char *s) { return QString::fromUtf8(s); }

TEST(TPF_Fiscal, ReturnCfop)
{
    const QSet<QString> existentes = {FL("1949"), FL("5202"), FL("6949"), FL("1917")};
    const auto existe = [&](const QString &c) { return existentes.contains(c); };
    struct Case { const char *cfop; const char *inverso; };
    const Case cases[] = {
        {"5.102", "1202"}, {"1102", "5202"}, {"6918", "2918"}, {"7551", "3553"}, {"3102", "7201"},
        {"5949", "1949"},  // swapped group exists in the CFOP table
        {"5917", "1917"},
        {"5999", "1949"},  // no 1999 row: the group's "other operations"
        {"2999", "6949"},
        {"4102", ""}, {"510", ""}, {"ABCD", ""}, {"", ""}, {" 5.102 ", "1202"}, {"-102", ""},
    };
    for (const auto &c : cases)
        EXPECT_EQ(TPF_Fiscal::GetCFOPInverso(FL(c.cfop), existe), FL(c.inverso)) << c.cfop;
    EXPECT_EQ(TPF_Fiscal::GetCFOPInverso(FL("5917"), std::function<bool(const QString &)>()), FL("1949"));
}

TEST(TPF_Fiscal, TaxSituationTables)
{
    EXPECT_EQ(TPF_Fiscal::SituacaoTributariaStrGet(TTributo::Trbt_ICMS, FL("60")),
              FL("60 - ICMS cobrado anteriormente por substituição tributária"));
    EXPECT_EQ(TPF_Fiscal::SituacaoTributariaStrGet(TTributo::Trbt_ICMS, FL("6")), QString());
    EXPECT_EQ(TPF_Fiscal::SituacaoTributariaIndGet(TTributo::Trbt_COFINS, FL("01")), 59);
    EXPECT_EQ(TPF_Fiscal::SituacaoTributariaIndGet(TTributo::Trbt_PIS, FL("01")), 26);
    EXPECT_EQ(TPF_Fiscal::SituacaoTributariaIndGet(TTributo::Trbt_IPI, FL("00")), 12);
    EXPECT_EQ(TPF_Fiscal::SituacaoTributariaIndGet(TTributo::Trbt_IPI, FL("1")), -1);
    EXPECT_EQ(TPF_Fiscal::SituacaoTributariaStrGet(12), FL("00 - Entrada com recuperação de crédito"));
    EXPECT_EQ(TPF_Fiscal::SituacaoTributariaStrGet(25), FL("99 - Outras saídas"));
    EXPECT_EQ(TPF_Fiscal::SituacaoTributariaStrGet(58), FL("99 - Outras Operações"));
    EXPECT_EQ(TPF_Fiscal::SituacaoTributariaStrGet(91), FL("99 - Outras Operações"));
    EXPECT_EQ(TPF_Fiscal::SituacaoTributaria(91).Tributo, TTributo::Trbt_COFINS);
    EXPECT_THROW(TPF_Fiscal::SituacaoTributariaStrGet(92), std::out_of_range);

    // Every row reads back from its own text (the pickers pass the text back),
    // and the directions follow the table of each tax.
    int entradasIPI = 0;
    for (int i = 0; i < TPF_Fiscal::SituacaoTributariaQtde; ++i) {
        const auto r = TPF_Fiscal::SituacaoTributariaRecGet(TPF_Fiscal::SituacaoTributariaStrGet(i));
        const auto &esperado = TPF_Fiscal::SituacaoTributaria(i);
        EXPECT_EQ(r.Codigo, esperado.Codigo);
        EXPECT_EQ(r.Nome, esperado.Nome);
        if (i < 59) // COFINS repeats the PIS texts: the first row with the text wins
            EXPECT_EQ(r.Tributo, esperado.Tributo) << i;
        if (esperado.Tributo == TTributo::Trbt_IPI && esperado.Operacao == TSituacaoTributariaOperacao::SitTp_Entrada)
            ++entradasIPI;
    }
    EXPECT_EQ(entradasIPI, 7);
    EXPECT_EQ(TPF_Fiscal::SituacaoTributaria(26 + 9).Codigo, FL("49"));
    EXPECT_EQ(TPF_Fiscal::SituacaoTributaria(26 + 9).Operacao, TSituacaoTributariaOperacao::SitTp_Saida);
    EXPECT_EQ(TPF_Fiscal::SituacaoTributaria(26 + 10).Operacao, TSituacaoTributariaOperacao::SitTp_Entrada);
    EXPECT_EQ(TPF_Fiscal::SituacaoTributaria(58).Operacao, TSituacaoTributariaOperacao::SitTp_Outros);
    EXPECT_TRUE(TPF_Fiscal::SituacaoTributariaRecGet(FL("60 - outra coisa")).Codigo.isEmpty());

    EXPECT_EQ(TPF_Fiscal::SitSOSNTStrGet(0), FL("101 - Tributada pelo Simples Nacional com permissão de crédito"));
    EXPECT_EQ(TPF_Fiscal::SitSOSNTStrGet(9), FL("900 - Outros"));
    EXPECT_EQ(TPF_Fiscal::SitSOSNTStrGetDesc(FL("300 - Imune")), 6);
    EXPECT_EQ(TPF_Fiscal::SitSOSNTStrGetDesc(FL("301 - Imune")), -1);
    EXPECT_FALSE(TPF_Fiscal::SitSOSNT(4).Explicacao.isEmpty());
}

TEST(TPF_Fiscal, CancellationPeriodsAndEmissionForm)
{
    struct Case { const char *uf; int nfce, nfe; };
    const Case cases[] = {{"SP", 30, 1440}, {"AM", 1440, 1440}, {"RS", 30, 10080}, {"PR", 30, 10080},
                          {"MT", 1440, 480}, {"EX", 0, 0}, {"XX", 0, 0}, {"sp", 0, 0}};
    for (const auto &c : cases) {
        EXPECT_EQ(TPF_Fiscal::GetTempoCancelamentoNFCe(FL(c.uf)), c.nfce) << c.uf;
        EXPECT_EQ(TPF_Fiscal::GetTempoCancelamentoNFe(FL(c.uf)), c.nfe) << c.uf;
    }
    EXPECT_EQ(TPF_Fiscal::NFEFormaEmissaoToPCNFormaEmissao(TNFEFormaEmissao::NFEFrmEms_NFCEOffLine), 7);
    EXPECT_EQ(TPF_Fiscal::NFEFormaEmissaoToPCNFormaEmissao(TNFEFormaEmissao::NFEFrmEms_Normal), 0);
}

class FiscalCfop : public DatabaseTest
{
protected:
    void SetUp() override
    {
        DatabaseTest::SetUp();
        BD->ExecuteSQL(nullptr, QStringLiteral("insert into CFOP (ID, CFOP) values (1, '1949')"));
        BD->ExecuteSQL(nullptr, QStringLiteral("insert into CFOP (ID, CFOP) values (2, '1917')"));
    }
};

TEST_F(FiscalCfop, ReturnCfopAsksTheCfopTable)
{
    TAbsTransaction *t = BD->Transaction();
    EXPECT_EQ(TPF_Fiscal::GetCFOPInverso(FL("5949"), t), FL("1949"));
    EXPECT_EQ(TPF_Fiscal::GetCFOPInverso(FL("5917"), t), FL("1917"));
    EXPECT_EQ(TPF_Fiscal::GetCFOPInverso(FL("5999"), t), FL("1949"));
    EXPECT_EQ(TPF_Fiscal::GetCFOPInverso(FL("5.102"), t), FL("1202"));
    EXPECT_EQ(TPF_Fiscal::GetCFOPInverso(FL("4102"), t), QString());
}

} // namespace
