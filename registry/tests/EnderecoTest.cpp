#include "core/util/TPF_Validacao.h"
#include "registry/TCad_CadastroEndereco.h"
#include "registry/TCad_Cliente.h"
#include "registry/tests/BaseCEPTeste.h"
#include "registry/tests/RegistroFixture.h"
#include "tests/support/FakeHttpServer.h"

#include <memory>

namespace {

class TCad_ClienteDerivado : public TCad_Cliente
{
public:
    using TCad_Cliente::TCad_Cliente;
};

class EnderecoTest : public RegistroTest
{
protected:
    void TearDown() override
    {
        Cad.reset();
        RegistroTest::TearDown();
    }

    // A party (of class T) being inserted with an address controller of kind E in insert.
    template <class T = TCad_Cadastro, class E = TCad_CadastroEnderecoFaturamento> E *Monta()
    {
        Cad.reset(TBase::Criar<T>(nullptr, BD));
        E *end = TBase::Criar<E>(Cad.get());
        Cad->Incluir();
        Poe(Cad.get(), "RAZAO_SOCIAL", QStringLiteral("Cliente"));
        end->Incluir();
        return end;
    }

    // A complete billing address of Londrina.
    static void Completa(TBase *e)
    {
        Poe(e, "CEP", QStringLiteral("86020080"));
        Poe(e, "LOGRADOURO", QStringLiteral("AV HIGIENOPOLIS"));
        Poe(e, "NUMERO", 10);
        Poe(e, "BAIRRO", QStringLiteral("CENTRO"));
        Poe(e, "UF", QStringLiteral("PR"));
        Poe(e, "CIDADE", QStringLiteral("Londrina"));
    }

