#pragma once
// The sections under TSysCfgGeral, one small class per settings area.
// Fields start at 0, false or empty until their handler fills them.

#include "core/config/TSysCfgAncestral.h"
#include "core/types/Registros.h"
#include "core/types/ConfiguracaoTipos.h"
#include "core/types/TipoComum.h"

#include <QHash>
#include <QList>
#include <QString>
#include <QTime>
#include <QVariant>

#include <memory>

class TSysCfgGeralFiscalNFE;
class TSysCfgGeralVendaPDV;
class TSysCfgGeralFinanceiroCtaReceber;
class TSysCfgGeralFinanceiroCtaPagar;
class TSysCfgGeralFinanceiroCtaPagarComissao;
class TSysCfgModuloComodato;
class TSysCfgModuloWhatsApp;
class TSysCfgModuloDashboard;

// General defaults: default company, client and carrier, stock cache, logo
// printing, stock-balance query mode, query mode, order-conference model and
// its start/success/error statuses, grid configuration, default search date,
// substitute products (use, status per channel, old and new code prefix).
class TSysCfgGeralDefault : public TSysCfgAncestral
{
public:
    int EmpresaId = 0;
    int ClienteId = 0;
    bool CacheEstoque = false;
    int TransportadorId = 0;
    bool LogotipoImprimir = false;
    int EstoqueSaldoConsultar = 0; // ordinal of TConsultaSaldoEstoque
    TModuloConsulta ModoConsulta{};
    TModeloConferenciaPedido ModeloConferenciaPedido{};
    QVariant ConferenciaPedidoStatusInicio;
    QVariant ConferenciaPedidoStatusSucesso;
    QVariant ConferenciaPedidoStatusErro;
    TConfiguraGrid ParametroConfiguraGrid{};
    TDataPadrao PesquisaDataPadrao{};
    bool UtilizaProdutoSubstituto = false;
    TProdutoSubstitutoStatus StatusProdutoSubstitutoKelvorServer{};
    TProdutoSubstitutoStatus StatusProdutoSubstitutoECommerce{};
    TProdutoSubstitutoStatus StatusProdutoSubstitutoMobile{};
    QString ProdutoSubstitutoPrefixoAntigo;
    QString ProdutoSubstitutoPrefixoNovo;
};

// General fiscal settings: invoice models in use (A1, 55, consumer 65),
// service invoices, xPed filling, SEFAZ manifest query, purchase-invoice
// duplicate date, IPI for individuals, tax guideline prices.
class TSysCfgGeralFiscal : public TSysCfgAncestral
{
public:
    TSysCfgGeralFiscal();
    ~TSysCfgGeralFiscal() override;
    TSysCfgGeralFiscal(const TSysCfgGeralFiscal &) = delete;
    TSysCfgGeralFiscal &operator=(const TSysCfgGeralFiscal &) = delete;

    bool NotaFiscalModeloA1 = false;
    bool NotaFiscalModelo55 = false;
    bool NotaFiscalConsumidor65 = false;
    int ServicoUtiliza = 0; // ordinal of TNFEServico
    int PreencheXPED = 0; // ordinal of TPreencheXPED
    int CnsManifestacaoSEFAZ = 0; // ordinal of TConsultaManifestacaoSEFAZ
    int DataDuplicataNFCmp = 0; // ordinal of TDataDuplicataNFCompra
    bool CalculaIPIPessoaFisica = false;
    bool UtilizaPautaFiscal = false;

    TSysCfgGeralFiscalNFE *NFE(); // loads on first read

private:
    std::unique_ptr<TSysCfgGeralFiscalNFE> FNFE;
};

// General NF-e options: print duplicates, attach boleto to the e-mail.
class TSysCfgGeralFiscalNFE : public TSysCfgAncestral
{
public:
    bool DuplicataImprimir = false;
    TNfeAnexaBoletoEmail AnexarBoletoEmail{};
};

