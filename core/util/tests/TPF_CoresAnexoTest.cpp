#include "core/types/Exceptions.h"
#include "core/util/TPF_Anexo.h"
#include "core/util/TPF_Cores.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <qpdf/QPDF.hh>
#include <qpdf/QPDFPageDocumentHelper.hh>
#include <qpdf/QPDFWriter.hh>

TEST(TPF_Cores, HexTextsAndColourValues)
{
    EXPECT_EQ(TPF_Cores::TColorToHex(255), QStringLiteral("#FF0000"));
    EXPECT_EQ(TPF_Cores::TColorToHex(0x00302010), QStringLiteral("#102030"));
    // System colours are not resolved: only the three low bytes count.
    EXPECT_EQ(TPF_Cores::TColorToHex(static_cast<TColor>(0xFF00000F)), QStringLiteral("#0F0000"));
    EXPECT_EQ(TPF_Cores::HexToTColor(QStringLiteral("#FF0000")), 255);
    EXPECT_EQ(TPF_Cores::HexToTColor(QStringLiteral("#102030")), 0x00302010);
    EXPECT_EQ(TPF_Cores::HexToTColor(QStringLiteral("FF0000")), TPF_Cores::clWhite);
    EXPECT_THROW(TPF_Cores::HexToTColor(QStringLiteral("#12GG34")), Exception);

    struct Case { const char *hex; bool ok; };
    const Case cases[] = {{"#12GG34", false}, {"#a1B2c3", true}, {"", true}, {"12#34", true}, {"#12 34", false}};
    for (const auto &c : cases)
        EXPECT_EQ(TPF_Cores::VerificaHexValido(QString::fromLatin1(c.hex)), c.ok) << c.hex;
}

TEST(TPF_Anexo, ExtensionIsTakenAfterTheLastDot)
{
    struct Case { const char *file; const char *ext; };
    const Case cases[] = {
        {"relatorio.final.pdf", "pdf"},
        {"nota.xml", "xml"},
        {"planilha.xlsx", "xlsx"},
        {"C:\\docs.2024\\contrato", "cont"},
        {"/tmp/a.b/foto.jpeg", "jpeg"},
        {"LEIAME", "LEIA"},
        {"arquivo.", ""},
    };
    for (const auto &c : cases)
        EXPECT_EQ(TPF_Anexo::GetExtensao(QString::fromLatin1(c.file)), QString::fromLatin1(c.ext)) << c.file;
}

TEST(TPF_Anexo, SizeLimitAndLoading)
{
    QTemporaryDir dir;
    const QString exato = dir.filePath(QStringLiteral("exato.bin"));
    const QString grande = dir.filePath(QStringLiteral("grande.bin"));
    {
        QFile f(exato);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.resize(TPF_Anexo::TamanhoMaximo);
        QFile g(grande);
        ASSERT_TRUE(g.open(QIODevice::WriteOnly));
        g.resize(TPF_Anexo::TamanhoMaximo + 1);
    }
    EXPECT_TRUE(TPF_Anexo::VerificaTamanhoMaximo(exato));
    try {
        TPF_Anexo::VerificaTamanhoMaximo(grande);
        FAIL() << "no exception";
    } catch (const TExceptionValidacao &e) {
        EXPECT_EQ(e.Message(), QStringLiteral("O Arquivo não pode ser maior que 10mb!\rArquivo: grande.bin"));
    }
    try {
        TPF_Anexo::VerificaTamanhoMaximo(dir.filePath(QStringLiteral("nada.bin")));
        FAIL() << "no exception";
    } catch (const TExceptionValidacao &e) {
        EXPECT_EQ(e.Message(), QStringLiteral("Arquivo não encontrado!"));
    }

    QByteArray blob;
    EXPECT_EQ(TPF_Anexo::NewFile(exato, blob), QStringLiteral("exato.bin"));
    EXPECT_EQ(blob.size(), TPF_Anexo::TamanhoMaximo);
    EXPECT_THROW(TPF_Anexo::NewFile(grande, blob), TExceptionValidacao);
    EXPECT_EQ(blob.size(), TPF_Anexo::TamanhoMaximo + 1); // kept for the caller to cancel
    EXPECT_THROW(TPF_Anexo::NewFile(dir.filePath(QStringLiteral("nada.bin")), blob), TExceptionValidacao);
}

