// The sales sections on a real database: the general sales settings with the
// price table and the store-wide discount rules, the point of sale, the
// self-service kiosk, the company's promotions and its sales process.

#include "SysCfgSecoesFixture.h"

#include "core/config/TSysCfgEmpresaProcessoVenda.h"
#include "core/config/TSysCfgEmpresaSecoes.h"
#include "core/config/TSysCfgGeralSecoes.h"
#include "core/config/TSysCfgLoaderVenda.h"
#include "core/data/TAbsTransaction.h"

TEST_F(SysCfgSecoesTest, GeneralSalesSettingsReadValueNullAndMissingColumn)
{
    auto v = [](SysCfgSecoesTest *t) { return t->Geral()->Venda(); };
    VerificarCasos("PARAMETROS", {
        {"VENDA_PEDIDO_ST_CALCULA", "'S'", [v](auto t) { return QVariant(v(t)->PedidoSubstituicaoTributaria); }, true, false, false},
        {"MOD_DIGITACAO_PEDIDO_VENDA", "3", [v](auto t) { return QVariant(v(t)->ModeloDigitacao); }, 3, 0, 0},
        {"TAXA_SERVICO", "10.5", [v](auto t) { return QVariant(v(t)->TaxaServicoPercentual); }, 10.5, 0.0, 0.0},
        {"TIPO_JUNTAR_PEDIDO", "2", [v](auto t) { return QVariant(int(v(t)->JuntarPedido)); }, 2, 0, 0},
        {"REVISAO_DIAS", "30", [v](auto t) { return QVariant(v(t)->RevisaClienteDias); }, 30, 0, 0},
        {"CALCULA_PESO_AUTOMATICO", "'S'", [v](auto t) { return QVariant(v(t)->UtilizaCalculoPesoAutomatico); }, true, false, true},
        {"LANCAR_ITENS_KIT", "'N'", [v](auto t) { return QVariant(v(t)->LancarItensKitVenda); }, false, false, true},
        {"UTILIZA_NRO_FICHA", "1", [v](auto t) { return QVariant(int(v(t)->UtilizaNroFica)); }, 1, 0, 0},
        {"CONTROLA_TERMINAL_EMPRESA", "'N'", [](auto t) { return QVariant(t->Geral()->Venda()->PDV()->ControlaTerminalEmpresa); }, false, false, true},
        {"CAMPO_CHAVE_PDV", "2", [](auto t) { return QVariant(int(t->Geral()->Venda()->PDV()->CampoChavePDV)); }, 2, 0, 0},
        {"MOD_CONSULTA_PRODUTO_PDV", "4", [](auto t) { return QVariant(t->Geral()->Venda()->PDV()->ModeloConsultaProduto); }, 4, 0, 0},
    });
    EXPECT_FALSE(Erros.isEmpty()); // the missing columns were reported
}

TEST_F(SysCfgSecoesTest, DefaultPriceTableOnlyWhenActive)
{
    Executar("insert into TABELA_PRECO (ID, DESCRICAO, STATUS) values (4, 'Varejo', 0)");
    Executar("insert into TABELA_PRECO (ID, DESCRICAO, STATUS) values (5, 'Inativa', 1)");
    const struct
    {
        const char *Fk;
        int Esperado;
    } casos[] = {{"4", 4}, {"5", 0}, {"99", 0}, {"NULL", 0}};
    for (const auto &c : casos) {
        Executar(QStringLiteral("update PARAMETROS set FK_TABELA_PRECO = ") + QLatin1String(c.Fk));
        Carregar();
        EXPECT_EQ(Geral()->Venda()->TabelaPrecoId, c.Esperado) << c.Fk;
    }
}

