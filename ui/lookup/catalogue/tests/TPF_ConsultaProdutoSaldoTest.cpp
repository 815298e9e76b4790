#include "core/config/GSysCfg.h"
#include "core/config/TSysCfg.h"
#include "core/config/TSysCfgGeral.h"
#include "core/config/TSysCfgGeralSecoes.h"
#include "core/types/Exceptions.h"
#include "ui/lookup/catalogue/TPF_ConsultaConstrucao.h"
#include "ui/lookup/catalogue/tests/CatalogoComercial.h"

#include <algorithm>

namespace {

// The shop with stock: company 1 (MATRIZ) holds 7 of COPO (5) and nothing
// of ARROZ (1), the branch 3 (FILIAL) holds 4 of PRATO (6); company 4 is an
// inactive own company. Prices of table 1: ARROZ 9.5, COPO 3, QUEIJO 20.
class ProdutosComSaldo : public CatalogoComercial
{
protected:
    void SetUp() override
    {
        CatalogoComercial::SetUp();
        saldoAntes = GSysCfg()->Geral()->CfgDefault()->EstoqueSaldoConsultar;
        Inserir({
            QStringLiteral("insert into CADASTRO (ID, RAZAO_SOCIAL, FANTASIA, CHK_EMPRESA, STATUS) values (3, 'LOJA FILIAL', 'FILIAL', 'S', 1)"),
            QStringLiteral("insert into CADASTRO (ID, RAZAO_SOCIAL, FANTASIA, CHK_EMPRESA, STATUS) values (4, 'LOJA FECHADA', 'FECHADA', 'S', 0)"),
            QStringLiteral("insert into TABELA_PRECO (ID, DESCRICAO) values (2, 'ATACADO')"),
            QStringLiteral("insert into PRODUTO_PRECO values (2, 5, 1, 3)"),
            QStringLiteral("insert into PRODUTO_PRECO values (3, 8, 1, 20)"),
            QStringLiteral("insert into PRODUTO_PRECO values (4, 6, 2, 7)"),
            QStringLiteral("update PRODUTO set REFERENCIA = 'R5' where ID = 5"),
            QStringLiteral("update PRODUTO set REFERENCIA = 'R6' where ID = 6"),
            QStringLiteral("insert into PRODUTO (ID, DESCRICAO, STATUS, TIPO) values (9, 'MARMITA', 0, 13)"),
            QStringLiteral("insert into PRODUTO_CODIGO_BARRA (ID, FK_PRODUTO, CODIGO_BARRA, COD_BAR_CAIXA) values (10, 9, '789900', 'N')"),
            QStringLiteral("insert into PRODUTO_GRADE (ID, REFERENCIA, DESCRICAO, STATUS, FK_PRODUTO_MARCA) values (70, 'G70', 'CAMISA', 0, 1)"),
            QStringLiteral("insert into PRODUTO_GRADE_VALOR values (1, 70, 1, 50)"),
            QStringLiteral("insert into PRODUTO_GRADE_VALOR values (2, 70, 2, 60)"),
        });
        Pedido(100, "1", 2, 2, "2026-01-02", {{5, 7}, {1, 2}});
        Pedido(101, "2", 1, 2, "2026-01-03", {{1, 2}});
        Pedido(102, "3", 2, 2, "2026-01-03", {{6, 4}}, 3);
    }
    void TearDown() override
    {
        GSysCfg()->Geral()->CfgDefault()->EstoqueSaldoConsultar = saldoAntes;
        CatalogoComercial::TearDown();
    }
    static void Saldo(int pSetting) { GSysCfg()->Geral()->CfgDefault()->EstoqueSaldoConsultar = pSetting; }
    // The listed keys in ascending order (the order by is not the point).
    QStringList Ordenados() const
    {
        QStringList l = linhas;
        std::sort(l.begin(), l.end());
        return l;
    }
    QString Valor(const QString &pId, const QString &pCampo) const
    {
        for (const auto &r : registros)
            if (r.value(QStringLiteral("ID")) == pId)
                return r.value(pCampo);
        return QStringLiteral("<none>");
    }
    void SemErros(const std::string &pCaso)
    {
        EXPECT_TRUE(erros.isEmpty()) << pCaso << ": " << erros.join(QLatin1Char('\n')).toStdString();
        erros.clear();
    }
    int saldoAntes = 0;
};

TEST_F(ProdutosComSaldo, TheCallersConditionIsJoinedToTheFixedOneAndTheSupplierJoinFollowsIt)
{
    struct Caso
    {
        const char *nome;
        std::function<void()> membro;
        const char *filtro;
        bool joinFornecedor;
        QStringList ids;
    };
    const QString pf = QStringLiteral("(PF.FK_FORNECEDOR = 50)");
    const Caso casos[] = {
        {"barcode, no text", [] { TPF_Consulta::ProdutoCodigoBarra(1, {}); }, "(PR.STATUS = 0)", false,
         {"1", "3", "4", "5", "6", "7", "8", "9"}},
        {"barcode, blanks only", [] { TPF_Consulta::ProdutoCodigoBarra(1, QStringLiteral("   ")); }, "(PR.STATUS = 0)",
         false, {"1", "3", "4", "5", "6", "7", "8", "9"}},
        {"barcode, a supplier's products", [pf] { TPF_Consulta::ProdutoCodigoBarra(1, pf); },
         "(PF.FK_FORNECEDOR = 50)and (PR.STATUS = 0)", true, {"4", "5", "6"}},
        {"barcode, lower-case supplier column", [] { TPF_Consulta::ProdutoCodigoBarra(1, QStringLiteral("(pf.fk_fornecedor = 51)")); },
         "(pf.fk_fornecedor = 51)and (PR.STATUS = 0)", true, {"1"}},
        {"barcode, a text ending in a word gets one blank", [] { TPF_Consulta::ProdutoCodigoBarra(1, QStringLiteral("Pr.ID = 1")); },
         "Pr.ID = 1 and (PR.STATUS = 0)", false, {"1"}},
        {"price, no text", [] { TPF_Consulta::ProdutoPreco(1, {}); },
         "(CB.COD_BAR_CAIXA <> 'S') and (PR.STATUS = 0)", false, {"1", "5", "8"}},
        {"price, with text", [] { TPF_Consulta::ProdutoPreco(1, QStringLiteral("(Pr.ID = 5)")); },
         "(Pr.ID = 5) and (CB.COD_BAR_CAIXA <> 'S') and (PR.STATUS = 0)", false, {"5"}},
        {"every barcode", [] { TPF_Consulta::ProdutoCodigoBarraTodos(1); },
         "(CB.COD_BAR_CAIXA <> 'S') and Pr.STATUS = 0", false, {"1", "1", "5", "8"}},
        {"description", [] { TPF_Consulta::ProdutoDescricao(1, QStringLiteral("(Pr.ID > 1)")); },
         "(Pr.ID > 1) and (CB.COD_BAR_CAIXA <> 'S') and Pr.STATUS = 0", false, {"5", "8"}},
        {"scale", [] { TPF_Consulta::ProdutoBalancaTodos(1); },
         "Pr.STATUS = 0 and Pr.UTILIZA_BALANCA_PESO = 'S' ", false, {"8"}},
        {"meals", [] { TPF_Consulta::ProdutoRefeicao(); },
         "(CB.COD_BAR_CAIXA <> 'S') and OP.STATUS = 0 and OP.TIPO = 13", false, {"9"}},
        {"online store lists inactive ones", [] { TPF_Consulta::ProdutoEKelvor(QStringLiteral("PRO.ID < 3")); },
         "PRO.ID < 3", false, {"1", "2"}},
        {"a supplier's barcodes, never a service", [] { TPF_Consulta::ProdutoCodigoBarraporFornecedor(50); },
         "(PF.FK_FORNECEDOR = 50) and (Pr.TIPO <> 1) and (PRCB.COD_BAR_CAIXA <> 'S') and (Pr.STATUS = 0)", false,
         {"5", "6"}},
        {"a supplier's barcodes with the caller's connector",
         [] { TPF_Consulta::ProdutoCodigoBarraporFornecedor(50, QStringLiteral("and (Pr.ID = 6)")); },
         "(PF.FK_FORNECEDOR = 50) and (Pr.TIPO <> 1) and (Pr.ID = 6) and (PRCB.COD_BAR_CAIXA <> 'S') and (Pr.STATUS = 0)",
         false, {"6"}},
        {"reference", [] { TPF_Consulta::ProdutoReferencia(1, {}); },
         "(CB.COD_BAR_CAIXA <> 'S') and referencia IS NOT NULL AND referencia <> '' AND Pr.STATUS = 0", false,
         {"1", "5"}},
        {"per-company stock", [pf] { TPF_Consulta::ProdutoEmpresaEstoque(pf, 0, 1); },
         "(PF.FK_FORNECEDOR = 50)and (PR.STATUS = 0)", true, {"4", "5", "6"}},
    };
    for (const Caso &c : casos) {
        const auto d = Rodar(c.membro);
        EXPECT_EQ(d.vDefinicao.SQLFiltro.toStdString(), std::string(c.filtro)) << c.nome;
        EXPECT_EQ(d.vDefinicao.SQLSelect.contains(QStringLiteral("select distinct FK_PRODUTO, FK_FORNECEDOR")),
                  c.joinFornecedor)
            << c.nome;
        EXPECT_FALSE(d.vDefinicao.SQLSelect.contains(QLatin1Char('\n'))) << c.nome;
        EXPECT_EQ(Ordenados(), c.ids) << c.nome;
        SemErros(c.nome);
    }
}

TEST_F(ProdutosComSaldo, TheBarcodeAndPricePickersWeighStockOnlyForACompanyAndTheOnlyWithStockSettings)
{
    const QStringList todos{"1", "3", "4", "5", "6", "7", "8", "9"};
    const QStringList comPreco{"1", "5", "8"};
    struct Caso
    {
        int setting, empresa;
        QStringList codigoBarra, preco;
        bool coluna; // "Estoque" first / "Saldo" last
    };
    const Caso casos[] = {
        {0, 1, todos, comPreco, false}, {1, 1, todos, comPreco, false}, {2, 1, {"5"}, {"5"}, true},
        {3, 1, {"5"}, {"5"}, false},    {4, 1, todos, comPreco, false}, {2, 0, todos, comPreco, false},
        {3, 0, todos, comPreco, false},
    };
    for (const Caso &c : casos) {
        const std::string nome = "setting " + std::to_string(c.setting) + ", company " + std::to_string(c.empresa);
        Saldo(c.setting);
        // The caller's wish for a balance changes nothing.
        for (bool calcula : {false, true}) {
            const auto barra = Rodar([&] { TPF_Consulta::ProdutoCodigoBarra(1, {}, c.empresa, calcula); });
            EXPECT_EQ(Ordenados(), c.codigoBarra) << nome;
            EXPECT_EQ(Legendas(barra).first() == QStringLiteral("Estoque"), c.coluna) << nome;
            EXPECT_EQ(barra.vDefinicao.SQLSelect.contains(QStringLiteral("SP_GET_PRODUTO_SALDO(")), c.empresa != 0 && (c.setting == 2 || c.setting == 3)) << nome;
            SemErros(nome);

            const auto preco = Rodar([&] { TPF_Consulta::ProdutoPreco(1, {}, c.empresa, calcula); });
            EXPECT_EQ(Ordenados(), c.preco) << nome;
            EXPECT_EQ(Legendas(preco).last() == QStringLiteral("Saldo"), c.coluna) << nome;
            EXPECT_EQ(preco.vDefinicao.SQLSelect.startsWith(QStringLiteral("/*<executar_antes>")),
                      c.empresa != 0 && (c.setting == 2 || c.setting == 3))
                << nome;
            SemErros(nome);
        }
    }
    // The balance the columns show.
    Saldo(2);
    Rodar([] { TPF_Consulta::ProdutoCodigoBarra(1, {}, 1); });
    EXPECT_DOUBLE_EQ(Numero(Valor(QStringLiteral("5"), QStringLiteral("SALDO"))), 7.0);
    const auto preco = Rodar([] { EXPECT_EQ(TPF_Consulta::ProdutoPreco(1, {}, 1), QStringLiteral("5")); }, 5);
    EXPECT_DOUBLE_EQ(Numero(Valor(QStringLiteral("5"), QStringLiteral("SALDO"))), 7.0);
    EXPECT_EQ(preco.vColunas.last().Field, QStringLiteral("SALDO"));
    EXPECT_TRUE(preco.vDefinicao.SQLSelect.startsWith(QStringLiteral(
        "/*<executar_antes>execute procedure SP_GET_PRODUTO_SALDO_MULTI(1,0,0,0,'', 0 , 0 ,'','',0,0,0,#OUTROS_FILTROS);"
        "</executar_antes>*/\rselect\r")));
    EXPECT_TRUE(preco.vDefinicao.SQLFiltro.endsWith(QStringLiteral("(PR.STATUS = 0)\rand (saldo.saldo > 0)")));
}

TEST_F(ProdutosComSaldo, APerCompanyPickerShowsOneColumnPerActiveOwnCompany)
{
    Saldo(4);
    const auto d = Rodar([] { EXPECT_EQ(TPF_Consulta::ProdutoEmpresaEstoque({}, 0, 1), QStringLiteral("789500")); }, 5);
    EXPECT_EQ(Legendas(d), (QStringList{"ID", "Referência", "Código de Barra", "Descrição", "Unid.", "Valor Venda",
                                        "MATRIZ", "FILIAL"}));
    EXPECT_DOUBLE_EQ(Numero(Valor(QStringLiteral("5"), QStringLiteral("SALDOEMPRESA1"))), 7.0);
    EXPECT_DOUBLE_EQ(Numero(Valor(QStringLiteral("6"), QStringLiteral("SALDOEMPRESA3"))), 4.0);
    SemErros("setting 4");

    Saldo(0);
    EXPECT_EQ(Legendas(Rodar([] { TPF_Consulta::ProdutoEmpresaEstoque({}, 3, 1); })).mid(6), QStringList{"FILIAL"});
    Saldo(1);
    EXPECT_EQ(Legendas(Rodar([] { TPF_Consulta::ProdutoEmpresaEstoque({}, 3, 1); })).size(), 6);
    Saldo(2);
    Rodar([] { TPF_Consulta::ProdutoEmpresaEstoque({}, 3, 1); });
    EXPECT_EQ(linhas, QStringList{"6"});
    EXPECT_EQ(Legendas(definicao).last(), QStringLiteral("Estoque"));
    SemErros("settings 0-2");
}

TEST_F(ProdutosComSaldo, WithoutATableThePriceComesFromTheParametersOfTheCompany)
{
    Inserir({QStringLiteral("update PARAMETROS set FK_EMPRESA = 1, FK_TABELA_PRECO = 1"),
             QStringLiteral("insert into PARAMETROS (ID, FK_EMPRESA, FK_TABELA_PRECO) values (2, 3, 2)")});
    Saldo(1);
    Rodar([] { TPF_Consulta::ProdutoEmpresaEstoque(QStringLiteral("(Pr.ID in (5, 6))"), 0, 0); });
    EXPECT_DOUBLE_EQ(Numero(Valor(QStringLiteral("5"), QStringLiteral("VALOR_VENDA"))), 3.0); // logged company 1
    Rodar([] { TPF_Consulta::ProdutoEmpresaEstoque(QStringLiteral("(Pr.ID in (5, 6))"), 3, 0); });
    EXPECT_DOUBLE_EQ(Numero(Valor(QStringLiteral("6"), QStringLiteral("VALOR_VENDA"))), 7.0); // table 2 of company 3
    SemErros("two parameter rows");
}

TEST_F(ProdutosComSaldo, TheWorkTablePickersFillOneBalancePerCompany)
{
    struct Caso
    {
        int setting, empresa;
        QStringList ids, colunas;
        bool preComando;
    };
    const Caso casos[] = {
        {4, 0, {"1", "5", "6"}, {"MATRIZ", "FILIAL"}, true},
        {0, 0, {"1", "5", "6"}, {"MATRIZ", "FILIAL"}, true},
        {0, 3, {"1", "5", "6"}, {"FILIAL"}, true},
        {1, 1, {"1", "5", "6"}, {}, false},
        {2, 1, {"5"}, {"MATRIZ"}, true},
        {3, 1, {"5"}, {}, true},
        {3, 0, {"5", "6"}, {}, true},
        {2, 0, {"5", "6"}, {"MATRIZ", "FILIAL"}, true},
    };
    for (const Caso &c : casos) {
        const std::string nome = "setting " + std::to_string(c.setting) + ", company " + std::to_string(c.empresa);
        Saldo(c.setting);
        const auto ref = Rodar([&] { TPF_Consulta::ProdutoEmpresaEstoquePorReferencia({}, c.empresa); });
        EXPECT_EQ(Ordenados(), c.ids) << nome;
        EXPECT_EQ(Legendas(ref).mid(5), c.colunas) << nome;
        EXPECT_EQ(ref.vDefinicao.SQLSelect.startsWith(QStringLiteral("/*<executar_antes>")), c.preComando) << nome;
        SemErros(nome);
        const auto preco = Rodar([&] { TPF_Consulta::ProdutoEmpresaEstoqueProdutoPreco(QStringLiteral("(Pr.ID in (1, 5, 6))"), c.empresa, 0); });
        EXPECT_EQ(Ordenados(), (QStringList{"1", "5", "6"}).filter(QRegularExpression(QLatin1Char('^') + c.ids.join(QLatin1Char('|')) + QLatin1Char('$')))) << nome;
        EXPECT_EQ(Legendas(preco).mid(7), c.colunas) << nome;
        SemErros(nome);
    }
    // Company 0: the total is selected for the condition but never shown.
    Saldo(4);
    const auto d = Rodar([] { EXPECT_EQ(TPF_Consulta::ProdutoEmpresaEstoqueProdutoPreco({}, 0, 1), QStringLiteral("5")); }, 5);
    EXPECT_DOUBLE_EQ(Numero(Valor(QStringLiteral("5"), QStringLiteral("SALDOEMPRESA0"))), 7.0);
    EXPECT_DOUBLE_EQ(Numero(Valor(QStringLiteral("6"), QStringLiteral("SALDOEMPRESA3"))), 4.0);
    EXPECT_EQ(Valor(QStringLiteral("5"), QStringLiteral("REFERENCIA")), QStringLiteral("R5"));
    for (const TConsultaColuna &col : d.vColunas)
        EXPECT_NE(col.Field, QStringLiteral("SaldoEmpresa0"));
    EXPECT_TRUE(d.vDefinicao.SQLSelect.contains(QStringLiteral("where c.id in (1, 3);</executar_antes>*/")));
}

TEST_F(ProdutosComSaldo, FamiliesJoinTheProductsWithEmptyBarcodesAndTheCallersPriceTable)
{
    Saldo(4);
    const auto d = Rodar([] {
        EXPECT_EQ(TPF_Consulta::ProdutoEmpresaEstoquePorReferenciaComGrade(QStringLiteral("(PP.FK_TABELA_PRECO = 1)"), 0),
                  QStringLiteral("G70"));
    }, 70);
    EXPECT_EQ(Ordenados(), (QStringList{"1", "5", "70"}));
    EXPECT_EQ(Valor(QStringLiteral("70"), QStringLiteral("CODIGO_BARRA")), QString());
    EXPECT_DOUBLE_EQ(Numero(Valor(QStringLiteral("70"), QStringLiteral("VALOR_VENDA"))), 50.0);
    EXPECT_DOUBLE_EQ(Numero(Valor(QStringLiteral("70"), QStringLiteral("SALDOEMPRESA1"))), 0.0);
    EXPECT_DOUBLE_EQ(Numero(Valor(QStringLiteral("5"), QStringLiteral("SALDOEMPRESA1"))), 7.0);
    EXPECT_TRUE(d.vDefinicao.SQLFiltro.isEmpty());
    SemErros("families");

    Saldo(0);
    Rodar([] { EXPECT_EQ(TPF_Consulta::ProdutoReferenciaComGrade(1, {}), QStringLiteral("G70")); }, 70);
    EXPECT_EQ(Ordenados(), (QStringList{"1", "5", "70"}));
    EXPECT_EQ(Valor(QStringLiteral("70"), QStringLiteral("CODIGO_BARRA")), QString());
    SemErros("reference with families");
    // Setting 2 with company 0: only products with stock, families whatever theirs.
    Saldo(2);
    const auto grade = Rodar([] { TPF_Consulta::ProdutoComGrade(1, {}, 0); });
    EXPECT_EQ(Ordenados(), (QStringList{"5", "70"}));
    EXPECT_TRUE(grade.vDefinicao.SQLSelect.startsWith(QStringLiteral("/*<executar_antes>execute procedure SP_GET_PRODUTO_SALDO_MULTI(0,")));
    SemErros("families with stock");
    Rodar([] { TPF_Consulta::ProdutoReferenciaComGrade(1, {}, 1); });
    EXPECT_EQ(Ordenados(), (QStringList{"5", "70"}));
    EXPECT_EQ(Legendas(definicao).last(), QStringLiteral("Saldo"));
    SemErros("reference with families and stock");
}

TEST_F(ProdutosComSaldo, AStockSearchWithAQuoteFindsTheProductAndInjectsNothing)
{
    Saldo(2);
    const std::pair<const char *, QStringList> digitados[] = {
        {"COPO D'A", {"5"}},
        {"X') or (1=1", {}},
        {"X'' or ''1''=''1", {}},
        {"'); delete from PRODUTO; --", {}},
    };
    for (const auto &[texto, ids] : digitados) {
        for (auto membro : std::initializer_list<std::function<void()>>{
                 [] { TPF_Consulta::ProdutoPreco(1, {}, 1); },
                 [] { TPF_Consulta::ProdutoEmpresaEstoquePorReferencia({}, 1); },
                 [] { TPF_Consulta::ProdutoCodigoBarra(1, {}, 1); }}) {
            Rodar(membro, {}, QStringLiteral("ID"),
                  [texto](TfCns_Generica &dlg) { Filtrar(dlg, QStringLiteral("Descrição"), QString::fromUtf8(texto)); });
            EXPECT_EQ(linhas, ids) << texto;
            SemErros(texto);
        }
    }
    Saldo(1);
    Rodar([] { TPF_Consulta::ProdutoEKelvor(); });
    EXPECT_EQ(linhas.size(), 9); // every product is still there
}

TEST_F(ProdutosComSaldo, ABarcodeOrMakerSearchLooksThroughAllOfTheProductsRows)
{
    struct Caso
    {
        const char *filtro, *valor;
        QStringList ids;
    };
    const Caso casos[] = {
        {"Código de Barra", "789001", {"1"}}, // the shown one is 789003
        {"Código de Barra", "789003", {"1"}},
        {"Código de Barra", "789'5", {}},
        {"Nro. Fabricante", "F-5", {"5"}},
    };
    for (const Caso &c : casos) {
        Rodar([] { TPF_Consulta::ProdutoCodigoBarra(1, {}); }, {}, QStringLiteral("ID"),
              [&c](TfCns_Generica &dlg) { Filtrar(dlg, QString::fromUtf8(c.filtro), QString::fromUtf8(c.valor)); });
        EXPECT_EQ(linhas, c.ids) << c.valor;
        SemErros(c.valor);
        if (QString::fromUtf8(c.filtro) == QStringLiteral("Código de Barra")) {
            Rodar([] { TPF_Consulta::ProdutoEmpresaEstoque({}, 0, 1); }, {}, QStringLiteral("ID"),
                  [&c](TfCns_Generica &dlg) { Filtrar(dlg, QString::fromUtf8(c.filtro), QString::fromUtf8(c.valor)); });
            EXPECT_EQ(linhas, c.ids) << c.valor;
            SemErros(c.valor);
        }
    }
}

TEST_F(ProdutosComSaldo, NothingChosenGivesAnEmptyTextAndTheSameInputsTheSameTexts)
{
    const std::pair<const char *, std::function<QString()>> membros[] = {
        {"barcode", [] { return TPF_Consulta::ProdutoCodigoBarra(1, {}, 1); }},
        {"price", [] { return TPF_Consulta::ProdutoPreco(1, {}, 1); }},
        {"reference", [] { return TPF_Consulta::ProdutoReferencia(1, {}, 1); }},
        {"families", [] { return TPF_Consulta::ProdutoComGrade(1, {}, 0); }},
        {"per company", [] { return TPF_Consulta::ProdutoEmpresaEstoque({}, 1, 1); }},
        {"per company by reference", [] { return TPF_Consulta::ProdutoEmpresaEstoquePorReferencia({}, 0); }},
        {"per company with families", [] { return TPF_Consulta::ProdutoEmpresaEstoquePorReferenciaComGrade({}, 0); }},
        {"per company with price", [] { return TPF_Consulta::ProdutoEmpresaEstoqueProdutoPreco({}, 0, 1); }},
        {"description", [] { return TPF_Consulta::ProdutoDescricao(1); }},
    };
    for (int setting : {2, 4}) {
        Saldo(setting);
        for (const auto &[nome, membro] : membros) {
            QString r = QStringLiteral("x");
            const auto a = Rodar([&] { r = membro(); });
            EXPECT_EQ(r, QString()) << nome;
            const auto b = Rodar([&] { membro(); });
            EXPECT_EQ(a.vDefinicao.SQLSelect, b.vDefinicao.SQLSelect) << nome;
            EXPECT_EQ(a.vDefinicao.SQLFiltro, b.vDefinicao.SQLFiltro) << nome;
            EXPECT_EQ(Legendas(a), Legendas(b)) << nome;
            SemErros(nome);
        }
    }
    Rodar([] { EXPECT_EQ(TPF_Consulta::ProdutoRefeicao(), 0); });
}

TEST_F(ProdutosComSaldo, AFailingDialogReachesTheCaller)
{
    responder = [](TfCns_Generica &) -> int { throw std::runtime_error("falhou"); };
    Saldo(4);
    EXPECT_THROW(TPF_Consulta::ProdutoEmpresaEstoque({}, 0, 1), std::runtime_error);
    EXPECT_THROW(TPF_Consulta::ProdutoEmpresaEstoquePorReferencia({}, 0), std::runtime_error);
    responder = {};
    // The companies' transaction was closed: a further lookup works.
    Rodar([] { TPF_Consulta::ProdutoEmpresaEstoquePorReferencia({}, 0); });
    EXPECT_EQ(Ordenados(), (QStringList{"1", "5", "6"}));
    SemErros("after a failure");
}

} // namespace

