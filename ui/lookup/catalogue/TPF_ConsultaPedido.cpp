// The order lookups of the catalogue: orders of every kind, their items and
// the payment terms of a client's recent orders. NRO_PEDIDO is text; its
// numeric value (SP_GET_NUMBER) orders and filters the numbers.

#include "ui/lookup/catalogue/TPF_Consulta.h"

#include "core/config/GSysCfg.h"
#include "core/config/TSysCfg.h"
#include "core/config/TSysCfgGeral.h"
#include "core/config/TSysCfgGeralSecoes.h"
#include "core/data/TPF_DataBase.h"
#include "core/types/CadastroTipos.h"
#include "core/types/ConfiguracaoTipos.h"
#include "core/types/Exceptions.h"
#include "core/types/NotaFiscalTipos.h"
#include "core/types/TDadosGerais.h"
#include "core/types/TipoComum.h"
#include "ui/lookup/TConsultaGenerica.h"
#include "ui/lookup/catalogue/TPF_ConsultaComum.h"
#include "ui/lookup/catalogue/TPF_ConsultaConstrucao.h"
#include "ui/lookup/catalogue/TPF_ConsultaPedidoPartes.h"

namespace {

using namespace PartesPedido;
using C = TConstrucaoConsulta;

const QString kOrdemCurta = QStringLiteral("Ped.DATA_EMISSAO desc, Ped.NRO_PEDIDO desc");

QString ordinalPedido(auto pValor)
{
    return QString::number(int(pValor));
}

// Only the current company's orders when returns may not come from another.
void filtroEmpresa(QString &pWhere)
{
    if (!OutraEmpresa())
        TPF_DataBase::FiltraNro(pWhere, QStringLiteral("Ped.FK_EMPRESA"), double(TDadosGerais::Instance()->EmpresaID()),
                                TNumericoFiltro::Igual);
}

const QString kJoinVendedores =
    QStringLiteral("left  join CADASTRO    CadVend    on (CadVend.ID    = Ped.FK_VENDEDOR)\r"
                   "left  join CADASTRO    CadVendExt on (CadVendExt.ID = Ped.FK_VENDEDOR_EXTERNO)");
const QString kColunasVendedores = QStringLiteral("  (CadVend.RAZAO_SOCIAL)VENDEDOR, (CadVendExt.RAZAO_SOCIAL)VENDEDOR_EXTERNO,");

// The ticket-number family: ticket column and filter by pNroFicha, filters
// by pAddFiltro.
struct TFicha
{
    bool AddFiltro = true;
    bool NroFicha = true;
    int LarguraTotal = 60;
    int LarguraStatus = 70;
};

void colunasFicha(TConsultaGenerica &c, const TFicha &f)
{
    if (f.NroFicha)
        c.AddColuna(QStringLiteral("Nro. Ficha."), QStringLiteral("NRO_FICHA"), 60);
    c.AddColuna(QStringLiteral("Nro. Ped."), QStringLiteral("NRO_PEDIDO"), 50);
    c.AddColuna(QStringLiteral("Razão social"), QStringLiteral("RAZAO_SOCIAL"), 300);
    c.AddColuna(QStringLiteral("Dt. Emissão"), QStringLiteral("DATA_EMISSAO"), 75);
    c.AddColuna(QStringLiteral("Total"), QStringLiteral("TOTAL_PEDIDO"), f.LarguraTotal);
    c.AddColuna(QStringLiteral("Nro. Caixa"), QStringLiteral("COD_TERMINAL"), 60);
    c.AddColuna(QStringLiteral("Status"), QStringLiteral("STATUS"), f.LarguraStatus);
}

void filtrosFicha(TConsultaGenerica &c, const TFicha &f)
{
    if (!f.AddFiltro)
        return;
    if (f.NroFicha)
        c.AddFiltro(QStringLiteral("Nro. Ficha."), QStringLiteral("NRO_FICHA"), QStringLiteral("PED.NRO_FICHA"), TFiltroTipo::TpFltr_Texto);
    FiltroNumero(c);
    FiltroRazao(c);
}

// The plain order columns of the ticket family, in the order the grouping
// of the payment lookups counts them.
const QString kColunasFicha =
    QStringLiteral("  Ped.ID, Ped.NRO_PEDIDO, Ped.DATA_EMISSAO, Ped.DATA_SAIDA_ENTRADA, Ped.TOTAL_PEDIDO, Ped.STATUS, "
                   "Ped.NRO_FICHA,\r  Cad.RAZAO_SOCIAL, TpPed.DESCRICAO, Ter.COD_TERMINAL");

// The payment types of the order's pre-register items.
const QString kJoinPagamentos =
    QStringLiteral("left  join PRE_CAIXA_ITEM PCI on (PCI.FK_PEDIDO = Ped.ID)\r"
                   "left  join TIPO_PAGAMENTO TP  on (TP.ID = PCI.FK_TIPO_PAGAMENTO)");

int pedidoPagamentos(const QString &pTitulo, const QString &pWhere, const TFicha &f, bool pVendedor)
{
    QStringList sql{QStringLiteral("select"), kColunasFicha + QLatin1Char(',')};
    if (pVendedor)
        sql << kColunasVendedores << QStringLiteral("  PedSt.DESCRICAO LKP_PEDIDO_SITUACAO,");
    sql << kPagamentos << QStringLiteral("from PEDIDO Ped") << kJoinCadastro << kJoinTipo << kJoinTerminal
        << kJoinPagamentos;
    if (pVendedor)
        sql << kJoinVendedores << QStringLiteral("left  join PEDIDO_SITUACAO PedSt on (PedSt.ID = Ped.FK_PEDIDO_SITUACAO)");
    TConsultaGenerica c;
    C::Definir(c, pTitulo, C::Linhas(sql), pWhere, QString(), kOrdemCurta, QStringLiteral("ID"));
    c.vDefinicao.SQLAgrupamento = pVendedor ? QStringLiteral("1,2,3,4,5,6,7,8,9,10,11,12,13")
                                            : QStringLiteral("1,2,3,4,5,6,7,8,9,10");
    colunasFicha(c, f);
    c.AddColuna(QStringLiteral("Pagamentos"), QStringLiteral("PAGAMENTOS"), 200);
    if (pVendedor) {
        ColunasVendedor(c);
        c.AddColuna(QStringLiteral("Situação"), QStringLiteral("LKP_PEDIDO_SITUACAO"), 150);
    }
    filtrosFicha(c, f);
    c.AddGetText(QStringLiteral("STATUS"), TPF_Consulta::StatusPedidoGetText);
    return TPF_ConsultaComum::ParaInteiro(c.Execute());
}

int pedidoFicha(const QString &pTitulo, const QString &pWhere, const TFicha &f, bool pVendedor)
{
    QStringList sql{QStringLiteral("select"), kColunasFicha + (pVendedor ? QStringLiteral(",") : QString())};
    if (pVendedor)
        sql << kColunasVendedores.chopped(1);
    sql << QStringLiteral("from PEDIDO Ped") << kJoinCadastro << kJoinTipo << kJoinTerminal;
    if (pVendedor)
        sql << kJoinVendedores;
    TConsultaGenerica c;
    C::Definir(c, pTitulo, C::Linhas(sql), pWhere, QString(), kOrdemCurta, QStringLiteral("ID"));
    colunasFicha(c, f);
    if (pVendedor)
        ColunasVendedor(c);
    filtrosFicha(c, f);
    c.AddGetText(QStringLiteral("STATUS"), TPF_Consulta::StatusPedidoGetText);
    return TPF_ConsultaComum::ParaInteiro(c.Execute());
}

// A fixed condition followed by the caller's text, which brings its own
// connective (" and ..."); one blank where the two would run together.
QString juntaChamador(const QString &pFixo, const QString &pWhere)
{
    return pWhere.isEmpty() ? pFixo : TPF_ConsultaComum::JuntaFragmento(pFixo, pWhere);
}

int inteiroDoTexto(const QVariant &pValor)
{
    const QString texto = TPF_ConsultaComum::ParaTexto(pValor);
    if (texto.isEmpty())
        return 0;
    bool ok = false;
    const int n = texto.trimmed().toInt(&ok);
    if (!ok)
        throw Exception(QStringLiteral("'%1' não é um valor inteiro válido").arg(texto));
    return n;
}

// The last sales or purchases: "first N" counts after the where text and
// the ordering, so the dialog's filters narrow the rows before the limit.
QString primeiros(int pQtde)
{
    return QStringLiteral("select first ") + QString::number(pQtde);
}

QString condicoesUltimas(QString pWhere, TTipoPedidoTipo pTipo)
{
    const QList<int> fechados{int(TPedidoStatus::PedSt_Baixado), int(TPedidoStatus::PedSt_Faturado)};
    TPF_DataBase::FiltraNros(pWhere, QStringLiteral("Ped.STATUS"), &fechados);
    TPF_DataBase::FiltraNro(pWhere, QStringLiteral("TpPed.TIPO"), double(int(pTipo)), TNumericoFiltro::Igual);
    return pWhere;
}

QVariant ultimasVendas(int pQtdePedido, const QString &pWhere, bool pPorId)
{
    QString where;
    filtroEmpresa(where);
    where = condicoesUltimas(where, TTipoPedidoTipo::TpPedTp_Venda);
    if (!pWhere.trimmed().isEmpty())
        TPF_DataBase::Filtro(where, pWhere);
    const QStringList colunas =
        pPorId ? QStringList{QStringLiteral("  Ped.ID, Ped.FK_EMPRESA, Ped.NRO_PEDIDO, Ped.DATA_EMISSAO, Ped.DATA_SAIDA_ENTRADA,"),
                             QStringLiteral("  Cad.RAZAO_SOCIAL, Ped.TOTAL_PEDIDO")}
               : QStringList{QStringLiteral("  Ped.ID, Ped.NRO_PEDIDO, Ped.DATA_EMISSAO, Ped.DATA_SAIDA_ENTRADA,"),
                             QStringLiteral("  Cad.RAZAO_SOCIAL, Ped.TOTAL_PEDIDO, Ped.FK_EMPRESA")};
    TConsultaGenerica c;
    C::Definir(c, QStringLiteral("Ultimas Vendas"),
            C::Linhas(QStringList{primeiros(pQtdePedido)} + colunas +
                   QStringList{QStringLiteral("from PEDIDO     Ped "), kJoinTipo, kJoinCadastro}),
            where, QString(), QStringLiteral("Ped.DATA_SAIDA_ENTRADA desc, Ped.NRO_PEDIDO desc"),
            pPorId ? QStringLiteral("ID") : QStringLiteral("NRO_PEDIDO"));
    ColunaEmpresa(c);
    c.AddColuna(QStringLiteral("Pedido"), QStringLiteral("NRO_PEDIDO"), 50);
    c.AddColuna(QStringLiteral("Razão social"), QStringLiteral("RAZAO_SOCIAL"), 300);
    c.AddColuna(QStringLiteral("Dt. Emissão"), QStringLiteral("DATA_EMISSAO"), 75);
    c.AddColuna(QStringLiteral("Dt. Saida"), QStringLiteral("DATA_SAIDA_ENTRADA"), 75);
    c.AddColuna(QStringLiteral("Total"), QStringLiteral("TOTAL_PEDIDO"), 75);
    FiltroNumero(c);
    FiltroRazao(c);
    c.AddFiltro(QStringLiteral("Dt. Emissão"), QStringLiteral("DATA_EMISSAO"), QStringLiteral("Ped.DATA_EMISSAO"), TFiltroTipo::TpFltr_DataPeriodo);
    c.AddFiltro(QStringLiteral("Dt. Saida"), QStringLiteral("DATA_SAIDA_ENTRADA"), QStringLiteral("Ped.DATA_SAIDA_ENTRADA"), TFiltroTipo::TpFltr_DataPeriodo);
    return c.Execute();
}

int ultimosItens(const QString &pCaption, const QString &pColunasPedido, const QString &pWhere, bool pEmpresa)
{
    TConsultaGenerica c;
    C::Definir(c, pCaption,
            C::Linhas({pColunasPedido, QStringLiteral("  Cad.RAZAO_SOCIAL,"),
                    QStringLiteral("  PedIt.QUANTIDADE, PedIt.VALOR_UNITARIO"), QStringLiteral("from PEDIDO_ITEM PedIt"),
                    QStringLiteral("inner join PEDIDO      Ped   on (Ped.ID   = PedIt.FK_PEDIDO)"), kJoinTipo,
                    kJoinCadastro}),
            pWhere, QString(), QStringLiteral("Ped.DATA_SAIDA_ENTRADA desc, Ped.NRO_PEDIDO desc"), QStringLiteral("ID"));
    if (pEmpresa)
        ColunaEmpresa(c);
    c.AddColuna(QStringLiteral("Pedido"), QStringLiteral("NRO_PEDIDO"), 50);
    c.AddColuna(QStringLiteral("Razão social"), QStringLiteral("RAZAO_SOCIAL"), 300);
    c.AddColuna(QStringLiteral("Dt. Emissão"), QStringLiteral("DATA_EMISSAO"), 75);
    c.AddColuna(QStringLiteral("Dt. Ent./Sai."), QStringLiteral("DATA_SAIDA_ENTRADA"), 75);
    c.AddColuna(QStringLiteral("Qtde."), QStringLiteral("QUANTIDADE"), 60);
    c.AddColuna(QStringLiteral("Vl. Unitario"), QStringLiteral("VALOR_UNITARIO"), 60);
    return TPF_ConsultaComum::ParaInteiro(c.Execute());
}

} // namespace

