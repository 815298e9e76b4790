// The product, lot and barcode lookups of the catalogue. Box barcodes never
// take part; a product is listed once however many barcodes it has (the
// highest other one is shown).

#include "ui/lookup/catalogue/TPF_Consulta.h"

#include "core/data/TPF_DataBase.h"
#include "core/types/EstoqueTipos.h"
#include "core/types/Exceptions.h"
#include "ui/lookup/TConsultaGenerica.h"
#include "ui/lookup/catalogue/TPF_ConsultaComum.h"
#include "ui/lookup/catalogue/TPF_ConsultaConstrucao.h"

namespace {


QString ordinalProduto(auto pValor)
{
    return QString::number(int(pValor));
}

const QString &ativo()
{
    static const QString s = ordinalProduto(TProdutoStatus::PrSt_Ativo);
    return s;
}

const QString &servico()
{
    static const QString s = ordinalProduto(TProdutoTipo::PrTp_Servico);
    return s;
}

void definirProduto(TConsultaGenerica &c, const QString &pCaption, const QString &pSelect, const QString &pFiltro,
             const QString &pAgrupamento, const QString &pOrdem, const QString &pResult = QStringLiteral("ID"))
{
    TConstrucaoConsulta::Definir(c, pCaption, pSelect, pFiltro, pAgrupamento, pOrdem, pResult);
}

// The caller's text, when it is not blank, followed by the fixed fragment
// (with one blank where they would run together); else the short text.
QString comChamador(const QString &pWhere, const QString &pFragmento, const QString &pSozinho)
{
    return TConstrucaoConsulta::Filtro(pWhere, pFragmento, QString(), pSozinho);
}

QString selectProduto(bool pObservacao, const QString &pPreco = QString(), const QString &pJoinPreco = QString())
{
    QStringList l;
    if (pObservacao)
        l << QStringLiteral("select distinct OP.ID, OP.DESCRICAO, OP.OBSERVACAO,") << QStringLiteral("PM.DESCRICAO MARCA,");
    else
        l << QStringLiteral("select distinct OP.ID, OP.DESCRICAO,") << QStringLiteral("PM.DESCRICAO MARCA,") << pPreco;
    l << QStringLiteral("OP.REFERENCIA, Max(CB.CODIGO_BARRA) CODIGO_BARRA  from PRODUTO OP")
      << QStringLiteral("inner join PRODUTO_CODIGO_BARRA CB on (CB.FK_PRODUTO = OP.ID)")
      << QStringLiteral("left  join PRODUTO_FORNECEDOR   PF on (PF.FK_PRODUTO = OP.ID)");
    if (!pObservacao)
        l << pJoinPreco;
    l << QStringLiteral("left join PRODUTO_MARCA        PM on  (OP.FK_PRODUTO_MARCA = Pm. ID)");
    return l.join(QLatin1Char('\r'));
}

void colunasProduto(TConsultaGenerica &c)
{
    c.AddColuna(QStringLiteral("Código"), QStringLiteral("ID"), 50);
    c.AddColuna(QStringLiteral("Código de Barra"), QStringLiteral("CODIGO_BARRA"), 100);
    c.AddColuna(QStringLiteral("Referência"), QStringLiteral("REFERENCIA"), 100);
    c.AddColuna(QStringLiteral("Descrição"), QStringLiteral("DESCRICAO"), 450);
    c.AddColuna(QStringLiteral("Marca"), QStringLiteral("MARCA"), 200);
}

// The filters of the main product lookup; the fabricante and observação
// filters are left out where a variant does not offer them.
void filtrosProduto(TConsultaGenerica &c, bool pFabricante, bool pObservacao)
{
    c.AddFiltro(QStringLiteral("Referência"), QStringLiteral("REFERENCIA"), QStringLiteral("OP.REFERENCIA"), TFiltroTipo::TpFltr_Texto);
    c.AddFiltro(QStringLiteral("Descrição"), QStringLiteral("DESCRICAO"), QStringLiteral("OP.DESCRICAO"), TFiltroTipo::TpFltr_Texto);
    c.AddFiltro(QStringLiteral("Código"), QStringLiteral("ID"), QStringLiteral("OP.ID"), TFiltroTipo::TpFltr_Inteiro);
    c.AddFiltro(QStringLiteral("Código de Barra"), QStringLiteral("CODIGO_BARRA"), QStringLiteral("CB.CODIGO_BARRA"), TFiltroTipo::TpFltr_Texto);
    if (pFabricante)
        c.AddFiltro(QStringLiteral("Código do Fabricante"), QStringLiteral("NRO_FABRICANTE"),
                    QStringLiteral("PF.NRO_FABRICANTE"), TFiltroTipo::TpFltr_Texto);
    if (pObservacao)
        c.AddFiltro(QStringLiteral("Observação"), QStringLiteral("OBSERVACAO"), QStringLiteral("OP.OBSERVACAO"), TFiltroTipo::TpFltr_Texto);
    c.AddFiltro(QStringLiteral("Marca"), QStringLiteral("MARCA"), QStringLiteral("PM.DESCRICAO"), TFiltroTipo::TpFltr_Texto);
}

// The supplier lookups share their columns and filters; only the aliases of
// the expressions differ.
void colunasEFiltrosFornecedor(TConsultaGenerica &c, const QStringList &pExpr)
{
    c.AddColuna(QStringLiteral("Código"), QStringLiteral("ID"), 53);
    c.AddColuna(QStringLiteral("Ref."), QStringLiteral("REFERENCIA"), 80);
    c.AddColuna(QStringLiteral("Cód. Barras"), QStringLiteral("CODIGO_BARRA"), 100);
    c.AddColuna(QStringLiteral("Descrição"), QStringLiteral("DESCRICAO"), 400);
    c.AddColuna(QStringLiteral("Marca"), QStringLiteral("MARCA"), 200);
    c.AddFiltro(QStringLiteral("Descrição"), QStringLiteral("DESCRICAO"), pExpr.at(0), TFiltroTipo::TpFltr_Texto);
    c.AddFiltro(QStringLiteral("Cód. Barras"), QStringLiteral("CODIGO_BARRA"), pExpr.at(1), TFiltroTipo::TpFltr_Texto);
    c.AddFiltro(QStringLiteral("Código"), QStringLiteral("ID"), pExpr.at(2), TFiltroTipo::TpFltr_Inteiro);
    c.AddFiltro(QStringLiteral("Marca"), QStringLiteral("MARCA"), pExpr.at(3), TFiltroTipo::TpFltr_Texto);
    c.AddFiltro(QStringLiteral("Referencia"), QStringLiteral("REFERENCIA"), pExpr.at(4), TFiltroTipo::TpFltr_Texto);
    c.AddFiltro(QStringLiteral("Observação"), QStringLiteral("OBSERVACAO"), pExpr.at(5), TFiltroTipo::TpFltr_Texto);
}

int produtoPadrao(const QString &pFiltro, bool pFabricante)
{
    TConsultaGenerica c;
    definirProduto(c, QStringLiteral("Consulta de Produtos"), selectProduto(true), pFiltro, QStringLiteral("1,2,3,4,5"),
            QStringLiteral("2"));
    colunasProduto(c);
    filtrosProduto(c, pFabricante, true);
    return TPF_ConsultaComum::ParaInteiro(c.Execute());
}

} // namespace