// General sales settings, with the store-wide discount rule lists.
class TSysCfgGeralVenda : public TSysCfgAncestral
{
public:
    TSysCfgGeralVenda();
    ~TSysCfgGeralVenda() override;
    TSysCfgGeralVenda(const TSysCfgGeralVenda &) = delete;
    TSysCfgGeralVenda &operator=(const TSysCfgGeralVenda &) = delete;

    bool PedidoSubstituicaoTributaria = false;
    int TabelaPrecoId = 0;
    bool VendedorExterno = false;
    bool VendedorObrigatorio = false;
    bool VendedorExternoObrigatorio = false;
    bool ExibeEstoqueDigitacao = false;
    int ModeloDigitacao = 0;
    int ModeloDigitacaoCompra = 0;
    bool AgrupamentoItens = false;
    bool UtilizaVasilhame = false;
    bool PedidoRepresentacao = false;
    TInterfaceOS OrdemServico{};
    bool ProdutoImagemExibir = false;
    bool DescontoGlobalQuantidadeAtivo = false;
    bool CalculaVolumes = false;
    TVisualizacaoVendCliente VisualizacaoVendCliente{};
    TVisualizacaoVendVenda VisualizacaoVendVenda{};
    TVisualizacaoVendedor VisualizacaoVendedor{};
    TModuloVendedor ModuloVendedor{};
    TUtlzIPIEmbutidoValUnitario DigitaValorUnitarioComIpi{};
    bool FaturaPrazoObrigatorio = false;
    bool ControlaEntrega = false;
    bool PermiteMeiaCaixa = false;
    int ControlaDescontoMaximo = 0;
    bool TravaItemRepetido = false;
    bool ValidaVendedor = false;
    bool UtilizarEtiquetaCodigoBarra = false;
    int UtilizaTaxaServico = 0;
    int TaxaServico = 0;
    double TaxaServicoPercentual = 0;
    int UtilizaTaxaServicoCover = 0;
    int TaxaServicoCover = 0;
    double TaxaServicoCoverValor = 0;
    bool UtilizaTaxaServicoEntrega = false;
    int TaxaServicoEntrega = 0;
    double TaxaServicoEntregaValor = 0;
    int TipoTaxaServicoEntrega = 0;
    TPizzaValor PizzaValor{};
    TGeracaoSenha GeracaoSenha{};
    TVendaDescontoTipo VendaDesconto{};
    TControleEntregaTipo ControleEntrega{};
    TControleEntregaFiltro ControleEntregaFiltro{};
    TPedidoJuntarTipo JuntarPedido{};
    TControlaCreditoCheque ControlaCreditoCheque{};
    TControlaCreditoLocal ControlaCreditoLocal{};
    TSimNao ControlaComanda{};
    bool ControlaEstoqueIngrediente = false;
    TRevisaCadastro RevisaCliente{};
    int RevisaClienteDias = 0;
    TCopiaPedidoVenda CopiaPedidoVenda{};
    TTravaValorMinVenda TravaValorMinVenda{};
    TTravaQtdeMinVenda TravaQtdeMinVenda{};
    TTravaQtdeMaxVenda TravaQtdeMaxVenda{};
    bool TravaMinimoVenda = false;
    bool VerificaPedidoAbertoCliente = false;
    bool UtilizaCodigoPacote = false;
    TTipoLista TipoLista{};
    TOrdemLista OrdemLista{};
    bool UtilizaCalculoPesoAutomatico = false;
    bool LancarItensKitVenda = false;
    TNroFichaComanda UtilizaNroFica{};
    QList<TRecordPedidoDesconto> DescontoAcumulativoAcimaX;
    QList<TRecordPedidoDesconto> DescontoGlobalQuantidade;
    QList<TRecordPedidoDesconto> DescontoGlobalAcimaXValor;
    QHash<QString, int> ListaSemDesconto;
    QHash<QString, TRecordPedidoDesconto> ListaDesconto;

