#include "core/util/TPF_Fiscal.h"

#include "core/data/TAbsDataBase.h"
#include "core/data/TAbsTransaction.h"
#include "core/data/TBaseDadosPadrao.h"

#include <QHash>
#include <array>

namespace {

const std::array<TSituacaoTributariaRec, TPF_Fiscal::SituacaoTributariaQtde> &fiscalCst()
{
    static const std::array<TSituacaoTributariaRec, TPF_Fiscal::SituacaoTributariaQtde> tabela = {{
    {TTributo::Trbt_ICMS, TSituacaoTributariaOperacao::SitTp_Outros, QStringLiteral("00"), QStringLiteral("Tributada integralmente")},
    {TTributo::Trbt_ICMS, TSituacaoTributariaOperacao::SitTp_Outros, QStringLiteral("10"), QStringLiteral("Tributada e com cobrança do ICMS por substituição tributária")},
    {TTributo::Trbt_ICMS, TSituacaoTributariaOperacao::SitTp_Outros, QStringLiteral("20"), QStringLiteral("Com redução de base de cálculo")},
    {TTributo::Trbt_ICMS, TSituacaoTributariaOperacao::SitTp_Outros, QStringLiteral("30"), QStringLiteral("Isenta ou não tributada e com cobrança do ICMS por substituição tributária")},
    {TTributo::Trbt_ICMS, TSituacaoTributariaOperacao::SitTp_Outros, QStringLiteral("40"), QStringLiteral("Isenta")},
    {TTributo::Trbt_ICMS, TSituacaoTributariaOperacao::SitTp_Outros, QStringLiteral("41"), QStringLiteral("Não tributada")},
    {TTributo::Trbt_ICMS, TSituacaoTributariaOperacao::SitTp_Outros, QStringLiteral("50"), QStringLiteral("Suspensão")},
    {TTributo::Trbt_ICMS, TSituacaoTributariaOperacao::SitTp_Outros, QStringLiteral("51"), QStringLiteral("Diferimento")},
    {TTributo::Trbt_ICMS, TSituacaoTributariaOperacao::SitTp_Outros, QStringLiteral("60"), QStringLiteral("ICMS cobrado anteriormente por substituição tributária")},
    {TTributo::Trbt_ICMS, TSituacaoTributariaOperacao::SitTp_Outros, QStringLiteral("61"), QStringLiteral("Tributação monofásica sobre combustíveis cobrada anteriormente")},
    {TTributo::Trbt_ICMS, TSituacaoTributariaOperacao::SitTp_Outros, QStringLiteral("70"), QStringLiteral("Com redução de base de cálculo e cobrança do ICMS por substituição tributária")},
    {TTributo::Trbt_ICMS, TSituacaoTributariaOperacao::SitTp_Outros, QStringLiteral("90"), QStringLiteral("Outras")},
    {TTributo::Trbt_IPI, TSituacaoTributariaOperacao::SitTp_Entrada, QStringLiteral("00"), QStringLiteral("Entrada com recuperação de crédito")},
    {TTributo::Trbt_IPI, TSituacaoTributariaOperacao::SitTp_Entrada, QStringLiteral("01"), QStringLiteral("Entrada tributada com alíquota zero")},
    {TTributo::Trbt_IPI, TSituacaoTributariaOperacao::SitTp_Entrada, QStringLiteral("02"), QStringLiteral("Entrada isenta")},
    {TTributo::Trbt_IPI, TSituacaoTributariaOperacao::SitTp_Entrada, QStringLiteral("03"), QStringLiteral("Entrada não-tributada")},
    {TTributo::Trbt_IPI, TSituacaoTributariaOperacao::SitTp_Entrada, QStringLiteral("04"), QStringLiteral("Entrada imune")},
    {TTributo::Trbt_IPI, TSituacaoTributariaOperacao::SitTp_Entrada, QStringLiteral("05"), QStringLiteral("Entrada com suspensão")},
    {TTributo::Trbt_IPI, TSituacaoTributariaOperacao::SitTp_Entrada, QStringLiteral("49"), QStringLiteral("Outras entradas")},
    {TTributo::Trbt_IPI, TSituacaoTributariaOperacao::SitTp_Saida, QStringLiteral("50"), QStringLiteral("Saída tributada")},
    {TTributo::Trbt_IPI, TSituacaoTributariaOperacao::SitTp_Saida, QStringLiteral("51"), QStringLiteral("Saída tributada com alíquota zero")},
    {TTributo::Trbt_IPI, TSituacaoTributariaOperacao::SitTp_Saida, QStringLiteral("52"), QStringLiteral("Saída isenta")},
    {TTributo::Trbt_IPI, TSituacaoTributariaOperacao::SitTp_Saida, QStringLiteral("53"), QStringLiteral("Saída não-tributada")},
    {TTributo::Trbt_IPI, TSituacaoTributariaOperacao::SitTp_Saida, QStringLiteral("54"), QStringLiteral("Saída imune")},
    {TTributo::Trbt_IPI, TSituacaoTributariaOperacao::SitTp_Saida, QStringLiteral("55"), QStringLiteral("Saída com suspensão")},
    {TTributo::Trbt_IPI, TSituacaoTributariaOperacao::SitTp_Saida, QStringLiteral("99"), QStringLiteral("Outras saídas")},
    {TTributo::Trbt_PIS, TSituacaoTributariaOperacao::SitTp_Saida, QStringLiteral("01"), QStringLiteral("Operação Tributável - Base de Cálculo = Valor da Operação Alíquota Normal (Cumulativo/Não Cumulativo)")},
    {TTributo::Trbt_PIS, TSituacaoTributariaOperacao::SitTp_Saida, QStringLiteral("02"), QStringLiteral("Operação Tributável - Base de Cálculo = Valor da Operação (Alíquota Diferenciada)")},
    {TTributo::Trbt_PIS, TSituacaoTributariaOperacao::SitTp_Saida, QStringLiteral("03"), QStringLiteral("Operação Tributável - Base de Cálculo = Quantidade Vendida x Alíquota por Unidade de Produto")},
    {TTributo::Trbt_PIS, TSituacaoTributariaOperacao::SitTp_Saida, QStringLiteral("04"), QStringLiteral("Operação Tributável - Tributação Monofásica - (Alíquota Zero)")},
    {TTributo::Trbt_PIS, TSituacaoTributariaOperacao::SitTp_Saida, QStringLiteral("05"), QStringLiteral("Operação Tributável (Substituição Tributária)")},
    {TTributo::Trbt_PIS, TSituacaoTributariaOperacao::SitTp_Saida, QStringLiteral("06"), QStringLiteral("Operação Tributável - Alíquota Zero")},
    {TTributo::Trbt_PIS, TSituacaoTributariaOperacao::SitTp_Saida, QStringLiteral("07"), QStringLiteral("Operação Isenta da Contribuição")},
    {TTributo::Trbt_PIS, TSituacaoTributariaOperacao::SitTp_Saida, QStringLiteral("08"), QStringLiteral("Operação Sem Incidência da Contribuição")},
    {TTributo::Trbt_PIS, TSituacaoTributariaOperacao::SitTp_Saida, QStringLiteral("09"), QStringLiteral("Operação com Suspensão da Contribuição")},
    {TTributo::Trbt_PIS, TSituacaoTributariaOperacao::SitTp_Saida, QStringLiteral("49"), QStringLiteral("Outras Operações de Saída")},
    {TTributo::Trbt_PIS, TSituacaoTributariaOperacao::SitTp_Entrada, QStringLiteral("50"), QStringLiteral("Operação com Direito a Crédito - Vinculada Exclusivamente a Receita Tributada no Mercado Interno")},
    {TTributo::Trbt_PIS, TSituacaoTributariaOperacao::SitTp_Entrada, QStringLiteral("51"), QStringLiteral("Operação com Direito a Crédito - Vinculada Exclusivamente a Receita Não Tributada no Mercado Interno")},
    {TTributo::Trbt_PIS, TSituacaoTributariaOperacao::SitTp_Entrada, QStringLiteral("52"), QStringLiteral("Operação com Direito a Crédito - Vinculada Exclusivamente a Receita de Exportação")},
    {TTributo::Trbt_PIS, TSituacaoTributariaOperacao::SitTp_Entrada, QStringLiteral("53"), QStringLiteral("Operação com Direito a Crédito - Vinculada a Receitas Tributadas e Não-Tributadas no Mercado Interno")},
    {TTributo::Trbt_PIS, TSituacaoTributariaOperacao::SitTp_Entrada, QStringLiteral("54"), QStringLiteral("Operação com Direito a Crédito - Vinculada a Receitas Tributadas no Mercado Interno e de Exportação")},
    {TTributo::Trbt_PIS, TSituacaoTributariaOperacao::SitTp_Entrada, QStringLiteral("55"), QStringLiteral("Operação com Direito a Crédito - Vinculada a Receitas Não-Tributadas no Mercado Interno e de Exportação")},
    {TTributo::Trbt_PIS, TSituacaoTributariaOperacao::SitTp_Entrada, QStringLiteral("56"), QStringLiteral("Operação com Direito a Crédito - Vinculada a Receitas Tributadas e Não-Tributadas no Mercado Interno, e de Exportação")},
    {TTributo::Trbt_PIS, TSituacaoTributariaOperacao::SitTp_Entrada, QStringLiteral("60"), QStringLiteral("Crédito Presumido - Operação de Aquisição Vinculada Exclusivamente a Receita Tributada no Mercado Interno")},
    {TTributo::Trbt_PIS, TSituacaoTributariaOperacao::SitTp_Entrada, QStringLiteral("61"), QStringLiteral("Crédito Presumido - Operação de Aquisição Vinculada Exclusivamente a Receita Não-Tributada no Mercado Interno")},
    {TTributo::Trbt_PIS, TSituacaoTributariaOperacao::SitTp_Entrada, QStringLiteral("62"), QStringLiteral("Crédito Presumido - Operação de Aquisição Vinculada Exclusivamente a Receita de Exportação")},
    {TTributo::Trbt_PIS, TSituacaoTributariaOperacao::SitTp_Entrada, QStringLiteral("63"), QStringLiteral("Crédito Presumido - Operação de Aquisição Vinculada a Receitas Tributadas e Não-Tributadas no Mercado Interno")},
    {TTributo::Trbt_PIS, TSituacaoTributariaOperacao::SitTp_Entrada, QStringLiteral("64"), QStringLiteral("Crédito Presumido - Operação de Aquisição Vinculada a Receitas Tributadas no Mercado Interno e de Exportação")},
    {TTributo::Trbt_PIS, TSituacaoTributariaOperacao::SitTp_Entrada, QStringLiteral("65"), QStringLiteral("Crédito Presumido - Operação de Aquisição Vinculada a Receitas Não-Tributadas no Mercado Interno e de Exportação")},
    {TTributo::Trbt_PIS, TSituacaoTributariaOperacao::SitTp_Entrada, QStringLiteral("66"), QStringLiteral("Crédito Presumido - Operação de Aquisição Vinculada a Receitas Tributadas e Não-Tributadas no Mercado Interno, e de Exportação")},
    {TTributo::Trbt_PIS, TSituacaoTributariaOperacao::SitTp_Entrada, QStringLiteral("67"), QStringLiteral("Crédito Presumido - Outras Operações")},
    {TTributo::Trbt_PIS, TSituacaoTributariaOperacao::SitTp_Entrada, QStringLiteral("70"), QStringLiteral("Operação de Aquisição sem Direito a Crédito")},
    {TTributo::Trbt_PIS, TSituacaoTributariaOperacao::SitTp_Entrada, QStringLiteral("71"), QStringLiteral("Operação de Aquisição com Isenção")},
    {TTributo::Trbt_PIS, TSituacaoTributariaOperacao::SitTp_Entrada, QStringLiteral("72"), QStringLiteral("Operação de Aquisição com Suspensão")},
    {TTributo::Trbt_PIS, TSituacaoTributariaOperacao::SitTp_Entrada, QStringLiteral("73"), QStringLiteral("Operação de Aquisição a Alíquota Zero")},
    {TTributo::Trbt_PIS, TSituacaoTributariaOperacao::SitTp_Entrada, QStringLiteral("74"), QStringLiteral("Operação de Aquisição sem Incidência da Contribuição")},
    {TTributo::Trbt_PIS, TSituacaoTributariaOperacao::SitTp_Entrada, QStringLiteral("75"), QStringLiteral("Operação de Aquisição por Substituição Tributária")},
    {TTributo::Trbt_PIS, TSituacaoTributariaOperacao::SitTp_Entrada, QStringLiteral("98"), QStringLiteral("Outras Operações de Entrada")},
    {TTributo::Trbt_PIS, TSituacaoTributariaOperacao::SitTp_Outros, QStringLiteral("99"), QStringLiteral("Outras Operações")},
    {TTributo::Trbt_COFINS, TSituacaoTributariaOperacao::SitTp_Saida, QStringLiteral("01"), QStringLiteral("Operação Tributável - Base de Cálculo = Valor da Operação Alíquota Normal (Cumulativo/Não Cumulativo)")},
    {TTributo::Trbt_COFINS, TSituacaoTributariaOperacao::SitTp_Saida, QStringLiteral("02"), QStringLiteral("Operação Tributável - Base de Cálculo = Valor da Operação (Alíquota Diferenciada)")},
    {TTributo::Trbt_COFINS, TSituacaoTributariaOperacao::SitTp_Saida, QStringLiteral("03"), QStringLiteral("Operação Tributável - Base de Cálculo = Quantidade Vendida x Alíquota por Unidade de Produto")},
    {TTributo::Trbt_COFINS, TSituacaoTributariaOperacao::SitTp_Saida, QStringLiteral("04"), QStringLiteral("Operação Tributável - Tributação Monofásica - (Alíquota Zero)")},
    {TTributo::Trbt_COFINS, TSituacaoTributariaOperacao::SitTp_Saida, QStringLiteral("05"), QStringLiteral("Operação Tributável (Substituição Tributária)")},
    {TTributo::Trbt_COFINS, TSituacaoTributariaOperacao::SitTp_Saida, QStringLiteral("06"), QStringLiteral("Operação Tributável - Alíquota Zero")},
    {TTributo::Trbt_COFINS, TSituacaoTributariaOperacao::SitTp_Saida, QStringLiteral("07"), QStringLiteral("Operação Isenta da Contribuição")},
    {TTributo::Trbt_COFINS, TSituacaoTributariaOperacao::SitTp_Saida, QStringLiteral("08"), QStringLiteral("Operação Sem Incidência da Contribuição")},
    {TTributo::Trbt_COFINS, TSituacaoTributariaOperacao::SitTp_Saida, QStringLiteral("09"), QStringLiteral("Operação com Suspensão da Contribuição")},
    {TTributo::Trbt_COFINS, TSituacaoTributariaOperacao::SitTp_Saida, QStringLiteral("49"), QStringLiteral("Outras Operações de Saída")},
    {TTributo::Trbt_COFINS, TSituacaoTributariaOperacao::SitTp_Entrada, QStringLiteral("50"), QStringLiteral("Operação com Direito a Crédito - Vinculada Exclusivamente a Receita Tributada no Mercado Interno")},
    {TTributo::Trbt_COFINS, TSituacaoTributariaOperacao::SitTp_Entrada, QStringLiteral("51"), QStringLiteral("Operação com Direito a Crédito - Vinculada Exclusivamente a Receita Não Tributada no Mercado Interno")},
    {TTributo::Trbt_COFINS, TSituacaoTributariaOperacao::SitTp_Entrada, QStringLiteral("52"), QStringLiteral("Operação com Direito a Crédito - Vinculada Exclusivamente a Receita de Exportação")},
    {TTributo::Trbt_COFINS, TSituacaoTributariaOperacao::SitTp_Entrada, QStringLiteral("53"), QStringLiteral("Operação com Direito a Crédito - Vinculada a Receitas Tributadas e Não-Tributadas no Mercado Interno")},
    {TTributo::Trbt_COFINS, TSituacaoTributariaOperacao::SitTp_Entrada, QStringLiteral("54"), QStringLiteral("Operação com Direito a Crédito - Vinculada a Receitas Tributadas no Mercado Interno e de Exportação")},
    {TTributo::Trbt_COFINS, TSituacaoTributariaOperacao::SitTp_Entrada, QStringLiteral("55"), QStringLiteral("Operação com Direito a Crédito - Vinculada a Receitas Não-Tributadas no Mercado Interno e de Exportação")},
    {TTributo::Trbt_COFINS, TSituacaoTributariaOperacao::SitTp_Entrada, QStringLiteral("56"), QStringLiteral("Operação com Direito a Crédito - Vinculada a Receitas Tributadas e Não-Tributadas no Mercado Interno, e de Exportação")},
    {TTributo::Trbt_COFINS, TSituacaoTributariaOperacao::SitTp_Entrada, QStringLiteral("60"), QStringLiteral("Crédito Presumido - Operação de Aquisição Vinculada Exclusivamente a Receita Tributada no Mercado Interno")},
    {TTributo::Trbt_COFINS, TSituacaoTributariaOperacao::SitTp_Entrada, QStringLiteral("61"), QStringLiteral("Crédito Presumido - Operação de Aquisição Vinculada Exclusivamente a Receita Não-Tributada no Mercado Interno")},
    {TTributo::Trbt_COFINS, TSituacaoTributariaOperacao::SitTp_Entrada, QStringLiteral("62"), QStringLiteral("Crédito Presumido - Operação de Aquisição Vinculada Exclusivamente a Receita de Exportação")},
    {TTributo::Trbt_COFINS, TSituacaoTributariaOperacao::SitTp_Entrada, QStringLiteral("63"), QStringLiteral("Crédito Presumido - Operação de Aquisição Vinculada a Receitas Tributadas e Não-Tributadas no Mercado Interno")},
    {TTributo::Trbt_COFINS, TSituacaoTributariaOperacao::SitTp_Entrada, QStringLiteral("64"), QStringLiteral("Crédito Presumido - Operação de Aquisição Vinculada a Receitas Tributadas no Mercado Interno e de Exportação")},
    {TTributo::Trbt_COFINS, TSituacaoTributariaOperacao::SitTp_Entrada, QStringLiteral("65"), QStringLiteral("Crédito Presumido - Operação de Aquisição Vinculada a Receitas Não-Tributadas no Mercado Interno e de Exportação")},
    {TTributo::Trbt_COFINS, TSituacaoTributariaOperacao::SitTp_Entrada, QStringLiteral("66"), QStringLiteral("Crédito Presumido - Operação de Aquisição Vinculada a Receitas Tributadas e Não-Tributadas no Mercado Interno, e de Exportação")},
    {TTributo::Trbt_COFINS, TSituacaoTributariaOperacao::SitTp_Entrada, QStringLiteral("67"), QStringLiteral("Crédito Presumido - Outras Operações")},
    {TTributo::Trbt_COFINS, TSituacaoTributariaOperacao::SitTp_Entrada, QStringLiteral("70"), QStringLiteral("Operação de Aquisição sem Direito a Crédito")},
    {TTributo::Trbt_COFINS, TSituacaoTributariaOperacao::SitTp_Entrada, QStringLiteral("71"), QStringLiteral("Operação de Aquisição com Isenção")},
    {TTributo::Trbt_COFINS, TSituacaoTributariaOperacao::SitTp_Entrada, QStringLiteral("72"), QStringLiteral("Operação de Aquisição com Suspensão")},
    {TTributo::Trbt_COFINS, TSituacaoTributariaOperacao::SitTp_Entrada, QStringLiteral("73"), QStringLiteral("Operação de Aquisição a Alíquota Zero")},
    {TTributo::Trbt_COFINS, TSituacaoTributariaOperacao::SitTp_Entrada, QStringLiteral("74"), QStringLiteral("Operação de Aquisição sem Incidência da Contribuição")},
    {TTributo::Trbt_COFINS, TSituacaoTributariaOperacao::SitTp_Entrada, QStringLiteral("75"), QStringLiteral("Operação de Aquisição por Substituição Tributária")},
    {TTributo::Trbt_COFINS, TSituacaoTributariaOperacao::SitTp_Entrada, QStringLiteral("98"), QStringLiteral("Outras Operações de Entrada")},
    {TTributo::Trbt_COFINS, TSituacaoTributariaOperacao::SitTp_Outros, QStringLiteral("99"), QStringLiteral("Outras Operações")},
    }};
    return tabela;
}

const std::array<TSituacaoSimplesRec, TPF_Fiscal::SitSOSNTQtde> &fiscalCsosn()
{
    static const std::array<TSituacaoSimplesRec, TPF_Fiscal::SitSOSNTQtde> tabela = {{
        {QStringLiteral("101"), QStringLiteral("Tributada pelo Simples Nacional com permissão de crédito"),
         QStringLiteral("Classificam-se neste código as operações que permitem a indicação da alíquota do ICMS devido no Simples Nacional e o valor do crédito correspondente.")},
        {QStringLiteral("102"), QStringLiteral("Tributada pelo Simples Nacional sem permissão de crédito"),
         QStringLiteral("Classificam-se neste código as operações que não permitem a indicação da alíquota do ICMS devido pelo Simples Nacional e do valor do crédito, e não estejam abrangidas nas hipóteses dos códigos 103, 203, 300, 400, 500 e 900.")},
        {QStringLiteral("103"), QStringLiteral("Isenção do ICMS no Simples Nacional para faixa de receita bruta"),
         QStringLiteral("Classificam-se neste código as operações praticadas por optantes pelo Simples Nacional contempladas com isenção concedida para faixa de receita bruta nos termos da Lei Complementar nº 123, de 2006.")},
        {QStringLiteral("201"), QStringLiteral("Tributada pelo Simples Nacional com permissão de crédito e com cobrança do ICMS por substituição tributária"),
         QStringLiteral("Classificam-se neste código as operações que permitem a indicação da alíquota do ICMS devido pelo Simples Nacional e do valor do crédito, e com cobrança do ICMS por substituição tributária.")},
        {QStringLiteral("202"), QStringLiteral("Tributada pelo Simples Nacional sem permissão de crédito e com cobrança do ICMS por substituição tributária"),
         QStringLiteral("Classificam-se neste código as operações que não permitem a indicação da alíquota do ICMS devido pelo Simples Nacional e do valor do crédito, e não estejam abrangidas nas hipóteses dos códigos 103, 203, 300, 400, 500 e 900, e com cobrança do ICMS por substituição tributária.")},
        {QStringLiteral("203"), QStringLiteral("Isenção do ICMS no Simples Nacional para faixa de receita bruta e com cobrança do ICMS por substituição tributária"),
         QStringLiteral("Classificam-se neste código as operações praticadas por optantes pelo Simples Nacional contempladas com isenção para faixa de receita bruta nos termos da Lei Complementar nº 123, de 2006, e com cobrança do ICMS por substituição tributária.")},
        {QStringLiteral("300"), QStringLiteral("Imune"),
         QStringLiteral("Classificam-se neste código as operações praticadas por optantes pelo Simples Nacional contempladas com imunidade do ICMS.")},
        {QStringLiteral("400"), QStringLiteral("Não tributada pelo Simples Nacional"),
         QStringLiteral("Classificam-se neste código as operações praticadas por optantes pelo Simples Nacional não sujeitas à tributação pelo ICMS dentro do Simples Nacional.")},
        {QStringLiteral("500"), QStringLiteral("ICMS cobrado anteriormente por substituição tributária (substituído) ou por antecipação"),
         QStringLiteral("Classificam-se neste código as operações sujeitas exclusivamente ao regime de substituição tributária na condição de substituído tributário ou no caso de antecipações.")},
        {QStringLiteral("900"), QStringLiteral("Outros"),
         QStringLiteral("Classificam-se neste código as demais operações que não se enquadrem nos códigos 101, 102, 103, 201, 202, 203, 300, 400 e 500.")},
    }};
    return tabela;
}

// Operations whose return does not follow the plain entry/exit swap.
const QHash<QString, QString> &fiscalCfopInverso()
{
    static const QHash<QString, QString> tabela = [] {
        static const char *const pares[][2] = {
            {"1101", "5201"}, {"1102", "5202"}, {"1111", "5918"}, {"1113", "5919"}, {"1122", "5201"},
            {"1126", "5210"}, {"1128", "5210"}, {"1131", "5213"}, {"1132", "5214"}, {"1135", "5215"},
            {"1151", "5208"}, {"1152", "5209"}, {"1159", "5216"}, {"1401", "5410"}, {"1403", "5411"},
            {"1406", "5412"}, {"1407", "5413"}, {"1501", "5503"}, {"1551", "5553"}, {"1555", "5555"},
            {"1556", "5556"}, {"1651", "5660"}, {"1652", "5661"}, {"1653", "5662"}, {"1920", "5921"},
            {"2101", "6201"}, {"2102", "6202"}, {"2111", "6918"}, {"2113", "6919"}, {"2122", "6201"},
            {"2126", "6210"}, {"2128", "6210"}, {"2131", "6213"}, {"2132", "6214"}, {"2135", "6215"},
            {"2151", "6208"}, {"2152", "6209"}, {"2159", "6216"}, {"2401", "6410"}, {"2403", "6411"},
            {"2406", "6412"}, {"2407", "6413"}, {"2501", "6503"}, {"2551", "6553"}, {"2555", "6555"},
            {"2556", "6556"}, {"2651", "6660"}, {"2652", "6661"}, {"2653", "6662"}, {"2920", "6921"},
            {"3101", "7201"}, {"3102", "7201"}, {"3126", "7210"}, {"3127", "7211"}, {"3128", "7210"},
            {"3129", "7212"}, {"3551", "7553"}, {"3556", "7556"},
            {"5101", "1201"}, {"5102", "1202"}, {"5103", "1201"}, {"5105", "1201"}, {"5106", "1202"},
            {"5109", "1203"}, {"5110", "1204"}, {"5111", "1918"}, {"5112", "1918"}, {"5113", "1919"},
            {"5114", "1919"}, {"5115", "1919"}, {"5129", "1212"}, {"5131", "1213"}, {"5132", "1214"},
            {"5151", "1208"}, {"5152", "1209"}, {"5159", "1215"}, {"5160", "1216"}, {"5401", "1410"},
            {"5402", "1410"}, {"5403", "1411"}, {"5405", "1411"}, {"5501", "1503"}, {"5502", "1504"},
            {"5504", "1505"}, {"5505", "1506"}, {"5551", "1553"}, {"5651", "1660"}, {"5652", "1661"},
            {"5653", "1662"},
            {"6101", "2201"}, {"6102", "2202"}, {"6103", "2201"}, {"6105", "2201"}, {"6106", "2202"},
            {"6107", "2201"}, {"6108", "2202"}, {"6109", "2203"}, {"6110", "2204"}, {"6129", "2212"},
            {"6131", "2213"}, {"6132", "2214"}, {"6151", "2208"}, {"6152", "2209"}, {"6159", "2215"},
            {"6160", "2216"}, {"6401", "2410"}, {"6403", "2411"}, {"6501", "2503"}, {"6502", "2504"},
            {"6504", "2505"}, {"6505", "2506"}, {"6551", "2553"}, {"6651", "2660"}, {"6652", "2661"},
            {"6653", "2662"}, {"6918", "2918"}, {"6919", "2919"},
            {"7101", "3201"}, {"7102", "3202"}, {"7105", "3201"}, {"7106", "3202"}, {"7127", "3211"},
            {"7129", "3212"}, {"7501", "3503"}, {"7551", "3553"},
        };
        QHash<QString, QString> h;
        for (const auto &p : pares)
            h.insert(QString::fromLatin1(p[0]), QString::fromLatin1(p[1]));
        return h;
    }();
    return tabela;
}

QString fiscalTexto(const QString &codigo, const QString &nome)
{
    return codigo + QStringLiteral(" - ") + nome;
}

} // namespace