TEST_F(SysCfgSecoesTest, MinimumSaleLockFollowsValueOrQuantityLock)
{
    const struct
    {
        int Valor, Quantidade;
        bool Trava;
    } casos[] = {{0, 0, false}, {0, 1, true}, {1, 0, true}, {2, 0, true}, {0, 2, false}};
    for (const auto &c : casos) {
        Executar("update PARAMETROS set TRAVA_VALOR_MINIMO_VENDA = ?, TRAVA_QTDE_MINIMA_VENDA = ?",
                 {c.Valor, c.Quantidade});
        Carregar();
        EXPECT_EQ(Geral()->Venda()->TravaMinimoVenda, c.Trava) << c.Valor << "/" << c.Quantidade;
    }
}

TEST_F(SysCfgSecoesTest, StoreWideDiscountRulesGoToTheirListsByType)
{
    // Valid today or without dates, active; type 5 with a product is not a
    // store-wide quantity rule; an expired rule and an inactive one are left out.
    Executar("insert into PEDIDO_DESCONTO (ID, FK_EMPRESA, TIPO, STATUS, QUANTIDADE_VARIEDADE, "
             "FK_TABELA_ORIGEM_VARIEDADE, FK_TABELA_PRECO_VARIEDADE) values (1, 1, 6, 0, 3, 10, 11)");
    Executar("insert into PEDIDO_DESCONTO (ID, FK_EMPRESA, TIPO, STATUS, QUANTIDADE_VARIEDADE, DATA_INICIO, DATA_FINAL) "
             "values (2, 1, 5, 0, 7, CURRENT_DATE - 1, CURRENT_DATE + 1)");
    Executar("insert into PEDIDO_DESCONTO (ID, FK_EMPRESA, TIPO, STATUS, FK_PRODUTO) values (3, 1, 5, 0, 50)");
    Executar("insert into PEDIDO_DESCONTO (ID, FK_EMPRESA, TIPO, STATUS, DATA_INICIO, DATA_FINAL) "
             "values (4, 1, 5, 0, CURRENT_DATE - 10, CURRENT_DATE - 5)");
    Executar("insert into PEDIDO_DESCONTO (ID, FK_EMPRESA, TIPO, STATUS) values (5, 1, 6, 1)");
    Executar("insert into PEDIDO_DESCONTO (ID, FK_EMPRESA, TIPO, STATUS, FK_PRODUTO, ACIMAX_QUANTIDADE, ACIMAX_DESCONTO, "
             "TRTB_QUANTIDADE, TRTB_FK_TABELA_ORIGEM, TRTB_FK_TABELA_DESTINO) values (6, 2, 2, 0, 51, 4, 2.5, 6, 20, 21)");
    Executar("insert into PEDIDO_DESCONTO (ID, FK_EMPRESA, TIPO, STATUS, ACIMAX_QUANTIDADE, ACIMAX_DESCONTO) "
             "values (7, 1, 1, 0, 10, 5)");
    Executar("insert into PEDIDO_DESCONTO (ID, FK_EMPRESA, TIPO, STATUS, VALOR_XVALOR, FK_TABELA_ORGM_XVALOR, "
             "FK_TABELA_DSTN_XVALOR) values (8, 1, 8, 0, 100, 30, 31)");
    Executar("insert into PEDIDO_DESCONTO (ID, FK_EMPRESA, TIPO, STATUS, VALOR_XVALOR) values (9, 1, 8, 0, 250)");
    Carregar();
    TSysCfgGeralVenda *v = Geral()->Venda();

    ASSERT_EQ(v->DescontoGlobalQuantidade.size(), 2);
    EXPECT_EQ(v->DescontoGlobalQuantidade[0].ID, 2); // type 5 before type 6
    EXPECT_EQ(v->DescontoGlobalQuantidade[0].QTD_VARIEDADE, 7);
    EXPECT_EQ(v->DescontoGlobalQuantidade[1].ID, 1);
    EXPECT_EQ(v->DescontoGlobalQuantidade[1].EMPRESA, 1);
    EXPECT_EQ(v->DescontoGlobalQuantidade[1].TB_ORGM_VARIEDADE, 10);
    EXPECT_EQ(v->DescontoGlobalQuantidade[1].TB_VARIEDADE, 11);
    EXPECT_EQ(int(v->DescontoGlobalQuantidade[1].TIPO), 6);

    ASSERT_EQ(v->DescontoAcumulativoAcimaX.size(), 2);
    EXPECT_EQ(v->DescontoAcumulativoAcimaX[0].ID, 7);
    EXPECT_DOUBLE_EQ(v->DescontoAcumulativoAcimaX[0].QTD_ACIMA, 10);
    EXPECT_DOUBLE_EQ(v->DescontoAcumulativoAcimaX[0].QTD_DESCONTO, 5);
    const TRecordPedidoDesconto &troca = v->DescontoAcumulativoAcimaX[1];
    EXPECT_EQ(troca.ID, 6);
    EXPECT_EQ(troca.EMPRESA, 2);
    EXPECT_EQ(troca.PRODUTO, 51);
    EXPECT_DOUBLE_EQ(troca.QTD_TRTB, 6);
    EXPECT_EQ(troca.TB_ORIGEM, 20);
    EXPECT_EQ(troca.TB_DESTINO, 21);
    EXPECT_DOUBLE_EQ(troca.QTD_LEVE, 0);

    ASSERT_EQ(v->DescontoGlobalAcimaXValor.size(), 2);
    EXPECT_EQ(v->DescontoGlobalAcimaXValor[0].ID, 9); // highest value first
    EXPECT_EQ(v->DescontoGlobalAcimaXValor[1].ID, 8);
    EXPECT_DOUBLE_EQ(v->DescontoGlobalAcimaXValor[1].XVALOR_VALOR, 100);
    EXPECT_EQ(v->DescontoGlobalAcimaXValor[1].XVALOR_ORIGEM, 30);
    EXPECT_EQ(v->DescontoGlobalAcimaXValor[1].XVALOR_DESTINO, 31);
    EXPECT_TRUE(v->DescontoGlobalQuantidadeAtivo);
    EXPECT_FALSE(Loader->Transaction()->InTransaction());
}