namespace {

TEST_F(ProdutosComSaldo, TheHandedOnPickersReturnWhatTheCommonOnesGive)
{
    struct Caso
    {
        const char *nome;
        std::function<QVariant()> membro;
        QVariant escolha;
        QStringList ids;
        QVariant resultado, nada;
    };
    const Caso casos[] = {
        {"barcode without price, no service", [] { return TPF_Consulta::ProdutoCodigoBarraSemPreco(); }, 5,
         {"1", "5", "6", "7", "8", "9"}, QStringLiteral("789500"), QStringLiteral("0")},
        {"barcode without price, with text", [] { return TPF_Consulta::ProdutoCodigoBarraSemPreco(QStringLiteral("(Pr.ID = 1)")); },
         1, {"1"}, QStringLiteral("789003"), QStringLiteral("0")},
        {"a supplier's barcodes", [] { return TPF_Consulta::ProdutoCodigoBarraSemPrecoPorFornecedor(QStringLiteral("50")); },
         4, {"4", "5", "6"}, QStringLiteral("789400"), QString()},
        {"the shortest barcode", [] { return TPF_Consulta::ProdutoCodigoBarraSemPrecoMenorCodigoBarra(QStringLiteral("Pr.ID = 8")); },
         8, {"8"}, QStringLiteral("2000008"), QString()},
        {"fiscal groups", [] { return TPF_Consulta::ProdutoFiscalGrupo(); }, 1, {"1"}, 1, 0},
        {"references", [] { return TPF_Consulta::ProdutoReferenciaSemPreco(); }, 5, {"1", "3", "5", "6", "7", "8", "9"},
         QStringLiteral("R5"), QStringLiteral("0")},
    };
    for (const Caso &c : casos) {
        QVariant r;
        Rodar([&] { r = c.membro(); }, c.escolha);
        EXPECT_EQ(Ordenados(), c.ids) << c.nome;
        if (c.escolha.isValid())
            EXPECT_EQ(r, c.resultado) << c.nome;
        erros.clear();
        Rodar([&] { r = c.membro(); });
        EXPECT_EQ(r, c.nada) << c.nome;
        erros.clear();
    }
    // A supplier given as a crafted text is a value the database refuses to
    // convert, never a piece of the statement.
    EXPECT_THROW(TPF_Consulta::ProdutoCodigoBarraSemPrecoPorFornecedor(QStringLiteral("50) or (1=1")), std::exception);
    // With references in use only products that have one are listed.
    TSysCfgGeral *g = GSysCfg()->Geral();
    const bool antes = g->ProdutoReferenciaUtiliza;
    g->ProdutoReferenciaUtiliza = true;
    const auto d = Rodar([] { TPF_Consulta::ProdutoReferenciaSemPreco(); });
    EXPECT_EQ(Ordenados(), (QStringList{"1", "5", "6"}));
    EXPECT_TRUE(d.vDefinicao.SQLFiltro.startsWith(QStringLiteral(" referencia IS NOT NULL AND referencia <> ''")));
    Rodar([] { TPF_Consulta::ProdutoReferenciaSemPreco(QStringLiteral("(Pr.ID > 1)")); });
    EXPECT_EQ(Ordenados(), (QStringList{"5", "6"}));
    SemErros("references in use");
    g->ProdutoReferenciaUtiliza = antes;
}

} // namespace

