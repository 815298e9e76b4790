// The product pickers by barcode, price and description: the order,
// invoice, price and label screens choose a product by barcode,
// description, reference or maker's number, with the price of a price table
// and, for the barcode and price pickers, the stock of a company.

#include "ui/lookup/catalogue/TPF_Consulta.h"

#include "core/data/TPF_DataBase.h"
#include "ui/lookup/TConsultaGenerica.h"
#include "ui/lookup/catalogue/TPF_ConsultaComum.h"
#include "ui/lookup/catalogue/TPF_ConsultaConstrucao.h"

namespace {

using C = TConstrucaoConsulta;


const QString kCaixaEAtivo = QStringLiteral("(CB.COD_BAR_CAIXA <> 'S') and Pr.STATUS = 0");

QString joinCodigoBarra()
{
    return QStringLiteral("inner join PRODUTO_CODIGO_BARRA CB on (CB.FK_PRODUTO = Pr.ID)");
}

QString joinFornecedorProduto()
{
    return QStringLiteral("left  join PRODUTO_FORNECEDOR   PF on (PF.FK_PRODUTO = Pr.ID)");
}

QString joinMarca()
{
    return QStringLiteral("left  join PRODUTO_MARCA        PM on (Pr.FK_PRODUTO_MARCA = Pm.ID)");
}

// Filters of the pickers whose where text reaches the joined barcode and
// supplier rows directly; pModelos adds the stock templates.
void filtrosDescricaoPrimeiro(TConsultaGenerica &c, bool pModelos)
{
    auto m = [pModelos](const QString &s) { return pModelos ? s : QString(); };
    c.AddFiltro(QStringLiteral("Descrição"), QStringLiteral("DESCRICAO"), QStringLiteral("Pr.DESCRICAO"), C::Texto, {},
                m(QStringLiteral("upper(Pr.DESCRICAO) %s")));
    c.AddFiltro(QStringLiteral("Cód. Interno"), QStringLiteral("ID"), QStringLiteral("PR.ID"), C::Inteiro, {},
                m(QStringLiteral("Pr.id %s")));
    c.AddFiltro(QStringLiteral("Código de Barra"), QStringLiteral("CODIGO_BARRA"), QStringLiteral("CB.CODIGO_BARRA"),
                C::Texto, {}, m(C::ModeloCodigoBarra()));
    c.AddFiltro(QStringLiteral("Nro. Fabricante"), QStringLiteral("NRO_FABRICANTE"),
                QStringLiteral("PF.NRO_FABRICANTE"), C::Texto, {}, m(C::ModeloFabricante()));
    c.AddFiltro(QStringLiteral("Marca"), QStringLiteral("MARCA"), QStringLiteral("PM.DESCRICAO"), C::Texto, {},
                m(C::ModeloMarca()));
    c.AddFiltro(QStringLiteral("Referência"), QStringLiteral("REFERENCIA"), QStringLiteral("Pr.REFERENCIA"), C::Texto, {},
                m(QStringLiteral("upper(Pr.REFERENCIA) %s")));
}

void filtrosReferenciaPrimeiro(TConsultaGenerica &c)
{
    c.AddFiltro(QStringLiteral("Referência"), QStringLiteral("REFERENCIA"), QStringLiteral("Pr.REFERENCIA"), C::Texto);
    c.AddFiltro(QStringLiteral("Descrição"), QStringLiteral("DESCRICAO"), QStringLiteral("Pr.DESCRICAO"), C::Texto);
    c.AddFiltro(QStringLiteral("Cód. Interno"), QStringLiteral("ID"), QStringLiteral("PR.ID"), C::Inteiro);
}

void colunasPreco(TConsultaGenerica &c, const QList<std::tuple<const char *, const char *, int>> &pColunas)
{
    for (const auto &[caption, field, width] : pColunas)
        c.AddColuna(QString::fromUtf8(caption), QString::fromUtf8(field), width);
}

} // namespace

