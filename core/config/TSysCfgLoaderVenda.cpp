#include "core/config/TSysCfgLoaderVenda.h"

#include "core/config/TSysCfgAncestral.h"
#include "core/config/TSysCfgEmpresaProcessoVenda.h"
#include "core/config/TSysCfgEmpresaSecoes.h"
#include "core/config/TSysCfgGeralSecoes.h"
#include "core/config/TSysCfgLeitura.h"
#include "core/config/TSysCfgLoader.h"
#include "core/data/TAbsDataBase.h"
#include "core/data/TAbsMemDataSet.h"
#include "core/data/TAbsSQL.h"
#include "core/data/TAbsTransaction.h"
#include "core/types/Exceptions.h"
#include "core/types/TDadosGerais.h"
#include "platform/dataset/TField.h"

#include <memory>

namespace {

using L = TSysCfgLeitura;

QString numeroVenda(int pValor)
{
    return QString::number(pValor);
}

QString numeroVenda(TPedidoDesconto pTipo)
{
    return QString::number(int(pTipo));
}

// Rules valid today, or without dates.
QStringList inicioDescontoVenda()
{
    return {
        QStringLiteral("select PD.*"),
        QStringLiteral(" from PEDIDO_DESCONTO PD"),
        QStringLiteral(" where ((CURRENT_DATE BETWEEN PD.DATA_INICIO and PD.DATA_FINAL) OR"),
        QStringLiteral("        ( (PD.DATA_INICIO is Null) and (PD.DATA_FINAL is Null) ))"),
    };
}

// The status every active rule has.
const int kStatusAtivoVenda = 0;

QDateTime dataHoraVenda(TDataSet *pDataSet, const QString &pCampo)
{
    TField *f = L::Campo(pDataSet, pCampo);
    return f->IsNull() ? QDateTime() : f->AsDateTime();
}

} // namespace

QString TSysCfgLoaderVenda::SQLDescontoGlobalQuantidade()
{
    QStringList l = inicioDescontoVenda();
    l << QStringLiteral("   AND (PD.FK_PRODUTO IS NULL) ")
      << QStringLiteral("   and (PD.STATUS     = ") + numeroVenda(kStatusAtivoVenda) + QStringLiteral(")")
      << QStringLiteral("   AND PD.TIPO in ( ") + numeroVenda(TPedidoDesconto::TPdDs_VariedadeProdutosXTrocaTabela)
             + QStringLiteral(",") + numeroVenda(TPedidoDesconto::TPdDs_XQtdProdutosTrocaTabela) + QStringLiteral(")")
      << QStringLiteral(" order by  PD.TIPO, PD.QUANTIDADE_VARIEDADE desc");
    return L::Juntar(l);
}

QString TSysCfgLoaderVenda::SQLDescontoAcumulativoAcimaX()
{
    QStringList l = inicioDescontoVenda();
    l << QStringLiteral("   and (PD.STATUS     = ") + numeroVenda(kStatusAtivoVenda) + QStringLiteral(")")
      << QStringLiteral("   AND PD.TIPO in (") + numeroVenda(TPedidoDesconto::TPdDs_AcimaXdescontoY) + QStringLiteral(",")
             + numeroVenda(TPedidoDesconto::TPdDs_AcimaXtrocaTabela) + QStringLiteral(")")
      << QStringLiteral(" order by  PD.TIPO, PD.TRTB_QUANTIDADE desc , PD.ACIMAX_QUANTIDADE desc");
    return L::Juntar(l);
}

QString TSysCfgLoaderVenda::SQLDescontoGlobalAcimaXValor()
{
    QStringList l = inicioDescontoVenda();
    l << QStringLiteral(" AND (PD.STATUS     = ") + numeroVenda(kStatusAtivoVenda) + QStringLiteral(")")
      << QStringLiteral(" AND (PD.TIPO in (") + numeroVenda(TPedidoDesconto::TPdDs_XValorTrocaTabela)
             + QStringLiteral(") )")
      << QStringLiteral(" order by PD.VALOR_XVALOR desc");
    return L::Juntar(l);
}