TEST_F(SysCfgSecoesTest, AValueRuleAloneSwitchesTheGlobalDiscountOn)
{
    Executar("insert into PEDIDO_DESCONTO (ID, FK_EMPRESA, TIPO, STATUS, VALOR_XVALOR) values (1, 1, 8, 0, 50)");
    Executar("insert into PEDIDO_DESCONTO (ID, FK_EMPRESA, TIPO, STATUS, ACIMAX_QUANTIDADE) values (2, 1, 1, 0, 3)");
    Carregar();
    TSysCfgGeralVenda *v = Geral()->Venda();
    EXPECT_TRUE(v->DescontoGlobalQuantidade.isEmpty());
    EXPECT_EQ(v->DescontoGlobalAcimaXValor.size(), 1);
    EXPECT_TRUE(v->DescontoGlobalQuantidadeAtivo);

    Executar("delete from PEDIDO_DESCONTO where ID = 1");
    Carregar();
    EXPECT_EQ(Geral()->Venda()->DescontoAcumulativoAcimaX.size(), 1);
    EXPECT_FALSE(Geral()->Venda()->DescontoGlobalQuantidadeAtivo); // the accumulative list does not switch it
}

TEST_F(SysCfgSecoesTest, AMissingPriceTableColumnLeavesTheSectionUnloadedUntilItExists)
{
    Executar("alter table PARAMETROS drop FK_TABELA_PRECO");
    Carregar();
    EXPECT_THROW(Geral()->Venda(), Exception);
    EXPECT_FALSE(Loader->Transaction()->InTransaction());
    EXPECT_THROW(Geral()->Venda(), Exception); // tried again, fails again
}

