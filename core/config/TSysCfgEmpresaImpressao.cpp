#include "core/config/TSysCfgEmpresaImpressao.h"

TSysCfgEmpresaImpressao::TSysCfgEmpresaImpressao()
    : FVenda(std::make_unique<TSysCfgEmpresaImpressaoVenda>())
    , FCompra(std::make_unique<TSysCfgEmpresaImpressaoCompra>())
    , FEntrega(std::make_unique<TSysCfgEmpresaImpressaoEntrega>())
    , FMinutaDespacho(std::make_unique<TSysCfgEmpresaImpressaoMinuta>())
    , FRepresentacaoFornecedor(std::make_unique<TSysCfgEmpresaImpressaoRepresentacao>())
    , FDuplicata(std::make_unique<TSysCfgEmpresaImpressaoDuplicata>())
    , FValeTroca(std::make_unique<TSysCfgEmpresaImpressaoValeTroca>())
    , FOrdemProducao(std::make_unique<TSysCfgEmpresaImpressaoOrdemProducao>())
    , FOrcamento(std::make_unique<TSysCfgEmpresaImpressaoOrcamento>())
    , FConferencia(std::make_unique<TSysCfgEmpresaImpressaoConferencia>())
    , FEncomenda(std::make_unique<TSysCfgEmpresaImpressaoEncomenda>())
    , FDocumentoAuxiliar(std::make_unique<TSysCfgEmpresaImpressaoDocumentoAuxiliar>())
    , FAjuste(std::make_unique<TSysCfgEmpresaImpressaoAjuste>())
    , FCobrancaEletronica(std::make_unique<TSysCfgEmpresaImpressaoCobrancaEletronica>())
    , FConfirmacaoPagamento(std::make_unique<TSysCfgEmpresaImpressaoConfirmacaoPagamento>())
    , FOrdemServico(std::make_unique<TSysCfgEmpresaImpressaoOrdemServico>())
    , FOrdemServicoAdicional(std::make_unique<TSysCfgEmpresaImpressaoOrdemServicoAdicional>())
    , FRemessa(std::make_unique<TSysCfgEmpresaImpressaoRemessa>())
    , FCarne(std::make_unique<TSysCfgEmpresaImpressaoCarne>())
    , FListaEscolar(std::make_unique<TSysCfgEmpresaImpressaoListaEscolar>())
    , FListaCasamento(std::make_unique<TSysCfgEmpresaImpressaoListaCasamento>())
    , FCompraDevolucao(std::make_unique<TSysCfgEmpresaImpressaoCompraDevolucao>())
    , FDevolucaoVenda(std::make_unique<TSysCfgEmpresaImpressaoDevolucaoVenda>())
    , FCozinha(std::make_unique<TSysCfgEmpresaImpressaoCozinha>())
    , FConsignacaoMovimento(std::make_unique<TSysCfgEmpresaImpressaoConsignacaoMovimento>())
    , FFrete(std::make_unique<TSysCfgEmpresaImpressaoFrete>())
    , FComodato(std::make_unique<TSysCfgEmpresaImpressaoComodato>())
    , FEtiquetaDanfeSimpl(std::make_unique<TSysCfgEmpresaImpressaoEtiquetaDanfe>())
    , FCatalogo(std::make_unique<TSysCfgEmpresaImpressaoCatalogo>())
    , FConferenciaPedido(std::make_unique<TSysCfgEmpresaImpressaoConferenciaPedido>())
    , FTemplateEmail(std::make_unique<TSysCfgEmpresaImpressaoTemplateEmail>())
{
}

TSysCfgEmpresaImpressao::~TSysCfgEmpresaImpressao() = default;

TSysCfgEmpresaImpressaoVenda *TSysCfgEmpresaImpressao::Venda()
{
    return FVenda.get();
}

TSysCfgEmpresaImpressaoCompra *TSysCfgEmpresaImpressao::Compra()
{
    return FCompra.get();
}

TSysCfgEmpresaImpressaoEntrega *TSysCfgEmpresaImpressao::Entrega()
{
    return FEntrega.get();
}

TSysCfgEmpresaImpressaoMinuta *TSysCfgEmpresaImpressao::MinutaDespacho()
{
    return FMinutaDespacho.get();
}

TSysCfgEmpresaImpressaoRepresentacao *TSysCfgEmpresaImpressao::RepresentacaoFornecedor()
{
    return FRepresentacaoFornecedor.get();
}

