#pragma once
// Kinds and states of the fiscal registers as they are stored (ordinals are
// the stored values).

// CLASSIFICACAO_FISCAL.STATUS
enum class TNCM_Status : int
{
    TNCM_Status_Ativo = 0,
    TNCM_Status_Revogado = 1,
};

// NOTA_FISCAL_NFE.XML_TIPO: the kinds the invoice lookup shows.
enum class TNFEXmlTipo : int
{
    NfeXmlTp_EmissaoPropriaNormal = 0,
    NfeXmlTp_EmissaoTerceiros = 3,
    NfeXmlTp_SATEmissaoPropria = 12,
    NfeXmlTp_CFEEmissaoPropria = 14,
};

// LAYOUT.TIPO: what a text layout prints.
enum class TLayOutTipo : int
{
    LyTp_Pedido = 1,
    LyTp_MiniImpressora = 2,
};
