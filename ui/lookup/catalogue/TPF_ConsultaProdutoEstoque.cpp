// The product pickers with stock balances per company: the balance of the
// product in one company, or in every own company side by side, one column
// per company captioned with its trade name.

#include "ui/lookup/catalogue/TPF_Consulta.h"

#include "core/types/TDadosGerais.h"
#include "ui/lookup/TConsultaGenerica.h"
#include "ui/lookup/catalogue/TPF_ConsultaComum.h"
#include "ui/lookup/catalogue/TPF_ConsultaConstrucao.h"

namespace {

using C = TConstrucaoConsulta;
using S = TConsultaSaldoEstoque;

const QString kReferenciaAtiva = QStringLiteral("referencia IS NOT NULL AND referencia <> '' AND PR.STATUS =0");
const QString kMaisCaixaAtivo = QStringLiteral("(CB.COD_BAR_CAIXA <> 'S') and Pr.STATUS = 0");

QString saldoEmpresa(int pId)
{
    return QStringLiteral("SaldoEmpresa") + QString::number(pId);
}

// The balances of the three work-table pickers: the block that fills
// ESTOQUE_TEMP once per company before the search, and per company its
// select item, its join and (where shown) its column.
struct SaldosPorEmpresa
{
    QString PreComando;          // empty: no balance at all
    QStringList Itens;           // select items, "," first
    QStringList Joins;
    QString Condicao;            // "\rand (SALDO<n>.saldo > 0)" or empty
    QList<C::Empresa> Colunas;   // companies whose balance is shown
    QList<int> Empresas;         // companies of the select items
};

// pMax wraps the items in max() for a grouped select; pResult names the
// pre-statement's column.
SaldosPorEmpresa saldosPorEmpresa(int pEmpresaSaldo, bool pMax, bool pResult)
{
    const S s = C::SaldoEstoque();
    SaldosPorEmpresa r;
    // Setting 1 weighs no stock; 3 reads the company as 2 does, without
    // showing the balance. Values beyond the known ones read nothing.
    if (s != S::TCSE_TodosExibeSaldo && s != S::TCSE_ApenasComEstoqueExibeSaldo &&
        s != S::TCSE_ApenasComEstoqueNaoExibeSaldo && s != S::TCSE_TodosExibeSaldoTodas)
        return r;
    const bool todas = s == S::TCSE_TodosExibeSaldoTodas || pEmpresaSaldo == 0;
    const QList<C::Empresa> empresas =
        C::EmpresasProprias(C::SQLEmpresas(QStringLiteral("   and (status ="), !todas, pEmpresaSaldo), false);
    const bool exibe = s != S::TCSE_ApenasComEstoqueNaoExibeSaldo;

    const QString multi = QStringLiteral("SP_GET_PRODUTO_SALDO_MULTI(%1, 0, 0,0, '', 0,0, '', '', 0,0,0,#OUTROS_FILTROS)");
    QStringList pre{QStringLiteral("/*<executar_antes>")};
    if (pEmpresaSaldo == 0)
        pre << QStringLiteral("select result from ") + multi.arg(QStringLiteral("0")) << QStringLiteral("union");
    QStringList ids;
    for (const C::Empresa &e : empresas)
        ids << QString::number(e.Id);
    // An empty list (the given company is not an active own company) still
    // makes a valid statement that computes nothing.
    pre << QStringLiteral("select (select result from ") + multi.arg(QStringLiteral("C.id")) + QLatin1Char(')') +
               (pResult ? QStringLiteral("result") : QString())
        << QStringLiteral("from cadastro c")
        << QStringLiteral("where c.id in (") + (ids.isEmpty() ? QStringLiteral("0") : ids.join(QStringLiteral(", "))) +
               QStringLiteral(");</executar_antes>*/");
    r.PreComando = C::Linhas(pre);

    QList<int> comSaldo;
    if (pEmpresaSaldo == 0)
        comSaldo << 0;
    for (const C::Empresa &e : empresas) {
        comSaldo << e.Id;
        if (exibe)
            r.Colunas << e;
    }
    // The company whose balance filters the rows is always joined.
    if (C::ApenasComEstoque(s) && !comSaldo.contains(pEmpresaSaldo))
        comSaldo << pEmpresaSaldo;
    for (int id : comSaldo) {
        const QString n = QString::number(id);
        r.Itens << (pMax ? QStringLiteral(",max(SALDO") : QStringLiteral(",(SALDO")) + n +
                       QStringLiteral(".saldo) SaldoEmpresa") + n;
        r.Joins << QStringLiteral("left  join ESTOQUE_TEMP   saldo") + n + QStringLiteral(" on (Pr.ID = saldo") + n +
                       QStringLiteral(".PRODUTO_ID and saldo") + n + QStringLiteral(".EMPRESA_ID = ") + n +
                       QLatin1Char(')');
        r.Empresas << id;
    }
    if (C::ApenasComEstoque(s))
        r.Condicao = QStringLiteral("\rand (SALDO") + QString::number(pEmpresaSaldo) + QStringLiteral(".saldo > 0)");
    return r;
}

void colunasSaldo(TConsultaGenerica &c, const QList<C::Empresa> &pEmpresas)
{
    for (const C::Empresa &e : pEmpresas)
        c.AddColuna(e.Fantasia, saldoEmpresa(e.Id), 100);
}

QString comPreComando(const SaldosPorEmpresa &pSaldos, const QString &pSelect)
{
    return pSaldos.PreComando.isEmpty() ? pSelect : pSaldos.PreComando + QLatin1Char('\r') + pSelect;
}

void colunasReferencia(TConsultaGenerica &c)
{
    c.AddColuna(QStringLiteral("ID"), QStringLiteral("ID"), 30);
    c.AddColuna(QStringLiteral("Referência"), QStringLiteral("REFERENCIA"), 100);
    c.AddColuna(QStringLiteral("Código de Barra"), QStringLiteral("CODIGO_BARRA"), 100);
    c.AddColuna(QStringLiteral("Descrição"), QStringLiteral("DESCRICAO"), 410);
    c.AddColuna(QStringLiteral("Valor Venda"), QStringLiteral("VALOR_VENDA"), 100);
}

QString joinMaiorCodigoBarra()
{
    return QStringLiteral("  left join  (Select MAx(CB.codigo_barra)codigo_barra, CB.fk_produto from PRODUTO_CODIGO_BARRA "
                          "CB where COD_BAR_CAIXA <> 'S' group by 2) ProdCB on (ProdCB.fk_produto = pr.ID)");
}

} // namespace