TEST_F(SysCfgSecoesTest, KioskSectionOfTheCurrentCompany)
{
    Executar("insert into SYS_TERMINALAUTO (ID, FK_EMPRESA, TEMA, FK_USUARIO, CONTROLA_CAIXA, ENVIA_EMAIL_DOC, "
             "FK_TIPOPAG_PIX, FK_CONFIG_PIX, FK_TIPOPAG_DEBITO, FK_TIPOPAG_CREDITO, CANCELA_AUTO, UTILIZA_FICHA, "
             "TIPO_PESQUISA_PRODUTOS, FK_TABELA_PRECO, FK_CONSUMIDOR) values (7, 1, 2, 3, 1, 0, 11, 12, 13, 14, 120, 5, 3, 8, 9)");
    Carregar();
    TDadosGerais::Instance()->SetEmpresaID(1);
    TSysCfgGeralAutoAtendimento *a = Geral()->AutoAtendimento();
    EXPECT_EQ(a->ID, 7);
    EXPECT_EQ(a->FK_Empresa, 1);
    EXPECT_EQ(a->FK_Usuario, 3);
    EXPECT_EQ(a->Tema, TTemaAutoAtendimento::TTMT_Preto);
    EXPECT_TRUE(a->ControlaCaixa);
    EXPECT_FALSE(a->EnviaEmailDoc);
    EXPECT_EQ(a->FK_TipoPag_PIX, 11);
    EXPECT_EQ(a->FK_Config_PIX, 12);
    EXPECT_EQ(a->FK_TipoPag_Debito, 13);
    EXPECT_EQ(a->FK_TipoPag_Credito, 14);
    EXPECT_EQ(a->CancelaAuto, TTempoCancelamentoPedidoOcioso::TmpCnclPedOcs_120Segundos);
    EXPECT_TRUE(a->UtilizaFicha);
    EXPECT_EQ(a->TipoPesquisaProduto, TPesquisaProduto::PsqProd_IDProduto);
    EXPECT_EQ(a->FK_Tabela_Preco, 8);
    EXPECT_EQ(a->FK_Consumidor, 9);
}

TEST_F(SysCfgSecoesTest, KioskOutOfRangeValuesKeepTheClearedOnes)
{
    const struct
    {
        int Tema, Pesquisa, Cancela, Caixa;
        TTemaAutoAtendimento TemaEsperado;
        TPesquisaProduto PesquisaEsperada;
        TTempoCancelamentoPedidoOcioso CancelaEsperado;
        bool CaixaEsperado;
    } casos[] = {
        {7, 4, 90, 2, TTemaAutoAtendimento::TTMT_Azul, TPesquisaProduto::PsqProd_CodigoBarraReferencia,
         TTempoCancelamentoPedidoOcioso::TmpCnclPedOcs_60Segundos, false},
        {-1, -1, 180, 1, TTemaAutoAtendimento::TTMT_Azul, TPesquisaProduto::PsqProd_CodigoBarraReferencia,
         TTempoCancelamentoPedidoOcioso::TmpCnclPedOcs_180Segundos, true},
        {1, 2, 60, 0, TTemaAutoAtendimento::TTMT_Vermelho, TPesquisaProduto::PsqProd_Referencia,
         TTempoCancelamentoPedidoOcioso::TmpCnclPedOcs_60Segundos, false},
    };
    Executar("insert into SYS_TERMINALAUTO (ID, FK_EMPRESA) values (1, 1)");
    TDadosGerais::Instance()->SetEmpresaID(1);
    for (const auto &c : casos) {
        Executar("update SYS_TERMINALAUTO set TEMA = ?, TIPO_PESQUISA_PRODUTOS = ?, CANCELA_AUTO = ?, CONTROLA_CAIXA = ?",
                 {c.Tema, c.Pesquisa, c.Cancela, c.Caixa});
        Carregar();
        TDadosGerais::Instance()->SetEmpresaID(1);
        TSysCfgGeralAutoAtendimento *a = Geral()->AutoAtendimento();
        EXPECT_EQ(a->Tema, c.TemaEsperado) << c.Tema;
        EXPECT_EQ(a->TipoPesquisaProduto, c.PesquisaEsperada) << c.Pesquisa;
        EXPECT_EQ(a->CancelaAuto, c.CancelaEsperado) << c.Cancela;
        EXPECT_EQ(a->ControlaCaixa, c.CaixaEsperado) << c.Caixa;
    }
}

