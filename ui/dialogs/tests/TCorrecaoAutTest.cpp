#include "DialogosTestSupport.h"

#include "core/data/TBaseDadosPadrao.h"
#include "core/types/Constante.h"
#include "core/types/Exceptions.h"
#include "tests/support/DatabaseTest.h"
#include "tests/support/FakeHttpServer.h"
#include "ui/dialogs/TCartaoDashboard.h"
#include "ui/dialogs/TExtratorZip.h"
#include "ui/dialogs/T_ExceptionCorrecaoAut.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QSettings>
#include <QTemporaryDir>
#include <QTimer>

#include <zip.h>

namespace {

TEST(CorrecaoAut, TheFirstRowOfTheTableWinsInAnyLetterCase)
{
    struct Caso
    {
        QString texto;
        bool reconhece;
        TTpException tipo;
    };
    const QList<Caso> casos = {
        {QStringLiteral("VIOLATION OF primary or unique KEY CONSTRAINT \"PK\""), true, TTpException::TTpExcpt_Generator},
        {QStringLiteral("Schema inválido; This element is not expected."), true, TTpException::TTpExcpt_ElementNotExpected},
        {QStringLiteral("SCHEMA INVÁLIDO"), true, TTpException::TTpExcpt_InvalidSchema},
        {QStringLiteral("Nenhum arquivo de Schema encontrado"), true, TTpException::TTpExcpt_SchemaNotFound},
        {QStringLiteral("Sefaz retornou seguinte erro:Arquivo x"), true, TTpException::TTpExcpt_SchemaFileNotFound},
        {QStringLiteral("   "), false, TTpException::TTpExcpt_Generator},
        {QStringLiteral("outro erro"), false, TTpException::TTpExcpt_Generator},
    };
    for (const Caso &c : casos) {
        TTpException tipo = TTpException::TTpExcpt_Generator;
        EXPECT_EQ(T_ExceptionCorrecaoAut::verificaCorrecaoAut(c.texto, tipo), c.reconhece) << c.texto.toStdString();
        if (c.reconhece)
            EXPECT_EQ(tipo, c.tipo) << c.texto.toStdString();
    }
}

TEST(CorrecaoAut, PackageFoldersFollowTheFolderNamed64)
{
    auto p = T_ExceptionCorrecaoAut::Pastas(QStringLiteral("/opt/quillon/64"));
    EXPECT_EQ(p.Pasta32, QStringLiteral("/opt/quillon/"));
    EXPECT_EQ(p.Pasta64, QStringLiteral("/opt/quillon/64"));
    p = T_ExceptionCorrecaoAut::Pastas(QStringLiteral("/opt/quillon"));
    EXPECT_EQ(p.Pasta32, QStringLiteral("/opt/quillon"));
    EXPECT_EQ(p.Pasta64, QStringLiteral("/opt/quillon/64"));
    // A name that merely ends in 64 is not the 64-bit folder.
    p = T_ExceptionCorrecaoAut::Pastas(QStringLiteral("/opt/quillon164"));
    EXPECT_EQ(p.Pasta32, QStringLiteral("/opt/quillon164"));
}

// A key generator set back below the stored keys makes an insert collide;
// the dialog's button repairs it and the restart is asked for once.
class GeradorAtrasado : public DatabaseTest
{
protected:
    void SetUp() override
    {
        DatabaseTest::SetUp();
        ASSERT_TRUE(TBaseDadosPadrao::BD()->Conectar(Conexao()));
    }
    void TearDown() override
    {
        TBaseDadosPadrao::BD()->Desconectar();
        T_ExceptionCorrecaoAut::Reiniciador() = reiniciadorOriginal;
        DatabaseTest::TearDown();
    }
    void Exec(const QString &sql) { BD->ExecuteSQL(nullptr, sql); }
    qint64 Gerador(const QString &nome)
    {
        return BD->GetLookup(1, QStringLiteral("1"), QStringLiteral("RDB$DATABASE"),
                             QStringLiteral("GEN_ID(%1, 0)").arg(nome), QString(), nullptr, false)
            .toLongLong();
    }
    TEstadoDialogos estado;
    std::function<void()> reiniciadorOriginal = T_ExceptionCorrecaoAut::Reiniciador();
};

TEST_F(GeradorAtrasado, TheButtonRealignsTheGeneratorsAndOffersTheRestart)
{
    Exec(QStringLiteral("CREATE TABLE CORRECAO_TESTE (ID INTEGER NOT NULL PRIMARY KEY)"));
    Exec(QStringLiteral("CREATE GENERATOR GEN_CORRECAO_TESTE"));
    Exec(QStringLiteral("CREATE TABLE CORRECAO_TESTE2 (ID INTEGER NOT NULL PRIMARY KEY)"));
    Exec(QStringLiteral("CREATE GENERATOR GEN_CORRECAO_TESTE2_ID"));
    Exec(QStringLiteral("CREATE GENERATOR GEN_SEM_TABELA_TESTE"));
    for (int i = 1; i <= 5; ++i) {
        Exec(QStringLiteral("INSERT INTO CORRECAO_TESTE (ID) VALUES (%1)").arg(i));
        Exec(QStringLiteral("INSERT INTO CORRECAO_TESTE2 (ID) VALUES (%1)").arg(i));
    }
    Exec(QStringLiteral("SET GENERATOR GEN_CORRECAO_TESTE TO 2"));
    Exec(QStringLiteral("SET GENERATOR GEN_CORRECAO_TESTE2_ID TO 50")); // ahead: never lowered
    Exec(QStringLiteral("SET GENERATOR GEN_SEM_TABELA_TESTE TO 7"));
    const QString inserir = QStringLiteral("INSERT INTO CORRECAO_TESTE (ID) VALUES (GEN_ID(GEN_CORRECAO_TESTE, 1))");

    int reinicios = 0;
    T_ExceptionCorrecaoAut::Reiniciador() = [&] { ++reinicios; };
    QString pergunta;
    TDialogosMensagem::Atuais().MessageBox = [&](const QString &texto, const QString &, int) {
        pergunta = texto;
        return TDialogosMensagem::IDYES;
    };
    T_ExceptionForm::Executar() = [](QDialog *d) {
        auto *botao = d->findChild<QPushButton *>(QStringLiteral("Btn_CorrecaoAut"));
        EXPECT_FALSE(botao->isHidden());
        botao->click();
        return 1;
    };
    UsarDashboard(false);
    try {
        Exec(inserir);
        FAIL() << "no collision";
    } catch (const std::exception &e) {
        T_ExceptionForm().SetException(e);
    }
    EXPECT_EQ(reinicios, 1);
    EXPECT_EQ(pergunta, QStringLiteral("Auto correção executada!\rDeseja reiniciar o sistema?"));
    EXPECT_NO_THROW(Exec(inserir));
    EXPECT_EQ(Gerador(QStringLiteral("GEN_CORRECAO_TESTE")), 6);
    EXPECT_EQ(Gerador(QStringLiteral("GEN_CORRECAO_TESTE2_ID")), 50);
    EXPECT_EQ(Gerador(QStringLiteral("GEN_SEM_TABELA_TESTE")), 7);
}

TEST_F(GeradorAtrasado, ARepairThatFailsIsToldToTheUser)
{
    Exec(QStringLiteral("DROP PROCEDURE SP_SET_ALL_GENERATOR"));
    QString aviso;
    TDialogosMensagem::Atuais().Aviso = [&](const QString &texto, const QString &) { aviso = texto; };
    int reinicios = 0;
    T_ExceptionCorrecaoAut::Reiniciador() = [&] { ++reinicios; };
    UsarDashboard(false);
    T_ExceptionCorrecaoAut::executarPeloDialogo(TTpException::TTpExcpt_Generator);
    EXPECT_TRUE(aviso.startsWith(QStringLiteral("Não foi possível executar a correção automática:"))) << aviso.toStdString();
    EXPECT_EQ(reinicios, 0);
}

QByteArray zipCom(const QList<QPair<QString, QByteArray>> &arquivos)
{
    QTemporaryDir dir;
    const QString caminho = dir.filePath(QStringLiteral("p.zip"));
    int erro = 0;
    zip_t *z = zip_open(QFile::encodeName(caminho).constData(), ZIP_CREATE | ZIP_TRUNCATE, &erro);
    QList<QByteArray> dados; // alive until zip_close
    for (const auto &[nome, conteudo] : arquivos) {
        dados << conteudo;
        zip_source_t *s = zip_source_buffer(z, dados.last().constData(), zip_uint64_t(dados.last().size()), 0);
        zip_file_add(z, nome.toUtf8().constData(), s, ZIP_FL_OVERWRITE);
    }
    zip_close(z);
    QFile f(caminho);
    f.open(QIODevice::ReadOnly);
    return f.readAll();
}

// The library package from a loopback repository: installed only when its
// configured digest matches.
class PacoteBaixado : public ::testing::Test
{
protected:
    void SetUp() override
    {
        pastaAntiga = PathSistema();
        SetPathSistema(produto.path() + u'/');
        T_ExceptionCorrecaoAut::PastaPrograma() = [this] { return programa.path(); };
        zip = zipCom({{QStringLiteral("libfiscal.so"), "novo"},
                      {QStringLiteral("plugins/xml.so"), "plugin"},
                      {QStringLiteral("../fora.txt"), "fora"}});
        servidor.On("GET", "/repositorio/01%20-%20DLLs%20Sistema/Atual/32/DLLx86.zip",
                    [this](const FakeHttpRequest &) { return FakeHttpResponse::Text(200, zip, "application/zip"); });
        QDir(programa.path()).mkpath(QStringLiteral("Schemas/v4"));
        QFile s(programa.filePath(QStringLiteral("Schemas/v4/nfe.xsd")));
        s.open(QIODevice::WriteOnly);
        s.write("<xs:schema/>");
    }
    void TearDown() override
    {
        SetPathSistema(pastaAntiga);
        T_ExceptionCorrecaoAut::PastaPrograma() = [] { return QCoreApplication::applicationDirPath(); };
    }
    void Configurar(const QString &host, const QByteArray &sha)
    {
        QSettings ini(T_ExceptionCorrecaoAut::ArquivoConfiguracao(), QSettings::IniFormat);
        ini.setValue(QStringLiteral("Repositorio/Host"), host);
        ini.setValue(QStringLiteral("Pacotes/DLLx86_SHA256"), QString::fromLatin1(sha));
    }
    bool Reparar()
    {
        bool reiniciar = false;
        T_ExceptionCorrecaoAut::executeCorrecaoAuto(TTpException::TTpExcpt_InvalidSchema, reiniciar, nullptr);
        return reiniciar;
    }
    QString NoPrograma(const QString &nome) { return programa.filePath(nome); }

