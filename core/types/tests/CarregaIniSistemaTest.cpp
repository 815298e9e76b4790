#include "core/types/CarregaIniSistema.h"

#include "core/types/Constante.h"
#include "core/types/ConstanteEmbutida.h"
#include "core/types/Exceptions.h"
#include "core/types/FormatSettings.h"
#include "core/types/TDadosGerais.h"
#include "core/util/TPF_Criptografia.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QFileInfo>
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

// Sets one environment setting for a test and puts the old value back.
class Ambiente
{
public:
    Ambiente(const char *nome, const QByteArray &valor)
        : FNome(nome), FAntigo(qgetenv(nome)), FHavia(qEnvironmentVariableIsSet(nome))
    {
        qputenv(nome, valor);
    }
    ~Ambiente()
    {
        if (FHavia)
            qputenv(FNome, FAntigo);
        else
            qunsetenv(FNome);
    }

private:
    const char *FNome;
    QByteArray FAntigo;
    bool FHavia;
};

TEST(ConstanteEmbutida, AKeyOfTheWrongSizeIsRefusedNamingTheSetting)
{
    struct Caso { const char *nome; QByteArray valor; bool aceita; };
    const Caso casos[] = {
        {"KELVOR_CHAVE_AES", "abc", false},
        {"KELVOR_CHAVE_AES", QByteArray(31, 'k'), false},
        {"KELVOR_CHAVE_AES", QByteArray(33, 'k'), false},
        {"KELVOR_CHAVE_AES", QByteArray(32, 'k'), true},
        {"KELVOR_CHAVE_AES_ANTIGA", "curta", false},
        {"KELVOR_CHAVE_AES_ANTIGA", "0123456789", true},
    };
    for (const Caso &c : casos) {
        Ambiente a(c.nome, c.valor);
        const bool antiga = QByteArray(c.nome).endsWith("ANTIGA");
        try {
            const QString chave = antiga ? ConstanteEmbutidaB() : ConstanteEmbutidaA();
            EXPECT_TRUE(c.aceita) << c.nome << " " << c.valor.constData();
            EXPECT_EQ(chave.toLatin1(), c.valor);
        } catch (const TExceptionErroInterno &e) {
            EXPECT_FALSE(c.aceita) << c.nome << " " << c.valor.constData();
            EXPECT_TRUE(e.Message().contains(QString::fromLatin1(c.nome))) << e.Message().toStdString();
            EXPECT_FALSE(e.Message().contains(QString::fromLatin1(c.valor))) << "the key itself is never shown";
        }
    }
    // The start-up reader stops on it instead of opening passwords with a padded key.
    Ambiente curta("KELVOR_CHAVE_AES", "abc");
    QTemporaryDir dir;
    const QByteArray cifrada = TPF_Criptografia::CriptografarAES256(QStringLiteral("s"), QStringLiteral("abc")).toLatin1();
    EXPECT_THROW(CarregaIniSistema(escrever(dir, "[BASE_01]\r\nFIREBIRD_CRYPTO_AES=" + cifrada + "\r\n")),
                 TExceptionErroInterno);
}

TEST(CarregaIniSistema, ADamagedOrUnreadableFileIsNamedWithTheCause)
{
    QTemporaryDir dir;
    QByteArray lixo;
    for (int i = 0; i < 512; ++i)
        lixo += char((i * 37 + 11) % 256);
    const QString danificado = escrever(dir, "[GERAL]\r\nQTDE_BASE=1\r\n" + lixo);
    try {
        CarregaIniSistema(danificado);
        FAIL() << "no exception";
    } catch (const TExceptionErroInterno &e) {
        EXPECT_EQ(e.Message(), QStringLiteral("O arquivo de configuração \"%1\" está danificado: a linha 3 não é texto.")
                                   .arg(danificado));
    }

    // A file nobody may read (the process may run with rights that read any
    // file, so a kernel file that is write-only even for them serves then).
    QString ilegivel = escrever(dir, "[GERAL]\r\n");
    QFile::setPermissions(ilegivel, QFileDevice::WriteOwner);
    if (QFile f(ilegivel); f.open(QIODevice::ReadOnly))
        ilegivel = QStringLiteral("/proc/sys/vm/compact_memory");
    if (QFile f(ilegivel); !QFileInfo(ilegivel).isFile() || f.open(QIODevice::ReadOnly))
        GTEST_SKIP() << "no unreadable file can be made here";
    try {
        CarregaIniSistema(ilegivel);
        FAIL() << "no exception";
    } catch (const TExceptionErroInterno &e) {
        EXPECT_EQ(e.Message(), QStringLiteral("Não foi possível ler o arquivo de configuração \"%1\": permissão negada.")
                                   .arg(ilegivel));
    }
}

} // namespace
