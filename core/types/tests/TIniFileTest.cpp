#include "core/types/TIniFile.h"

#include "core/types/Exceptions.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

namespace {

QString writeFile(const QTemporaryDir &dir, const QByteArray &content)
{
    const QString name = dir.path() + QStringLiteral("/t.ini");
    QFile f(name);
    f.open(QIODevice::WriteOnly);
    f.write(content);
    return name;
}

QByteArray readFile(const QString &name)
{
    QFile f(name);
    f.open(QIODevice::ReadOnly);
    return f.readAll();
}

TEST(TIniFile, NamesMatchWithoutCaseAndValuesComeBackAsWritten)
{
    QTemporaryDir dir;
    const QString name = writeFile(dir, "; comentario\r\n[Geral]\r\nQtde_Base = 2 \r\nSenha=a;b=c \r\n"
                                        "Aspas=\"  x \"\r\nVazio=\r\n[BASE_01]\r\nDADOS_PATH=C:\\Dados\\BASE.FDB\r\n");
    TIniFile ini(name);
    EXPECT_EQ(ini.ReadInteger(QStringLiteral("GERAL"), QStringLiteral("QTDE_BASE"), 1), 2);
    EXPECT_EQ(ini.ReadString(QStringLiteral("geral"), QStringLiteral("senha"), QString()), QStringLiteral("a;b=c"));
    EXPECT_EQ(ini.ReadString(QStringLiteral("GERAL"), QStringLiteral("ASPAS"), QString()), QStringLiteral("  x "));
    EXPECT_EQ(ini.ReadString(QStringLiteral("GERAL"), QStringLiteral("VAZIO"), QStringLiteral("d")), QString());
    EXPECT_EQ(ini.ReadString(QStringLiteral("GERAL"), QStringLiteral("FALTA"), QStringLiteral("d")), QStringLiteral("d"));
    EXPECT_EQ(ini.ReadString(QStringLiteral("base_01"), QStringLiteral("dados_path"), QString()),
              QStringLiteral("C:\\Dados\\BASE.FDB"));
    EXPECT_TRUE(ini.SectionExists(QStringLiteral("base_01")));
    EXPECT_EQ(ini.ReadSections(), (QStringList{QStringLiteral("Geral"), QStringLiteral("BASE_01")}));
}

TEST(TIniFile, IntegersFallBackToTheDefaultWhenNotNumeric)
{
    QTemporaryDir dir;
    TIniFile ini(writeFile(dir, "[G]\nA=abc\nB=$1F\nC=-7\nD=1\n"));
    EXPECT_EQ(ini.ReadInteger(QStringLiteral("G"), QStringLiteral("A"), 3050), 3050);
    EXPECT_EQ(ini.ReadInteger(QStringLiteral("G"), QStringLiteral("B"), 0), 31);
    EXPECT_EQ(ini.ReadInteger(QStringLiteral("G"), QStringLiteral("C"), 0), -7);
    EXPECT_TRUE(ini.ReadBool(QStringLiteral("G"), QStringLiteral("D"), false));
    EXPECT_TRUE(ini.ReadBool(QStringLiteral("G"), QStringLiteral("X"), true));
}

TEST(TIniFile, WritesKeepOtherLinesAndTheFileEncoding)
{
    QTemporaryDir dir;
    // An eight-bit file, as the Windows programs write it.
    const QString name = writeFile(dir, "; manter\r\n[GERAL]\r\nHOMOLOGACAO_PIX=N\r\nALIAS=Lan\xE7\x61mentos\r\n\r\n[BASE_01]\r\nX=1\r\n");
    TIniFile ini(name);
    EXPECT_EQ(ini.ReadString(QStringLiteral("GERAL"), QStringLiteral("ALIAS"), QString()), QStringLiteral("Lançamentos"));
    ini.WriteString(QStringLiteral("geral"), QStringLiteral("homologacao_pix"), QStringLiteral("S"));
    ini.WriteString(QStringLiteral("GERAL"), QStringLiteral("NOVA"), QStringLiteral("ç"));
    ini.WriteInteger(QStringLiteral("BASE_02"), QStringLiteral("FIREBIRD_PORTA"), 3051);
    EXPECT_EQ(readFile(name), QByteArray("; manter\r\n[GERAL]\r\nhomologacao_pix=S\r\nALIAS=Lan\xE7\x61mentos\r\nNOVA=\xE7\r\n\r\n"
                                         "[BASE_01]\r\nX=1\r\n\r\n[BASE_02]\r\nFIREBIRD_PORTA=3051\r\n"));
    TIniFile again(name);
    EXPECT_EQ(again.ReadInteger(QStringLiteral("base_02"), QStringLiteral("firebird_porta"), 0), 3051);
    again.DeleteKey(QStringLiteral("GERAL"), QStringLiteral("NOVA"));
    again.EraseSection(QStringLiteral("BASE_01"));
    TIniFile third(name);
    EXPECT_FALSE(third.ValueExists(QStringLiteral("GERAL"), QStringLiteral("NOVA")));
    EXPECT_FALSE(third.SectionExists(QStringLiteral("BASE_01")));
    EXPECT_EQ(third.ReadSection(QStringLiteral("GERAL")), (QStringList{QStringLiteral("homologacao_pix"), QStringLiteral("ALIAS")}));
}

TEST(TIniFile, ValuesReadBackAsWrittenAndNothingAddsLinesOfItsOwn)
{
    QTemporaryDir dir;
    const QString name = writeFile(dir, "[GERAL]\r\nSENHA=x\r\n");
    TIniFile ini(name);
    const QString valores[] = {QStringLiteral("  com brancos  "), QStringLiteral("\"entre aspas\""),
                               QStringLiteral("'simples'"), QStringLiteral("\""), QStringLiteral(" "),
                               QStringLiteral("a=b;c [d]"), QString()};
    for (const QString &v : valores) {
        ini.WriteString(QStringLiteral("GERAL"), QStringLiteral("VALOR"), v);
        EXPECT_EQ(TIniFile(name).ReadString(QStringLiteral("GERAL"), QStringLiteral("VALOR"), QStringLiteral("?")), v)
            << v.toStdString();
    }

    // Names the file cannot give back, and line breaks that would write
    // lines of their own, are refused and leave the file as it was.
    const QByteArray antes = readFile(name);
    struct Case { const char *secao, *chave, *valor; };
    const Case recusados[] = {
        {"GERAL", "VALOR", "x\r\n[GERAL]\r\nSENHA=injetada"}, {"GERAL", "VALOR", "x\ny"}, {"GERAL", "VALOR", "x\r"},
        {"GERAL]\r\nSENHA=y", "K", "v"}, {"A]B", "K", "v"}, {" GERAL", "K", "v"},
        {"GERAL", "", "v"}, {"GERAL", "K=L", "v"}, {"GERAL", ";K", "v"}, {"GERAL", "[K]", "v"},
        {"GERAL", " K", "v"}, {"GERAL", "K\n", "v"},
    };
    for (const auto &c : recusados)
        EXPECT_THROW(ini.WriteString(QString::fromUtf8(c.secao), QString::fromUtf8(c.chave), QString::fromUtf8(c.valor)),
                     TExceptionErroInterno)
            << c.secao << " / " << c.chave << " / " << c.valor;
    EXPECT_EQ(readFile(name), antes);
    EXPECT_EQ(TIniFile(name).ReadString(QStringLiteral("GERAL"), QStringLiteral("SENHA"), QString()), QStringLiteral("x"));
}

TEST(TIniFile, AMissingFileReadsDefaultsAndAnUnwritableOneIsReported)
{
    QTemporaryDir dir;
    TIniFile ini(dir.path() + QStringLiteral("/novo/x.ini"));
    EXPECT_EQ(ini.ReadString(QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("d")), QStringLiteral("d"));
    ini.WriteString(QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("ã"));
    EXPECT_EQ(readFile(dir.path() + QStringLiteral("/novo/x.ini")), QByteArray("[A]\r\nB=ã\r\n"));

    TIniFile blocked(dir.path()); // a folder cannot be written as a file
    EXPECT_THROW(blocked.WriteString(QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("c")), TExceptionErroInterno);
}

TEST(TIniFile, AFileWithSecretsIsWrittenForItsOwnerOnly)
{
    QTemporaryDir dir;
    const QFileDevice::Permissions somenteDono = QFileDevice::ReadOwner | QFileDevice::WriteOwner;
    // New, and already there readable by everyone: both end owner-only.
    const QString novo = dir.path() + QStringLiteral("/novo.ini");
    TIniFile(novo, TIniFile::TAcesso::SomenteDono).WriteString(QStringLiteral("A"), QStringLiteral("SENHA"), QStringLiteral("x"));
    const QString antigo = writeFile(dir, "[A]\r\nB=1\r\n");
    QFile::setPermissions(antigo, somenteDono | QFileDevice::ReadGroup | QFileDevice::ReadOther);
    TIniFile(antigo, TIniFile::TAcesso::SomenteDono).WriteString(QStringLiteral("A"), QStringLiteral("SENHA"), QStringLiteral("x"));
    for (const QString &nome : {novo, antigo}) {
        const QFileDevice::Permissions p = QFile::permissions(nome)
                                           & ~(QFileDevice::ReadUser | QFileDevice::WriteUser | QFileDevice::ExeUser);
        EXPECT_EQ(p, somenteDono) << nome.toStdString();
    }
    // Other files keep what they had.
    const QString comum = dir.path() + QStringLiteral("/comum.ini");
    QFile::copy(antigo, comum);
    QFile::setPermissions(comum, somenteDono | QFileDevice::ReadOther);
    TIniFile(comum).WriteString(QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("2"));
    EXPECT_TRUE(QFile::permissions(comum) & QFileDevice::ReadOther);
}

TEST(TIniFile, AFailedWriteNamesTheFileAndTheCause)
{
    QTemporaryDir dir;
    const QString arquivo = writeFile(dir, "x");
    const QString dentroDeArquivo = arquivo + QStringLiteral("/sub/x.ini"); // a file stands where a folder should
    try {
        TIniFile(dentroDeArquivo).WriteString(QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("c"));
        FAIL() << "no exception";
    } catch (const TExceptionErroInterno &e) {
        EXPECT_TRUE(e.Message().contains(dentroDeArquivo)) << e.Message().toStdString();
        EXPECT_TRUE(e.Message().contains(QStringLiteral("não é uma pasta"))) << e.Message().toStdString();
    }
}

} // namespace