    QTemporaryDir produto, programa;
    QString pastaAntiga;
    QByteArray zip;
    FakeHttpServer servidor;
    TEstadoDialogos estado;
};

TEST_F(PacoteBaixado, AWrongDigestDeletesTheArchiveAndExtractsNothing)
{
    Configurar(QStringLiteral("127.0.0.1:%1").arg(servidor.Port()), QByteArray(64, 'a'));
    EXPECT_TRUE(Reparar());
    EXPECT_EQ(servidor.RequestCount(), 1);
    EXPECT_FALSE(QFile::exists(NoPrograma(QStringLiteral("tempdll/SemRegistro.zip"))));
    EXPECT_FALSE(QFile::exists(NoPrograma(QStringLiteral("libfiscal.so"))));
    EXPECT_FALSE(QFile::exists(NoPrograma(QStringLiteral("tempdll/arquivos/libfiscal.so"))));
    // The schema copy runs all the same.
    EXPECT_TRUE(QFile::exists(produto.filePath(QStringLiteral("Schemas/v4/nfe.xsd"))));
}

TEST_F(PacoteBaixado, WithoutSettingsNothingIsDownloaded)
{
    EXPECT_TRUE(Reparar());
    EXPECT_EQ(servidor.RequestCount(), 0);
    EXPECT_FALSE(QFile::exists(NoPrograma(QStringLiteral("libfiscal.so"))));
    EXPECT_TRUE(QFile::exists(produto.filePath(QStringLiteral("Schemas/v4/nfe.xsd"))));
}

TEST_F(PacoteBaixado, AMatchingDigestInstallsTheFirstTwoLevelsOnly)
{
    QFile antigo(NoPrograma(QStringLiteral("libfiscal.so")));
    antigo.open(QIODevice::WriteOnly);
    antigo.write("velho");
    antigo.close();
    Configurar(servidor.Url(), QCryptographicHash::hash(zip, QCryptographicHash::Sha256).toHex());
    EXPECT_TRUE(Reparar());
    QFile novo(NoPrograma(QStringLiteral("libfiscal.so")));
    ASSERT_TRUE(novo.open(QIODevice::ReadOnly));
    EXPECT_EQ(novo.readAll(), QByteArray("novo"));
    EXPECT_TRUE(QFile::exists(NoPrograma(QStringLiteral("plugins/xml.so"))));
    EXPECT_FALSE(QFile::exists(NoPrograma(QStringLiteral("tempdll/SemRegistro.zip"))));
    // An entry that would leave the extraction folder is refused.
    EXPECT_FALSE(QFile::exists(NoPrograma(QStringLiteral("tempdll/fora.txt"))));
    EXPECT_FALSE(QFile::exists(NoPrograma(QStringLiteral("fora.txt"))));
}

TEST(ExtratorZip, AFileInUseIsNotOverwritten)
{
    QTemporaryDir dir;
    const QString arquivo = dir.filePath(QStringLiteral("p.zip"));
    QFile z(arquivo);
    z.open(QIODevice::WriteOnly);
    z.write(zipCom({{QStringLiteral("a.txt"), "novo"}, {QStringLiteral("b.txt"), "novo"}}));
    z.close();
    for (const QString &n : {QStringLiteral("a.txt"), QStringLiteral("b.txt")}) {
        QFile f(dir.filePath(QStringLiteral("saida/") + n));
        QDir().mkpath(dir.filePath(QStringLiteral("saida")));
        f.open(QIODevice::WriteOnly);
        f.write("velho");
    }
    QStringList gravados;
    ASSERT_TRUE(TExtratorZip::Extrair(arquivo, dir.filePath(QStringLiteral("saida")),
                                      [](const QString &f) { return !f.endsWith(QStringLiteral("a.txt")); }, &gravados));
    EXPECT_EQ(gravados.size(), 1);
    QFile a(dir.filePath(QStringLiteral("saida/a.txt")));
    a.open(QIODevice::ReadOnly);
    EXPECT_EQ(a.readAll(), QByteArray("velho"));
    // A library this program has loaded counts as in use; a plain file not.
    QString biblioteca;
    QFile mapas(QStringLiteral("/proc/self/maps"));
    ASSERT_TRUE(mapas.open(QIODevice::ReadOnly | QIODevice::Text));
    for (const QByteArray &linha : mapas.readAll().split('\n'))
        if (linha.contains("libQt6Core"))
            biblioteca = QString::fromLocal8Bit(linha.mid(linha.indexOf('/')).trimmed());
    ASSERT_FALSE(biblioteca.isEmpty());
    EXPECT_TRUE(T_ExceptionCorrecaoAut::ArquivoEmUso(biblioteca));
    EXPECT_FALSE(T_ExceptionCorrecaoAut::ArquivoEmUso(dir.filePath(QStringLiteral("saida/b.txt"))));
    EXPECT_FALSE(TExtratorZip::Extrair(dir.filePath(QStringLiteral("nada.zip")), dir.path(), {}));
}

} // namespace

