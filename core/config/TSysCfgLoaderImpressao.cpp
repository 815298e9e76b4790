#include "core/config/TSysCfgLoaderImpressao.h"

#include "core/config/TSysCfgEmpresaImpressao.h"
#include "core/config/TSysCfgLoader.h"
#include "core/data/TAbsMemDataSet.h"

void TSysCfgLoaderImpressao::LoadImpressaoEmpresa(TSysCfgLoader *pLoader, TSysCfgAncestralLista *pModulos,
                                                  int pEmpresaId)
{
    auto *imp = static_cast<TSysCfgEmpresaImpressao *>(pModulos);
    TAbsMemDataSet *e = pLoader->ParametrosImpressoEmpresa(pEmpresaId);
    auto i = [&](const char *c) { return pLoader->CampoAsInteger(e, QLatin1String(c)); };

    imp->ConsignacaoMovimento()->DinamicoID = i("FK_CONSIGNACAO_MOV_DINAMICO");

    imp->Comodato()->DinamicoPJID = i("FK_COMODATO_MOV_DINAMICO");
    imp->Comodato()->DinamicoPFID = i("FK_COMODATO_MOV_DINAMICO_PF");

    auto *venda = imp->Venda();
    venda->TipoImpressao = TImpressaoModeloVenda(i("PEDIDOVENDA_TIPOIMP"));
    venda->Modelo = i("PEDIDO_VENDA_MODELO");
    venda->DinamicoID = i("FK_PEDIDOVENDA_DINAMICO");
    venda->LayoutID = i("FK_VENDA_PEDIDO_LAYOUT");
    venda->LayoutMini = i("FK_VENDA_PEDIDO_LAYOUT_MINI");

    auto *remessa = imp->Remessa();
    remessa->TipoImpressao = TImpressaoModeloRemessaTipo(i("REMESSA_TIPOIMP"));
    remessa->DinamicoID = i("FK_PEDIDOREMESSA_DINAMICO");
    remessa->LayoutID = i("FK_REMESSA_PEDIDO_LAYOUT");
    remessa->LayoutMini = i("FK_REMESSA_PEDIDO_LAYOUT_MINI");
    remessa->Fixo = i("REMESSA_MODELO_FIXO");

    auto *carne = imp->Carne();
    carne->TipoImpressao = TImpressaoModeloCarne(i("CARNE_TIPOIMP"));
    carne->DinamicoID = i("FK_CARNE_DINAMICO");
    carne->Modelo = i("CARNE_MODELO");

    auto *escolar = imp->ListaEscolar();
    escolar->TipoImpressao = TImpressaoModeloLista(i("LISTA_ESCOLAR_TIPOIMP"));
    escolar->Modelo = i("LISTA_ESCOLAR_MODELO");
    escolar->DinamicoID = i("FK_LISTA_ESCOLAR_DINAMICO");
    escolar->LayoutID = i("FK_LISTA_ESCOLAR_LAYOUT");

    imp->Frete()->DinamicoSCID = i("FK_FRETE_DINAMICO_SC");

    auto *casamento = imp->ListaCasamento();
    casamento->TipoImpressao = TImpressaoModeloLista(i("LISTA_CASAMENTO_TIPOIMP"));
    casamento->Modelo = i("LISTA_CASAMENTO_MODELO");
    casamento->DinamicoID = i("FK_LISTA_CASAMENTO_DINAMICO");
    casamento->LayoutID = i("FK_LISTA_CASAMENTO_LAYOUT");

    auto *compraDev = imp->CompraDevolucao();
    compraDev->TipoImpressao = TImpressaoModeloTipo(i("COMPRA_DEVOLUCAO_TIPOIMP"));
    compraDev->Modelo = i("COMPRA_DEVOLUCAO_MODELO");
    compraDev->DinamicoID = i("FK_COMPRA_DEVOLUCAO_DINAMICO");

    auto *vendaDev = imp->DevolucaoVenda();
    vendaDev->TipoImpressao = TImpressaoModeloTipo(i("VENDA_DEVOLUCAO_TIPOIMP"));
    vendaDev->Modelo = i("VENDA_DEVOLUCAO_MODELO");
    vendaDev->DinamicoID = i("FK_VENDA_DEVOLUCAO_DINAMICO");

    auto *etiqueta = imp->EtiquetaDanfeSimpl();
    etiqueta->TipoImpressao = TImpressaoModeloTipo(i("ETQ_DANFE_SIMPL_TIPOIMP"));
    etiqueta->Modelo = i("ETQ_DANFE_SIMPL_MODELO");
    etiqueta->DinamicoID = i("FK_ETQ_DANFE_SIMPL_DINAMICO");

    auto *catalogo = imp->Catalogo();
    catalogo->TipoImpressao = TImpressaoModeloCatalogo(i("CATALOGO_TIPOIMP"));
    catalogo->Modelo = i("CATALOGO_MODELO");
    catalogo->DinamicoID = i("FK_CATALOGO_DINAMICO");

    imp->ConferenciaPedido()->ModeloSimplificado = i("CONF_RESUM_LAYOUT_TIPO");
    imp->ConferenciaPedido()->DinamicoID = i("FK_CONF_ANALIT_DINAMICO");

    auto *compra = imp->Compra();
    compra->TipoImpressao = TImpressaoModeloTipo(i("PEDIDOCOMPRA_TIPOIMP"));
    compra->Modelo = i("PEDIDO_COMPRA_MODELO");
    compra->DinamicoID = i("FK_PEDIDOCOMPRA_DINAMICO");

    auto *entrega = imp->Entrega();
    entrega->TipoImpressao = TImpressaoModeloTipo(i("ENTREGA_TIPOIMP"));
    entrega->Modelo = i("PEDIDO_ENTREGA_MODELO");
    entrega->DinamicoID = i("FK_ENTREGA_DINAMICO");
    entrega->LayoutID = i("FK_ENTREGA_PEDIDO_LAYOUT");

    auto *minuta = imp->MinutaDespacho();
    minuta->TipoImpressao = TImpressaoModeloTipo(i("MINUTADESPACHO_TIPOIMP"));
    minuta->Modelo = i("MINUTA_DESPACHO_MODELO");
    minuta->DinamicoID = i("FK_MINUTADESPACHO_DINAMICO");

    auto *representacao = imp->RepresentacaoFornecedor();
    representacao->TipoImpressao = TImpressaoModeloTipo(i("REPRESENTACAO_TIPOIMP"));
    representacao->Modelo = i("REPRESENTACAO_FORNECEDOR_MODELO");
    representacao->DinamicoID = i("FK_REPRESENTACAO_DINAMICO");

    auto *duplicata = imp->Duplicata();
    duplicata->TipoImpressao = TImpressaoModeloTipo(i("DUPLICATA_TIPOIMP"));
    duplicata->Modelo = i("DUPLICATA_MODELO");
    duplicata->DinamicoID = i("FK_DUPLICATA_DINAMICO");
    duplicata->LayoutID = i("FK_DUPLICATA_LAYOUT");

    auto *vale = imp->ValeTroca();
    vale->TipoImpressao = TImpressaoModeloTrocas(i("VALETROCA_TIPOIMP"));
    vale->Modelo = i("VALETROCA_MODELO");
    vale->DinamicoID = i("FK_VALETROCA_DINAMICO");
    vale->LayoutMini = i("FK_VALE_TROCA_LAYOUT_MINI");

    auto *producao = imp->OrdemProducao();
    producao->TipoImpressao = TImpressaoModeloTipo(i("ORDEMPRODUCAO_TIPOIMP"));
    producao->Modelo = i("ORDEM_PRODUCAO_MODELO");
    producao->DinamicoID = i("FK_ORDEMPRODUCAO_DINAMICO");

    auto *orcamento = imp->Orcamento();
    orcamento->TipoImpressao = TImpressaoOrcamentoModeloTipo(i("ORCAMENTO_TIPOIMP"));
    orcamento->Modelo = i("PEDIDO_ORCAMENTO_MODELO");
    orcamento->DinamicoID = i("FK_ORCAMENTO_DINAMICO");

    auto *conferencia = imp->Conferencia();
    conferencia->TipoImpressao = TImpressaoModeloTipo(i("CONFERENCIA_TIPOIMP"));
    conferencia->Modelo = i("PEDIDO_CONFERENCIA_MODELO");
    conferencia->DinamicoID = i("FK_CONFERENCIA_DINAMICO");
    conferencia->LayoutID = i("FK_PEDIDO_CONFERENCIA_LAYOUT");

    auto *encomenda = imp->Encomenda();
    encomenda->TipoImpressao = TImpressaoModeloEncomendaTipo(i("ENCOMENDA_TIPOIMP"));
    encomenda->DinamicoID = i("FK_PEDIDOENCOMENDA_DINAMICO");
    encomenda->LayoutID = i("FK_ENCOMENDA_PEDIDO_LAYOUT");
    encomenda->LayoutMini = i("FK_ENCOMENDA_PEDIDO_LAYOUT_MINI");

    auto *auxiliar = imp->DocumentoAuxiliar();
    auxiliar->TipoImpressao = TImpressaoModeloDocumentoAuxiliarTipo(i("DOCAUXILIAR_TIPOIMP"));
    auxiliar->DinamicoID = i("FK_DOCAUXILIAR_DINAMICO");
    auxiliar->LayoutID = i("FK_DOCAUXILIAR_LAYOUT");
    auxiliar->LayoutMini = i("FK_DOCAUXILIAR_LAYOUT_MINI");

    auto *ajuste = imp->Ajuste();
    ajuste->TipoImpressao = TImpressaoModeloAjusteTipo(i("AJUSTE_TIPOIMP"));
    ajuste->DinamicoID = i("FK_AJUSTE_DINAMICO");
    ajuste->LayoutID = i("FK_AJUSTE_LAYOUT");
    ajuste->LayoutMini = i("FK_AJUSTE_LAYOUT_MINI");

    auto *cobranca = imp->CobrancaEletronica();
    cobranca->TipoImpressao = TImpressaoModeloCobrancaEletronicaTipo(i("COB_ELET_TIPOIMP"));
    cobranca->Agrupamento = TImpressaoModeloCobrancaEletronicaAgrupamento(i("COB_ELET_AGRUPAMENTO"));
    cobranca->LayoutCobrancaID = i("FK_COB_ELET_COB_DINAMICO");
    cobranca->LayoutVencimentoID = i("FK_COB_ELET_VENC_DINAMICO");
    cobranca->LayoutAmbosID = i("FK_COB_ELET_AMBOS_DINAMICO");
    cobranca->LayoutCompraID = i("FK_COB_ELET_COMPRA_DINAMICO");
    cobranca->LayoutPagamentoID = i("FK_COB_ELET_PAG_DINAMICO");
    cobranca->LayoutHTMLCobrancaID = i("FK_COB_ELET_COB_HTML");
    cobranca->LayoutHTMLVencimentoID = i("FK_COB_ELET_VENC_HTML");
    cobranca->LayoutHTMLAmbosID = i("FK_COB_ELET_AMBOS_HTML");
    cobranca->LayoutHTMLCompraID = i("FK_COB_ELET_COMPRA_HTML");
    cobranca->LayoutHTMLPagamentoID = i("FK_COB_ELET_PAG_HTML");

    imp->ConfirmacaoPagamento()->EMailID = i("FK_EMAIL_CONF_PGTO");
    imp->ConfirmacaoPagamento()->LayoutHtmlID = i("FK_CONF_PGTO_HTML");

    auto *os = imp->OrdemServico();
    os->TipoImpressao = tOrdemServicoImpressao(i("ORDEM_SERVICO_TIPOIMP"));
    os->DinamicoID = i("FK_ORDEM_SERVICO_DINAMICO");
    os->LayoutID = i("FK_ORDEM_SERVICO_LAYOUT");
    os->LayoutMini = i("FK_ORDEM_SERVICO_LAYOUT_MINI");

    auto *osAdicional = imp->OrdemServicoAdicional();
    osAdicional->TipoImpressao = tOrdemServicoAdicImpressao(i("OS_ADICIONAL_TIPOIMP"));
    osAdicional->DinamicoID = i("FK_ORDEM_SERVICO_ADIC_DINAMICO");
    osAdicional->LayoutMini = i("FK_OS_ADICIONAL_LAYOUT_MINI");

    auto *cozinha = imp->Cozinha();
    cozinha->TipoImpressao = TImpressaoModeloTipo(i("COZINHA_TIPOIMP"));
    cozinha->UtilizaImpPrato = TSimNaoEnumerado(i("UTILIZA_IMPRESSAO_PRATO"));
    cozinha->DinamicoID = i("FK_COZINHA_DINAMICO");
    cozinha->DinamicoCancID = i("FK_COZINHA_CANC_DINAMICO");
    cozinha->LayoutID = i("FK_COMANDA_LAYOUT");

    imp->TemplateEmail()->NFe = i("FK_EMAIL_TEMPL_NFE");
    imp->TemplateEmail()->NFe_Boleto = i("FK_EMAIL_TEMPL_NFE_BOLETO");
}