QString TPF_Consulta::ProdutoEmpresaEstoque(const QString &pWhere, int pEmpresaSaldo, int pTabelaPrecoID)
{
    const S s = C::SaldoEstoque();
    TConsultaGenerica c;
    c.Paginada = true;
    c.AddColuna(QStringLiteral("ID"), QStringLiteral("ID"), 30);
    c.AddColuna(QStringLiteral("Referência"), QStringLiteral("REFERENCIA"), 100);
    c.AddColuna(QStringLiteral("Código de Barra"), QStringLiteral("CODIGO_BARRA"), 100);
    c.AddColuna(QStringLiteral("Descrição"), QStringLiteral("DESCRICAO"), 410);
    c.AddColuna(QStringLiteral("Unid."), QStringLiteral("UNIDADE"), 80);
    c.AddColuna(QStringLiteral("Valor Venda"), QStringLiteral("VALOR_VENDA"), 100);
    QStringList select{QStringLiteral(" select pr.id ID"), QStringLiteral("       ,Pr.referencia REFERENCIA"),
                       QStringLiteral("       ,(select first 1 CB.CODIGO_BARRA from PRODUTO_CODIGO_BARRA CB where "
                                      "CB.FK_PRODUTO = Pr.ID and CB.COD_BAR_CAIXA <> 'S') CODIGO_BARRA"),
                       QStringLiteral("       ,pr.descricao DESCRICAO"), QStringLiteral("       ,pr.OBSERVACAO OBSERVACAO"),
                       QStringLiteral("       ,pm.DESCRICAO MARCA"), QStringLiteral("       ,pp.valor VALOR_VENDA"),
                       QStringLiteral("       ,PU.DESCRICAO UNIDADE")};
    if (C::ApenasComEstoque(s)) {
        select << C::ItemSaldoLinha(pEmpresaSaldo);
        C::SomenteComSaldo(c);
        if (s == S::TCSE_ApenasComEstoqueExibeSaldo)
            c.AddColuna(QStringLiteral("Estoque"), QStringLiteral("SALDO"), 80);
    } else if (C::ExibeTodos(s)) {
        const bool uma = s != S::TCSE_TodosExibeSaldoTodas;
        for (const C::Empresa &e :
             C::EmpresasProprias(C::SQLEmpresas(QStringLiteral("   and (status = "), uma, pEmpresaSaldo), true)) {
            select << QStringLiteral(",(select SALDO from SP_GET_PRODUTO_SALDO(") + QString::number(e.Id) +
                          QStringLiteral(", Pr.ID)) ") + saldoEmpresa(e.Id);
            c.AddColuna(e.Fantasia, saldoEmpresa(e.Id), 100);
        }
    }
    // Without a table the price comes from the parameters of the company
    // whose stock is shown, else of the logged company (one row each).
    const int empresaPreco = pEmpresaSaldo != 0 ? pEmpresaSaldo : TDadosGerais::Instance()->EmpresaID();
    select << QStringLiteral("  from produto pr") << C::JoinFornecedor(pWhere, QStringLiteral("  "))
           << QStringLiteral("  left join PRODUTO_MARCA PM on (Pr.FK_PRODUTO_MARCA = Pm.ID)")
           << QStringLiteral("  left join PRODUTO_UNIDADE PU on (PU.ID = pr.FK_PRODUTO_UNIDADE)")
           << (pTabelaPrecoID != 0
                   ? QStringLiteral("  left join PRODUTO_PRECO PP on (PP.FK_PRODUTO = Pr.ID and PP.FK_TABELA_PRECO = ") +
                         QString::number(pTabelaPrecoID) + QLatin1Char(')')
                   : QStringLiteral("  left join PRODUTO_PRECO PP on (PP.FK_PRODUTO = Pr.ID and PP.FK_TABELA_PRECO = "
                                    "(select first 1 p.FK_TABELA_PRECO from PARAMETROS p where p.FK_EMPRESA = ") +
                         QString::number(empresaPreco) + QStringLiteral("))"));
    C::Definir(c, QStringLiteral("Consulta de Produtos"), C::Linhas(select),
               C::Filtro(pWhere, QStringLiteral("and "), QStringLiteral("(PR.STATUS = 0)")), QString(),
               QStringLiteral("Pr.DESCRICAO"), QStringLiteral("CODIGO_BARRA"));
    c.AddFiltro(QStringLiteral("ID"), QStringLiteral("ID"), QStringLiteral("Pr.ID"), C::Inteiro, {}, QStringLiteral("Pr.id %s"));
    c.AddFiltro(QStringLiteral("Referência"), QStringLiteral("REFERENCIA"), QStringLiteral("Pr.REFERENCIA"), C::Texto, {},
                QStringLiteral("upper(Pr.REFERENCIA) %s"));
    c.AddFiltro(QStringLiteral("Descrição"), QStringLiteral("DESCRICAO"), QStringLiteral("Pr.DESCRICAO"), C::Texto, {},
                QStringLiteral("upper(Pr.DESCRICAO) %s"));
    // The barcode shown is a sub-select: the search looks through all of
    // the product's barcodes.
    c.AddFiltro(QStringLiteral("Código de Barra"), QStringLiteral("CODIGO_BARRA"), C::ModeloCodigoBarra(), C::Texto, {},
                C::ModeloCodigoBarra());
    c.AddFiltro(QStringLiteral("Unidade"), QStringLiteral("UNIDADE"), QStringLiteral("PU.Descricao"), C::Texto, {},
                C::ModeloUnidade());
    c.AddFiltro(QStringLiteral("Observação"), QStringLiteral("OBSERVACAO"), QStringLiteral("pr.OBSERVACAO"), C::Texto, {},
                QStringLiteral("upper(Pr.OBSERVACAO) %s"));
    return TPF_ConsultaComum::ParaTexto(c.Execute());
}