namespace {

// A PDF of blank pages whose widths tell the pages apart.
void anexoTestPdf(const QString &path, std::initializer_list<int> widths)
{
    QPDF pdf;
    pdf.emptyPDF();
    QPDFPageDocumentHelper pages(pdf);
    for (int w : widths) {
        auto page = pdf.makeIndirectObject(QPDFObjectHandle::parse(
            "<< /Type /Page /MediaBox [0 0 " + std::to_string(w) + " 100] /Resources << >> >>"));
        pages.addPage(QPDFPageObjectHelper(page), false);
    }
    const QByteArray nome = QFile::encodeName(path); // the writer reads it until write() ends
    QPDFWriter writer(pdf, nome.constData());
    writer.write();
}

std::vector<int> anexoTestWidths(const QString &path)
{
    QPDF pdf;
    pdf.processFile(QFile::encodeName(path).constData());
    std::vector<int> out;
    for (auto &page : QPDFPageDocumentHelper(pdf).getAllPages())
        out.push_back(page.getObjectHandle().getKey("/MediaBox").getArrayItem(2).getIntValueAsInt());
    return out;
}

} // namespace

TEST(TPF_Anexo, MergesPdfFilesInOrder)
{
    QTemporaryDir dir;
    const QString a = dir.filePath(QStringLiteral("a.pdf")), b = dir.filePath(QStringLiteral("b.pdf"));
    const QString c = dir.filePath(QStringLiteral("c.pdf")), out = dir.filePath(QStringLiteral("out.pdf"));
    anexoTestPdf(a, {101, 102});
    anexoTestPdf(b, {201});
    anexoTestPdf(c, {301});

    ASSERT_TRUE(TPF_Anexo::UnitPDF(b, a, out));
    EXPECT_EQ(anexoTestWidths(out), (std::vector<int>{201, 101, 102}));

    ASSERT_TRUE(TPF_Anexo::UnitPDFByList({a, QString(), c, b}, out)); // overwrites, skips empties
    EXPECT_EQ(anexoTestWidths(out), (std::vector<int>{101, 102, 301, 201}));

    // A missing or broken source gives false and leaves the old destination alone.
    QFile lixo(dir.filePath(QStringLiteral("lixo.pdf")));
    ASSERT_TRUE(lixo.open(QIODevice::WriteOnly));
    lixo.write("not a pdf");
    lixo.close();
    EXPECT_FALSE(TPF_Anexo::UnitPDF(a, lixo.fileName(), out));
    EXPECT_FALSE(TPF_Anexo::UnitPDF(a, dir.filePath(QStringLiteral("nada.pdf")), out));
    EXPECT_EQ(anexoTestWidths(out), (std::vector<int>{101, 102, 301, 201}));
}

#include "platform/dataset/TField.h"
#include "platform/dataset/TMemTable.h"

TEST(TPF_Anexo, LoadsIntoABlobField)
{
    QTemporaryDir dir;
    const QString nome = dir.filePath(QStringLiteral("nota.xml"));
    QFile f(nome);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("<nfe/>");
    f.close();
    TMemTable t;
    t.FieldDefs().Add(QStringLiteral("ANEXO"), TFieldType::ftBlob);
    t.CreateDataSet();
    t.Append();
    EXPECT_EQ(TPF_Anexo::NewFile(nome, *t.FieldByName(QStringLiteral("ANEXO"))), QStringLiteral("nota.xml"));
    EXPECT_EQ(t.FieldByName(QStringLiteral("ANEXO"))->AsBytes(), QByteArray("<nfe/>"));
    EXPECT_THROW(TPF_Anexo::NewFile(dir.filePath(QStringLiteral("x.xml")), *t.FieldByName(QStringLiteral("ANEXO"))),
                 TExceptionValidacao);
    t.Cancel();
}