    TSysCfgGeralVendaPDV *PDV(); // loads on first read

private:
    std::unique_ptr<TSysCfgGeralVendaPDV> FPDV;
};

// Point of sale: terminal per company, table in tab, return from another
// company, credit receipt, history typing, key field, product query model.
class TSysCfgGeralVendaPDV : public TSysCfgAncestral
{
public:
    bool ControlaTerminalEmpresa = false;
    bool UtilizaMesaNaComanda = false;
    TPermiteDevolucaoEmpresa PermiteDevolucaoOutraEmpresa{};
    TPDVCrediarioRecebimento RecebimentoCrediario{};
    bool DigitaHistorico = false;
    TCampoChavePDV CampoChavePDV{};
    int ModeloConsultaProduto = 0;
};

// Purchases: automatic order on XML import, last-purchase price update,
// decimals in automatic calculation, editing in any status, repeated-item
// warning and grouping, purchase-order joining, main-supplier change.
class TSysCfgGeralCompra : public TSysCfgAncestral
{
public:
    bool PedidoAutomaticoNaImportacaoXML = false;
    int AtualizaPrecoUltCompra = 0; // ordinal of TAtualizaUltCompra
    int QtdeCasasDecimaisNoCalculoAutomatico = 0;
    bool EditaQualquerStatus = false;
    bool AvisaItemRepetido = false;
    bool AgrupaItemRepetido = false;
    TPedidoCompraJuntarTipo JuntarPedidoCompra{};
    TPedidoCompraAlteraFornecedor AlterarFornecedorPrincipal{};
};

// Finance, holder of the receivable and payable sections.
class TSysCfgGeralFinanceiro : public TSysCfgAncestral
{
public:
    TSysCfgGeralFinanceiro();
    ~TSysCfgGeralFinanceiro() override;
    TSysCfgGeralFinanceiro(const TSysCfgGeralFinanceiro &) = delete;
    TSysCfgGeralFinanceiro &operator=(const TSysCfgGeralFinanceiro &) = delete;

    TSysCfgGeralFinanceiroCtaReceber *CtaReceber(); // loads on first read
    TSysCfgGeralFinanceiroCtaPagar *CtaPagar(); // loads on first read
    TSysCfgGeralFinanceiroCtaPagarComissao *CtaPagarComissao();

private:
    std::unique_ptr<TSysCfgGeralFinanceiroCtaReceber> FCtaReceber;
    std::unique_ptr<TSysCfgGeralFinanceiroCtaPagar> FCtaPagar;
    std::unique_ptr<TSysCfgGeralFinanceiroCtaPagarComissao> FCtaPagarComissao;
};

// Receivables: tax substitution, freight and IPI inclusion, tax-reform values,
// total duplicate, credit on return, mandatory generation, automatic payment
// date, recalculation, card data, discount control, TEF card document,
// document number kind, mandatory cost centre.
class TSysCfgGeralFinanceiroCtaReceber : public TSysCfgAncestral
{
public:
    int SubstituicaoTributaria = 0; // ordinal of TCtaReceberSubstituicaoTributaria
    int CtaReceberInclusoFrete = 0; // ordinal of TCtaReceberInclusoFrete
    int CtaReceberIpi = 0; // ordinal of TCtaReceberIpi
    int CtaReceberRTC = 0; // ordinal of TCtaReceberRTC
    bool GeraDuplicataTotal = false;
    bool GeraCreditoDevolucao = false;
    bool ObrigatorioGeracaoContasReceber = false;
    bool GerarDtPagtoAuto = false;
    bool ContaRecalculoAuto = false;
    bool PreencheDadosCartao = false;
    TDescontoContaReceber ControlaDescontoConta{};
    TTEFCartaoDocumento TEFCartaoDocumento{};
    TNumeroDocumento TipoNumeroDocumento{};
    TContaReceberCentroCustoObrig CtaReceberCentroCustoObrig{};
};

