#include "ui/lookup/catalogue/TPF_ConsultaConstrucao.h"

#include "core/config/GSysCfg.h"
#include "core/config/TSysCfg.h"
#include "core/config/TSysCfgGeral.h"
#include "core/config/TSysCfgGeralSecoes.h"
#include "core/data/TAbsDataBase.h"
#include "core/data/TAbsQuery.h"
#include "core/data/TAbsTransaction.h"
#include "core/data/TBaseDadosPadrao.h"
#include "platform/dataset/TDataSet.h"
#include "ui/lookup/TConsultaGenerica.h"
#include "ui/lookup/catalogue/TPF_ConsultaComum.h"

#include <memory>

QString TConstrucaoConsulta::Linhas(const QStringList &pPecas)
{
    return pPecas.join(QLatin1Char('\r'));
}

QString TConstrucaoConsulta::Filtro(const QString &pWhere, const QString &pJuncao, const QString &pCondicao,
                                   const QString &pSozinho)
{
    if (pWhere.trimmed().isEmpty())
        return pSozinho + pCondicao;
    return TPF_ConsultaComum::JuntaFragmento(pWhere, pJuncao + pCondicao);
}

QString TConstrucaoConsulta::Titulo(const QString &pTitulo, const QString &pPadrao)
{
    return pTitulo.trimmed().isEmpty() ? pPadrao : pTitulo;
}

void TConstrucaoConsulta::Definir(TConsultaGenerica &c, const QString &pCaption, const QString &pSelect,
                                  const QString &pFiltro, const QString &pAgrupamento, const QString &pOrdem,
                                  const QString &pResult)
{
    c.vDefinicao.FormCaption = pCaption;
    c.vDefinicao.SQLSelect = pSelect;
    c.vDefinicao.SQLFiltro = pFiltro;
    c.vDefinicao.SQLAgrupamento = pAgrupamento;
    c.vDefinicao.SQLOrdem = pOrdem;
    c.vDefinicao.FieldResult = pResult;
}

QString TConstrucaoConsulta::JoinPreco(int pTabelaPreco, bool pInner)
{
    return (pInner ? QStringLiteral("inner join PRODUTO_PRECO        PP on (PP.FK_PRODUTO = Pr.ID)")
                   : QStringLiteral("left  join PRODUTO_PRECO        PP on (PP.FK_PRODUTO = Pr.ID)")) +
           QStringLiteral("\rand (PP.FK_TABELA_PRECO = ") + QString::number(pTabelaPreco) + QLatin1Char(')');
}

QString TConstrucaoConsulta::JoinFornecedor(const QString &pWhere, const QString &pRecuo)
{
    if (!pWhere.toUpper().contains(QStringLiteral("FK_FORNECEDOR")))
        return QString();
    return pRecuo + QStringLiteral("left join (select distinct FK_PRODUTO, FK_FORNECEDOR from PRODUTO_FORNECEDOR) PF "
                                   "on (PF.FK_PRODUTO = Pr.ID)");
}

QString TConstrucaoConsulta::JoinSaldo()
{
    return QStringLiteral("left  join ESTOQUE_TEMP         saldo on (Pr.ID = saldo.PRODUTO_ID)");
}

TConsultaSaldoEstoque TConstrucaoConsulta::SaldoEstoque()
{
    return TConsultaSaldoEstoque(GSysCfg()->Geral()->CfgDefault()->EstoqueSaldoConsultar);
}

bool TConstrucaoConsulta::ApenasComEstoque(TConsultaSaldoEstoque pSaldo)
{
    return pSaldo == TConsultaSaldoEstoque::TCSE_ApenasComEstoqueExibeSaldo ||
           pSaldo == TConsultaSaldoEstoque::TCSE_ApenasComEstoqueNaoExibeSaldo;
}

bool TConstrucaoConsulta::ExibeTodos(TConsultaSaldoEstoque pSaldo)
{
    return pSaldo == TConsultaSaldoEstoque::TCSE_TodosExibeSaldo ||
           pSaldo == TConsultaSaldoEstoque::TCSE_TodosExibeSaldoTodas;
}

