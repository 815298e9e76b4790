#include "core/data/TAbsQuery.h"
#include "registry/TCns_CEP.h"
#include "registry/T_CEPCorreiosApi.h"
#include "registry/tests/BaseCEPTeste.h"
#include "registry/tests/RegistroFixture.h"
#include "tests/support/FakeHttpServer.h"

#include <QMutex>
#include <QStringList>

#include <memory>

namespace {

// ---------------------------------------------------------------- local database, both layouts

class BaseCEPTest : public ::testing::TestWithParam<BaseCEPTeste::Layout>
{
protected:
    void SetUp() override { Base = std::make_unique<BaseCEPTeste>(GetParam()); }
    void TearDown() override { Base.reset(); }

    // The CEPs the street search lists.
    QStringList Abre(TCns_CEP &c)
    {
        c.Abrir();
        QStringList ceps;
        for (c.DtSet()->First(); !c.DtSet()->Eof(); c.DtSet()->Next())
            ceps << c.DtSet()->FieldByName(QStringLiteral("CEP"))->AsString();
        ceps.sort();
        return ceps;
    }

    std::unique_ptr<BaseCEPTeste> Base;
};

TEST_P(BaseCEPTest, ACodeGivesItsAddressWithTheCityWithoutAccentsAndAnUnknownOneGivesBlanks)
{
    TBaseDadosCEP *bd = TBaseDadosCEP::BD();
    EXPECT_EQ(bd->BaseNova(), GetParam() == BaseCEPTeste::Nova);
    const TEndereco e = bd->RetornaEndereco(QStringLiteral("86020080"));
    EXPECT_EQ(e.Tipo, QStringLiteral("AV"));
    EXPECT_EQ(e.Endereco, QStringLiteral("HIGIENOPOLIS"));
    EXPECT_EQ(e.Bairro, QStringLiteral("Centro"));
    EXPECT_EQ(e.Cidade, QStringLiteral("Londrina"));
    EXPECT_EQ(e.UF, QStringLiteral("PR"));
    EXPECT_EQ(bd->RetornaEndereco(QStringLiteral("01001000")).Cidade, QStringLiteral("Sao Paulo"));
    const TEndereco nenhum = bd->RetornaEndereco(QStringLiteral("99999999"));
    EXPECT_TRUE(nenhum.Tipo.isEmpty() && nenhum.Endereco.isEmpty() && nenhum.Bairro.isEmpty() &&
                nenhum.Cidade.isEmpty() && nenhum.UF.isEmpty());
    // A quote in the code reaches the statement as text, not as SQL.
    EXPECT_TRUE(bd->RetornaEndereco(QStringLiteral("0'or''='")).Endereco.isEmpty());
    // More than eight digits is no code in either layout (the field rules keep such a text whole).
    EXPECT_TRUE(bd->RetornaEndereco(QStringLiteral("860200800")).Endereco.isEmpty());
}

TEST_P(BaseCEPTest, StreetSearchFiltersByStreetCityAndStateAndForgetsItsFiltersAfterOpening)
{
    TCns_CEP *c = TBase::Criar<TCns_CEP>(nullptr);
    std::unique_ptr<TCns_CEP> dono(c);
    c->Cidade = QStringLiteral("Lond");
    c->UF = QStringLiteral("PR");
    EXPECT_EQ(Abre(*c).size(), GetParam() == BaseCEPTeste::Nova ? 2 : 2);
    EXPECT_TRUE(c->Cidade.isEmpty() && c->UF.isEmpty() && c->Logradouro.isEmpty() && c->ChaveConsulta.isEmpty());
    c->Logradouro = GetParam() == BaseCEPTeste::Nova ? QStringLiteral("HIGIEN") : QStringLiteral("AYR");
    EXPECT_EQ(Abre(*c), QStringList{GetParam() == BaseCEPTeste::Nova ? QStringLiteral("86020080")
                                                                      : QStringLiteral("86050000")});
    EXPECT_EQ(Abre(*c).size(), GetParam() == BaseCEPTeste::Nova ? 5 : 3); // nothing set: every row
}

INSTANTIATE_TEST_SUITE_P(Layouts, BaseCEPTest, ::testing::Values(BaseCEPTeste::Nova, BaseCEPTeste::Antiga),
                         [](const auto &i) { return std::string(i.param == BaseCEPTeste::Nova ? "Nova" : "Antiga"); });

class BaseCEPNovaTest : public BaseCEPTest
{
};

TEST_P(BaseCEPNovaTest, CommaSeparatedKeyWordsMustAllOccurAndAQuoteIsMatchedLiterally)
{
    std::unique_ptr<TCns_CEP> c(TBase::Criar<TCns_CEP>(nullptr));
    struct Caso
    {
        const char *Chave;
        QStringList Ceps;
    };
    const Caso casos[] = {
        {"LONDRINA", {QStringLiteral("86020080"), QStringLiteral("86020320")}},
        {"londrina, parana", {QStringLiteral("86020320")}},
        {"RUA PARANA", {}}, // one term: the words must be side by side
        {"D'OESTE", {QStringLiteral("13450000")}},
        {"' or 1=1 --", {}},
        {" , ,", {QStringLiteral("01001000"), QStringLiteral("13450000"), QStringLiteral("19999000"),
                  QStringLiteral("86020080"), QStringLiteral("86020320")}},
    };
    for (const Caso &k : casos) {
        c->ChaveConsulta = QString::fromUtf8(k.Chave);
        c->Logradouro = QStringLiteral("NAO EXISTE"); // ignored with key words
        EXPECT_EQ(Abre(*c), k.Ceps) << k.Chave;
    }
    EXPECT_TRUE(TBaseDadosCEP::BD()->RetornaEndereco(QStringLiteral("19999000")).Endereco.isEmpty());
}

INSTANTIATE_TEST_SUITE_P(Layout, BaseCEPNovaTest, ::testing::Values(BaseCEPTeste::Nova));

TEST(BaseCEPKeyWords, OldLayoutIgnoresKeyWords)
{
    BaseCEPTeste base(BaseCEPTeste::Antiga);
    std::unique_ptr<TCns_CEP> c(TBase::Criar<TCns_CEP>(nullptr));
    c->ChaveConsulta = QStringLiteral("NADA");
    c->Abrir();
    EXPECT_EQ(c->QuantidadeRegistros(), 3);
}

// ---------------------------------------------------------------- the postal web service

QStringList gMensagens;
QMutex gMensagensMutex;

void CapturaMensagem(QtMsgType, const QMessageLogContext &, const QString &msg)
{
    QMutexLocker l(&gMensagensMutex);
    gMensagens << msg;
}

class CorreiosTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        qputenv("KELVOR_CORREIOS_URL", Servidor.Url(QStringLiteral("/api")).toUtf8());
        qputenv("KELVOR_CORREIOS_CONTRATO", Contrato.toUtf8());
        qputenv("KELVOR_CORREIOS_CREDENCIAL", Credencial.toUtf8());
        gMensagens.clear();
        FAnterior = qInstallMessageHandler(CapturaMensagem);
    }

    void TearDown() override
    {
        qInstallMessageHandler(FAnterior);
        for (const char *v : {"KELVOR_CORREIOS_URL", "KELVOR_CORREIOS_CONTRATO", "KELVOR_CORREIOS_CREDENCIAL"})
            qunsetenv(v);
    }

    void Token(int status, const QByteArray &corpo)
    {
        Servidor.On("POST", "/api/token/v1/autentica/contrato",
                    [=](const FakeHttpRequest &) { return FakeHttpResponse::Text(status, corpo, "application/json"); });
    }

    void Endereco(int status, const QByteArray &corpo)
    {
        Servidor.On("GET", "/api/cep/v2/enderecos/86020080",
                    [=](const FakeHttpRequest &) { return FakeHttpResponse::Text(status, corpo, "application/json"); });
    }

    FakeHttpServer Servidor;
    const QString Contrato = QStringLiteral("9912345678");
    const QString Credencial = QStringLiteral("dXN1YXJpby1kZS10ZXN0ZTpzZW5oYS1kZS10ZXN0ZQ==");
    QtMessageHandler FAnterior = nullptr;
};

