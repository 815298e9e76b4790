#pragma once
// The print settings of a company: one section per document, all filled
// together by the holder's handler.

#include "core/config/TSysCfgAncestralLista.h"
#include "core/types/ConfiguracaoTipos.h"
#include "core/types/TipoComum.h"

#include <memory>

class TSysCfgEmpresaImpressaoVenda;
class TSysCfgEmpresaImpressaoCompra;
class TSysCfgEmpresaImpressaoEntrega;
class TSysCfgEmpresaImpressaoMinuta;
class TSysCfgEmpresaImpressaoRepresentacao;
class TSysCfgEmpresaImpressaoDuplicata;
class TSysCfgEmpresaImpressaoValeTroca;
class TSysCfgEmpresaImpressaoOrdemProducao;
class TSysCfgEmpresaImpressaoOrcamento;
class TSysCfgEmpresaImpressaoConferencia;
class TSysCfgEmpresaImpressaoEncomenda;
class TSysCfgEmpresaImpressaoDocumentoAuxiliar;
class TSysCfgEmpresaImpressaoAjuste;
class TSysCfgEmpresaImpressaoCobrancaEletronica;
class TSysCfgEmpresaImpressaoConfirmacaoPagamento;
class TSysCfgEmpresaImpressaoOrdemServico;
class TSysCfgEmpresaImpressaoOrdemServicoAdicional;
class TSysCfgEmpresaImpressaoRemessa;
class TSysCfgEmpresaImpressaoCarne;
class TSysCfgEmpresaImpressaoListaEscolar;
class TSysCfgEmpresaImpressaoListaCasamento;
class TSysCfgEmpresaImpressaoCompraDevolucao;
class TSysCfgEmpresaImpressaoDevolucaoVenda;
class TSysCfgEmpresaImpressaoCozinha;
class TSysCfgEmpresaImpressaoConsignacaoMovimento;
class TSysCfgEmpresaImpressaoFrete;
class TSysCfgEmpresaImpressaoComodato;
class TSysCfgEmpresaImpressaoEtiquetaDanfe;
class TSysCfgEmpresaImpressaoCatalogo;
class TSysCfgEmpresaImpressaoConferenciaPedido;
class TSysCfgEmpresaImpressaoTemplateEmail;

// Print settings of a company: one section per document.
class TSysCfgEmpresaImpressao : public TSysCfgAncestralLista
{
public:
    TSysCfgEmpresaImpressao();
    ~TSysCfgEmpresaImpressao() override;
    TSysCfgEmpresaImpressao(const TSysCfgEmpresaImpressao &) = delete;
    TSysCfgEmpresaImpressao &operator=(const TSysCfgEmpresaImpressao &) = delete;