namespace {

// The notice of a failed repair opens a new dashboard dialog while the one
// whose button was clicked is still running: that one must survive until
// its own modal run has returned.
TEST_F(GeradorAtrasado, AFailedRepairFromTheDashboardCardShowsItsNoticeInANewCard)
{
    Exec(QStringLiteral("DROP PROCEDURE SP_SET_ALL_GENERATOR"));
    UsarDashboard(true);
    QStringList vistos;
    Tf_ExceptionDashboard2::Executar() = [&](QDialog *d) {
        auto *f = static_cast<Tf_ExceptionDashboard2 *>(d);
        vistos << f->Cartao().Lbl_Titulo->text();
        QTimer::singleShot(0, d, [f] {
            if (!f->Btn_CorrecaoAut->isHidden())
                f->Btn_CorrecaoAut->click();
            else
                f->Btn_Fechar->click();
        });
        return d->exec();
    };
    Tf_ExceptionDashboard2::GetInstance()->SetException(
        Exception(QStringLiteral("violation of PRIMARY or UNIQUE KEY constraint \"PK_X\" on table \"X\"")));
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(vistos, (QStringList{QStringLiteral("Erro não identificado:"), QStringLiteral("Aviso")}));
}

} // namespace

#include "ui/dialogs/T_Download.h"