int TPF_Consulta::Produto(const QString &pWhere)
{
    const QString resto = QStringLiteral("(CB.COD_BAR_CAIXA <> 'S') and OP.STATUS =") + ativo();
    return produtoPadrao(pWhere.trimmed().isEmpty() ? resto : pWhere + QStringLiteral(" and ") + resto, true);
}

int TPF_Consulta::ProdutoSemStatus(const QString &pWhere)
{
    const QString caixa = QStringLiteral("(CB.COD_BAR_CAIXA <> 'S')");
    return produtoPadrao(pWhere.trimmed().isEmpty() ? caixa : caixa + QStringLiteral(" and ") + pWhere, false);
}

int TPF_Consulta::ProdutoTrocasPreco(int pTabelaPrecoPadrao)
{
    const bool comPreco = pTabelaPrecoPadrao != 0;
    const QString preco = comPreco ? QStringLiteral("coalesce(pp.valor,0) VALOR_TABELA,") : QString();
    const QString join = comPreco ? QStringLiteral("left join produto_preco pp on (pp.fk_produto = op.id and "
                                                   "pp.fk_tabela_preco = ") +
                                        QString::number(pTabelaPrecoPadrao) + QStringLiteral(" )")
                                  : QString();
    TConsultaGenerica c;
    definirProduto(c, QStringLiteral("Consulta de Produtos"), selectProduto(false, preco, join),
            QStringLiteral("(CB.COD_BAR_CAIXA <> 'S') and OP.STATUS =") + ativo(),
            comPreco ? QStringLiteral("1,2,3,4,5") : QStringLiteral("1,2,3,4"), QStringLiteral("2"));
    colunasProduto(c);
    if (comPreco)
        c.AddColuna(QStringLiteral("Preço"), QStringLiteral("VALOR_TABELA"), 50);
    c.AddFiltro(QStringLiteral("Referência"), QStringLiteral("REFERENCIA"), QStringLiteral("OP.REFERENCIA"), TFiltroTipo::TpFltr_Texto);
    c.AddFiltro(QStringLiteral("Descrição"), QStringLiteral("DESCRICAO"), QStringLiteral("OP.DESCRICAO"), TFiltroTipo::TpFltr_Texto);
    c.AddFiltro(QStringLiteral("Código"), QStringLiteral("ID"), QStringLiteral("OP.ID"), TFiltroTipo::TpFltr_Inteiro);
    c.AddFiltro(QStringLiteral("Código de Barra"), QStringLiteral("CODIGO_BARRA"), QStringLiteral("CB.CODIGO_BARRA"), TFiltroTipo::TpFltr_Texto);
    c.AddFiltro(QStringLiteral("Código do Fabricante"), QStringLiteral("NRO_FABRICANTE"),
                QStringLiteral("PF.NRO_FABRICANTE"), TFiltroTipo::TpFltr_Texto);
    c.AddFiltro(QStringLiteral("Marca"), QStringLiteral("MARCA"), QStringLiteral("PM.DESCRICAO"), TFiltroTipo::TpFltr_Texto);
    return TPF_ConsultaComum::ParaInteiro(c.Execute());
}