QString TPF_Consulta::ProdutoEmpresaEstoquePorReferencia(const QString &pWhere, int pEmpresaSaldo)
{
    const SaldosPorEmpresa saldos = saldosPorEmpresa(pEmpresaSaldo, false, false);
    TConsultaGenerica c;
    colunasReferencia(c);
    QStringList select{QStringLiteral(" select pr.id ID"), QStringLiteral("       ,Pr.referencia REFERENCIA"),
                       QStringLiteral("       ,ProdCb.codigo_barra CODIGO_BARRA"),
                       QStringLiteral("       ,pr.descricao DESCRICAO"), QStringLiteral("       ,pp.valor VALOR_VENDA")};
    select << saldos.Itens << QStringLiteral("  from produto pr") << joinMaiorCodigoBarra()
           << QStringLiteral("  left join PRODUTO_PRECO  PP on (PP.FK_PRODUTO = Pr.ID)");
    if (pWhere.contains(QStringLiteral("PF.FK_FORNECEDOR")))
        select << QStringLiteral("  left join PRODUTO_FORNECEDOR   PF on  (PF.FK_PRODUTO = Pr.ID)");
    select << saldos.Joins;
    C::Definir(c, QStringLiteral("Consulta de Produtos com Saldo de Estoque"), comPreComando(saldos, C::Linhas(select)),
               C::Filtro(pWhere, QStringLiteral("and "), kReferenciaAtiva + saldos.Condicao), QString(),
               QStringLiteral("Pr.DESCRICAO"), QStringLiteral("REFERENCIA"));
    colunasSaldo(c, saldos.Colunas);
    c.AddFiltro(QStringLiteral("ID"), QStringLiteral("ID"), QStringLiteral("Pr.ID"), C::Texto, {}, QStringLiteral("Pr.id %s"));
    c.AddFiltro(QStringLiteral("Referência"), QStringLiteral("REFERENCIA"), QStringLiteral("Pr.REFERENCIA"), C::Texto, {},
                QStringLiteral("upper(Pr.REFERENCIA) %s"));
    c.AddFiltro(QStringLiteral("Descrição"), QStringLiteral("DESCRICAO"), QStringLiteral("Pr.DESCRICAO"), C::Texto, {},
                QStringLiteral("upper(Pr.DESCRICAO) %s"));
    c.AddFiltro(QStringLiteral("Código de Barra"), QStringLiteral("CODIGO_BARRA"), QStringLiteral("ProdCb.CODIGO_BARRA"),
                C::Texto, {}, C::ModeloCodigoBarra());
    return TPF_ConsultaComum::ParaTexto(c.Execute());
}

