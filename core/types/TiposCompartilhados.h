#pragma once
// Enumerations shared by the order, finance, purchase, report and commission
// areas. Their names and ordinals are stored in settings, passed between forms
// and report modules and compared in code: the order is fixed, append only.
// The dynamic reports keep enumerations of some of these names in a namespace
// of their own; these are the global ones.

#include "core/types/CadastroTipos.h"  // TPedidoStatus
#include "core/types/TipoIntegracaoTEF.h"

#include <cstdint>
#include <initializer_list>

enum class TOrdemNota : std::uint8_t
{
    NtOr_DataEmissao,
    NtOr_NroNota,
    NtOr_NroNotaAsc,
    NtOr_DataEntradaSaida,
};

enum class TContatoCobrancaControleTipo : std::uint8_t
{
    TpContatoRealizado,
    TpSemContato,
    TpContatoAtrasado,
};

enum class TImpressaoBoletoTipo : std::uint8_t
{
    TimpBolTp_Todos,
    TimpBolTp_Ativos,
    TimpBolTp_TodosPendentes,
    TimpBolTp_AtivosPendentes,
};

enum class TCompraDevTipoVlUnit : std::uint8_t
{
    CmpTpVlUnit_PrecoCompra,
    CmpTpVlUnit_UltValorCompra,
};

enum class TFinanceiroLoteStatus : std::uint8_t
{
    FLS_Aberto,
    FLS_Baixado,
    FLS_Faturado,
};

enum class TRelatorioStatus : std::uint8_t
{
    RelSt_Todos,
    RelSt_BaixadoFaturado,
    RelSt_AbertoDigitacao,
    RelSt_Baixado,
    RelSt_Faturado,
    RelSt_Aberto,
    RelSt_Digitacao,
    RelSt_Cancelado,
};

enum class TCpNt_PrecoProduto : std::uint8_t
{
    CpNt_TabelaPreco,
    CpNt_PrecoNfeSelecionada,
};

enum class TPeriodoTipo : std::uint8_t
{
    PerTp_DtEmissao,
    PerTo_DtVencimento,
    PerTp_DtPagamento,
    PerTp_DtBaixa,
};

enum class TPedidoDataTipo : std::uint8_t
{
    PedTpDt_Emissao,
    PedTpDt_Previsao,
    PedTpDt_EntradaSaida,
};

enum class TVendaDataTipo : std::uint8_t
{
    VenTpDt_Emissao,
    VenTpDt_EntradaSaida,
};

enum class TModeloNota : std::uint8_t
{
    ModNt_NF,
    ModNt_NFCe,
    ModNt_CupomFiscalEletronico,
    ModNt_Cupom,
    ModNt_Outros,
    ModNt_Todos,
    ModNt_NotaFiscalConsumidor,
};

enum class TCad_CadContasTipo : std::uint8_t
{
    CadCta_CentroCusto,
    CadCta_ContaContabil,
};

enum class TPedidoBaixaParcial : std::uint8_t
{
    PedBx_Total,
    PedBx_Parcial,
};

enum class TTipoDevolucao : std::uint8_t
{
    PedDev_Select,
    PedDev_Manual,
};

enum class TCadastroErro : std::uint8_t
{
    ceCNPJ,
    ceInscricaoEstadual,
    ceRazaoSocial,
    ceEndereco,
    ceBairro,
    ceCidade,
    ceUF,
    ceStatus,
    cePais,
    ceEmail,
    ceNumero,
    ceRegimeApuracao,
};

// All failed checks of a record (bit n is the check of ordinal n).
class TCadastroErros
{
public:
    TCadastroErros() = default;
    TCadastroErros(std::initializer_list<TCadastroErro> pErros)
    {
        for (TCadastroErro e : pErros)
            Inclui(e);
    }
    void Inclui(TCadastroErro pErro) { FBits |= bit(pErro); }
    void Exclui(TCadastroErro pErro) { FBits &= ~bit(pErro); }
    bool Contem(TCadastroErro pErro) const { return FBits & bit(pErro); }
    bool Vazio() const { return FBits == 0; }
    bool operator==(const TCadastroErros &) const = default;

private:
    static std::uint16_t bit(TCadastroErro pErro) { return std::uint16_t(1u << unsigned(pErro)); }
    std::uint16_t FBits = 0;
};