int TPF_Consulta::ProdutoNroFabricante(const QString &pWhere)
{
    const QString resto = QStringLiteral("(CB.COD_BAR_CAIXA <> 'S') and OP.STATUS = ") + ativo();
    TConsultaGenerica c;
    definirProduto(c, QStringLiteral("Consulta de Produtos"),
            QStringList{QStringLiteral("select OP.ID, OP.DESCRICAO, OP.OBSERVACAO, OP.REFERENCIA, PM.DESCRICAO MARCA,"),
                        QStringLiteral("Max(CB.CODIGO_BARRA) CODIGO_BARRA, Max(PrF.Nro_FABRICANTE)NRO_FABRICANTE"),
                        QStringLiteral("from PRODUTO OP"),
                        QStringLiteral("inner join PRODUTO_CODIGO_BARRA CB on (CB.FK_PRODUTO = OP.ID)"),
                        QStringLiteral("left  join PRODUTO_FORNECEDOR  PrF on (PrF.FK_PRODUTO = OP.ID)"),
                        QStringLiteral("left  join PRODUTO_MARCA        PM on (PM.ID = OP.FK_PRODUTO_MARCA)")}
                .join(QLatin1Char('\r')),
            comChamador(pWhere, QStringLiteral(" and  ") + resto, resto), QStringLiteral("1,2,3,4,5"),
            QStringLiteral("2"));
    c.AddColuna(QStringLiteral("Código"), QStringLiteral("ID"), 50);
    c.AddColuna(QStringLiteral("Código de Barra"), QStringLiteral("CODIGO_BARRA"), 100);
    c.AddColuna(QStringLiteral("Ref."), QStringLiteral("REFERENCIA"), 80);
    c.AddColuna(QStringLiteral("Descrição"), QStringLiteral("DESCRICAO"), 450);
    c.AddColuna(QStringLiteral("Nro. Fabricante"), QStringLiteral("NRO_FABRICANTE"), 100);
    c.AddColuna(QStringLiteral("Marca"), QStringLiteral("MARCA"), 200);
    c.AddFiltro(QStringLiteral("Descrição"), QStringLiteral("DESCRICAO"), QStringLiteral("OP.DESCRICAO"), TFiltroTipo::TpFltr_Texto);
    c.AddFiltro(QStringLiteral("Código"), QStringLiteral("ID"), QStringLiteral("OP.ID"), TFiltroTipo::TpFltr_Inteiro);
    c.AddFiltro(QStringLiteral("Código de Barra"), QStringLiteral("CODIGO_BARRA"), QStringLiteral("CB.CODIGO_BARRA"), TFiltroTipo::TpFltr_Texto);
    c.AddFiltro(QStringLiteral("Nro. Fabricante"), QStringLiteral("NRO_FABRICANTE"), QStringLiteral("PrF.NRO_FABRICANTE"), TFiltroTipo::TpFltr_Texto);
    c.AddFiltro(QStringLiteral("Referencia"), QStringLiteral("REFERENCIA"), QStringLiteral("Op.REFERENCIA"), TFiltroTipo::TpFltr_Texto);
    c.AddFiltro(QStringLiteral("Marca"), QStringLiteral("MARCA"), QStringLiteral("PM.DESCRICAO"), TFiltroTipo::TpFltr_Texto);
    c.AddFiltro(QStringLiteral("Observação"), QStringLiteral("OBSERVACAO"), QStringLiteral("Op.OBSERVACAO"), TFiltroTipo::TpFltr_Texto);
    return TPF_ConsultaComum::ParaInteiro(c.Execute());
}

