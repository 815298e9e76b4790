// The catalogue's finance lookups: register shifts, cards, cost centres and
// ledger accounts with their items, payment lines and cheques.

#include "ui/lookup/catalogue/TPF_Consulta.h"

#include "core/data/TPF_DataBase.h"
#include "core/types/ComercialTipos.h"
#include "core/types/TipoComum.h"
#include "core/types/TiposCompartilhados.h"
#include "ui/lookup/TConsultaGenerica.h"
#include "ui/lookup/catalogue/TPF_ConsultaComum.h"
#include "ui/lookup/catalogue/TPF_ConsultaConstrucao.h"

namespace {

using C = TConstrucaoConsulta;

// Codes of the finance tables that have no enumeration of their own here.
constexpr int kOrigemMovimentoContaFin = 3;     // FINANCEIRO.ORIGEM: a current-account movement
constexpr int kChequeSemFundoFin = 14;          // CHEQUE_STATUS.STATUS: returned unpaid
constexpr int kCartaoAtivoFin = 0;              // CARTAO.STATUS
constexpr int kCartaoTipoFin = 0;               // CARTAO.TIPO
constexpr int kContaCartaoFin = 0, kContaCartaoPrazoFin = 2; // FATURA_PRAZO.TIPO_CONTA that take cards

void filtraNumeroFin(QString &pFiltro, const QString &pCampo, int pNumero,
                  TNumericoFiltro pComparacao = TNumericoFiltro::Igual)
{
    TPF_DataBase::FiltraNro(pFiltro, pCampo, double(pNumero), pComparacao);
}

// Shifts with the user who opened them and the terminal.
int caixaFin(const QString &pFiltro, const QString &pOrdem)
{
    TConsultaGenerica c;
    C::Definir(c, QStringLiteral("Consulta de Caixa"),
               C::Linhas({QStringLiteral("select"),
                          QStringLiteral("  Cx.ID, Cx.ABERTURA_DATA_HORA, Cx.FECHAMENTO_DATA_HORA,"),
                          QStringLiteral("  UsrAber.NOME UsrAberNome,"), QStringLiteral("  Term.COD_TERMINAL"),
                          QStringLiteral("from CAIXA Cx"),
                          QStringLiteral("inner join SYS_USUARIO UsrAber on (UsrAber.ID = Cx.FK_ABERTURA_USUARIO)"),
                          QStringLiteral("inner join TERMINAL    Term    on (Term.ID    = Cx.FK_TERMINAL)")}),
               pFiltro, QString(), pOrdem, QStringLiteral("ID"));
    c.AddColuna(QStringLiteral("Abertura"), QStringLiteral("ABERTURA_DATA_HORA"), 200);
    c.AddColuna(QStringLiteral("Fechamento"), QStringLiteral("FECHAMENTO_DATA_HORA"), 200);
    c.AddColuna(QStringLiteral("Usuario"), QStringLiteral("UsrAberNome"), 100);
    c.AddColuna(QStringLiteral("Terminal"), QStringLiteral("COD_TERMINAL"), 70);
    return TPF_ConsultaComum::ParaInteiro(c.Execute());
}

QString filtroEmpresaTerminalFin(int pEmpresaId, int pTerminalId)
{
    QString filtro;
    if (pEmpresaId != 0)
        filtraNumeroFin(filtro, QStringLiteral("Cx.FK_EMPRESA"), pEmpresaId);
    if (pTerminalId != 0)
        filtraNumeroFin(filtro, QStringLiteral("Cx.FK_TERMINAL"), pTerminalId);
    return filtro;
}

// The item code within its account: account, a point and the item's
// number, two digits at least ("3.07").
const QString kCodigoItemFin = QStringLiteral("(case when (CadCtaIt.Codigo <10)\r"
                                           "then (CadCta.ID )||'.'|| '0'||(CadCtaIt.Codigo)\r"
                                           "else (CadCta.ID ||'.'||CadCtaIt.Codigo)\r"
                                           "end)");

// The caller's condition first, then the account kind; cost centres list
// their active items only.
QString filtroContasFin(TCad_CadContasTipo pTipo, const QString &pWhere, bool pItens)
{
    QString filtro;
    if (!pWhere.trimmed().isEmpty())
        TPF_DataBase::Filtro(filtro, pWhere);
    filtraNumeroFin(filtro, QStringLiteral("CadCta.TIPO"), int(pTipo));
    if (pItens && pTipo == TCad_CadContasTipo::CadCta_CentroCusto)
        filtraNumeroFin(filtro, QStringLiteral("CadCtaIt.STATUS"), int(TCentroCustoStatus::tCntrCst_Ativo));
    return filtro;
}

QVariant contasItemFin(TCad_CadContasTipo pTipo, const QString &pWhere, const QString &pResult)
{
    TConsultaGenerica c;
    C::Definir(c, QStringLiteral("Consulta de Contas item"),
               C::Linhas({QStringLiteral("select"), kCodigoItemFin + QStringLiteral(" LKP_CODIGO_ITEM ,"),
                          QStringLiteral("  CadCta.ID   CadCtaId,CadCta.NOME CadCtaNome,"),
                          QStringLiteral("  CadCtaIt.ID CadCtaItId, CadCtaIt.NOME CadCtaItNome"),
                          QStringLiteral("from CAD_CONTAS CadCta"),
                          QStringLiteral("inner join CAD_CONTAS_ITEM CadCtaIt on (CadCta.ID = CadCtaIt.FK_CAD_CONTAS)")}),
               filtroContasFin(pTipo, pWhere, true), QString(), QStringLiteral("CadCta.ID, CadCtaIt.ID"), pResult);
    c.AddColuna(QStringLiteral("Id"), QStringLiteral("CadCtaId"), 50);
    c.AddColuna(QStringLiteral("Nome"), QStringLiteral("CadCtaNome"), 200);
    c.AddColuna(QStringLiteral("Item Id."), QStringLiteral("LKP_CODIGO_ITEM"), 50);
    c.AddColuna(QStringLiteral("Item Nome"), QStringLiteral("CadCtaItNome"), 200);
    c.AddFiltro(QStringLiteral("Nome"), QStringLiteral("CadCtaNome"), QStringLiteral("CadCta.Nome"), C::Texto);
    c.AddFiltro(QStringLiteral("Id"), QStringLiteral("CadCtaId"), QStringLiteral("CadCta.Id"), C::Inteiro);
    c.AddFiltro(QStringLiteral("Item Nome"), QStringLiteral("CadCtaItNome"), QStringLiteral("CadCtaIt.Nome"), C::Texto);
    c.AddFiltro(QStringLiteral("Item Id."), QStringLiteral("LKP_CODIGO_ITEM"), kCodigoItemFin, C::Texto);
    return c.Execute();
}

void filtrosPagamentoFin(TConsultaGenerica &c, bool pCliente)
{
    c.AddFiltro(QStringLiteral("Código"), QStringLiteral("ID"), QStringLiteral("FIN.ID"), C::Inteiro);
    if (pCliente)
        c.AddFiltro(QStringLiteral("Cliente"), QStringLiteral("FANTASIA"), QStringLiteral("Cad.FANTASIA"), C::Texto);
    c.AddFiltro(QStringLiteral("Valor"), QStringLiteral("VALOR"), QStringLiteral("FIN.VALOR"), TFiltroTipo::TpFltr_Numero);
    c.AddFiltro(QStringLiteral("Data Pgto."), QStringLiteral("DATA_PAGAMENTO"), QStringLiteral("FIN.DATA_PAGAMENTO"),
                TFiltroTipo::TpFltr_DataPeriodo);
    c.AddFiltro(QStringLiteral("Historico"), QStringLiteral("HISTORICO"), QStringLiteral("FIN.HISTORICO"), C::Texto);
}

void colunasPagamentoFin(TConsultaGenerica &c, bool pCliente)
{
    c.AddColuna(QStringLiteral("Código"), QStringLiteral("ID"), 53);
    if (pCliente)
        c.AddColuna(QStringLiteral("Cliente"), QStringLiteral("FANTASIA"), 300);
    c.AddColuna(QStringLiteral("Valor"), QStringLiteral("VALOR"), 150);
    c.AddColuna(QStringLiteral("Data Pgto."), QStringLiteral("DATA_PAGAMENTO"), 120);
    c.AddColuna(QStringLiteral("Historico"), QStringLiteral("HISTORICO"), 300);
}

} // namespace

