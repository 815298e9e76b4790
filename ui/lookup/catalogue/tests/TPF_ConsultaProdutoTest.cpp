#include "core/types/EstoqueTipos.h"
#include "core/types/Exceptions.h"
#include "ui/lookup/catalogue/tests/CatalogoComercial.h"

namespace {

using Produtos = CatalogoComercial;

TEST_F(Produtos, FixedConditionsFollowTheCallersTextAndChooseTheRows)
{
    struct Caso
    {
        const char *nome;
        std::function<void()> membro;
        const char *filtro;
        QStringList ids;
    };
    const QString ativos = QStringLiteral("(CB.COD_BAR_CAIXA <> 'S') and OP.STATUS =0");
    const Caso casos[] = {
        {"Produto, no text", [] { TPF_Consulta::Produto(); }, "(CB.COD_BAR_CAIXA <> 'S') and OP.STATUS =0",
         {"1", "4", "5", "6", "8", "7"}},
        {"Produto, blank text", [] { TPF_Consulta::Produto(QStringLiteral("   ")); },
         "(CB.COD_BAR_CAIXA <> 'S') and OP.STATUS =0", {"1", "4", "5", "6", "8", "7"}},
        {"Produto, caller's text kept untrimmed", [] { TPF_Consulta::Produto(QStringLiteral(" OP.ID < 5 ")); },
         " OP.ID < 5  and (CB.COD_BAR_CAIXA <> 'S') and OP.STATUS =0", {"1", "4"}},
        {"ProdutoSemStatus lists the inactive one", [] { TPF_Consulta::ProdutoSemStatus(); },
         "(CB.COD_BAR_CAIXA <> 'S')", {"1", "4", "5", "2", "6", "8", "7"}},
        {"ProdutoSemStatus with text", [] { TPF_Consulta::ProdutoSemStatus(QStringLiteral("OP.ID = 2")); },
         "(CB.COD_BAR_CAIXA <> 'S') and OP.ID = 2", {"2"}},
        {"ProdutoNroFabricante", [] { TPF_Consulta::ProdutoNroFabricante(QStringLiteral("OP.ID = 5")); },
         "OP.ID = 5 and  (CB.COD_BAR_CAIXA <> 'S') and OP.STATUS = 0", {"5"}},
        {"ProdutoBalanca, scale products only", [] { TPF_Consulta::ProdutoBalanca(); },
         "(CB.COD_BAR_CAIXA <> 'S') and UTILIZA_BALANCA_PESO='S' and OP.STATUS = 0", {"8"}},
        {"ProdutoBalanca, a text ending in a word gets a blank", [] { TPF_Consulta::ProdutoBalanca(QStringLiteral("OP.REFERENCIA is null")); },
         "OP.REFERENCIA is null and (CB.COD_BAR_CAIXA <> 'S') and UTILIZA_BALANCA_PESO='S' and OP.STATUS = 0", {"8"}},
        {"ProdutoIngrediente", [] { TPF_Consulta::ProdutoIngrediente(QStringLiteral("(OP.ID > 0)")); },
         "(OP.ID > 0)and OP.STATUS = 0 and OP.TIPO = 15", {"7"}},
        {"ProdutoFornecedor never lists a service", [] { TPF_Consulta::ProdutoFornecedor(50); },
         "(PF.FK_FORNECEDOR = 50) and (Pr.TIPO <> 1) and  (PrCb.COD_BAR_CAIXA <> 'S') and (Pr.STATUS = 0)",
         {"5", "6"}},
        {"ProdutoFornecedorFiscal, the company's fiscal groups", [] { TPF_Consulta::ProdutoFornecedorFiscal(50, 1); },
         "(PF.FK_FORNECEDOR = 50) and (PR.TIPO <> 1) and (CF.FK_CADASTRO = 1) AND (CB.COD_BAR_CAIXA <> 'S') and(PR.STATUS = 0)",
         {"5"}},
        {"ProdutoGradeItem, one row per barcode", [] { TPF_Consulta::ProdutoGradeItem({}, 70, TProdutoStatus::PrSt_Ativo); },
         "(PCB.COD_BAR_CAIXA <> 'S') and Pr.STATUS = 0AND PGI.FK_PRODUTO_GRADE = 70", {"1", "1"}},
        {"ProdutoGradeItem with text", [] { TPF_Consulta::ProdutoGradeItem(QStringLiteral("PR.REFERENCIA is not null"), 70, TProdutoStatus::PrSt_Ativo); },
         "PR.REFERENCIA is not null AND (PCB.COD_BAR_CAIXA <> 'S') and Pr.STATUS = 0AND PGI.FK_PRODUTO_GRADE = 70", {"1", "1"}},
        {"ProdutoGradeItem of inactive items", [] { TPF_Consulta::ProdutoGradeItem({}, 70, TProdutoStatus::PrSt_Inativo); },
         "(PCB.COD_BAR_CAIXA <> 'S') and Pr.STATUS = 1AND PGI.FK_PRODUTO_GRADE = 70", {}},
        {"ProdutoIngrediente, a text ending in a word", [] { TPF_Consulta::ProdutoIngrediente(QStringLiteral("OP.REFERENCIA is null")); },
         "OP.REFERENCIA is null and OP.STATUS = 0 and OP.TIPO = 15", {"7"}},
    };
    for (const Caso &c : casos) {
        const auto d = Rodar(c.membro);
        EXPECT_EQ(d.vDefinicao.SQLFiltro.toStdString(), std::string(c.filtro)) << c.nome;
        EXPECT_EQ(linhas, c.ids) << c.nome;
        EXPECT_TRUE(erros.isEmpty()) << c.nome << ": " << erros.join(QLatin1Char('\n')).toStdString();
        erros.clear();
    }
}

TEST_F(Produtos, TheMainLookupShowsAProductOnceWithItsHighestOtherBarcode)
{
    const auto d = Rodar([] { EXPECT_EQ(TPF_Consulta::Produto(), 1); }, 1);
    EXPECT_EQ(d.vDefinicao.FormCaption, QStringLiteral("Consulta de Produtos"));
    EXPECT_EQ(d.vDefinicao.SQLAgrupamento, QStringLiteral("1,2,3,4,5"));
    EXPECT_EQ(d.vDefinicao.SQLOrdem, QStringLiteral("2"));
    EXPECT_FALSE(d.vDefinicao.SQLSelect.contains(QLatin1Char('\n')));
    EXPECT_EQ(d.vDefinicao.SQLSelect.count(QLatin1Char('\r')), 5);
    EXPECT_EQ(Legendas(d), (QStringList{"Código", "Código de Barra", "Referência", "Descrição", "Marca"}));
    EXPECT_EQ(Filtros(d), (QStringList{"Referência", "Descrição", "Código", "Código de Barra", "Código do Fabricante",
                                       "Observação", "Marca"}));
    EXPECT_EQ(registros.first().value(QStringLiteral("CODIGO_BARRA")), QStringLiteral("789003"));
    EXPECT_EQ(registros.first().value(QStringLiteral("MARCA")), QStringLiteral("TIO"));
    EXPECT_EQ(Filtros(Rodar([] { TPF_Consulta::ProdutoSemStatus(); })),
              (QStringList{"Referência", "Descrição", "Código", "Código de Barra", "Observação", "Marca"}));
    // Nothing chosen.
    Rodar([] { EXPECT_EQ(TPF_Consulta::Produto(), 0); });
}

TEST_F(Produtos, ThePriceTableVariantAddsThePriceOnlyWhenATableIsGiven)
{
    const auto sem = Rodar([] { TPF_Consulta::ProdutoTrocasPreco(0); });
    EXPECT_EQ(sem.vColunas.size(), 5);
    EXPECT_EQ(sem.vDefinicao.SQLAgrupamento, QStringLiteral("1,2,3,4"));
    EXPECT_FALSE(registros.first().contains(QStringLiteral("VALOR_TABELA")));
    const auto com = Rodar([] { EXPECT_EQ(TPF_Consulta::ProdutoTrocasPreco(1), 5); }, 5);
    EXPECT_EQ(Legendas(com).last(), QStringLiteral("Preço"));
    EXPECT_EQ(com.vDefinicao.SQLAgrupamento, QStringLiteral("1,2,3,4,5"));
    EXPECT_EQ(Filtros(com), (QStringList{"Referência", "Descrição", "Código", "Código de Barra",
                                         "Código do Fabricante", "Marca"}));
    QMap<QString, double> precos;
    for (const auto &r : registros)
        precos.insert(r.value(QStringLiteral("ID")), Numero(r.value(QStringLiteral("VALOR_TABELA"))));
    EXPECT_DOUBLE_EQ(precos.value(QStringLiteral("1")), 9.5);
    EXPECT_DOUBLE_EQ(precos.value(QStringLiteral("5"), -1), 0.0); // no price in the table
}

TEST_F(Produtos, MinimumStockListsABalanceAtTheMinimumAndKeepsATypedQuoteHarmless)
{
    Pedido(100, "1", 2, 2, "2026-01-02", {{5, 7}, {6, 6}});
    Pedido(101, "2", 1, 2, "2026-01-03", {{5, 2}});
    Pedido(102, "3", 1, 0, "2026-01-03", {{5, 4}}); // still typed: moves nothing

    const auto d = Rodar([] { EXPECT_EQ(TPF_Consulta::ProdutoFornecedorEstoqueMinimo(50, 1), QStringLiteral("789500")); },
                              5);
    EXPECT_EQ(linhas, QStringList{"5"}); // 5 = 5 listed; 6 above 5 left out
    EXPECT_DOUBLE_EQ(Numero(registros.first().value(QStringLiteral("SALDO"))), 5.0);
    EXPECT_TRUE(d.vDefinicao.SQLSelect.startsWith(QStringLiteral(
        "/*<executar_antes>execute procedure SP_GET_PRODUTO_SALDO_MULTI(1,0,0,0,'',-1,0,'','',50,0,0,#OUTROS_FILTROS);"
        "</executar_antes>*/\r\rSELECT\r")));
    EXPECT_EQ(d.vDefinicao.SQLFiltro, QStringLiteral("(PRCB.COD_BAR_CAIXA <> 'S') and (PR.TIPO <> 1) and (PR.STATUS = 0)"));
    EXPECT_EQ(d.vFiltros.at(1).FieldSQLEstoque,
              QStringLiteral("exists(select pcb.id from produto_codigo_barra pcb where pcb.fk_produto = pr.id and "
                             "upper(pcb.codigo_barra) %s)"));

    const std::pair<const char *, QStringList> digitados[] = {
        {"COPO D'A", {"5"}},
        {"X') or (1=1", {}},
        {"X'' or ''1''=''1", {}},
    };
    for (const auto &[texto, ids] : digitados) {
        Rodar([] { TPF_Consulta::ProdutoFornecedorEstoqueMinimo(50, 1); }, {}, QStringLiteral("ID"),
              [texto](TfCns_Generica &dlg) { Filtrar(dlg, QStringLiteral("Descrição"), QString::fromUtf8(texto)); });
        EXPECT_EQ(linhas, ids) << texto;
        EXPECT_TRUE(erros.isEmpty()) << texto << ": " << erros.join(QLatin1Char('\n')).toStdString();
        erros.clear();
    }
    Rodar([] { EXPECT_EQ(TPF_Consulta::ProdutoFornecedorEstoqueMinimo(50, 1), QString()); });
}

TEST_F(Produtos, LotsListEveryRegisteredLotWithItsBalance)
{
    Pedido(100, "1", 2, 2, "2026-01-02", {{1, 3, 1, 10}});
    Pedido(101, "2", 2, 2, "2026-01-02", {{1, 4, 1, 10}}, 2); // another company
    const auto todos = Rodar([] { EXPECT_EQ(TPF_Consulta::ProdutoAllNroLotes(1, 1), QStringLiteral("L-B")); },
                                  QStringLiteral("L-B"), QStringLiteral("NRO_LOTE"));
    EXPECT_EQ(linhas, (QStringList{"L-B", "L-A"})); // by validity
    EXPECT_DOUBLE_EQ(Numero(registros.at(0).value(QStringLiteral("QUANTIDADE"))), 0.0);
    EXPECT_DOUBLE_EQ(Numero(registros.at(1).value(QStringLiteral("QUANTIDADE"))), 3.0);
    EXPECT_EQ(todos.vDefinicao.SQLFiltro, QStringLiteral("(PR.ID = 1)"));
    EXPECT_EQ(todos.vFiltros.first().FieldSQL, QStringLiteral("LOTE.LOTE_ID"));
    Rodar([] { EXPECT_EQ(TPF_Consulta::ProdutoAllNroLotes(1, 1), QString()); }, {}, QStringLiteral("LOTE_ID"));
    // The code filter compares the lot's own key.
    Rodar([] { TPF_Consulta::ProdutoAllNroLotes(0, 1); }, {}, QStringLiteral("LOTE_ID"),
          [](TfCns_Generica &d) { Filtrar(d, QStringLiteral("Código"), QStringLiteral("10")); });
    EXPECT_EQ(linhas, QStringList{"10"});
    EXPECT_DOUBLE_EQ(Numero(registros.first().value(QStringLiteral("QUANTIDADE"))), 7.0); // every company

    Rodar([] { EXPECT_EQ(TPF_Consulta::ProdutoNroLote(1, QStringLiteral("PrLt.FK_PRODUTO = 1")), 10); }, 10);
    EXPECT_EQ(linhas, (QStringList{"11", "10"}));
}

TEST_F(Produtos, DiscontinuedLookupsRaise)
{
    const std::function<void()> membros[] = {[] { TPF_Consulta::PrincipioAtivo(); }, [] { TPF_Consulta::DCB(); }};
    for (const auto &m : membros) {
        try {
            m();
            ADD_FAILURE() << "no exception";
        } catch (const TExceptionRecursoNaoDisponivel &e) {
            EXPECT_EQ(e.Message(), QStringLiteral("Consulta descontinuada!"));
        }
    }
    EXPECT_EQ(mostrados, 0);
}

} // namespace