QString TSysCfgLoaderVenda::SQLAutoAtendimento()
{
    return QStringLiteral(
        "select first 2 ID, FK_EMPRESA, TEMA, FK_USUARIO, CONTROLA_CAIXA, ENVIA_EMAIL_DOC, FK_TIPOPAG_PIX, "
        "FK_CONFIG_PIX, FK_TIPOPAG_DEBITO, FK_TIPOPAG_CREDITO, CANCELA_AUTO, UTILIZA_FICHA, TIPO_PESQUISA_PRODUTOS, "
        "FK_TABELA_PRECO, FK_CONSUMIDOR from SYS_TERMINALAUTO where FK_EMPRESA = :FK_EMPRESA");
}

QString TSysCfgLoaderVenda::SQLDescontoMultiProduto()
{
    // The seven multi-product kinds, 12 to 18; the extra-gift and
    // extra-discount kinds (14 and 15) come first.
    QStringList tipos;
    for (int tipo = int(TPedidoDesconto::TPdDs_MultiProduto_LeveXPagueY); tipo <= 18; ++tipo)
        tipos << numeroVenda(tipo);
    return L::Juntar({
        QStringLiteral("select "),
        QStringLiteral("  (CASE WHEN PD.TIPO in ( ") + numeroVenda(14) + QStringLiteral(",") + numeroVenda(15)
            + QStringLiteral(")"),
        QStringLiteral("        THEN 0"),
        QStringLiteral("        ELSE 1"),
        QStringLiteral("   END) as ORDEM"),
        QStringLiteral("  ,PD.*"),
        QStringLiteral(" from PEDIDO_DESCONTO PD"),
        QStringLiteral(" where ((CURRENT_DATE BETWEEN PD.DATA_INICIO and PD.DATA_FINAL) OR"),
        QStringLiteral("        ( (PD.DATA_INICIO is Null) and (PD.DATA_FINAL is Null) ))"),
        QStringLiteral("   and (PD.FK_EMPRESA = :EMPRESA)"),
        QStringLiteral("   and (PD.STATUS     = ") + numeroVenda(kStatusAtivoVenda) + QStringLiteral(")"),
        QStringLiteral("   and PD.TIPO in ( ") + tipos.join(QLatin1Char(',')) + QStringLiteral(")"),
        QStringLiteral("order by 1"),
    });
}

QString TSysCfgLoaderVenda::SQLDescontoMultiProdutoItem()
{
    return L::Juntar({
        QStringLiteral("Select"),
        QStringLiteral("    PDI.*"),
        QStringLiteral("  , COALESCE(PRO.ID, 0)                    as PRODUTO_ID"),
        QStringLiteral("  , COALESCE(PRO.DESCRICAO, PDI.DESCRICAO) as PRODUTO_DESC"),
        QStringLiteral("from PEDIDO_DESCONTO_ITEM PDI"),
        QStringLiteral("left join PRODUTO              PRO on (PRO.ID = PDI.FK_PRODUTO)"),
        QStringLiteral("where PDI.FK_PEDIDO_DESCONTO = :PEDIDO_DESCONTO"),
    });
}

QString TSysCfgLoaderVenda::SQLProcessoVenda()
{
    return L::Juntar({
        QStringLiteral("select "),
        QStringLiteral("  SCPit.*, scp.*"),
        QStringLiteral("from SYS_CONTROLE_PROCESSO_ITEM SCPit"),
        QStringLiteral("inner join SYS_CONTROLE_PROCESSO scp ON (scp.ID = SCPit.FK_SYS_CONTROLE_PROCESSO)"),
        QStringLiteral("where scp.FK_EMPRESA = :FK_EMPRESA"),
        QStringLiteral("Order by SCPit.ORDEM"),
    });
}

QString TSysCfgLoaderVenda::MensagemAutoAtendimentoDuplicado()
{
    return QStringLiteral("Existe mais de uma configuracao de autoatendimento para esta empresa.");
}