QString TPF_Fiscal::GetCFOPInverso(const QString &pCFOP, const std::function<bool(const QString &)> &pExiste)
{
    const QString c = QString(pCFOP).remove(QLatin1Char('.')).trimmed();
    if (c.size() != 4)
        return QString();
    for (const QChar ch : c)
        if (ch < QLatin1Char('0') || ch > QLatin1Char('9'))
            return QString();
    const auto it = fiscalCfopInverso().constFind(c);
    if (it != fiscalCfopInverso().constEnd())
        return it.value();
    QChar novo;
    switch (c.at(0).unicode()) {
    case '1': novo = QLatin1Char('5'); break;
    case '2': novo = QLatin1Char('6'); break;
    case '3': novo = QLatin1Char('7'); break;
    case '5': novo = QLatin1Char('1'); break;
    case '6': novo = QLatin1Char('2'); break;
    case '7': novo = QLatin1Char('3'); break;
    default: return QString();
    }
    const QString candidato = novo + c.mid(1);
    if (pExiste && pExiste(candidato))
        return candidato;
    return novo + QStringLiteral("949");
}

QString TPF_Fiscal::GetCFOPInverso(const QString &pCFOP, TAbsTransaction *pTrans)
{
    return GetCFOPInverso(pCFOP, [pTrans](const QString &candidato) {
        TAbsDataBase *db = pTrans ? pTrans->AbsDataBase() : TBaseDadosPadrao::BD();
        return !db->GetLookup(candidato, QStringLiteral("CFOP"), QStringLiteral("CFOP"), QStringLiteral("ID")).isNull();
    });
}