QVariant TPF_Consulta::Pedido(const QString &pTitulo, const QString &pWhere, bool pAddFiltro,
                              const QString &pCampoRetorno, bool pConsultaAutomatica, bool pExibeTipo)
{
    TConsultaGenerica c;
    C::Definir(c, pTitulo,
            C::Linhas({QStringLiteral("select"),
                    QStringLiteral("  Ped.ID,Ped.FK_EMPRESA , Ped.NRO_PEDIDO, Ped.DATA_EMISSAO, Ped.DATA_SAIDA_ENTRADA, "
                                   "Ped.TOTAL_PEDIDO, Ped.STATUS, Ped.NRO_FICHA,"),
                    QStringLiteral("  Cad.RAZAO_SOCIAL,"), QStringLiteral("  TpPed.DESCRICAO, "),
                    QStringLiteral("  Ter.COD_TERMINAL"), QStringLiteral("from PEDIDO Ped"), kJoinCadastro, kJoinTipo,
                    kJoinTerminal,
                    QStringLiteral("left  join SYS_CONTROLE_ENTREGA_TIPO Sys on (Sys.ID = Ped.FK_SYS_CONTROLE_ENTREGA_TIPO)")}),
            pWhere, QString(), kOrdemGeral, pCampoRetorno);
    c.ConsultaAutomatico = pConsultaAutomatica;
    ColunaEmpresa(c);
    c.AddColuna(QStringLiteral("Nro. Ped."), QStringLiteral("NRO_PEDIDO"), 50);
    if (pExibeTipo)
        c.AddColuna(QStringLiteral("Tipo Pedido"), QStringLiteral("DESCRICAO"), 70);
    ColunasDocumento(c);
    if (pAddFiltro) {
        FiltrosDocumento(c, true);
    }
    c.AddGetText(QStringLiteral("STATUS"), StatusPedidoGetText);
    const QVariant r = c.Execute();
    if (r.isValid() && r.isNull())
        return 0;
    return r;
}