QString TPF_Consulta::ProdutoCodigoBarra(int pTabelaPrecoId, const QString &pWhere, int pEmpresaSaldo,
                                         bool pCalculaEstoque)
{
    // The caller's wish for a balance does not change the outcome.
    pCalculaEstoque = C::UsaSaldo(pEmpresaSaldo);
    TConsultaGenerica c;
    c.Paginada = true;
    C::Definir(c, QStringLiteral("Consulta de produtos"),
               C::Linhas({QStringLiteral("select"), QStringLiteral("Pr.ID, Pr.DESCRICAO"),
                          QStringLiteral(",(select first 1 CB.CODIGO_BARRA from PRODUTO_CODIGO_BARRA CB where "
                                         "CB.FK_PRODUTO = Pr.ID and CB.COD_BAR_CAIXA <> 'S') CODIGO_BARRA"),
                          QStringLiteral(",Pr.OBSERVACAO, PM.DESCRICAO MARCA, PP.VALOR"),
                          QStringLiteral(",(select first 1 PFN.NRO_FABRICANTE from PRODUTO_FORNECEDOR PFN where "
                                         "PFN.FK_PRODUTO = Pr.ID) NRO_FABRICANTE"),
                          QStringLiteral(",Pr.REFERENCIA, PU.DESCRICAO UNIDADE"),
                          pCalculaEstoque ? C::ItemSaldoLinha(pEmpresaSaldo) : QString(),
                          QStringLiteral("from PRODUTO Pr"), C::JoinPreco(pTabelaPrecoId, false),
                          C::JoinFornecedor(pWhere),
                          QStringLiteral("left  join PRODUTO_MARCA        PM on (Pr.FK_PRODUTO_MARCA = Pm. ID)"),
                          QStringLiteral("left  join PRODUTO_UNIDADE      PU on (PU.ID = Pr.FK_PRODUTO_UNIDADE)")}),
               C::Filtro(pWhere, QStringLiteral("and "), QStringLiteral("(PR.STATUS = 0)")), QString(),
               QStringLiteral("Pr.DESCRICAO,PP.VALOR"), QStringLiteral("CODIGO_BARRA"));
    if (pCalculaEstoque) {
        C::SomenteComSaldo(c);
        if (C::SaldoEstoque() == TConsultaSaldoEstoque::TCSE_ApenasComEstoqueExibeSaldo)
            c.AddColuna(QStringLiteral("Estoque"), QStringLiteral("SALDO"), 80);
    }
    colunasPreco(c, {{"ID", "ID", 70}, {"Referência", "REFERENCIA", 100}, {"Código de Barra", "CODIGO_BARRA", 100},
                {"Nro. Fabricante", "NRO_FABRICANTE", 100}, {"Descrição", "DESCRICAO", 410}, {"Preço", "VALOR", 80},
                {"Unid.", "UNIDADE", 80}, {"Marca", "MARCA", 200}});
    // The barcode and the maker's number come from sub-selects: a search
    // by either looks through all of the product's rows.
    c.AddFiltro(QStringLiteral("Descrição"), QStringLiteral("DESCRICAO"), QStringLiteral("Pr.DESCRICAO"), C::Texto, {},
                QStringLiteral("upper(Pr.DESCRICAO) %s"));
    c.AddFiltro(QStringLiteral("Cód. Interno"), QStringLiteral("ID"), QStringLiteral("PR.ID"), C::Inteiro, {},
                QStringLiteral("Pr.id %s"));
    c.AddFiltro(QStringLiteral("Código de Barra"), QStringLiteral("CODIGO_BARRA"), C::ModeloCodigoBarra(), C::Texto, {},
                C::ModeloCodigoBarra());
    c.AddFiltro(QStringLiteral("Nro. Fabricante"), QStringLiteral("NRO_FABRICANTE"), C::ModeloFabricante(), C::Texto, {},
                C::ModeloFabricante());
    c.AddFiltro(QStringLiteral("Marca"), QStringLiteral("MARCA"), QStringLiteral("PM.DESCRICAO"), C::Texto, {},
                C::ModeloMarca());
    c.AddFiltro(QStringLiteral("Referência"), QStringLiteral("REFERENCIA"), QStringLiteral("Pr.REFERENCIA"), C::Texto, {},
                QStringLiteral("upper(Pr.REFERENCIA) %s"));
    c.AddFiltro(QStringLiteral("Unidade"), QStringLiteral("UNIDADE"), QStringLiteral("PU.DESCRICAO"), C::Texto, {},
                C::ModeloUnidade());
    c.AddFiltro(QStringLiteral("Observação"), QStringLiteral("OBSERVACAO"), QStringLiteral("Pr.OBSERVACAO"), C::Texto, {},
                QStringLiteral("upper(Pr.OBSERVACAO) %s"));
    return TPF_ConsultaComum::ParaTexto(c.Execute());
}