    std::unique_ptr<TCad_Cadastro> Cad;
};

TEST_F(EnderecoTest, PostalCodeIsKeptAsDigitsFilledToEight)
{
    auto *e = Monta();
    EXPECT_EQ(Le(e, "TIPO_ENDERECO").toInt(), 0);
    EXPECT_TRUE(Le(e, "NUMERO").isNull());
    for (auto [digitado, gravado] : {std::pair{"8602-000", "08602000"}, std::pair{"86020-080", "86020080"},
                                     std::pair{"123456789", "123456789"}, std::pair{"1", "00000001"}}) {
        Poe(e, "CEP", QString::fromLatin1(digitado));
        EXPECT_EQ(Le(e, "CEP").toString(), QString::fromLatin1(gravado)) << digitado;
    }
}

TEST_F(EnderecoTest, StateSetsBrazilAbroadClearsItAndTheCityResolvesWithinTheState)
{
    auto *e = Monta();
    Poe(e, "UF", QStringLiteral("SP"));
    EXPECT_EQ(Le(e, "FK_PAISES").toInt(), 1);
    EXPECT_EQ(Le(e, "PAIS").toString(), QStringLiteral("BRASIL"));
    EXPECT_EQ(Le(e, "LKP_PAIS_CODIGO").toInt(), 1058);
    Poe(e, "CIDADE", QStringLiteral("londrina"));
    EXPECT_EQ(Le(e, "FK_UF_MUNICIPIO_IBGE").toInt(), 2);
    Poe(e, "UF", QStringLiteral("PR"));
    Poe(e, "CIDADE", QStringLiteral("Londrina"));
    EXPECT_EQ(Le(e, "FK_UF_MUNICIPIO_IBGE").toInt(), 1);
    Poe(e, "CIDADE", QStringLiteral("Cidade Inexistente"));
    EXPECT_EQ(Le(e, "FK_UF_MUNICIPIO_IBGE").toInt(), 1); // no match keeps the municipality
    Poe(e, "CIDADE", QStringLiteral("D'Oeste"));         // a quote in the name is only text
    EXPECT_EQ(Le(e, "FK_UF_MUNICIPIO_IBGE").toInt(), 1);

    Poe(e, "UF", QStringLiteral("EX"));
    EXPECT_TRUE(Le(e, "FK_PAISES").isNull());
    Poe(e, "LKP_PAIS_CODIGO", 1600);
    EXPECT_EQ(Le(e, "FK_PAISES").toInt(), 2);
    EXPECT_EQ(Le(e, "PAIS").toString(), QStringLiteral("ARGENTINA"));
    Poe(e, "UF", QStringLiteral("EX"));
    EXPECT_EQ(Le(e, "FK_PAISES").toInt(), 2); // another country stays

    Poe(e, "UF", QStringLiteral("SP"));
    Poe(e, "LKP_MUNICIPIO_CODIGO", 3550308);
    EXPECT_EQ(Le(e, "FK_UF_MUNICIPIO_IBGE").toInt(), 3);
    EXPECT_EQ(Le(e, "CIDADE").toString(), QStringLiteral("SAO PAULO"));
}

TEST_F(EnderecoTest, PhonesAreMaskedAndCodedPhoneFieldsUseCaptions)
{
    auto *e = Monta();
    Poe(e, "CELULAR", QStringLiteral("43999998888"));
    EXPECT_EQ(Le(e, "CELULAR").toString(), TPF_Validacao::setFoneMask(QStringLiteral("43999998888"), false));
    struct Caso
    {
        const char *Campo;
        const char *Legenda;
        int Codigo;
    };
    for (const Caso &c : {Caso{"CELULAR_OPERADORA", "Claro", 2}, Caso{"FONE_OUTRO_OPERADORA", "Nextel", 5},
                          Caso{"FONE_PREFERENCIAL", "Whatsapp", 3}, Caso{"CELULAR_OPERADORA", "Operadora X", -1}}) {
        e->Campo(QString::fromLatin1(c.Campo))->SetText(QString::fromLatin1(c.Legenda));
        EXPECT_EQ(Le(e, c.Campo).toInt(), c.Codigo) << c.Legenda;
    }
    e->Campo(QStringLiteral("FONE_PREFERENCIAL"))->SetText(QString());
    EXPECT_TRUE(Le(e, "FONE_PREFERENCIAL").isNull());
    Poe(e, "CELULAR_OPERADORA", 1);
    EXPECT_EQ(Texto(e, "CELULAR_OPERADORA"), QStringLiteral("Vivo"));
}

TEST_F(EnderecoTest, WhatsappTakesTheMobileOnSaveAndEveryAddressNeedsAValidState)
{
    auto *e = Monta();
    Poe(e, "CONTATO_EMAIL", QStringLiteral("ana@"));
    EXPECT_EQ(Mensagem([&] { e->Gravar(); }), QStringLiteral("O E-Mail digitado no campo Contato E-Mail é inválido!"));
    Poe(e, "CONTATO_EMAIL", QStringLiteral("ana@exemplo.com"));
    EXPECT_EQ(Mensagem([&] { e->Gravar(); }), QStringLiteral("UF do Endereço Invalido"));
    Poe(e, "UF", QStringLiteral("PR"));
    Poe(e, "CELULAR", QStringLiteral("43999998888"));
    Poe(e, "WHATSAPP", QStringLiteral("(  )     -"));
    e->Gravar();
    EXPECT_EQ(Le(e, "WHATSAPP").toString(), Le(e, "CELULAR").toString());

    auto *outro = Monta<TCad_Cadastro, TCad_CadastroEnderecoCobranca>();
    EXPECT_EQ(Le(outro, "TIPO_ENDERECO").toInt(), 1);
    Poe(outro, "UF", QStringLiteral("PR"));
    outro->Gravar();
    EXPECT_TRUE(Le(outro, "WHATSAPP").isNull());
}

// The full billing check runs only for an active client of exactly the client class
// when an invoice model is in use.
struct CasoFaturamento
{
    const char *Nome;
    int Dono; // 0 client, 1 derived client, 2 plain party
    bool Ativo;
    bool Modelo;
    bool Cobranca;
    std::function<void(TBase *)> Altera;
    const char *Mensagem;
};

class FaturamentoTest : public EnderecoTest, public ::testing::WithParamInterface<CasoFaturamento>
{
};

TEST_P(FaturamentoTest, CompleteBillingAddressRule)
{
    const CasoFaturamento &c = GetParam();
    GSysCfg()->Geral()->Fiscal()->NotaFiscalModelo55 = c.Modelo;
    TCad_CadastroEndereco *e = nullptr;
    if (c.Cobranca)
        e = Monta<TCad_Cliente, TCad_CadastroEnderecoCobranca>();
    else if (c.Dono == 0)
        e = Monta<TCad_Cliente>();
    else if (c.Dono == 1)
        e = Monta<TCad_ClienteDerivado>();
    else
        e = Monta<TCad_Cadastro>();
    Poe(Cad.get(), "STATUS", c.Ativo ? 1 : 2);
    Completa(e);
    c.Altera(e);
    EXPECT_EQ(Mensagem([&] { e->Gravar(); }), QString::fromUtf8(c.Mensagem));
}

const auto SemNumero = [](TBase *e) { e->Campo(QStringLiteral("NUMERO"))->Clear(); };

INSTANTIATE_TEST_SUITE_P(
    Casos, FaturamentoTest,
    ::testing::Values(
        CasoFaturamento{"Completo", 0, true, true, false, [](TBase *) {}, ""},
        CasoFaturamento{"NumeroZero", 0, true, true, false, [](TBase *e) { Poe(e, "NUMERO", 0); }, ""},
        CasoFaturamento{"SemNumero", 0, true, true, false, SemNumero, "Por Favor Preencha o Numero!"},
        CasoFaturamento{"CepCurto", 0, true, true, false, [](TBase *e) { Poe(e, "CEP", QStringLiteral("0")); }, ""},
        CasoFaturamento{"SemCep", 0, true, true, false, [](TBase *e) { e->Campo(QStringLiteral("CEP"))->Clear(); },
                        "Por Favor Preencha o CEP !"},
        CasoFaturamento{"SemLogradouro", 0, true, true, false,
                        [](TBase *e) { Poe(e, "LOGRADOURO", QStringLiteral("  ")); }, "Por Favor Preencha o Endereço!"},
        CasoFaturamento{"SemBairro", 0, true, true, false,
                        [](TBase *e) { e->Campo(QStringLiteral("BAIRRO"))->Clear(); }, "Por Favor Preencha o Bairro!"},
        CasoFaturamento{"SemMunicipio", 0, true, true, false,
                        [](TBase *e) { e->Campo(QStringLiteral("FK_UF_MUNICIPIO_IBGE"))->Clear(); },
                        "Por Favor Preencha a Cidade!"},
        CasoFaturamento{"ExteriorSemCidadeSemPais", 0, true, true, false,
                        [](TBase *e) {
                            Poe(e, "UF", QStringLiteral("EX"));
                            e->Campo(QStringLiteral("CIDADE"))->Clear();
                            e->Campo(QStringLiteral("FK_UF_MUNICIPIO_IBGE"))->Clear();
                        },
                        "Por Favor Preencha o Pais!"},
        CasoFaturamento{"ExteriorComPais", 0, true, true, false,
                        [](TBase *e) {
                            Poe(e, "UF", QStringLiteral("EX"));
                            e->Campo(QStringLiteral("CIDADE"))->Clear();
                            e->Campo(QStringLiteral("FK_UF_MUNICIPIO_IBGE"))->Clear();
                            Poe(e, "LKP_PAIS_CODIGO", 1600);
                        },
                        ""},
        CasoFaturamento{"ClienteDerivado", 1, true, true, false, SemNumero, ""},
        CasoFaturamento{"ParteComum", 2, true, true, false, SemNumero, ""},
        CasoFaturamento{"ClienteInativo", 0, false, true, false, SemNumero, ""},
        CasoFaturamento{"SemModeloDeNota", 0, true, false, false, SemNumero, ""},
        CasoFaturamento{"Cobranca", 0, true, true, true, SemNumero, ""}),
    [](const ::testing::TestParamInfo<CasoFaturamento> &i) { return std::string(i.param.Nome); });

// ---------------------------------------------------------------- fill from the postal code

class ColocaCepTest : public EnderecoTest
{
protected:
    // A stored billing address of the party, current and browsing, with that CEP.
    TCad_CadastroEndereco *Endereco(const char *cep)
    {
        auto *e = Monta();
        Poe(e, "CEP", QString::fromLatin1(cep));
        e->SetValidar(false);
        e->Gravar();
        return e;
    }
};

TEST_F(ColocaCepTest, APostalCodeOfTheLocalBaseFillsTheStreetTheStateAndResolvesTheMunicipality)
{
    BaseCEPTeste base(BaseCEPTeste::Nova);
    auto *e = Endereco("86020-080");
    e->ColocaCep();
    EXPECT_EQ(e->DtSet()->State(), TDataSetState::dsEdit);
    EXPECT_EQ(Le(e, "TIPO").toString(), QStringLiteral("AV"));
    EXPECT_EQ(Le(e, "LOGRADOURO").toString(), QStringLiteral("HIGIENOPOLIS"));
    EXPECT_EQ(Le(e, "BAIRRO").toString(), QStringLiteral("Centro"));
    EXPECT_EQ(Le(e, "UF").toString(), QStringLiteral("PR"));
    EXPECT_EQ(Le(e, "PAIS").toString(), QStringLiteral("BRASIL"));
    EXPECT_EQ(Le(e, "FK_PAISES").toInt(), 1);
    EXPECT_EQ(Le(e, "FK_UF_MUNICIPIO_IBGE").toInt(), 1);
}

TEST_F(ColocaCepTest, AnUnknownCodeOrOneWithoutStreetChangesNothingWhileOffline)
{
    BaseCEPTeste base(BaseCEPTeste::Antiga);
    for (const char *cep : {"99999999", "19999000"}) {
        auto *e = Endereco(cep);
        e->ColocaCep();
        EXPECT_EQ(e->DtSet()->State(), TDataSetState::dsBrowse) << cep;
        EXPECT_TRUE(Le(e, "LOGRADOURO").isNull()) << cep;
    }
}

TEST_F(ColocaCepTest, OnlineTheWebServiceAnswersWhatTheLocalBaseDoesNotKnow)
{
    FakeHttpServer servidor;
    servidor.On("POST", "/token/v1/autentica/contrato",
                [](const FakeHttpRequest &) { return FakeHttpResponse::Text(201, R"({"token":"t"})"); });
    servidor.On("GET", "/cep/v2/enderecos/01310100", [](const FakeHttpRequest &) {
        return FakeHttpResponse::Text(200, R"({"tipoLogradouro":"Avenida","nomeLogradouro":"Paulista",)"
                                           R"("bairro":"Bela Vista","localidade":"São Paulo","uf":"SP"})");
    });
    qputenv("KELVOR_CORREIOS_URL", servidor.Url().toUtf8());
    qputenv("KELVOR_CORREIOS_CONTRATO", "1");
    qputenv("KELVOR_CORREIOS_CREDENCIAL", "c");
    SetGInternetStatus(true);
    {
        BaseCEPTeste base(BaseCEPTeste::Nova);
        auto *e = Endereco("01310-100");
        e->ColocaCep();
        EXPECT_EQ(Le(e, "LOGRADOURO").toString(), QStringLiteral("PAULISTA"));
        EXPECT_EQ(Le(e, "FK_UF_MUNICIPIO_IBGE").toInt(), 3);
    }
    // The postal database unreachable: swallowed online, raised offline.
    auto *e = Endereco("01310100");
    e->ColocaCep();
    EXPECT_EQ(Le(e, "LOGRADOURO").toString(), QStringLiteral("PAULISTA"));
    SetGInternetStatus(false);
    auto *f = Endereco("01310100");
    EXPECT_ANY_THROW(f->ColocaCep());
    for (const char *v : {"KELVOR_CORREIOS_URL", "KELVOR_CORREIOS_CONTRATO", "KELVOR_CORREIOS_CREDENCIAL"})
        qunsetenv(v);
}

} // namespace