    TSysCfgEmpresaImpressaoVenda *Venda();
    TSysCfgEmpresaImpressaoCompra *Compra();
    TSysCfgEmpresaImpressaoEntrega *Entrega();
    TSysCfgEmpresaImpressaoMinuta *MinutaDespacho();
    TSysCfgEmpresaImpressaoRepresentacao *RepresentacaoFornecedor();
    TSysCfgEmpresaImpressaoDuplicata *Duplicata();
    TSysCfgEmpresaImpressaoValeTroca *ValeTroca();
    TSysCfgEmpresaImpressaoOrdemProducao *OrdemProducao();
    TSysCfgEmpresaImpressaoOrcamento *Orcamento();
    TSysCfgEmpresaImpressaoConferencia *Conferencia();
    TSysCfgEmpresaImpressaoEncomenda *Encomenda();
    TSysCfgEmpresaImpressaoDocumentoAuxiliar *DocumentoAuxiliar();
    TSysCfgEmpresaImpressaoAjuste *Ajuste();
    TSysCfgEmpresaImpressaoCobrancaEletronica *CobrancaEletronica();
    TSysCfgEmpresaImpressaoConfirmacaoPagamento *ConfirmacaoPagamento();
    TSysCfgEmpresaImpressaoOrdemServico *OrdemServico();
    TSysCfgEmpresaImpressaoOrdemServicoAdicional *OrdemServicoAdicional();
    TSysCfgEmpresaImpressaoRemessa *Remessa();
    TSysCfgEmpresaImpressaoCarne *Carne();
    TSysCfgEmpresaImpressaoListaEscolar *ListaEscolar();
    TSysCfgEmpresaImpressaoListaCasamento *ListaCasamento();
    TSysCfgEmpresaImpressaoCompraDevolucao *CompraDevolucao();
    TSysCfgEmpresaImpressaoDevolucaoVenda *DevolucaoVenda();
    TSysCfgEmpresaImpressaoCozinha *Cozinha();
    TSysCfgEmpresaImpressaoConsignacaoMovimento *ConsignacaoMovimento();
    TSysCfgEmpresaImpressaoFrete *Frete();
    TSysCfgEmpresaImpressaoComodato *Comodato();
    TSysCfgEmpresaImpressaoEtiquetaDanfe *EtiquetaDanfeSimpl();
    TSysCfgEmpresaImpressaoCatalogo *Catalogo();
    TSysCfgEmpresaImpressaoConferenciaPedido *ConferenciaPedido();
    TSysCfgEmpresaImpressaoTemplateEmail *TemplateEmail();

private:
    std::unique_ptr<TSysCfgEmpresaImpressaoVenda> FVenda;
    std::unique_ptr<TSysCfgEmpresaImpressaoCompra> FCompra;
    std::unique_ptr<TSysCfgEmpresaImpressaoEntrega> FEntrega;
    std::unique_ptr<TSysCfgEmpresaImpressaoMinuta> FMinutaDespacho;
    std::unique_ptr<TSysCfgEmpresaImpressaoRepresentacao> FRepresentacaoFornecedor;
    std::unique_ptr<TSysCfgEmpresaImpressaoDuplicata> FDuplicata;
    std::unique_ptr<TSysCfgEmpresaImpressaoValeTroca> FValeTroca;
    std::unique_ptr<TSysCfgEmpresaImpressaoOrdemProducao> FOrdemProducao;
    std::unique_ptr<TSysCfgEmpresaImpressaoOrcamento> FOrcamento;
    std::unique_ptr<TSysCfgEmpresaImpressaoConferencia> FConferencia;
    std::unique_ptr<TSysCfgEmpresaImpressaoEncomenda> FEncomenda;
    std::unique_ptr<TSysCfgEmpresaImpressaoDocumentoAuxiliar> FDocumentoAuxiliar;
    std::unique_ptr<TSysCfgEmpresaImpressaoAjuste> FAjuste;
    std::unique_ptr<TSysCfgEmpresaImpressaoCobrancaEletronica> FCobrancaEletronica;
    std::unique_ptr<TSysCfgEmpresaImpressaoConfirmacaoPagamento> FConfirmacaoPagamento;
    std::unique_ptr<TSysCfgEmpresaImpressaoOrdemServico> FOrdemServico;
    std::unique_ptr<TSysCfgEmpresaImpressaoOrdemServicoAdicional> FOrdemServicoAdicional;
    std::unique_ptr<TSysCfgEmpresaImpressaoRemessa> FRemessa;
    std::unique_ptr<TSysCfgEmpresaImpressaoCarne> FCarne;
    std::unique_ptr<TSysCfgEmpresaImpressaoListaEscolar> FListaEscolar;
    std::unique_ptr<TSysCfgEmpresaImpressaoListaCasamento> FListaCasamento;
    std::unique_ptr<TSysCfgEmpresaImpressaoCompraDevolucao> FCompraDevolucao;
    std::unique_ptr<TSysCfgEmpresaImpressaoDevolucaoVenda> FDevolucaoVenda;
    std::unique_ptr<TSysCfgEmpresaImpressaoCozinha> FCozinha;
    std::unique_ptr<TSysCfgEmpresaImpressaoConsignacaoMovimento> FConsignacaoMovimento;
    std::unique_ptr<TSysCfgEmpresaImpressaoFrete> FFrete;
    std::unique_ptr<TSysCfgEmpresaImpressaoComodato> FComodato;
    std::unique_ptr<TSysCfgEmpresaImpressaoEtiquetaDanfe> FEtiquetaDanfeSimpl;
    std::unique_ptr<TSysCfgEmpresaImpressaoCatalogo> FCatalogo;
    std::unique_ptr<TSysCfgEmpresaImpressaoConferenciaPedido> FConferenciaPedido;
    std::unique_ptr<TSysCfgEmpresaImpressaoTemplateEmail> FTemplateEmail;
};