int TPF_Consulta::PedidoVenda(const QString &pWhere, bool pConsultaAutomatica)
{
    const QString fixo = QStringLiteral("TpPed.TIPO = ") + ordinalPedido(TTipoPedidoTipo::TpPedTp_Venda);
    return TPF_ConsultaComum::ParaInteiro(Pedido(QStringLiteral("Pedido de Venda"), juntaChamador(fixo, pWhere), true,
                                                 QStringLiteral("ID"), pConsultaAutomatica, false));
}

int TPF_Consulta::PedidoCompra(const QString &pWhere, const QString &pCampoRetorno)
{
    const QString fixo = QStringLiteral("TpPed.TIPO = ") + ordinalPedido(TTipoPedidoTipo::TpPedTp_Compra);
    return TPF_ConsultaComum::ParaInteiro(
        Pedido(QStringLiteral("Pedido de Compra"), juntaChamador(fixo, pWhere), true, pCampoRetorno, false, false));
}

int TPF_Consulta::PedidoCompraFornecedor(const QString &pWhere)
{
    return TPF_ConsultaComum::ParaInteiro(Pedido(QStringLiteral("Pedido de Compra"),
                                                 QStringLiteral("Ped.FK_CADASTRO =") + pWhere, true,
                                                 QStringLiteral("ID"), false, false));
}