void TSysCfgLoaderVenda::LoadVenda(TSysCfgLoader *pLoader, TSysCfgAncestral *pModulos)
{
    auto *v = static_cast<TSysCfgGeralVenda *>(pModulos);
    TAbsTransaction *t = pLoader->Transaction();
    t->StartTransaction();
    try {
        TAbsMemDataSet *p = pLoader->ParametrosGeral();
        auto logico = [&](const char *c, bool d) { return pLoader->CampoAsBoolean(p, QLatin1String(c), d); };
        auto inteiro = [&](const char *c) { return pLoader->CampoAsInteger(p, QLatin1String(c)); };
        auto real = [&](const char *c) { return pLoader->CampoAsFloat(p, QLatin1String(c)); };

        v->PedidoSubstituicaoTributaria = logico("VENDA_PEDIDO_ST_CALCULA", false);
        {
            // Only an active price table is the default one.
            const QVariant tabela = L::Valor(p, QStringLiteral("FK_TABELA_PRECO"));
            const QVariant status = tabela.isNull()
                                        ? QVariant()
                                        : pLoader->DataBase()->GetLookup(tabela, QStringLiteral("ID"),
                                                                         QStringLiteral("TABELA_PRECO"),
                                                                         QStringLiteral("STATUS"), QString(), t);
            v->TabelaPrecoId = (!status.isNull() && status.toInt() == 0) ? inteiro("FK_TABELA_PRECO") : 0;
        }
        v->VendedorExterno = logico("UTILIZA_VENDEDOR_EXTERNO", false);
        v->VendedorObrigatorio = logico("PDV_VENDEDOR_OBRIGATORIO", false);
        v->VendedorExternoObrigatorio = logico("PDV_VENDEDOR_EXT_OBRIGATORIO", false);
        v->ExibeEstoqueDigitacao = logico("MOSTRAR_ESTOQUE_DIG_PED_VENDA", false);
        v->ModeloDigitacao = inteiro("MOD_DIGITACAO_PEDIDO_VENDA");
        v->ModeloDigitacaoCompra = inteiro("MOD_DIGITACAO_PEDIDO_COMPRA");
        v->AgrupamentoItens = logico("PEDIDO_AGRUPAR_ITEMS", false);
        v->UtilizaVasilhame = logico("CONTROLA_VASILHAME", false);
        v->PedidoRepresentacao = logico("PEDIDO_VENDA_REPRESENTACAO", false);
        v->OrdemServico = TInterfaceOS(inteiro("ORDEM_SERVICO_UTILIZA"));
        v->ProdutoImagemExibir = logico("PEDIDO_VENDA_IMAGEM_EXIBIR", false);
        v->CalculaVolumes = logico("PEDIDO_VENDA_CALCULA_VOLUMES", false);
        v->VisualizacaoVendCliente = TVisualizacaoVendCliente(inteiro("VENDEDOR_VISUALIZA_CLIENTE"));
        v->VisualizacaoVendVenda = TVisualizacaoVendVenda(inteiro("VENDEDOR_VISUALIZA_VENDA"));
        v->ModuloVendedor = TModuloVendedor(inteiro("VENDEDOR_MODULO_UTILIZA"));
        v->DigitaValorUnitarioComIpi = TUtlzIPIEmbutidoValUnitario(inteiro("UTILIZA_IPI_EMBUTIDO_VALOR_NOVO"));
        v->FaturaPrazoObrigatorio = logico("FATURA_PRAZO_OBRIGATORIO", false);
        v->ControlaEntrega = logico("PDV_CONTROLA_ENTREGA", false);
        v->PermiteMeiaCaixa = logico("PERMITE_MEIA_CAIXA", false);
        v->ControlaDescontoMaximo = inteiro("CONTROLA_LIMITE_DESCONTO");
        v->TravaItemRepetido = logico("TRAVA_ITEM_REPETIDO", false);
        v->ValidaVendedor = logico("VALIDA_VENDEDOR", false);
        v->UtilizarEtiquetaCodigoBarra = logico("UTILIZA_CB_FORMATADO", false);
        v->UtilizaTaxaServico = inteiro("UTILIZA_TAXA_SERVICO");
        v->TaxaServico = inteiro("FK_SERVICO_PADRAO");
        v->TaxaServicoPercentual = real("TAXA_SERVICO");
        v->UtilizaTaxaServicoCover = inteiro("UTILIZA_TAXA_SERVICO_COVER");
        v->TaxaServicoCover = inteiro("FK_SERVICO_PADRAO_COVER");
        v->TaxaServicoCoverValor = real("TAXA_SERVICO_COVER");
        v->UtilizaTaxaServicoEntrega = logico("UTILIZA_TAXA_SERVICO_ENTREGA", false);
        v->TaxaServicoEntrega = inteiro("FK_SERVICO_PADRAO_ENTREGA");
        v->TaxaServicoEntregaValor = real("TAXA_SERVICO_ENTREGA");
        v->TipoTaxaServicoEntrega = inteiro("TIPO_TAXA_ENTREGA");
        v->PizzaValor = TPizzaValor(inteiro("PIZZA_VALOR"));
        v->GeracaoSenha = TGeracaoSenha(inteiro("GERACAO_SENHA"));
        v->VendaDesconto = TVendaDescontoTipo(inteiro("TIPO_VENDA_DESCONTO"));
        v->ControleEntrega = TControleEntregaTipo(inteiro("CONTROLE_ENTREGA"));
        v->ControleEntregaFiltro = TControleEntregaFiltro(inteiro("CONTROLE_ENTREGA_FILTRO"));
        v->JuntarPedido = TPedidoJuntarTipo(inteiro("TIPO_JUNTAR_PEDIDO"));
        v->ControlaCreditoCheque = TControlaCreditoCheque(inteiro("CONTROLA_CREDITO_CHEQUE"));
        v->ControlaCreditoLocal = TControlaCreditoLocal(inteiro("CONTROLA_CREDITO_TIPO"));
        v->VerificaPedidoAbertoCliente = logico("VERIFICA_PEDIDO_ABERTO_CLIENTE", false);
        v->UtilizaCodigoPacote = logico("UTILIZA_CODIGO_CAIXA", false);
        v->TipoLista = TTipoLista(inteiro("TIPO_LISTA"));
        v->OrdemLista = TOrdemLista(inteiro("ORDEM_LISTA"));
        v->ControlaComanda = TSimNao(inteiro("CONTROLA_COMANDA"));
        v->ControlaEstoqueIngrediente = logico("CONTROLA_ESTOQUE_INGREDIENTE", false);
        v->RevisaCliente = TRevisaCadastro(inteiro("REVISAO_CADASTRO"));
        v->RevisaClienteDias = inteiro("REVISAO_DIAS");
        v->CopiaPedidoVenda = TCopiaPedidoVenda(inteiro("COPIA_PEDIDO_VENDA"));
        v->TravaValorMinVenda = TTravaValorMinVenda(inteiro("TRAVA_VALOR_MINIMO_VENDA"));
        v->TravaQtdeMinVenda = TTravaQtdeMinVenda(inteiro("TRAVA_QTDE_MINIMA_VENDA"));
        v->TravaQtdeMaxVenda = TTravaQtdeMaxVenda(inteiro("TRAVA_QTDE_MAXIMA_VENDA"));
        v->TravaMinimoVenda = v->TravaValorMinVenda == TTravaValorMinVenda::TTrvVlrMnVnd_ValorTotal
                              || v->TravaValorMinVenda == TTravaValorMinVenda::TTrvVlrMnVnd_ValorUnitario
                              || v->TravaQtdeMinVenda == TTravaQtdeMinVenda::TTrvQtdMnVnd_Sim;

        auto abrir = [&](const QString &pSQL) {
            std::unique_ptr<TAbsSQL> q(t->GetNewAbsSQL());
            q->SQL().SetText(pSQL);
            q->ExecQuery();
            return q;
        };
        auto base = [&](TDataSet *q) {
            TRecordPedidoDesconto r;
            r.EMPRESA = L::Inteiro(q, QStringLiteral("FK_EMPRESA"));
            r.ID = L::Inteiro(q, QStringLiteral("ID"));
            r.TIPO = TPedidoDesconto(L::Inteiro(q, QStringLiteral("TIPO")));
            return r;
        };

        {
            auto q = abrir(SQLDescontoGlobalQuantidade());
            for (q->First(); !q->Eof(); q->Next()) {
                v->DescontoGlobalQuantidadeAtivo = true;
                TRecordPedidoDesconto r = base(q.get());
                r.QTD_VARIEDADE = L::Inteiro(q.get(), QStringLiteral("QUANTIDADE_VARIEDADE"));
                r.TB_ORGM_VARIEDADE = L::Inteiro(q.get(), QStringLiteral("FK_TABELA_ORIGEM_VARIEDADE"));
                r.TB_VARIEDADE = L::Inteiro(q.get(), QStringLiteral("FK_TABELA_PRECO_VARIEDADE"));
                v->DescontoGlobalQuantidade.append(r);
            }
            q->Close();
        }
        {
            auto q = abrir(SQLDescontoAcumulativoAcimaX());
            for (q->First(); !q->Eof(); q->Next()) {
                TRecordPedidoDesconto r = base(q.get());
                r.PRODUTO = L::Inteiro(q.get(), QStringLiteral("FK_PRODUTO"));
                r.QTD_ACIMA = L::Real(q.get(), QStringLiteral("ACIMAX_QUANTIDADE"));
                r.QTD_DESCONTO = L::Real(q.get(), QStringLiteral("ACIMAX_DESCONTO"));
                r.QTD_TRTB = L::Real(q.get(), QStringLiteral("TRTB_QUANTIDADE"));
                r.TB_ORIGEM = L::Inteiro(q.get(), QStringLiteral("TRTB_FK_TABELA_ORIGEM"));
                r.TB_DESTINO = L::Inteiro(q.get(), QStringLiteral("TRTB_FK_TABELA_DESTINO"));
                v->DescontoAcumulativoAcimaX.append(r);
            }
            q->Close();
        }
        {
            auto q = abrir(SQLDescontoGlobalAcimaXValor());
            for (q->First(); !q->Eof(); q->Next()) {
                v->DescontoGlobalQuantidadeAtivo = true;
                TRecordPedidoDesconto r = base(q.get());
                r.XVALOR_VALOR = L::Real(q.get(), QStringLiteral("VALOR_XVALOR"));
                r.XVALOR_ORIGEM = L::Inteiro(q.get(), QStringLiteral("FK_TABELA_ORGM_XVALOR"));
                r.XVALOR_DESTINO = L::Inteiro(q.get(), QStringLiteral("FK_TABELA_DSTN_XVALOR"));
                v->DescontoGlobalAcimaXValor.append(r);
            }
            q->Close();
        }

        v->UtilizaCalculoPesoAutomatico = logico("CALCULA_PESO_AUTOMATICO", true);
        v->LancarItensKitVenda = logico("LANCAR_ITENS_KIT", true);
        v->UtilizaNroFica = TNroFichaComanda(inteiro("UTILIZA_NRO_FICHA"));
    } catch (...) {
        t->Rollback();
        throw;
    }
    t->Rollback(); // the handler only reads
}