TEST_F(SysCfgSecoesTest, TwoKioskRowsForOneCompanyIsAValidationErrorAndReadsAgain)
{
    Executar("insert into SYS_TERMINALAUTO (ID, FK_EMPRESA, FK_USUARIO) values (1, 1, 5)");
    Executar("insert into SYS_TERMINALAUTO (ID, FK_EMPRESA, FK_USUARIO) values (2, 1, 6)");
    Carregar();
    TDadosGerais::Instance()->SetEmpresaID(1);
    try {
        Geral()->AutoAtendimento();
        FAIL() << "duas configurações aceitas";
    } catch (const TExceptionValidacao &e) {
        EXPECT_EQ(e.Message(), QStringLiteral("Existe mais de uma configuracao de autoatendimento para esta empresa."));
    }
    // Corrected and marked for reloading, the section reads the remaining row.
    Executar("delete from SYS_TERMINALAUTO where ID = 2");
    EXPECT_EQ(Geral()->AutoAtendimento()->FK_Usuario, 5);
    Executar("update SYS_TERMINALAUTO set FK_USUARIO = 8");
    EXPECT_EQ(Geral()->AutoAtendimento()->FK_Usuario, 5); // loaded once
    Geral()->RecarregarAutoAtendimento();
    EXPECT_EQ(Geral()->AutoAtendimento()->FK_Usuario, 8);
}

TEST_F(SysCfgSecoesTest, NoCurrentCompanyGivesAClearedKioskSection)
{
    Executar("insert into SYS_TERMINALAUTO (ID, FK_EMPRESA, FK_USUARIO, TEMA) values (1, 0, 5, 2)");
    Carregar();
    TDadosGerais::Instance()->SetEmpresaID(0);
    TSysCfgGeralAutoAtendimento *a = Geral()->AutoAtendimento();
    EXPECT_EQ(a->ID, 0);
    EXPECT_EQ(a->FK_Usuario, 0);
    EXPECT_EQ(a->Tema, TTemaAutoAtendimento::TTMT_Azul);
}

