// The purchase, finance, consignment, made-to-order, barcode, time-clock,
// service-order, production, flexible-price, module, mobile, online-store and
// company stock sections on a real database.

#include "SysCfgSecoesFixture.h"

#include "core/config/TSysCfgEmpresaSecoes.h"
#include "core/config/TSysCfgGeralSecoes.h"
#include "core/data/TPF_DataBase.h"

TEST_F(SysCfgSecoesTest, AreaSettingsReadValueNullAndMissingColumn)
{
    using T = SysCfgSecoesTest;
    VerificarCasos("PARAMETROS", {
        {"IMP_XML_PED_COMPRA_AUTO", "'S'", [](T *t) { return QVariant(t->Geral()->Compra()->PedidoAutomaticoNaImportacaoXML); }, true, false, false},
        {"QTDE_CASAS_DECIMAIS_CALC_COMPRA", "4", [](T *t) { return QVariant(t->Geral()->Compra()->QtdeCasasDecimaisNoCalculoAutomatico); }, 4, 0, 0},
        {"COMPRA_ALTERA_FORNEC", "2", [](T *t) { return QVariant(int(t->Geral()->Compra()->AlterarFornecedorPrincipal)); }, 2, 0, 0},
        {"GERA_CREDITO_DEVOLUCAO_VENDA", "'S'", [](T *t) { return QVariant(t->Geral()->Financeiro()->CtaReceber()->GeraCreditoDevolucao); }, true, false, false},
        {"CONTA_RECEBER_VALOR_RTC", "1", [](T *t) { return QVariant(t->Geral()->Financeiro()->CtaReceber()->CtaReceberRTC); }, 1, 0, 0},
        {"CTA_RECEBER_CC_OBRIGATORIO", "2", [](T *t) { return QVariant(int(t->Geral()->Financeiro()->CtaReceber()->CtaReceberCentroCustoObrig)); }, 2, 0, 0},
        {"CTA_PAGAR_UT_APROVACAO", "1", [](T *t) { return QVariant(int(t->Geral()->Financeiro()->CtaPagar()->UtilizaAprovacaoPagamento)); }, 1, 0, 0},
        {"FK_CONTA_CORRENTE_BONIFICACAO", "77", [](T *t) { return QVariant(t->Geral()->Financeiro()->CtaPagar()->BonificacaoContaCorrente); }, 77, 0, 0},
        {"FK_TPP_DEV_REAL_ET", "15", [](T *t) { return QVariant(t->Geral()->Consignacao()->FK_TipoPed_Dev_Real_ET); }, 15, 0, 0},
        {"CONSIGNACAO_EMISSAO_PADRAO", "1", [](T *t) { return QVariant(t->Geral()->Consignacao()->EmissaoPadrao); }, 1, 0, 0},
        {"FK_TIPO_PAGAMENTO_ENCOMENDA", "8", [](T *t) { return QVariant(t->Geral()->Encomenda()->FK_Tipo_Pagamento_Encomenda); }, 8, 0, 0},
        {"CB_PESOTOTAL", "'8,5'", [](T *t) { return QVariant(t->Geral()->ModeloCB()->Peso); }, QStringLiteral("8,5"), QString(), QStringLiteral("0,0")},
        {"DIA_PONTO_FECHAMENTO", "25", [](T *t) { return QVariant(t->Geral()->Ponto()->DiaFechamento); }, 25, 0, 0},
        {"FATOR_ADICIONAL_NOTURNO", "1.1428", [](T *t) { return QVariant(t->Geral()->Ponto()->FatorExtraNoturno); }, 1.1428, 0.0, 0.0},
        {"DOMINIO_RUB_HORA_EXTRA_2", "'0150'", [](T *t) { return QVariant(t->Geral()->Ponto()->RubricaHoraExtra2); }, QStringLiteral("0150"), QString(), QString()},
        {"OS_FK_OS_SERVICO_APROVADO", "6", [](T *t) { return QVariant(t->Geral()->OS()->Sit_Aprovado); }, 6, 0, 0},
        {"OS_TEC_RESP_ITEM", "'N'", [](T *t) { return QVariant(t->Geral()->OS()->TecnicoRespItem); }, false, false, true},
        {"OP_CALCULO_PERDA", "1", [](T *t) { return QVariant(int(t->Geral()->OrdemProducao()->CalculoPerda)); }, 1, 0, 0},
        {"UTILIZA_SISTEMA_FLEX", "'S'", [](T *t) { return QVariant(t->Geral()->SistemaFlex()->UtilizaSistemaFlex); }, true, false, false},
        {"FK_TABELA_PRECO_FLEX", "3", [](T *t) { return QVariant(t->Geral()->SistemaFlex()->TabelaPrecoReferencia); }, 3, 0, 0},
        {"FK_CMDT_TPP_VENDA_EP", "9", [](T *t) { return QVariant(t->Geral()->Modulos()->Comodato()->FK_TipoPed_Venda_EP); }, 9, 0, 0},
        {"SITE_UTILIZA_LOJA_VIRTUAL", "'S'", [](T *t) { return QVariant(t->Geral()->EKelvor()->SiteUtiliza); }, true, false, false},
        {"CODIGO_LOJA_VIRTUAL", "1234", [](T *t) { return QVariant(t->Geral()->EKelvor()->SiteCodigoLojaVirtual); }, 1234, 0, 0},
    });
}

