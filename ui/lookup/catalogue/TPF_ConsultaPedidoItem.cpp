// The catalogue's lookups inside and around an order: its items, the
// serials a sale may put under warranty, delivery days, open purchases of a
// product, supplier orders for a price update, situations, order types and
// queue places.

#include "ui/lookup/catalogue/TPF_Consulta.h"

#include "core/data/TPF_DataBase.h"
#include "core/types/CadastroTipos.h"
#include "core/types/ConfiguracaoTipos.h"
#include "core/types/TDadosGerais.h"
#include "core/types/TipoComum.h"
#include "ui/lookup/TConsultaGenerica.h"
#include "ui/lookup/catalogue/TPF_ConsultaComum.h"
#include "ui/lookup/catalogue/TPF_ConsultaConstrucao.h"

namespace {

using C = TConstrucaoConsulta;

void filtraNumeroItem(QString &pFiltro, const QString &pCampo, int pNumero)
{
    TPF_DataBase::FiltraNro(pFiltro, pCampo, double(pNumero), TNumericoFiltro::Igual);
}

// A code and a description, as the small registers show them.
void colunasCodigoDescricaoItem(TConsultaGenerica &c)
{
    c.AddColuna(QStringLiteral("Código"), QStringLiteral("ID"), 53);
    c.AddColuna(QStringLiteral("Descrição"), QStringLiteral("DESCRICAO"), 260);
}

void filtrosCodigoDescricaoItem(TConsultaGenerica &c, const QString &pAlias)
{
    c.AddFiltro(QStringLiteral("Descrição"), QStringLiteral("DESCRICAO"), pAlias + QStringLiteral(".DESCRICAO"), C::Texto);
    c.AddFiltro(QStringLiteral("Código"), QStringLiteral("ID"), pAlias + QStringLiteral(".ID"), C::Inteiro);
}

} // namespace

int TPF_Consulta::PedidoItem(int pPedidoId, const QString &pWhere, bool pConsultaAutomatica)
{
    const QString recuo(8, QLatin1Char(' '));
    QString filtro = C::Caixa() + QStringLiteral("(Ped.FK_PEDIDO =") + QString::number(pPedidoId) + QLatin1Char(')');
    if (!pWhere.isEmpty())
        filtro += QLatin1Char('\r') + pWhere;
    TConsultaGenerica c;
    // One row per item, with the greatest of its product's unit barcodes.
    C::Definir(c, QStringLiteral("Itens do Pedido"),
               C::Linhas({QStringLiteral(" Select "), recuo + QStringLiteral("Ped.ID,"),
                          recuo + QStringLiteral("Ped.SEQUENCIA,"), recuo + QStringLiteral("Pr.ID LKP_PRODUTO_ID,"),
                          recuo + QStringLiteral("Pr.DESCRICAO,"), recuo + QStringLiteral("Ped.QUANTIDADE,"),
                          recuo + QStringLiteral("Max(CB.CODIGO_BARRA) CODIGO_BARRAS,"),
                          recuo + QStringLiteral("Pr.Referencia REFERENCIA"), QStringLiteral(" from Pedido_Item Ped"),
                          QStringLiteral(" inner join produto pr on (ped.FK_PRODUTO = pr.ID)"),
                          QStringLiteral(" inner join PRODUTO_CODIGO_BARRA CB on (CB.FK_PRODUTO = pr.ID)")}),
               filtro, QStringLiteral("1,2,3,4,5,7"), QStringLiteral("Ped.SEQUENCIA"), QStringLiteral("ID"));
    c.ConsultaAutomatico = pConsultaAutomatica;
    c.AddColuna(QStringLiteral("Sequência"), QStringLiteral("SEQUENCIA"), 60);
    c.AddColuna(QStringLiteral("Cód. Prod."), QStringLiteral("LKP_PRODUTO_ID"), 60);
    c.AddColuna(QStringLiteral("Cód Barras"), QStringLiteral("CODIGO_BARRAS"), 100);
    c.AddColuna(QStringLiteral("Referência"), QStringLiteral("REFERENCIA"), 90);
    c.AddColuna(QStringLiteral("Produto"), QStringLiteral("DESCRICAO"), 300);
    c.AddColuna(QStringLiteral("Quantidade"), QStringLiteral("QUANTIDADE"), 110);
    if (!pConsultaAutomatica) {
        c.AddFiltro(QStringLiteral("Sequência"), QStringLiteral("SEQUENCIA"), QStringLiteral("Ped.SEQUENCIA"), C::Inteiro);
        c.AddFiltro(QStringLiteral("Cód. Prod."), QStringLiteral("LKP_PRODUTO_ID"), QStringLiteral("Pr.ID"), C::Inteiro);
        c.AddFiltro(QStringLiteral("Descricao"), QStringLiteral("DESCRICAO"), QStringLiteral("Pr.DESCRICAO"), C::Texto);
    }
    return TPF_ConsultaComum::ParaInteiro(c.Execute());
}