int TPF_Consulta::PedidoEmissaoPropria(const QString &pWhere, bool pConsultaAutomatica)
{
    return TPF_ConsultaComum::ParaInteiro(
        Pedido(QStringLiteral("Pedido Emissão Própria"),
               juntaChamador(QStringLiteral("(TpPed.NOTA_FISCAL_IMPRIME = 'S')"), pWhere), true, QStringLiteral("ID"),
               pConsultaAutomatica, false));
}

int TPF_Consulta::PedidoVendedor(const QString &pTitulo, const QString &pWhere, bool pAddFiltro,
                                 const QString &pCampoRetorno)
{
    TConsultaGenerica c;
    C::Definir(c, pTitulo,
            C::Linhas({QStringLiteral("select"),
                    QStringLiteral("  Ped.ID, Ped.FK_EMPRESA, Ped.NRO_PEDIDO, Ped.DATA_EMISSAO, Ped.DATA_SAIDA_ENTRADA, "
                                   "Ped.TOTAL_PEDIDO, Ped.STATUS, Ped.NRO_FICHA,"),
                    QStringLiteral("  Cad.RAZAO_SOCIAL, TpPed.DESCRICAO, Ter.COD_TERMINAL,"), kColunasVendedores.chopped(1),
                    QStringLiteral("from PEDIDO Ped"), kJoinCadastro, kJoinTipo, kJoinTerminal, kJoinVendedores}),
            pWhere, QString(), kOrdemGeral, pCampoRetorno);
    c.AddColuna(QStringLiteral("Nro. Ped."), QStringLiteral("NRO_PEDIDO"), 50);
    ColunasDocumento(c, 80, 95);
    ColunasVendedor(c);
    if (pAddFiltro) {
        FiltrosDocumento(c, false);
    }
    c.AddGetText(QStringLiteral("STATUS"), StatusPedidoGetText);
    return TPF_ConsultaComum::ParaInteiro(c.Execute());
}