TEST_F(SysCfgSecoesTest, BarcodePatternsNullIsEmptyMissingIsZeroZero)
{
    Executar("update PARAMETROS set CB_CODIGOPRODUTO = '1,6', CB_VALORTOTAL = NULL, CB_PESOTOTAL = '8,5'");
    Executar("alter table PARAMETROS drop CB_PESOTOTAL");
    Carregar();
    TSysCfgGeralModeloCodigoBarra *cb = Geral()->ModeloCB();
    EXPECT_EQ(cb->Codigo, QStringLiteral("1,6"));
    EXPECT_TRUE(cb->Valor.isEmpty());
    EXPECT_EQ(cb->Peso, QStringLiteral("0,0"));
    EXPECT_EQ(Erros.size(), 1);
}

TEST_F(SysCfgSecoesTest, NightShiftKeepsOnlyTheTimeOfDay)
{
    Executar("update PARAMETROS set INICIO_ADICIONAL_NOTURNO = '2019-03-04 22:00:00', FIM_ADICIONAL_NOTURNO = NULL");
    Carregar();
    EXPECT_EQ(Geral()->Ponto()->InicioAdicionalNoturno, QTime(22, 0));
    EXPECT_EQ(Geral()->Ponto()->FimAdicionalNoturno, QTime(0, 0));
}

TEST_F(SysCfgSecoesTest, ModulesAreAlwaysInUse)
{
    Carregar();
    EXPECT_TRUE(Geral()->Modulos()->WhatsApp()->Utiliza);
    EXPECT_TRUE(Geral()->Modulos()->Comodato()->Utiliza);
    EXPECT_TRUE(Geral()->Modulos()->Dashboard()->Utiliza);
}

TEST_F(SysCfgSecoesTest, MobileInUseWhenTheTabletChangeTableExists)
{
    Carregar();
    EXPECT_FALSE(Geral()->Mobile()->UtilizaMobile);

    Executar("create table CHANGE_TABLET (ID integer)");
    TPF_DataBase::ClearMetadataCache(BD);
    Carregar();
    EXPECT_TRUE(Geral()->Mobile()->UtilizaMobile);
}

TEST_F(SysCfgSecoesTest, CompanyStockOrderTypesComeFromItsRow)
{
    CriarEmpresa(1);
    CriarEmpresa(2);
    Executar("update PARAMETROS_IMPRESSO set FK_TIPO_PEDIDO_KIT_ENT = 1, FK_TIPO_PEDIDO_KIT_SAI = 2, "
             "FK_TIPO_PEDIDO_PRO_ACAB_ENT = 3, FK_TIPO_PEDIDO_MAT_PRIMA_SAI = 4 where FK_EMPRESA = 2");
    Carregar();
    TSysCfgEmpresaEstoque *e = Empresa(2)->Estoque();
    EXPECT_EQ(e->EntradaMontagemKit, 1);
    EXPECT_EQ(e->SaidaMontagemKit, 2);
    EXPECT_EQ(e->EntradaProdutoAcabado, 3);
    EXPECT_EQ(e->SaidaMateriaPrima, 4);
    EXPECT_EQ(Empresa(1)->Estoque()->EntradaMontagemKit, 0);
}
