#pragma once
// The enumerations of the configuration model, a serial-port setting and two
// small conversions. Ordinals are stored; append only.

#include "core/types/ArrayTypes.h"

#include <set>
#include <QString>


enum class TTipoPedidoTipo : int
{
    TpPedTp_Venda = 0,
    TpPedTp_Compra = 1,
    TpPedTp_DevVenda = 2,
    TpPedTp_DevCompra = 3,
    TpPedTp_MovInterna = 4,
    TpPedTp_AquiServicos = 5,
    TpPedTp_Complementar = 6,
    TpPedTp_AjusteEstoque = 7,
    TpPedTp_OrcamentoVenda = 8,
    TpPedTp_CompraConsumo = 9,
    TpPedTp_Transferencia = 10,
    TpPedTp_Remessa = 11,
    TpPedTp_Importacao = 12,
    TpPedTp_Ativo = 13,
    TpPedTp_Amostra = 14,
    TpPedTp_ComplementarImportacao = 15,
    TpPedTp_Representacao = 16,
    TpPedTp_AjusteFiscal = 17,
    TpPedTp_CreditoICMS = 18,
    TpPedTp_Bonificacao = 19,
    TpPedTp_PrestacaoServico = 20,
    TpPedTp_MercadoriaNaoEntregue = 21,
    TpPedTp_RetornoRemessa = 22,
    TpPedTp_Consignacao = 23,
    TpPedTp_ConsignacaoDevolucao = 24,
    TpPedTp_ConsignacaoDevolucaoSimbolica = 25,
    TpPedTp_Encomenda = 26,
    TpPedTp_Ajuste = 27,
    TpPedTp_Comodato = 28,
    TpPedTp_ComodatoDevolucao = 29,
};

enum class TTipoListagemProduto : int
{
    TpListProd_Grupo = 0,
    TpListProd_Categoria = 1,
    TpListProd_Todos = 2,
};

enum class TPedidoOrigem : int
{
    TPedOr_Retaguarda = 0,
    TPedOr_Caixa = 1,
    TPedOr_LojaVirtual = 2,
    TPedOr_RetaguardaWeb = 3,
    TPedOr_AppPortatil = 4,
    TPedOr_Restaurante = 5,
    TPedOr_Deposito = 6,
    TPedOr_RestauranteMovel = 7,
    TPedOr_Mercado = 8,
    TPedOr_CaixaFidelidade = 9,
    TPedOr_RestauranteRetaguarda = 10,
    TPedOr_Drogaria = 11,
    TPedOr_DrogariaRetaguarda = 12,
    TPedOr_Representante = 13,
    TPedOr_Quiosque = 14,
    TPedOr_Oficina = 15,
    TPedOr_CaixaFiscal = 16,
};

enum class TPedidoEcmIntegracao : int
{
    TPedEcmInt_Nenhum = 0,
    TPedEcmInt_MercadoLivre = 1,
    TPedEcmInt_SkyHub = 2,
    TPedEcmInt_GaleriaPage = 3,
    TPedEcmInt_Outro = 4,
    TPedEcmInt_IFood = 5,
    TPedEcmInt_Shopee = 6,
};

enum class TPedidoEcmMarketplace : int
{
    TPedEcmMark_Nenhum = 0,
    TPedEcmMark_LojasAmericanas = 1,
    TPedEcmMark_Submarino = 2,
    TPedEcmMark_SouBarato = 3,
    TPedEcmMark_Shoptime = 4,
    TPedEcmMark_Extra = 5,
    TPedEcmMark_Zoom = 6,
    TPedEcmMark_RicardoEletro = 7,
    TPedEcmMark_Amazon = 8,
    TPedEcmMark_Meli = 9,
    TPedEcmMark_Carrefour = 10,
    TPedEcmMark_MagazineLuiza = 11,
    TPedEcmMark_Outros = 12,
    TPedEcmMark_GaleriaPage = 13,
    TPedEcmMark_IFood = 14,
    TPedEcmMark_Shopee = 15,
};

enum class TCozinhaImpAutomaticaTipo : int
{
    TCozImpAut_Nenhum = 0,
    TCozImpAut_Fiscal = 1,
    TCozImpAut_Todos = 2,
};

enum class TImpressaoTipo : int
{
    TImpTp_Local = 0,
    TImpTp_Rede = 1,
};

enum class TSerialParity : int
{
    TSrPrt_None = 0,
    TSrPrt_Odd = 1,
    TSrPrt_Even = 2,
    TSrPrt_Mark = 3,
    TSrPrt_Space = 4,
};

enum class TSerialStopBits : int
{
    TSrStpBt_One = 0,
    TSrStpBt_One5 = 1,
    TSrStpBt_Two = 2,
};