bool TConstrucaoConsulta::UsaSaldo(int pEmpresaSaldo)
{
    return pEmpresaSaldo != 0 && ApenasComEstoque(SaldoEstoque());
}

QString TConstrucaoConsulta::ItemSaldoLinha(int pEmpresa)
{
    return QStringLiteral(",(coalesce((select SALDO from SP_GET_PRODUTO_SALDO(") + QString::number(pEmpresa) +
           QStringLiteral(", Pr.ID, 0, 0)),0)) SALDO");
}

void TConstrucaoConsulta::SomenteComSaldo(TConsultaGenerica &c)
{
    c.Paginada = true;
    c.PaginadaOnFiltroDinamico = [](TDataSet &pQuery) {
        const TField *saldo = pQuery.FindField(QStringLiteral("SALDO"));
        return saldo && saldo->AsFloat() > 0;
    };
}

QString TConstrucaoConsulta::PreComandoSaldo(int pEmpresa)
{
    return QStringLiteral("/*<executar_antes>execute procedure SP_GET_PRODUTO_SALDO_MULTI(") + QString::number(pEmpresa) +
           QStringLiteral(",0,0,0,'', 0 , 0 ,'','',0,0,0,#OUTROS_FILTROS);</executar_antes>*/");
}

QList<TConstrucaoConsulta::Empresa> TConstrucaoConsulta::EmpresasProprias(const QString &pSQL, bool pSomenteLeitura)
{
    TAbsDataBase *bd = TBaseDadosPadrao::BD();
    std::unique_ptr<TAbsTransaction> t(pSomenteLeitura ? bd->GetNewAbsTransactionReadOnly()
                                                       : bd->GetNewAbsTransaction());
    std::unique_ptr<TAbsQuery> q(t->GetNewAbsQuery());
    QList<Empresa> empresas;
    t->StartTransaction();
    try {
        q->SQL().SetText(pSQL);
        q->Open();
        for (q->First(); !q->Eof(); q->Next())
            empresas.append({q->FieldByName(QStringLiteral("ID"))->AsInteger(),
                             q->FieldByName(QStringLiteral("FANTASIA"))->AsString()});
        q->Close();
        t->Commit();
    } catch (...) {
        try {
            q->Close();
            t->Rollback();
        } catch (...) {
        }
        throw;
    }
    return empresas;
}

QString TConstrucaoConsulta::SQLEmpresas(const QString &pStatus, bool pSomenteUma, int pEmpresa)
{
    QStringList l{QStringLiteral("select ID, Fantasia from cadastro"), QStringLiteral(" where (chk_empresa = 'S') "),
                  pStatus + QString::number(1) + QLatin1Char(')')};
    if (pSomenteUma)
        l << QStringLiteral("  and (id = ") + QString::number(pEmpresa) + QLatin1Char(')');
    return Linhas(l);
}

QString TConstrucaoConsulta::ModeloCodigoBarra()
{
    return QStringLiteral("exists(select pcb.id from produto_codigo_barra pcb where pcb.fk_produto = pr.id and "
                          "upper(pcb.codigo_barra) %s)");
}

QString TConstrucaoConsulta::ModeloFabricante()
{
    return QStringLiteral("exists(select pfn.id from produto_fornecedor pfn where pfn.fk_produto = pr.id and "
                          "upper(pfn.nro_fabricante)  %s)");
}

QString TConstrucaoConsulta::ModeloMarca()
{
    return QStringLiteral("exists(select pmrc.id from produto_marca pmrc where pmrc.id = pr.fk_produto_marca and "
                          "upper(pmrc.descricao) %s)");
}

QString TConstrucaoConsulta::ModeloUnidade()
{
    return QStringLiteral("exists(select pund.id from produto_unidade pund where pund.id = pr.fk_produto_unidade and "
                          "upper(pund.descricao) %s)");
}
