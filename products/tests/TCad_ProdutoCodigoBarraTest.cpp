#include "products/TCad_ProdutoCodigoBarra.h"
#include "products/tests/ProdutoFixture.h"

namespace {

TEST(DigitoEan13, WeightsOneAndThree)
{
    struct Caso
    {
        const char *Doze;
        char Digito;
    };
    for (const Caso &c : {Caso{"789100031550", '7'}, Caso{"500000000005", '0'}, Caso{"200000000001", '5'},
                          Caso{"000000000000", '0'}}) {
        SCOPED_TRACE(c.Doze);
        EXPECT_EQ(TCad_ProdutoCodigoBarra::DigitoEan13(QString::fromLatin1(c.Doze)), QChar(c.Digito));
    }
}

class CodigoBarraTest : public ProdutoTest
{
protected:
    void SetUp() override
    {
        ProdutoTest::SetUp();
        Produto = NovoValido();
        Barras = TBase::Criar<TCad_ProdutoCodigoBarra>(Produto.get());
    }

    void TearDown() override
    {
        Produto.reset(); // the controllers go before their database
        ProdutoTest::TearDown();
    }

    std::unique_ptr<TCad_Produto> Produto;
    TCad_ProdutoCodigoBarra *Barras = nullptr;
};

TEST_F(CodigoBarraTest, TypedCodeIsCleanedAndGetsItsGtinStatus)
{
    struct Caso
    {
        const char *Digitado;
        const char *Gravado;
        int Status;
    };
    for (const Caso &c : {Caso{"7891000315507\r\n", "7891000315507", 1}, Caso{"7891000315508", "7891000315508", 0},
                          Caso{"2000000000015", "2000000000015", 0}, Caso{"ABC 12", "ABC 12", 0}}) {
        SCOPED_TRACE(c.Digitado);
        Barras->Incluir();
        Poe(Barras, "CODIGO_BARRA", QString::fromLatin1(c.Digitado));
        EXPECT_EQ(Le(Barras, "CODIGO_BARRA").toString(), QString::fromLatin1(c.Gravado));
        EXPECT_EQ(Le(Barras, "STATUS").toInt(), c.Status);
        EXPECT_EQ(Le(Barras, "VALIDADO").toInt(), 0);
        Barras->Cancelar();
    }
}

TEST_F(CodigoBarraTest, SaveRules)
{
    Executar("insert into PRODUTO (ID, DESCRICAO) values (5, 'Outro')");
    Executar("insert into PRODUTO_CODIGO_BARRA (ID, FK_PRODUTO, CODIGO_BARRA) values (1, 5, '7891000315507')");
    Executar("insert into PRODUTO_COMBO (ID, CODIGO_COMBO) values (1, 'COMBO1')");
    struct Caso
    {
        const char *Codigo;
        const char *Mensagem;
    };
    for (const Caso &c :
         {Caso{"  ", "Código de Barras obrigatoriamente tem que estar preenchido"},
          Caso{"7891000315507", "Este codigo de barras ja existe, por favor tente outro!"},
          Caso{"COMBO1", "O codigo de barras do produto não pode ser igual ao código de um Combo cadastrado!"},
          Caso{"0000000", "O Código de Barras não pode ser uma sequência de Zeros (0)!"}, Caso{"12345", ""}}) {
        SCOPED_TRACE(c.Codigo);
        Barras->Incluir();
        Poe(Barras, "CODIGO_BARRA", QString::fromLatin1(c.Codigo));
        EXPECT_EQ(Mensagem([&] { Barras->Gravar(); }), QString::fromUtf8(c.Mensagem));
        Barras->Cancelar();
    }
}

TEST_F(CodigoBarraTest, GeneratedCodeSkipsCodesAlreadyPresent)
{
    const QString primeiro = Barras->NovoCodigoInterno();
    const QString doze = QString::number(primeiro.left(12).toLongLong() + 1);
    const QString ocupado = doze + TCad_ProdutoCodigoBarra::DigitoEan13(doze);
    Executar("insert into PRODUTO (ID, DESCRICAO) values (5, 'Outro')");
    Executar("insert into PRODUTO_CODIGO_BARRA (ID, FK_PRODUTO, CODIGO_BARRA) values (1, 5, ?)", {ocupado});
    Barras->InsereCodigodeBarras();
    const QString novo = Le(Barras, "CODIGO_BARRA").toString();
    const QString esperado12 = QString::number(primeiro.left(12).toLongLong() + 2);
    EXPECT_EQ(novo, esperado12 + TCad_ProdutoCodigoBarra::DigitoEan13(esperado12));
    EXPECT_EQ(novo.size(), 13);
    EXPECT_EQ(Le(Barras, "STATUS").toInt(), 0); // in-store range
}

} // namespace

