// The print section of a company on a real database: every document's print
// kind and report, layout and model ids come from the company's own row.

#include "SysCfgSecoesFixture.h"

#include "core/config/TSysCfgEmpresaImpressao.h"

#include <functional>

namespace {

struct TColunaImpressao
{
    const char *Coluna;
    std::function<int(TSysCfgEmpresaImpressao *)> Ler;
};

// Every column of the section and the setting it fills.
const std::vector<TColunaImpressao> &colunasImpressao()
{
    static const std::vector<TColunaImpressao> colunas = {
        {"FK_CONSIGNACAO_MOV_DINAMICO", [](TSysCfgEmpresaImpressao *m) { return int(m->ConsignacaoMovimento()->DinamicoID); }},
        {"FK_COMODATO_MOV_DINAMICO", [](TSysCfgEmpresaImpressao *m) { return int(m->Comodato()->DinamicoPJID); }},
        {"FK_COMODATO_MOV_DINAMICO_PF", [](TSysCfgEmpresaImpressao *m) { return int(m->Comodato()->DinamicoPFID); }},
        {"PEDIDOVENDA_TIPOIMP", [](TSysCfgEmpresaImpressao *m) { return int(m->Venda()->TipoImpressao); }},
        {"PEDIDO_VENDA_MODELO", [](TSysCfgEmpresaImpressao *m) { return int(m->Venda()->Modelo); }},
        {"FK_PEDIDOVENDA_DINAMICO", [](TSysCfgEmpresaImpressao *m) { return int(m->Venda()->DinamicoID); }},
        {"FK_VENDA_PEDIDO_LAYOUT", [](TSysCfgEmpresaImpressao *m) { return int(m->Venda()->LayoutID); }},
        {"FK_VENDA_PEDIDO_LAYOUT_MINI", [](TSysCfgEmpresaImpressao *m) { return int(m->Venda()->LayoutMini); }},
        {"REMESSA_TIPOIMP", [](TSysCfgEmpresaImpressao *m) { return int(m->Remessa()->TipoImpressao); }},
        {"FK_PEDIDOREMESSA_DINAMICO", [](TSysCfgEmpresaImpressao *m) { return int(m->Remessa()->DinamicoID); }},
        {"FK_REMESSA_PEDIDO_LAYOUT", [](TSysCfgEmpresaImpressao *m) { return int(m->Remessa()->LayoutID); }},
        {"FK_REMESSA_PEDIDO_LAYOUT_MINI", [](TSysCfgEmpresaImpressao *m) { return int(m->Remessa()->LayoutMini); }},
        {"REMESSA_MODELO_FIXO", [](TSysCfgEmpresaImpressao *m) { return int(m->Remessa()->Fixo); }},
        {"CARNE_TIPOIMP", [](TSysCfgEmpresaImpressao *m) { return int(m->Carne()->TipoImpressao); }},
        {"FK_CARNE_DINAMICO", [](TSysCfgEmpresaImpressao *m) { return int(m->Carne()->DinamicoID); }},
        {"CARNE_MODELO", [](TSysCfgEmpresaImpressao *m) { return int(m->Carne()->Modelo); }},
        {"LISTA_ESCOLAR_TIPOIMP", [](TSysCfgEmpresaImpressao *m) { return int(m->ListaEscolar()->TipoImpressao); }},
        {"LISTA_ESCOLAR_MODELO", [](TSysCfgEmpresaImpressao *m) { return int(m->ListaEscolar()->Modelo); }},
        {"FK_LISTA_ESCOLAR_DINAMICO", [](TSysCfgEmpresaImpressao *m) { return int(m->ListaEscolar()->DinamicoID); }},
        {"FK_LISTA_ESCOLAR_LAYOUT", [](TSysCfgEmpresaImpressao *m) { return int(m->ListaEscolar()->LayoutID); }},
        {"FK_FRETE_DINAMICO_SC", [](TSysCfgEmpresaImpressao *m) { return int(m->Frete()->DinamicoSCID); }},
        {"LISTA_CASAMENTO_TIPOIMP", [](TSysCfgEmpresaImpressao *m) { return int(m->ListaCasamento()->TipoImpressao); }},
        {"LISTA_CASAMENTO_MODELO", [](TSysCfgEmpresaImpressao *m) { return int(m->ListaCasamento()->Modelo); }},
        {"FK_LISTA_CASAMENTO_DINAMICO", [](TSysCfgEmpresaImpressao *m) { return int(m->ListaCasamento()->DinamicoID); }},
        {"FK_LISTA_CASAMENTO_LAYOUT", [](TSysCfgEmpresaImpressao *m) { return int(m->ListaCasamento()->LayoutID); }},
        {"COMPRA_DEVOLUCAO_TIPOIMP", [](TSysCfgEmpresaImpressao *m) { return int(m->CompraDevolucao()->TipoImpressao); }},
        {"COMPRA_DEVOLUCAO_MODELO", [](TSysCfgEmpresaImpressao *m) { return int(m->CompraDevolucao()->Modelo); }},
        {"FK_COMPRA_DEVOLUCAO_DINAMICO", [](TSysCfgEmpresaImpressao *m) { return int(m->CompraDevolucao()->DinamicoID); }},
        {"VENDA_DEVOLUCAO_TIPOIMP", [](TSysCfgEmpresaImpressao *m) { return int(m->DevolucaoVenda()->TipoImpressao); }},
        {"VENDA_DEVOLUCAO_MODELO", [](TSysCfgEmpresaImpressao *m) { return int(m->DevolucaoVenda()->Modelo); }},
        {"FK_VENDA_DEVOLUCAO_DINAMICO", [](TSysCfgEmpresaImpressao *m) { return int(m->DevolucaoVenda()->DinamicoID); }},
        {"ETQ_DANFE_SIMPL_TIPOIMP", [](TSysCfgEmpresaImpressao *m) { return int(m->EtiquetaDanfeSimpl()->TipoImpressao); }},
        {"ETQ_DANFE_SIMPL_MODELO", [](TSysCfgEmpresaImpressao *m) { return int(m->EtiquetaDanfeSimpl()->Modelo); }},
        {"FK_ETQ_DANFE_SIMPL_DINAMICO", [](TSysCfgEmpresaImpressao *m) { return int(m->EtiquetaDanfeSimpl()->DinamicoID); }},
        {"CATALOGO_TIPOIMP", [](TSysCfgEmpresaImpressao *m) { return int(m->Catalogo()->TipoImpressao); }},
        {"CATALOGO_MODELO", [](TSysCfgEmpresaImpressao *m) { return int(m->Catalogo()->Modelo); }},
        {"FK_CATALOGO_DINAMICO", [](TSysCfgEmpresaImpressao *m) { return int(m->Catalogo()->DinamicoID); }},
        {"CONF_RESUM_LAYOUT_TIPO", [](TSysCfgEmpresaImpressao *m) { return int(m->ConferenciaPedido()->ModeloSimplificado); }},
        {"FK_CONF_ANALIT_DINAMICO", [](TSysCfgEmpresaImpressao *m) { return int(m->ConferenciaPedido()->DinamicoID); }},
        {"PEDIDOCOMPRA_TIPOIMP", [](TSysCfgEmpresaImpressao *m) { return int(m->Compra()->TipoImpressao); }},
        {"PEDIDO_COMPRA_MODELO", [](TSysCfgEmpresaImpressao *m) { return int(m->Compra()->Modelo); }},
        {"FK_PEDIDOCOMPRA_DINAMICO", [](TSysCfgEmpresaImpressao *m) { return int(m->Compra()->DinamicoID); }},
        {"ENTREGA_TIPOIMP", [](TSysCfgEmpresaImpressao *m) { return int(m->Entrega()->TipoImpressao); }},
        {"PEDIDO_ENTREGA_MODELO", [](TSysCfgEmpresaImpressao *m) { return int(m->Entrega()->Modelo); }},
        {"FK_ENTREGA_DINAMICO", [](TSysCfgEmpresaImpressao *m) { return int(m->Entrega()->DinamicoID); }},
        {"FK_ENTREGA_PEDIDO_LAYOUT", [](TSysCfgEmpresaImpressao *m) { return int(m->Entrega()->LayoutID); }},
        {"MINUTADESPACHO_TIPOIMP", [](TSysCfgEmpresaImpressao *m) { return int(m->MinutaDespacho()->TipoImpressao); }},
        {"MINUTA_DESPACHO_MODELO", [](TSysCfgEmpresaImpressao *m) { return int(m->MinutaDespacho()->Modelo); }},
        {"FK_MINUTADESPACHO_DINAMICO", [](TSysCfgEmpresaImpressao *m) { return int(m->MinutaDespacho()->DinamicoID); }},
        {"REPRESENTACAO_TIPOIMP", [](TSysCfgEmpresaImpressao *m) { return int(m->RepresentacaoFornecedor()->TipoImpressao); }},
        {"REPRESENTACAO_FORNECEDOR_MODELO", [](TSysCfgEmpresaImpressao *m) { return int(m->RepresentacaoFornecedor()->Modelo); }},
        {"FK_REPRESENTACAO_DINAMICO", [](TSysCfgEmpresaImpressao *m) { return int(m->RepresentacaoFornecedor()->DinamicoID); }},
        {"DUPLICATA_TIPOIMP", [](TSysCfgEmpresaImpressao *m) { return int(m->Duplicata()->TipoImpressao); }},
        {"DUPLICATA_MODELO", [](TSysCfgEmpresaImpressao *m) { return int(m->Duplicata()->Modelo); }},
        {"FK_DUPLICATA_DINAMICO", [](TSysCfgEmpresaImpressao *m) { return int(m->Duplicata()->DinamicoID); }},
        {"FK_DUPLICATA_LAYOUT", [](TSysCfgEmpresaImpressao *m) { return int(m->Duplicata()->LayoutID); }},
        {"VALETROCA_TIPOIMP", [](TSysCfgEmpresaImpressao *m) { return int(m->ValeTroca()->TipoImpressao); }},
        {"VALETROCA_MODELO", [](TSysCfgEmpresaImpressao *m) { return int(m->ValeTroca()->Modelo); }},
        {"FK_VALETROCA_DINAMICO", [](TSysCfgEmpresaImpressao *m) { return int(m->ValeTroca()->DinamicoID); }},
        {"FK_VALE_TROCA_LAYOUT_MINI", [](TSysCfgEmpresaImpressao *m) { return int(m->ValeTroca()->LayoutMini); }},
        {"ORDEMPRODUCAO_TIPOIMP", [](TSysCfgEmpresaImpressao *m) { return int(m->OrdemProducao()->TipoImpressao); }},
        {"ORDEM_PRODUCAO_MODELO", [](TSysCfgEmpresaImpressao *m) { return int(m->OrdemProducao()->Modelo); }},
        {"FK_ORDEMPRODUCAO_DINAMICO", [](TSysCfgEmpresaImpressao *m) { return int(m->OrdemProducao()->DinamicoID); }},
        {"ORCAMENTO_TIPOIMP", [](TSysCfgEmpresaImpressao *m) { return int(m->Orcamento()->TipoImpressao); }},
        {"PEDIDO_ORCAMENTO_MODELO", [](TSysCfgEmpresaImpressao *m) { return int(m->Orcamento()->Modelo); }},
        {"FK_ORCAMENTO_DINAMICO", [](TSysCfgEmpresaImpressao *m) { return int(m->Orcamento()->DinamicoID); }},
        {"CONFERENCIA_TIPOIMP", [](TSysCfgEmpresaImpressao *m) { return int(m->Conferencia()->TipoImpressao); }},
        {"PEDIDO_CONFERENCIA_MODELO", [](TSysCfgEmpresaImpressao *m) { return int(m->Conferencia()->Modelo); }},
        {"FK_CONFERENCIA_DINAMICO", [](TSysCfgEmpresaImpressao *m) { return int(m->Conferencia()->DinamicoID); }},
        {"FK_PEDIDO_CONFERENCIA_LAYOUT", [](TSysCfgEmpresaImpressao *m) { return int(m->Conferencia()->LayoutID); }},
        {"ENCOMENDA_TIPOIMP", [](TSysCfgEmpresaImpressao *m) { return int(m->Encomenda()->TipoImpressao); }},
        {"FK_PEDIDOENCOMENDA_DINAMICO", [](TSysCfgEmpresaImpressao *m) { return int(m->Encomenda()->DinamicoID); }},
        {"FK_ENCOMENDA_PEDIDO_LAYOUT", [](TSysCfgEmpresaImpressao *m) { return int(m->Encomenda()->LayoutID); }},
        {"FK_ENCOMENDA_PEDIDO_LAYOUT_MINI", [](TSysCfgEmpresaImpressao *m) { return int(m->Encomenda()->LayoutMini); }},
        {"DOCAUXILIAR_TIPOIMP", [](TSysCfgEmpresaImpressao *m) { return int(m->DocumentoAuxiliar()->TipoImpressao); }},
        {"FK_DOCAUXILIAR_DINAMICO", [](TSysCfgEmpresaImpressao *m) { return int(m->DocumentoAuxiliar()->DinamicoID); }},
        {"FK_DOCAUXILIAR_LAYOUT", [](TSysCfgEmpresaImpressao *m) { return int(m->DocumentoAuxiliar()->LayoutID); }},
        {"FK_DOCAUXILIAR_LAYOUT_MINI", [](TSysCfgEmpresaImpressao *m) { return int(m->DocumentoAuxiliar()->LayoutMini); }},
        {"AJUSTE_TIPOIMP", [](TSysCfgEmpresaImpressao *m) { return int(m->Ajuste()->TipoImpressao); }},
        {"FK_AJUSTE_DINAMICO", [](TSysCfgEmpresaImpressao *m) { return int(m->Ajuste()->DinamicoID); }},
        {"FK_AJUSTE_LAYOUT", [](TSysCfgEmpresaImpressao *m) { return int(m->Ajuste()->LayoutID); }},
        {"FK_AJUSTE_LAYOUT_MINI", [](TSysCfgEmpresaImpressao *m) { return int(m->Ajuste()->LayoutMini); }},
        {"COB_ELET_TIPOIMP", [](TSysCfgEmpresaImpressao *m) { return int(m->CobrancaEletronica()->TipoImpressao); }},
        {"COB_ELET_AGRUPAMENTO", [](TSysCfgEmpresaImpressao *m) { return int(m->CobrancaEletronica()->Agrupamento); }},
        {"FK_COB_ELET_COB_DINAMICO", [](TSysCfgEmpresaImpressao *m) { return int(m->CobrancaEletronica()->LayoutCobrancaID); }},
        {"FK_COB_ELET_VENC_DINAMICO", [](TSysCfgEmpresaImpressao *m) { return int(m->CobrancaEletronica()->LayoutVencimentoID); }},
        {"FK_COB_ELET_AMBOS_DINAMICO", [](TSysCfgEmpresaImpressao *m) { return int(m->CobrancaEletronica()->LayoutAmbosID); }},
        {"FK_COB_ELET_COMPRA_DINAMICO", [](TSysCfgEmpresaImpressao *m) { return int(m->CobrancaEletronica()->LayoutCompraID); }},
        {"FK_COB_ELET_PAG_DINAMICO", [](TSysCfgEmpresaImpressao *m) { return int(m->CobrancaEletronica()->LayoutPagamentoID); }},
        {"FK_COB_ELET_COB_HTML", [](TSysCfgEmpresaImpressao *m) { return int(m->CobrancaEletronica()->LayoutHTMLCobrancaID); }},
        {"FK_COB_ELET_VENC_HTML", [](TSysCfgEmpresaImpressao *m) { return int(m->CobrancaEletronica()->LayoutHTMLVencimentoID); }},
        {"FK_COB_ELET_AMBOS_HTML", [](TSysCfgEmpresaImpressao *m) { return int(m->CobrancaEletronica()->LayoutHTMLAmbosID); }},
        {"FK_COB_ELET_COMPRA_HTML", [](TSysCfgEmpresaImpressao *m) { return int(m->CobrancaEletronica()->LayoutHTMLCompraID); }},
        {"FK_COB_ELET_PAG_HTML", [](TSysCfgEmpresaImpressao *m) { return int(m->CobrancaEletronica()->LayoutHTMLPagamentoID); }},
        {"FK_EMAIL_CONF_PGTO", [](TSysCfgEmpresaImpressao *m) { return int(m->ConfirmacaoPagamento()->EMailID); }},
        {"FK_CONF_PGTO_HTML", [](TSysCfgEmpresaImpressao *m) { return int(m->ConfirmacaoPagamento()->LayoutHtmlID); }},
        {"ORDEM_SERVICO_TIPOIMP", [](TSysCfgEmpresaImpressao *m) { return int(m->OrdemServico()->TipoImpressao); }},
        {"FK_ORDEM_SERVICO_DINAMICO", [](TSysCfgEmpresaImpressao *m) { return int(m->OrdemServico()->DinamicoID); }},
        {"FK_ORDEM_SERVICO_LAYOUT", [](TSysCfgEmpresaImpressao *m) { return int(m->OrdemServico()->LayoutID); }},
        {"FK_ORDEM_SERVICO_LAYOUT_MINI", [](TSysCfgEmpresaImpressao *m) { return int(m->OrdemServico()->LayoutMini); }},
        {"OS_ADICIONAL_TIPOIMP", [](TSysCfgEmpresaImpressao *m) { return int(m->OrdemServicoAdicional()->TipoImpressao); }},
        {"FK_ORDEM_SERVICO_ADIC_DINAMICO", [](TSysCfgEmpresaImpressao *m) { return int(m->OrdemServicoAdicional()->DinamicoID); }},
        {"FK_OS_ADICIONAL_LAYOUT_MINI", [](TSysCfgEmpresaImpressao *m) { return int(m->OrdemServicoAdicional()->LayoutMini); }},
        {"COZINHA_TIPOIMP", [](TSysCfgEmpresaImpressao *m) { return int(m->Cozinha()->TipoImpressao); }},
        {"UTILIZA_IMPRESSAO_PRATO", [](TSysCfgEmpresaImpressao *m) { return int(m->Cozinha()->UtilizaImpPrato); }},
        {"FK_COZINHA_DINAMICO", [](TSysCfgEmpresaImpressao *m) { return int(m->Cozinha()->DinamicoID); }},
        {"FK_COZINHA_CANC_DINAMICO", [](TSysCfgEmpresaImpressao *m) { return int(m->Cozinha()->DinamicoCancID); }},
        {"FK_COMANDA_LAYOUT", [](TSysCfgEmpresaImpressao *m) { return int(m->Cozinha()->LayoutID); }},
        {"FK_EMAIL_TEMPL_NFE", [](TSysCfgEmpresaImpressao *m) { return int(m->TemplateEmail()->NFe); }},
        {"FK_EMAIL_TEMPL_NFE_BOLETO", [](TSysCfgEmpresaImpressao *m) { return int(m->TemplateEmail()->NFe_Boleto); }},
    };
    return colunas;
}

} // namespace

