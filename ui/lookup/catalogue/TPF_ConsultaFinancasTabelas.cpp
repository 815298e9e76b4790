// Payment types and terms, bank and cash accounts with their boleto
// settings, titles, card-payment records, financial operations, banks,
// currencies, card acquirers, price tables and the batch price-update
// history; the saved versions of the company parameters.

#include "ui/lookup/catalogue/TPF_Consulta.h"

#include "core/data/TPF_DataBase.h"
#include "core/types/FinanceiroTipos.h"
#include "core/types/TipoComum.h"
#include "ui/lookup/TConsultaGenerica.h"
#include "ui/lookup/catalogue/TPF_ConsultaComum.h"
#include "ui/lookup/catalogue/TPF_ConsultaConstrucao.h"
#include "ui/lookup/catalogue/TConsultaRegistroSimples.h"

namespace catalogoFinanceiro {

using C = TConstrucaoConsulta;
using R = TConsultaRegistroSimples;

int paraInteiro(TConsultaGenerica &c, TAbsTransaction *pTransaction = nullptr)
{
    return TPF_ConsultaComum::ParaInteiro(c.Execute(pTransaction));
}

// The caller's condition when it holds more than blanks.
QString seInformado(const QString &pWhere)
{
    return pWhere.trimmed().isEmpty() ? QString() : pWhere;
}

// pFixo alone, or pFixo, pJuncao and the caller's text.
QString fixoE(const QString &pFixo, const QString &pJuncao, const QString &pWhere)
{
    return pWhere.trimmed().isEmpty() ? pFixo : pFixo + pJuncao + pWhere;
}

void titulos(TConsultaGenerica &c)
{
    c.AddColuna(QStringLiteral("Código"), QStringLiteral("ID"), 53);
    c.AddColuna(QStringLiteral("Documento"), QStringLiteral("DOCUMENTO"), 260);
}

void filtrosTitulos(TConsultaGenerica &c)
{
    c.AddFiltro(QStringLiteral("Documento"), QStringLiteral("DOCUMENTO"), QStringLiteral("CT.DOCUMENTO"), C::Texto);
    c.AddFiltro(QStringLiteral("Código"), QStringLiteral("ID"), QStringLiteral("CT.ID"), C::Inteiro);
}

void credenciadoras(TConsultaGenerica &c, const QString &pCaptionCodigo)
{
    c.AddColuna(pCaptionCodigo, QStringLiteral("CODIGO"), 100);
    c.AddColuna(QStringLiteral("Razão Social"), QStringLiteral("RAZAO_SOCIAL"), 520);
    c.AddColuna(QStringLiteral("CNPJ"), QStringLiteral("CNPJ"), 110);
    c.AddFiltro(pCaptionCodigo, QStringLiteral("CODIGO"), QStringLiteral("CODIGO"), C::Texto);
    c.AddFiltro(QStringLiteral("Razão Social"), QStringLiteral("RAZAO_SOCIAL"), QStringLiteral("RAZAO_SOCIAL"), C::Texto);
}

const QString kHistorico = QStringLiteral("Histórico de Atualização em Lote");

} // namespace catalogoFinanceiro

int TPF_Consulta::TipoPagamento(const QString &pWhere, bool pAddFiltro, bool pAtivo)
{
    using C = TConstrucaoConsulta;
    QString where = pWhere;
    if (pAtivo)
        TPF_DataBase::FiltraNro(where, QStringLiteral("STATUS"),
                                QString::number(int(TTipoPagamentoSituacao::TpPagto_Ativo)), TNumericoFiltro::Igual);
    TConsultaGenerica c;
    C::Definir(c, QStringLiteral("Consulta do Tipo Pagamento"), QStringLiteral("select * from TIPO_PAGAMENTO"), where,
               QString(), QStringLiteral("ID"), QStringLiteral("ID"));
    TConsultaRegistroSimples::CodigoDescricao(c, QString(), pAddFiltro ? 260 : 200, pAddFiltro);
    return catalogoFinanceiro::paraInteiro(c);
}

int TPF_Consulta::FaturaPrazo(bool pFiltro, const QString &pWhere)
{
    using C = TConstrucaoConsulta;
    TConsultaGenerica c;
    C::Definir(c, QStringLiteral("Consulta do Prazo da Fatura"), QStringLiteral("select * from FATURA_PRAZO"),
               catalogoFinanceiro::fixoE(QStringLiteral("(ID <> 0)"), QStringLiteral(" and "), pWhere), QString(),
               QStringLiteral("ID"), QStringLiteral("ID"));
    TConsultaRegistroSimples::CodigoDescricao(c, QString(), 260, pFiltro);
    c.AddColuna(QStringLiteral("Tipo"), QStringLiteral("TIPO"), 90);
    c.AddGetText(QStringLiteral("TIPO"), &TPF_Consulta::TipoFaturaPrazoGetText);
    return catalogoFinanceiro::paraInteiro(c);
}

