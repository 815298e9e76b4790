// The catalogue's lookups of whole order documents: orders to join or pay,
// sales returns, pre-orders, agreement sales, remittances, pre-sales and
// wedding lists. NRO_PEDIDO is text; SP_GET_NUMBER gives its numeric value,
// which the order and the number filters use.

#include "ui/lookup/catalogue/TPF_Consulta.h"

#include "core/config/GSysCfg.h"
#include "core/config/TSysCfg.h"
#include "core/config/TSysCfgGeral.h"
#include "core/config/TSysCfgGeralSecoes.h"
#include "core/types/CadastroTipos.h"
#include "core/types/ConfiguracaoTipos.h"
#include "core/types/Exceptions.h"
#include "core/types/TipoComum.h"
#include "ui/lookup/TConsultaGenerica.h"
#include "ui/lookup/catalogue/TPF_ConsultaComum.h"
#include "ui/lookup/catalogue/TPF_ConsultaConstrucao.h"
#include "ui/lookup/catalogue/TPF_ConsultaPedidoPartes.h"

namespace {

using namespace PartesPedido;

using C = TConstrucaoConsulta;

QString ordinalDoc(auto pValor)
{
    return QString::number(int(pValor));
}

const QString kOrdemDevolucaoDoc = QStringLiteral("Ped.DATA_SAIDA_ENTRADA desc,Ped.NRO_PEDIDO desc");

void filtroPeriodoDoc(TConsultaGenerica &c, const QString &pDescricao, const QString &pField, const QString &pFieldSQL)
{
    c.AddFiltro(pDescricao, pField, pFieldSQL, TFiltroTipo::TpFltr_DataPeriodo);
}

// The order columns and joins the payment lookups share; the register
// items bring the payment kinds. The list is cut before it is cast, so an
// order with many payment kinds cannot overflow the text.
const QString kColunasPedidoDoc = QStringLiteral(
    "  Ped.ID, Ped.NRO_PEDIDO, Ped.DATA_EMISSAO, Ped.DATA_SAIDA_ENTRADA, Ped.TOTAL_PEDIDO, Ped.STATUS, Ped.NRO_FICHA,");

QString sqlPagamentosDoc(bool pVendedor)
{
    QStringList l{QStringLiteral("select"), kColunasPedidoDoc};
    if (pVendedor)
        l << QStringLiteral("  Cad.RAZAO_SOCIAL, TpPed.DESCRICAO, (CadVend.RAZAO_SOCIAL)VENDEDOR, "
                            "(CadVendExt.RAZAO_SOCIAL)VENDEDOR_EXTERNO,")
          << QStringLiteral("  Ter.COD_TERMINAL, PedSt.DESCRICAO LKP_PEDIDO_SITUACAO,");
    else
        l << QStringLiteral("  Cad.RAZAO_SOCIAL, TpPed.DESCRICAO, Ter.COD_TERMINAL,");
    l << kPagamentos << QStringLiteral("from PEDIDO Ped") << kJoinCadastro << kJoinTipo << kJoinTerminal
      << QStringLiteral("left  join CAIXA_ITEM     CI on (Ped  .ID = CI .FK_PEDIDO)")
      << QStringLiteral("left  join TIPO_PAGAMENTO TP on (TP   .ID = CI .FK_TIPO_PAGAMENTO)");
    if (pVendedor)
        l << QStringLiteral("left  join CADASTRO CadVend    on (CadVend.ID    = Ped.FK_VENDEDOR)")
          << QStringLiteral("left  join CADASTRO CadVendExt on (CadVendExt.ID = Ped.FK_VENDEDOR_EXTERNO)")
          << QStringLiteral("left  join PEDIDO_SITUACAO PedSt on (PedSt.ID = Ped.FK_PEDIDO_SITUACAO)");
    return C::Linhas(l);
}

// The invoice number of the order: its first invoice that is not cancelled.
QString numeroNotaDoc()
{
    return QStringLiteral("(Select first 1 NT.NRO_NOTA from NOTA_FISCAL NT  Where (NT.FK_PEDIDO = Ped.ID) and "
                          "(Nt.STATUS <>") +
           QString::number(2) + QStringLiteral(") )");
}

int pedidoPagamentosDoc(const QString &pTitulo, const QString &pWhere, bool pAddFiltro, TFiltroPadrao *pFiltroPadrao,
                     bool pVendedor)
{
    TConsultaGenerica c;
    C::Definir(c, pTitulo, sqlPagamentosDoc(pVendedor), pWhere,
               pVendedor ? QStringLiteral("1,2,3,4,5,6,7,8,9,10,11,12,13") : QStringLiteral("1,2,3,4,5,6,7,8,9,10"),
               kOrdemGeral, QStringLiteral("ID"));
    c.AddColuna(QStringLiteral("Nro. Ped."), QStringLiteral("NRO_PEDIDO"), 50);
    ColunasDocumento(c, pVendedor ? 80 : 60, pVendedor ? 95 : 70);
    c.AddColuna(QStringLiteral("Pagamentos"), QStringLiteral("PAGAMENTOS"), 200);
    if (pVendedor) {
        ColunasVendedor(c);
        c.AddColuna(QStringLiteral("Situação"), QStringLiteral("LKP_PEDIDO_SITUACAO"), 150);
    }
    if (pAddFiltro) {
        FiltrosDocumento(c, false);
        c.AddFiltro(QStringLiteral("Seu Nro. Pedido"), QStringLiteral("SEU_NRO_PEDIDO"),
                    QStringLiteral("Ped.SEU_NRO_PEDIDO"), C::Texto);
        filtroPeriodoDoc(c, QStringLiteral("Data Emissão"), QStringLiteral("DATA_EMISSAO"), QStringLiteral("Ped.DATA_EMISSAO"));
        filtroPeriodoDoc(c, QStringLiteral("Data Entrada/Saida"), QStringLiteral("DATA_SAIDA_ENTRADA"),
                      QStringLiteral("Ped.DATA_SAIDA_ENTRADA"));
        if (pVendedor) {
            const QString status = QStringLiteral("Ped.STATUS = ");
            c.PopulaCmbBox(QStringLiteral("Status|Faturado"), status + ordinalDoc(TPedidoStatus::PedSt_Faturado), false,
                           true);
            c.PopulaCmbBox(QStringLiteral("Status|Baixado"), status + ordinalDoc(TPedidoStatus::PedSt_Baixado), false,
                           false);
            c.PopulaCmbBox(QStringLiteral("Status|Cancelado"), status + ordinalDoc(TPedidoStatus::PedSt_Cancelado), false,
                           false);
            c.PopulaCmbBox(QStringLiteral("Status|Todos"), QStringLiteral("1 = 1"), true, false);
            c.AddFiltro(QStringLiteral("Nro. Nota"), QStringLiteral("NRO_NOTA"), numeroNotaDoc(), C::Inteiro);
        }
        c.FiltroPadrao = pFiltroPadrao;
    }
    c.AddGetText(QStringLiteral("STATUS"), TPF_Consulta::StatusPedidoGetText);
    return TPF_ConsultaComum::ParaInteiro(c.Execute());
}

// Sales returns with their register item of a paid-back value (kind 4,
// money out); with pTodas the item is optional, so every return shows.
QString sqlDevolucoesDoc(bool pTodas)
{
    const QString recuo(33, QLatin1Char(' '));
    return C::Linhas({QStringLiteral(" Select Ped.ID, Ped.NRO_PEDIDO, Cad.RAZAO_SOCIAL, Ped.DATA_SAIDA_ENTRADA, "
                                     "Ped.TOTAL_PEDIDO"),
                      QStringLiteral(" from PEDIDO Ped"), QStringLiteral(" inner join CADASTRO Cad on (Cad.ID = Ped.FK_CADASTRO)"),
                      (pTodas ? QStringLiteral(" left  join CAIXA_ITEM") : QStringLiteral(" inner join CAIXA_ITEM")) +
                          QStringLiteral(" Cx on ( (Cx.FK_PEDIDO = Ped.ID)"),
                      recuo + QStringLiteral("and (Cx.TIPO_PAGAMENTO =") + QString::number(4) + QLatin1Char(')'),
                      recuo + QStringLiteral("and (Cx.ENTRADA_SAIDA  =") + QString::number(1) + QStringLiteral("))"),
                      QStringLiteral(" inner join TIPO_PEDIDO Tp on ( (Tp.ID = Ped.FK_TIPO_PEDIDO)"),
                      recuo + QStringLiteral("and (Tp.TIPO = ") + ordinalDoc(TTipoPedidoTipo::TpPedTp_DevVenda) +
                          QStringLiteral(") )")});
}

QVariant devolucoesDoc(const QString &pCaption, bool pTodas, const QString &pWhere, bool pFiltro,
                    const QString &pResult)
{
    TConsultaGenerica c;
    C::Definir(c, pCaption, sqlDevolucoesDoc(pTodas), pWhere, QString(), kOrdemDevolucaoDoc, pResult);
    c.AddColuna(QStringLiteral("ID"), QStringLiteral("ID"), 50);
    c.AddColuna(QStringLiteral("Nro."), QStringLiteral("NRO_PEDIDO"), 80);
    c.AddColuna(QStringLiteral("Cliente"), QStringLiteral("RAZAO_SOCIAL"), 300);
    c.AddColuna(QStringLiteral("Data"), QStringLiteral("DATA_SAIDA_ENTRADA"), 80);
    c.AddColuna(QStringLiteral("Valor"), QStringLiteral("TOTAL_PEDIDO"), 130);
    if (pFiltro) {
        FiltroRazao(c);
        FiltroNumero(c);
        filtroPeriodoDoc(c, QStringLiteral("Data"), QStringLiteral("DATA_SAIDA_ENTRADA"), QStringLiteral("Ped.DATA_SAIDA_ENTRADA"));
    }
    return c.Execute();
}

// A key or number read through its text; a text that is no whole number
// raises.
int inteiroPeloTextoDoc(const QVariant &pValor)
{
    const QString texto = TPF_ConsultaComum::ParaTexto(pValor).trimmed();
    if (texto.isEmpty())
        return 0;
    bool ok = false;
    const int n = texto.toInt(&ok);
    if (!ok)
        throw Exception(QStringLiteral("'%1' não é um valor inteiro válido").arg(texto));
    return n;
}

} // namespace