QString TPF_Consulta::ProdutoCodigoBarraporFornecedor(int pIDFornecedor, const QString &pWhere)
{
    QString where;
    TPF_DataBase::FiltraNro(where, QStringLiteral("PF.FK_FORNECEDOR"), double(pIDFornecedor), TNumericoFiltro::Igual);
    TPF_DataBase::FiltraNro(where, QStringLiteral("Pr.TIPO"), QString::number(1), TNumericoFiltro::Diferente);
    if (!pWhere.isEmpty())
        where += QLatin1Char(' ') + pWhere;
    TConsultaGenerica c;
    C::Definir(c, QStringLiteral("Consulta de Produtos"),
               C::Linhas({QStringLiteral("select Pr.ID, PR.REFERENCIA, PR.DESCRICAO, Pr.OBSERVACAO, PM.DESCRICAO MARCA, "
                                         "Pr.ESTOQUE_MAXIMO, Max(PrCb.CODIGO_BARRA)CODIGO_BARRA from PRODUTO Pr"),
                          QStringLiteral(" left join PRODUTO_CODIGO_BARRA PrCb on (PrCb.FK_PRODUTO = Pr.ID)"),
                          QStringLiteral("left join PRODUTO_FORNECEDOR PF on (Pr.ID = PF.FK_PRODUTO)"),
                          QStringLiteral("left join PRODUTO_MARCA        PM on    (Pr.FK_PRODUTO_MARCA = Pm.ID)")}),
               where + QStringLiteral(" and (PRCB.COD_BAR_CAIXA <> 'S') and (Pr.STATUS = 0)"),
               QStringLiteral("1,2,3,4,5,6"), QStringLiteral("Pr.DESCRICAO"), QStringLiteral("CODIGO_BARRA"));
    colunasPreco(c, {{"Código", "ID", 53}, {"Ref.", "REFERENCIA", 80}, {"Cód. Barras", "CODIGO_BARRA", 100},
                {"Descrição", "DESCRICAO", 400}, {"Marca", "MARCA", 200}});
    c.AddFiltro(QStringLiteral("Descrição"), QStringLiteral("DESCRICAO"), QStringLiteral("Pr.DESCRICAO"), C::Texto);
    c.AddFiltro(QStringLiteral("Cód. Barras"), QStringLiteral("CODIGO_BARRA"), QStringLiteral("PrCb.CODIGO_BARRA"), C::Texto);
    c.AddFiltro(QStringLiteral("Código"), QStringLiteral("ID"), QStringLiteral("Pr.ID"), C::Inteiro);
    c.AddFiltro(QStringLiteral("Marca"), QStringLiteral("MARCA"), QStringLiteral("PM.DESCRICAO"), C::Texto);
    c.AddFiltro(QStringLiteral("Referencia"), QStringLiteral("REFERENCIA"), QStringLiteral("pr.REFERENCIA"), C::Texto);
    c.AddFiltro(QStringLiteral("Observação"), QStringLiteral("OBSERVACAO"), QStringLiteral("Pr.OBSERVACAO"), C::Texto);
    return TPF_ConsultaComum::ParaTexto(c.Execute());
}