enum class TPedidoEntregaStatus : std::uint8_t
{
    PedEntSt_SemEntrega,
    PedEntSt_ParcialEntregue,
    PedEntSt_Entregue,
    PedEntSt_Enviado,
    PedEntSt_ParcialEnviado,
    PedEntSt_AguardandoColeta,
};

enum class TNotaFiscalInformacoesAdicionais : std::uint8_t
{
    TNfInfrmcAdcns_Nenhum,
    TNfInfrmcAdcns_VeiculosNovos,
    TNfInfrmcAdcns_Medicamentos,
    TNfInfrmcAdcns_Armamentos,
    TNfInfrmcAdcns_Combustiveis,
    TNfInfrmcAdcns_PapelImune,
    TNfInfrmcAdcns_Exportacao,
};

enum class TConfigComissaoTipo : std::uint8_t
{
    TCmTp_FaixaValorProdutoLiquido,
    TCmTp_CadVendedor,
    TCmTp_CadFornecedor,
    TCmTp_CadCliente,
    TCmTp_Meta,
    TCmTp_FaixaValorProdutoBruto,
    TCmTp_PorPagamento,
    TCmTp_PorTabelaPreco,
    TCmTp_PorSubGrupo,
};

enum class TConfigComissaoVendedor : std::uint8_t
{
    TCmVend_VendedorInterno,
    TCmVend_VendedorExterno,
    TCmVend_VendedorInternoExterno,
    TCmVend_VendedorInternoExternoDivisao,
    TCmVend_VendIntExtDivisaoSeTiverDois,
};

enum class TConfigComissaoDivisaoQuillon : std::uint8_t
{
    TCmDiviQ_Garcom,
    TCmDiviQ_GarcomDivisao,
    TCmDiviQ_FuncionarioDivisao,
};

enum class TConfigComissaoCalculo : std::uint8_t
{
    TCmCalc_CalculoComImpostos,
    TCmCalc_CalculoSemImpostos,
    TCmCalc_CalculoSemImpostosSeguroFrete,
};

enum class TConfigComissaoDevolucao : std::uint8_t
{
    TCmDevolucao_SemDesconto,
    TCmDevolucao_DescontaDevolucao,
    TCmDevolucao_DescontaValeTroca,
};

enum class TConfigComissaoModRelatorio : std::uint8_t
{
    TcmModRel_Analitico,
    TcmModRel_Sintetico,
};

enum class TRelCtPgOrigem : std::uint8_t
{
    Todos,
    SomenteCompra,
};

enum class TPagamento : std::uint8_t
{
    Tpagto_Todos,
    Tpagto_Pago,
    Tpagto_Aberto,
};

enum class TOrigemGrade : std::uint8_t
{
    TOrigemProdGrade_Todos,
    TOrigemProdGrade_Geral,
    TOrigemProdGrade_Ecommerce,
};

enum class TSugestaoCompra : std::uint8_t
{
    TSgstCmpr_SugestaoCompra,
    TSgstCmpr_BaseadoListaDesejo,
};

enum class TInventarioImportaExporta : std::uint8_t
{
    tpInvntrImprtExprt_Importa,
    tpInvntrImprtExprt_Exporta,
};

enum class TInventarioImportaOrigem : std::uint8_t
{
    tpInvntrImprtOrgm_Estoque,
    tpInvntrImprtOrgm_CSV,
};

// Kind of an invoice of the manufacturing beneficiation.
enum class TTipoNotaBenef : std::uint8_t
{
    TNB_ProdutoAcabado,
    TNB_Tecido,
};
