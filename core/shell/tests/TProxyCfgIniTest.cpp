// The proxy file of the machine: created when missing, the password stored
// protected, clear passwords of earlier installations still read.

#include "core/shell/TProxyCfgIni.h"
#include "core/types/Constante.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

namespace {

class ProxyCfgIniTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        SistemaAnterior = PathSistema();
        SetPathSistema(Pasta.path() + QStringLiteral("/KELVOR/"));
    }
    void TearDown() override
    {
        SetPathSistema(SistemaAnterior);
        TProxyCfgIni::SetChave(QString());
    }
    QByteArray Conteudo()
    {
        QFile f(TProxyCfgIni::ArquivoProxy());
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    void Escrever(const QByteArray &conteudo)
    {
        TProxyCfgIni::GravaConfigsProxy(QString(), 0, QString(), QString(), false); // makes the folder
        QFile f(TProxyCfgIni::ArquivoProxy());
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(conteudo);
    }

    QTemporaryDir Pasta;
    QString SistemaAnterior;
};

TEST_F(ProxyCfgIniTest, AMissingFileIsCreatedEmptyAndNotInUse)
{
    const TProxyConfigs c = TProxyCfgIni::RetornaConfigsProxy();
    EXPECT_TRUE(c.Proxy_Host.isEmpty());
    EXPECT_EQ(c.Proxy_port, 0);
    EXPECT_TRUE(c.Proxy_user.isEmpty());
    EXPECT_TRUE(c.Proxy_pass.isEmpty());
    EXPECT_FALSE(c.Proxy_Utiliza);
    const QByteArray criado = Conteudo();
    EXPECT_EQ(TProxyCfgIni::ArquivoProxy(), PathSistema() + QStringLiteral("proxyConfig.ini"));
    for (const char *linha : {"[PROXY_CONFIGS]", "PROXY_HOST=", "PROXY_PORT=0", "PROXY_USER=", "PROXY_PASS=",
                              "PROXY_UTILIZA=N"})
        EXPECT_TRUE(criado.contains(linha)) << linha;
}

TEST_F(ProxyCfgIniTest, SavedSettingsReadBackWithThePasswordNeverStoredInClear)
{
    TProxyCfgIni::GravaConfigsProxy(QStringLiteral("proxy.local"), 3128, QStringLiteral("joao"),
                                    QStringLiteral("s3nh@Forte"), true);
    const QByteArray gravado = Conteudo();
    EXPECT_FALSE(gravado.contains("s3nh@Forte"));
    EXPECT_TRUE(gravado.contains("PROXY_UTILIZA=S"));
    const TProxyConfigs c = TProxyCfgIni::RetornaConfigsProxy();
    EXPECT_EQ(c.Proxy_Host, QStringLiteral("proxy.local"));
    EXPECT_EQ(c.Proxy_port, 3128);
    EXPECT_EQ(c.Proxy_user, QStringLiteral("joao"));
    EXPECT_EQ(c.Proxy_pass, QStringLiteral("s3nh@Forte"));
    EXPECT_TRUE(c.Proxy_Utiliza);
    // Only its owner may read the file that holds the password.
    const QFileDevice::Permissions outros = QFileDevice::ReadGroup | QFileDevice::WriteGroup | QFileDevice::ExeGroup
                                            | QFileDevice::ReadOther | QFileDevice::WriteOther | QFileDevice::ExeOther;
    EXPECT_EQ(QFile::permissions(TProxyCfgIni::ArquivoProxy()) & outros, QFileDevice::Permissions());
}

TEST_F(ProxyCfgIniTest, PasswordsOfEarlierInstallationsAndUseFlags)
{
    struct Caso
    {
        const char *arquivo;
        const char *senha;
        bool utiliza;
    };
    const Caso casos[] = {
        {"[PROXY_CONFIGS]\r\nPROXY_PASS=antiga123\r\nPROXY_UTILIZA=S\r\n", "antiga123", true},
        {"[PROXY_CONFIGS]\r\nPROXY_PASS=\r\nPROXY_UTILIZA=s\r\n", "", false},
        {"[PROXY_CONFIGS]\r\nPROXY_HOST=h\r\n", "", false},
    };
    for (const Caso &c : casos) {
        Escrever(c.arquivo);
        const TProxyConfigs r = TProxyCfgIni::RetornaConfigsProxy();
        EXPECT_EQ(r.Proxy_pass, QString::fromUtf8(c.senha)) << c.arquivo;
        EXPECT_EQ(r.Proxy_Utiliza, c.utiliza) << c.arquivo;
    }
}

TEST_F(ProxyCfgIniTest, APasswordProtectedUnderAnotherKeyIsNotShownAsItsCipher)
{
    TProxyCfgIni::SetChave(QStringLiteral("uma-chave-de-32-bytes-para-teste"));
    TProxyCfgIni::GravaConfigsProxy(QStringLiteral("h"), 1, QStringLiteral("u"), QStringLiteral("segredo"), true);
    EXPECT_EQ(TProxyCfgIni::RetornaConfigsProxy().Proxy_pass, QStringLiteral("segredo"));
    TProxyCfgIni::SetChave(QStringLiteral("outra-chave-de-32-bytes-teste!!"));
    EXPECT_TRUE(TProxyCfgIni::RetornaConfigsProxy().Proxy_pass.isEmpty());
}

} // namespace