QString TPF_Consulta::ProdutoPreco(int pTabelaPrecoId, const QString &pWhere, int pEmpresaSaldo, bool pCalculaEstoque)
{
    pCalculaEstoque = C::UsaSaldo(pEmpresaSaldo);
    const bool exibe =
        pCalculaEstoque && C::SaldoEstoque() == TConsultaSaldoEstoque::TCSE_ApenasComEstoqueExibeSaldo;
    QStringList select;
    if (pCalculaEstoque)
        select << C::PreComandoSaldo(pEmpresaSaldo);
    select << QStringLiteral("select")
           << QStringLiteral(" Pr.ID, Pr.DESCRICAO, Max(CB.CODIGO_BARRA) CODIGO_BARRA, Pr.OBSERVACAO, PM.DESCRICAO MARCA, "
                             "PP.VALOR, Max(PF.NRO_FABRICANTE)NRO_FABRICANTE") +
                  (exibe ? QStringLiteral(", saldo.SALDO as SALDO") : QString())
           << QStringLiteral("from PRODUTO Pr") << joinCodigoBarra() << C::JoinPreco(pTabelaPrecoId, true)
           << joinFornecedorProduto() << joinMarca();
    if (pCalculaEstoque)
        select << C::JoinSaldo();
    const QString condicao =
        QStringLiteral("(PR.STATUS = 0)") + (pCalculaEstoque ? QStringLiteral("\rand (saldo.saldo > 0)") : QString());
    TConsultaGenerica c;
    C::Definir(c, QStringLiteral("Consulta de produtos"), C::Linhas(select),
               C::Filtro(pWhere, QStringLiteral(" and ") + C::Caixa(), condicao, C::Caixa()),
               exibe ? QStringLiteral("1,2,4,5,6,8") : QStringLiteral("1,2,4,5,6"), QStringLiteral("Pr.DESCRICAO,PP.VALOR"),
               QStringLiteral("ID"));
    colunasPreco(c, {{"ID", "ID", 70}, {"Referência", "REFERENCIA", 100}, {"Código de Barra", "CODIGO_BARRA", 100},
                {"Nro. Fabricante", "NRO_FABRICANTE", 100}, {"Descrição", "DESCRICAO", 410}, {"Marca", "MARCA", 200},
                {"Preço", "VALOR", 80}});
    if (exibe)
        c.AddColuna(QStringLiteral("Saldo"), QStringLiteral("SALDO"), 80);
    filtrosDescricaoPrimeiro(c, true);
    c.AddFiltro(QStringLiteral("Observação"), QStringLiteral("OBSERVACAO"), QStringLiteral("Pr.OBSERVACAO"), C::Texto, {},
                QStringLiteral("upper(Pr.OBSERVACAO) %s"));
    return TPF_ConsultaComum::ParaTexto(c.Execute());
}

