#pragma once
// The sections under each company (TSysCfgEmpresa), keyed by the company id.

#include "core/config/TSysCfgAncestralLista.h"
#include "core/types/Registros.h"
#include "core/types/ConfiguracaoTipos.h"
#include "core/types/TipoComum.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QByteArray>

#include <memory>

class TSysCfgEmpresaFiscalNotaFiscal;
class TSysCfgEmpresaFiscalSAT;
class TSysCfgEmpresaFiscalNFe;
class TSysCfgEmpresaFiscalMDFe;
class TSysCfgEmpresaFiscalServico;
class TSysCfgEmpresaFiscalNFCe;
class TSysCfgEmpresaSPED;
class TSysCfgEmpresaSPEDPC;

// Company sales: maximum items per order, sale without stock, sales-process
// control, order printing allowed, multi-product discount rules.
class TSysCfgEmpresaVenda : public TSysCfgAncestralLista
{
public:
    int PedidoQtdeMaxItens = 0;
    TTravaVendaEstoque VendaSemEstoque{};
    TControleProcessoVenda ControlaProcessoVenda{};
    bool PermiteImprPed = false;
    QList<TPedidoDesconto_MultiProd_Main> Descontos;
};

// Company purchases (no settings).
class TSysCfgEmpresaCompra : public TSysCfgAncestralLista
{
public:
};

// Company fiscal settings: accountant, fiscal product group, billing company,
// cultural incentive, fiscal logo, state e-invoice portal credentials and user
// kind, and the holder of the document sections.
class TSysCfgEmpresaFiscal : public TSysCfgAncestralLista
{
public:
    TSysCfgEmpresaFiscal();
    ~TSysCfgEmpresaFiscal() override;
    TSysCfgEmpresaFiscal(const TSysCfgEmpresaFiscal &) = delete;
    TSysCfgEmpresaFiscal &operator=(const TSysCfgEmpresaFiscal &) = delete;

    int ContabilistaId = 0;
    int ProdutoGrupoFiscal = 0;
    int EmpresaFatura = 0;
    bool IncentivadorCultural = false;
    QByteArray LogoFiscal;
    QString NFPUsername;
    QString NFPPassword;
    int NFPUserType = 0;

    TSysCfgEmpresaFiscalNotaFiscal *NotaFiscal(); // loads on first read
    TSysCfgEmpresaFiscalSAT *SAT(); // loads on first read
    TSysCfgEmpresaFiscalNFe *NFe(); // loads on first read
    TSysCfgEmpresaFiscalMDFe *MDFe(); // loads on first read
    TSysCfgEmpresaFiscalServico *NFSE(); // loads on first read
    TSysCfgEmpresaFiscalNFCe *NFCe(); // loads on first read
    TSysCfgEmpresaSPED *SPED(); // loads on first read
    TSysCfgEmpresaSPEDPC *SPEDPC(); // loads on first read

private:
    std::unique_ptr<TSysCfgEmpresaFiscalNotaFiscal> FNotaFiscal;
    std::unique_ptr<TSysCfgEmpresaFiscalSAT> FSAT;
    std::unique_ptr<TSysCfgEmpresaFiscalNFe> FNFe;
    std::unique_ptr<TSysCfgEmpresaFiscalMDFe> FMDFe;
    std::unique_ptr<TSysCfgEmpresaFiscalServico> FNFSE;
    std::unique_ptr<TSysCfgEmpresaFiscalNFCe> FNFCe;
    std::unique_ptr<TSysCfgEmpresaSPED> FSPED;
    std::unique_ptr<TSysCfgEmpresaSPEDPC> FSPEDPC;
};

// Invoices: series, layout, maximum goods and service items, delivery address,
// automatic splitting.
class TSysCfgEmpresaFiscalNotaFiscal : public TSysCfgAncestralLista
{
public:
    QString Serie;
    int LayoutId = 0;
    int MercadoriaQtdeMax = 0;
    int ServicoQtdeMax = 0;
    int EnderecoEntrega = 0; // ordinal of TNfeEnderecoEntrega
    int QuebraNotaAuto = 0; // ordinal of TNFEParImpQuebraNotaAuto
};

// SAT: activation code and layout model.
class TSysCfgEmpresaFiscalSAT : public TSysCfgAncestralLista
{
public:
    QString ChaveAutorizacao;
    int ModeloLayout = 0; // ordinal of TSatModeloLayout
};

