#include "core/types/TiposCompartilhados.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

template <typename E>
int o(E pValor)
{
    return int(pValor);
}

// Settings and report modules store these by ordinal: each value, listed in
// its documented order, must keep its position.
TEST(TiposCompartilhados, EveryValueKeepsItsOrdinal)
{
    struct Enumeracao
    {
        const char *nome;
        std::vector<int> ordinais;
    };
    const std::vector<Enumeracao> tabela = {
        {"TOrdemNota", {o(TOrdemNota::NtOr_DataEmissao), o(TOrdemNota::NtOr_NroNota), o(TOrdemNota::NtOr_NroNotaAsc), o(TOrdemNota::NtOr_DataEntradaSaida)}},
        {"TContatoCobrancaControleTipo", {o(TContatoCobrancaControleTipo::TpContatoRealizado), o(TContatoCobrancaControleTipo::TpSemContato), o(TContatoCobrancaControleTipo::TpContatoAtrasado)}},
        {"TImpressaoBoletoTipo", {o(TImpressaoBoletoTipo::TimpBolTp_Todos), o(TImpressaoBoletoTipo::TimpBolTp_Ativos), o(TImpressaoBoletoTipo::TimpBolTp_TodosPendentes), o(TImpressaoBoletoTipo::TimpBolTp_AtivosPendentes)}},
        {"TCompraDevTipoVlUnit", {o(TCompraDevTipoVlUnit::CmpTpVlUnit_PrecoCompra), o(TCompraDevTipoVlUnit::CmpTpVlUnit_UltValorCompra)}},
        {"TPedidoStatus", {o(TPedidoStatus::PedSt_Digitacao), o(TPedidoStatus::PedSt_Aberto), o(TPedidoStatus::PedSt_Baixado), o(TPedidoStatus::PedSt_Cancelado), o(TPedidoStatus::PedSt_Faturado)}},
        {"TFinanceiroLoteStatus", {o(TFinanceiroLoteStatus::FLS_Aberto), o(TFinanceiroLoteStatus::FLS_Baixado), o(TFinanceiroLoteStatus::FLS_Faturado)}},
        {"TIntegracaoClienteMensalidadeTEF", {o(TIntegracaoClienteMensalidadeTEF::TIntegracaoM_Paygo), o(TIntegracaoClienteMensalidadeTEF::TIntegracaoM_Sitef)}},
        {"TRelatorioStatus", {o(TRelatorioStatus::RelSt_Todos), o(TRelatorioStatus::RelSt_BaixadoFaturado), o(TRelatorioStatus::RelSt_AbertoDigitacao), o(TRelatorioStatus::RelSt_Baixado), o(TRelatorioStatus::RelSt_Faturado), o(TRelatorioStatus::RelSt_Aberto), o(TRelatorioStatus::RelSt_Digitacao), o(TRelatorioStatus::RelSt_Cancelado)}},
        {"TCpNt_PrecoProduto", {o(TCpNt_PrecoProduto::CpNt_TabelaPreco), o(TCpNt_PrecoProduto::CpNt_PrecoNfeSelecionada)}},
        {"TPeriodoTipo", {o(TPeriodoTipo::PerTp_DtEmissao), o(TPeriodoTipo::PerTo_DtVencimento), o(TPeriodoTipo::PerTp_DtPagamento), o(TPeriodoTipo::PerTp_DtBaixa)}},
        {"TPedidoDataTipo", {o(TPedidoDataTipo::PedTpDt_Emissao), o(TPedidoDataTipo::PedTpDt_Previsao), o(TPedidoDataTipo::PedTpDt_EntradaSaida)}},
        {"TVendaDataTipo", {o(TVendaDataTipo::VenTpDt_Emissao), o(TVendaDataTipo::VenTpDt_EntradaSaida)}},
        {"TModeloNota", {o(TModeloNota::ModNt_NF), o(TModeloNota::ModNt_NFCe), o(TModeloNota::ModNt_CupomFiscalEletronico), o(TModeloNota::ModNt_Cupom), o(TModeloNota::ModNt_Outros), o(TModeloNota::ModNt_Todos), o(TModeloNota::ModNt_NotaFiscalConsumidor)}},
        {"TCad_CadContasTipo", {o(TCad_CadContasTipo::CadCta_CentroCusto), o(TCad_CadContasTipo::CadCta_ContaContabil)}},
        {"TPedidoBaixaParcial", {o(TPedidoBaixaParcial::PedBx_Total), o(TPedidoBaixaParcial::PedBx_Parcial)}},
        {"TTipoDevolucao", {o(TTipoDevolucao::PedDev_Select), o(TTipoDevolucao::PedDev_Manual)}},
        {"TCadastroErro", {o(TCadastroErro::ceCNPJ), o(TCadastroErro::ceInscricaoEstadual), o(TCadastroErro::ceRazaoSocial), o(TCadastroErro::ceEndereco), o(TCadastroErro::ceBairro), o(TCadastroErro::ceCidade), o(TCadastroErro::ceUF), o(TCadastroErro::ceStatus), o(TCadastroErro::cePais), o(TCadastroErro::ceEmail), o(TCadastroErro::ceNumero), o(TCadastroErro::ceRegimeApuracao)}},
        {"TPedidoEntregaStatus", {o(TPedidoEntregaStatus::PedEntSt_SemEntrega), o(TPedidoEntregaStatus::PedEntSt_ParcialEntregue), o(TPedidoEntregaStatus::PedEntSt_Entregue), o(TPedidoEntregaStatus::PedEntSt_Enviado), o(TPedidoEntregaStatus::PedEntSt_ParcialEnviado), o(TPedidoEntregaStatus::PedEntSt_AguardandoColeta)}},
        {"TNotaFiscalInformacoesAdicionais", {o(TNotaFiscalInformacoesAdicionais::TNfInfrmcAdcns_Nenhum), o(TNotaFiscalInformacoesAdicionais::TNfInfrmcAdcns_VeiculosNovos), o(TNotaFiscalInformacoesAdicionais::TNfInfrmcAdcns_Medicamentos), o(TNotaFiscalInformacoesAdicionais::TNfInfrmcAdcns_Armamentos), o(TNotaFiscalInformacoesAdicionais::TNfInfrmcAdcns_Combustiveis), o(TNotaFiscalInformacoesAdicionais::TNfInfrmcAdcns_PapelImune), o(TNotaFiscalInformacoesAdicionais::TNfInfrmcAdcns_Exportacao)}},
        {"TConfigComissaoTipo", {o(TConfigComissaoTipo::TCmTp_FaixaValorProdutoLiquido), o(TConfigComissaoTipo::TCmTp_CadVendedor), o(TConfigComissaoTipo::TCmTp_CadFornecedor), o(TConfigComissaoTipo::TCmTp_CadCliente), o(TConfigComissaoTipo::TCmTp_Meta), o(TConfigComissaoTipo::TCmTp_FaixaValorProdutoBruto), o(TConfigComissaoTipo::TCmTp_PorPagamento), o(TConfigComissaoTipo::TCmTp_PorTabelaPreco), o(TConfigComissaoTipo::TCmTp_PorSubGrupo)}},
        {"TConfigComissaoVendedor", {o(TConfigComissaoVendedor::TCmVend_VendedorInterno), o(TConfigComissaoVendedor::TCmVend_VendedorExterno), o(TConfigComissaoVendedor::TCmVend_VendedorInternoExterno), o(TConfigComissaoVendedor::TCmVend_VendedorInternoExternoDivisao), o(TConfigComissaoVendedor::TCmVend_VendIntExtDivisaoSeTiverDois)}},
        {"TConfigComissaoDivisaoQuillon", {o(TConfigComissaoDivisaoQuillon::TCmDiviQ_Garcom), o(TConfigComissaoDivisaoQuillon::TCmDiviQ_GarcomDivisao), o(TConfigComissaoDivisaoQuillon::TCmDiviQ_FuncionarioDivisao)}},
        {"TConfigComissaoCalculo", {o(TConfigComissaoCalculo::TCmCalc_CalculoComImpostos), o(TConfigComissaoCalculo::TCmCalc_CalculoSemImpostos), o(TConfigComissaoCalculo::TCmCalc_CalculoSemImpostosSeguroFrete)}},
        {"TConfigComissaoDevolucao", {o(TConfigComissaoDevolucao::TCmDevolucao_SemDesconto), o(TConfigComissaoDevolucao::TCmDevolucao_DescontaDevolucao), o(TConfigComissaoDevolucao::TCmDevolucao_DescontaValeTroca)}},
        {"TConfigComissaoModRelatorio", {o(TConfigComissaoModRelatorio::TcmModRel_Analitico), o(TConfigComissaoModRelatorio::TcmModRel_Sintetico)}},
        {"TRelCtPgOrigem", {o(TRelCtPgOrigem::Todos), o(TRelCtPgOrigem::SomenteCompra)}},
        {"TPagamento", {o(TPagamento::Tpagto_Todos), o(TPagamento::Tpagto_Pago), o(TPagamento::Tpagto_Aberto)}},
        {"TOrigemGrade", {o(TOrigemGrade::TOrigemProdGrade_Todos), o(TOrigemGrade::TOrigemProdGrade_Geral), o(TOrigemGrade::TOrigemProdGrade_Ecommerce)}},
        {"TSugestaoCompra", {o(TSugestaoCompra::TSgstCmpr_SugestaoCompra), o(TSugestaoCompra::TSgstCmpr_BaseadoListaDesejo)}},
        {"TInventarioImportaExporta", {o(TInventarioImportaExporta::tpInvntrImprtExprt_Importa), o(TInventarioImportaExporta::tpInvntrImprtExprt_Exporta)}},
        {"TInventarioImportaOrigem", {o(TInventarioImportaOrigem::tpInvntrImprtOrgm_Estoque), o(TInventarioImportaOrigem::tpInvntrImprtOrgm_CSV)}},
        {"TTipoNotaBenef", {o(TTipoNotaBenef::TNB_ProdutoAcabado), o(TTipoNotaBenef::TNB_Tecido)}},
    };
    for (const Enumeracao &e : tabela)
        for (size_t i = 0; i < e.ordinais.size(); ++i)
            EXPECT_EQ(e.ordinais[i], int(i)) << e.nome << " value " << i;
}

TEST(TiposCompartilhados, ValuesNamedInTheDocumentation)
{
    EXPECT_EQ(o(TPedidoStatus::PedSt_Faturado), 4);
    EXPECT_EQ(o(TRelatorioStatus::RelSt_Cancelado), 7);
    EXPECT_EQ(o(TCadastroErro::ceRegimeApuracao), 11);
    EXPECT_EQ(sizeof(TCadastroErro), 1u);
}

TEST(TiposCompartilhados, TheSetOfFailedChecksHoldsEveryCheck)
{
    TCadastroErros erros{TCadastroErro::ceCNPJ, TCadastroErro::ceRegimeApuracao};
    EXPECT_TRUE(erros.Contem(TCadastroErro::ceCNPJ));
    EXPECT_TRUE(erros.Contem(TCadastroErro::ceRegimeApuracao));
    EXPECT_FALSE(erros.Contem(TCadastroErro::ceUF));
    erros.Exclui(TCadastroErro::ceCNPJ);
    erros.Exclui(TCadastroErro::ceRegimeApuracao);
    EXPECT_TRUE(erros.Vazio());
}

} // namespace
