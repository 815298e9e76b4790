#include "registry/TCad_Cadastro.h"
#include "registry/TCad_CadastroEndereco.h"
#include "registry/TCad_CadastroFiscal.h"
#include "registry/TOtr_NotaFiscalEletronicaConsultaCadastro.h"
#include "registry/tests/RegistroFixture.h"
#include "tests/support/FakeHttpServer.h"

#include <QCoreApplication>
#include <QDir>
#include <QImage>
#include <QTemporaryDir>
#include <QWidget>

#include <memory>

namespace {

// A taxpayer registry that answers with a fixed company, or nothing.
class TRegistroFixo : public TOtr_NotaFiscalEletronicaConsultaCadastro
{
public:
    TRegistroFixo(bool pResponde) : TOtr_NotaFiscalEletronicaConsultaCadastro(nullptr, 1), FResponde(pResponde)
    {
        FConsultar = true;
    }

    bool Consulta(TInformacoesCadastro &pInfo, const QString &pCNPJCPF, const QString &pUF) override
    {
        ++Chamadas;
        Numero = pCNPJCPF;
        Q_UNUSED(pUF);
        if (!FResponde)
            return false;
        pInfo.FCNPJ = pCNPJCPF;
        pInfo.FxNome = QStringLiteral("EMPRESA DO REGISTRO SA");
        pInfo.FIE = QStringLiteral("110042490114");
        pInfo.FxRegApur = 2;
        pInfo.FCNAE = 4711302;
        pInfo.FUF = QStringLiteral("SP");
        pInfo.FCep = QStringLiteral("01001000");
        pInfo.FxLgr = QStringLiteral("PRACA DA SE");
        pInfo.Fnro = QStringLiteral("S/N 12");
        pInfo.FcMun = 3550308;
        return true;
    }