TEST_F(SysCfgSecoesTest, EveryPrintSettingComesFromItsOwnColumnOfItsCompany)
{
    CriarEmpresa(1);
    CriarEmpresa(2);
    const auto &colunas = colunasImpressao();
    QStringList sets;
    for (size_t i = 0; i < colunas.size(); ++i)
        sets << QString::fromLatin1(colunas[i].Coluna) + QStringLiteral(" = ") + QString::number(i + 1);
    Executar(QStringLiteral("update PARAMETROS_IMPRESSO set ") + sets.join(QStringLiteral(", "))
             + QStringLiteral(" where FK_EMPRESA = 1"));
    Carregar();

    TSysCfgEmpresaImpressao *imp = Empresa(1)->Impressao();
    for (size_t i = 0; i < colunas.size(); ++i)
        EXPECT_EQ(colunas[i].Ler(imp), int(i + 1)) << colunas[i].Coluna;
    TSysCfgEmpresaImpressao *outra = Empresa(2)->Impressao();
    for (const auto &c : colunas)
        EXPECT_EQ(c.Ler(outra), 0) << c.Coluna;
    EXPECT_TRUE(Erros.isEmpty()) << Erros.join(QLatin1Char('\n')).toStdString();
}

TEST_F(SysCfgSecoesTest, PrintSectionWithoutParameterRowIsAllZero)
{
    CriarEmpresa(1, false);
    Carregar();
    TSysCfgEmpresaImpressao *imp = Empresa(1)->Impressao();
    for (const auto &c : colunasImpressao())
        EXPECT_EQ(c.Ler(imp), 0) << c.Coluna;
}