void TSysCfgLoaderVenda::LoadVendaPDV(TSysCfgLoader *pLoader, TSysCfgAncestral *pModulos)
{
    auto *pdv = static_cast<TSysCfgGeralVendaPDV *>(pModulos);
    TAbsMemDataSet *p = pLoader->ParametrosGeral();
    auto logico = [&](const char *c, bool d) { return pLoader->CampoAsBoolean(p, QLatin1String(c), d); };
    auto inteiro = [&](const char *c) { return pLoader->CampoAsInteger(p, QLatin1String(c)); };

    pdv->ControlaTerminalEmpresa = logico("CONTROLA_TERMINAL_EMPRESA", true);
    pdv->UtilizaMesaNaComanda = logico("MESA_NA_COMANDA", false);
    pdv->PermiteDevolucaoOutraEmpresa = TPermiteDevolucaoEmpresa(inteiro("DEV_VENDA_MULT_EMPRESA"));
    pdv->RecebimentoCrediario = TPDVCrediarioRecebimento(inteiro("PDV_RECEBIMENTO_CREDIARIO"));
    pdv->DigitaHistorico = logico("DIGITA_HISTORICO", false);
    pdv->CampoChavePDV = TCampoChavePDV(inteiro("CAMPO_CHAVE_PDV"));
    pdv->ModeloConsultaProduto = inteiro("MOD_CONSULTA_PRODUTO_PDV");
}