namespace {

TEST_F(ProdutosComSaldo, AnOrderTypeThatMovesNoStockLeavesTheBalances)
{
    Inserir({QStringLiteral("insert into TIPO_PEDIDO (ID, DESCRICAO, TIPO, ESTOQUE_ENTRADA_SAIDA, GERA_ESTOQUE) "
                            "values (9, 'ORCAMENTO', 8, 'S', 'N')")});
    Pedido(103, "4", 9, 2, "2026-01-04", {{5, 3, 1, 0}, {1, 1, 1, 10}});
    Saldo(4);
    Rodar([] { TPF_Consulta::ProdutoEmpresaEstoque({}, 0, 1); });
    EXPECT_DOUBLE_EQ(Numero(Valor(QStringLiteral("5"), QStringLiteral("SALDOEMPRESA1"))), 7.0);
    Rodar([] { TPF_Consulta::ProdutoEmpresaEstoquePorReferencia({}, 1); });
    EXPECT_DOUBLE_EQ(Numero(Valor(QStringLiteral("5"), QStringLiteral("SALDOEMPRESA1"))), 7.0);
    // The lot the quote names keeps nothing, so it is not offered.
    Rodar([] { TPF_Consulta::ProdutoNroLotes(1, 1); }, {}, QStringLiteral("NRO_LOTE"));
    EXPECT_TRUE(linhas.isEmpty());
    SemErros("quote");
}

} // namespace
