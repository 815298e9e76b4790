#include "core/util/TPF_GeralPlanilha.h"

#include "core/types/Exceptions.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// One part of the workbook, read back with unzip as any reader would.
QString parteDoArquivo(const QString &xlsx, const QString &parte)
{
    QProcess unzip;
    unzip.start("unzip", {"-p", xlsx, parte});
    unzip.waitForFinished(-1);
    return QString::fromUtf8(unzip.readAllStandardOutput());
}

} // namespace

TEST(TPF_GeralPlanilha, WritesARealWorkbookWithTitlesAndRows)
{
    QTemporaryDir dir;
    const QString arquivo = dir.filePath("clientes.xlsx");

    TPF_GeralPlanilha::GravarPlanilha(arquivo, "Clientes", {"Código", "Nome"},
                                      {{"1", "José Açaí", "sem título"}, {"2", "Maria"}});

    ASSERT_TRUE(QFile::exists(arquivo));
    EXPECT_TRUE(parteDoArquivo(arquivo, "xl/workbook.xml").contains(R"(name="Clientes")"));
    const QString textos = parteDoArquivo(arquivo, "xl/sharedStrings.xml");
    for (const char *t : {"Código", "Nome", "José Açaí", "sem título", "Maria"})
        EXPECT_TRUE(textos.contains(QString::fromUtf8(t))) << t;
    const QString folha = parteDoArquivo(arquivo, "xl/worksheets/sheet1.xml");
    EXPECT_TRUE(folha.contains(R"(r="A1")"));
    EXPECT_TRUE(folha.contains(R"(r="C2")"));  // more fields than titles: still written
    EXPECT_TRUE(folha.contains(R"(r="B3")"));
    EXPECT_FALSE(folha.contains(R"(r="A4")"));
    EXPECT_TRUE(folha.contains("<cols>"));     // widths fitted
    EXPECT_TRUE(dir.path().isEmpty() || QDir(dir.path()).entryList(QDir::Files | QDir::Hidden).size() == 1);
}

TEST(TPF_GeralPlanilha, NoRowsWritesTheTitlesOnly)
{
    QTemporaryDir dir;
    const QString arquivo = dir.filePath("vazia.xlsx");
    TPF_GeralPlanilha::GravarPlanilha(arquivo, "Vazia", {"A", "B"}, {});
    const QString folha = parteDoArquivo(arquivo, "xl/worksheets/sheet1.xml");
    EXPECT_TRUE(folha.contains(R"(r="B1")"));
    EXPECT_FALSE(folha.contains(R"(r="A2")"));
}

TEST(TPF_GeralPlanilha, FailureLeavesTheExistingFileUntouched)
{
    QTemporaryDir dir;
    const QString arquivo = dir.filePath("relatorio.xlsx");
    {
        QFile f(arquivo);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("conteudo anterior");
    }
    try {
        // "[" and "]" are not allowed in a sheet name
        TPF_GeralPlanilha::GravarPlanilha(arquivo, "Aba [1]", {"A"}, {{"1"}});
        FAIL() << "expected an error";
    } catch (const TExceptionErroInterno &e) {
        EXPECT_TRUE(e.Message().startsWith("Erro ao gerar planilha!\rErro: ")) << e.Message().toStdString();
    }
    QFile f(arquivo);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), "conteudo anterior");
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden).size(), 1);  // no temporary left
}
