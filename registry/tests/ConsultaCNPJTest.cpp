#include "registry/TCad_Cadastro.h"
#include "registry/TCad_CadastroEndereco.h"
#include "registry/TOtr_ConsultaCNPJReceita.h"
#include "registry/tests/RegistroFixture.h"
#include "tests/support/FakeHttpServer.h"

#include <memory>

namespace {

const char *const Configuracoes[] = {"KELVOR_CNPJ_RECEITAWS_URL", "KELVOR_CNPJ_CNPJWS_URL",
                                     "KELVOR_CNPJ_MINHARECEITA_URL", "KELVOR_CNPJ_BRASILAPI_URL"};

class ConsultaCNPJTest : public RegistroTest
{
protected:
    void SetUp() override
    {
        RegistroTest::SetUp();
        // Every provider unreachable unless a test routes it to the fake.
        for (const char *c : Configuracoes)
            qputenv(c, "http://127.0.0.1:1/");
        Cad.reset(TBase::Criar<TCad_Cadastro>(nullptr, BD));
    }

    void TearDown() override
    {
        Cad.reset();
        for (const char *c : Configuracoes)
            qunsetenv(c);
        RegistroTest::TearDown();
    }

    void Roteia(int provedor, const QByteArray &prefixo)
    {
        qputenv(Configuracoes[provedor], Servidor.Url(QString::fromLatin1(prefixo)).toUtf8());
    }

    void Responde(const QByteArray &caminho, int status, const QByteArray &corpo)
    {
        Servidor.On("GET", caminho,
                    [=](const FakeHttpRequest &) { return FakeHttpResponse::Text(status, corpo, "application/json"); });
    }

    TCad_CadastroEnderecoFaturamento *ComEndereco()
    {
        return TBase::Criar<TCad_CadastroEnderecoFaturamento>(Cad.get());
    }

    void Executa(const char *cnpj = "11.222.333/0001-81")
    {
        if (Cad->DtSet()->State() != TDataSetState::dsInsert)
            Cad->Incluir();
        Poe(Cad.get(), "NAO_VALIDAR", QStringLiteral("S"));
        Poe(Cad.get(), "CNPJ_CPF", QString::fromLatin1(cnpj));
        TOtr_ConsultaCNPJReceita c(Cad.get());
        c.Execute();
    }

    FakeHttpServer Servidor;
    std::unique_ptr<TCad_Cadastro> Cad;
};

TEST_F(ConsultaCNPJTest, TheProvidersAreAskedInTheirOrder)
{
    EXPECT_EQ(TOtr_ConsultaCNPJReceita::Provedores(),
              (QList<TACBrCNPJProvedorWS>{TACBrCNPJProvedorWS::cwsReceitaWS, TACBrCNPJProvedorWS::cwsCNPJWS,
                                          TACBrCNPJProvedorWS::cwsMinhaReceita, TACBrCNPJProvedorWS::cwsBrasilAPI}));
}

TEST_F(ConsultaCNPJTest, TheFirstUnreachableAndTheSecondAnsweringFillsTheSecondsData)
{
    Roteia(1, "/cnpjws/");
    Responde("/cnpjws/11222333000181", 200,
             R"({"razao_social":" SEGUNDA SA ","estabelecimento":{"nome_fantasia":"SEGUNDA","tipo_logradouro":"RUA",)"
             R"("logradouro":"PARANA","numero":"120","cep":"86020320","bairro":"CENTRO",)"
             R"("cidade":{"nome":"Londrina"},"estado":{"sigla":"PR"}}})");
    Roteia(2, "/minha/");
    Responde("/minha/11222333000181", 200, R"({"razao_social":"TERCEIRA SA"})");
    auto *end = ComEndereco();
    Executa();
    EXPECT_EQ(Le(Cad.get(), "RAZAO_SOCIAL").toString(), QStringLiteral("SEGUNDA SA"));
    EXPECT_EQ(Le(Cad.get(), "FANTASIA").toString(), QStringLiteral("SEGUNDA"));
    EXPECT_EQ(Le(end, "LOGRADOURO").toString(), QStringLiteral("RUA PARANA"));
    EXPECT_EQ(Le(end, "NUMERO").toInt(), 120);
    EXPECT_EQ(Le(end, "FK_UF_MUNICIPIO_IBGE").toInt(), 1);
    EXPECT_EQ(Le(end, "FK_PAISES").toInt(), 1);
    EXPECT_TRUE(Avisos.isEmpty());
    EXPECT_EQ(Servidor.RequestCount(), 1); // the third is never asked
}

TEST_F(ConsultaCNPJTest, AnAnswerWithoutDataOrAnErrorStatusMovesToTheNextProvider)
{
    Roteia(0, "/rws/");
    Responde("/rws/11222333000181", 200, R"({"status":"ERROR","message":"CNPJ inválido"})");
    Roteia(1, "/cnpjws/");
    Responde("/cnpjws/11222333000181", 429, R"({"razao_social":"LIMITADO"})");
    Roteia(3, "/brasil/");
    Responde("/brasil/11222333000181", 200,
             R"({"razao_social":"QUARTA LTDA","nome_fantasia":"","numero":"12A","cep":"86020080","uf":"PR"})");
    auto *end = ComEndereco();
    Executa();
    EXPECT_EQ(Le(Cad.get(), "RAZAO_SOCIAL").toString(), QStringLiteral("QUARTA LTDA"));
    EXPECT_EQ(Le(Cad.get(), "FANTASIA").toString(), QStringLiteral("QUARTA LTDA")); // blank trade name
    EXPECT_TRUE(Le(end, "NUMERO").isNull()); // "12A" is no number
    EXPECT_EQ(Le(end, "CEP").toString(), QStringLiteral("86020080"));
}

TEST_F(ConsultaCNPJTest, WithoutABillingAddressOnlyTheNamesAreFilled)
{
    Roteia(0, "/rws/");
    Responde("/rws/11222333000181", 200, R"({"nome":"SO NOMES","fantasia":"NOMES","cep":"86020080"})");
    Executa();
    EXPECT_EQ(Le(Cad.get(), "FANTASIA").toString(), QStringLiteral("NOMES"));
}

TEST_F(ConsultaCNPJTest, WhenEveryProviderFailsTheUserIsToldAndNothingIsRaised)
{
    Roteia(0, "/rws/");
    Responde("/rws/11222333000181", 500, "{}");
    EXPECT_NO_THROW(Executa());
    EXPECT_EQ(Avisos, QStringList{QStringLiteral("Nenhum provedor retornou dados para o CNPJ informado.")});
    EXPECT_TRUE(Le(Cad.get(), "RAZAO_SOCIAL").isNull());
    // An invalid number reaches no provider.
    Avisos.clear();
    Servidor.ClearRequests();
    Executa("11.222.333/0001-80");
    EXPECT_EQ(Servidor.RequestCount(), 0);
    EXPECT_EQ(Avisos.size(), 1);
}

} // namespace
