#include "core/types/CarregaIniSistema.h"

#include "core/types/Constante.h"
#include "core/types/Exceptions.h"
#include "core/types/FormatSettings.h"
#include "core/types/TDadosGerais.h"
#include "core/util/TPF_Criptografia.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

namespace {

QString escrever(const QTemporaryDir &dir, const QByteArray &conteudo)
{
    const QString nome = dir.path() + QStringLiteral("/Kelvor.ini");
    QFile f(nome);
    f.open(QIODevice::WriteOnly);
    f.write(conteudo);
    return nome;
}

TEST(CarregaIniSistema, AMissingFileIsAnInternalErrorAfterTheDateFormatIsSet)
{
    FormatSettings().ShortDateFormat = QStringLiteral("yyyy-mm-dd");
    QTemporaryDir dir;
    try {
        CarregaIniSistema(dir.path() + QStringLiteral("/Kelvor.ini"));
        FAIL();
    } catch (const TExceptionErroInterno &e) {
        EXPECT_EQ(e.Message(), QStringLiteral("Arquivo de configuração não localizado!"));
    }
    EXPECT_EQ(FormatSettings().ShortDateFormat, QStringLiteral("dd/mm/yyyy"));
}

TEST(CarregaIniSistema, OnlyTheGeneralSectionGivesOneBaseWithDefaults)
{
    QTemporaryDir dir;
    SetMascaraValor(QStringLiteral("x"));
    CarregaIniSistema(escrever(dir, "[GERAL]\r\nEMPRESA_DEFAULT=4\r\nSISTEMA_MFE=s\r\nHOMOLOGACAO_PIX=S\r\n"
                                    "CERTIFICADO_PASS= s3nh@ \r\nLOGIN_TIPO=1\r\n"));
    ASSERT_EQ(GCfcDatabases().size(), 1);
    const TCfcDatabase &b = GCfcDatabases().first();
    EXPECT_EQ(b.Porta, 3050);
    EXPECT_EQ(b.Senha, QStringLiteral("masterkey")); // the default password setting
    EXPECT_TRUE(b.IP.isEmpty());
    EXPECT_TRUE(b.Path.isEmpty());
    EXPECT_EQ(GCfcBaseDefault(), 0);
    TDadosGerais *d = TDadosGerais::Instance();
    EXPECT_EQ(d->EmpresaID(), 4);
    EXPECT_FALSE(d->SistemaMFE); // only "S" is true
    EXPECT_TRUE(d->HomologacaoPix);
    EXPECT_FALSE(d->HomologacaoBoleto);
    EXPECT_EQ(d->CertificadoPASS, QStringLiteral("s3nh@"));
    EXPECT_EQ(d->LoginTipoIni, 1);
    EXPECT_EQ(d->CasasDecimaisIPI, 2);
    EXPECT_EQ(d->GeralCasasDecimais, 2);
    EXPECT_EQ(MascaraValor(), QStringLiteral(",0.00"));
}

TEST(CarregaIniSistema, ReadsEveryNumberedSectionAndEachPasswordForm)
{
    const QString keyAes = QStringLiteral("K3lv0r#Qu1ll0n$Srv!Fb@Aes256Key0");
    QByteArray text = "[geral]\r\nqtde_base=12\r\nBASE_DEFAULT=10\r\n";
    text += "[BASE_01]\r\nFIREBIRD_CRYPTO_AES=" + TPF_Criptografia::CriptografarAES256(QStringLiteral("senha1"), keyAes).toLatin1()
            + "\r\nFIREBIRD_CRYPTO=ignorada\r\nDADOS_PATH= /dados/base1.fdb \r\nDADOS_ALIAS=Loja 1\r\n";
    text += "[BASE_02]\r\nFIREBIRD_CRYPTO_AES=   \r\nFIREBIRD_CRYPTO="
            + TPF_Criptografia::CriptografarAES(QStringLiteral("senha2"), QStringLiteral("Kv#Fb2010!")).toLatin1()
            + "\r\nFIREBIRD_PORTA=3051\r\n";
    text += "[BASE_03]\r\nFIREBIRD_OPCAO=aberta\r\nDADOS_IP=servidor\r\nTERMINAL_PATH=/term\r\n";
    text += "[BASE_10]\r\nDADOS_ALIAS=Dez\r\nEMPRESA_DEFAULT=3\r\n";
    text += "[BASE_010]\r\nDADOS_ALIAS=Errada\r\n";
    QTemporaryDir dir;
    CarregaIniSistema(escrever(dir, text));

    const QList<TCfcDatabase> &bases = GCfcDatabases();
    ASSERT_EQ(bases.size(), 12);
    EXPECT_EQ(GCfcBaseDefault(), 10);
    EXPECT_EQ(bases[0].Senha, QStringLiteral("senha1"));
    EXPECT_EQ(bases[0].Path, QStringLiteral("/dados/base1.fdb")); // as the profile reader gives it
    EXPECT_EQ(bases[0].Alias, QStringLiteral("Loja 1"));
    EXPECT_EQ(bases[1].Senha, QStringLiteral("senha2")); // blank AES falls through
    EXPECT_EQ(bases[1].Porta, 3051);
    EXPECT_EQ(bases[2].Senha, QStringLiteral("aberta"));
    EXPECT_EQ(bases[2].IP, QStringLiteral("servidor"));
    EXPECT_EQ(bases[2].TerminalPath, QStringLiteral("/term"));
    EXPECT_EQ(bases[9].Alias, QStringLiteral("Dez"));
    EXPECT_EQ(bases[9].EmpresaDefaultId, 3);
    EXPECT_EQ(bases[11].Porta, 3050);
    EXPECT_EQ(bases[11].Senha, QStringLiteral("masterkey"));
    EXPECT_EQ(NomeSecaoBase(100), QStringLiteral("BASE_100"));
}

TEST(CarregaIniSistema, AnUnreadablePasswordStopsTheStartAndKeepsTheOldList)
{
    QTemporaryDir ok;
    CarregaIniSistema(escrever(ok, "[GERAL]\r\nQTDE_BASE=1\r\n[BASE_01]\r\nDADOS_ALIAS=Boa\r\n"));
    QTemporaryDir bad;
    // Valid Base64 with the separator, but not a value of our key.
    const QByteArray damaged = QByteArray("AAAAAAAAAAAAAAAAAAAAAA==::0123456789abcdef").toBase64();
    EXPECT_THROW(CarregaIniSistema(escrever(bad, "[GERAL]\r\n[BASE_01]\r\nFIREBIRD_CRYPTO_AES=" + damaged + "\r\n")),
                 EExceptionValidation);
    ASSERT_EQ(GCfcDatabases().size(), 1);
    EXPECT_EQ(GCfcDatabases().first().Alias, QStringLiteral("Boa"));
    QTemporaryDir zero;
    CarregaIniSistema(escrever(zero, "[GERAL]\r\nQTDE_BASE=0\r\n"));
    EXPECT_TRUE(GCfcDatabases().isEmpty());
}

} // namespace