int TPF_Consulta::ProdutoBalanca(const QString &pWhere)
{
    const QString resto = QStringLiteral("(CB.COD_BAR_CAIXA <> 'S') and UTILIZA_BALANCA_PESO='S' and OP.STATUS = ") + ativo();
    TConsultaGenerica c;
    definirProduto(c, QStringLiteral("Consulta de Produtos"),
            QStringList{QStringLiteral("select OP.ID, OP.DESCRICAO, OP.REFERENCIA, PM.DESCRICAO MARCA,"),
                        QStringLiteral("Max(CB.CODIGO_BARRA) CODIGO_BARRA"), QStringLiteral("from PRODUTO OP"),
                        QStringLiteral("left join PRODUTO_CODIGO_BARRA CB on (CB.FK_PRODUTO = OP.ID)"),
                        QStringLiteral("left join PRODUTO_MARCA        PM on (PM.ID = OP.FK_PRODUTO_MARCA)")}
                .join(QLatin1Char('\r')),
            comChamador(pWhere, QStringLiteral("and ") + resto, resto), QStringLiteral("1,2,3,4"), QStringLiteral("2"));
    c.AddColuna(QStringLiteral("Código"), QStringLiteral("ID"), 50);
    c.AddColuna(QStringLiteral("Ref."), QStringLiteral("REFERENCIA"), 80);
    c.AddColuna(QStringLiteral("Código de Barra"), QStringLiteral("CODIGO_BARRA"), 100);
    c.AddColuna(QStringLiteral("Descrição"), QStringLiteral("DESCRICAO"), 450);
    c.AddColuna(QStringLiteral("Marca"), QStringLiteral("MARCA"), 200);
    c.AddFiltro(QStringLiteral("Descrição"), QStringLiteral("DESCRICAO"), QStringLiteral("OP.DESCRICAO"), TFiltroTipo::TpFltr_Texto);
    c.AddFiltro(QStringLiteral("Código"), QStringLiteral("ID"), QStringLiteral("OP.ID"), TFiltroTipo::TpFltr_Inteiro);
    c.AddFiltro(QStringLiteral("Código de Barra"), QStringLiteral("CODIGO_BARRA"), QStringLiteral("CB.CODIGO_BARRA"), TFiltroTipo::TpFltr_Texto);
    c.AddFiltro(QStringLiteral("Marca"), QStringLiteral("MARCA"), QStringLiteral("PM.DESCRICAO"), TFiltroTipo::TpFltr_Texto);
    c.AddFiltro(QStringLiteral("Referencia"), QStringLiteral("REFERENCIA"), QStringLiteral("Op.REFERENCIA"), TFiltroTipo::TpFltr_Texto);
    return TPF_ConsultaComum::ParaInteiro(c.Execute());
}

int TPF_Consulta::ProdutoFornecedor(int pIDFornecedor)
{
    QString where;
    TPF_DataBase::FiltraNro(where, QStringLiteral("PF.FK_FORNECEDOR"), double(pIDFornecedor), TNumericoFiltro::Igual);
    TPF_DataBase::FiltraNro(where, QStringLiteral("Pr.TIPO"), servico(), TNumericoFiltro::Diferente);
    where += QStringLiteral(" and  (PrCb.COD_BAR_CAIXA <> 'S') and (Pr.STATUS = ") + ativo() + QLatin1Char(')');
    TConsultaGenerica c;
    definirProduto(c, QStringLiteral("Consulta de Produtos"),
            QStringList{QStringLiteral("select Pr.ID, Pr.DESCRICAO, Pr.OBSERVACAO, Pr.REFERENCIA, PM.DESCRICAO MARCA,"),
                        QStringLiteral("Max(PrCb.CODIGO_BARRA) CODIGO_BARRA"), QStringLiteral("from PRODUTO Pr"),
                        QStringLiteral("left join PRODUTO_CODIGO_BARRA PrCb on (PrCb.FK_PRODUTO = Pr.ID)"),
                        QStringLiteral("left join PRODUTO_FORNECEDOR   PF   on (PF.FK_PRODUTO = Pr.ID)"),
                        QStringLiteral("left join PRODUTO_MARCA        PM   on (PM.ID = Pr.FK_PRODUTO_MARCA)")}
                .join(QLatin1Char('\r')),
            where, QStringLiteral("1,2,3,4,5"), QStringLiteral("Pr.DESCRICAO"));
    colunasEFiltrosFornecedor(c, {QStringLiteral("Pr.DESCRICAO"), QStringLiteral("PrCb.CODIGO_BARRA"),
                                  QStringLiteral("Pr.ID"), QStringLiteral("PM.DESCRICAO"),
                                  QStringLiteral("pr.REFERENCIA"), QStringLiteral("Pr.OBSERVACAO")});
    return TPF_ConsultaComum::ParaInteiro(c.Execute());
}

