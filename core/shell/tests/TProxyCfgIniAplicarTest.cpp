// The machine's proxy file handed to the shared HTTP set-up: a client
// configured afterwards goes through the proxy, and a file that turns the
// proxy off takes it away again.

#include "core/shell/TProxyCfgIni.h"
#include "core/types/Constante.h"
#include "core/util/THttpClientConfig.h"

#include <gtest/gtest.h>

#include <QNetworkAccessManager>
#include <QNetworkProxy>
#include <QTemporaryDir>

namespace {

class ProxyAplicarTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        SistemaAnterior = PathSistema();
        ProxyAnterior = THttpClientConfig::Proxy();
        SetPathSistema(Pasta.path() + QStringLiteral("/KELVOR/"));
    }
    void TearDown() override
    {
        THttpClientConfig::SetProxy(ProxyAnterior);
        SetPathSistema(SistemaAnterior);
    }

    QTemporaryDir Pasta;
    QString SistemaAnterior;
    TProxyConfig ProxyAnterior;
};

TEST_F(ProxyAplicarTest, TheFilesProxyReachesNewClients)
{
    TProxyCfgIni::GravaConfigsProxy(QStringLiteral("proxy.local"), 3128, QStringLiteral("joao"),
                                    QStringLiteral("s3gr3d0"), true);
    const TProxyConfigs lido = TProxyCfgIni::AplicarProxy();
    EXPECT_TRUE(lido.Proxy_Utiliza);

    const TProxyConfig p = THttpClientConfig::Proxy();
    EXPECT_TRUE(p.Ativo);
    EXPECT_EQ(p.Host, QStringLiteral("proxy.local"));
    EXPECT_EQ(p.Porta, 3128);
    EXPECT_EQ(p.Usuario, QStringLiteral("joao"));
    EXPECT_EQ(p.Senha, QStringLiteral("s3gr3d0")); // in clear for the client, protected in the file

    QNetworkAccessManager cliente;
    THttpClientConfig::ConfiguraHttpNetClient(&cliente);
    EXPECT_EQ(cliente.proxy().type(), QNetworkProxy::HttpProxy);
    EXPECT_EQ(cliente.proxy().hostName(), QStringLiteral("proxy.local"));
    EXPECT_EQ(cliente.proxy().port(), 3128);
    EXPECT_EQ(cliente.proxy().user(), QStringLiteral("joao"));
    EXPECT_EQ(cliente.proxy().password(), QStringLiteral("s3gr3d0"));
}

TEST_F(ProxyAplicarTest, AProxyTurnedOffOrAMissingFileLeavesClientsDirect)
{
    TProxyCfgIni::GravaConfigsProxy(QStringLiteral("proxy.local"), 3128, QString(), QString(), true);
    TProxyCfgIni::AplicarProxy();
    TProxyCfgIni::GravaConfigsProxy(QStringLiteral("proxy.local"), 3128, QString(), QString(), false);
    TProxyCfgIni::AplicarProxy();
    EXPECT_FALSE(THttpClientConfig::Proxy().Ativo);
    QNetworkAccessManager cliente;
    THttpClientConfig::ConfiguraHttpNetClient(&cliente);
    EXPECT_EQ(cliente.proxy().type(), QNetworkProxy::NoProxy);

    // A machine without the file: created empty, nothing in use.
    QFile::remove(TProxyCfgIni::ArquivoProxy());
    THttpClientConfig::SetProxy(TProxyConfig{true, QStringLiteral("antigo"), 8080, {}, {}});
    const TProxyConfigs lido = TProxyCfgIni::AplicarProxy();
    EXPECT_FALSE(lido.Proxy_Utiliza);
    EXPECT_FALSE(THttpClientConfig::Proxy().Ativo);
    EXPECT_TRUE(QFile::exists(TProxyCfgIni::ArquivoProxy()));
}

} // namespace
