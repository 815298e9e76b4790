#include "core/config/TSysCfgLoaderAreas.h"

#include "core/config/TSysCfgAncestral.h"
#include "core/config/TSysCfgEmpresaSecoes.h"
#include "core/config/TSysCfgGeralSecoes.h"
#include "core/config/TSysCfgLeitura.h"
#include "core/config/TSysCfgLoader.h"
#include "core/data/TAbsMemDataSet.h"
#include "core/data/TPF_DataBase.h"
#include "platform/dataset/TField.h"

namespace {

// The readers of the general row, named for the handlers of this file.
struct TLeitorGeralAreas
{
    TSysCfgLoader *Loader;
    TAbsMemDataSet *P;

    explicit TLeitorGeralAreas(TSysCfgLoader *pLoader) : Loader(pLoader), P(pLoader->ParametrosGeral()) {}
    bool B(const char *c, bool d) const { return Loader->CampoAsBoolean(P, QLatin1String(c), d); }
    int I(const char *c) const { return Loader->CampoAsInteger(P, QLatin1String(c)); }
    double F(const char *c) const { return Loader->CampoAsFloat(P, QLatin1String(c)); }
    QString S(const char *c, const QString &d = QString()) const
    {
        return Loader->CampoAsString(P, QLatin1String(c), d);
    }
    // The time of day of a date-time column, read directly; NULL is midnight.
    QTime Hora(const char *c) const
    {
        TField *f = TSysCfgLeitura::Campo(P, QLatin1String(c));
        return f->IsNull() ? QTime(0, 0) : f->AsDateTime().time();
    }
};

} // namespace

void TSysCfgLoaderAreas::LoadCompra(TSysCfgLoader *pLoader, TSysCfgAncestral *pModulos)
{
    auto *c = static_cast<TSysCfgGeralCompra *>(pModulos);
    const TLeitorGeralAreas r(pLoader);
    c->PedidoAutomaticoNaImportacaoXML = r.B("IMP_XML_PED_COMPRA_AUTO", false);
    c->AtualizaPrecoUltCompra = r.I("ATUALIZA_PRC_ULT_COMPRA");
    c->QtdeCasasDecimaisNoCalculoAutomatico = r.I("QTDE_CASAS_DECIMAIS_CALC_COMPRA");
    c->EditaQualquerStatus = r.B("EDITA_PED_COMPRA_QQR_STATUS", false);
    c->AvisaItemRepetido = r.B("ITEM_REPETIDO_COMPRA", false);
    c->AgrupaItemRepetido = r.B("AGRUPA_ITEM_COMPRA", false);
    c->JuntarPedidoCompra = TPedidoCompraJuntarTipo(r.I("TIPO_JUNTAR_PEDIDO_COMPRA"));
    c->AlterarFornecedorPrincipal = TPedidoCompraAlteraFornecedor(r.I("COMPRA_ALTERA_FORNEC"));
}

void TSysCfgLoaderAreas::LoadCtaReceber(TSysCfgLoader *pLoader, TSysCfgAncestral *pModulos)
{
    auto *c = static_cast<TSysCfgGeralFinanceiroCtaReceber *>(pModulos);
    const TLeitorGeralAreas r(pLoader);
    c->SubstituicaoTributaria = r.I("CONTA_RECEBER_VALORES_ST");
    c->GeraDuplicataTotal = r.B("GERAR_DUPLICATA_TOTAL_PREBAIXA", false);
    c->ObrigatorioGeracaoContasReceber = r.B("OBRIG_GERAR_CONTAS_RECEBER", false);
    c->GeraCreditoDevolucao = r.B("GERA_CREDITO_DEVOLUCAO_VENDA", false);
    c->GerarDtPagtoAuto = r.B("CONTA_DATAPAGTO_AUTO", false);
    c->ContaRecalculoAuto = r.B("CONTA_RECALCULO_AUTO", false);
    c->PreencheDadosCartao = r.B("PREENCHE_DADOS_CARTAO", false);
    c->ControlaDescontoConta = TDescontoContaReceber(r.I("CONTROLA_LIMITE_DESCONTO_CONTA"));
    c->CtaReceberIpi = r.I("CONTA_RECEBER_VALOR_IPI");
    c->CtaReceberRTC = r.I("CONTA_RECEBER_VALOR_RTC");
    c->CtaReceberInclusoFrete = r.I("CONTA_RECEBER_VALOR_FRETE");
    c->TEFCartaoDocumento = TTEFCartaoDocumento(r.I("TEF_CARTAO_DOCUMENTO"));
    c->TipoNumeroDocumento = TNumeroDocumento(r.I("TIPO_NUMERO_DOCUMENTO"));
    c->CtaReceberCentroCustoObrig = TContaReceberCentroCustoObrig(r.I("CTA_RECEBER_CC_OBRIGATORIO"));
}