// NF-e: DANFE format, XML folder, environment, logo path, e-mail account,
// default emission form, product code choice, order number printing, online
// GNRE (with DIFAL and FCP) and its layout, layout version, import DANFE,
// DANFE layout model, default purpose and presence, CSRT code, DUIMP
// authentication kind and client credentials.
class TSysCfgEmpresaFiscalNFe : public TSysCfgAncestralLista
{
public:
    int DanfeFormato = 0; // ordinal of TNFEParImpFormatoDanfe
    QString RepositorioDiretorio;
    int Ambiente = 0; // ordinal of TNFEParImpIndentAmbiente
    QString LogotipoPath;
    int EmailEnvioId = 0;
    int FormaEmissaoPadrao = 0; // ordinal of TNFEFormaEmissao
    int ProdutoCodigo = 0; // ordinal of TNFEProdutoCodigo
    bool PedidoNumeroImprimir = false;
    bool UtilizaGNREOnline = false;
    bool UtilizaGNREOnlineDifal = false;
    bool UtilizaGNREOnlineFCP = false;
    int GNRELayout = 0; // ordinal of TGnreLayout
    int NFeVersao = 0; // ordinal of TNfeLayoutVersao
    bool ImprimeDanfeImp = false;
    int ModeloLayoutDanfe = 0; // ordinal of TModeloLayoutDanfe
    int FinalidadePadrao = 0; // ordinal of TFinalidadePadrao
    int PresencaPadrao = 0; // ordinal of TIndicaoPresencaPadrao
    QString CodigoCSRT;
    int DuimpTipo = 0; // ordinal of TDuimpAutenticarTipo
    QString DuimpClientId;
    QString DuimpClientSecret;
};

// NFC-e: DANFE format, CSC identifier and token, layout version, default
// presence, XML folder, environment, e-mail account, default emission form,
// item-discount printing.
class TSysCfgEmpresaFiscalNFCe : public TSysCfgAncestralLista
{
public:
    int DanfeFormato = 0; // ordinal of TNFCE_ModeloDanfe
    QString IdentificacaoCSC;
    QString IdToken;
    int NFCeVersao = 0; // ordinal of TNFCeLayoutVersao
    int PresencaPadrao = 0; // ordinal of TIndicaoPresencaPadrao
    QString RepositorioDiretorio;
    int Ambiente = 0; // ordinal of TNFEParImpIndentAmbiente
    int EmailEnvioId = 0;
    int FormaEmissaoPadrao = 0; // ordinal of TNFEFormaEmissao
    QString ImprimeDescontoItem;
};

// Service invoices: order type and sending kind.
class TSysCfgEmpresaFiscalServico : public TSysCfgAncestralLista
{
public:
    int TipoPedidoID = 0;
    int TipoEnvioNFSE = 0; // ordinal of TNFSE_TipoEnvio
};

// SPED fiscal profile: special situation, legal nature, activity kind, IPI
// period, profile, product code kind, revenue code, inventory account.
class TSysCfgEmpresaSPED : public TSysCfgAncestralLista
{
public:
    int IndSituacaoEspecial = 0; // ordinal of TIndSituacaoEspecial
    int IndNaturezaPessoaJuridica = 0; // ordinal of TIndNaturezaPessJuridica
    TCadFiscalTipoAtividade TipoAtividade{};
    int PeriodoApuracaoIPI = 0; // ordinal of TPeriodo_ApuracaoIPI
    TCadFiscalPerfil Perfil{};
    int TipoCodigoProduto = 0; // ordinal of TCodigoProdutoSPED
    QString GuiaCodigoReceita;
    QString ContaContabilInventario;
};

// SPED PIS/COFINS: tax incidence, credit appropriation, contribution kind,
// bookkeeping criterion.
class TSysCfgEmpresaSPEDPC : public TSysCfgAncestralLista
{
public:
    int IndIncidenciaTributaria = 0; // ordinal of TIncidencia_Tributaria
    int IndMetodoApropriacaoCredito = 0; // ordinal of TMetodo_Creditos
    int IndTipoContribuicaoApurada = 0; // ordinal of TTipo_Contrib
    int IndCriterioEscrituracaoApuracao = 0; // ordinal of TRegime_Escrit_Apuracao
};

// MDF-e: XML folder, e-mail account, default issuer and carrier kinds,
// environment, layout, DAMDFE format, emission form.
class TSysCfgEmpresaFiscalMDFe : public TSysCfgAncestralLista
{
public:
    QString RepositorioDiretorio;
    int EmailEnvioId = 0;
    int TipoEmitente = 0; // ordinal of TMDFEEmitentePadrao
    int TipoTransportador = 0; // ordinal of TMDFETransportadorPadrao
    int Ambiente = 0; // ordinal of TMDFEParImpIndentAmbiente
    int MDFeVersao = 0; // ordinal of TMDFELayout
    int DAMDFEFormato = 0; // ordinal of TMDFEParImpFormatoDAMDFE
    int FormaEmissaoPadrao = 0; // ordinal of TMDFEFormaEmissao
};