TEST_F(SysCfgSecoesTest, CompanySalesSettingsAndMultiProductPromotions)
{
    CriarEmpresa(1);
    CriarEmpresa(2);
    Executar("update PARAMETROS_IMPRESSO set VENDA_PEDIDO_QTDE_ITEM = 40, PDV_VENDA_SEM_ESTOQUE = 2, "
             "CONTROLA_PROCESSO_VENDA = 1, PERMITE_IMPRESSAO_PEDIDO = 'N' where FK_EMPRESA = 1");
    Executar("insert into PRODUTO (ID, DESCRICAO) values (100, 'Caneta azul')");
    Executar("insert into PEDIDO_DESCONTO (ID, FK_EMPRESA, TIPO, STATUS, LIMITE_POR_PEDIDO, MULTI_QUANTIDADE, "
             "MULTI_QUANTIDADE_PAGAR, DATA_INICIO, DATA_FINAL) values (1, 1, 12, 0, 2, 3, 2, CURRENT_DATE - 1, CURRENT_DATE + 30)");
    Executar("insert into PEDIDO_DESCONTO (ID, FK_EMPRESA, TIPO, STATUS, MULTI_QUANTIDADE_BRINDE, FK_PRODUTO_BRINDE) "
             "values (2, 1, 14, 0, 1, 100)");
    Executar("insert into PEDIDO_DESCONTO (ID, FK_EMPRESA, TIPO, STATUS) values (3, 2, 12, 0)"); // another company
    Executar("insert into PEDIDO_DESCONTO (ID, FK_EMPRESA, TIPO, STATUS) values (4, 1, 8, 0)");  // not multi-product
    Executar("insert into PEDIDO_DESCONTO (ID, FK_EMPRESA, TIPO, STATUS) values (5, 1, 13, 1)"); // inactive
    Executar("insert into PEDIDO_DESCONTO_ITEM (ID, FK_PEDIDO_DESCONTO, FK_PRODUTO, DESCRICAO, TIPO) values (1, 1, 100, 'x', 0)");
    Executar("insert into PEDIDO_DESCONTO_ITEM (ID, FK_PEDIDO_DESCONTO, FK_PRODUTO, DESCRICAO, TIPO) values (2, 1, NULL, 'Avulso', 1)");
    Executar("insert into PEDIDO_DESCONTO_ITEM (ID, FK_PEDIDO_DESCONTO, FK_PRODUTO, DESCRICAO, TIPO) values (3, 1, 100, 'y', 2)");
    Carregar();

    TSysCfgEmpresaVenda *v = Empresa(1)->Venda();
    EXPECT_EQ(v->PedidoQtdeMaxItens, 40);
    EXPECT_EQ(int(v->VendaSemEstoque), 2);
    EXPECT_EQ(int(v->ControlaProcessoVenda), 1);
    EXPECT_FALSE(v->PermiteImprPed);
    ASSERT_EQ(v->Descontos.size(), 2);
    EXPECT_EQ(v->Descontos[0].ID, 2); // the gift kinds come first
    EXPECT_EQ(v->Descontos[0].FK_PRODUTO_BRINDE, 100);
    EXPECT_DOUBLE_EQ(v->Descontos[0].QUANTIDADE_BRINDE, 1);
    const TPedidoDesconto_MultiProd_Main &leve = v->Descontos[1];
    EXPECT_EQ(leve.ID, 1);
    EXPECT_EQ(leve.TIPO, TPedidoDesconto::TPdDs_MultiProduto_LeveXPagueY);
    EXPECT_EQ(leve.LIMITE_POR_PEDIDO, 2);
    EXPECT_DOUBLE_EQ(leve.QUANTIDADE, 3);
    EXPECT_DOUBLE_EQ(leve.QUANTIDADE_PAGAR, 2);
    EXPECT_EQ(leve.DATA_INICIAL.date(), QDate::currentDate().addDays(-1));
    ASSERT_EQ(leve.PRODUTOS.size(), 1);
    EXPECT_EQ(leve.PRODUTOS[0].PRODUTO_ID, 100);
    EXPECT_EQ(leve.PRODUTOS[0].PRODUTO, QStringLiteral("Caneta azul"));
    ASSERT_EQ(leve.BRINDES.size(), 1); // the item of TIPO 2 goes to neither list
    EXPECT_EQ(leve.BRINDES[0].PRODUTO_ID, 0);
    EXPECT_EQ(leve.BRINDES[0].PRODUTO, QStringLiteral("Avulso"));
    EXPECT_FALSE(Loader->Transaction()->InTransaction());

    // A company without a parameter row: its values read as NULL, the
    // missing-column default of order printing does not apply.
    CriarEmpresa(3, false);
    Carregar();
    EXPECT_FALSE(Empresa(3)->Venda()->PermiteImprPed);
    EXPECT_TRUE(Empresa(3)->Venda()->Descontos.isEmpty());
}