int TPF_Consulta::PedidoNroFicha(const QString &pTitulo, const QString &pWhere, bool pAddFiltro, bool pNroFicha)
{
    return pedidoFicha(pTitulo, pWhere, {pAddFiltro, pNroFicha}, false);
}

int TPF_Consulta::PedidoNroFichaVendedor(const QString &pTitulo, const QString &pWhere, bool pAddFiltro, bool pNroFicha)
{
    return pedidoFicha(pTitulo, pWhere, {pAddFiltro, pNroFicha}, true);
}

int TPF_Consulta::PedidoAbertoPgto(const QString &pTitulo, const QString &pWhere, bool pAddFiltro, bool pNroFicha)
{
    return pedidoPagamentos(pTitulo, pWhere, {pAddFiltro, pNroFicha}, false);
}

int TPF_Consulta::PedidoAbertoPgtoVendedor(const QString &pTitulo, const QString &pWhere, bool pAddFiltro,
                                           bool pNroFicha)
{
    return pedidoPagamentos(pTitulo, pWhere, {pAddFiltro, pNroFicha, 80, 95}, true);
}

int TPF_Consulta::PedidoCupom(const QString &pTitulo, const QString &pWhere, bool pAddFiltro)
{
    TConsultaGenerica c;
    C::Definir(c, pTitulo,
            C::Linhas({QStringLiteral("select"),
                    QStringLiteral("  Ped.ID, Ped.NRO_PEDIDO, Ped.ECF_CCF, Ped.DATA_EMISSAO, Ped.DATA_SAIDA_ENTRADA, "
                                   "Ped.TOTAL_PEDIDO, Ped.STATUS,"),
                    QStringLiteral("  Cad.RAZAO_SOCIAL, TpPed.DESCRICAO, Ter.COD_TERMINAL"), QStringLiteral("from PEDIDO Ped"),
                    kJoinCadastro, kJoinTipo, kJoinTerminal}),
            pWhere, QString(), kOrdemCurta, QStringLiteral("ID"));
    c.AddColuna(QStringLiteral("Nro. Ped."), QStringLiteral("NRO_PEDIDO"), 50);
    c.AddColuna(QStringLiteral("Nro. Cupom"), QStringLiteral("ECF_CCF"), 70);
    c.AddColuna(QStringLiteral("Razão social"), QStringLiteral("RAZAO_SOCIAL"), 200);
    c.AddColuna(QStringLiteral("Dt. Emissão"), QStringLiteral("DATA_EMISSAO"), 75);
    c.AddColuna(QStringLiteral("Dt. Ent./Sai."), QStringLiteral("DATA_SAIDA_ENTRADA"), 75);
    c.AddColuna(QStringLiteral("Total"), QStringLiteral("TOTAL_PEDIDO"), 60);
    c.AddColuna(QStringLiteral("Nro. Caixa"), QStringLiteral("COD_TERMINAL"), 60);
    c.AddColuna(QStringLiteral("Status"), QStringLiteral("STATUS"), 70);
    if (pAddFiltro) {
        c.AddFiltro(QStringLiteral("Nro. Cupom"), QStringLiteral("ECF_CCF"), QStringLiteral("Ped.ECF_CCF"), TFiltroTipo::TpFltr_Inteiro);
        FiltroNumero(c);
    }
    c.AddGetText(QStringLiteral("STATUS"), StatusPedidoGetText);
    return TPF_ConsultaComum::ParaInteiro(c.Execute());
}