void TSysCfgLoaderVenda::LoadAutoAtendimento(TSysCfgLoader *pLoader, TSysCfgAncestral *pModulos)
{
    auto *a = static_cast<TSysCfgGeralAutoAtendimento *>(pModulos);
    a->ID = 0;
    a->FK_Empresa = 0;
    a->FK_Usuario = 0;
    a->Tema = TTemaAutoAtendimento::TTMT_Azul;
    a->ControlaCaixa = false;
    a->EnviaEmailDoc = false;
    a->FK_TipoPag_PIX = 0;
    a->FK_Config_PIX = 0;
    a->FK_TipoPag_Debito = 0;
    a->FK_TipoPag_Credito = 0;
    a->CancelaAuto = TTempoCancelamentoPedidoOcioso::TmpCnclPedOcs_60Segundos;
    a->UtilizaFicha = false;
    a->TipoPesquisaProduto = TPesquisaProduto::PsqProd_CodigoBarraReferencia;
    a->FK_Tabela_Preco = 0;
    a->FK_Consumidor = 0;

    const int empresa = TDadosGerais::Instance()->EmpresaID();
    if (empresa < 1)
        return;

    std::unique_ptr<TAbsTransactionReadOnly> tr(pLoader->DataBase()->GetNewAbsTransactionReadOnly());
    std::unique_ptr<TAbsSQL> q(tr->GetNewAbsSQL());
    tr->StartTransaction();
    try {
        q->SQL().SetText(SQLAutoAtendimento());
        q->ParamByName(QStringLiteral("FK_EMPRESA")).SetValue(empresa);
        q->ExecQuery();
        int linhas = 0;
        for (q->First(); !q->Eof(); q->Next()) {
            ++linhas;
            if (linhas > 1)
                continue;
            const int tema = L::Inteiro(q.get(), QStringLiteral("TEMA"));
            if (tema >= 0 && tema <= 2)
                a->Tema = TTemaAutoAtendimento(tema);
            const int pesquisa = L::Inteiro(q.get(), QStringLiteral("TIPO_PESQUISA_PRODUTOS"));
            if (pesquisa >= 0 && pesquisa <= 3)
                a->TipoPesquisaProduto = TPesquisaProduto(pesquisa);
            a->ID = L::Inteiro(q.get(), QStringLiteral("ID"));
            a->FK_Empresa = L::Inteiro(q.get(), QStringLiteral("FK_EMPRESA"));
            a->FK_Usuario = L::Inteiro(q.get(), QStringLiteral("FK_USUARIO"));
            a->ControlaCaixa = L::Inteiro(q.get(), QStringLiteral("CONTROLA_CAIXA")) == 1;
            a->EnviaEmailDoc = L::Inteiro(q.get(), QStringLiteral("ENVIA_EMAIL_DOC")) == 1;
            a->FK_TipoPag_PIX = L::Inteiro(q.get(), QStringLiteral("FK_TIPOPAG_PIX"));
            a->FK_Config_PIX = L::Inteiro(q.get(), QStringLiteral("FK_CONFIG_PIX"));
            a->FK_TipoPag_Debito = L::Inteiro(q.get(), QStringLiteral("FK_TIPOPAG_DEBITO"));
            a->FK_TipoPag_Credito = L::Inteiro(q.get(), QStringLiteral("FK_TIPOPAG_CREDITO"));
            switch (L::Inteiro(q.get(), QStringLiteral("CANCELA_AUTO"))) {
            case 120:
                a->CancelaAuto = TTempoCancelamentoPedidoOcioso::TmpCnclPedOcs_120Segundos;
                break;
            case 180:
                a->CancelaAuto = TTempoCancelamentoPedidoOcioso::TmpCnclPedOcs_180Segundos;
                break;
            default:
                a->CancelaAuto = TTempoCancelamentoPedidoOcioso::TmpCnclPedOcs_60Segundos;
                break;
            }
            a->UtilizaFicha = L::Inteiro(q.get(), QStringLiteral("UTILIZA_FICHA")) != 0;
            a->FK_Tabela_Preco = L::Inteiro(q.get(), QStringLiteral("FK_TABELA_PRECO"));
            a->FK_Consumidor = L::Inteiro(q.get(), QStringLiteral("FK_CONSUMIDOR"));
        }
        q->Close();
        if (linhas > 1)
            throw TExceptionValidacao(MensagemAutoAtendimentoDuplicado());
        tr->Commit();
    } catch (...) {
        q->Close();
        tr->Rollback();
        throw;
    }
}