QVariant TPF_Consulta::PedidoJuncao(const QString &pTitulo, const QString &pWhere, bool pAddFiltro,
                                    const QString &pCampoRetorno, bool pConsultaAutomatica)
{
    TConsultaGenerica c;
    C::Definir(c, pTitulo,
               C::Linhas({QStringLiteral("select"),
                          QStringLiteral("  Ped.ID,Ped.FK_EMPRESA , Ped.NRO_PEDIDO, Ped.DATA_EMISSAO, "
                                         "Ped.DATA_SAIDA_ENTRADA, Ped.TOTAL_PEDIDO, Ped.STATUS, Ped.NRO_FICHA,"),
                          QStringLiteral("  Cad.RAZAO_SOCIAL,"), QStringLiteral("  TpPed.DESCRICAO, "),
                          QStringLiteral("  Ter.COD_TERMINAL"), QStringLiteral("from PEDIDO Ped"), kJoinCadastro,
                          kJoinTipo, kJoinTerminal}),
               pWhere, QString(), kOrdemGeral, pCampoRetorno);
    c.ConsultaAutomatico = pConsultaAutomatica;
    ColunaEmpresa(c);
    c.AddColuna(QStringLiteral("Nro. Ped."), QStringLiteral("NRO_PEDIDO"), 50);
    c.AddColuna(QStringLiteral("Tipo de Pedido"), QStringLiteral("DESCRICAO"), 150);
    ColunasDocumento(c);
    if (pAddFiltro) {
        FiltrosDocumento(c, true);
    }
    c.AddGetText(QStringLiteral("STATUS"), StatusPedidoGetText);
    const QVariant r = c.Execute();
    if (!r.isValid() || r.isNull())
        return 0;
    return r;
}