QString TPF_Fiscal::SituacaoTributariaStrGet(TTributo pTributo, const QString &pCodigo)
{
    const int i = SituacaoTributariaIndGet(pTributo, pCodigo);
    return i < 0 ? QString() : SituacaoTributariaStrGet(i);
}

QString TPF_Fiscal::SituacaoTributariaStrGet(int pIndex)
{
    const TSituacaoTributariaRec &r = SituacaoTributaria(pIndex);
    return fiscalTexto(r.Codigo, r.Nome);
}

const TSituacaoTributariaRec &TPF_Fiscal::SituacaoTributaria(int pIndex)
{
    return fiscalCst().at(static_cast<size_t>(pIndex)); // out of range raises std::out_of_range
}

int TPF_Fiscal::SituacaoTributariaIndGet(TTributo pTributo, const QString &pCodigo)
{
    const auto &t = fiscalCst();
    for (int i = 0; i < SituacaoTributariaQtde; ++i)
        if (t[i].Tributo == pTributo && t[i].Codigo == pCodigo)
            return i;
    return -1;
}

TSituacaoTributariaRec TPF_Fiscal::SituacaoTributariaRecGet(const QString &pDescricao)
{
    for (const auto &r : fiscalCst())
        if (fiscalTexto(r.Codigo, r.Nome) == pDescricao)
            return r;
    return TSituacaoTributariaRec();
}