    int Chamadas = 0;
    QString Numero;

private:
    bool FResponde;
};

const QString CNPJValido = QStringLiteral("11.222.333/0001-81");

class CadastroTest : public RegistroTest
{
protected:
    std::unique_ptr<TCad_Cadastro> Novo()
    {
        return std::unique_ptr<TCad_Cadastro>(TBase::Criar<TCad_Cadastro>(nullptr, BD));
    }
};

TEST_F(CadastroTest, ANewRowStartsActiveCompanyNonTaxpayerWithoutRoles)
{
    auto cad = Novo();
    cad->Incluir();
    EXPECT_EQ(Texto(cad.get(), "STATUS"), QStringLiteral("Ativo"));
    EXPECT_EQ(Texto(cad.get(), "FISICA_JURIDICA"), QStringLiteral("Jurídico"));
    EXPECT_EQ(Texto(cad.get(), "CONTRIBUINTE_ICMS"), QStringLiteral("9 - Não Contribuinte ICMS"));
    EXPECT_EQ(Texto(cad.get(), "TIPO_COBRANCA"), QStringLiteral("Sem Preferência"));
    for (const char *c : {"CHK_FUNCIONARIO", "CHK_CLIENTE", "CHK_FORNECEDOR", "CHK_TRANSPORTADORA", "CHK_EMPRESA",
                          "CHK_PRODUTOR_RURAL", "CHK_VENDEDOR", "CHK_CONTABILIDADE", "CHK_ECOMMERCE",
                          "CHK_SINCRONIZAR_REP", "NAO_VALIDAR"})
        EXPECT_EQ(Le(cad.get(), c).toString(), QStringLiteral("N")) << c;
    EXPECT_EQ(Le(cad.get(), "STATUS_APROVACAO").toInt(), 0);
    EXPECT_EQ(Le(cad.get(), "FK_USUARIO").toInt(), 1);
    EXPECT_EQ(Le(cad.get(), "LKP_USUARIO").toString(), QStringLiteral("ADMIN"));
    EXPECT_EQ(Le(cad.get(), "FK_EMPRESA").toInt(), 1);
    EXPECT_FALSE(Le(cad.get(), "DATA_CADASTRO").isNull());
    EXPECT_TRUE(Le(cad.get(), "FK_TABELA_PRECO").isNull());
}

TEST_F(CadastroTest, ApprovalOfNewClientsMakesANewRowAPreRegistration)
{
    GSysCfg()->Geral()->UtilizaAprovacaoCliente = TUtilizaAprovacaoCliente::TUtlAprCl_Sim;
    auto cad = Novo();
    cad->Incluir();
    EXPECT_EQ(Texto(cad.get(), "STATUS_APROVACAO"), QStringLiteral("Pré-Cadastro"));
}

TEST_F(CadastroTest, CodedFieldsAreShownAndTakenAsCaptions)
{
    struct Caso
    {
        const char *Campo;
        const char *Legenda;
        QVariant Codigo;
    };
    const Caso casos[] = {
        {"FISICA_JURIDICA", "Físico", QStringLiteral("F")},
        {"CONTRIBUINTE_ICMS", "2 - Contribuinte Isento", 2},
        {"STATUS", "Inativo", 2},
        {"TIPO_COBRANCA", "Pix", 5},
        {"TIPO_COBRANCA", "Sem Preferência", -1},
        {"REGIME_APURACAO_ICMS", "MEI", 4},
        {"TIPO_PROPRIETARIO", "Outros", 2},
        {"STATUS_APROVACAO", "Reprovado", 1},
        {"CHK_PRODUTOR_RURAL", "Sim", QStringLiteral("S")},
    };
    auto cad = Novo();
    cad->Incluir();
    for (const Caso &c : casos) {
        cad->Campo(QString::fromLatin1(c.Campo))->SetText(QString::fromUtf8(c.Legenda));
        EXPECT_EQ(Le(cad.get(), c.Campo), c.Codigo) << c.Campo << " " << c.Legenda;
        EXPECT_EQ(Texto(cad.get(), c.Campo), QString::fromUtf8(c.Legenda)) << c.Campo;
    }
    // Unknown captions: -1 for some lists, the value kept for the others.
    cad->Campo(QStringLiteral("REGIME_APURACAO_ICMS"))->SetText(QStringLiteral("Outro regime"));
    EXPECT_EQ(Le(cad.get(), "REGIME_APURACAO_ICMS").toInt(), -1);
    cad->Campo(QStringLiteral("STATUS"))->SetText(QStringLiteral("Talvez"));
    EXPECT_EQ(Le(cad.get(), "STATUS").toInt(), 2);
    cad->Campo(QStringLiteral("STATUS"))->SetText(QString());
    EXPECT_TRUE(Le(cad.get(), "STATUS").isNull());
    EXPECT_TRUE(Texto(cad.get(), "STATUS").isEmpty());
}

TEST_F(CadastroTest, PersonKindSwitchesTheNumberMaskAndTheTaxpayerKind)
{
    auto cad = Novo();
    cad->Incluir();
    cad->Campo(QStringLiteral("FISICA_JURIDICA"))->SetText(QStringLiteral("Físico"));
    EXPECT_EQ(cad->Campo(QStringLiteral("CNPJ_CPF"))->EditMask(), QStringLiteral("999.999.999-99;1; "));
    EXPECT_EQ(Le(cad.get(), "CONTRIBUINTE_ICMS").toInt(), 9);
    Poe(cad.get(), "CHK_PRODUTOR_RURAL", QStringLiteral("S"));
    cad->Campo(QStringLiteral("FISICA_JURIDICA"))->SetText(QStringLiteral("Físico"));
    EXPECT_EQ(Le(cad.get(), "CONTRIBUINTE_ICMS").toInt(), 1);
    cad->Campo(QStringLiteral("FISICA_JURIDICA"))->SetText(QStringLiteral("Jurídico"));
    EXPECT_EQ(cad->Campo(QStringLiteral("CNPJ_CPF"))->EditMask(), QStringLiteral("!AA.AAA.AAA/AAAA-AA;1; "));
    EXPECT_EQ(Le(cad.get(), "CONTRIBUINTE_ICMS").toInt(), 1);
}

TEST_F(CadastroTest, NumberIsCheckedUnlessTheRowIsMarkedNotToValidate)
{
    struct Caso
    {
        const char *Tipo;
        const char *NaoValidar;
        const char *Numero;
        const char *Mensagem;
    };
    const Caso casos[] = {
        {"J", "N", "11.222.333/0001-80", "CNPJ Inválido!"},
        {"J", "N", "11.222.333/0001-81", ""},
        {"F", "N", "529.982.247-24", "CPF Inválido!"},
        {"F", "N", "529.982.247-25", ""},
        {"J", "N", ".   .   /    -", ""},
        {"F", "N", ".   .   -", ""},
        {"J", "S", "qualquer texto", ""},
    };
    for (const Caso &c : casos) {
        auto cad = Novo();
        cad->Incluir();
        Poe(cad.get(), "FISICA_JURIDICA", QString::fromLatin1(c.Tipo));
        Poe(cad.get(), "NAO_VALIDAR", QString::fromLatin1(c.NaoValidar));
        const QString msg = Mensagem([&] { Poe(cad.get(), "CNPJ_CPF", QString::fromUtf8(c.Numero)); });
        EXPECT_EQ(msg, QString::fromUtf8(c.Mensagem)) << c.Numero;
    }
}

TEST_F(CadastroTest, ReferencesThatDoNotMeetTheirConditionAreCleared)
{
    auto cad = Novo();
    cad->Incluir();
    Poe(cad.get(), "FK_VENDEDOR", 2);
    EXPECT_EQ(Le(cad.get(), "LKP_VENDEDOR").toString(), QStringLiteral("Vendedor Ativo"));
    for (int inapto : {3, 4, 999}) {
        Poe(cad.get(), "FK_VENDEDOR", inapto);
        EXPECT_TRUE(Le(cad.get(), "FK_VENDEDOR").isNull()) << inapto;
        EXPECT_TRUE(Le(cad.get(), "LKP_VENDEDOR").isNull()) << inapto;
    }
}

TEST_F(CadastroTest, ASavedRowLoadsWithItsDisplayColumnsAndFindsOnlyOtherPartiesByNumber)
{
    auto cad = Novo();
    cad->Incluir();
    Poe(cad.get(), "RAZAO_SOCIAL", QStringLiteral("Cliente Um"));
    Poe(cad.get(), "CNPJ_CPF", CNPJValido);
    Poe(cad.get(), "FK_VENDEDOR", 2);
    cad->Gravar();
    cad->SendToDB();
    const int id = Le(cad.get(), "ID").toInt();
    EXPECT_GT(id, 100);
    EXPECT_EQ(cad->EncontraCNPJ_CPF(CNPJValido), 0);

    auto outro = Novo();
    outro->LoadFromDB({id});
    EXPECT_EQ(Le(outro.get(), "LKP_VENDEDOR").toString(), QStringLiteral("Vendedor Ativo"));
    EXPECT_EQ(Le(outro.get(), "LKP_EMPRESA").toString(), QStringLiteral("Empresa"));
    EXPECT_EQ(Texto(outro.get(), "STATUS"), QStringLiteral("Ativo"));
    auto terceiro = Novo();
    terceiro->Incluir();
    EXPECT_EQ(terceiro->EncontraCNPJ_CPF(CNPJValido), id);
    EXPECT_EQ(terceiro->EncontraCNPJ_CPF(QStringLiteral("11222333000181")), 0);
}

// ---------------------------------------------------------------- automatic company lookup

struct CasoConsulta
{
    const char *Nome;
    bool Edicao;
    bool DonoTela;
    bool Endereco;
    int Fonte;
    bool RegistroResponde;
    bool EsperaRegistro;
    bool EsperaWeb;
};

class ConsultaAutomaticaTest : public CadastroTest, public ::testing::WithParamInterface<CasoConsulta>
{
};

TEST_P(ConsultaAutomaticaTest, RunsOnlyForANewCompanyTypedOnAScreenWithABillingAddress)
{
    const CasoConsulta c = GetParam();
    FakeHttpServer servidor;
    servidor.On("GET", "/rws/11222333000181", [](const FakeHttpRequest &) {
        return FakeHttpResponse::Text(200, R"({"nome":"EMPRESA DA WEB LTDA","fantasia":"","cep":"01001-000",)"
                                           R"("logradouro":"PRACA DA SE","numero":"100","uf":"SP",)"
                                           R"("municipio":"SAO PAULO","bairro":"SE"})",
                                      "application/json");
    });
    qputenv("KELVOR_CNPJ_RECEITAWS_URL", servidor.Url(QStringLiteral("/rws/")).toUtf8());
    GSysCfg()->Geral()->ConsultaAutomaticaCNPJ = c.Fonte;
    if (c.Edicao)
        Executar("insert into CADASTRO (ID, RAZAO_SOCIAL, FISICA_JURIDICA, STATUS, CONTRIBUINTE_ICMS) "
                 "values (60, 'Existente', 'J', 1, 9)");

    QWidget tela;
    TCad_Cadastro *cad = TBase::Criar<TCad_Cadastro>(c.DonoTela ? static_cast<QObject *>(&tela) : nullptr, BD);
    std::unique_ptr<TCad_Cadastro> semTela(c.DonoTela ? nullptr : cad);
    TCad_CadastroEnderecoFaturamento *end =
        c.Endereco ? TBase::Criar<TCad_CadastroEnderecoFaturamento>(cad) : nullptr;
    TCad_CadastroFiscal *fiscal = TBase::Criar<TCad_CadastroFiscal>(cad);
    auto *registro = new TRegistroFixo(c.RegistroResponde);
    cad->SetConsultaCadastro(registro);
    if (c.Edicao) {
        cad->LoadFromDB({60});
        cad->Editar();
    } else {
        cad->Incluir();
    }
    Poe(cad, "CNPJ_CPF", CNPJValido);

    EXPECT_EQ(registro->Chamadas > 0, c.EsperaRegistro);
    EXPECT_EQ(servidor.RequestCount() > 0, c.EsperaWeb);
    if (c.EsperaRegistro && c.RegistroResponde) {
        EXPECT_EQ(registro->Numero, QStringLiteral("11222333000181"));
        EXPECT_EQ(Le(cad, "RAZAO_SOCIAL").toString(), QStringLiteral("EMPRESA DO REGISTRO SA"));
        EXPECT_EQ(Le(cad, "FANTASIA").toString(), QStringLiteral("EMPRESA DO REGISTRO SA"));
        EXPECT_EQ(Le(cad, "REGIME_APURACAO_ICMS").toInt(), 2);
        EXPECT_EQ(Le(end, "LOGRADOURO").toString(), QStringLiteral("PRACA DA SE"));
        EXPECT_EQ(Le(end, "NUMERO").toInt(), 12);
        EXPECT_EQ(Le(end, "FK_UF_MUNICIPIO_IBGE").toInt(), 3);
        EXPECT_EQ(Le(fiscal, "LKP_CNAE_CODIGO").toString(),
                  QStringLiteral("4711-3/02"));
    }
    if (c.EsperaWeb) {
        EXPECT_EQ(Le(cad, "RAZAO_SOCIAL").toString(), QStringLiteral("EMPRESA DA WEB LTDA"));
        EXPECT_EQ(Le(cad, "FANTASIA").toString(), QStringLiteral("EMPRESA DA WEB LTDA"));
        EXPECT_EQ(Le(end, "CEP").toString(), QStringLiteral("01001000"));
        EXPECT_EQ(Le(end, "NUMERO").toInt(), 100);
        EXPECT_EQ(Le(end, "FK_UF_MUNICIPIO_IBGE").toInt(), 3);
        EXPECT_EQ(Le(end, "LKP_PAIS").toString(), QStringLiteral("BRASIL"));
    }
    EXPECT_TRUE(Avisos.isEmpty());
    qunsetenv("KELVOR_CNPJ_RECEITAWS_URL");
    if (c.DonoTela)
        delete cad;
}

INSTANTIATE_TEST_SUITE_P(
    Casos, ConsultaAutomaticaTest,
    ::testing::Values(CasoConsulta{"RegistroResponde", false, true, true, 1, true, true, false},
                      CasoConsulta{"RegistroVazioSemWeb", false, true, true, 1, false, true, false},
                      CasoConsulta{"RegistroVazioCaiNaWeb", false, true, true, 3, false, true, true},
                      CasoConsulta{"RegistroRespondeSemWeb", false, true, true, 3, true, true, false},
                      CasoConsulta{"SoWeb", false, true, true, 2, true, false, true},
                      CasoConsulta{"EdicaoNunca", true, true, true, 3, true, false, false},
                      CasoConsulta{"SemTelaNunca", false, false, true, 3, true, false, false},
                      CasoConsulta{"SemEnderecoNunca", false, true, false, 3, true, false, false},
                      CasoConsulta{"DesligadaNunca", false, true, true, 0, true, false, false}),
    [](const ::testing::TestParamInfo<CasoConsulta> &i) { return std::string(i.param.Nome); });

// ---------------------------------------------------------------- employee and picture

TEST_F(CadastroTest, AnEmployeeSavedInactiveInactivatesItsUserAndActiveAgainDoesNotReactivateIt)
{
    Executar("insert into CADASTRO (ID, RAZAO_SOCIAL, FISICA_JURIDICA, STATUS, CHK_FUNCIONARIO, CONTRIBUINTE_ICMS) "
             "values (50, 'Funcionario', 'F', 1, 'S', 9)");
    Executar("insert into SYS_USUARIO (ID, NOME, STATUS, FK_FUNCIONARIO) values (7, 'FUNC', 0, 50)");
    auto salva = [&](const char *status) {
        auto cad = Novo();
        cad->LoadFromDB({50});
        cad->Editar();
        cad->Campo(QStringLiteral("STATUS"))->SetText(QString::fromLatin1(status));
        cad->Gravar();
        cad->SendToDB();
    };
    salva("Ativo");
    EXPECT_EQ(Valor(QStringLiteral("select STATUS V from SYS_USUARIO where ID = 7")).toInt(), 0);
    salva("Inativo");
    EXPECT_EQ(Valor(QStringLiteral("select STATUS V from SYS_USUARIO where ID = 7")).toInt(), 1);
    salva("Ativo");
    EXPECT_EQ(Valor(QStringLiteral("select STATUS V from SYS_USUARIO where ID = 7")).toInt(), 1);
    EXPECT_EQ(Valor(QStringLiteral("select STATUS V from CADASTRO where ID = 50")).toInt(), 1);
}

TEST_F(CadastroTest, APictureNarrowerThan600PixelsIsRefusedAndAWiderOneIsStoredAt600)
{
    QTemporaryDir dir;
    auto arquivo = [&](int largura, const char *nome) {
        QImage img(largura, 300, QImage::Format_RGB32);
        img.fill(Qt::darkGreen);
        const QString path = dir.filePath(QString::fromLatin1(nome));
        EXPECT_TRUE(img.save(path));
        return path;
    };
    auto cad = Novo();
    cad->Incluir();
    EXPECT_EQ(Mensagem([&] { cad->CarregaImagem(arquivo(599, "estreita.png")); }),
              QStringLiteral("São permitidas apenas imagens com largura a partir de 600!"));
    EXPECT_TRUE(Le(cad.get(), "FOTO").isNull());
    const QString larga = arquivo(1200, "larga.jpg");
    cad->CarregaImagem(larga);
    const QImage gravada = QImage::fromData(Le(cad.get(), "FOTO").toByteArray());
    EXPECT_EQ(gravada.width(), 600);
    EXPECT_EQ(gravada.height(), 150);
    EXPECT_TRUE(QFile::exists(larga)); // the chosen file is left alone
    cad->CarregaImagem(arquivo(600, "exata.png"));
    EXPECT_EQ(QImage::fromData(Le(cad.get(), "FOTO").toByteArray()).width(), 600);
}

TEST_F(CadastroTest, APictureChosenFromTheTemporaryFolderIsNotOverwrittenByItsConvertedCopy)
{
    const QString origem = QDir(QDir::tempPath()).filePath(QStringLiteral("quillon-foto-%1.jpg")
                                                                .arg(QCoreApplication::applicationPid()));
    QImage img(900, 300, QImage::Format_RGB32);
    img.fill(Qt::darkBlue);
    ASSERT_TRUE(img.save(origem));
    auto cad = Novo();
    cad->Incluir();
    cad->CarregaImagem(origem);
    EXPECT_EQ(QImage(origem).width(), 900);
    EXPECT_EQ(QImage::fromData(Le(cad.get(), "FOTO").toByteArray()).width(), 600);
    QFile::remove(origem);
}

} // namespace