QString TPF_Consulta::ProdutoCodigoBarraTodos(int pTabelaPrecoId, const QString &pWhere)
{
    TConsultaGenerica c;
    C::Definir(c, QStringLiteral("Consulta de produtos (retorna todos os codigos de barra)"),
               C::Linhas({QStringLiteral("select"),
                          QStringLiteral(" Pr.ID, Pr.DESCRICAO, Pr.OBSERVACAO, CB.CODIGO_BARRA,PM.DESCRICAO MARCA, PP.VALOR, "
                                         "Pr.REFERENCIA, Max(PF.NRO_FABRICANTE)NRO_FABRICANTE"),
                          QStringLiteral("from PRODUTO Pr"), joinCodigoBarra(), C::JoinPreco(pTabelaPrecoId, true),
                          joinFornecedorProduto(), joinMarca()}),
               C::Filtro(pWhere, QStringLiteral(" and "), kCaixaEAtivo), QStringLiteral("1,2,4,3,5,6,7"),
               QStringLiteral("Pr.DESCRICAO,PP.VALOR"), QStringLiteral("CODIGO_BARRA"));
    colunasPreco(c, {{"ID", "ID", 70}, {"Código de Barra", "CODIGO_BARRA", 100}, {"Referência", "REFERENCIA", 100},
                {"Nro. Fabricante", "NRO_FABRICANTE", 100}, {"Descrição", "DESCRICAO", 410}, {"Preço", "VALOR", 80},
                {"Marca", "MARCA", 200}});
    filtrosReferenciaPrimeiro(c);
    c.AddFiltro(QStringLiteral("Código de Barra"), QStringLiteral("CODIGO_BARRA"), QStringLiteral("CB.CODIGO_BARRA"), C::Texto);
    c.AddFiltro(QStringLiteral("Nro. Fabricante"), QStringLiteral("NRO_FABRICANTE"), QStringLiteral("PF.NRO_FABRICANTE"), C::Texto);
    c.AddFiltro(QStringLiteral("Marca"), QStringLiteral("MARCA"), QStringLiteral("PM.DESCRICAO"), C::Texto);
    c.AddFiltro(QStringLiteral("Observação"), QStringLiteral("OBSERVACAO"), QStringLiteral("Pr.OBSERVACAO"), C::Texto);
    return TPF_ConsultaComum::ParaTexto(c.Execute());
}

QString TPF_Consulta::ProdutoCodigoBarraTodosSimples(const QString &pWhere)
{
    TConsultaGenerica c;
    C::Definir(c, QStringLiteral("Consulta de Códigos de Barras"),
               C::Linhas({QStringLiteral("select"), QStringLiteral("  CB.CODIGO_BARRA"),
                          QStringLiteral("from PRODUTO_CODIGO_BARRA CB")}),
               pWhere.trimmed().isEmpty() ? QString() : pWhere, QString(), QString(), QStringLiteral("CODIGO_BARRA"));
    c.AddColuna(QStringLiteral("Código de Barra"), QStringLiteral("CODIGO_BARRA"), 400);
    c.AddFiltro(QStringLiteral("Código de Barra"), QStringLiteral("CODIGO_BARRA"), QStringLiteral("CB.CODIGO_BARRA"), C::Texto);
    return TPF_ConsultaComum::ParaTexto(c.Execute());
}

QString TPF_Consulta::ProdutoDescricao(int pTabelaPrecoId, const QString &pWhere)
{
    TConsultaGenerica c;
    C::Definir(c, QStringLiteral("Consulta de produtos"),
               C::Linhas({QStringLiteral("select"),
                          QStringLiteral(" Pr.ID, Pr.DESCRICAO, Pr.REFERENCIA, Max(CB.CODIGO_BARRA)CODIGO_BARRA, "
                                         "Pr.OBSERVACAO OBSERVACAO, PM.DESCRICAO MARCA, PP.VALOR, "
                                         "Max(PF.NRO_FABRICANTE)NRO_FABRICANTE"),
                          QStringLiteral("from PRODUTO Pr"), joinCodigoBarra(), C::JoinPreco(pTabelaPrecoId, true),
                          joinFornecedorProduto(), joinMarca()}),
               C::Filtro(pWhere, QStringLiteral(" and "), kCaixaEAtivo), QStringLiteral("1,2,3,5,6,7"),
               QStringLiteral("Pr.DESCRICAO,PP.VALOR"), QStringLiteral("DESCRICAO"));
    colunasPreco(c, {{"ID", "ID", 70}, {"Código de Barra", "CODIGO_BARRA", 100}, {"Nro. Fabricante", "NRO_FABRICANTE", 100},
                {"Referência", "REFERENCIA", 100}, {"Descrição", "DESCRICAO", 410}, {"Preço", "VALOR", 80},
                {"Marca", "MARCA", 200}});
    filtrosReferenciaPrimeiro(c);
    c.AddFiltro(QStringLiteral("Código de Barra"), QStringLiteral("CODIGO_BARRA"), QStringLiteral("CB.CODIGO_BARRA"), C::Texto);
    c.AddFiltro(QStringLiteral("Nro. Fabricante"), QStringLiteral("NRO_FABRICANTE"), QStringLiteral("PF.NRO_FABRICANTE"), C::Texto);
    c.AddFiltro(QStringLiteral("Marca"), QStringLiteral("MARCA"), QStringLiteral("PM.DESCRICAO"), C::Texto);
    c.AddFiltro(QStringLiteral("Observação"), QStringLiteral("OBSERVACAO"), QStringLiteral("Pr.OBSERVACAO"), C::Texto);
    return TPF_ConsultaComum::ParaTexto(c.Execute());
}