QString TPF_Fiscal::SitSOSNTStrGet(int pID)
{
    const TSituacaoSimplesRec &r = SitSOSNT(pID);
    return fiscalTexto(r.Codigo, r.Nome);
}

const TSituacaoSimplesRec &TPF_Fiscal::SitSOSNT(int pIndex)
{
    return fiscalCsosn().at(static_cast<size_t>(pIndex));
}

int TPF_Fiscal::SitSOSNTStrGetDesc(const QString &pDescricao)
{
    int achado = -1;
    for (int i = 0; i < SitSOSNTQtde; ++i)
        if (fiscalTexto(fiscalCsosn()[i].Codigo, fiscalCsosn()[i].Nome) == pDescricao)
            achado = i;
    return achado;
}

qint16 TPF_Fiscal::NFEFormaEmissaoToPCNFormaEmissao(TNFEFormaEmissao pFormaEmissao)
{
    return static_cast<qint16>(pFormaEmissao);
}

int TPF_Fiscal::GetTempoCancelamentoNFCe(const QString &pUF)
{
    static const QHash<QString, int> minutos = [] {
        QHash<QString, int> h;
        for (const char *uf : {"AC", "AM", "GO", "MA", "MT", "PB", "RN", "RO", "RR"})
            h.insert(QString::fromLatin1(uf), 1440);
        for (const char *uf : {"AL", "AP", "BA", "CE", "DF", "ES", "MG", "MS", "PA", "PE", "PI", "PR",
                               "RJ", "RS", "SC", "SE", "SP", "TO"})
            h.insert(QString::fromLatin1(uf), 30);
        h.insert(QStringLiteral("EX"), 0);
        return h;
    }();
    return minutos.value(pUF, 0);
}

int TPF_Fiscal::GetTempoCancelamentoNFe(const QString &pUF)
{
    static const QHash<QString, int> minutos = [] {
        QHash<QString, int> h;
        for (const char *uf : {"AC", "AL", "AM", "AP", "BA", "CE", "DF", "ES", "GO", "MA", "MG", "MS", "MT",
                               "PA", "PB", "PE", "PI", "PR", "RJ", "RN", "RO", "RR", "RS", "SC", "SE", "SP", "TO"})
            h.insert(QString::fromLatin1(uf), 1440);
        h.insert(QStringLiteral("MT"), 480);
        h.insert(QStringLiteral("PR"), 10080);
        h.insert(QStringLiteral("RS"), 10080);
        h.insert(QStringLiteral("EX"), 0);
        return h;
    }();
    return minutos.value(pUF, 0);
}
