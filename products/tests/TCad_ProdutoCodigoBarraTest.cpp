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