int TPF_Consulta::Caixa(int pEmpresaId, int pTerminalId, const QDate &pDataAbertura, const QDate &pDataFechamento)
{
    QString filtro = filtroEmpresaTerminalFin(pEmpresaId, pTerminalId);
    if (pDataAbertura.isValid())
        TPF_DataBase::FiltraData(filtro, QStringLiteral("cast(Cx.ABERTURA_DATA_HORA as date)"), pDataAbertura,
                                 TNumericoFiltro::Igual);
    if (pDataFechamento.isValid())
        TPF_DataBase::FiltraData(filtro, QStringLiteral("cast(Cx.FECHAMENTO_DATA_HORA as date)"), pDataFechamento,
                                 TNumericoFiltro::Igual);
    return caixaFin(filtro, QStringLiteral("Cx.ABERTURA_DATA_HORA desc"));
}

int TPF_Consulta::CaixaQuillon(int pEmpresaId, int pTerminalId, const QDateTime &pDataAbertura,
                               const QDateTime &pDataFechamento)
{
    QString filtro = filtroEmpresaTerminalFin(pEmpresaId, 0);
    if (pTerminalId != 0)
        filtraNumeroFin(filtro, QStringLiteral("Cx.FK_TERMINAL"), pTerminalId);
    else
        filtraNumeroFin(filtro, QStringLiteral("Term.Cod_Terminal"), 0, TNumericoFiltro::Maior);
    if (pDataAbertura.isValid() && pDataFechamento.isValid())
        TPF_DataBase::FiltraDataHora(filtro, QStringLiteral("Cx.ABERTURA_DATA_HORA"), pDataAbertura, pDataFechamento);
    return caixaFin(filtro, QStringLiteral("Cx.ABERTURA_DATA_HORA"));
}