void TSysCfgLoaderVenda::LoadVendaEmpresa(TSysCfgLoader *pLoader, TSysCfgAncestralLista *pModulos, int pEmpresaId)
{
    auto *v = static_cast<TSysCfgEmpresaVenda *>(pModulos);
    TAbsMemDataSet *e = pLoader->ParametrosImpressoEmpresa(pEmpresaId);
    v->PedidoQtdeMaxItens = pLoader->CampoAsInteger(e, QStringLiteral("VENDA_PEDIDO_QTDE_ITEM"));
    v->VendaSemEstoque = TTravaVendaEstoque(pLoader->CampoAsInteger(e, QStringLiteral("PDV_VENDA_SEM_ESTOQUE")));
    v->ControlaProcessoVenda =
        TControleProcessoVenda(pLoader->CampoAsInteger(e, QStringLiteral("CONTROLA_PROCESSO_VENDA")));
    v->PermiteImprPed = pLoader->CampoAsBoolean(e, QStringLiteral("PERMITE_IMPRESSAO_PEDIDO"), true);

    TAbsTransaction *t = pLoader->Transaction();
    std::unique_ptr<TAbsSQL> q(t->GetNewAbsSQL());
    std::unique_ptr<TAbsSQL> itens(t->GetNewAbsSQL());
    t->StartTransaction();
    try {
        QList<TPedidoDesconto_MultiProd_Main> descontos;
        q->SQL().SetText(SQLDescontoMultiProduto());
        q->ParamByName(QStringLiteral("EMPRESA")).SetValue(pEmpresaId);
        q->ExecQuery();
        itens->SQL().SetText(SQLDescontoMultiProdutoItem());
        for (q->First(); !q->Eof(); q->Next()) {
            TDataSet *d = q.get();
            TPedidoDesconto_MultiProd_Main m;
            m.ID = L::Inteiro(d, QStringLiteral("ID"));
            m.TIPO = TPedidoDesconto(L::Inteiro(d, QStringLiteral("TIPO")));
            m.LIMITE_POR_PEDIDO = L::Inteiro(d, QStringLiteral("LIMITE_POR_PEDIDO"));
            m.DATA_INICIAL = dataHoraVenda(d, QStringLiteral("DATA_INICIO"));
            m.DATA_FINAL = dataHoraVenda(d, QStringLiteral("DATA_FINAL"));
            m.QUANTIDADE = L::Real(d, QStringLiteral("MULTI_QUANTIDADE"));
            m.QUANTIDADE_PAGAR = L::Real(d, QStringLiteral("MULTI_QUANTIDADE_PAGAR"));
            m.QUANTIDADE_BRINDE = L::Real(d, QStringLiteral("MULTI_QUANTIDADE_BRINDE"));
            m.VALOR_FIXO = L::Real(d, QStringLiteral("MULTI_VALOR_FIXO"));
            m.DESCONTO_FIXO = L::Real(d, QStringLiteral("MULTI_DESCONTO_FIXO"));
            m.DESCONTO_VARIAVEL = L::Real(d, QStringLiteral("MULTI_DESCONTO_VARIAVEL"));
            m.FK_PRODUTO_BRINDE = L::Inteiro(d, QStringLiteral("FK_PRODUTO_BRINDE"));

            itens->Close();
            itens->ParamByName(QStringLiteral("PEDIDO_DESCONTO")).SetValue(m.ID);
            itens->ExecQuery();
            for (itens->First(); !itens->Eof(); itens->Next()) {
                TPedidoDesconto_MultiProd_Produto p;
                p.PRODUTO_ID = L::Inteiro(itens.get(), QStringLiteral("PRODUTO_ID"));
                p.PRODUTO = L::Texto(itens.get(), QStringLiteral("PRODUTO_DESC"));
                const int tipo = L::Inteiro(itens.get(), QStringLiteral("TIPO"));
                if (tipo == 0)
                    m.PRODUTOS.append(p);
                else if (tipo == 1)
                    m.BRINDES.append(p);
            }
            itens->Close();
            descontos.append(m);
        }
        q->Close();
        t->Commit();
        v->Descontos = std::move(descontos);
    } catch (...) {
        itens->Close();
        q->Close();
        t->Rollback();
        throw;
    }
}