int TPF_Consulta::FaturaPrazo(const QString &pWhere)
{
    return FaturaPrazo(true, pWhere);
}

int TPF_Consulta::ContaCorrente(const QString &pWhere)
{
    using C = TConstrucaoConsulta;
    TConsultaGenerica c;
    // The agency with its check digit repeats the name of the plain agency
    // column; the query layer renames the second one, so "Agência" shows
    // the plain agency.
    C::Definir(c, QStringLiteral("Consulta da Conta Corrente"),
               QStringLiteral("select CC.*, (CC.NUMERO||'-'||CC.DIGITO_NUMERO)NUMERO_CONTA, "
                              "(CC.AGENCIA||'-'||CC.DIGITO_AGENCIA)AGENCIA    from CONTA_CORRENTE CC"),
               catalogoFinanceiro::fixoE(QStringLiteral("CC.STATUS =") + QString::number(int(TContaCorrenteStatus::CcSt_Ativo)),
                                 QStringLiteral(" and "), pWhere),
               QString(), QStringLiteral("CC.DESCRICAO"), QStringLiteral("ID"));
    TConsultaRegistroSimples::CodigoDescricao(c, QString(), 260, false);
    c.AddColuna(QStringLiteral("Agência"), QStringLiteral("AGENCIA"), 100);
    c.AddColuna(QStringLiteral("Número"), QStringLiteral("NUMERO_CONTA"), 100);
    TConsultaRegistroSimples::FiltrosDescricaoCodigo(c, QStringLiteral("CC."));
    return catalogoFinanceiro::paraInteiro(c);
}

int TPF_Consulta::ContaCorrente(TCtaCorrenteTipo pTipo)
{
    QString where;
    TPF_DataBase::FiltraNro(where, QStringLiteral("TIPO_CONTA"), QString::number(int(pTipo)), TNumericoFiltro::Igual);
    return ContaCorrente(where);
}

int TPF_Consulta::ContaCorrenteBoleto(int pContaCorrente, const QString &pWhere)
{
    using C = TConstrucaoConsulta;
    QString where = pWhere;
    TPF_DataBase::FiltraNro(where, QStringLiteral("CCB.FK_CONTA_CORRENTE"), QString::number(pContaCorrente),
                            TNumericoFiltro::Igual);
    TPF_DataBase::FiltraNro(where, QStringLiteral("CCB.STATUS"), QString::number(0), TNumericoFiltro::Igual);
    TConsultaGenerica c;
    C::Definir(c, QStringLiteral("Consulta de Configurações de Boletos"),
               QStringLiteral("SELECT CCB.* FROM CONTA_CORRENTE_BOLETO CCB"), where, QString(), QStringLiteral("CCB.ID"),
               QStringLiteral("ID"));
    TConsultaRegistroSimples::CodigoDescricao(c, QStringLiteral("CCB."));
    return catalogoFinanceiro::paraInteiro(c);
}

int TPF_Consulta::Conta(TContaOrigem pContaOrigem, const QString &pWhere)
{
    using C = TConstrucaoConsulta;
    QString where = pWhere;
    TPF_DataBase::FiltraNro(where, QStringLiteral("CT.ORIGEM"), QString::number(int(pContaOrigem)),
                            TNumericoFiltro::Igual);
    TConsultaGenerica c;
    C::Definir(c, QStringLiteral("Consulta de Contas"), QStringLiteral("SELECT CT.* FROM CONTA CT"), where, QString(),
               QStringLiteral("CT.ID"), QStringLiteral("ID"));
    catalogoFinanceiro::titulos(c);
    catalogoFinanceiro::filtrosTitulos(c);
    return catalogoFinanceiro::paraInteiro(c);
}