int TPF_Consulta::Cartao(bool pFiltro, const QString &pWhere)
{
    // The fixed conditions belong in the filter text, not in the statement:
    // the dialog joins the user's condition to them with " and ", so the
    // statement keeps a single where clause.
    const QString fixo = QStringLiteral("c.STATUS=") + QString::number(kCartaoAtivoFin) + QStringLiteral(" and c.TIPO =") +
                         QString::number(kCartaoTipoFin) + QStringLiteral("\r and  (FatPrazo.TIPO_CONTA = ") +
                         QString::number(kContaCartaoFin) + QStringLiteral(" or  FatPrazo.TIPO_CONTA =") +
                         QString::number(kContaCartaoPrazoFin) + QLatin1Char(')');
    TConsultaGenerica c;
    C::Definir(c, QStringLiteral("Consulta de Cartões"),
               C::Linhas({QStringLiteral("Select c.ID, c.DESCRICAO"), QStringLiteral(" from CARTAO c"),
                          QStringLiteral(" inner join fatura_prazo FatPrazo on (FatPrazo.ID = c.FK_FATURA_PRAZO)")}),
               pWhere.isEmpty() ? fixo : TPF_ConsultaComum::JuntaFragmento(fixo, pWhere), QString(),
               QStringLiteral("DESCRICAO"), QStringLiteral("ID"));
    c.AddColuna(QStringLiteral("Código"), QStringLiteral("ID"), 200);
    c.AddColuna(QStringLiteral("Descrição"), QStringLiteral("DESCRICAO"), 200);
    if (pFiltro) {
        // The payment term has a description and a key of its own: the
        // user's value is compared with the card's.
        c.AddFiltro(QStringLiteral("Descrição"), QStringLiteral("DESCRICAO"), QStringLiteral("c.DESCRICAO"), C::Texto);
        c.AddFiltro(QStringLiteral("Código"), QStringLiteral("ID"), QStringLiteral("c.ID"), C::Inteiro);
    }
    return TPF_ConsultaComum::ParaInteiro(c.Execute());
}