QString TPF_Consulta::ProdutoBalancaTodos(int pTabelaPrecoId, const QString &pWhere)
{
    TConsultaGenerica c;
    C::Definir(c, QStringLiteral("Consulta de Produtos (Apenas produtos que utilizam a Balança)"),
               C::Linhas({QStringLiteral("select"),
                          QStringLiteral(" Pr.ID, Pr.DESCRICAO,(PU.DESCRICAO) UNIDADE,PM.DESCRICAO MARCA, PP.VALOR, "
                                         "Pr.REFERENCIA, Max(PF.NRO_FABRICANTE)NRO_FABRICANTE"),
                          QStringLiteral("from PRODUTO Pr"), C::JoinPreco(pTabelaPrecoId, true), joinFornecedorProduto(),
                          joinMarca(),
                          QStringLiteral("left  join PRODUTO_UNIDADE      PU on (Pr.FK_PRODUTO_UNIDADE = PU.ID)")}),
               C::Filtro(pWhere, QStringLiteral(" and  "),
                         QStringLiteral("Pr.STATUS = 0 and Pr.UTILIZA_BALANCA_PESO = 'S' ")),
               QStringLiteral("1,2,3,4,5,6"), QStringLiteral("Pr.DESCRICAO,PP.VALOR"), QStringLiteral("ID"));
    colunasPreco(c, {{"ID", "ID", 30}, {"Unidade", "UNIDADE", 70}, {"Nro. Fabricante", "NRO_FABRICANTE", 100},
                {"Referência", "REFERENCIA", 100}, {"Descrição", "DESCRICAO", 410}, {"Preço", "VALOR", 80},
                {"Marca", "MARCA", 200}});
    filtrosReferenciaPrimeiro(c);
    c.AddFiltro(QStringLiteral("Unidade"), QStringLiteral("UNIDADE"), QStringLiteral("PU.DESCRICAO"), C::Texto);
    c.AddFiltro(QStringLiteral("Nro. Fabricante"), QStringLiteral("NRO_FABRICANTE"), QStringLiteral("PF.NRO_FABRICANTE"), C::Texto);
    c.AddFiltro(QStringLiteral("Marca"), QStringLiteral("MARCA"), QStringLiteral("PM.DESCRICAO"), C::Texto);
    return TPF_ConsultaComum::ParaTexto(c.Execute());
}