class TSysCfgEmpresaImpressaoVenda : public TSysCfgAncestralLista
{
public:
    TImpressaoModeloVenda TipoImpressao{};
    int Modelo = 0;
    int DinamicoID = 0;
    int LayoutID = 0;
    int LayoutMini = 0;
};

class TSysCfgEmpresaImpressaoCompra : public TSysCfgAncestralLista
{
public:
    TImpressaoModeloTipo TipoImpressao{};
    int Modelo = 0;
    int DinamicoID = 0;
};

class TSysCfgEmpresaImpressaoEntrega : public TSysCfgAncestralLista
{
public:
    TImpressaoModeloTipo TipoImpressao{};
    int Modelo = 0;
    int DinamicoID = 0;
    int LayoutID = 0;
};

class TSysCfgEmpresaImpressaoMinuta : public TSysCfgAncestralLista
{
public:
    TImpressaoModeloTipo TipoImpressao{};
    int Modelo = 0;
    int DinamicoID = 0;
};

class TSysCfgEmpresaImpressaoRepresentacao : public TSysCfgAncestralLista
{
public:
    TImpressaoModeloTipo TipoImpressao{};
    int Modelo = 0;
    int DinamicoID = 0;
};

class TSysCfgEmpresaImpressaoDuplicata : public TSysCfgAncestralLista
{
public:
    TImpressaoModeloTipo TipoImpressao{};
    int Modelo = 0;
    int DinamicoID = 0;
    int LayoutID = 0;
};

class TSysCfgEmpresaImpressaoValeTroca : public TSysCfgAncestralLista
{
public:
    TImpressaoModeloTrocas TipoImpressao{};
    int Modelo = 0;
    int DinamicoID = 0;
    int LayoutMini = 0;
};

class TSysCfgEmpresaImpressaoOrdemProducao : public TSysCfgAncestralLista
{
public:
    TImpressaoModeloTipo TipoImpressao{};
    int Modelo = 0;
    int DinamicoID = 0;
};

class TSysCfgEmpresaImpressaoOrcamento : public TSysCfgAncestralLista
{
public:
    TImpressaoOrcamentoModeloTipo TipoImpressao{};
    int Modelo = 0;
    int DinamicoID = 0;
};

class TSysCfgEmpresaImpressaoConferencia : public TSysCfgAncestralLista
{
public:
    TImpressaoModeloTipo TipoImpressao{};
    int Modelo = 0;
    int DinamicoID = 0;
    int LayoutID = 0;
};

class TSysCfgEmpresaImpressaoEncomenda : public TSysCfgAncestralLista
{
public:
    TImpressaoModeloEncomendaTipo TipoImpressao{};
    int DinamicoID = 0;
    int LayoutID = 0;
    int LayoutMini = 0;
};

class TSysCfgEmpresaImpressaoDocumentoAuxiliar : public TSysCfgAncestralLista
{
public:
    TImpressaoModeloDocumentoAuxiliarTipo TipoImpressao{};
    int DinamicoID = 0;
    int LayoutID = 0;
    int LayoutMini = 0;
};

class TSysCfgEmpresaImpressaoAjuste : public TSysCfgAncestralLista
{
public:
    TImpressaoModeloAjusteTipo TipoImpressao{};
    int DinamicoID = 0;
    int LayoutID = 0;
    int LayoutMini = 0;
};

class TSysCfgEmpresaImpressaoCobrancaEletronica : public TSysCfgAncestralLista
{
public:
    TImpressaoModeloCobrancaEletronicaTipo TipoImpressao{};
    TImpressaoModeloCobrancaEletronicaAgrupamento Agrupamento{};
    int LayoutCobrancaID = 0;
    int LayoutVencimentoID = 0;
    int LayoutAmbosID = 0;
    int LayoutCompraID = 0;
    int LayoutPagamentoID = 0;
    int LayoutHTMLCobrancaID = 0;
    int LayoutHTMLVencimentoID = 0;
    int LayoutHTMLAmbosID = 0;
    int LayoutHTMLCompraID = 0;
    int LayoutHTMLPagamentoID = 0;
};