int TPF_Consulta::CadContas(TCad_CadContasTipo pTipo, const QString &pWhere)
{
    TConsultaGenerica c;
    C::Definir(c, QStringLiteral("Consulta de Contas"),
               C::Linhas({QStringLiteral("select distinct"), QStringLiteral("  CadCta.ID CadCtaId, CadCta.NOME CadCtaNome"),
                          QStringLiteral("from CAD_CONTAS CadCta"),
                          QStringLiteral("inner join CAD_CONTAS_ITEM CadCtaIt on (CadCta.ID = CadCtaIt.FK_CAD_CONTAS)")}),
               filtroContasFin(pTipo, pWhere, false), QString(), QStringLiteral("CadCta.NOME, CadCta.ID"),
               QStringLiteral("CadCtaId"));
    c.AddColuna(QStringLiteral("Id"), QStringLiteral("CadCtaId"), 100);
    c.AddColuna(QStringLiteral("Nome"), QStringLiteral("CadCtaNome"), 300);
    c.AddFiltro(QStringLiteral("Nome"), QStringLiteral("CadCtaNome"), QStringLiteral("CadCta.Nome"), C::Texto);
    c.AddFiltro(QStringLiteral("Id"), QStringLiteral("CadCtaId"), QStringLiteral("CadCta.Id"), C::Inteiro);
    return TPF_ConsultaComum::ParaInteiro(c.Execute());
}

int TPF_Consulta::CadContasItem(TCad_CadContasTipo pTipo, const QString &pWhere)
{
    return TPF_ConsultaComum::ParaInteiro(contasItemFin(pTipo, pWhere, QStringLiteral("CadCtaItId")));
}

QString TPF_Consulta::CadContasItemCtsApagar(TCad_CadContasTipo pTipo, const QString &pWhere)
{
    return TPF_ConsultaComum::ParaTexto(contasItemFin(pTipo, pWhere, QStringLiteral("LKP_CODIGO_ITEM")));
}

int TPF_Consulta::CentroCusto()
{
    return CadContasItem(TCad_CadContasTipo::CadCta_CentroCusto, QString());
}

int TPF_Consulta::Financeiro(const QString &pWhere)
{
    TConsultaGenerica c;
    C::Definir(c, QStringLiteral("Pagamentos Efetuados"),
               C::Linhas({QStringLiteral("select distinct FIN.*, Cad.FANTASIA"), QStringLiteral("from FINANCEIRO FIN"),
                          QStringLiteral("inner join CONTA_PARCELA_FINANCEIRO CPF on (FIN.ID = CPF.FK_FINANCEIRO)"),
                          QStringLiteral("inner join CONTA_PARCELA CP on (CP.ID = CPF.FK_CONTA_PARCELA)"),
                          QStringLiteral("inner join CONTA C on (C.ID = CP.FK_CONTA)"),
                          QStringLiteral("inner join CADASTRO Cad on (Cad.ID = C.FK_CADASTRO)")}),
               pWhere, QString(), QStringLiteral("FIN.DATA_PAGAMENTO DESC"), QStringLiteral("ID"));
    colunasPagamentoFin(c, true);
    filtrosPagamentoFin(c, true);
    return TPF_ConsultaComum::ParaInteiro(c.Execute());
}

int TPF_Consulta::FinanceiroAlt(const QString &pWhere)
{
    QString filtro = QStringLiteral("FIN.ORIGEM = ") + QString::number(kOrigemMovimentoContaFin) +
                     QStringLiteral("\rand FIN.TIPO_MOVIMENTO = ") +
                     QString::number(int(TFinanceiroTipoMovimento::FinTpMov_DigMovContaCorrente));
    if (!pWhere.isEmpty())
        filtro += QStringLiteral(" and ") + pWhere;
    TConsultaGenerica c;
    C::Definir(c, QStringLiteral("Pagamentos Efetuados"),
               C::Linhas({QStringLiteral("select distinct FIN.*"), QStringLiteral("from FINANCEIRO FIN"),
                          QStringLiteral("left join OPERACAO OP on (FIN.FK_OPERACAO = OP.ID and OP.TIPO = ") +
                              QString::number(int(TOperacaoTipo::OpTp_Debito)) + QLatin1Char(')')}),
               filtro, QString(), QStringLiteral("FIN.DATA_PAGAMENTO DESC"), QStringLiteral("ID"));
    colunasPagamentoFin(c, false);
    filtrosPagamentoFin(c, false);
    return TPF_ConsultaComum::ParaInteiro(c.Execute());
}