int TPF_Consulta::PedidoProduto(const QString &pWhere)
{
    // Active products with something of the item still to deliver.
    const QString filtro =
        pWhere.trimmed().isEmpty()
            ? QStringLiteral("Pr.STATUS = 0 and ((PI.QUANTIDADE - coalesce(Ent.TOTAL_ENTREGUE,0)) > 0)")
            : pWhere + QStringLiteral(" and  Pr.STATUS = 0 and ((PI.QUANTIDADE -coalesce(Ent.TOTAL_ENTREGUE,0)) > 0)");
    TConsultaGenerica c;
    C::Definir(c, QStringLiteral("Consulta de Itens do Pedido"),
               C::Linhas({QStringLiteral("select"),
                          QStringLiteral("PI.ID,PI.SEQUENCIA, Pr.ID prid, Pr.DESCRICAO, (PI.QUANTIDADE - "
                                         "coalesce(Ent.TOTAL_ENTREGUE,0))DISPONIVEL"),
                          QStringLiteral("from PRODUTO Pr"), QStringLiteral("inner join PEDIDO_ITEM PI on  (PI.FK_PRODUTO = Pr.ID)"),
                          QStringLiteral("left join (SELECT E.FK_PEDIDO_ITEM, SUM(coalesce(E.QUANTIDADE,0))TOTAL_ENTREGUE "
                                         "from  PEDIDO_ENTREGA E group by 1)Ent on (Ent.FK_PEDIDO_ITEM = PI.ID) ")}),
               filtro, QString(), QStringLiteral("Pr.DESCRICAO"), QStringLiteral("ID"));
    c.AddColuna(QStringLiteral("ID"), QStringLiteral("ID"), 70);
    c.AddColuna(QStringLiteral("Sequência"), QStringLiteral("SEQUENCIA"), 70);
    c.AddColuna(QStringLiteral("Cód. Produto"), QStringLiteral("PRID"), 70);
    c.AddColuna(QStringLiteral("Descrição"), QStringLiteral("DESCRICAO"), 410);
    c.AddColuna(QStringLiteral("Quantidade Disponível"), QStringLiteral("DISPONIVEL"), 70);
    c.AddFiltro(QStringLiteral("Descrição"), QStringLiteral("DESCRICAO"), QStringLiteral("Pr.DESCRICAO"), C::Texto);
    c.AddFiltro(QStringLiteral("Cód. Produto"), QStringLiteral("PRID"), QStringLiteral("PR.ID"), C::Inteiro);
    c.AddFiltro(QStringLiteral("ID"), QStringLiteral("ID"), QStringLiteral("PI.ID"), C::Inteiro);
    return TPF_ConsultaComum::ParaInteiro(c.Execute());
}