void TSysCfgLoaderAreas::LoadCtaPagar(TSysCfgLoader *pLoader, TSysCfgAncestral *pModulos)
{
    auto *c = static_cast<TSysCfgGeralFinanceiroCtaPagar *>(pModulos);
    const TLeitorGeralAreas r(pLoader);
    c->CentroCustoObrigatoriedade = TContaPagarCentroCustoObrig(r.I("CTA_PAGAR_CC_OBRIGATORIO"));
    c->SubstituicaoTributaria = r.I("CONTA_PAGAR_VALORES_ST");
    c->UtilizaAprovacaoPagamento = TContaPagarUtilizaAprovacaoPagto(r.I("CTA_PAGAR_UT_APROVACAO"));
    c->BonificacaoCertificadora = r.I("FK_CERTIFICADORA_BONIFICACAO");
    c->BonificacaoCentroCusto = r.I("FK_CENTRO_CUSTO_BONIFICACAO");
    c->BonificacaoFaturaPrazo = r.I("FK_FATURA_PRAZO_BONIFICACAO");
    c->BonificacaoContaCorrente = r.I("FK_CONTA_CORRENTE_BONIFICACAO");
}

void TSysCfgLoaderAreas::LoadConsignacao(TSysCfgLoader *pLoader, TSysCfgAncestral *pModulos)
{
    auto *c = static_cast<TSysCfgConsignacao *>(pModulos);
    const TLeitorGeralAreas r(pLoader);
    c->FK_TipoPed_Remessa_EP = r.I("FK_TPP_REMESSA_EP");
    c->FK_TipoPed_Dev_Simb_EP = r.I("FK_TPP_DEV_SIMB_EP");
    c->FK_TipoPed_Dev_Simb_ET = r.I("FK_TPP_DEV_SIMB_ET");
    c->FK_TipoPed_Venda_EP = r.I("FK_TPP_VENDA_EP");
    c->FK_TipoPed_Dev_Real_EP = r.I("FK_TPP_DEV_REAL_EP");
    c->FK_TipoPed_Dev_Real_ET = r.I("FK_TPP_DEV_REAL_ET");
    c->ConsignaAuto = r.I("CONSIGNAR_AUTOMATICAMENTE");
    c->GerarPedidoAberto = r.I("CONSIGNACAO_GERAR_PED_ABERTO");
    c->EmissaoPadrao = r.I("CONSIGNACAO_EMISSAO_PADRAO");
}

void TSysCfgLoaderAreas::LoadEncomenda(TSysCfgLoader *pLoader, TSysCfgAncestral *pModulos)
{
    auto *c = static_cast<TSysCfgGeralEncomenda *>(pModulos);
    const TLeitorGeralAreas r(pLoader);
    c->FK_Tipo_Pedido_Encomenda = r.I("FK_TIPO_PEDIDO_ENCOMENDA");
    c->FK_Tipo_Pedido_Encomenda_Venda = r.I("FK_TIPO_PEDIDO_ENCOMENDA_VENDA");
    c->FK_Tipo_Pagamento_Encomenda = r.I("FK_TIPO_PAGAMENTO_ENCOMENDA");
}