// ---------------------------------------------------------------- copy into an invoice address

#include "registry/TCad_CadastroEnderecoFiscal.h"
#include "registry/TOtr_ImportarEndereco.h"

namespace {

TEST_F(EnderecoTest, APartyAddressIsCopiedIntoAnInvoiceAddressByNameSkippingItsOwnColumns)
{
    auto *e = Monta<TCad_Cliente>();
    Completa(e);
    Poe(e, "CELULAR", QStringLiteral("43999998888"));
    Poe(e, "FAX", QStringLiteral("(43)3333-4444"));
    Poe(e, "DESCRICAO", QStringLiteral("Matriz"));
    Poe(Cad.get(), "FANTASIA", QStringLiteral("Fantasia"));
    Poe(Cad.get(), "INSCRICAO_RG", QStringLiteral("110042490114"));
    std::unique_ptr<TCad_CadastroEnderecoFiscal> nf(TBase::Criar<TCad_CadastroEnderecoFiscal>(nullptr, BD));
    TOtr_ImportarEndereco copia;
    copia.Cad_EnderecoOrigem = e;
    copia.Cad_EnderecoDestino = nf.get();
    copia.Executar();
    EXPECT_EQ(nf->DtSet()->State(), TDataSetState::dsInsert);
    EXPECT_EQ(Le(nf.get(), "LOGRADOURO").toString(), QStringLiteral("AV HIGIENOPOLIS"));
    EXPECT_EQ(Le(nf.get(), "FK_UF_MUNICIPIO_IBGE").toInt(), 1);
    EXPECT_TRUE(Le(nf.get(), "CELULAR").isNull());
    EXPECT_TRUE(Le(nf.get(), "FAX").isNull());
    EXPECT_TRUE(Le(nf.get(), "DESCRICAO").isNull());
    EXPECT_TRUE(Le(nf.get(), "RAZAO_SOCIAL").isNull());

    copia.Cad_Cliente = static_cast<TCad_Cliente *>(Cad.get());
    copia.Executar();
    EXPECT_EQ(Le(nf.get(), "RAZAO_SOCIAL").toString(), QStringLiteral("Cliente"));
    EXPECT_EQ(Le(nf.get(), "FANTASIA").toString(), QStringLiteral("Fantasia"));
    EXPECT_EQ(Le(nf.get(), "INSCRICAO").toString(), QStringLiteral("110042490114"));
    nf->Gravar();
    nf->SendToDB();
    EXPECT_EQ(Valor(QStringLiteral("select LOGRADOURO V from NOTA_FISCAL_ENDERECO")).toString(),
              QStringLiteral("AV HIGIENOPOLIS"));
}

} // namespace
