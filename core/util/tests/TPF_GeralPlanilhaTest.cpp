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

#include "platform/dataset/TField.h"
#include "platform/dataset/TMemTable.h"

namespace {

// A dataset with two rows and three fields.
std::unique_ptr<TMemTable> doisClientes()
{
    auto ds = std::make_unique<TMemTable>();
    ds->FieldDefs().Add("ID", TFieldType::ftInteger);
    ds->FieldDefs().Add("NOME", TFieldType::ftString, 40);
    ds->FieldDefs().Add("DESDE", TFieldType::ftDate);
    ds->CreateDataSet();
    for (auto [id, nome] : {std::pair{1, "Ana"}, std::pair{2, "Bruno"}}) {
        ds->Append();
        ds->FieldByName("ID")->SetValue(id);
        ds->FieldByName("NOME")->SetValue(QString::fromUtf8(nome));
        ds->FieldByName("DESDE")->SetValue(QDate(2024, 5, 17));
        ds->Post();
    }
    return ds;
}

} // namespace

TEST(TPF_GeralPlanilha, ExportsEveryRowAndFieldOfADataset)
{
    QTemporaryDir dir;
    const QString arquivo = dir.filePath("clientes.xlsx");
    auto ds = doisClientes();
    ds->Last();
    EXPECT_TRUE(TPF_GeralPlanilha::GerarPlanilha(*ds, {"Código", "Nome"}, "Clientes", [&] { return arquivo; }));
    EXPECT_EQ(ds->RecNo(), 1);
    const QString textos = parteDoArquivo(arquivo, "xl/sharedStrings.xml");
    for (const char *t : {"Código", "Ana", "Bruno"})
        EXPECT_TRUE(textos.contains(QString::fromUtf8(t))) << t;
    EXPECT_TRUE(parteDoArquivo(arquivo, "xl/worksheets/sheet1.xml").contains(R"(r="C3")"));
}

TEST(TPF_GeralPlanilha, CancelledSaveWritesNothing)
{
    QTemporaryDir dir;
    auto ds = doisClientes();
    EXPECT_FALSE(TPF_GeralPlanilha::GerarPlanilha(*ds, {"A"}, "Aba", [] { return QString(); }));
    EXPECT_TRUE(QDir(dir.path()).entryList(QDir::Files).isEmpty());
}