int TPF_Consulta::ItensGarantiaVenda(int pPedidoId)
{
    // A serial is free unless a sale of the product that is not cancelled
    // already holds it under warranty.
    const QString livre = C::Linhas(
        {QStringLiteral(" Not(Exists(Select PV.ID from PEDIDO_ITEM Pi"),
         QStringLiteral("Inner join PEDIDO Pv on (Pv.ID = Pi.FK_PEDIDO)"),
         QStringLiteral("Inner join PEDIDO_ITEM_GARANTIA Gar on (Gar.FK_PEDIDO_ITEM = Pi.ID)"),
         QStringLiteral("inner join TIPO_PEDIDO TpPed on ((TpPed.ID = Pv.FK_TIPO_PEDIDO) and (TpPed.TIPO = ") +
             QString::number(int(TTipoPedidoTipo::TpPedTp_Venda)) + QStringLiteral("))"),
         QStringLiteral("Where(Pi.FK_PRODUTO = Pr.ID) and (PV.STATUS <> ") +
             QString::number(int(TPedidoStatus::PedSt_Cancelado)) +
             QStringLiteral(") and (Gar.FK_PRODUTO_NRO_SERIE = NRO.ID) ))")});
    TConsultaGenerica c;
    C::Definir(c, QStringLiteral("Itens do Pedido"),
               C::Linhas({QStringLiteral("Select DISTINCT"), QStringLiteral(" Pr.ID,"), QStringLiteral(" Pr.DESCRICAO,"),
                          QStringLiteral(" (Nro.ID)NRO_ID,"), QStringLiteral(" Nro.NRO_SERIE"), QStringLiteral(" from produto Pr "),
                          QStringLiteral(" inner join produto_nro_serie Nro on (Pr.ID = Nro.FK_PRODUTO)"),
                          QStringLiteral(" inner join pedido_item PedIt on(PedIt.FK_PRODUTO = Pr.ID) and (PedIt.FK_PEDIDO =") +
                              QString::number(pPedidoId) + QLatin1Char(')')}),
               livre, QString(), QStringLiteral("Nro.NRO_SERIE"), QStringLiteral("NRO_ID"));
    c.AddColuna(QStringLiteral("Cod"), QStringLiteral("ID"), 50);
    c.AddColuna(QStringLiteral("Produto"), QStringLiteral("DESCRICAO"), 300);
    c.AddColuna(QStringLiteral("Nro Serie"), QStringLiteral("NRO_SERIE"), 50);
    return TPF_ConsultaComum::ParaInteiro(c.Execute());
}

QDate TPF_Consulta::PedidoEntregaDatas(int pPedidoID)
{
    QString filtro;
    filtraNumeroItem(filtro, QStringLiteral("PedItem.FK_PEDIDO"), pPedidoID);
    TConsultaGenerica c;
    C::Definir(c, QStringLiteral("Selecione Data da Entrega"),
               C::Linhas({QStringLiteral("select DISTINCT Cast(PedEnt.DATA_HORA as date) DATA"),
                          QStringLiteral("from PEDIDO_ENTREGA PedEnt"),
                          QStringLiteral("inner join PEDIDO_ITEM PedItem on (PedEnt.FK_PEDIDO_ITEM = PedItem.ID)")}),
               filtro, QString(), QStringLiteral("1"), QStringLiteral("DATA"));
    c.AddColuna(QStringLiteral("Abertura"), QStringLiteral("DATA"), 200);
    const QVariant r = c.Execute();
    if (!r.isValid() || r.isNull())
        return QDate();
    return r.toDate();
}