TEST_F(SysCfgSecoesTest, AMissingPrintColumnGivesZeroAndTheRestIsRead)
{
    CriarEmpresa(1);
    Executar("update PARAMETROS_IMPRESSO set FK_COMODATO_MOV_DINAMICO = 5, FK_COMODATO_MOV_DINAMICO_PF = 6, "
             "PEDIDO_VENDA_MODELO = 3");
    Executar("alter table PARAMETROS_IMPRESSO drop FK_COMODATO_MOV_DINAMICO_PF");
    Carregar();
    TSysCfgEmpresaImpressao *imp = Empresa(1)->Impressao();
    EXPECT_EQ(imp->Comodato()->DinamicoPJID, 5);
    EXPECT_EQ(imp->Comodato()->DinamicoPFID, 0);
    EXPECT_EQ(imp->Venda()->Modelo, 3);
}

TEST_F(SysCfgSecoesTest, EachCompanyPrintSectionLoadsOnceFromItsOwnRow)
{
    CriarEmpresa(1);
    CriarEmpresa(2);
    Executar("update PARAMETROS_IMPRESSO set DUPLICATA_MODELO = FK_EMPRESA * 10");
    Carregar();
    EXPECT_EQ(Empresa(2)->Impressao()->Duplicata()->Modelo, 20);
    EXPECT_EQ(Empresa(1)->Impressao()->Duplicata()->Modelo, 10);
    // A second read of a loaded section reads nothing: the row was cached
    // and the handler does not run again.
    Executar("update PARAMETROS_IMPRESSO set DUPLICATA_MODELO = 99");
    EXPECT_EQ(Empresa(1)->Impressao()->Duplicata()->Modelo, 10);
    EXPECT_TRUE(Empresa(1)->Impressao()->Loaded());
}
