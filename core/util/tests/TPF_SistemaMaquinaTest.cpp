#include "core/util/TPF_Sistema.h"

#include "core/types/ConfiguracaoTipos.h"
#include "core/types/Exceptions.h"
#include "core/util/THPI.h"
#include "core/util/THttpClientConfig.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QSslConfiguration>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <sys/stat.h>

namespace {

void escreve(const QString &arquivo, const QByteArray &conteudo)
{
    QDir().mkpath(QFileInfo(arquivo).path());
    QFile f(arquivo);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(conteudo);
}

QByteArray le(const QString &arquivo)
{
    QFile f(arquivo);
    f.open(QIODevice::ReadOnly);
    return f.readAll();
}

ino_t inode(const QString &arquivo)
{
    struct stat st{};
    ::stat(QFile::encodeName(arquivo).constData(), &st);
    return st.st_ino;
}

// A machine with one SATA disk (root on its first partition) and a network
// share, as the kernel shows them in /proc and /sys.
class MaquinaFalsa : public ::testing::Test
{
protected:
    void SetUp() override
    {
        const QString r = raiz.path();
        escreve(r + "/proc/self/mountinfo",
                "22 1 8:1 / / rw,relatime shared:1 - ext4 /dev/sda1 rw\n"
                "31 22 0:50 / /mnt/rede rw,relatime - cifs //srv/dados rw\n");
        const QString disco = r + "/sys/devices/pci0000:00/0000:00:17.0/ata1/host0/target0/0:0:0:0/block/sda";
        const QString dispositivo = r + "/sys/devices/pci0000:00/0000:00:17.0/ata1/host0/target0/0:0:0:0";
        escreve(dispositivo + "/model", "Samsung SSD 870 \n");
        escreve(dispositivo + "/rev", "SVT0\n");
        escreve(dispositivo + "/vpd_pg80", QByteArray("\0\x80\0\x0f S5Y1NX0R123456", 20));
        escreve(disco + "/size", "1953525168\n");
        escreve(disco + "/removable", "0\n");
        escreve(disco + "/queue/logical_block_size", "512\n");
        escreve(disco + "/sda1/partition", "1\n");
        escreve(disco + "/sda2/partition", "2\n");
        QFile::link(dispositivo, disco + "/device");
        QDir().mkpath(r + "/sys/dev/block");
        QFile::link(disco + "/sda1", r + "/sys/dev/block/8:1");
        QDir().mkpath(r + "/sys/block");
        QFile::link(disco, r + "/sys/block/sda");
        escreve(r + "/dev/sda1", "");
        QDir().mkpath(r + "/dev/disk/by-uuid");
        QFile::link(r + "/dev/sda1", r + "/dev/disk/by-uuid/1a2b3c4d-5e6f-4711-8899-aabbccddeeff");
        SetRaizSistemaHPI(r);
    }
    void TearDown() override { SetRaizSistemaHPI(QString()); }