int TPF_Consulta::PedidoCompraUltimoPorProdutoAberto(int pProdutoId, int pQtdePedido, int pEmpresa)
{
    QString filtro;
    filtraNumeroItem(filtro, QStringLiteral("Ped.FK_EMPRESA"), pEmpresa != 0 ? pEmpresa : TDadosGerais::Instance()->EmpresaID());
    filtraNumeroItem(filtro, QStringLiteral("PedIt.FK_PRODUTO"), pProdutoId);
    const QList<int> abertos{int(TPedidoStatus::PedSt_Aberto), int(TPedidoStatus::PedSt_Digitacao)};
    TPF_DataBase::FiltraNros(filtro, QStringLiteral("Ped.STATUS"), &abertos);
    filtraNumeroItem(filtro, QStringLiteral("TpPed.TIPO"), int(TTipoPedidoTipo::TpPedTp_Compra));
    TConsultaGenerica c;
    C::Definir(c, TConsultaGenerica::PadronizaCaptionComESCPraSair(QStringLiteral("Últimas entradas do produto em aberto")),
               C::Linhas({QStringLiteral("select first ") + QString::number(pQtdePedido),
                          QStringLiteral("  Ped.ID, Ped.NRO_PEDIDO, Ped.DATA_EMISSAO, Ped.DATA_PREVISAO, "
                                         "Ped.DATA_SAIDA_ENTRADA,"),
                          QStringLiteral("  Cad.RAZAO_SOCIAL,"), QStringLiteral("  PedIt.QUANTIDADE, PedIt.VALOR_UNITARIO"),
                          QStringLiteral("from PEDIDO_ITEM PedIt"),
                          QStringLiteral("inner join PEDIDO      Ped   on (Ped.ID   = PedIt.FK_PEDIDO)"),
                          QStringLiteral("inner join TIPO_PEDIDO TpPed on (TpPed.ID = Ped.FK_TIPO_PEDIDO)"),
                          QStringLiteral("inner join CADASTRO    Cad   on (Cad.ID   = Ped.FK_CADASTRO)")}),
               filtro, QString(), QStringLiteral("Ped.DATA_SAIDA_ENTRADA desc, Ped.NRO_PEDIDO desc"), QStringLiteral("ID"));
    c.AddColuna(QStringLiteral("Pedido"), QStringLiteral("NRO_PEDIDO"), 50);
    c.AddColuna(QStringLiteral("Razão social"), QStringLiteral("RAZAO_SOCIAL"), 300);
    c.AddColuna(QStringLiteral("Dt. Emissão"), QStringLiteral("DATA_EMISSAO"), 75);
    c.AddColuna(QStringLiteral("Dt. Previsão"), QStringLiteral("DATA_PREVISAO"), 75);
    c.AddColuna(QStringLiteral("Dt. Ent./Sai."), QStringLiteral("DATA_SAIDA_ENTRADA"), 75);
    c.AddColuna(QStringLiteral("Qtde."), QStringLiteral("QUANTIDADE"), 60);
    c.AddColuna(QStringLiteral("Vl. Unitário"), QStringLiteral("VALOR_UNITARIO"), 60);
    return TPF_ConsultaComum::ParaInteiro(c.Execute());
}