int TPF_Consulta::PedidoPgto(const QString &pTitulo, const QString &pWhere, bool pAddFiltro,
                             TFiltroPadrao *pFiltroPadrao)
{
    return pedidoPagamentosDoc(pTitulo, pWhere, pAddFiltro, pFiltroPadrao, false);
}

int TPF_Consulta::PedidoPgtoVendedor(const QString &pTitulo, const QString &pWhere, bool pAddFiltro,
                                     TFiltroPadrao *pFiltroPadrao)
{
    return pedidoPagamentosDoc(pTitulo, pWhere, pAddFiltro, pFiltroPadrao, true);
}

int TPF_Consulta::PedidoNumeroPedido(const QString &pWhere, bool pFiltro)
{
    return inteiroPeloTextoDoc(
        devolucoesDoc(QStringLiteral("Trocas e Devoluções"), false, pWhere, pFiltro, QStringLiteral("NRO_PEDIDO")));
}

int TPF_Consulta::PedidoDevolucaoVendaPdvID(const QString &pWhere, bool pFiltro)
{
    return inteiroPeloTextoDoc(devolucoesDoc(QStringLiteral("Trocas e Devoluções"), false, pWhere, pFiltro, QStringLiteral("ID")));
}

int TPF_Consulta::PedidoDevolucaoSimplesVendaPdvID(const QString &pWhere, bool pFiltro, bool pTrocaSimples)
{
    const QString caption = pTrocaSimples ? QStringLiteral("Trocas e Devoluções Simples")
                                          : QStringLiteral("Trocas e Devoluções Completa");
    return inteiroPeloTextoDoc(devolucoesDoc(caption, true, pWhere, pFiltro, QStringLiteral("ID")));
}