int TPF_Consulta::ChequeEstornado()
{
    TConsultaGenerica c;
    C::Definir(c, QStringLiteral("Consulta de cheques estornados"),
               C::Linhas({QStringLiteral("select C.*"), QStringLiteral("from CHEQUE C")}),
               QStringLiteral("(exists(select ID from CHEQUE_STATUS cs where (cs.FK_CHEQUE = c.ID) and (cs.STATUS = ") +
                   QString::number(kChequeSemFundoFin) + QStringLiteral(")))"),
               QString(), QStringLiteral("ID"), QStringLiteral("ID"));
    c.AddColuna(QStringLiteral("ID"), QStringLiteral("ID"), 200);
    c.AddColuna(QStringLiteral("Nro. Cheque"), QStringLiteral("NRO_CHEQUE"), 200);
    c.AddColuna(QStringLiteral("CMC7"), QStringLiteral("CMC7"), 200);
    c.AddFiltro(QStringLiteral("Nro. cheque"), QStringLiteral("NRO_CHEQUE"), QStringLiteral("NRO_CHEQUE"), C::Inteiro);
    c.AddFiltro(QStringLiteral("ID"), QStringLiteral("ID"), QStringLiteral("ID"), C::Inteiro);
    return TPF_ConsultaComum::ParaInteiro(c.Execute());
}

int TPF_Consulta::Cheques(const QString &pWhere)
{
    TConsultaGenerica c;
    C::Definir(c, QStringLiteral("Consulta de Cheques"),
               C::Linhas({QStringLiteral("Select CQ.*,"), QStringLiteral("       (Cad.RAZAO_SOCIAL)LKP_CADASTRO,"),
                          QStringLiteral("       (BC.DESCRICAO)LKP_BANCO,"),
                          QStringLiteral("       (Fin.FK_CONTA_CORRENTE)FK_CONTA_CORRENTE"), QStringLiteral("from CHEQUE CQ"),
                          QStringLiteral("inner join CADASTRO CAD on (CAD.ID = CQ.FK_CADASTRO)"),
                          QStringLiteral("inner join BANCO  BC    on (BC.ID  = CQ.FK_BANCO)"),
                          QStringLiteral("inner join FINANCEIRO_CHEQUE FinChq on  (FinChq.FK_CHEQUE  = CQ.ID)"),
                          QStringLiteral("inner join FINANCEIRO Fin on            (Fin.ID            = FinChq.FK_FINANCEIRO)")}),
               pWhere.trimmed().isEmpty() ? QString() : pWhere, QString(), QStringLiteral("Cad.RAZAO_SOCIAL"),
               QStringLiteral("ID"));
    c.AddColuna(QStringLiteral("Nro. Cheque"), QStringLiteral("NRO_CHEQUE"), 150);
    c.AddColuna(QStringLiteral("Banco      "), QStringLiteral("LKP_BANCO"), 200);
    c.AddColuna(QStringLiteral("Emitente"), QStringLiteral("EMITENTE"), 300);
    c.AddColuna(QStringLiteral("Data Emissão"), QStringLiteral("DATA_EMISSAO"), 120);
    c.AddColuna(QStringLiteral("Data Venc."), QStringLiteral("DATA_VENCTO"), 120);
    c.AddColuna(QStringLiteral("Valor"), QStringLiteral("VALOR"), 120);
    c.AddFiltro(QStringLiteral("Nro. cheque"), QStringLiteral("NRO_CHEQUE"), QStringLiteral("CQ.NRO_CHEQUE"), C::Inteiro);
    c.AddFiltro(QStringLiteral("Cod. Emitente"), QStringLiteral("ID"), QStringLiteral("CAD.ID"), C::Inteiro);
    c.AddFiltro(QStringLiteral("Desc. Emitente"), QStringLiteral("EMITENTE"), QStringLiteral("CQ.EMITENTE"), C::Texto);
    c.AddFiltro(QStringLiteral("Valor"), QStringLiteral("VALOR"), QStringLiteral("CQ.VALOR"), TFiltroTipo::TpFltr_Numero);
    c.AddFiltro(QStringLiteral("Data Venc."), QStringLiteral("DATA_VENCTO"), QStringLiteral("CQ.DATA_VENCTO"),
                TFiltroTipo::TpFltr_DataPeriodo);
    return TPF_ConsultaComum::ParaInteiro(c.Execute());
}