int TPF_Consulta::PedidoCompraPrecoEmLote(const QString &pWhere)
{
    TConsultaGenerica c;
    C::Definir(c, QStringLiteral("Consulta de Pedido de Compra"),
               C::Linhas({QStringLiteral("Select ped.NRO_PEDIDO,"), QStringLiteral("(ped.ID) LKP_PEDIDOID, "),
                          QStringLiteral("ped.SEU_NRO_PEDIDO,"), QStringLiteral("ped.DATA_SAIDA_ENTRADA,"),
                          QStringLiteral("(cad.FANTASIA)LKP_FANTASIA"), QStringLiteral("from PEDIDO Ped"),
                          QStringLiteral("inner join CADASTRO cad on (Cad.Id = ped.FK_CADASTRO and cad.CHK_FORNECEDOR = 'S')"),
                          QStringLiteral("inner join PEDIDO_ITEM PdItem on (PdItem.FK_PEDIDO = Ped.ID)")}),
               pWhere, QStringLiteral("ped.NRO_PEDIDO,ped.ID,ped.SEU_NRO_PEDIDO,ped.DATA_SAIDA_ENTRADA,cad.FANTASIA"),
               QStringLiteral("ped.DATA_SAIDA_ENTRADA desc, FANTASIA"), QStringLiteral("LKP_PEDIDOID"));
    c.AddColuna(QStringLiteral("Data  Entrada"), QStringLiteral("DATA_SAIDA_ENTRADA"), 80);
    c.AddColuna(QStringLiteral("Nro. Pedido"), QStringLiteral("NRO_PEDIDO"), 70);
    c.AddColuna(QStringLiteral("Seu Nro. Ped."), QStringLiteral("SEU_NRO_PEDIDO"), 70);
    c.AddColuna(QStringLiteral("Fornecedor"), QStringLiteral("LKP_FANTASIA"), 300);
    c.AddFiltro(QStringLiteral("Nro Pedido"), QStringLiteral("NRO_PEDIDO"), QStringLiteral("Ped.NRO_PEDIDO"), C::Texto);
    c.AddFiltro(QStringLiteral("Seu Nro Pedido"), QStringLiteral("SEU_NRO_PEDIDO"), QStringLiteral("Ped.SEU_NRO_PEDIDO"),
                C::Texto);
    return TPF_ConsultaComum::ParaInteiro(c.Execute());
}

int TPF_Consulta::PedidoSituacao(const QString &pWhere)
{
    TConsultaGenerica c;
    C::Definir(c, QStringLiteral("Selecione a Situação do Pedido"), QStringLiteral("select * from PEDIDO_SITUACAO PedSt"),
               pWhere, QString(), QStringLiteral("PedSt.ID"), QStringLiteral("ID"));
    colunasCodigoDescricaoItem(c);
    filtrosCodigoDescricaoItem(c, QStringLiteral("PedSt"));
    return TPF_ConsultaComum::ParaInteiro(c.Execute());
}

int TPF_Consulta::TipoPedidoSelecao(const QString &pWhere, bool pAddFiltro, bool pConsultaAutomatica)
{
    TConsultaGenerica c;
    C::Definir(c, QStringLiteral("Selecione o Tipo de Pedido"), QStringLiteral("select * from TIPO_PEDIDO TpPed"), pWhere,
               QString(), QStringLiteral("TpPed.ID"), QStringLiteral("ID"));
    c.ConsultaAutomatico = pConsultaAutomatica;
    colunasCodigoDescricaoItem(c);
    if (pAddFiltro)
        filtrosCodigoDescricaoItem(c, QStringLiteral("TpPed"));
    return TPF_ConsultaComum::ParaInteiro(c.Execute());
}

int TPF_Consulta::TipoPedidoSelecao(const QList<TTipoPedidoTipo> &pTipo, const QString &pWhere,
                                    bool pConsultaAutomatica)
{
    QString where;
    if (!pTipo.isEmpty()) {
        QStringList tipos;
        for (TTipoPedidoTipo t : pTipo)
            tipos << QString::number(int(t));
        where = QStringLiteral("TpPed.TIPO in (") + tipos.join(QStringLiteral(", ")) + QLatin1Char(')');
    }
    if (!pWhere.isEmpty())
        where = where.isEmpty() ? pWhere : where + QStringLiteral(" AND ") + pWhere;
    return TipoPedidoSelecao(where, false, pConsultaAutomatica);
}

int TPF_Consulta::PedidoFilaTipo()
{
    TConsultaGenerica c;
    C::Definir(c, QStringLiteral("Carrinho - Consulta de Localização"), QStringLiteral("select PFT.* from PEDIDO_FILA_TIPO PFT"),
               QString(), QString(), QStringLiteral("PFT.DESCRICAO"), QStringLiteral("ID"));
    colunasCodigoDescricaoItem(c);
    filtrosCodigoDescricaoItem(c, QStringLiteral("PFT"));
    return TPF_ConsultaComum::ParaInteiro(c.Execute());
}
