#include "core/data/TPF_DataBaseKelvor.h"

#include "core/types/Exceptions.h"
#include "core/util/TPF_Criptografia.h"
#include "tests/support/FakeHttpServer.h"


#include <gtest/gtest.h>

namespace {

const QString kChave256 = QStringLiteral("0123456789abcdef0123456789ABCDEF");
const QString kChave10 = QStringLiteral("chave10xyz");
const QString kSenhaPadrao = QStringLiteral("senhapadr");

class TPF_DataBaseKelvorTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        TParametrosDbKelvor p;
        p.UrlBasesKelvor = server.Url("/bases_kelvor.dat");
        p.UrlBaseFiscal = server.Url("/base_fiscal.dat");
        p.ChaveAES256 = kChave256;
        p.ChaveAES = kChave10;
        p.SenhaPadrao = kSenhaPadrao;
        TPF_DataBaseKelvor::SetParametros(p);
    }
    void TearDown() override { TPF_DataBaseKelvor::LimparParametros(); }

    // Publishes the list encrypted, as the maker does.
    void publica(const QByteArray &path, const QString &ini)
    {
        const QByteArray corpo = TPF_Criptografia::CriptografarAES256(ini, kChave256).toLatin1();
        server.On("GET", path, [corpo](const FakeHttpRequest &) { return FakeHttpResponse::Text(200, corpo); });
    }

    FakeHttpServer server;
};

QString alias(TDataBaseKelvor b) { return TPF_DataBaseKelvor::AliasServidor(b); }

TEST_F(TPF_DataBaseKelvorTest, ReadsTheSectionOfTheChosenServerAndItsPassword)
{
    const QString senha256 = TPF_Criptografia::CriptografarAES256(QStringLiteral("segredo256"), kChave256);
    publica("/bases_kelvor.dat",
            QStringLiteral("[GERAL]\nQTDE_BASE=3\n"
                           "[BASE_01]\nDADOS_ALIAS=%1\nDADOS_IP=10.0.0.1\n"
                           "[BASE_02]\nDADOS_ALIAS=%2\nDADOS_IP=10.0.0.2\nDADOS_PATH=/dados/b.fdb\nFIREBIRD_PORTA=3051\n"
                           "FIREBIRD_CRYPTO_AES=%3\nFIREBIRD_CRYPTO=ignorado\nFIREBIRD_OPCAO=ignorada\n"
                           "CEP_IP=10.0.0.9\nCEP_PATH=/dados/cep.fdb\n"
                           "[BASE_03]\nDADOS_ALIAS=OUTRA\n")
                .arg(alias(TDataBaseKelvor::TDbKlv_Principal), alias(TDataBaseKelvor::TDbKlv_Secundario), senha256));

    const TCfcDatabase db = TPF_DataBaseKelvor::GetConfigDbKelvor(TDataBaseKelvor::TDbKlv_Secundario);

    EXPECT_EQ(db.Alias, alias(TDataBaseKelvor::TDbKlv_Secundario));
    EXPECT_EQ(db.IP, "10.0.0.2");
    EXPECT_EQ(db.Path, "/dados/b.fdb");
    EXPECT_EQ(db.Porta, 3051);
    EXPECT_EQ(db.Senha, "segredo256");
    EXPECT_EQ(db.CEPIP, "10.0.0.9");
    EXPECT_EQ(db.CEPPath, "/dados/cep.fdb");
    EXPECT_TRUE(db.BackupPath.isEmpty());
    EXPECT_EQ(server.RequestCount(), 1);
}

TEST_F(TPF_DataBaseKelvorTest, PasswordFallsBackFromOlderCipherToPlainToDefault)
{
    const QString senhaAntiga = TPF_Criptografia::CriptografarAES(QStringLiteral("antiga"), kChave10);
    const QString a = alias(TDataBaseKelvor::TDbKlv_Principal);
    const QString ini = QStringLiteral("[GERAL]\nQTDE_BASE=1\n[BASE_01]\nDADOS_ALIAS=%1\n%2\n");
    struct Caso { QString chaves; QString senha; };
    const Caso casos[] = {
        {QStringLiteral("FIREBIRD_CRYPTO_AES=  \nFIREBIRD_CRYPTO=%1\nFIREBIRD_OPCAO=x").arg(senhaAntiga), "antiga"},
        {QStringLiteral("FIREBIRD_OPCAO=escrita"), "escrita"},
        {QString(), kSenhaPadrao},
    };
    for (const Caso &c : casos) {
        EXPECT_EQ(TPF_DataBaseKelvor::LerSecao(ini.arg(a, c.chaves), a, false).Senha, c.senha) << c.chaves.toStdString();
    }
}