TEST_F(SysCfgSecoesTest, SalesProcessStepsAndHeaderSettings)
{
    CriarEmpresa(1);
    CriarEmpresa(2);
    Executar("insert into SYS_CONTROLE_PROCESSO (ID, FK_EMPRESA, SEPARACAO_TIPOIMP, FK_SEPARACAO_LAYOUT, "
             "FK_SEPARACAO_DINAMICO, CONFDEVOLUCAO_TIPOIMP, FK_CONFDEVOLUCAO_LAYOUT, FK_CONFDEVOLUCAO_DINAMICO, "
             "FK_CONFERENCIA_DINAMICO, CONFENTDEVOLUCAO_TIPOIMP, FK_CONFENTREGADEV_LAYOUT, FK_CONFENTREGADEV_DINAMICO, "
             "FK_CONFENTREGA_DINAMICO, CHK_ERP, CHK_CAIXA, CHK_MOBILE, CHK_ECOMMERCE) "
             "values (1, 1, 1, 21, 22, 1, 23, 24, 25, 1, 26, 27, 28, 'S', 'N', 'S', NULL)");
    Executar("insert into SYS_CONTROLE_PROCESSO_ITEM (ID, FK_SYS_CONTROLE_PROCESSO, TIPO, UTILIZA, ORDEM, "
             "FK_SITUACAO_PADRAO_INICIO, FK_SITUACAO_PADRAO_SUCESSO, FK_SITUACAO_PADRAO_ERRO, TIPO_SEPARACAO, "
             "CONF_IMPR_NOTA, CONF_IMPR_ETQ_FRETE) values (10, 1, 2, 1, 2, 5, NULL, 7, 1, 1, 0)");
    Executar("insert into SYS_CONTROLE_PROCESSO_ITEM (ID, FK_SYS_CONTROLE_PROCESSO, TIPO, UTILIZA, ORDEM) "
             "values (11, 1, 1, 0, 1)");
    Carregar();

    TSysCfgEmpresaProcessoVenda *pv = Empresa(1)->ProcessoVenda();
    ASSERT_EQ(pv->ProcessosVendaOrdem.size(), 2);
    EXPECT_EQ(pv->ProcessosVendaOrdem[0].Ordem, 1);
    const TProcessosVendaOrdem &p = pv->ProcessosVendaOrdem[1];
    EXPECT_EQ(int(p.Tipo), 2);
    EXPECT_EQ(int(p.Utiliza), 1);
    EXPECT_EQ(p.StatusPadraoInicio.toInt(), 5);
    EXPECT_TRUE(p.StatusPadraoSucesso.isNull());
    EXPECT_EQ(p.StatusPadraoErro.toInt(), 7);
    EXPECT_EQ(int(p.TipoSeparacao), 1);
    EXPECT_EQ(int(p.TipoImprNFe), 1);
    EXPECT_EQ(int(p.TipoImprETQ), 0);
    TSysCfgEmpresaProcessoVendaImpressao *imp = pv->Impressao();
    EXPECT_EQ(int(imp->Separacao()->TipoImpressao), 1);
    EXPECT_EQ(imp->Separacao()->LayoutID, 21);
    EXPECT_EQ(imp->Separacao()->DinamicoID, 22);
    EXPECT_EQ(imp->ConfDevolucao()->LayoutID, 23);
    EXPECT_EQ(imp->ConfDevolucao()->DinamicoID, 24);
    EXPECT_EQ(imp->Conferencia()->DinamicoID, 25);
    EXPECT_EQ(int(imp->ConfEntregaDevolucao()->TipoImpressao), 1);
    EXPECT_EQ(imp->ConfEntregaDevolucao()->LayoutID, 26);
    EXPECT_EQ(imp->ConfEntregaDevolucao()->DinamicoID, 27);
    EXPECT_EQ(imp->ConfEntrega()->DinamicoID, 28);
    EXPECT_TRUE(pv->ControlaERP);
    EXPECT_FALSE(pv->ControlaCaixa);
    EXPECT_TRUE(pv->ControlaMobile);
    EXPECT_FALSE(pv->ControlaECommerce);
    EXPECT_FALSE(Loader->Transaction()->InTransaction());

    TSysCfgEmpresaProcessoVenda *vazio = Empresa(2)->ProcessoVenda();
    EXPECT_TRUE(vazio->ProcessosVendaOrdem.isEmpty());
    EXPECT_FALSE(vazio->ControlaERP);
    EXPECT_FALSE(vazio->ControlaCaixa);
    EXPECT_FALSE(vazio->ControlaMobile);
    EXPECT_FALSE(vazio->ControlaECommerce);
    EXPECT_EQ(vazio->Impressao()->Separacao()->LayoutID, 0);
}