int TPF_Consulta::ProdutoFornecedorFiscal(int pIDFornecedor, int pIDEmpresa)
{
    QString where;
    TPF_DataBase::FiltraNro(where, QStringLiteral("PF.FK_FORNECEDOR"), double(pIDFornecedor), TNumericoFiltro::Igual);
    TPF_DataBase::FiltraNro(where, QStringLiteral("PR.TIPO"), servico(), TNumericoFiltro::Diferente);
    TPF_DataBase::FiltraNro(where, QStringLiteral("CF.FK_CADASTRO"), double(pIDEmpresa), TNumericoFiltro::Igual);
    where += QStringLiteral(" AND (CB.COD_BAR_CAIXA <> 'S') and(PR.STATUS = ") + ativo() + QLatin1Char(')');
    TConsultaGenerica c;
    definirProduto(c, QStringLiteral("Consulta de Produtos"),
            QStringList{QStringLiteral("select PR.ID, PR.DESCRICAO, PR.OBSERVACAO, PR.REFERENCIA, PM.DESCRICAO MARCA,"),
                        QStringLiteral("Max(CB.CODIGO_BARRA) CODIGO_BARRA"), QStringLiteral("from PRODUTO PR"),
                        QStringLiteral("left join PRODUTO_CODIGO_BARRA CB on (CB.FK_PRODUTO = PR.ID)"),
                        QStringLiteral("left join PRODUTO_FORNECEDOR   PF on (PF.FK_PRODUTO = PR.ID)"),
                        QStringLiteral("left join PRODUTO_MARCA        PM on (PM.ID = PR.FK_PRODUTO_MARCA)"),
                        QStringLiteral("left join PRODUTO_FISCAL       FI on (FI.FK_PRODUTO = PR.ID)"),
                        QStringLiteral("left join PRODUTO_FISCAL_GRUPO PG on (PG.ID = FI.FK_PRODUTO_FISCAL_GRUPO)"),
                        QStringLiteral("left join CADASTRO_FISCAL      CF on (CF.FK_PRODUTO_FISCAL_GRUPO = PG.ID)")}
                .join(QLatin1Char('\r')),
            where, QStringLiteral("1, 2, 3, 4, 5"), QStringLiteral("PR.DESCRICAO"));
    colunasEFiltrosFornecedor(c, {QStringLiteral("PR.DESCRICAO"), QStringLiteral("CB.CODIGO_BARRA"),
                                  QStringLiteral("PR.ID"), QStringLiteral("PM.DESCRICAO"),
                                  QStringLiteral("PR.REFERENCIA"), QStringLiteral("PR.OBSERVACAO")});
    return TPF_ConsultaComum::ParaInteiro(c.Execute());
}

