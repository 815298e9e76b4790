// The useful-links commands: which tags open which page, and that an address
// set by the installation replaces the default only when it is a web page.

#include "core/types/TPF_Versao.h"
#include "ui/mainwindow/TOtr_LinksUteis.h"
#include "ui/mainwindow/TOtr_MainController.h"
#include "ui/mainwindow/T_Navegador.h"
#include "ui/mainwindow/home/TOtr_MostraAtualizacoes.h"

#include <gtest/gtest.h>

namespace {

class LinksUteisTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        abrirAntigo = T_Navegador::Abrir;
        T_Navegador::Abrir = [this](const QString &pUrl) {
            abertos << pUrl;
            return true;
        };
    }
    void TearDown() override
    {
        T_Navegador::Abrir = abrirAntigo;
        qunsetenv("KELVOR_LINK_UTIL_3");
        qunsetenv("KELVOR_SITE_URL");
    }

    std::function<bool(const QString &)> abrirAntigo;
    QStringList abertos;
};

TEST_F(LinksUteisTest, EachTagOpensItsServiceAndTheOthersDoNothing)
{
    struct Caso
    {
        int tag;
        QString titulo;
        QString trecho; // a part of the address
    };
    const QList<Caso> casos = {
        {0, QStringLiteral("Consulta Nfe (Validade Jurídica)"), QStringLiteral("/portal/consulta.aspx?tipoConsulta=completa")},
        {3, QStringLiteral("Consulta Nacional ao CNPJ"), QStringLiteral("/servicos/cnpjreva/cnpjreva_solicitacao.asp")},
        {7, QStringLiteral("Consulta aos Optantes pelo Simples Nacional"), QStringLiteral("/SimplesNacional/aplicacoes.aspx?id=21")},
        {11, QStringLiteral("Status do Serviço - Nfe"), QStringLiteral("/portal/disponibilidade.aspx?versao=2.00")},
        {12, QStringLiteral("Últimas Atualizações"), QStringLiteral("/category/alteracoes-de-versoes/versao-")},
        {14, QStringLiteral("SNGPC"), QStringLiteral("sngpc")},
    };
    for (const Caso &c : casos) {
        const auto link = TOtr_LinksUteis::Link(c.tag);
        ASSERT_TRUE(link) << c.tag;
        EXPECT_EQ(link->Titulo, c.titulo);
        EXPECT_TRUE(link->Url.contains(c.trecho)) << link->Url.toStdString();
        EXPECT_TRUE(T_Navegador::EnderecoPermitido(link->Url)) << link->Url.toStdString();
    }
    EXPECT_EQ(TOtr_LinksUteis::Link(12)->Url, TOtr_MostraAtualizacoes::GetUrlUtimaVersao());

    TOtr_MainController controller;
    for (int tag : {5, 6, -1, 15})
        controller.showLinkUteis(tag);
    EXPECT_TRUE(abertos.isEmpty());
    controller.showLinkUteis(12);
    EXPECT_EQ(abertos, QStringList{TOtr_MostraAtualizacoes::GetUrlUtimaVersao()});
}

TEST_F(LinksUteisTest, AnAddressOfTheInstallationReplacesTheDefaultButOnlyWebPagesOpen)
{
    qputenv("KELVOR_LINK_UTIL_3", "https://cnpj.exemplo.test/consulta");
    EXPECT_TRUE(TOtr_LinksUteis::Abrir(3));
    EXPECT_EQ(abertos, QStringList{QStringLiteral("https://cnpj.exemplo.test/consulta")});
    qputenv("KELVOR_LINK_UTIL_3", "file:///etc/passwd");
    EXPECT_FALSE(TOtr_LinksUteis::Abrir(3));
    EXPECT_EQ(abertos.size(), 1);
}

TEST_F(LinksUteisTest, TheSupportEntryOpensTheMakersChatPage)
{
    qputenv("KELVOR_SITE_URL", "http://127.0.0.1:9/");
    TOtr_MainController controller;
    QObject entrada;
    entrada.setObjectName(QStringLiteral("Mn_AjudaSuporteTecnico"));
    controller.ClickMenu(&entrada);
    EXPECT_EQ(abertos, QStringList{QStringLiteral("http://127.0.0.1:9/chat/")});
}

} // namespace