// Stock order types: kit assembly entry and exit, finished-product entry, raw-
// material exit.
class TSysCfgEmpresaEstoque : public TSysCfgAncestralLista
{
public:
    int EntradaMontagemKit = 0;
    int SaidaMontagemKit = 0;
    int EntradaProdutoAcabado = 0;
    int SaidaMateriaPrima = 0;
};

// Delivery platform: restaurant UUID, maximum pizza flavours, payment type,
// product integration mode, default product, category kind, platform fee kind.
class TSysCfgEmpresaIFood : public TSysCfgAncestralLista
{
public:
    QString RestauranteUUID;
    int MaximoSaboresPizza = 0;
    int TipoPagamento = 0;
    int ModoIntegracaoProd = 0; // ordinal of TIFoodIntegracaoProdutoTipo
    int ProdutoPadrao = 0;
    int TipoCategoria = 0; // ordinal of TIFoodCategoriaTipo
    int TaxaIfoodTipo = 0; // ordinal of TIfoodTaxaIfood
};

// Online marketplace: in use, store id, credentials, price tables (retail,
// wholesale), order type, default user, situation.
class TSysCfgEmpresaSiteMercado : public TSysCfgAncestralLista
{
public:
    bool Utiliza = false;
    QString LojaID;
    QString Usuario;
    QString Senha;
    int TabelaPreco = 0;
    int TabelaPrecoAtac = 0;
    int TipoPedido = 0;
    int UsuarioPadrao = 0;
    int Situacao = 0;
};

// WhatsApp: configuration and the message templates of NFC-e, SAT, MF-e, PS
// and invoice, e-mail configuration.
class TSysCfgEmpresaWhatsApp : public TSysCfgAncestralLista
{
public:
    int Configuracao = 0;
    int TemplateNFCe = 0;
    int TemplateSAT = 0;
    int TemplateMFE = 0;
    int TemplatePS = 0;
    int TemplateFatura = 0;
    int EmailConfig = 0;
};

// Freight quotes of a company: query kind, simulation, generation, finish with
// simulation, carrier insertion.
class TSysCfgEmpresaFrete : public TSysCfgAncestralLista
{
public:
    int TipoConsulta = 0; // ordinal of TFreteTipoConsulta
    int Simulacao = 0; // ordinal of TFreteSimulacao
    int Geracao = 0; // ordinal of TFreteGeracao
    int FinalizaComSimulacao = 0; // ordinal of TFreteFinalizaComSimulacao
    int InserirTransportadora = 0; // ordinal of TFreteInsereTransportadora
};

// Correios SIGEP freight service: configuration ids, kind, status,
// credentials, print kind and dynamic layout, content declaration.
class TSysCfgEmpresaFreteSigep : public TSysCfgAncestralLista
{
public:
    int ID = 0;
    int FkEmpConfig = 0;
    int Tipo = 0; // ordinal of TFreteTipo
    int Status = 0; // ordinal of TFreteStatus
    QString Usuario;
    QString Senha;
    TImpressaoModeloFrete TipoImpressao{};
    int DinamicoID = 0;
    int DeclaraConteudo = 0; // ordinal of TFreteDeclaracaoConteudo
};

// Intelipost freight service: configuration ids, kind, status, credentials,
// API key, extra value and days.
class TSysCfgEmpresaFreteIntelipost : public TSysCfgAncestralLista
{
public:
    int ID = 0;
    int FkEmpConfig = 0;
    int Tipo = 0; // ordinal of TFreteTipo
    int Status = 0; // ordinal of TFreteStatus
    QString Usuario;
    QString Senha;
    QString API_KEY;
    double ValorAdicional = 0;
    int DiaAdicional = 0;
};

// DLog freight service: configuration ids, kind, status, user, client code,
// token, environment.
class TSysCfgEmpresaFreteDLog : public TSysCfgAncestralLista
{
public:
    int ID = 0;
    int FkEmpConfig = 0;
    int Tipo = 0; // ordinal of TFreteTipo
    int Status = 0; // ordinal of TFreteStatus
    QString Usuario;
    int CliCod = 0;
    QString Token;
    int Ambiente = 0; // ordinal of TFreteAmbiente
};

// Monthly billing: generate service invoice, boleto and order, send e-mail
// (account), send invoice (layout).
class TSysCfgEmpresaMensalidade : public TSysCfgAncestralLista
{
public:
    bool GerarNFSE = false;
    bool GerarBoleto = false;
    bool GerarPedido = false;
    bool EnviarEmail = false;
    int ConfigEmail = 0;
    bool EnviarFatura = false;
    int LayoutFatura = 0;
};

// Parties authorised to download the company's fiscal XML (CNPJ/CPF texts).
class TSysCfgEmpresaAutXML : public TSysCfgAncestralLista
{
public:
    QStringList AutXmlList;
};