TEST_F(TPF_DataBaseKelvorTest, UnlistedAliasGivesTheDefaults)
{
    publica("/bases_kelvor.dat", "[GERAL]\nQTDE_BASE=1\n[BASE_01]\nDADOS_ALIAS=NENHUM\nDADOS_IP=1.2.3.4\n");
    const TCfcDatabase db = TPF_DataBaseKelvor::GetConfigDbKelvor(TDataBaseKelvor::TDbKlv_Suporte);
    EXPECT_EQ(db.Porta, 3050);
    EXPECT_EQ(db.Senha, kSenhaPadrao);
    EXPECT_TRUE(db.IP.isEmpty());
    EXPECT_TRUE(db.Path.isEmpty());
    EXPECT_TRUE(db.Alias.isEmpty());
}

TEST_F(TPF_DataBaseKelvorTest, LastMatchingSectionWinsAndAliasComparisonIsExact)
{
    const QString a = alias(TDataBaseKelvor::TDbKlv_Principal);
    const QString ini = QStringLiteral("[GERAL]\nQTDE_BASE=3\n[BASE_01]\nDADOS_ALIAS=%1\nDADOS_IP=primeira\n"
                                       "[BASE_02]\nDADOS_ALIAS=%1\nDADOS_IP=segunda\n"
                                       "[BASE_03]\nDADOS_ALIAS=%2\nDADOS_IP=minusculas\n")
                            .arg(a, a.toLower());
    EXPECT_EQ(TPF_DataBaseKelvor::LerSecao(ini, a, false).IP, "segunda");
}

TEST_F(TPF_DataBaseKelvorTest, AnyServerPicksOneOfTheFirstFour)
{
    QString ini = "[GERAL]\nQTDE_BASE=9\n";
    for (int i = 0; i < 9; ++i)
        ini += QStringLiteral("[BASE_%1]\nDADOS_ALIAS=%2\n").arg(i + 1, 2, 10, QLatin1Char('0')).arg(alias(TDataBaseKelvor(i)));
    publica("/bases_kelvor.dat", ini);
    // Every draw of the random source maps to its own server, among four.
    QList<quint32> limites;
    quint32 proximo = 0;
    TParametrosDbKelvor p = TPF_DataBaseKelvor::Parametros();
    p.Sorteio = [&](quint32 limite) {
        limites << limite;
        return proximo;
    };
    TPF_DataBaseKelvor::SetParametros(p);
    QStringList escolhidos;
    for (proximo = 0; proximo < 4; ++proximo)
        escolhidos << TPF_DataBaseKelvor::GetConfigDbKelvor(TPF_DataBaseKelvor::QualquerServidor).Alias;
    EXPECT_EQ(escolhidos, (QStringList{alias(TDataBaseKelvor(0)), alias(TDataBaseKelvor(1)),
                                       alias(TDataBaseKelvor(2)), alias(TDataBaseKelvor(3))}));
    EXPECT_EQ(limites, (QList<quint32>{4, 4, 4, 4}));
    // A named server is never drawn.
    EXPECT_EQ(TPF_DataBaseKelvor::GetConfigDbKelvor(TDataBaseKelvor::TDbKlv_Suporte).Alias,
              alias(TDataBaseKelvor::TDbKlv_Suporte));
    EXPECT_EQ(limites.size(), 4);
}

TEST_F(TPF_DataBaseKelvorTest, FiscalBaseIsOneOfTheListedSections)
{
    publica("/base_fiscal.dat", "[GERAL]\nQTDE_BASE=2\n[BASE_01]\nDADOS_ALIAS=F1\n[BASE_02]\nDADOS_ALIAS=F2\n"
                                "[BASE_03]\nDADOS_ALIAS=FORA_DA_CONTAGEM\n");
    // The draw covers the counted sections only, and each draw picks its own.
    QList<quint32> limites;
    quint32 proximo = 0;
    TParametrosDbKelvor p = TPF_DataBaseKelvor::Parametros();
    p.Sorteio = [&](quint32 limite) {
        limites << limite;
        return proximo;
    };
    TPF_DataBaseKelvor::SetParametros(p);
    QStringList escolhidos;
    for (proximo = 0; proximo < 2; ++proximo)
        escolhidos << TPF_DataBaseKelvor::GetConfigDbBaseFiscal().Alias;
    EXPECT_EQ(escolhidos, (QStringList{"F1", "F2"}));
    EXPECT_EQ(limites, (QList<quint32>{2, 2}));
}

TEST_F(TPF_DataBaseKelvorTest, DownloadAndDecryptionErrorsReachTheCaller)
{
    server.On("GET", "/bases_kelvor.dat", [](const FakeHttpRequest &) { return FakeHttpResponse::Text(404, "não há"); });
    EXPECT_THROW(TPF_DataBaseKelvor::GetConfigDbKelvor(TDataBaseKelvor::TDbKlv_Principal), TExceptionRecursoNaoDisponivel);

    const QByteArray danificado = TPF_Criptografia::CriptografarAES256(QStringLiteral("[GERAL]"), QStringLiteral("outra chave qualquer de 32 bytes")).toLatin1();
    server.On("GET", "/base_fiscal.dat",
              [danificado](const FakeHttpRequest &) { return FakeHttpResponse::Text(200, danificado); });
    EXPECT_THROW(TPF_DataBaseKelvor::GetConfigDbBaseFiscal(), Exception);
}

} // namespace