int TPF_Consulta::PedidoEncomenda(const QString &pWhere, const QString &pTitulo)
{
    TConsultaGenerica c;
    C::Definir(c, C::Titulo(pTitulo, QStringLiteral("Selecione uma Encomenda")),
               C::Linhas({QStringLiteral("Select"), QStringLiteral("  PE.VALOR_ADIANTAMENTO,"),
                          QStringLiteral("  PE.STATUS LKP_STATUS_ENCOMENDA,"), QStringLiteral("  CAD.RAZAO_SOCIAL,"),
                          QStringLiteral("  PDE.*,"), QStringLiteral("  PDV.STATUS LKP_STATUS_VENDA,"),
                          QStringLiteral("  PE.FK_PEDIDO_VENDA"), QStringLiteral("from PEDIDO_ENCOMENDA PE"),
                          QStringLiteral("INNER JOIN PEDIDO   PDE ON (PDE.ID = PE.FK_PEDIDO_ENCOMENDA)"),
                          QStringLiteral("LEFT  JOIN CADASTRO CAD ON (CAD.ID = PDE.FK_CADASTRO)"),
                          QStringLiteral("LEFT  JOIN PEDIDO   PDV ON (PDV.ID = PE.FK_PEDIDO_VENDA)")}),
               pWhere, QString(), QStringLiteral("PDE.DATA_EMISSAO desc, PDE.NRO_Pedido Desc"), QStringLiteral("ID"));
    c.AddColuna(QStringLiteral("Nro Pedido"), QStringLiteral("NRO_PEDIDO"), 60);
    c.AddColuna(QStringLiteral("Razão Social"), QStringLiteral("RAZAO_SOCIAL"), 180);
    c.AddColuna(QStringLiteral("Data Emissão"), QStringLiteral("DATA_EMISSAO"), 77);
    c.AddColuna(QStringLiteral("Data Previsão"), QStringLiteral("DATA_PREVISAO"), 77);
    c.AddColuna(QStringLiteral("Vl. Total"), QStringLiteral("TOTAL_PEDIDO"), 100);
    c.AddColuna(QStringLiteral("Status"), QStringLiteral("LKP_STATUS_ENCOMENDA"), 100);
    c.AddColuna(QStringLiteral("Status Ped. Enc."), QStringLiteral("STATUS"), 100);
    c.AddColuna(QStringLiteral("Status Ped. Vend."), QStringLiteral("LKP_STATUS_VENDA"), 100);
    c.AddColuna(QStringLiteral("Observacao"), QStringLiteral("OBSERVACAO"), 250);
    c.AddFiltro(QStringLiteral("Código"), QStringLiteral("ID"), QStringLiteral("PDE.ID"), C::Inteiro);
    c.AddFiltro(QStringLiteral("Nro Pedido"), QStringLiteral("NRO_PEDIDO"), QStringLiteral("PDE.NRO_PEDIDO"), C::Texto);
    c.AddFiltro(QStringLiteral("Cliente"), QStringLiteral("RAZAO_SOCIAL"), QStringLiteral("CAD.RAZAO_SOCIAL"), C::Texto);
    filtroPeriodoDoc(c, QStringLiteral("Data Emissão"), QStringLiteral("DATA_EMISSAO"), QStringLiteral("PDE.DATA_EMISSAO"));
    filtroPeriodoDoc(c, QStringLiteral("Data Previsão"), QStringLiteral("DATA_PREVISAO"), QStringLiteral("PDE.DATA_PREVISAO"));
    filtroPeriodoDoc(c, QStringLiteral("Data Entrada/Saida"), QStringLiteral("DATA_SAIDA_ENTRADA"),
                  QStringLiteral("PDE.DATA_SAIDA_ENTRADA"));
    c.AddGetText(QStringLiteral("STATUS"), StatusPedidoGetText);
    c.AddGetText(QStringLiteral("LKP_STATUS_VENDA"), StatusPedidoGetText);
    c.AddGetText(QStringLiteral("LKP_STATUS_ENCOMENDA"), StatusEncomendaGetText);
    return TPF_ConsultaComum::ParaInteiro(c.Execute());
}