QString TPF_Consulta::ProdutoFornecedorEstoqueMinimo(int pIDFornecedor, int pIDEmpresa)
{
    const QString e = QString::number(pIDEmpresa), f = QString::number(pIDFornecedor);
    QString where;
    TPF_DataBase::FiltraNro(where, QStringLiteral("PR.TIPO"), servico(), TNumericoFiltro::Diferente);
    TPF_DataBase::FiltraNro(where, QStringLiteral("PR.STATUS"), ativo(), TNumericoFiltro::Igual);
    const QString antes = QStringLiteral("/*<executar_antes>execute procedure SP_GET_PRODUTO_SALDO_MULTI(") +
                          QStringList{e, QStringLiteral("0"), QStringLiteral("0"), QStringLiteral("0"),
                                      QStringLiteral("''"), QStringLiteral("-1"), QStringLiteral("0"),
                                      QStringLiteral("''"), QStringLiteral("''"), f, QStringLiteral("0"),
                                      QStringLiteral("0"), QStringLiteral("#OUTROS_FILTROS")}
                              .join(QLatin1Char(',')) +
                          QStringLiteral(");</executar_antes>*/");
    TConsultaGenerica c;
    definirProduto(c, QStringLiteral("Consulta de Produtos (Somente Produtos que Possuem Codigo de Barras)"),
            QStringList{antes, QString(), QStringLiteral("SELECT"), QStringLiteral("  PR.ID,"),
                        QStringLiteral("  PR.DESCRICAO,"), QStringLiteral("  PR.OBSERVACAO,"),
                        QStringLiteral("  PE.ESTOQUE_MINIMO,"), QStringLiteral("  (SALDO.saldo)saldo,"),
                        QStringLiteral("  MAX(PRCB.CODIGO_BARRA)CODIGO_BARRA"), QStringLiteral("FROM PRODUTO PR"),
                        QStringLiteral("INNER JOIN PRODUTO_CODIGO_BARRA PRCB ON (PR.ID = PRCB.FK_PRODUTO)"),
                        QStringLiteral("INNER JOIN PRODUTO_FORNECEDOR  PF    ON (PR.ID = PF.FK_PRODUTO) AND "
                                       "(PF.FK_FORNECEDOR = ") + f + QLatin1Char(')'),
                        QStringLiteral("left  join ESTOQUE_TEMP         saldo on (Pr.ID = saldo.PRODUTO_ID)"),
                        QStringLiteral("INNER JOIN PRODUTO_ESTOQUE     PE    ON (PR.ID = PE.FK_PRODUTO) AND "
                                       "(PE.FK_EMPRESA    = ") + e +
                            QStringLiteral(") AND (saldo.saldo <= PE.ESTOQUE_MINIMO)")}
                .join(QLatin1Char('\r')),
            QStringLiteral("(PRCB.COD_BAR_CAIXA <> 'S') and ") + where, QStringLiteral("1, 2, 3, 4, 5"),
            QStringLiteral("PR.ID"), QStringLiteral("CODIGO_BARRA"));
    c.AddColuna(QStringLiteral("Código"), QStringLiteral("ID"), 80);
    c.AddColuna(QStringLiteral("Cód. Barras"), QStringLiteral("CODIGO_BARRA"), 90);
    c.AddColuna(QStringLiteral("Descrição"), QStringLiteral("DESCRICAO"), 600);
    c.AddColuna(QStringLiteral("Estoque"), QStringLiteral("SALDO"), 80);
    c.AddColuna(QStringLiteral("Estoque Mínimo"), QStringLiteral("ESTOQUE_MINIMO"), 80);
    c.AddFiltro(QStringLiteral("Descrição"), QStringLiteral("DESCRICAO"), QStringLiteral("PR.DESCRICAO"), TFiltroTipo::TpFltr_Texto, {},
                QStringLiteral("upper(Pr.DESCRICAO) %s"));
    c.AddFiltro(QStringLiteral("Cód. Barras"), QStringLiteral("CODIGO_BARRA"), QStringLiteral("PRCB.CODIGO_BARRA"), TFiltroTipo::TpFltr_Texto, {},
                QStringLiteral("exists(select pcb.id from produto_codigo_barra pcb where pcb.fk_produto = pr.id and "
                               "upper(pcb.codigo_barra) %s)"));
    c.AddFiltro(QStringLiteral("Código"), QStringLiteral("ID"), QStringLiteral("PR.ID"), TFiltroTipo::TpFltr_Inteiro, {}, QStringLiteral("Pr.id %s"));
    c.AddFiltro(QStringLiteral("Observação"), QStringLiteral("OBSERVACAO"), QStringLiteral("PR.OBSERVACAO"), TFiltroTipo::TpFltr_Texto, {},
                QStringLiteral("upper(Pr.OBSERVACAO) %s"));
    return TPF_ConsultaComum::ParaTexto(c.Execute());
}