QString TPF_Consulta::ProdutoEmpresaEstoqueProdutoPreco(const QString &pWhere, int pEmpresaSaldo, int pTabelaPrecoID)
{
    const SaldosPorEmpresa saldos = saldosPorEmpresa(pEmpresaSaldo, true, false);
    TConsultaGenerica c;
    c.AddColuna(QStringLiteral("ID"), QStringLiteral("ID"), 70);
    c.AddColuna(QStringLiteral("Referência"), QStringLiteral("REFERENCIA"), 100);
    c.AddColuna(QStringLiteral("Código de Barra"), QStringLiteral("CODIGO_BARRA"), 100);
    c.AddColuna(QStringLiteral("Nro. Fabricante"), QStringLiteral("NRO_FABRICANTE"), 100);
    c.AddColuna(QStringLiteral("Descrição"), QStringLiteral("DESCRICAO"), 410);
    c.AddColuna(QStringLiteral("Marca"), QStringLiteral("MARCA"), 200);
    c.AddColuna(QStringLiteral("Preço"), QStringLiteral("VALOR"), 80);
    // The reference is selected (and grouped) for its column.
    QStringList select{QStringLiteral("select"),
                       QStringLiteral(" Pr.ID, Pr.DESCRICAO, Max(CB.CODIGO_BARRA) CODIGO_BARRA,PM.DESCRICAO MARCA, PP.VALOR, "
                                      "Max(PF.NRO_FABRICANTE)NRO_FABRICANTE, Pr.REFERENCIA")};
    select << saldos.Itens << QStringLiteral("from PRODUTO Pr")
           << QStringLiteral("inner join PRODUTO_CODIGO_BARRA CB on  (CB.FK_PRODUTO = Pr.ID)")
           << QStringLiteral("left  join PRODUTO_FORNECEDOR   PF on  (PF.FK_PRODUTO = Pr.ID)")
           << QStringLiteral("left  join PRODUTO_MARCA   Pm on  (Pr.FK_PRODUTO_MARCA = Pm.ID)")
           << (pTabelaPrecoID != 0 ? QStringLiteral("  left join PRODUTO_PRECO  PP on (PP.FK_PRODUTO = Pr.ID  and "
                                                    "PP.FK_TABELA_PRECO = ") +
                                         QString::number(pTabelaPrecoID) + QLatin1Char(')')
                                   : QStringLiteral("  left join PRODUTO_PRECO  PP on (PP.FK_PRODUTO = Pr.ID )"))
           << saldos.Joins;
    C::Definir(c, QStringLiteral("Consulta de produtos com Saldo de Estoque"), comPreComando(saldos, C::Linhas(select)),
               C::Filtro(pWhere, QStringLiteral(" and "), kMaisCaixaAtivo + saldos.Condicao),
               QStringLiteral("1,2,4,5,7"), QStringLiteral("Pr.DESCRICAO,PP.VALOR"), QStringLiteral("ID"));
    colunasSaldo(c, saldos.Colunas);
    c.AddFiltro(QStringLiteral("Descrição"), QStringLiteral("DESCRICAO"), QStringLiteral("Pr.DESCRICAO"), C::Texto, {},
                QStringLiteral("upper(Pr.DESCRICAO) %s"));
    c.AddFiltro(QStringLiteral("Cód. Interno"), QStringLiteral("ID"), QStringLiteral("PR.ID"), C::Inteiro, {},
                QStringLiteral("Pr.id %s"));
    c.AddFiltro(QStringLiteral("Código de Barra"), QStringLiteral("CODIGO_BARRA"), QStringLiteral("CB.CODIGO_BARRA"),
                C::Texto, {}, C::ModeloCodigoBarra());
    c.AddFiltro(QStringLiteral("Nro. Fabricante"), QStringLiteral("NRO_FABRICANTE"), QStringLiteral("PF.NRO_FABRICANTE"),
                C::Texto, {}, C::ModeloFabricante());
    c.AddFiltro(QStringLiteral("Marca"), QStringLiteral("MARCA"), QStringLiteral("PM.DESCRICAO"), C::Texto, {},
                C::ModeloMarca());
    c.AddFiltro(QStringLiteral("Referência"), QStringLiteral("REFERENCIA"), QStringLiteral("Pr.REFERENCIA"), C::Texto, {},
                QStringLiteral("upper(Pr.REFERENCIA) %s"));
    return TPF_ConsultaComum::ParaTexto(c.Execute());
}