TSysCfgEmpresaImpressaoDuplicata *TSysCfgEmpresaImpressao::Duplicata()
{
    return FDuplicata.get();
}

TSysCfgEmpresaImpressaoValeTroca *TSysCfgEmpresaImpressao::ValeTroca()
{
    return FValeTroca.get();
}

TSysCfgEmpresaImpressaoOrdemProducao *TSysCfgEmpresaImpressao::OrdemProducao()
{
    return FOrdemProducao.get();
}

TSysCfgEmpresaImpressaoOrcamento *TSysCfgEmpresaImpressao::Orcamento()
{
    return FOrcamento.get();
}

TSysCfgEmpresaImpressaoConferencia *TSysCfgEmpresaImpressao::Conferencia()
{
    return FConferencia.get();
}

TSysCfgEmpresaImpressaoEncomenda *TSysCfgEmpresaImpressao::Encomenda()
{
    return FEncomenda.get();
}

TSysCfgEmpresaImpressaoDocumentoAuxiliar *TSysCfgEmpresaImpressao::DocumentoAuxiliar()
{
    return FDocumentoAuxiliar.get();
}

TSysCfgEmpresaImpressaoAjuste *TSysCfgEmpresaImpressao::Ajuste()
{
    return FAjuste.get();
}

TSysCfgEmpresaImpressaoCobrancaEletronica *TSysCfgEmpresaImpressao::CobrancaEletronica()
{
    return FCobrancaEletronica.get();
}

TSysCfgEmpresaImpressaoConfirmacaoPagamento *TSysCfgEmpresaImpressao::ConfirmacaoPagamento()
{
    return FConfirmacaoPagamento.get();
}

TSysCfgEmpresaImpressaoOrdemServico *TSysCfgEmpresaImpressao::OrdemServico()
{
    return FOrdemServico.get();
}

TSysCfgEmpresaImpressaoOrdemServicoAdicional *TSysCfgEmpresaImpressao::OrdemServicoAdicional()
{
    return FOrdemServicoAdicional.get();
}

TSysCfgEmpresaImpressaoRemessa *TSysCfgEmpresaImpressao::Remessa()
{
    return FRemessa.get();
}

TSysCfgEmpresaImpressaoCarne *TSysCfgEmpresaImpressao::Carne()
{
    return FCarne.get();
}

TSysCfgEmpresaImpressaoListaEscolar *TSysCfgEmpresaImpressao::ListaEscolar()
{
    return FListaEscolar.get();
}

TSysCfgEmpresaImpressaoListaCasamento *TSysCfgEmpresaImpressao::ListaCasamento()
{
    return FListaCasamento.get();
}

TSysCfgEmpresaImpressaoCompraDevolucao *TSysCfgEmpresaImpressao::CompraDevolucao()
{
    return FCompraDevolucao.get();
}

TSysCfgEmpresaImpressaoDevolucaoVenda *TSysCfgEmpresaImpressao::DevolucaoVenda()
{
    return FDevolucaoVenda.get();
}

TSysCfgEmpresaImpressaoCozinha *TSysCfgEmpresaImpressao::Cozinha()
{
    return FCozinha.get();
}

TSysCfgEmpresaImpressaoConsignacaoMovimento *TSysCfgEmpresaImpressao::ConsignacaoMovimento()
{
    return FConsignacaoMovimento.get();
}

TSysCfgEmpresaImpressaoFrete *TSysCfgEmpresaImpressao::Frete()
{
    return FFrete.get();
}

TSysCfgEmpresaImpressaoComodato *TSysCfgEmpresaImpressao::Comodato()
{
    return FComodato.get();
}

TSysCfgEmpresaImpressaoEtiquetaDanfe *TSysCfgEmpresaImpressao::EtiquetaDanfeSimpl()
{
    return FEtiquetaDanfeSimpl.get();
}

TSysCfgEmpresaImpressaoCatalogo *TSysCfgEmpresaImpressao::Catalogo()
{
    return FCatalogo.get();
}

TSysCfgEmpresaImpressaoConferenciaPedido *TSysCfgEmpresaImpressao::ConferenciaPedido()
{
    return FConferenciaPedido.get();
}

TSysCfgEmpresaImpressaoTemplateEmail *TSysCfgEmpresaImpressao::TemplateEmail()
{
    return FTemplateEmail.get();
}