int TPF_Consulta::PedidoConvenio(const QString &pWhere)
{
    TConsultaGenerica c;
    C::Definir(c, QStringLiteral("Consulta de Pedidos de Convenio"),
               C::Linhas({QStringLiteral("select distinct"), QStringLiteral("  Ped.ID, Ped.NRO_PEDIDO, Ped.DATA_EMISSAO,"),
                          QStringLiteral("  (Emp.RAZAO_SOCIAL)Cliente,"), QStringLiteral("  (Cad.RAZAO_SOCIAL)Conveniado,"),
                          QStringLiteral("  Ped.TOTAL_PEDIDO"), QStringLiteral("from PEDIDO Ped"),
                          QStringLiteral("inner join CAIXA_ITEM CxIt on (Ped.id         = CxIt.fk_pedido   and "
                                         "CxIt.fk_tipo_pagamento  = 7)"),
                          QStringLiteral("inner join CADASTRO_CREDIARIO CC on (CC.fk_cadastro = Ped .fk_cadastro and "
                                         "CC  .empresa_conveniada = 'S')"),
                          QStringLiteral("inner join CADASTRO Cad on (Cad.ID = Ped.FK_CADASTRO)"),
                          QStringLiteral("inner join CADASTRO Emp on (Emp.ID = CC  .fk_emprego)")}),
               C::Filtro(pWhere, QStringLiteral(" and  "),
                         QStringLiteral("Ped.STATUS <> ") + ordinalDoc(TPedidoStatus::PedSt_Faturado)),
               QString(), QStringLiteral("Ped.NRO_PEDIDO"), QStringLiteral("ID"));
    c.AddColuna(QStringLiteral("Cod. Pedido"), QStringLiteral("ID"), 80);
    c.AddColuna(QStringLiteral("Nro. Pedido"), QStringLiteral("NRO_PEDIDO"), 80);
    c.AddColuna(QStringLiteral("Data Emissao"), QStringLiteral("DATA_EMISSAO"), 100);
    c.AddColuna(QStringLiteral("Cliente"), QStringLiteral("CLIENTE"), 250);
    c.AddColuna(QStringLiteral("Conveniado"), QStringLiteral("CONVENIADO"), 250);
    c.AddColuna(QStringLiteral("Total Ped."), QStringLiteral("TOTAL_PEDIDO"), 100);
    c.AddFiltro(QStringLiteral("Cod. Pedido"), QStringLiteral("ID"), QStringLiteral("Ped.ID"), C::Inteiro);
    c.AddFiltro(QStringLiteral("Nro. Pedido"), QStringLiteral("NRO_PEDIDO"), QStringLiteral("Ped.NRO_PEDIDO"), C::Inteiro);
    filtroPeriodoDoc(c, QStringLiteral("Data Emissao"), QStringLiteral("DATA_EMISSAO"), QStringLiteral("Ped.DATA_EMISSAO"));
    c.AddFiltro(QStringLiteral("Cliente"), QStringLiteral("Cliente"), QStringLiteral("Emp.RAZAO_SOCIAL"), C::Texto);
    c.AddFiltro(QStringLiteral("Conveniado"), QStringLiteral("Conveniado"), QStringLiteral("Cad.RAZAO_SOCIAL"), C::Texto);
    return TPF_ConsultaComum::ParaInteiro(c.Execute());
}