// Payables: mandatory cost centre, tax substitution, payment approval, bonus
// defaults (certifier, cost centre, payment term, account).
class TSysCfgGeralFinanceiroCtaPagar : public TSysCfgAncestral
{
public:
    TContaPagarCentroCustoObrig CentroCustoObrigatoriedade{};
    int SubstituicaoTributaria = 0; // ordinal of TCtaPagarSubstituicaoTributaria
    TContaPagarUtilizaAprovacaoPagto UtilizaAprovacaoPagamento{};
    int BonificacaoCertificadora = 0;
    int BonificacaoCentroCusto = 0;
    int BonificacaoFaturaPrazo = 0;
    int BonificacaoContaCorrente = 0;
};

// Commission payables (no settings).
class TSysCfgGeralFinanceiroCtaPagarComissao : public TSysCfgAncestral
{
public:
};

// Scale barcode model: position patterns of code, value and weight.
class TSysCfgGeralModeloCodigoBarra : public TSysCfgAncestral
{
public:
    QString Codigo;
    QString Valor;
    QString Peso;
};

// Online-store (e-commerce) settings: whether the store is used, its order
// type, price table, company, store and store code.
class TSysCfgEKelvor : public TSysCfgAncestral
{
public:
    bool SiteUtiliza = false;
    int SiteTipoPedido = 0;
    int SiteTabelaPreco = 0;
    int SiteEmpresa = 0;
    int SiteEcommerce = 0;
    int SiteCodigoLojaVirtual = 0;
};

// Time-clock: closing day, night-shift start and end, night factor, payroll
// codes of worked, missing and overtime hours, competence-date rule.
class TSysCfgPonto : public TSysCfgAncestral
{
public:
    int DiaFechamento = 0;
    QTime InicioAdicionalNoturno;
    QTime FimAdicionalNoturno;
    double FatorExtraNoturno = 0;
    int RubricaTempoTrabalhadoTipo = 0; // ordinal of TDominioRubricaTipo
    QString RubricaTempoTrabalhado;
    QString RubricaHorasFaltas;
    QString RubricaHoraExtra1;
    QString RubricaHoraExtra2;
    int DataCompetenciaTipo = 0; // ordinal of TDominioDataCompetencia
};

// Consignment: order types of remittance, symbolic and real returns and sale
// (by issuer and by third party), automatic consignment, open-order
// generation, default issue profile.
class TSysCfgConsignacao : public TSysCfgAncestral
{
public:
    int FK_TipoPed_Remessa_EP = 0;
    int FK_TipoPed_Dev_Simb_EP = 0;
    int FK_TipoPed_Dev_Simb_ET = 0;
    int FK_TipoPed_Venda_EP = 0;
    int FK_TipoPed_Dev_Real_EP = 0;
    int FK_TipoPed_Dev_Real_ET = 0;
    int ConsignaAuto = 0; // ordinal of TConsignarAutomatico
    int GerarPedidoAberto = 0; // ordinal of TConsignacaoGerarPedidoAberto
    int EmissaoPadrao = 0; // ordinal of TConsignacaoPerfil
};

// Custom orders: order types of the custom order and of its sale, payment
// type.
class TSysCfgGeralEncomenda : public TSysCfgAncestral
{
public:
    int FK_Tipo_Pedido_Encomenda = 0;
    int FK_Tipo_Pedido_Encomenda_Venda = 0;
    int FK_Tipo_Pagamento_Encomenda = 0;
};

// Mobile app in use.
class TSysCfgMobile : public TSysCfgAncestral
{
public:
    bool UtilizaMobile = false;
};

// Production orders: loss calculation.
class TSysCfgOrdemProducao : public TSysCfgAncestral
{
public:
    TOrdemProducaoCalculoPerda CalculoPerda{};
};