QString TPF_Consulta::ProdutoEmpresaEstoquePorReferenciaComGrade(const QString &pWhere, int pEmpresaSaldo)
{
    const SaldosPorEmpresa saldos = saldosPorEmpresa(pEmpresaSaldo, false, true);
    const bool fornecedor = pWhere.contains(QStringLiteral("PF.FK_FORNECEDOR"));
    QString externa = QStringLiteral("select ID, REFERENCIA, CODIGO_BARRA, OBSERVACAO, DESCRICAO, MARCA, VALOR_VENDA");
    QStringList familia;
    for (int id : saldos.Empresas) {
        externa += QLatin1Char(',') + saldoEmpresa(id);
        familia << QStringLiteral(",(0) ") + saldoEmpresa(id);
    }
    QStringList l{externa + QStringLiteral(" FROM ("), QStringLiteral(" select pr.id ID"),
                  QStringLiteral("       ,Pr.referencia REFERENCIA"), QStringLiteral("       ,Pr.observacao OBSERVACAO"),
                  QStringLiteral("       ,ProdCb.codigo_barra CODIGO_BARRA"), QStringLiteral("       ,pr.descricao DESCRICAO"),
                  QStringLiteral("       ,pm.descricao MARCA"), QStringLiteral("       ,pp.valor VALOR_VENDA")};
    l << saldos.Itens << QStringLiteral("  from produto pr") << joinMaiorCodigoBarra()
      << QStringLiteral("  left join PRODUTO_PRECO  PP on (PP.FK_PRODUTO = Pr.ID)")
      << QStringLiteral("   left join PRODUTO_MARCA  PM on (Pr.FK_PRODUTO_MARCA = Pm. ID)");
    if (fornecedor)
        l << QStringLiteral("  left join PRODUTO_FORNECEDOR   PF on  (PF.FK_PRODUTO = Pr.ID)");
    l << saldos.Joins
      << QStringLiteral("where ") + C::Filtro(pWhere, QStringLiteral("and "), kReferenciaAtiva + saldos.Condicao)
      << QStringLiteral("union") << QStringLiteral("select distinct")
      << QStringLiteral("       PG.ID, PG.REFERENCIA, PG.OBSERVACAO, cast(Null as varchar(60)) CODIGO_BARRA, "
                        "PG.DESCRICAO, PM.DESCRICAO MARCA, PP.VALOR VALOR_VENDA")
      << familia << QStringLiteral("from produto_grade pg")
      << QStringLiteral("inner join PRODUTO_GRADE_VALOR pp on  (PP.FK_PRODUTO_GRADE = Pg.ID)")
      << QStringLiteral("left join  PRODUTO_MARCA       PM on  (Pg.FK_PRODUTO_MARCA = Pm. ID)");
    if (fornecedor)
        l << QStringLiteral("  left join PRODUTO_GRADE_FORNECEDOR   PF on  (PF.FK_PRODUTO_GRADE = Pg.ID)");
    l << QStringLiteral("where referencia IS NOT NULL AND referencia <> '' AND Pg.STATUS =0");
    // The caller's price table reaches the families too.
    const int tabela = pWhere.indexOf(QStringLiteral("(PP.FK_TABELA_PRECO ="), 0, Qt::CaseInsensitive);
    if (tabela >= 0) {
        const int fim = pWhere.indexOf(QLatin1Char(')'), tabela);
        l << QStringLiteral(" and ") + pWhere.mid(tabela, fim < 0 ? -1 : fim - tabela + 1);
    }
    l << QStringLiteral(")");
    TConsultaGenerica c;
    colunasReferencia(c);
    C::Definir(c, QStringLiteral("Consulta de Produtos"), comPreComando(saldos, C::Linhas(l)), QString(), QString(),
               QStringLiteral("DESCRICAO"), QStringLiteral("REFERENCIA"));
    colunasSaldo(c, saldos.Colunas);
    c.AddFiltro(QStringLiteral("ID"), QStringLiteral("ID"), QStringLiteral("ID"), C::Texto, {}, QStringLiteral("Pr.id %s"));
    c.AddFiltro(QStringLiteral("Referência"), QStringLiteral("REFERENCIA"), QStringLiteral("REFERENCIA"), C::Texto, {},
                QStringLiteral("upper(Pr.REFERENCIA) %s"));
    c.AddFiltro(QStringLiteral("Descrição"), QStringLiteral("DESCRICAO"), QStringLiteral("DESCRICAO"), C::Texto, {},
                QStringLiteral("upper(Pr.DESCRICAO) %s"));
    c.AddFiltro(QStringLiteral("Código de Barra"), QStringLiteral("CODIGO_BARRA"), QStringLiteral("CODIGO_BARRA"), C::Texto,
                {}, C::ModeloCodigoBarra());
    c.AddFiltro(QStringLiteral("Observação"), QStringLiteral("OBSERVACAO"), QStringLiteral("OBSERVACAO"), C::Texto, {},
                QStringLiteral("upper(Pr.OBSERVACAO) %s"));
    return TPF_ConsultaComum::ParaTexto(c.Execute());
}