int TPF_Consulta::PedidoRemessa(const QString &pWhere)
{
    const QString where = QStringLiteral("TpPed.TIPO = ") + ordinalDoc(TTipoPedidoTipo::TpPedTp_Remessa) +
                          QStringLiteral(" and Ped.FK_CADASTRO = ") + pWhere;
    return TPF_ConsultaComum::ParaInteiro(
        Pedido(QStringLiteral("Pedido de Remessa"), where, true, QStringLiteral("ID"), false, false));
}

int TPF_Consulta::preVenda(const QString &pWhere)
{
    TConsultaGenerica c;
    C::Definir(c, QStringLiteral("Consulta de PRE-VENDA"),
               C::Linhas({QStringLiteral("select"), QStringLiteral("vp.*,"), QStringLiteral("cad.RAZAO_SOCIAL,"),
                          QStringLiteral("Ter.COD_TERMINAL"), QStringLiteral("from VENDA_PRE vp"),
                          QStringLiteral("left join CADASTRO Cad on (Cad.ID = vp.FK_CADASTRO)"),
                          QStringLiteral("inner join TERMINAL Ter on (Ter.ID = vp.FK_TERMINAL)")}),
               pWhere, QString(), QStringLiteral("DATA_EMISSAO DESC"), QStringLiteral("ID"));
    c.AddColuna(QStringLiteral("PV"), QStringLiteral("NRO_PREVENDA"), 150);
    c.AddColuna(QStringLiteral("Razão social"), QStringLiteral("RAZAO_SOCIAL"), 300);
    c.AddColuna(QStringLiteral("Dt. Emissão"), QStringLiteral("DATA_EMISSAO"), 75);
    c.AddColuna(QStringLiteral("Nro. Caixa"), QStringLiteral("COD_TERMINAL"), 60);
    c.AddColuna(QStringLiteral("Total Pedido"), QStringLiteral("TOTAL_PEDIDO"), 75);
    return TPF_ConsultaComum::ParaInteiro(c.Execute());
}

int TPF_Consulta::ListaCasamento(const QString &pWhere, const QString &pTitulo)
{
    // Active wedding lists (kind 8).
    QString filtro = QStringLiteral("PL.TIPO   = ") + QString::number(8) + QStringLiteral("\rand PL.STATUS = ") +
                     QString::number(0);
    if (!pWhere.isEmpty())
        filtro += QStringLiteral(" and ") + pWhere;
    TConsultaGenerica c;
    C::Definir(c, C::Titulo(pTitulo, QStringLiteral("Consulta de Listas de Casamento")),
               QStringLiteral("SELECT * FROM PRODUTO_LISTA PL"), filtro, QString(), QStringLiteral("PL.DESCRICAO"),
               QStringLiteral("ID"));
    c.AddColuna(QStringLiteral("ID"), QStringLiteral("ID"), 100);
    c.AddColuna(QStringLiteral("Descrição"), QStringLiteral("DESCRICAO"), 300);
    c.AddColuna(QStringLiteral("Data Evento"), QStringLiteral("DATA_EVENTO"), 150);
    c.AddFiltro(QStringLiteral("Descrição"), QStringLiteral("DESCRICAO"), QStringLiteral("PL.DESCRICAO"), C::Texto);
    c.AddFiltro(QStringLiteral("ID"), QStringLiteral("ID"), QStringLiteral("PL.ID"), C::Inteiro);
    return TPF_ConsultaComum::ParaInteiro(c.Execute());
}