enum class TSerialHandShake : int
{
    TSrHdSk_None = 0,
    TSrHdSk_XON_XOFF = 1,
    TSrHdSk_RTS_CTS = 2,
    TSrHdSk_DTR_DSR = 3,
};

enum class TInventarioTipo : int
{
    TInvTp_Comercio = 0,
    TInvTp_Industria = 1,
};

enum class TTipoConfiguracaoPix : int
{
    TtpCfgPix_KelvorPix = 0,
    TtpCfgPix_Outros = 1,
};

enum class TTipoChavePIX : int
{
    TTpChvPix_CNPJ_CPF = 0,
    TTpChvPix_Celular = 1,
    TTpChvPix_Email = 2,
    TTpChvPix_ChaveAleatoria = 3,
};

enum class TInventarioIndicPropriedade : int
{
    TInvIndPr_Informante = 0,
    TInvIndPr_InformanteNoTerceiro = 1,
    TInvIndPr_TerceiroNoInformante = 2,
};

enum class TTipoTrocaPDV : int
{
    TTpTrcPDV_Completa = 0,
    TTpTrcPDV_Simples = 1,
};

enum class TVisualizacaoVendCliente : int
{
    TVisuCli_SemControle = 0,
    TVisuCli_Vendedor = 1,
    TVisuCli_GrupoVenda = 2,
};

enum class TVisualizacaoVendVenda : int
{
    TVisuVen_SemControle = 0,
    TVisuVen_Vendedor = 1,
    TVisuVen_ClientesVendedor = 2,
    TVisuVen_ClientesGrupoVenda = 3,
};

enum class TVisualizacaoVendedor : int
{
    TVisuVend_Nao = 0,
    TVisuVend_Vendas_Clientes = 1,
    TVisuVend_Vendas = 2,
    TVisuVend_Clientes = 3,
    TVisuVend_Grupo_Vendas_Clientes = 4,
    TVisuVend_Grupo_Vendas = 5,
    TVisuVend_Grupo_Clientes = 6,
    TVisuVend_Grupo_Vendas_Vendedor_Cliente_Grupo = 7,
};

enum class TModuloVendedor : int
{
    TMdlVnddr_Normal = 0,
    TMdlVnddr_ItemUsuarioLogado = 1,
    TMdlVnddr_ItemSelecionado = 2,
    TMdlVnddr_NormalUsuarioLogado = 3,
};

enum class TBits : int
{
    TBits_32 = 0,
    TBits_64 = 1,
    TBits_AcessoRemoto = 2,
};

enum class TControlaEmpresaPadrao : int
{
    TCtlEmp_Parametros = 0,
    TCtlEmp_Usuario_Parametros = 1,
};

enum class TConfiguraGrid : int
{
    TSimConfiguraGrid = 0,
    TNaoConfiguraGrid = 1,
    TPorUsuarioConfiguraGrid = 2,
};

enum class TDataPadrao : int
{
    TSessenta = 0,
    TEmBranco = 1,
    TTrintaDias = 2,
    TCentOitenta = 3,
};

enum class TModeloLayoutPDV : int
{
    TML_PDV_Classico = 0,
    TML_PDV_Inovation = 1,
    TML_PDV_Touch = 2,
    TML_PDV_ClassicoDashboard = 3,
    TML_PDV_NewTouch = 4,
};

enum class TTypeDescontoAutomatico : int
{
    TpDescAut_Grade = 0,
    TpDescAut_ItemGrade = 1,
};

enum class TAspectRatio : int
{
    TAspRt_16_9 = 0,
    TAspRt_4_3 = 1,
};
// The set of order kinds.
using TTipoPedidoTipos = std::set<TTipoPedidoTipo>;

// One serial-port setting.
class TSerialConfig
{
public:
    QString Port;
    int BaudRate = 0;
    int DataBits = 0;
    TSerialParity Parity = TSerialParity::TSrPrt_None;
    TSerialStopBits StopBits = TSerialStopBits::TSrStpBt_One;
    TSerialHandShake HandShake = TSerialHandShake::TSrHdSk_None;
    bool HardFlow = false;
    bool SoftFlow = false;
};

class TPF_ConfiguracaoTipos
{
public:
    TPF_ConfiguracaoTipos() = delete;

    // The ordinals of the set's members in ascending order.
    static TArrayOfInteger GetArrayFromTTipoPedidoTipos(const TTipoPedidoTipos &pTipoPedidoTipos);
    // The IBGE code of a federal unit from its exact two-letter code; 0 for anything else.
    static quint8 SiglaEstatoToCodIBGE(const QString &pSigla);
};