    QTemporaryDir raiz;
};

TEST_F(MaquinaFalsa, PhysicalDiskOfTheSystemVolume)
{
    const THPI hpi = LerDadosHPI("/");
    EXPECT_EQ(hpi.Model, "Samsung SSD 870");
    EXPECT_EQ(hpi.SerialNumber, "S5Y1NX0R123456");
    EXPECT_EQ(hpi.FirmwareRevision, "SVT0");
    EXPECT_EQ(hpi.DeviceID, "/dev/sda");
    EXPECT_EQ(hpi.InterfaceType, "IDE");
    EXPECT_EQ(hpi.MediaType, "Fixed hard disk media");
    EXPECT_EQ(hpi.Size, QString::number(1953525168LL * 512));
    EXPECT_EQ(hpi.Partitions, "2");
    EXPECT_EQ(hpi.BytesPerSector, "512");
    EXPECT_TRUE(hpi.TotalHeads.isEmpty());
    EXPECT_EQ(TPF_SistemaMaquina::GetNroSerieFisicoHD(QString(TPF_SistemaMaquina::GetWindowsDrive())), "S5Y1NX0R123456");
    EXPECT_EQ(TPF_SistemaMaquina::GetNroSerieHD(), "S5Y1NX0R123456");
}

TEST_F(MaquinaFalsa, NetworkShareHasNoPhysicalDisk)
{
    EXPECT_TRUE(TPF_SistemaMaquina::GetNroSerieFisicoHD("/mnt/rede/pasta").isEmpty());
    EXPECT_TRUE(LerDadosHPI("/mnt/rede").Model.isEmpty());
}

TEST_F(MaquinaFalsa, VolumeSerialIsEightHexDigitsOrZeros)
{
    EXPECT_EQ(TPF_SistemaMaquina::GetNroSerieLogicoHD("/"), "1A2B3C4D");
    EXPECT_EQ(TPF_SistemaMaquina::GetNroSerieLogicoHD("C:"), "00000000");
    EXPECT_EQ(TPF_SistemaMaquina::GetNroSerieLogicoHD(""), "00000000");
}

TEST(TPF_SistemaMaquina, RealVolumeSerialHasTheRightShape)
{
    const QString s = TPF_Sistema::GetNroSerieLogicoHD("/");  // reached through TPF_Sistema
    EXPECT_EQ(s.size(), 8);
    EXPECT_TRUE(QRegularExpression("^[0-9A-F]{8}$").match(s).hasMatch()) << s.toStdString();
}

TEST(TPF_SistemaMaquina, FileSizeAndTextWithEncodings)
{
    QTemporaryDir dir;
    escreve(dir.filePath("ansi.txt"), "Ol\xe1\nmundo");
    escreve(dir.filePath("utf8.txt"), "\xEF\xBB\xBF" "a\xC3\xA7\r\nb\r\n");
    EXPECT_EQ(TPF_SistemaMaquina::GetFileSize(dir.filePath("ansi.txt")), 9);
    EXPECT_EQ(TPF_SistemaMaquina::GetFileSize(dir.filePath("nada")), -1);
    EXPECT_EQ(TPF_SistemaMaquina::getStrFromFile(dir.filePath("ansi.txt")), QString::fromUtf8("Olá\r\nmundo\r\n"));
    EXPECT_EQ(TPF_SistemaMaquina::getStrFromFile(dir.filePath("utf8.txt")), QString::fromUtf8("aç\r\nb\r\n"));
    EXPECT_TRUE(TPF_SistemaMaquina::getStrFromFile(dir.filePath("nada")).isEmpty());
}

TEST(TPF_SistemaMaquina, Listing)
{
    QTemporaryDir dir;
    const QString d = dir.path();
    escreve(d + "/a.xml", "1");
    escreve(d + "/b.xml", "2");
    escreve(d + "/c.txt", "3");
    escreve(d + "/sub.xml/d.xml", "4");
    escreve(d + "/outra/e.xml", "5");

    EXPECT_EQ(TPF_SistemaMaquina::ListarArquivos(d, false, "*.xml"), QStringList({"a.xml", "b.xml"}));
    EXPECT_EQ(TPF_SistemaMaquina::ListarArquivos(d, false, "*.xml", 1).size(), 1);
    EXPECT_EQ(TPF_SistemaMaquina::ListarArquivos(d, true, "*.txt"), QStringList({d + "/c.txt"}));
    EXPECT_EQ(TPF_SistemaMaquina::ListarDiretorios(d, false), QStringList({"outra", "sub.xml"}));

    // Subfolders are found by the same mask as the files: "outra" is not.
    QStringList lista;
    TPF_SistemaMaquina::ListarArquivos(d, lista, true, "*.xml", false);
    EXPECT_EQ(lista, QStringList({"a.xml", "b.xml", d + "/sub.xml/d.xml"}));
    lista.clear();
    TPF_SistemaMaquina::ListarArquivos(d, lista, true, "*.xml", true);
    EXPECT_EQ(lista, QStringList({d + "/a.xml", d + "/b.xml", d + "/sub.xml", d + "/sub.xml/d.xml"}));
}

TEST(TPF_SistemaMaquina, CopyIsRecursiveAndSkipsIdenticalFiles)
{
    QTemporaryDir dir;
    const QString o = dir.filePath("origem"), d = dir.filePath("destino");
    escreve(o + "/igual.txt", "mesmo");
    escreve(o + "/muda.txt", "novo");
    escreve(o + "/sub/f.txt", "f");
    escreve(d + "/igual.txt", "mesmo");
    escreve(d + "/muda.txt", "velho");
    const ino_t antes = inode(d + "/igual.txt");

    TPF_SistemaMaquina::CopiarArquivos(o, d);

    EXPECT_EQ(inode(d + "/igual.txt"), antes);
    EXPECT_EQ(le(d + "/muda.txt"), "novo");
    EXPECT_EQ(le(d + "/sub/f.txt"), "f");

    // Onto itself: nothing happens.
    TPF_SistemaMaquina::CopiarArquivos(o, o + "/");
    EXPECT_EQ(QDir(o).entryList(QDir::AllEntries | QDir::NoDotAndDotDot).size(), 3);
}

TEST(TPF_SistemaMaquina, CopyIntoOwnSubfolderCopiesOnce)
{
    QTemporaryDir dir;
    const QString o = dir.filePath("origem");
    escreve(o + "/a.txt", "a");
    TPF_SistemaMaquina::CopiarArquivos(o, o + "/copia");
    EXPECT_EQ(le(o + "/copia/a.txt"), "a");
    EXPECT_FALSE(QFileInfo::exists(o + "/copia/copia"));
}

TEST(TPF_SistemaMaquina, DeleteFolderKeepsWhatALinkPointsTo)
{
    QTemporaryDir dir;
    const QString alvo = dir.filePath("apagar"), fora = dir.filePath("fora");
    escreve(alvo + "/a.txt", "a");
    escreve(alvo + "/sub/b.txt", "b");
    escreve(fora + "/precioso.txt", "p");
    QFile::link(fora, alvo + "/atalho");

    TPF_SistemaMaquina::ApagarDiretorio(alvo);

    EXPECT_FALSE(QFileInfo::exists(alvo));
    EXPECT_EQ(le(fora + "/precioso.txt"), "p");
}

TEST(TPF_SistemaMaquina, DeleteFolderRaisesAtTheFirstFailure)
{
    if (::geteuid() == 0)
        GTEST_SKIP() << "root ignores folder permissions";
    QTemporaryDir dir;
    const QString alvo = dir.filePath("apagar");
    escreve(alvo + "/travada/a.txt", "a");
    QFile::setPermissions(alvo + "/travada", QFile::ReadOwner | QFile::ExeOwner);
    EXPECT_THROW(TPF_SistemaMaquina::ApagarDiretorio(alvo), TExceptionErroInterno);
    QFile::setPermissions(alvo + "/travada", QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

TEST(TPF_SistemaMaquina, ExtractTextBetweenTags)
{
    QBuffer b;
    b.setData("<a><b>1</b></a>");
    b.open(QIODevice::ReadOnly);
    b.seek(5);
    EXPECT_EQ(TPF_SistemaMaquina::ExtrairStrXML(&b, "b"), "1");
    EXPECT_EQ(TPF_SistemaMaquina::ExtrairStrXML(&b, "c"), "");
    QBuffer invertida;
    invertida.setData("</b>x<b>");
    invertida.open(QIODevice::ReadOnly);
    EXPECT_EQ(TPF_SistemaMaquina::ExtrairStrXML(&invertida, "b"), "");
}

TEST(TPF_SistemaMaquina, RegistryStandInKeepsQuotedValues)
{
    QTemporaryDir dir;
    TPF_SistemaMaquina::SetPastaRegistro(dir.path());
    const QString chave = "Software\\Microsoft\\Windows\\CurrentVersion\\Run";
    EXPECT_FALSE(TPF_SistemaMaquina::RegistroValorExiste(TRegistroRaiz::HKEY_CURRENT_USER, chave, "KelvorX"));
    TPF_SistemaMaquina::RegistroChaveSet(TRegistroRaiz::HKEY_CURRENT_USER, chave, "KelvorX", "/opt/x");
    EXPECT_TRUE(TPF_SistemaMaquina::RegistroValorExiste(TRegistroRaiz::HKEY_CURRENT_USER, chave, "KelvorX"));
    EXPECT_FALSE(TPF_SistemaMaquina::RegistroValorExiste(TRegistroRaiz::HKEY_LOCAL_MACHINE, chave, "KelvorX"));
    EXPECT_EQ(TPF_SistemaMaquina::RegistroValor(TRegistroRaiz::HKEY_CURRENT_USER, chave, "KelvorX"), "\"/opt/x\"");
    TPF_SistemaMaquina::RegistroChaveDel(TRegistroRaiz::HKEY_CURRENT_USER, chave, "KelvorX");
    TPF_SistemaMaquina::RegistroChaveDel(TRegistroRaiz::HKEY_CURRENT_USER, chave, "NuncaExistiu");
    EXPECT_FALSE(TPF_SistemaMaquina::RegistroValorExiste(TRegistroRaiz::HKEY_CURRENT_USER, chave, "KelvorX"));
    TPF_SistemaMaquina::SetPastaRegistro(QString());
}

TEST(TPF_SistemaMaquina, StartWithTheDesktopSession)
{
    QTemporaryDir dir;
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(dir.filePath("config")));
    try {
        TPF_SistemaMaquina::ApplicativoInicializarAutomaticamente(dir.filePath("nao-existe"));
        ADD_FAILURE() << "expected an error";
    } catch (const TExceptionValidacao &e) {
        EXPECT_EQ(e.Message(), QString::fromUtf8("Executavel não encontrado!"));
    }
    const QString exe = dir.filePath("meu $programa");
    escreve(exe, "#!/bin/sh\n");
    TPF_SistemaMaquina::ApplicativoInicializarAutomaticamente(exe);
    const QString entrada = dir.filePath("config/autostart/Kelvormeu $programa.desktop");
    EXPECT_EQ(TPF_SistemaMaquina::ArquivoInicializacaoAutomatica(exe), entrada);
    const QString texto = QString::fromUtf8(le(entrada));
    EXPECT_TRUE(texto.contains("Exec=\"" + dir.filePath("meu \\\\$programa") + "\"\n")) << texto.toStdString();
    EXPECT_TRUE(texto.contains("Name=Kelvormeu $programa\n"));
    qunsetenv("XDG_CONFIG_HOME");
}

TEST(TPF_SistemaMaquina, ProcessStartAndStop)
{
    TProcessInformation pi;
    ASSERT_TRUE(TPF_SistemaMaquina::ProcessStart(pi, TWindowState::wsNormal, "sleep 600"));
    EXPECT_GT(pi.ProcessId, 0);
    EXPECT_TRUE(TPF_SistemaMaquina::ProcessStop(pi));
    TProcessInformation vazio;
    EXPECT_FALSE(TPF_SistemaMaquina::ProcessStop(vazio));
    EXPECT_FALSE(TPF_SistemaMaquina::ProcessStart(vazio, TWindowState::wsNormal, ""));
}

TEST(TPF_SistemaMaquina, SerialPortThatCannotBeOpenedGivesNothing)
{
    EXPECT_EQ(TPF_SistemaMaquina::GetSerialConfig("ttyNAOEXISTE9:"), nullptr);
    EXPECT_EQ(TPF_SistemaMaquina::GetSerialConfig(""), nullptr);
}

TEST(TPF_SistemaMaquina, CertificateSetUpNeverWeakensTls)
{
    TPF_SistemaMaquina::ConfiguracaoDeCertificadoNotaFiscal(0);
    TPF_SistemaMaquina::ConfiguracaoDeCertificadoNotaFiscal(1);
    const QSslConfiguration tls = THttpClientConfig::ConfiguracaoTLS();
    EXPECT_EQ(tls.protocol(), QSsl::TlsV1_2OrLater);
    EXPECT_EQ(tls.peerVerifyMode(), QSslSocket::VerifyPeer);
}

} // namespace