TEST_F(CorreiosTest, TheTokenIsAskedWithTheContractAndTheBasicCredentialAndOnly201Counts)
{
    Token(201, R"({"token":"tk-1","expiraEm":"2030-01-01"})");
    EXPECT_EQ(T_CEPCorreiosApi::getBearerToken(), QStringLiteral("tk-1"));
    const FakeHttpRequest r = Servidor.Requests().value(0);
    EXPECT_EQ(r.Header("Authorization"), "Basic " + Credencial.toUtf8());
    EXPECT_EQ(r.Header("Content-Type"), QByteArray("application/json"));
    EXPECT_EQ(r.Body, QByteArray(R"({"numero": "9912345678"})"));
    for (auto [status, corpo] : {std::pair{200, QByteArray(R"({"token":"tk-2"})")},
                                 std::pair{401, QByteArray(R"({"token":"tk-3"})")},
                                 std::pair{201, QByteArray(R"(["tk-4"])")}}) {
        Token(status, corpo);
        EXPECT_TRUE(T_CEPCorreiosApi::getBearerToken().isEmpty()) << status;
    }
}

TEST_F(CorreiosTest, TheAddressIsReadUpperCasedFromA200AndOtherAnswersGiveABlankStreet)
{
    Token(201, R"({"token":"tk-1"})");
    Endereco(200, R"({"tipoLogradouro":"Avenida","nomeLogradouro":"Higienópolis","bairro":"Centro",)"
                  R"("localidade":"São José","uf":"pr"})");
    TEndereco e = T_CEPCorreiosApi::RetornaEndereco(QStringLiteral("86020080"));
    EXPECT_EQ(e.Tipo, QStringLiteral("AVENIDA"));
    EXPECT_EQ(e.Endereco, QStringLiteral("HIGIENÓPOLIS"));
    EXPECT_EQ(e.Bairro, QStringLiteral("CENTRO"));
    EXPECT_EQ(e.Cidade, QStringLiteral("SAO JOSE"));
    EXPECT_EQ(e.UF, QStringLiteral("PR"));
    EXPECT_EQ(Servidor.Requests().last().Header("Authorization"), QByteArray("Bearer tk-1"));
    EXPECT_EQ(Servidor.Requests().last().Header("Accept"), QByteArray("*/*"));

    Endereco(404, R"({"nomeLogradouro":"X"})");
    EXPECT_TRUE(T_CEPCorreiosApi::RetornaEndereco(QStringLiteral("86020080")).Endereco.isEmpty());
    Endereco(200, R"(["nomeLogradouro"])");
    e = T_CEPCorreiosApi::RetornaEndereco(QStringLiteral("86020080"));
    EXPECT_TRUE(e.Endereco.isEmpty() && e.Cidade.isEmpty() && e.UF.isEmpty());
    // A refused token still asks, with an empty bearer.
    Token(403, "{}");
    Endereco(401, "{}");
    EXPECT_TRUE(T_CEPCorreiosApi::RetornaEndereco(QStringLiteral("86020080")).Endereco.isEmpty());
    EXPECT_EQ(Servidor.Requests().last().Header("Authorization").trimmed(), QByteArray("Bearer"));
}