void TSysCfgLoaderVenda::LoadProcessoVendaEmpresa(TSysCfgLoader *pLoader, TSysCfgAncestralLista *pModulos,
                                                  int pEmpresaId)
{
    auto *pv = static_cast<TSysCfgEmpresaProcessoVenda *>(pModulos);
    TAbsTransaction *t = pLoader->Transaction();
    std::unique_ptr<TAbsSQL> q(t->GetNewAbsSQL());
    t->StartTransaction();
    try {
        q->SQL().SetText(SQLProcessoVenda());
        q->ParamByName(QStringLiteral("FK_EMPRESA")).SetValue(pEmpresaId);
        TSysCfgLoader::AbrirSQL(q.get());
        TDataSet *d = q.get();

        pv->ProcessosVendaOrdem.clear();
        for (q->First(); !q->Eof(); q->Next()) {
            TProcessosVendaOrdem o;
            o.Tipo = TTipoControleProcessoVenda(L::Inteiro(d, QStringLiteral("TIPO")));
            o.Utiliza = TUtilizaProcVenda(L::Inteiro(d, QStringLiteral("UTILIZA")));
            o.Ordem = L::Inteiro(d, QStringLiteral("ORDEM"));
            o.StatusPadraoInicio = L::Valor(d, QStringLiteral("FK_SITUACAO_PADRAO_INICIO"));
            o.StatusPadraoSucesso = L::Valor(d, QStringLiteral("FK_SITUACAO_PADRAO_SUCESSO"));
            o.StatusPadraoErro = L::Valor(d, QStringLiteral("FK_SITUACAO_PADRAO_ERRO"));
            o.TipoSeparacao = TTipoSeparacaoProcVenda(L::Inteiro(d, QStringLiteral("TIPO_SEPARACAO")));
            o.TipoImprNFe = TImpressaoNFeConferencia(L::Inteiro(d, QStringLiteral("CONF_IMPR_NOTA")));
            o.TipoImprETQ = TImpressaoEtqConferencia(L::Inteiro(d, QStringLiteral("CONF_IMPR_ETQ_FRETE")));
            pv->ProcessosVendaOrdem.append(o);
        }
        // The print settings and channels belong to the process header,
        // equal on every row: the last one is read.
        if (!q->IsEmpty())
            q->Last();
        auto inteiro = [&](const char *c) { return pLoader->CampoAsInteger(d, QLatin1String(c)); };
        auto logico = [&](const char *c) { return pLoader->CampoAsBoolean(d, QLatin1String(c), true); };
        TSysCfgEmpresaProcessoVendaImpressao *imp = pv->Impressao();
        imp->Separacao()->TipoImpressao =
            TImpressaoProcessoVendaSeparacaoTipo(L::Inteiro(d, QStringLiteral("SEPARACAO_TIPOIMP")));
        imp->Separacao()->LayoutID = inteiro("FK_SEPARACAO_LAYOUT");
        imp->Separacao()->DinamicoID = inteiro("FK_SEPARACAO_DINAMICO");
        imp->ConfDevolucao()->TipoImpressao =
            TImpressaoProcessoVendaConfDevolTipo(L::Inteiro(d, QStringLiteral("CONFDEVOLUCAO_TIPOIMP")));
        imp->ConfDevolucao()->LayoutID = inteiro("FK_CONFDEVOLUCAO_LAYOUT");
        imp->ConfDevolucao()->DinamicoID = inteiro("FK_CONFDEVOLUCAO_DINAMICO");
        imp->Conferencia()->DinamicoID = inteiro("FK_CONFERENCIA_DINAMICO");
        imp->ConfEntregaDevolucao()->TipoImpressao =
            TImpressaoProcessoVendaConfDevolTipo(L::Inteiro(d, QStringLiteral("CONFENTDEVOLUCAO_TIPOIMP")));
        imp->ConfEntregaDevolucao()->LayoutID = inteiro("FK_CONFENTREGADEV_LAYOUT");
        imp->ConfEntregaDevolucao()->DinamicoID = inteiro("FK_CONFENTREGADEV_DINAMICO");
        imp->ConfEntrega()->DinamicoID = inteiro("FK_CONFENTREGA_DINAMICO");
        pv->ControlaERP = logico("CHK_ERP");
        pv->ControlaCaixa = logico("CHK_CAIXA");
        pv->ControlaMobile = logico("CHK_MOBILE");
        pv->ControlaECommerce = logico("CHK_ECOMMERCE");
        q->Close();
    } catch (...) {
        q->Close();
        t->Rollback();
        throw;
    }
    t->Rollback();
}