int TPF_Consulta::PedidoComodato(const QString &pWhere)
{
    QString where = QStringLiteral("(Mov.FK_MOV_VENDA IS NULL)\r and (TpPed.TIPO = ") +
                    ordinalPedido(TTipoPedidoTipo::TpPedTp_Venda) + QLatin1Char(')');
    if (!pWhere.isEmpty())
        where += QStringLiteral(" and ") + pWhere;
    TConsultaGenerica c;
    C::Definir(c, QStringLiteral("Pedidos com Comodato"),
            C::Linhas({QStringLiteral("select DISTINCT"),
                    QStringLiteral("  Ped.ID, Ped.FK_EMPRESA, Ped.NRO_PEDIDO, Ped.DATA_EMISSAO, Ped.DATA_SAIDA_ENTRADA, "
                                   "Ped.TOTAL_PEDIDO, Ped.STATUS, Ped.NRO_FICHA,"),
                    QStringLiteral("  Cad.RAZAO_SOCIAL, Ter.COD_TERMINAL"),
                    QStringLiteral("from PEDIDO Ped"), kJoinCadastro, kJoinTipo, kJoinTerminal,
                    QStringLiteral("inner join PEDIDO_ITEM PedIt on (PedIt.FK_PEDIDO = Ped.ID)"),
                    QStringLiteral("inner join PRODUTO     Pr    on (Pr.ID = PedIt.FK_PRODUTO)"),
                    QStringLiteral("inner join PRODUTO_COMODATO Com on (Com.FK_PRODUTO_COMODATO = Pr.ID)"),
                    QStringLiteral("left  join COMODATO_MOVIMENTO Mov on (Mov.FK_MOV_VENDA = Ped.ID)")}),
            where, QString(), kOrdemGeral,
            QStringLiteral("NRO_PEDIDO"));
    ColunaEmpresa(c);
    c.AddColuna(QStringLiteral("Nro. Ped."), QStringLiteral("NRO_PEDIDO"), 50);
    ColunasDocumento(c);
    FiltrosDocumento(c, true);
    c.AddGetText(QStringLiteral("STATUS"), StatusPedidoGetText);
    return inteiroDoTexto(c.Execute());
}

int TPF_Consulta::PedidoNotaFiscal(const QString &pWhere)
{
    QString where = QStringLiteral("((not exists (select id from nota_fiscal nf where nf.fk_pedido = Ped.ID)) or "
                                   "(nt.STATUS in (") +
                    ordinalPedido(TNotaFiscalStatus::NtSt_Cancelada) + QStringLiteral("))) and (Ped.Status in (") +
                    ordinalPedido(TPedidoStatus::PedSt_Baixado) + QStringLiteral("))");
    if (!pWhere.isEmpty())
        where += QStringLiteral(" and ") + pWhere;
    TConsultaGenerica c;
    C::Definir(c, QStringLiteral("Consulta de Pedidos"),
            C::Linhas({QStringLiteral("select"),
                    QStringLiteral("  Ped.ID, Ped.NRO_PEDIDO, Ped.SEU_NRO_PEDIDO, Ped.DATA_EMISSAO, Ped.DATA_SAIDA_ENTRADA, "
                                   "Ped.TOTAL_PEDIDO, Ped.STATUS,"),
                    QStringLiteral("  Cad.RAZAO_SOCIAL, Cad.FANTASIA"), QStringLiteral("from PEDIDO Ped"), kJoinCadastro,
                    QStringLiteral("left  join NOTA_FISCAL Nt on (Nt.FK_PEDIDO = Ped.ID)")}),
            where, QString(), kOrdemGeral, QStringLiteral("ID"));
    c.ConsultaAutomatico = true;
    c.AddColuna(QStringLiteral("Nro. Ped."), QStringLiteral("NRO_PEDIDO"), 50);
    c.AddColuna(QStringLiteral("Seu Nro. Ped."), QStringLiteral("SEU_NRO_PEDIDO"), 50);
    c.AddColuna(QStringLiteral("Razão social"), QStringLiteral("RAZAO_SOCIAL"), 250);
    c.AddColuna(QStringLiteral("Dt. Emissão"), QStringLiteral("DATA_EMISSAO"), 75);
    c.AddColuna(QStringLiteral("Dt. Ent./Sai."), QStringLiteral("DATA_SAIDA_ENTRADA"), 75);
    c.AddColuna(QStringLiteral("Total"), QStringLiteral("TOTAL_PEDIDO"), 60);
    c.AddColuna(QStringLiteral("Status"), QStringLiteral("STATUS"), 70);
    FiltroNumero(c);
    c.AddFiltro(QStringLiteral("Seu Nro. Pedido"), QStringLiteral("SEU_NRO_PEDIDO"),
                QStringLiteral("(select SAIDA from SP_GET_NUMBER(Ped.SEU_NRO_PEDIDO))"), TFiltroTipo::TpFltr_Inteiro);
    c.AddFiltro(QStringLiteral("Fantasia"), QStringLiteral("FANTASIA"), QStringLiteral("Cad.FANTASIA"), TFiltroTipo::TpFltr_Texto);
    FiltroRazao(c);
    c.AddGetText(QStringLiteral("STATUS"), StatusPedidoGetText);
    return TPF_ConsultaComum::ParaInteiro(c.Execute());
}