int TPF_Consulta::ContaGeral(const QString &pWhere)
{
    using C = TConstrucaoConsulta;
    TConsultaGenerica c;
    C::Definir(c, QStringLiteral("Consulta de Contas"), QStringLiteral("SELECT CT.* FROM CONTA CT"), pWhere, QString(),
               QStringLiteral("CT.ID"), QStringLiteral("ID"));
    catalogoFinanceiro::titulos(c);
    c.AddColuna(QStringLiteral("Origem"), QStringLiteral("ORIGEM"), 200);
    catalogoFinanceiro::filtrosTitulos(c);
    c.AddGetText(QStringLiteral("ORIGEM"), &TPF_Consulta::OrigemContaGetText);
    return catalogoFinanceiro::paraInteiro(c);
}

int TPF_Consulta::ContaTEF(const QString &pWhere)
{
    using C = TConstrucaoConsulta;
    TConsultaGenerica c;
    C::Definir(c, QStringLiteral("Consulta de Contas sem Vinculo de NSU"),
               C::Linhas({QStringLiteral("SELECT CT.*, Cli.FANTASIA FROM CONTA_TEF CT"),
                          QStringLiteral("inner join PEDIDO   Ped on (Ped.ID = CT.FK_PEDIDO)"),
                          QStringLiteral("inner join CADASTRO Cli on (Cli.ID = Ped.FK_CADASTRO)")}),
               pWhere, QString(), QStringLiteral("CT.ID"), QStringLiteral("ID"));
    c.AddColuna(QStringLiteral("Código"), QStringLiteral("ID"), 53);
    c.AddColuna(QStringLiteral("Cliente"), QStringLiteral("FANTASIA"), 260);
    c.AddColuna(QStringLiteral("Valor"), QStringLiteral("VALOR"), 150);
    c.AddColuna(QStringLiteral("Data/Hora"), QStringLiteral("DATAHORA"), 150);
    return catalogoFinanceiro::paraInteiro(c);
}

int TPF_Consulta::OperacaoFinanceira(const QString &pWhere)
{
    using C = TConstrucaoConsulta;
    TConsultaGenerica c;
    C::Definir(c, QStringLiteral("Consulta da Operação Financeira"), QStringLiteral("select OP.* from OPERACAO OP"), pWhere,
               QString(), QStringLiteral("OP.DESCRICAO"), QStringLiteral("ID"));
    TConsultaRegistroSimples::CodigoDescricao(c, QString(), 260, false);
    c.AddColuna(QStringLiteral("Tipo"), QStringLiteral("TIPO"), 80);
    TConsultaRegistroSimples::FiltrosDescricaoCodigo(c, QStringLiteral("OP."));
    c.AddGetText(QStringLiteral("TIPO"), &TPF_Consulta::TipoOperacaoFinanceiraGetText);
    return catalogoFinanceiro::paraInteiro(c);
}

int TPF_Consulta::Bancos()
{
    TConsultaGenerica c;
    TConstrucaoConsulta::Definir(c, QStringLiteral("Consulta de Bancos"), QStringLiteral("select BC.* from BANCO BC"),
                                 QString(), QString(), QStringLiteral("BC.DESCRICAO"), QStringLiteral("ID"));
    TConsultaRegistroSimples::CodigoDescricao(c, QStringLiteral("BC."));
    return catalogoFinanceiro::paraInteiro(c);
}

int TPF_Consulta::Moeda()
{
    TConsultaGenerica c;
    TConstrucaoConsulta::Definir(c, QStringLiteral("Consulta de Moeda"), QStringLiteral("select MOE.* from MOEDA MOE"),
                                 QString(), QString(), QStringLiteral("MOE.DESCRICAO"), QStringLiteral("ID"));
    TConsultaRegistroSimples::CodigoDescricao(c, QStringLiteral("MOE."));
    return catalogoFinanceiro::paraInteiro(c);
}

QString TPF_Consulta::CodigoCredenciadora()
{
    TConsultaGenerica c;
    TConstrucaoConsulta::Definir(c, QStringLiteral("Consulta de Credenciadoras"),
                                 QStringLiteral("Select * from CARTAO_CREDENCIADORA"), QString(), QString(),
                                 QStringLiteral("ID"), QStringLiteral("CODIGO"));
    catalogoFinanceiro::credenciadoras(c, QStringLiteral("Codigo"));
    return TPF_ConsultaComum::ParaTexto(c.Execute());
}

int TPF_Consulta::Credenciadora(const QString &pWhere)
{
    TConsultaGenerica c;
    TConstrucaoConsulta::Definir(c, QStringLiteral("Consulta de Credenciadoras"),
                                 QStringLiteral("Select * from CARTAO_CREDENCIADORA CC"), catalogoFinanceiro::seInformado(pWhere),
                                 QString(), QStringLiteral("ID"), QStringLiteral("ID"));
    catalogoFinanceiro::credenciadoras(c, QStringLiteral("Código"));
    return catalogoFinanceiro::paraInteiro(c);
}