void TSysCfgLoaderAreas::LoadEstoqueEmpresa(TSysCfgLoader *pLoader, TSysCfgAncestralLista *pModulos, int pEmpresaId)
{
    auto *c = static_cast<TSysCfgEmpresaEstoque *>(pModulos);
    TAbsMemDataSet *e = pLoader->ParametrosImpressoEmpresa(pEmpresaId);
    c->EntradaMontagemKit = pLoader->CampoAsInteger(e, QStringLiteral("FK_TIPO_PEDIDO_KIT_ENT"));
    c->SaidaMontagemKit = pLoader->CampoAsInteger(e, QStringLiteral("FK_TIPO_PEDIDO_KIT_SAI"));
    c->EntradaProdutoAcabado = pLoader->CampoAsInteger(e, QStringLiteral("FK_TIPO_PEDIDO_PRO_ACAB_ENT"));
    c->SaidaMateriaPrima = pLoader->CampoAsInteger(e, QStringLiteral("FK_TIPO_PEDIDO_MAT_PRIMA_SAI"));
}

void TSysCfgLoaderAreas::LoadModeloCB(TSysCfgLoader *pLoader, TSysCfgAncestral *pModulos)
{
    auto *c = static_cast<TSysCfgGeralModeloCodigoBarra *>(pModulos);
    const TLeitorGeralAreas r(pLoader);
    const QString padrao = QStringLiteral("0,0");
    c->Codigo = r.S("CB_CODIGOPRODUTO", padrao);
    c->Valor = r.S("CB_VALORTOTAL", padrao);
    c->Peso = r.S("CB_PESOTOTAL", padrao);
}

void TSysCfgLoaderAreas::LoadPonto(TSysCfgLoader *pLoader, TSysCfgAncestral *pModulos)
{
    auto *c = static_cast<TSysCfgPonto *>(pModulos);
    const TLeitorGeralAreas r(pLoader);
    c->DiaFechamento = r.I("DIA_PONTO_FECHAMENTO");
    c->FatorExtraNoturno = r.F("FATOR_ADICIONAL_NOTURNO");
    c->InicioAdicionalNoturno = r.Hora("INICIO_ADICIONAL_NOTURNO");
    c->FimAdicionalNoturno = r.Hora("FIM_ADICIONAL_NOTURNO");
    c->RubricaTempoTrabalhadoTipo = r.I("DOMINIO_RUB_TP_TEMP_TRAB");
    c->RubricaTempoTrabalhado = r.S("DOMINIO_RUB_TEMPO_TRAB");
    c->RubricaHorasFaltas = r.S("DOMINIO_RUB_HORA_FALTA");
    c->RubricaHoraExtra1 = r.S("DOMINIO_RUB_HORA_EXTRA_1");
    c->RubricaHoraExtra2 = r.S("DOMINIO_RUB_HORA_EXTRA_2");
    c->DataCompetenciaTipo = r.I("DOMINIO_DATA_COMP_TIPO");
}

void TSysCfgLoaderAreas::LoadOS(TSysCfgLoader *pLoader, TSysCfgAncestral *pModulos)
{
    auto *c = static_cast<TSysCfgOS *>(pModulos);
    const TLeitorGeralAreas r(pLoader);
    c->CategoriaOrdemServico = TCategoriaOrdemServico(r.I("ORDEM_SERVICO_CATEGORIA"));
    c->TipoPedido = r.I("OS_FK_TIPO_PEDIDO");
    c->Sit_Aberto = r.I("OS_FK_OS_SITUACAO_ABERTO");
    c->Sit_Finalizado = r.I("OS_FK_OS_SITUACAO_FINALIZADO");
    c->Sit_Cancelado = r.I("OS_FK_OS_SITUACAO_CANCELADO");
    c->Sit_Abandonado = r.I("OS_FK_OS_SITUACAO_ABANDONADO");
    c->Sit_Analise_Realizada = r.I("OS_FK_OS_ANALISE_REALIZADA");
    c->Sit_ServicoRealizado = r.I("OS_FK_OS_SERVICO_REALIZADO");
    c->Sit_Aprovado = r.I("OS_FK_OS_SERVICO_APROVADO");
    c->Checklist_Obrigatorio = r.I("OS_CHECKLIST_OBRIGATORIO");
    c->AbrirOSNoSistema = r.I("OS_SISTEMA_ABRIR");
    c->TecnicoRespItem = r.B("OS_TEC_RESP_ITEM", true);
}