// Flexible-price selling: in use, reference price table, discount limit and
// kind, normal discount allowed.
class TSysCfgSistemaFlex : public TSysCfgAncestral
{
public:
    bool UtilizaSistemaFlex = false;
    int TabelaPrecoReferencia = 0;
    TLimiteDescontoFlex LimiteDesconto{};
    TDescFlexTipo TipoDescontoFlex{};
    bool PermiteDescNormal = false;
};

// Service orders: category, stock calculation, order type, the situations
// open, finished, cancelled, abandoned, analysed, service done and approved,
// mandatory checklist, where orders open, technician per item.
class TSysCfgOS : public TSysCfgAncestral
{
public:
    TCategoriaOrdemServico CategoriaOrdemServico{};
    bool CalculaEstoque = false;
    int TipoPedido = 0;
    int Sit_Aberto = 0;
    int Sit_Finalizado = 0;
    int Sit_Cancelado = 0;
    int Sit_Abandonado = 0;
    int Sit_Analise_Realizada = 0;
    int Sit_ServicoRealizado = 0;
    int Sit_Aprovado = 0;
    int Checklist_Obrigatorio = 0; // ordinal of TChecklistObrigatorio
    int AbrirOSNoSistema = 0; // ordinal of TOSTipoSistemaAbrirPedido
    bool TecnicoRespItem = false;
};

// Self-service kiosk: configuration id, company, user, theme, cash control,
// e-mail of documents, PIX/debit/credit payment types and PIX configuration,
// idle-order cancellation, tab use, product search kind, price table, default
// consumer.
class TSysCfgGeralAutoAtendimento : public TSysCfgAncestral
{
public:
    int ID = 0;
    int FK_Empresa = 0;
    int FK_Usuario = 0;
    TTemaAutoAtendimento Tema{};
    bool ControlaCaixa = false;
    bool EnviaEmailDoc = false;
    int FK_TipoPag_PIX = 0;
    int FK_Config_PIX = 0;
    int FK_TipoPag_Debito = 0;
    int FK_TipoPag_Credito = 0;
    TTempoCancelamentoPedidoOcioso CancelaAuto{};
    bool UtilizaFicha = false;
    TPesquisaProduto TipoPesquisaProduto{};
    int FK_Tabela_Preco = 0;
    int FK_Consumidor = 0;
};

// Optional modules.
class TSysCfgModulos : public TSysCfgAncestral
{
public:
    TSysCfgModulos();
    ~TSysCfgModulos() override;
    TSysCfgModulos(const TSysCfgModulos &) = delete;
    TSysCfgModulos &operator=(const TSysCfgModulos &) = delete;

    TSysCfgModuloComodato *Comodato();
    TSysCfgModuloWhatsApp *WhatsApp();
    TSysCfgModuloDashboard *Dashboard();

private:
    std::unique_ptr<TSysCfgModuloComodato> FComodato;
    std::unique_ptr<TSysCfgModuloWhatsApp> FWhatsApp;
    std::unique_ptr<TSysCfgModuloDashboard> FDashboard;
};

// Loan (comodato) module: in use, order types of remittance, symbolic returns
// and sale, open-order generation.
class TSysCfgModuloComodato : public TSysCfgAncestral
{
public:
    bool Utiliza = false;
    int FK_TipoPed_Remessa_EP = 0;
    int FK_TipoPed_Dev_Simb_EP = 0;
    int FK_TipoPed_Dev_Simb_ET = 0;
    int FK_TipoPed_Venda_EP = 0;
    int GerarPedidoAberto = 0; // ordinal of TComodatoGerarPedidoAberto
};

// WhatsApp module in use.
class TSysCfgModuloWhatsApp : public TSysCfgAncestral
{
public:
    bool Utiliza = false;
};

// Dashboard module in use.
class TSysCfgModuloDashboard : public TSysCfgAncestral
{
public:
    bool Utiliza = false;
};
