#include "core/types/Exceptions.h"
#include "ui/lookup/catalogue/tests/CatalogoComercial.h"

namespace {

// Lists, kits, lots, classifications and suppliers on the small shop.
class ProdutosListas : public CatalogoComercial
{
protected:
    void SetUp() override
    {
        CatalogoComercial::SetUp();
        Inserir({
            QStringLiteral("insert into PRODUTO (ID, DESCRICAO, STATUS, TIPO) values (20, 'CESTA BASICA', 0, 0)"),
            QStringLiteral("insert into PRODUTO (ID, DESCRICAO, STATUS, TIPO) values (21, 'MOVEL PRONTO', 0, 6)"),
            QStringLiteral("insert into PRODUTO_CODIGO_BARRA (ID, FK_PRODUTO, CODIGO_BARRA, COD_BAR_CAIXA) values (20, 20, '782000', 'N')"),
            QStringLiteral("insert into PRODUTO_CODIGO_BARRA (ID, FK_PRODUTO, CODIGO_BARRA, COD_BAR_CAIXA) values (21, 21, '782100', 'N')"),
            QStringLiteral("insert into PRODUTO_KIT values (7, 'KIT CESTA', 20)"),
            QStringLiteral("insert into PRODUTO_KIT values (8, 'KIT MOVEL', 21)"),
            QStringLiteral("insert into PRODUTO_LISTA (ID, DESCRICAO, TIPO, STATUS, FK_TABELA_PRECO) values (1, 'ETIQUETAS', 0, 0, null)"),
            QStringLiteral("insert into PRODUTO_LISTA (ID, DESCRICAO, TIPO, STATUS, FK_TABELA_PRECO) values (2, 'ETIQUETAS VELHAS', 0, 1, null)"),
            QStringLiteral("insert into PRODUTO_LISTA (ID, DESCRICAO, TIPO, STATUS, FK_TABELA_PRECO) values (3, 'CAFE DA MANHA', 3, 0, 1)"),
            QStringLiteral("insert into PRODUTO_LISTA (ID, DESCRICAO, TIPO, STATUS, FK_TABELA_PRECO) values (4, 'LISTA INATIVA', 3, 1, 1)"),
            QStringLiteral("insert into PRODUTO_LISTA_ITEM (ID, FK_PRODUTO_LISTA, FK_PRODUTO, QUANTIDADE) values (1, 3, 1, 2)"),
            QStringLiteral("insert into PRODUTO_MARCA (ID, DESCRICAO, CODIGO) values (2, 'LAB SEM CODIGO', null)"),
            QStringLiteral("insert into PRODUTO_MARCA (ID, DESCRICAO, CODIGO) values (3, 'LAB BOM', 4455)"),
            QStringLiteral("insert into PRODUTO_COLECAO values (1, 'VERAO')"),
            QStringLiteral("insert into PRODUTO_DEPARTAMENTO values (1, 'MERCEARIA')"),
            QStringLiteral("insert into ICMS_RED_ST values (1, 'REDUCAO 1')"),
            QStringLiteral("insert into ICMS_RED_ST values (2, 'REDUCAO 2')"),
            QStringLiteral("insert into CADASTRO (ID, RAZAO_SOCIAL, FANTASIA, CHK_FORNECEDOR, CNPJ_CPF, STATUS) values (51, 'ATACADAO', 'ATC', 'S', '12.345.678/0001-90', 0)"),
        });
    }
};

TEST_F(ProdutosListas, EachPickerListsItsRowsAndReturnsItsField)
{
    struct Caso
    {
        const char *nome;
        std::function<QVariant()> membro;
        const char *campo;
        QVariant escolha;
        QStringList linhas;
        QVariant resultado;
        QVariant nada;
    };
    const Caso casos[] = {
        {"print lists, inactive too", [] { return TPF_Consulta::ProdutoListaImpressao(); }, "ID", 2, {"1", "2"}, 2, 0},
        {"print lists with text", [] { return TPF_Consulta::ProdutoListaImpressao(QStringLiteral("ID = 1")); }, "ID", 1,
         {"1"}, 1, 0},
        {"sales lists", [] { return TPF_Consulta::ProdutoListaVenda(); }, "ID", 3, {"3"}, QStringLiteral("3"), QString()},
        {"kits of goods not finished", [] { return TPF_Consulta::ProdutoKit(); }, "ID", 7, {"7"}, 7, 0},
        {"kit and sales list: a kit", [] { return TPF_Consulta::ProdutoKitListaVenda(); }, "RESULT",
         QStringLiteral("7,0"), {"3,1", "7,0"}, QStringLiteral("7,0"), QString()},
        {"kit and sales list: a list", [] { return TPF_Consulta::ProdutoKitListaVenda(); }, "RESULT",
         QStringLiteral("3,1"), {"3,1", "7,0"}, QStringLiteral("3,1"), QString()},
        {"collections", [] { return TPF_Consulta::ProdutoColecao(); }, "ID", 1, {"1"}, 1, 0},
        {"laboratory gives its code", [] { return TPF_Consulta::ProdutoLaboratorio(); }, "ID", 3, {"3", "2", "1"}, 4455, 0},
        {"laboratory without a code", [] { return TPF_Consulta::ProdutoLaboratorio(); }, "ID", 2, {"3", "2", "1"}, 0, 0},
        {"departments", [] { return TPF_Consulta::ProdutoDepartamento(); }, "ID", 1, {"1"}, 1, 0},
        {"ST reductions, all", [] { return TPF_Consulta::ProdutoFiscalReducaoST(); }, "ID", 2, {"1", "2"}, 2, 0},
        {"ST reductions, the caller's whole condition",
         [] { return TPF_Consulta::ProdutoFiscalReducaoST(QStringLiteral("RedSt.ID = 1")); }, "ID", 1, {"1"}, 1, 0},
        {"suppliers of a product", [] { return TPF_Consulta::FornecedorPorProduto(5); }, "ID", 50, {"50"}, 50, 0},
        {"every supplier, inactive too", [] { return TPF_Consulta::FornecedorTodos(); }, "ID", 51, {"51", "50"}, 51, 0},
        {"suppliers with text", [] { return TPF_Consulta::FornecedorTodos(QStringLiteral("Cad.ID = 50")); }, "ID", 50,
         {"50"}, 50, 0},
    };
    for (const Caso &c : casos) {
        QVariant r;
        Rodar([&] { r = c.membro(); }, c.escolha, QString::fromUtf8(c.campo));
        EXPECT_EQ(r, c.resultado) << c.nome;
        EXPECT_EQ(linhas, c.linhas) << c.nome;
        EXPECT_TRUE(erros.isEmpty()) << c.nome << ": " << erros.join(QLatin1Char('\n')).toStdString();
        erros.clear();
        Rodar([&] { r = c.membro(); }, {}, QString::fromUtf8(c.campo));
        EXPECT_EQ(r, c.nada) << c.nome;
    }
}

TEST_F(ProdutosListas, ConditionsAndCaptionsAsTheCallersGiveThem)
{
    EXPECT_EQ(Rodar([] { TPF_Consulta::ProdutoListaImpressao(QStringLiteral("ID = 1")); }).vDefinicao.SQLFiltro,
              QStringLiteral("(ID = 1) and (TIPO = 0)"));
    EXPECT_EQ(Rodar([] { TPF_Consulta::FornecedorTodos(QStringLiteral("Cad.ID = 50")); }).vDefinicao.SQLFiltro,
              QStringLiteral("Cad.CHK_FORNECEDOR = 'S'\rand Cad.ID = 50"));
    EXPECT_EQ(Rodar([] { TPF_Consulta::ProdutoKit(); }).vDefinicao.SQLFiltro,
              QStringLiteral("(PCB.COD_BAR_CAIXA <> 'S') and (PROD.TIPO <> 6) and (PROD.TIPO <> 16)"));
    EXPECT_EQ(Rodar([] { TPF_Consulta::ProdutoKit(); }).vDefinicao.FormCaption,
              QStringLiteral("Consulta - Produto Kit - [ESC] para sair"));
    EXPECT_EQ(Rodar([] { TPF_Consulta::ProdutoListaVenda(QStringLiteral("Escolha [ESC] para sair")); }).vDefinicao.FormCaption,
              QStringLiteral("Escolha [ESC] para sair"));
    EXPECT_EQ(Rodar([] { TPF_Consulta::ProdutoLaboratorio(QStringLiteral("  ")); }).vDefinicao.FormCaption,
              QStringLiteral("Consulta de Laboratório"));
    const auto st = Rodar([] { TPF_Consulta::ProdutoFiscalReducaoST(); });
    EXPECT_TRUE(st.vFiltros.isEmpty());
    EXPECT_TRUE(st.FConsultaAutomatico || st.vFiltros.isEmpty());
    // The sales list's value: quantity times the price in its own table.
    Rodar([] { TPF_Consulta::ProdutoListaVenda(); });
    EXPECT_DOUBLE_EQ(Numero(registros.first().value(QStringLiteral("VALOR"))), 19.0);
    // A CNPJ typed with its punctuation finds the supplier.
    Rodar([] { TPF_Consulta::FornecedorTodos(); }, {}, QStringLiteral("ID"), [](TfCns_Generica &d) {
        d.CmbBox_FiltrarPor->setCurrentIndex(d.CmbBox_FiltrarPor->findText(QStringLiteral("CNPJ")));
        d.MskEd_FiltroComMascara->SetText(QStringLiteral("12.345.678/0001-90"));
    });
    EXPECT_EQ(linhas, QStringList{"51"});
}

TEST_F(ProdutosListas, LotsWithNothingLeftAreNotListedAndTheCodeIsTheLots)
{
    Pedido(100, "1", 2, 2, "2026-01-02", {{1, 3, 1, 10}});
    const auto d = Rodar([] { EXPECT_EQ(TPF_Consulta::ProdutoNroLotes(1, 1), QStringLiteral("L-A")); },
                         QStringLiteral("L-A"), QStringLiteral("NRO_LOTE"));
    EXPECT_EQ(linhas, QStringList{"L-A"}); // L-B holds nothing
    EXPECT_EQ(d.vDefinicao.SQLFiltro, QStringLiteral("(PR.ID = 1)"));
    Rodar([] { EXPECT_EQ(TPF_Consulta::ProdutoNroLotes(1, 1), QString()); }, {}, QStringLiteral("NRO_LOTE"));
    for (const auto &[codigo, lotes] : std::initializer_list<std::pair<const char *, QStringList>>{{"10", {"L-A"}}, {"11", {}}}) {
        Rodar([] { TPF_Consulta::ProdutoNroLotes(1, 1); }, {}, QStringLiteral("NRO_LOTE"),
              [codigo](TfCns_Generica &dlg) { Filtrar(dlg, QStringLiteral("Código"), QString::fromUtf8(codigo)); });
        EXPECT_EQ(linhas, lotes) << codigo;
    }
    EXPECT_TRUE(erros.isEmpty()) << erros.join(QLatin1Char('\n')).toStdString();
}

} // namespace