int TPF_Consulta::ProdutoRefeicao(const QString &pWhere)
{
    TConsultaGenerica c;
    C::Definir(c, QStringLiteral("Consulta de Produtos"),
               C::Linhas({QStringLiteral("select OP.ID, OP.DESCRICAO,PM.DESCRICAO MARCA, OP.REFERENCIA, "
                                         "Max(CB.CODIGO_BARRA) CODIGO_BARRA  from PRODUTO OP"),
                          QStringLiteral("inner join PRODUTO_CODIGO_BARRA CB on (CB.FK_PRODUTO = OP.ID)"),
                          QStringLiteral("left join PRODUTO_MARCA        PM on  (OP.FK_PRODUTO_MARCA = Pm. ID)")}),
               C::Filtro(pWhere, QStringLiteral("and "),
                         QStringLiteral("(CB.COD_BAR_CAIXA <> 'S') and OP.STATUS = 0 and OP.TIPO = ") +
                             QString::number(13)),
               QStringLiteral("1,2,3,4"), QStringLiteral("2"), QStringLiteral("ID"));
    colunasPreco(c, {{"Código", "ID", 50}, {"Código de Barra", "CODIGO_BARRA", 100}, {"Referência", "REFERENCIA", 100},
                {"Descrição", "DESCRICAO", 450}, {"Marca", "MARCA", 200}});
    c.AddFiltro(QStringLiteral("Referência"), QStringLiteral("REFERENCIA"), QStringLiteral("OP.REFERENCIA"), C::Texto);
    c.AddFiltro(QStringLiteral("Descrição"), QStringLiteral("DESCRICAO"), QStringLiteral("OP.DESCRICAO"), C::Texto);
    c.AddFiltro(QStringLiteral("Código"), QStringLiteral("ID"), QStringLiteral("OP.ID"), C::Inteiro);
    c.AddFiltro(QStringLiteral("Código de Barra"), QStringLiteral("CODIGO_BARRA"), QStringLiteral("CB.CODIGO_BARRA"), C::Texto);
    c.AddFiltro(QStringLiteral("Marca"), QStringLiteral("MARCA"), QStringLiteral("PM.DESCRICAO"), C::Texto);
    return TPF_ConsultaComum::ParaInteiro(c.Execute());
}

int TPF_Consulta::ProdutoEKelvor(const QString &pWhere)
{
    const QString descricao = QStringLiteral("coalesce(INF.DESCRICAO_EKELVOR, PRO.DESCRICAO)");
    TConsultaGenerica c;
    C::Definir(c, QStringLiteral("Consulta de Produtos e-Kelvor"),
               C::Linhas({QStringLiteral("select PRO.*,"),
                          QStringLiteral("       (") + descricao + QStringLiteral(")DESCRICAO_EKELVOR"),
                          QStringLiteral("from PRODUTO PRO"),
                          QStringLiteral("left join PRODUTO_INFO_ADICIONAIS INF on (INF.FK_PRODUTO = PRO.ID)")}),
               pWhere, QString(), descricao, QStringLiteral("ID"));
    c.AddColuna(QStringLiteral("Código"), QStringLiteral("ID"), 50);
    c.AddColuna(QStringLiteral("Descrição"), QStringLiteral("DESCRICAO_EKELVOR"), 400);
    c.AddFiltro(QStringLiteral("Código"), QStringLiteral("ID"), QStringLiteral("PRO.ID"), C::Inteiro);
    c.AddFiltro(QStringLiteral("Descrição"), QStringLiteral("DESCRICAO_EKELVOR"), descricao, C::Texto);
    return TPF_ConsultaComum::ParaInteiro(c.Execute());
}

QString TPF_Consulta::ProdutoCodigoBarraSemPreco(const QString &pWhere)
{
    return TPF_ConsultaComum::ProdutoCodigoBarraSemPreco(pWhere);
}

QString TPF_Consulta::ProdutoCodigoBarraSemPrecoPorFornecedor(const QString &pWhere)
{
    return TPF_ConsultaComum::ProdutoCodigoBarraSemPrecoPorFornecedor(pWhere);
}

QString TPF_Consulta::ProdutoCodigoBarraSemPrecoMenorCodigoBarra(const QString &pWhere)
{
    return TPF_ConsultaComum::ProdutoCodigoBarraSemPrecoMenorCodigoBarra(pWhere);
}