int TPF_Consulta::PedidoCompraUltimoPorProduto(int pProdutoId, int pQtdePedido, int pEmpresa)
{
    QString where;
    const int empresa = pEmpresa != 0 ? pEmpresa : TDadosGerais::Instance()->EmpresaID();
    TPF_DataBase::FiltraNro(where, QStringLiteral("Ped.FK_EMPRESA"), double(empresa), TNumericoFiltro::Igual);
    TPF_DataBase::FiltraNro(where, QStringLiteral("PedIt.FK_PRODUTO"), double(pProdutoId), TNumericoFiltro::Igual);
    where = condicoesUltimas(where, TTipoPedidoTipo::TpPedTp_Compra);
    return ultimosItens(QStringLiteral("Ultimas entradas do produto"),
                        primeiros(pQtdePedido) + QStringLiteral("\r  Ped.ID, Ped.NRO_PEDIDO, Ped.DATA_EMISSAO, "
                                                                "Ped.DATA_SAIDA_ENTRADA,"),
                        where, false);
}

int TPF_Consulta::PedidoVendaUltimoPorProduto(int pProdutoId, int pQtdePedido, const QString &pWhere)
{
    QString where;
    filtroEmpresa(where);
    if (pProdutoId != 0)
        TPF_DataBase::FiltraNro(where, QStringLiteral("PedIt.FK_PRODUTO"), double(pProdutoId), TNumericoFiltro::Igual);
    where = condicoesUltimas(where, TTipoPedidoTipo::TpPedTp_Venda);
    if (!pWhere.trimmed().isEmpty())
        TPF_DataBase::Filtro(where, pWhere);
    return ultimosItens(QStringLiteral("Ultimas saidas do produto"),
                        primeiros(pQtdePedido) + QStringLiteral("\r  Ped.ID,Ped.FK_EMPRESA, Ped.NRO_PEDIDO, "
                                                                "Ped.DATA_EMISSAO, Ped.DATA_SAIDA_ENTRADA,"),
                        where, true);
}

QString TPF_Consulta::PedidoVendaUltimoNroPedido(int pQtdePedido, const QString &pWhere)
{
    const QVariant r = ultimasVendas(pQtdePedido, pWhere, false);
    if (r.isValid() && r.isNull())
        return QStringLiteral("0");
    return TPF_ConsultaComum::ParaTexto(r);
}

int TPF_Consulta::PedidoVendaUltimoIDPedido(int pQtdePedido, const QString &pWhere)
{
    return TPF_ConsultaComum::ParaInteiro(ultimasVendas(pQtdePedido, pWhere, true));
}

