#pragma once
// The invoice status stored by ordinal in NOTA_FISCAL.STATUS, and the other
// fiscal enumerations, stored by ordinal as well; append only.

#include <QStringList>

#include <cstdint>

enum class TNotaFiscalStatus : int
{
    NtSt_Aguardando = 0,
    NtSt_Impresso = 1,
    NtSt_Cancelada = 2,
    NtSt_Inutilizada = 3,
    NtSt_Denegado = 4,
    NtSt_NaoConfirmado = 5,
    NtSt_ContingenciaNaoEnviada = 6,
};

// Payment means of a fiscal document; captions begin with the NF-e code.
enum class TTipoPagamentoFiscal : std::uint8_t
{
    TtpPagtoFscl_Dinheiro,
    TtpPagtoFscl_Cheque,
    TtpPagtoFscl_CartaoCredito,
    TtpPagtoFscl_CartaoDebito,
    TtpPagtoFscl_CreditoLoja,
    TtpPagtoFscl_ValeAlimentacao,
    TtpPagtoFscl_ValeRefeicao,
    TtpPagtoFscl_ValePresente,
    TtpPagtoFscl_ValeCombustivel,
    TtpPagtoFscl_BoletoBancario,
    TtpPagtoFscl_Sempagamento,
    TtpPagtoFscl_Outros,
    TtpPagtoFscl_DuplicataMercantil,
    TtpPagtoFscl_DepositoBancario,
    TtpPagtoFscl_PagInstantaneoPix,
    TtpPagtoFscl_TransfBancaria,
    TtpPagtoFscl_ProgFidelidade,
    TtpPagtoFscl_PagInstantaneoPixEstatico,
    TtpPagtoFscl_TrocasDevolucao,
    TtpPagtoFscl_FalhaHardware,
    TtpPagtoFscl_PagamentoPosterior,
    TtpPagtoFscl_PixAuto,
    TtpPagtoFscl_TEFbookTransfer,
};

enum class TNotaFiscalOperacao : std::uint8_t
{
    NfOp_Novo,
    NfOp_ImportarPedido,
    NfOp_ImportarDoECF,
    NfOp_ImpXML,
};

enum class TNotaFiscalOperacaoFinalidade : std::uint8_t
{
    NtFsOp_OperacaoNormalSt,
    NtFsOp_UsoConsumo,
    NtFsOp_UsoConsumoComDiferencialAliquota,
    NtFsOp_ZFM_ALC,
    NtFsOp_OperacaoSemRetSTBefenificoDecreto,
};

enum class TNotaFiscalEmissao : std::uint8_t
{
    NtEm_Propria,
    NtEm_Terceiros,
};

enum class TNFEServicoGeracao : std::uint8_t
{
    NFEFrmEms_ComServico,
    NFEFrmEms_SemServico,
};

enum class TNotaFiscalServicoEmissao : std::uint8_t
{
    NFSE_Propria,
    NFSE_Terceiros,
};

enum class TGeracaoNF : std::uint8_t
{
    TGerNF_Todos,
    TGerNF_Produto,
    TGerNF_Servico,
};

enum class TBaseLegalDesc_EspecCalc : std::uint8_t
{
    BldEc_AjustaComFCP,
    BldEc_AjustaSemFCP,
    BldEc_NaoAjusta,
    BldEc_EquivalenciaXX,
    BldEc_Somente4ComFCP,
    BldEc_Somente4SemFCP,
    BldEc_ImbutidoICMSProprio,
};

enum class TBaseLegalDescTipo : std::uint8_t
{
    BLDT_IVA,
    BLDT_PAUTA,
};

enum class TGNRETipoEmissao : std::uint8_t
{
    GNRE_Normal,
    GNRE_OnLine,
};

// Credit-note kind of the tax reform.
enum class TRTCNotaCreditoTipo : std::uint8_t
{
    RtcCred_Nao,
    RtcCred_MultaJuros,
    RtcCred_ApropriacaoCredPresumido,
    RtcCred_RecusaOuNaoLocalizado,
    RtcCred_ReducaoQuantidadeValor,
    RtcCred_TransferenciaCreditoSucessao,
    RtcCred_RecusaParcial,
};

enum class TMDFeFluxoNFe : std::uint8_t
{
    MDFeFlxNFe_Saida,
    MDFeFlxNFe_Entrada,
};

enum class TEventoEntrega : std::uint8_t
{
    EvEntrega_Comprovante,
    EvEntrega_Insucesso,
};

// Caption tables, one text per value indexed by the ordinal.
const QStringList &DescricoesTipoPagamentoFiscal();
const QStringList &DescricoesOperacaoFinalidade();
const QStringList &DescricoesBaseLegalEspecCalc();
const QStringList &DescricoesRTCNotaCredito();