class TSysCfgEmpresaImpressaoConfirmacaoPagamento : public TSysCfgAncestralLista
{
public:
    int EMailID = 0;
    int LayoutHtmlID = 0;
};

class TSysCfgEmpresaImpressaoOrdemServico : public TSysCfgAncestralLista
{
public:
    tOrdemServicoImpressao TipoImpressao{};
    int DinamicoID = 0;
    int LayoutID = 0;
    int LayoutMini = 0;
};

class TSysCfgEmpresaImpressaoOrdemServicoAdicional : public TSysCfgAncestralLista
{
public:
    tOrdemServicoAdicImpressao TipoImpressao{};
    int DinamicoID = 0;
    int LayoutMini = 0;
};

class TSysCfgEmpresaImpressaoRemessa : public TSysCfgAncestralLista
{
public:
    TImpressaoModeloRemessaTipo TipoImpressao{};
    int LayoutMini = 0;
    int DinamicoID = 0;
    int LayoutID = 0;
    int Fixo = 0;
};

class TSysCfgEmpresaImpressaoCarne : public TSysCfgAncestralLista
{
public:
    TImpressaoModeloCarne TipoImpressao{};
    int Modelo = 0;
    int DinamicoID = 0;
};

class TSysCfgEmpresaImpressaoListaEscolar : public TSysCfgAncestralLista
{
public:
    TImpressaoModeloLista TipoImpressao{};
    int Modelo = 0;
    int DinamicoID = 0;
    int LayoutID = 0;
};

class TSysCfgEmpresaImpressaoListaCasamento : public TSysCfgAncestralLista
{
public:
    TImpressaoModeloLista TipoImpressao{};
    int Modelo = 0;
    int DinamicoID = 0;
    int LayoutID = 0;
};

class TSysCfgEmpresaImpressaoCompraDevolucao : public TSysCfgAncestralLista
{
public:
    TImpressaoModeloTipo TipoImpressao{};
    int Modelo = 0;
    int DinamicoID = 0;
};

class TSysCfgEmpresaImpressaoDevolucaoVenda : public TSysCfgAncestralLista
{
public:
    TImpressaoModeloTipo TipoImpressao{};
    int Modelo = 0;
    int DinamicoID = 0;
};

class TSysCfgEmpresaImpressaoCozinha : public TSysCfgAncestralLista
{
public:
    TImpressaoModeloTipo TipoImpressao{};
    TSimNaoEnumerado UtilizaImpPrato{};
    int DinamicoID = 0;
    int DinamicoCancID = 0;
    int LayoutID = 0;
};

class TSysCfgEmpresaImpressaoConsignacaoMovimento : public TSysCfgAncestralLista
{
public:
    int DinamicoID = 0;
};

class TSysCfgEmpresaImpressaoFrete : public TSysCfgAncestralLista
{
public:
    int DinamicoSCID = 0;
};

class TSysCfgEmpresaImpressaoComodato : public TSysCfgAncestralLista
{
public:
    int DinamicoPJID = 0;
    int DinamicoPFID = 0;
};

class TSysCfgEmpresaImpressaoEtiquetaDanfe : public TSysCfgAncestralLista
{
public:
    TImpressaoModeloTipo TipoImpressao{};
    int Modelo = 0;
    int DinamicoID = 0;
};

class TSysCfgEmpresaImpressaoCatalogo : public TSysCfgAncestralLista
{
public:
    TImpressaoModeloCatalogo TipoImpressao{};
    int Modelo = 0;
    int DinamicoID = 0;
};

class TSysCfgEmpresaImpressaoConferenciaPedido : public TSysCfgAncestralLista
{
public:
    int ModeloSimplificado = 0;
    int DinamicoID = 0;
};

class TSysCfgEmpresaImpressaoTemplateEmail : public TSysCfgAncestralLista
{
public:
    int NFe = 0;
    int NFe_Boleto = 0;
};