int TPF_Consulta::TabelaPreco(const QString &pWhere, TAbsTransaction *pTransaction)
{
    TConsultaGenerica c;
    TConstrucaoConsulta::Definir(c, QStringLiteral("Consulta de Tabela de Preço"),
                                 QStringLiteral("select TblPr.* from TABELA_PRECO TblPr"), catalogoFinanceiro::seInformado(pWhere),
                                 QString(), QStringLiteral("TblPr.DESCRICAO"), QStringLiteral("ID"));
    TConsultaRegistroSimples::CodigoDescricao(c, QStringLiteral("TblPr."));
    return catalogoFinanceiro::paraInteiro(c, pTransaction);
}

int TPF_Consulta::TabelaPrecoSemFiltro(const QString &pWhere, const QString &pTitulo)
{
    using C = TConstrucaoConsulta;
    TConsultaGenerica c;
    C::Definir(c, C::Titulo(pTitulo, QStringLiteral("Tabelas de Preço")),
               C::Linhas({QStringLiteral("SELECT A.*"), QStringLiteral("FROM TABELA_PRECO A")}), pWhere, QString(),
               QString(), QStringLiteral("ID"));
    c.AddColuna(QStringLiteral("ID"), QStringLiteral("ID"), 80);
    c.AddColuna(QStringLiteral("DESCRICAO"), QStringLiteral("DESCRICAO"), 200);
    c.ConsultaAutomatico = true;
    return catalogoFinanceiro::paraInteiro(c);
}

int TPF_Consulta::HistoricoLotePreco(const QString &pWhere, const QString &pTitulo)
{
    using C = TConstrucaoConsulta;
    TConsultaGenerica c;
    C::Definir(c, C::Titulo(pTitulo, catalogoFinanceiro::kHistorico),
               C::Linhas({QStringLiteral("SELECT A.*, (SELECT NOME FROM SYS_USUARIO WHERE ID=A.FK_USUARIO) NOME"),
                          QStringLiteral("FROM PRODUTO_PRECO_LOTE_ATU A")}),
               pWhere, QString(), QString(), QStringLiteral("ID"));
    c.AddColuna(QStringLiteral("ID"), QStringLiteral("ID"), 80);
    c.AddColuna(QStringLiteral("DATA/HORA"), QStringLiteral("DATA_HORA"), 200);
    c.AddColuna(QStringLiteral("USUARIO"), QStringLiteral("NOME"), 100);
    c.ConsultaAutomatico = true;
    return catalogoFinanceiro::paraInteiro(c);
}

int TPF_Consulta::HistoricoLotePrecoTabelas(const QString &pWhere, const QString &pTitulo)
{
    return TPF_ConsultaComum::HistoricoLotePrecoTabelas(pWhere, pTitulo);
}

QVariant TPF_Consulta::RepositorioParametro(const QString &pWhere, const QString &pResult)
{
    TConsultaGenerica c;
    TConstrucaoConsulta::Definir(c, QStringLiteral("Consulta de Repositório de Parametros"),
                                 QStringLiteral("select * from SYS_HISTORICO_PARAMETROS"), pWhere, QString(),
                                 QStringLiteral("DATA_HORA DESC"), pResult);
    c.AddColuna(QStringLiteral("Código"), QStringLiteral("ID"), 100);
    c.AddColuna(QStringLiteral("Id Base"), QStringLiteral("ID_BASE"), 50);
    c.AddColuna(QStringLiteral("Data/Hora"), QStringLiteral("DATA_HORA"), 200);
    c.AddFiltro(QStringLiteral("Código"), QStringLiteral("ID"), QStringLiteral("ID"), TFiltroTipo::TpFltr_Inteiro);
    return c.Execute();
}

void TPF_Consulta::OrigemContaGetText(TField &Sender, QString &Text, bool)
{
    if (Sender.FieldName().compare(QStringLiteral("ORIGEM"), Qt::CaseInsensitive) != 0)
        return;
    // A title without origin reads as a receivable one.
    const int v = Sender.IsNull() ? 0 : Sender.AsInteger();
    const QStringList legendas{QStringLiteral("Conta a Receber"), QStringLiteral("Conta a Pagar")};
    Text = v >= 0 && v < legendas.size() ? legendas.at(v) : QStringLiteral("INDEFINIDO");
}