namespace {

class ProcedimentosEstoque : public CatalogoComercial
{
protected:
    QVariant Valor(const QString &pOrigem, const QString &pCampo, TAbsTransaction *t = nullptr)
    {
        return BD->GetLookup(0, QStringLiteral("0"), pOrigem, pCampo, QString(), t, false);
    }
    // Runs the multi-filter balance procedure with the given arguments and
    // returns the products it left in the work table, with their balances.
    QMap<int, double> SaldoMulti(const QString &pArgumentos)
    {
        TAbsTransaction *t = BD->Transaction();
        t->StartTransaction();
        BD->ExecuteSQL(t, QStringLiteral("execute procedure SP_GET_PRODUTO_SALDO_MULTI(") + pArgumentos + QLatin1Char(')'));
        QMap<int, double> r;
        const QString ids = BD->GetLookup(1, QStringLiteral("1"), QStringLiteral("ESTOQUE_TEMP"),
                                          QStringLiteral("list(PRODUTO_ID || ':' || SALDO, ';')"), QString(), t, false)
                                .toString();
        t->Rollback();
        for (const QString &par : ids.split(QLatin1Char(';'), Qt::SkipEmptyParts))
            r.insert(par.section(QLatin1Char(':'), 0, 0).toInt(), par.section(QLatin1Char(':'), 1).toDouble());
        return r;
    }
};

TEST_F(ProcedimentosEstoque, BalancesLotsAndNumbersKeepTheirContract)
{
    Pedido(100, "1", 2, 2, "2026-01-02", {{5, 7}, {1, 3, 1, 10}});
    Pedido(101, "2", 1, 2, "2026-01-03", {{5, 2}});
    Pedido(102, "3", 2, 4, "2026-01-03", {{5, 1}}, 2);

    const std::pair<const char *, double> saldos[] = {
        {"SP_GET_PRODUTO_SALDO(1, 5)", 5}, {"SP_GET_PRODUTO_SALDO(0, 5)", 6}, {"SP_GET_PRODUTO_SALDO(2, 5)", 1},
        {"SP_GET_PRODUTO_SALDO(1, 5, 3)", 7}, {"SP_GET_PRODUTO_SALDO(1, 5, 0, 0)", 5}, {"SP_GET_PRODUTO_SALDO(1, 6)", 0},
    };
    for (const auto &[origem, saldo] : saldos) {
        const QVariant v = Valor(QString::fromLatin1(origem), QStringLiteral("SALDO"));
        EXPECT_FALSE(v.isNull()) << origem;
        EXPECT_DOUBLE_EQ(v.toDouble(), saldo) << origem;
    }

    const std::pair<const char *, qlonglong> numeros[] = {
        {"'10'", 10}, {"'A-12/3'", 123}, {"''", 0}, {"null", 0}, {"'1234567890123456789012'", 123456789012345678LL},
    };
    for (const auto &[texto, numero] : numeros)
        EXPECT_EQ(Valor(QStringLiteral("SP_GET_NUMBER(%1)").arg(QLatin1String(texto)), QStringLiteral("SAIDA")).toLongLong(),
                  numero) << texto;

    EXPECT_EQ(Valor(QStringLiteral("SP_GET_NRO_LOTE(1, 1)"), QStringLiteral("count(*)")).toInt(), 2);
    EXPECT_EQ(Valor(QStringLiteral("SP_GET_NRO_LOTE(1, 1)"), QStringLiteral("sum(iif(ID = LOTE_ID, 1, 0))")).toInt(), 2);
    EXPECT_DOUBLE_EQ(Valor(QStringLiteral("SP_GET_NRO_LOTE(1, 1)"), QStringLiteral("sum(QUANTIDADE)")).toDouble(), 3.0);
}

TEST_F(ProcedimentosEstoque, TheMultiFilterBalanceBindsItsFiltersAndRunsOnlyTheComposedCondition)
{
    Pedido(100, "1", 2, 2, "2026-01-02", {{5, 7}});
    const std::tuple<const char *, QList<int>> casos[] = {
        {"1,0,0,0,'',-1,0,'','',0,0,0,'1=1'", {1, 2, 3, 4, 5, 6, 7, 8}},
        {"1,0,0,0,'',1,0,'','',0,0,0,'1=1'", {2}},
        {"1,0,0,0,'',-1,0,'','',50,0,0,'1=1'", {4, 5, 6}},
        {"1,0,0,0,'',-1,0,'','789003',0,0,0,'1=1'", {1}},
        {"1,0,0,0,'',-1,0,'','',0,1,0,'1=1'", {1}},
        {"1,0,0,1,'',-1,0,'R1','',0,0,1,''", {1}},
        {"1,0,0,0,'COPO D''AGUA',-1,0,'','',0,0,0,'1=1'", {5}},
        {"1,0,0,0,'X'' or ''1''=''1',-1,0,'','',0,0,0,'1=1'", {}},
        {"1,0,0,0,'',-1,0,'','',0,0,0,'1=1 and (upper(Pr.DESCRICAO)  like ''%D''''AGUA%'')'", {5}},
        {"1,0,0,0,'',-1,5,'','',0,0,0,null", {5}},
    };
    for (const auto &[argumentos, ids] : casos) {
        const QMap<int, double> r = SaldoMulti(QString::fromLatin1(argumentos));
        EXPECT_EQ(r.keys(), ids) << argumentos;
        if (r.contains(5))
            EXPECT_DOUBLE_EQ(r.value(5), 7.0) << argumentos;
    }
}

} // namespace