namespace {

class ExclusaoCodigoBarra : public ProdutoTest
{
protected:
    void SetUp() override
    {
        ProdutoTest::SetUp();
        Executar("insert into PRODUTO (ID, DESCRICAO) values (5, 'Produto')");
        for (int id : {1, 2, 3})
            Executar("insert into PRODUTO_CODIGO_BARRA (ID, FK_PRODUTO, CODIGO_BARRA) values (?, 5, ?)",
                     {id, QStringLiteral("CB%1").arg(id)});
        Executar("insert into PRODUTO_CODIGO_CAIXA (ID, FK_PRODUTO, FK_COD_BAR_CAIXA, QUANTIDADE) values (1, 5, 1, 12)");
        Produto.reset(TBase::Criar<TCad_Produto>(nullptr, BD));
        Barras = TBase::Criar<TCad_ProdutoCodigoBarra>(Produto.get());
        Produto->LoadFromDB({5});
        if (Barras->DtSet()->IsEmpty())
            Barras->LoadFromDB({5});
        Barras->DtSet()->First();
    }

    void TearDown() override
    {
        Produto.reset();
        ProdutoTest::TearDown();
    }

    std::unique_ptr<TCad_Produto> Produto;
    TCad_ProdutoCodigoBarra *Barras = nullptr;
};

TEST_F(ExclusaoCodigoBarra, DeletingTheFirstMovesEveryReferenceToTheSecond)
{
    ASSERT_EQ(Le(Barras, "ID").toInt(), 1);
    Barras->ExclueCodigodeBarras();
    EXPECT_EQ(Valor(QStringLiteral("select FK_COD_BAR_CAIXA V from PRODUTO_CODIGO_CAIXA where ID = 1")).toInt(), 2);
    EXPECT_EQ(Valor(QStringLiteral("select count(*) V from PRODUTO_CODIGO_BARRA where FK_PRODUTO = 5")).toInt(), 2);
}

// The references move only together with the deletion: a deletion that
// fails leaves them on the barcode they pointed to.
TEST_F(ExclusaoCodigoBarra, FailedDeletionKeepsTheReferences)
{
    BD->Connection().ExecuteImmediate(QStringLiteral(
        "create exception E_SEM_EXCLUSAO 'sem exclusao'"));
    BD->Connection().ExecuteImmediate(QStringLiteral(
        "create trigger TG_SEM_EXCLUSAO for PRODUTO_CODIGO_BARRA before delete as begin exception E_SEM_EXCLUSAO; "
        "end"));
    EXPECT_ANY_THROW(Barras->ExclueCodigodeBarras());
    EXPECT_EQ(Valor(QStringLiteral("select FK_COD_BAR_CAIXA V from PRODUTO_CODIGO_CAIXA where ID = 1")).toInt(), 1);
}

} // namespace

namespace {

class CodigoIgualId : public ProdutoTest
{
};

TEST_F(CodigoIgualId, SavedProductWithoutBarcodeGetsOneEqualToItsId)
{
    struct Caso
    {
        bool Liga;
        bool JaTem;
        const char *Esperado; // the product's barcodes after saving
    };
    for (const Caso &c : {Caso{true, false, "ID"}, Caso{false, false, ""}, Caso{true, true, "789"}}) {
        SCOPED_TRACE(c.Liga);
        auto p = NovoValido();
        auto *barras = TBase::Criar<TCad_ProdutoCodigoBarra>(p.get());
        barras->SetCadastraCodigoIgualID(c.Liga);
        if (c.JaTem) {
            barras->Incluir();
            Poe(barras, "CODIGO_BARRA", QStringLiteral("789"));
            barras->Gravar();
        }
        p->Gravar();
        p->SendToDB();
        const QString id = Le(p.get(), "ID").toString();
        const QString esperado = QString::fromLatin1(c.Esperado) == u"ID" ? id : QString::fromLatin1(c.Esperado);
        EXPECT_EQ(Valor(QStringLiteral("select list(CODIGO_BARRA) V from PRODUTO_CODIGO_BARRA where FK_PRODUTO = ")
                        + id)
                      .toString(),
                  esperado);
    }
}

TEST_F(CodigoIgualId, NewServiceGetsItsIdAndABarcodeAtOnce)
{
    auto p = Novo();
    auto *barras = TBase::Criar<TCad_ProdutoCodigoBarra>(p.get());
    Poe(p.get(), "TIPO", 1);
    const QString id = Le(p.get(), "ID").toString();
    EXPECT_GT(id.toInt(), 100);
    EXPECT_EQ(Le(barras, "CODIGO_BARRA").toString(), id);
}

} // namespace
