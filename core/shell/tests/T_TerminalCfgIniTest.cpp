// The terminal file of the machine against a real TERMINAL table.

#include "core/data/TAbsDataBase.h"
#include "core/shell/T_TerminalCfgIni.h"
#include "core/types/Constante.h"
#include "core/types/TDadosGerais.h"
#include "tests/support/DatabaseTest.h"

#include <QFile>
#include <QTemporaryDir>

namespace {

class TerminalCfgIniTest : public DatabaseTest
{
protected:
    void SetUp() override
    {
        DatabaseTest::SetUp();
        PathAnterior = TDadosGerais::Instance()->PathTerminalIni;
        SistemaAnterior = PathSistema();
        SetPathSistema(Pasta.path() + QStringLiteral("/KELVOR/"));
        Arquivo = Pasta.path() + QStringLiteral("/terminais/TERMINAL_EMPRESA_2.ini");
        TDadosGerais::Instance()->PathTerminalIni = Arquivo;
        BD->ExecuteSQL(nullptr, QStringLiteral("insert into TERMINAL (ID, COD_TERMINAL) values (31, 7)"));
    }

    void TearDown() override
    {
        TDadosGerais::Instance()->PathTerminalIni = PathAnterior;
        SetPathSistema(SistemaAnterior);
        DatabaseTest::TearDown();
    }

    void Escrever(const QByteArray &conteudo)
    {
        T_TerminalCfgIni::SetIniStr(QStringLiteral("OUTRA"), QStringLiteral("X"), QStringLiteral("1"));
        QFile f(Arquivo);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(conteudo);
    }

    QByteArray Conteudo()
    {
        QFile f(Arquivo);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }

    QTemporaryDir Pasta;
    QString Arquivo;
    QString PathAnterior;
    QString SistemaAnterior;
};

TEST_F(TerminalCfgIniTest, WithoutAFileThereIsNoTerminal)
{
    EXPECT_EQ(T_TerminalCfgIni::GetIniCodigo(BD), 0);
    EXPECT_FALSE(T_TerminalCfgIni::VerificaExistenciaArquivo(false, BD));
    EXPECT_FALSE(T_TerminalCfgIni::VerificaExistenciaArquivo(true, BD));
}

TEST_F(TerminalCfgIniTest, AnOlderFileWithTheTerminalCodeIsConvertedToItsId)
{
    Escrever("[TERMINAL]\r\nTERMINAL=7\r\n");
    EXPECT_EQ(T_TerminalCfgIni::GetIniCodigo(BD), 31);
    EXPECT_TRUE(Conteudo().contains("TERMINAL_ID=31"));
    EXPECT_TRUE(T_TerminalCfgIni::VerificaExistenciaArquivo(true, BD));
}

TEST_F(TerminalCfgIniTest, ACodeWithoutARowGivesNothingAndLeavesTheFileAlone)
{
    Escrever("[TERMINAL]\r\nTERMINAL=8\r\n");
    const QByteArray antes = Conteudo();
    EXPECT_EQ(T_TerminalCfgIni::GetIniCodigo(BD), 0);
    EXPECT_EQ(Conteudo(), antes);
    EXPECT_TRUE(T_TerminalCfgIni::VerificaExistenciaArquivo(false, BD));
    EXPECT_FALSE(T_TerminalCfgIni::VerificaExistenciaArquivo(true, BD));
}

TEST_F(TerminalCfgIniTest, TheIdWinsOverTheOlderCode)
{
    Escrever("[TERMINAL]\r\nTERMINAL=7\r\nTERMINAL_ID=44\r\n");
    EXPECT_EQ(T_TerminalCfgIni::GetIniCodigo(BD), 44);
    // 44 is no row of TERMINAL.
    EXPECT_FALSE(T_TerminalCfgIni::VerificaExistenciaArquivo(true, BD));
}

TEST_F(TerminalCfgIniTest, CreatingTheFileMakesItsFoldersAndOtherKeysRoundTrip)
{
    T_TerminalCfgIni::CriaTerminalIni(31);
    EXPECT_TRUE(QFile::exists(Arquivo));
    EXPECT_TRUE(QFile::exists(PathSistema()));
    EXPECT_EQ(T_TerminalCfgIni::GetIniCodigo(BD), 31);
    EXPECT_TRUE(T_TerminalCfgIni::VerificaExistenciaArquivo(true, BD));

    T_TerminalCfgIni::SetIniInt(QStringLiteral("IMPRESSORA"), QStringLiteral("PORTA"), 9100);
    T_TerminalCfgIni::SetIniStr(QStringLiteral("IMPRESSORA"), QStringLiteral("MODELO"), QStringLiteral("ESC/POS"));
    EXPECT_EQ(T_TerminalCfgIni::GetIniInt(QStringLiteral("IMPRESSORA"), QStringLiteral("PORTA"), 0), 9100);
    EXPECT_EQ(T_TerminalCfgIni::GetIniInt(QStringLiteral("IMPRESSORA"), QStringLiteral("AUSENTE"), 5), 5);
    EXPECT_TRUE(Conteudo().contains("MODELO=ESC/POS"));
}

} // namespace