void TSysCfgLoaderAreas::LoadOrdemProducao(TSysCfgLoader *pLoader, TSysCfgAncestral *pModulos)
{
    auto *c = static_cast<TSysCfgOrdemProducao *>(pModulos);
    c->CalculoPerda = TOrdemProducaoCalculoPerda(TLeitorGeralAreas(pLoader).I("OP_CALCULO_PERDA"));
}

void TSysCfgLoaderAreas::LoadSistemaFlex(TSysCfgLoader *pLoader, TSysCfgAncestral *pModulos)
{
    auto *c = static_cast<TSysCfgSistemaFlex *>(pModulos);
    const TLeitorGeralAreas r(pLoader);
    c->UtilizaSistemaFlex = r.B("UTILIZA_SISTEMA_FLEX", false);
    c->TabelaPrecoReferencia = r.I("FK_TABELA_PRECO_FLEX");
    c->LimiteDesconto = TLimiteDescontoFlex(r.I("LIMITE_DESCONTO_FLEX"));
    c->TipoDescontoFlex = TDescFlexTipo(r.I("TIPO_DESCONTO_FLEX"));
    c->PermiteDescNormal = r.B("PERMITE_DESCONTO_NORMAL_FLEX", false);
}

void TSysCfgLoaderAreas::LoadModulos(TSysCfgLoader *pLoader, TSysCfgAncestral *pModulos)
{
    auto *m = static_cast<TSysCfgModulos *>(pModulos);
    const TLeitorGeralAreas r(pLoader);
    // These modules are part of every installation.
    m->WhatsApp()->Utiliza = true;
    m->Comodato()->Utiliza = true;
    m->Dashboard()->Utiliza = true;
    TSysCfgModuloComodato *c = m->Comodato();
    c->FK_TipoPed_Remessa_EP = r.I("FK_CMDT_TPP_REMESSA_EP");
    c->FK_TipoPed_Dev_Simb_EP = r.I("FK_CMDT_TPP_DEV_SIMB_EP");
    c->FK_TipoPed_Dev_Simb_ET = r.I("FK_CMDT_TPP_DEV_SIMB_ET");
    c->FK_TipoPed_Venda_EP = r.I("FK_CMDT_TPP_VENDA_EP");
    c->GerarPedidoAberto = r.I("CMDT_GERAR_PED_ABERTO");
}

void TSysCfgLoaderAreas::LoadMobile(TSysCfgLoader *pLoader, TSysCfgAncestral *pModulos)
{
    auto *m = static_cast<TSysCfgMobile *>(pModulos);
    m->UtilizaMobile = TPF_DataBase::TableExists(QStringLiteral("CHANGE_TABLET"), pLoader->Transaction());
}

void TSysCfgLoaderAreas::LoadEKelvor(TSysCfgLoader *pLoader, TSysCfgAncestral *pModulos)
{
    auto *c = static_cast<TSysCfgEKelvor *>(pModulos);
    const TLeitorGeralAreas r(pLoader);
    c->SiteUtiliza = r.B("SITE_UTILIZA_LOJA_VIRTUAL", false);
    c->SiteTipoPedido = r.I("SITE_FK_TIPO_PEDIDO");
    c->SiteTabelaPreco = r.I("SITE_FK_TABELA_PRECO");
    c->SiteEmpresa = r.I("SITE_FK_EMPRESA");
    c->SiteEcommerce = r.I("FK_CADASTRO_SITE_ECOMMERCE");
    c->SiteCodigoLojaVirtual = r.I("CODIGO_LOJA_VIRTUAL");
}