TEST_F(CorreiosTest, TheSecretsAppearInNoLogNorErrorAndNothingIsSentWithoutThem)
{
    Token(201, R"({"token":"tk-1"})");
    Endereco(200, R"({"nomeLogradouro":"RUA"})");
    T_CEPCorreiosApi::RetornaEndereco(QStringLiteral("86020080"));
    QString erro;
    qputenv("KELVOR_CORREIOS_URL", "http://127.0.0.1:1/");
    try {
        T_CEPCorreiosApi::RetornaEndereco(QStringLiteral("86020080"));
    } catch (const Exception &e) {
        erro = e.Message();
    }
    EXPECT_FALSE(erro.isEmpty());
    const QString tudo = gMensagens.join(u'\n') + erro;
    EXPECT_FALSE(tudo.contains(Credencial));
    EXPECT_FALSE(tudo.contains(Contrato));

    qputenv("KELVOR_CORREIOS_URL", Servidor.Url(QStringLiteral("/api")).toUtf8());
    qunsetenv("KELVOR_CORREIOS_CREDENCIAL");
    Servidor.ClearRequests();
    EXPECT_TRUE(T_CEPCorreiosApi::getBearerToken().isEmpty());
    EXPECT_EQ(Servidor.RequestCount(), 0);
}

} // namespace