int TPF_Consulta::ProdutoGradeItem(const QString &pWhere, int pIdGrade, TProdutoStatus pProdutoStatus)
{
    // The status digit runs into "AND" ("0AND"), which the database reads
    // as two tokens.
    const QString resto = QStringLiteral("(PCB.COD_BAR_CAIXA <> 'S') and Pr.STATUS = ") + ordinalProduto(pProdutoStatus) +
                          QStringLiteral("AND PGI.FK_PRODUTO_GRADE = ") + QString::number(pIdGrade);
    TConsultaGenerica c;
    definirProduto(c, QStringLiteral("Consulta de Produtos da Grade"),
            QStringList{QStringLiteral("select PR.ID, PR.REFERENCIA, PR.DESCRICAO,"),
                        QStringLiteral("(PT.TAMANHO)  LKP_TAMANHO, (PC.DESCRICAO)LKP_COR, (PE.DESCRICAO)LKP_ESPECIFICACAO,"),
                        QStringLiteral("(PCB.CODIGO_BARRA)LKP_CODIGO_BARRA"), QStringLiteral("from PRODUTO PR"),
                        QStringLiteral("inner join PRODUTO_GRADE_ITEM    PGI on (PGI.FK_PRODUTO = PR.ID)"),
                        QStringLiteral("left  join PRODUTO_TAMANHO       PT  on (PT.ID = PGI.FK_PRODUTO_TAMANHO)"),
                        QStringLiteral("left  join PRODUTO_COR           PC  on (PC.ID = PGI.FK_PRODUTO_COR)"),
                        QStringLiteral("left  join PRODUTO_ESPECIFICACAO PE  on (PE.ID = PGI.FK_PRODUTO_ESPECIFICACAO)"),
                        QStringLiteral("left  join PRODUTO_CODIGO_BARRA  PCB on (PCB.FK_PRODUTO = PR.ID)")}
                .join(QLatin1Char('\r')),
            comChamador(pWhere, QStringLiteral("AND ") + resto, resto), QString(), QStringLiteral("ID"));
    c.AddColuna(QStringLiteral("Código"), QStringLiteral("ID"), 70);
    c.AddColuna(QStringLiteral("Referência"), QStringLiteral("REFERENCIA"), 100);
    c.AddColuna(QStringLiteral("Descrição"), QStringLiteral("DESCRICAO"), 250);
    c.AddColuna(QStringLiteral("Tamanho"), QStringLiteral("LKP_TAMANHO"), 100);
    c.AddColuna(QStringLiteral("Cor"), QStringLiteral("LKP_COR"), 100);
    c.AddColuna(QStringLiteral("Especificação"), QStringLiteral("LKP_ESPECIFICACAO"), 100);
    c.AddColuna(QStringLiteral("Código de Barras"), QStringLiteral("LKP_CODIGO_BARRA"), 100);
    c.AddFiltro(QStringLiteral("Descrição"), QStringLiteral("DESCRICAO"), QStringLiteral("PR.DESCRICAO"), TFiltroTipo::TpFltr_Texto);
    c.AddFiltro(QStringLiteral("Código"), QStringLiteral("ID"), QStringLiteral("PR.ID"), TFiltroTipo::TpFltr_Inteiro);
    c.AddFiltro(QStringLiteral("Referência"), QStringLiteral("REFERENCIA"), QStringLiteral("PR.REFERENCIA"), TFiltroTipo::TpFltr_Texto);
    c.AddFiltro(QStringLiteral("Tamanho"), QStringLiteral("TAMANHO"), QStringLiteral("PT.TAMANHO"), TFiltroTipo::TpFltr_Texto);
    c.AddFiltro(QStringLiteral("Cor"), QStringLiteral("DESCRICAO"), QStringLiteral("PC.DESCRICAO"), TFiltroTipo::TpFltr_Texto);
    c.AddFiltro(QStringLiteral("Especificação"), QStringLiteral("DESCRICAO"), QStringLiteral("PE.DESCRICAO"), TFiltroTipo::TpFltr_Texto);
    c.AddFiltro(QStringLiteral("Código de Barras"), QStringLiteral("CODIGO_BARRA"), QStringLiteral("PCB.CODIGO_BARRA"), TFiltroTipo::TpFltr_Texto);
    return TPF_ConsultaComum::ParaInteiro(c.Execute());
}

int TPF_Consulta::ProdutoIngrediente(const QString &pWhere)
{
    const QString resto = QStringLiteral("OP.STATUS = ") + ativo() + QStringLiteral(" and OP.TIPO = ") +
                          ordinalProduto(TProdutoTipo::PrTp_RefeicaoIngredientes);
    TConsultaGenerica c;
    definirProduto(c, QStringLiteral("Consulta de Ingredientes"),
            QStringLiteral("select OP.ID, OP.DESCRICAO, OP.REFERENCIA from PRODUTO OP"),
            comChamador(pWhere, QStringLiteral("and ") + resto, resto), QStringLiteral("1,2,3"), QStringLiteral("2"));
    c.AddColuna(QStringLiteral("Código"), QStringLiteral("ID"), 50);
    c.AddColuna(QStringLiteral("Referência"), QStringLiteral("REFERENCIA"), 100);
    c.AddColuna(QStringLiteral("Descrição"), QStringLiteral("DESCRICAO"), 450);
    c.AddFiltro(QStringLiteral("Código"), QStringLiteral("ID"), QStringLiteral("OP.ID"), TFiltroTipo::TpFltr_Inteiro);
    c.AddFiltro(QStringLiteral("Descrição"), QStringLiteral("DESCRICAO"), QStringLiteral("OP.DESCRICAO"), TFiltroTipo::TpFltr_Texto);
    c.AddFiltro(QStringLiteral("Referência"), QStringLiteral("REFERENCIA"), QStringLiteral("OP.REFERENCIA"), TFiltroTipo::TpFltr_Texto);
    return TPF_ConsultaComum::ParaInteiro(c.Execute());
}