namespace {

TEST(Download, FailuresLeaveNoFileAndAnExistingFileNeedsTheUsersYes)
{
    TEstadoDialogos estado;
    FakeHttpServer servidor;
    servidor.On("GET", "/a.bin", [](const FakeHttpRequest &) { return FakeHttpResponse::Text(200, "conteudo"); });
    QTemporaryDir dir;
    const QString destino = dir.filePath(QStringLiteral("sub/a.bin"));
    EXPECT_FALSE(T_Download::DownloadFile(servidor.Url(QStringLiteral("/faltando.bin")), destino, true,
                                          QStringLiteral("Baixando Arquivo!"), false));
    EXPECT_FALSE(QFile::exists(destino));
    EXPECT_FALSE(T_Download::DownloadFile(QStringLiteral("sem-endereco"), destino, false, QString(), false));
    EXPECT_TRUE(T_Download::DownloadFile(servidor.Url(QStringLiteral("/a.bin")), destino, true,
                                         QStringLiteral("Baixando Arquivo!"), false));
    QString pergunta;
    UsarDashboard(false);
    TDialogosMensagem::Atuais().MessageBox = [&](const QString &texto, const QString &, int) {
        pergunta = texto;
        return TDialogosMensagem::IDNO;
    };
    EXPECT_FALSE(T_Download::DownloadFile(servidor.Url(QStringLiteral("/a.bin")), destino, false, QString(), true));
    EXPECT_EQ(pergunta, QStringLiteral("Esse arquivo já existe, deseja substitui-lo?"));
    EXPECT_EQ(servidor.RequestCount(), 2);
    QFile f(destino);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), QByteArray("conteudo"));
}

} // namespace