int TPF_Consulta::UltimasFormasDePagamento(int pIDCliente)
{
    TConsultaGenerica c;
    C::Definir(c, QStringLiteral("Últimas Formas de Pagamento do Cliente"),
            C::Linhas({QStringLiteral(" Select first 6 FP.ID, FP.DESCRICAO, Ped.DATA_EMISSAO"), QStringLiteral("from PEDIDO Ped"),
                    QStringLiteral("inner Join FATURA_PRAZO FP on (Ped.FK_FATURA_PRAZO = FP.ID)"),
                    QStringLiteral("Where Ped.STATUS in (") + ordinalPedido(TPedidoStatus::PedSt_Baixado) + QLatin1Char(',') +
                        ordinalPedido(TPedidoStatus::PedSt_Faturado) + QLatin1Char(')'),
                    QStringLiteral("and Ped.FK_CADASTRO = ") + QString::number(pIDCliente)}),
            QString(), QString(), QStringLiteral("Ped.DATA_EMISSAO Desc"), QStringLiteral("ID"));
    c.AddColuna(QStringLiteral("Cód.Pagto."), QStringLiteral("ID"), 60);
    c.AddColuna(QStringLiteral("Descrição"), QStringLiteral("DESCRICAO"), 300);
    c.AddColuna(QStringLiteral("Dt.do Ped."), QStringLiteral("DATA_EMISSAO"), 75);
    return TPF_ConsultaComum::ParaInteiro(c.Execute());
}

int TPF_Consulta::ItensDoPedido(int pPedidoId)
{
    TConsultaGenerica c;
    C::Definir(c, QStringLiteral("Itens do Pedido"),
            C::Linhas({QStringLiteral(" Select "), QStringLiteral("        Pr.ID,"), QStringLiteral("        Pr.DESCRICAO,"),
                    QStringLiteral("        SUM(Ped.QUANTIDADE)QUANTIDADE"), QStringLiteral(" from Pedido_Item Ped"),
                    QStringLiteral(" inner join produto pr on (ped.FK_PRODUTO = pr.ID)")}),
            QStringLiteral("(Ped.FK_PEDIDO =") + QString::number(pPedidoId) + QLatin1Char(')'), QString(), QStringLiteral("Pr.DESCRICAO"), QStringLiteral("ID"));
    c.vDefinicao.SQLAgrupamento = QStringLiteral("1,2");
    c.AddColuna(QStringLiteral("Produto"), QStringLiteral("DESCRICAO"), 300);
    c.AddColuna(QStringLiteral("Cód."), QStringLiteral("ID"), 60);
    c.AddColuna(QStringLiteral("Quantidade"), QStringLiteral("QUANTIDADE"), 110);
    return TPF_ConsultaComum::ParaInteiro(c.Execute());
}

double TPF_Consulta::PedidoDevolucaoVendaPdv(const QString &pWhere, bool pFiltro)
{
    TConsultaGenerica c;
    C::Definir(c, QStringLiteral("Trocas e Devoluções"),
            C::Linhas({QStringLiteral("select Ped.NRO_PEDIDO, Cad.RAZAO_SOCIAL, Ped.DATA_SAIDA_ENTRADA, Ped.TOTAL_PEDIDO"),
                    QStringLiteral("from PEDIDO Ped"), kJoinCadastro,
                    QStringLiteral("inner join CAIXA_ITEM Cx on ((Cx.FK_PEDIDO = Ped.ID) and (Cx.TIPO_PAGAMENTO =4) and "
                                   "(Cx.ENTRADA_SAIDA  =1))"),
                    QStringLiteral("inner join TIPO_PEDIDO Tp on ((Tp.ID = Ped.FK_TIPO_PEDIDO) and (Tp.TIPO = ") +
                        ordinalPedido(TTipoPedidoTipo::TpPedTp_DevVenda) + QStringLiteral(") )")}),
            pWhere, QString(), QStringLiteral("Ped.DATA_SAIDA_ENTRADA desc,Ped.NRO_PEDIDO desc"), QStringLiteral("TOTAL_PEDIDO"));
    c.AddColuna(QStringLiteral("Nro."), QStringLiteral("NRO_PEDIDO"), 80);
    c.AddColuna(QStringLiteral("Cliente"), QStringLiteral("RAZAO_SOCIAL"), 300);
    c.AddColuna(QStringLiteral("Data"), QStringLiteral("DATA_SAIDA_ENTRADA"), 80);
    c.AddColuna(QStringLiteral("Valor"), QStringLiteral("TOTAL_PEDIDO"), 130);
    if (pFiltro) {
        FiltroRazao(c);
        FiltroNumero(c);
        c.AddFiltro(QStringLiteral("Data"), QStringLiteral("DATA_SAIDA_ENTRADA"), QStringLiteral("Ped.DATA_SAIDA_ENTRADA"), TFiltroTipo::TpFltr_DataPeriodo);
    }
    const QVariant r = c.Execute();
    return r.isValid() && !r.isNull() ? r.toDouble() : 0.0;
}