int TPF_Consulta::ProdutoNroLote(int pEmpresaID, const QString &pWhere)
{
    TConsultaGenerica c;
    definirProduto(c, QStringLiteral("Consulta de Nro de Lotes"),
            QStringLiteral("select PrLt.*, LOTE.QUANTIDADE  from PRODUTO_LOTE PrLt\rLEFT JOIN SP_GET_NRO_LOTE(") +
                QString::number(pEmpresaID) + QStringLiteral(", PrLt.FK_PRODUTO) LOTE on (LOTE.LOTE_ID=PrLt.ID)"),
            pWhere, QString(), QStringLiteral("PrLt.DATA_VALIDADE"));
    c.AddColuna(QStringLiteral("Nro Lote"), QStringLiteral("NRO_LOTE"), 260);
    c.AddColuna(QStringLiteral("Data de Validade"), QStringLiteral("DATA_VALIDADE"), 100);
    c.AddColuna(QStringLiteral("Quantidade"), QStringLiteral("QUANTIDADE"), 100);
    c.AddFiltro(QStringLiteral("Código"), QStringLiteral("ID"), QStringLiteral("PrLt.ID"), TFiltroTipo::TpFltr_Inteiro);
    c.AddFiltro(QStringLiteral("Nro Lote"), QStringLiteral("NRO_LOTE"), QStringLiteral("PrLt.NRO_LOTE"), TFiltroTipo::TpFltr_Texto);
    return TPF_ConsultaComum::ParaInteiro(c.Execute());
}

QString TPF_Consulta::ProdutoAllNroLotes(int pEmpresaID, int pProdutoID)
{
    TConsultaGenerica c;
    definirProduto(c, QStringLiteral("Consulta de Lote"),
            QStringList{QStringLiteral("SELECT"), QStringLiteral("   LOTE.LOTE_ID,"), QStringLiteral("   LOTE.NRO_LOTE,"),
                        QStringLiteral("   LOTE.DATA_FABRICACAO,"), QStringLiteral("   LOTE.DATA_VALIDADE,"),
                        QStringLiteral("   LOTE.QUANTIDADE"), QStringLiteral("FROM PRODUTO PR"),
                        QStringLiteral("INNER JOIN SP_GET_NRO_LOTE(") + QString::number(pEmpresaID) +
                            QStringLiteral(", PR.ID) LOTE ON (1 = 1)")}
                .join(QLatin1Char('\r')),
            QStringLiteral("(PR.ID = ") + QString::number(pProdutoID) + QLatin1Char(')'), QString(),
            QStringLiteral(" DATA_VALIDADE  "), QStringLiteral("NRO_LOTE"));
    c.AddColuna(QStringLiteral("ID"), QStringLiteral("LOTE_ID"), 50);
    c.AddColuna(QStringLiteral("Nro Lote"), QStringLiteral("NRO_LOTE"), 100);
    c.AddColuna(QStringLiteral("Data Fabricação"), QStringLiteral("DATA_FABRICACAO"), 200);
    c.AddColuna(QStringLiteral("Data Validade"), QStringLiteral("DATA_VALIDADE"), 200);
    c.AddColuna(QStringLiteral("Quantidade"), QStringLiteral("QUANTIDADE"), 100);
    // The code typed is the lot's own key, the one the grid shows.
    c.AddFiltro(QStringLiteral("Código"), QStringLiteral("LOTE_ID"), QStringLiteral("LOTE.LOTE_ID"), TFiltroTipo::TpFltr_Inteiro);
    c.AddFiltro(QStringLiteral("Nro Lote"), QStringLiteral("NRO_LOTE"), QStringLiteral("NRO_LOTE"), TFiltroTipo::TpFltr_Texto);
    return TPF_ConsultaComum::ParaTexto(c.Execute());
}

int TPF_Consulta::PrincipioAtivo()
{
    throw TExceptionRecursoNaoDisponivel(QStringLiteral("Consulta descontinuada!"));
}

QString TPF_Consulta::DCB()
{
    throw TExceptionRecursoNaoDisponivel(QStringLiteral("Consulta descontinuada!"));
}
