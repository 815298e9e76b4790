#include "products/tests/ProdutoFixture.h"

#include <functional>

namespace {

// ---------------------------------------------------------------- save rules

struct CasoGravacao
{
    const char *Nome;
    std::function<void(ProdutoTest &, TBase *)> Prepara;
    const char *Mensagem; // "" when the row is accepted
};

class RegrasGravacaoProduto : public ProdutoTest, public ::testing::WithParamInterface<CasoGravacao>
{
};

TEST_P(RegrasGravacaoProduto, PostGivesTheRuleMessage)
{
    const CasoGravacao &c = GetParam();
    auto p = NovoValido();
    c.Prepara(*this, p.get());
    EXPECT_EQ(Mensagem([&] { p->Gravar(); }), QString::fromUtf8(c.Mensagem));
}

void ComModelo55(ProdutoTest &, TBase *)
{
    GSysCfg()->Geral()->Fiscal()->NotaFiscalModelo55 = true;
}

INSTANTIATE_TEST_SUITE_P(
    Casos, RegrasGravacaoProduto,
    ::testing::Values(
        CasoGravacao{"Valido", [](ProdutoTest &, TBase *) {}, ""},
        CasoGravacao{"InativoPulaTudo",
                     [](ProdutoTest &, TBase *p) {
                         Poe(p, "STATUS", 1);
                         Poe(p, "DESCRICAO", QVariant());
                         Poe(p, "FK_PRODUTO_UNIDADE", QVariant());
                         Poe(p, "CUSTO", -5);
                     },
                     ""},
        CasoGravacao{"SemDescricao", [](ProdutoTest &, TBase *p) { Poe(p, "DESCRICAO", QStringLiteral("   ")); },
                     "O campo Descrição não pode estar em branco !"},
        CasoGravacao{"SemUnidade", [](ProdutoTest &, TBase *p) { Poe(p, "FK_PRODUTO_UNIDADE", QVariant()); },
                     "O campo Unidade não pode estar em branco !"},
        CasoGravacao{"ServicoSemUnidadeNemNcm",
                     [](ProdutoTest &t, TBase *p) {
                         ComModelo55(t, p);
                         Poe(p, "TIPO", 1);
                         Poe(p, "FK_PRODUTO_UNIDADE", QVariant());
                     },
                     ""},
        CasoGravacao{"SemNcmComModelo55", &ComModelo55, "A Classificação Fiscal não pode estar em branco!"},
        CasoGravacao{"CortesiaSemNcm",
                     [](ProdutoTest &t, TBase *p) {
                         ComModelo55(t, p);
                         Poe(p, "TIPO_REFEICAO", 7);
                     },
                     ""},
        CasoGravacao{"SitePesoZero", [](ProdutoTest &, TBase *p) { Poe(p, "SITE_UTILIZA", QStringLiteral("S")); },
                     "Por favor, informe Peso Bruto maior que zero !"},
        CasoGravacao{"ValidadeGarantiaZeroDias", [](ProdutoTest &, TBase *p) { Poe(p, "VALIDADE_TIPO", 0); },
                     "O campo \"Validade Dias\" deve ser maior do que zero quando o tipo\rde validade for Garantia ou "
                     "Validade!"},
        CasoGravacao{"ValidadeZeroDias", [](ProdutoTest &, TBase *p) { Poe(p, "VALIDADE_TIPO", 1); },
                     "O campo \"Validade Dias\" deve ser maior do que zero quando o tipo\rde validade for Garantia ou "
                     "Validade!"},
        CasoGravacao{"CustoNegativo", [](ProdutoTest &, TBase *p) { Poe(p, "CUSTO", -0.01); },
                     "o campo \"Último valor de compra\" não pode ser negativo!"},
        CasoGravacao{"CustoDolarNegativo", [](ProdutoTest &, TBase *p) { Poe(p, "CUSTO_DOLAR", -1); },
                     "o campo \"Custo U$\" não pode ser negativo!"},
        CasoGravacao{"VasilhameSemLista", [](ProdutoTest &, TBase *p) { Poe(p, "CHK_VASILHAME", QStringLiteral("S")); },
                     "Selecione o vasilhame do produto!"},
        CasoGravacao{"Flex100", [](ProdutoTest &, TBase *p) { Poe(p, "DESCONTO_FLEX_MAXIMO", 100); }, ""},
        CasoGravacao{"Flex10001", [](ProdutoTest &, TBase *p) { Poe(p, "DESCONTO_FLEX_MAXIMO", 100.01); },
                     "O desconto flex não pode ser maior do que 100%"},
        CasoGravacao{"FlexNegativo", [](ProdutoTest &, TBase *p) { Poe(p, "DESCONTO_FLEX_MAXIMO", -0.5); },
                     "O desconto flex não pode ser menor do que 0"},
        CasoGravacao{"SemEmbalagem", [](ProdutoTest &, TBase *p) { Poe(p, "EMBALAGEM_QUANT_ITENS", QVariant()); },
                     "Embalagem inválida!"},
        CasoGravacao{"EscalaNaoRelevanteSemCnpj", [](ProdutoTest &, TBase *p) { Poe(p, "IND_ESCALA_TIPO", 1); },
                     "Por favor preencha o CNPJ do fabricante!"},
        CasoGravacao{"EscalaRelevanteSemCnpj", [](ProdutoTest &, TBase *p) { Poe(p, "IND_ESCALA_TIPO", 0); }, ""},
        CasoGravacao{"ValorMinimoNulo", [](ProdutoTest &, TBase *p) { Poe(p, "VALOR_MINIMO_VENDA", QVariant()); },
                     "Valor Mínimo de Venda não pode ser nulo !"},
        CasoGravacao{"QtdeMaximaNegativa", [](ProdutoTest &, TBase *p) { Poe(p, "QTDE_MAXIMA_VENDA", -1); },
                     "Quantidade Máxima de Venda não pode ser negativa !"},
        CasoGravacao{"EstoqueMaximoNegativo", [](ProdutoTest &, TBase *p) { Poe(p, "ESTOQUE_MAXIMO", -1); },
                     "Estoque Máximo não pode ser negativo !"},
        CasoGravacao{"DescontoMaximoNulo", [](ProdutoTest &, TBase *p) { Poe(p, "DESCONTO_MAXIMO", QVariant()); },
                     "Desconto Máximo não pode ser nulo !"},
        CasoGravacao{"ReferenciaDeOutroProduto",
                     [](ProdutoTest &t, TBase *p) {
                         t.Executar("insert into PRODUTO (ID, DESCRICAO, REFERENCIA) "
                                                                  "values (5, 'Outro', 'ABC1')");
                         Poe(p, "REFERENCIA", QStringLiteral("ABC1"));
                     },
                     "Referencia já cadastrada!"},
        CasoGravacao{"ReferenciaDeGrade15",
                     [](ProdutoTest &t, TBase *p) {
                         t.Executar("insert into PRODUTO_GRADE (ID, REFERENCIA) values "
                                                                  "(1, '123456789012345')");
                         Poe(p, "REFERENCIA", QStringLiteral("123456789012345XYZ"));
                     },
                     "Referencia já cadastrada!"},
        CasoGravacao{"ReferenciaDeCombo20",
                     [](ProdutoTest &t, TBase *p) {
                         t.Executar("insert into PRODUTO_COMBO (ID, CODIGO_COMBO) values "
                                                                  "(1, '12345678901234567890')");
                         Poe(p, "REFERENCIA", QStringLiteral("12345678901234567890AB"));
                     },
                     "A referencia do produto não pode ser igual ao código de um Combo cadastrado!"}),
    [](const ::testing::TestParamInfo<CasoGravacao> &i) { return std::string(i.param.Nome); });

TEST_F(ProdutoTest, OwnReferenceIsAcceptedOnEdit)
{
    auto p = NovoValido();
    Poe(p.get(), "REFERENCIA", QStringLiteral("R-1"));
    p->Gravar();
    p->SendToDB();
    const QVariant id = Le(p.get(), "ID");
    auto outro = std::unique_ptr<TCad_Produto>(TBase::Criar<TCad_Produto>(nullptr, BD));
    outro->LoadFromDB({id});
    outro->Editar();
    Poe(outro.get(), "DESCRICAO", QStringLiteral("Parafuso 2"));
    EXPECT_EQ(Mensagem([&] { outro->Gravar(); }), QString());
}

// ---------------------------------------------------------------- scale codes

TEST_F(ProdutoTest, ScaleCodesGoDownFrom99999AndFillTheFirstGapAfterOne)
{
    auto pesado = [this] {
        auto p = NovoValido();
        Poe(p.get(), "UTILIZA_BALANCA_PESO", QStringLiteral("S"));
        p->Gravar();
        const int codigo = Le(p.get(), "CODIGO_PESO").toInt();
        p->SendToDB();
        return codigo;
    };
    EXPECT_EQ(pesado(), 99999);
    EXPECT_EQ(pesado(), 99998);

    Executar("delete from PRODUTO");
    for (int n = 1; n <= 40; ++n)
        Executar("insert into PRODUTO (ID, DESCRICAO, CODIGO_PESO) values (?, 'P', ?)", {n, n});
    Executar("insert into PRODUTO (ID, DESCRICAO, CODIGO_PESO) values (50, 'P', 42)");
    EXPECT_EQ(pesado(), 41);
}

TEST_F(ProdutoTest, ProductNotSoldByWeightLosesItsScaleCode)
{
    auto p = NovoValido();
    Poe(p.get(), "CODIGO_PESO", 123);
    p->Gravar();
    EXPECT_TRUE(Le(p.get(), "CODIGO_PESO").isNull());
}

// ---------------------------------------------------------------- after send

TEST_F(ProdutoTest, BlankObservationIsStoredAsNull)
{
    auto p = NovoValido();
    Poe(p.get(), "OBSERVACAO", QStringLiteral("    "));
    p->Gravar();
    p->SendToDB();
    const QString id = Le(p.get(), "ID").toString();
    EXPECT_EQ(Valor(QStringLiteral("select count(*) V from PRODUTO where OBSERVACAO is null and ID = ") + id).toInt(),
              1);
}

// The cost origin labels the product's own write and is cleared afterwards,
// so later cost changes on the same attachment are not logged as coming
// from the product register.
TEST_F(ProdutoTest, CostOriginIsSetForTheWriteAndClearedAfterIt)
{
    const QString ctx = QStringLiteral(
        "select cast(rdb$get_context('USER_SESSION','ORIGEM_CUSTO') as integer) V from rdb$database");
    auto p = NovoValido();
    p->Gravar();
    EXPECT_EQ(ValorMesmaConexao(ctx).toInt(), TCad_Produto::TCustoOrigem_CadastroProduto);
    p->SendToDB();
    EXPECT_EQ(ValorMesmaConexao(ctx).toInt(), 0);
}

// ---------------------------------------------------------------- new row

TEST_F(ProdutoTest, NewProductKindFollowsTheCompanysIndustrialProfile)
{
    for (const auto &[flag, texto] : {std::pair{"N", "00 - Mercadoria para Revenda"},
                                      std::pair{"S", "04 - Produto Acabado"}}) {
        SCOPED_TRACE(flag);
        Executar("update CADASTRO set CHK_INDUSTRIAL = ? where ID = 1", {QString::fromLatin1(flag)});
        BD->CacheInvalidate(QStringLiteral("CADASTRO"));
        auto p = Novo();
        EXPECT_EQ(p->Campo(QStringLiteral("TIPO"))->Text(), QString::fromUtf8(texto));
        EXPECT_EQ(Le(p.get(), "SITEMERCADO_STATUS").toInt(), 2);
        EXPECT_EQ(Le(p.get(), "FK_USUARIO_DIGITACAO").toInt(), 1);
    }
}

TEST_F(ProdutoTest, CaptionsOfCodedFields)
{
    auto p = Novo();
    TField *tipo = p->Campo(QStringLiteral("TIPO"));
    tipo->SetText(QStringLiteral("04 - Produto Acabado - Grade"));
    EXPECT_EQ(tipo->AsInteger(), 16);
    tipo->SetText(QStringLiteral("texto qualquer"));
    EXPECT_EQ(tipo->AsInteger(), 16);
    TField *site = p->Campo(QStringLiteral("SITE_UTILIZA"));
    site->SetText(QStringLiteral("Sim"));
    EXPECT_EQ(site->AsString(), QStringLiteral("S"));
    site->SetText(QStringLiteral("Talvez"));
    EXPECT_EQ(site->AsString(), QStringLiteral("S"));
    EXPECT_EQ(site->Text(), QStringLiteral("Sim"));
}

TEST_F(ProdutoTest, ConversionFactorZeroOrClearedBecomesOne)
{
    auto p = Novo();
    for (const QVariant &v : {QVariant(0), QVariant()}) {
        Poe(p.get(), "FATOR_CONVERSAO", v);
        EXPECT_DOUBLE_EQ(Le(p.get(), "FATOR_CONVERSAO").toDouble(), 1.0);
    }
}

TEST_F(ProdutoTest, ManufacturerCnpj)
{
    auto p = Novo();
    EXPECT_EQ(Mensagem([&] { Poe(p.get(), "IND_ESCALA_CNPJ", QStringLiteral(".   .   /    -")); }), QString());
    EXPECT_EQ(Mensagem([&] { Poe(p.get(), "IND_ESCALA_CNPJ", QStringLiteral("11.111.111/1111-11")); }),
              QStringLiteral("CNPJ Inválido"));
}

TEST_F(ProdutoTest, ContainerMustBeAListOfTheContainerKind)
{
    Executar("insert into PRODUTO_LISTA (ID, DESCRICAO, TIPO) values (1, 'Garrafa', 7)");
    Executar("insert into PRODUTO_LISTA (ID, DESCRICAO, TIPO) values (2, 'Impressao', 0)");
    auto p = Novo();
    Poe(p.get(), "FK_VASILHAME", 1);
    EXPECT_EQ(Le(p.get(), "LKP_VASILHAME").toString(), QStringLiteral("Garrafa"));
    Poe(p.get(), "FK_VASILHAME", 2);
    EXPECT_TRUE(Le(p.get(), "FK_VASILHAME").isNull());
    EXPECT_TRUE(Le(p.get(), "LKP_VASILHAME").isNull());
}

// ---------------------------------------------------------------- NCM change

class TrocaNcm : public ProdutoTest
{
protected:
    void SetUp() override
    {
        ProdutoTest::SetUp();
        Executar("insert into CLASSIFICACAO_FISCAL (ID, CODIGO, CLASSIFICACAO, STATUS) values (10, 'A', '12345678', 0)");
        Executar("insert into CLASSIFICACAO_FISCAL (ID, CODIGO, CLASSIFICACAO, STATUS) values (11, 'B', '87654321', 0)");
        Executar("insert into CLASSIFICACAO_FISCAL_IPI (ID, FK_CLASSIFICACAO_FISCAL, DESCRICAO) values (7, 11, 'IPI')");
        Executar("insert into CEST (ID, CODIGO, DESCRICAO) values (3, '0100100', 'CEST')");
    }
};

TEST_F(TrocaNcm, ClearsTheDependentClassesAndTakesTheOnlyIpiRow)
{
    struct Caso
    {
        int Tipo;
        bool AdicionarInfo;
        bool EsperaIpi;
    };
    for (const Caso &c : {Caso{0, true, true}, Caso{14, true, false}, Caso{16, true, false}, Caso{0, false, false}}) {
        SCOPED_TRACE(c.Tipo);
        auto p = Novo();
        p->SetAdicionarInfo(c.AdicionarInfo);
        Poe(p.get(), "TIPO", c.Tipo);
        Poe(p.get(), "FK_CLASSIFICACAO_FISCAL", 10);
        Poe(p.get(), "FK_CLASSIFICACAO_IPI", 99);
        Poe(p.get(), "FK_CEST", 3);
        Poe(p.get(), "FK_CLASSIFICACAO_FISCAL", 11);
        EXPECT_TRUE(Le(p.get(), "FK_CEST").isNull());
        EXPECT_TRUE(Le(p.get(), "FK_CLASSIFICACAO_SEM_SIMILAR").isNull());
        EXPECT_EQ(Le(p.get(), "LKP_CF").toString(), QStringLiteral("87654321"));
        if (c.EsperaIpi)
            EXPECT_EQ(Le(p.get(), "FK_CLASSIFICACAO_IPI").toInt(), 7);
        else
            EXPECT_TRUE(Le(p.get(), "FK_CLASSIFICACAO_IPI").isNull());
    }
}

TEST_F(TrocaNcm, CestOfAnotherNcmIsClearedWithAWarning)
{
    auto p = Novo();
    Poe(p.get(), "FK_CLASSIFICACAO_FISCAL", 10);
    Poe(p.get(), "LKP_CEST_COD", QStringLiteral("0100100"));
    EXPECT_TRUE(Le(p.get(), "FK_CEST").isNull());
    EXPECT_TRUE(Avisos.contains(QStringLiteral("Esse CEST não pertence à classificação fiscal selecionada!")));
}

} // namespace
