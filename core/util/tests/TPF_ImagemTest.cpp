#include "core/util/TPF_Imagem.h"

#include "core/data/TAbsTransaction.h"
#include "core/types/Constante.h"
#include "core/types/Exceptions.h"
#include "core/types/IPDVImageControl.h"
#include "core/util/TPF_Sistema.h"
#include "platform/dataset/DataSetExceptions.h"
#include "platform/dataset/TField.h"
#include "platform/dataset/TMemTable.h"
#include "tests/support/DatabaseTest.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QImageReader>
#include <QImageWriter>
#include <QRandomGenerator>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

QByteArray codificar(const QImage &pImagem, const char *pFormato, int pQualidade = -1)
{
    QByteArray bytes;
    QBuffer b(&bytes);
    b.open(QIODevice::WriteOnly);
    QImageWriter w(&b, pFormato);
    w.setQuality(pQualidade);
    w.write(pImagem);
    return bytes;
}

QImage lisa(int w, int h, QColor pCor = Qt::red)
{
    QImage img(w, h, QImage::Format_RGB32);
    img.fill(pCor);
    return img;
}

// Noise does not compress: its files are large for their size.
QImage ruido(int w, int h)
{
    QImage img(w, h, QImage::Format_RGB32);
    QRandomGenerator gerador(7);
    for (int y = 0; y < h; ++y) {
        auto *linha = reinterpret_cast<quint32 *>(img.scanLine(y));
        for (int x = 0; x < w; ++x)
            linha[x] = 0xFF000000u | (gerador.generate() & 0xFFFFFFu);
    }
    return img;
}

void gravar(const QString &pArquivo, const QByteArray &pBytes)
{
    QFile f(pArquivo);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(pBytes);
}

// A picture file of exactly pTamanho bytes: the decoders stop at the end of
// the picture's data and ignore what follows.
QByteArray preenchido(QByteArray pBytes, qint64 pTamanho)
{
    pBytes.append(QByteArray(pTamanho - pBytes.size(), '\0'));
    return pBytes;
}

QSize tamanhoDoArquivo(const QString &pArquivo)
{
    return QImageReader(pArquivo).size();
}

QSize tamanhoDosBytes(const QByteArray &pBytes)
{
    QImage img;
    img.loadFromData(pBytes);
    return img.size();
}

// Product and temporary folders of the test's own.
class PastasProprias
{
public:
    PastasProprias() : FTmpAntes(qgetenv("TMPDIR")), FProdutoAntes(PathSistema())
    {
        QDir().mkpath(FRaiz.path() + QStringLiteral("/tmp"));
        qputenv("TMPDIR", (FRaiz.path() + QStringLiteral("/tmp")).toLocal8Bit());
        SetPathSistema(FRaiz.path() + QStringLiteral("/produto/"));
    }
    ~PastasProprias()
    {
        qputenv("TMPDIR", FTmpAntes);
        SetPathSistema(FProdutoAntes);
    }
    QString Arquivo(const QString &pNome) const { return FRaiz.path() + u'/' + pNome; }

private:
    QTemporaryDir FRaiz;
    QByteArray FTmpAntes;
    QString FProdutoAntes;
};

class TabelaFotos
{
public:
    TabelaFotos()
    {
        FTabela.FieldDefs().Add("FOTO", TFieldType::ftBlob);
        FTabela.CreateDataSet();
        FTabela.Append();
    }
    TField *Campo(const QByteArray &pBytes)
    {
        TField *f = FTabela.FieldByName(QStringLiteral("FOTO"));
        if (pBytes.isNull())
            f->Clear();
        else
            f->SetAsBytes(pBytes);
        return f;
    }
    TField *Campo() { return FTabela.FieldByName(QStringLiteral("FOTO")); }

private:
    TMemTable FTabela;
};

TEST(TPF_Imagem, FindGraphicClassFollowsTheSignatureTableAndNeeds44Bytes)
{
    QByteArray emf(44, '\0');
    emf[0] = 1;
    emf.replace(40, 4, " EMF");
    QByteArray icone(44, '\0');
    icone[2] = 1;
    struct Caso
    {
        const char *nome;
        QByteArray inicio;
        TGraphicClass classe;
    };
    const Caso casos[] = {
        {"TIFF II", QByteArray("II\x2A\x00", 4), TGraphicClass::gcWICImage},
        {"BMP", "BM", TGraphicClass::gcBitmap},
        {"TIFF MM", QByteArray("MM\x00\x2A", 4), TGraphicClass::gcWICImage},
        {"JPEG", "\xFF\xD8", TGraphicClass::gcJPEGImage},
        {"PNG", "\x89PNG\r\n\x1A\n", TGraphicClass::gcPngImage},
        {"WMF", "\xD7\xCD\xC6\x9A", TGraphicClass::gcMetafile},
        {"EMF", emf, TGraphicClass::gcMetafile},
        {"GIF", "GIF89a", TGraphicClass::gcGIFImage},
        {"ICO", icone, TGraphicClass::gcIcon},
        {"desconhecido", "XYZW", TGraphicClass::gcNenhuma},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nome);
        QByteArray dados = c.inicio;
        dados.append(QByteArray(44 - dados.size(), '\x07'));
        TGraphicClass classe = TGraphicClass::gcJPEGImage;
        EXPECT_EQ(TPF_Imagem::FindGraphicClass(dados, classe), c.classe != TGraphicClass::gcNenhuma);
        EXPECT_EQ(classe, c.classe);
        // One byte short of 44 is never a picture.
        EXPECT_FALSE(TPF_Imagem::FindGraphicClass(dados.left(43), classe));
        EXPECT_EQ(classe, TGraphicClass::gcNenhuma);
    }
}

TEST(TPF_Imagem, TheBlobCacheShowsPicturesOver100BytesAndWritesEachContentOnce)
{
    PastasProprias pastas;
    TabelaFotos tabela;
    const QByteArray png = codificar(lisa(3, 2), "png");
    ASSERT_LE(png.size(), 100);

    QImage imagem = lisa(5, 5);
    EXPECT_TRUE(TPF_Imagem::ImageLoadFromDB(tabela.Campo(QByteArray()), imagem).isEmpty());
    EXPECT_TRUE(imagem.isNull());

    imagem = lisa(5, 5);
    EXPECT_TRUE(TPF_Imagem::ImageLoadFromDB(tabela.Campo(preenchido(png, 100)), imagem).isEmpty());
    EXPECT_TRUE(imagem.isNull());
    EXPECT_FALSE(QDir(TPF_Imagem::PastaImgTemp()).exists() && !QDir(TPF_Imagem::PastaImgTemp()).isEmpty());

    const QByteArray com101 = preenchido(png, 101);
    const QString caminho = TPF_Imagem::ImageLoadFromDB(tabela.Campo(com101), imagem);
    ASSERT_FALSE(caminho.isEmpty());
    EXPECT_TRUE(caminho.startsWith(PathSistema() + QStringLiteral("ImgTemp/")));
    EXPECT_TRUE(caminho.endsWith(QStringLiteral(".jpg")));
    EXPECT_EQ(imagem.size(), QSize(3, 2));
    QFile cache(caminho);
    ASSERT_TRUE(cache.open(QIODevice::ReadOnly));
    EXPECT_EQ(cache.readAll(), com101);
    cache.close();

    // The same content again: the same file, never written a second time.
    gravar(caminho, preenchido(codificar(lisa(4, 4), "png"), 150));
    TabelaFotos outra;
    EXPECT_EQ(TPF_Imagem::ImageLoadFromDB(outra.Campo(com101), imagem), caminho);
    EXPECT_EQ(imagem.size(), QSize(4, 4));
    EXPECT_EQ(QDir(TPF_Imagem::PastaImgTemp()).entryList(QDir::Files).size(), 1);
}

TEST(TPF_Imagem, PicturesThatDifferOnlyInBytesAbove127GetTheirOwnCacheFiles)
{
    PastasProprias pastas;
    TabelaFotos tabela;
    QByteArray a = preenchido(codificar(lisa(3, 2, Qt::red), "png"), 200);
    QByteArray b = a;
    a[150] = char(0x80);
    b[150] = char(0xFF);
    QImage imagem;
    const QString ca = TPF_Imagem::ImageLoadFromDB(tabela.Campo(a), imagem);
    const QString cb = TPF_Imagem::ImageLoadFromDB(tabela.Campo(b), imagem);
    EXPECT_NE(ca, cb);
    EXPECT_EQ(QDir(TPF_Imagem::PastaImgTemp()).entryList(QDir::Files).size(), 2);
}

class ControleImagemFalso : public IPDVImageControl
{
public:
    void Clear() override { Chamadas << QStringLiteral("Clear"); }
    void LoadFromFile(const QString &pFileName) override { Chamadas << pFileName; }
    QStringList Chamadas;
};

TEST(TPF_Imagem, TheTouchImageControlIsClearedOrGivenTheCacheFile)
{
    PastasProprias pastas;
    TabelaFotos tabela;
    ControleImagemFalso controle;
    EXPECT_TRUE(TPF_Imagem::ImageLoadFromDB(tabela.Campo(QByteArray()), &controle).isEmpty());
    EXPECT_TRUE(TPF_Imagem::ImageLoadFromDB(tabela.Campo(QByteArray(100, 'x')), &controle).isEmpty());
    const QString caminho = TPF_Imagem::ImageLoadFromDB(tabela.Campo(QByteArray(101, 'x')), &controle);
    EXPECT_EQ(controle.Chamadas, (QStringList{QStringLiteral("Clear"), QStringLiteral("Clear"), caminho}));
    EXPECT_TRUE(QFileInfo::exists(caminho));
}

TEST(TPF_Imagem, TheDecodedBlobNeedsAKnownSignature)
{
    TabelaFotos tabela;
    const QImage png = TPF_Imagem::ImageLoadFromDB(tabela.Campo(codificar(lisa(6, 4), "png")));
    EXPECT_EQ(png.size(), QSize(6, 4));
    for (const QByteArray &invalido : {QByteArray(), QByteArray(200, 'z'), codificar(lisa(6, 4), "png").left(43)}) {
        try {
            TPF_Imagem::ImageLoadFromDB(tabela.Campo(invalido));
            ADD_FAILURE() << "no exception";
        } catch (const TExceptionValidacao &e) {
            EXPECT_EQ(e.Message(), QStringLiteral("Imagem Inválida!"));
        }
    }
    QByteArray wmf("\xD7\xCD\xC6\x9A", 4);
    wmf.append(QByteArray(60, '\0'));
    EXPECT_THROW(TPF_Imagem::ImageLoadFromDB(tabela.Campo(wmf)), TExceptionRecursoNaoDisponivel);

    const QImage reduzida = TPF_Imagem::ImageLoadFromDBCompress(tabela.Campo(codificar(lisa(400, 100), "jpeg")), 200, 80);
    EXPECT_EQ(reduzida.size(), QSize(200, 50));
    const QImage pngReduzida = TPF_Imagem::ImageLoadFromDBCompress(tabela.Campo(codificar(lisa(300, 90), "png")), 100, 50);
    EXPECT_EQ(pngReduzida.size(), QSize(100, 30));
}

TEST(TPF_Imagem, TheSizeBudgetKeepsFilesUpTo10MiBAndNarrowsLargerOnesBy100PixelsAPass)
{
    PastasProprias pastas;
    EXPECT_THROW(TPF_Imagem::VerificaTamanhoMaximo(pastas.Arquivo(QStringLiteral("nada.jpg"))), TExceptionValidacao);

    const QByteArray jpeg = codificar(ruido(1000, 500), "jpeg", 90);
    const QString exato = pastas.Arquivo(QStringLiteral("exato.jpg"));
    gravar(exato, preenchido(jpeg, TPF_Imagem::TamanhoMaximo));
    EXPECT_EQ(TPF_Imagem::VerificaTamanhoMaximo(exato), exato);

    const QString maior = pastas.Arquivo(QStringLiteral("maior.jpg"));
    gravar(maior, preenchido(jpeg, TPF_Imagem::TamanhoMaximo + 1));
    const QString reduzido = TPF_Imagem::VerificaTamanhoMaximo(maior);
    EXPECT_EQ(QFileInfo(reduzido).fileName(), QStringLiteral("Converted_maior.jpg"));
    EXPECT_EQ(tamanhoDoArquivo(reduzido), QSize(900, 450));

    // With a budget that one pass does not meet, each pass narrows the
    // previous pass's output by 100 more pixels.
    const QString ruidoso = pastas.Arquivo(QStringLiteral("ruido.png"));
    gravar(ruidoso, codificar(ruido(1000, 400), "png"));
    const qint64 limite = QFileInfo(ruidoso).size() / 2;
    const QString final = TPF_Imagem::VerificaTamanhoMaximo(ruidoso, limite);
    EXPECT_LE(QFileInfo(final).size(), limite);
    const int passes = QFileInfo(final).fileName().count(QStringLiteral("Converted_"));
    ASSERT_GE(passes, 2);
    EXPECT_EQ(tamanhoDoArquivo(final).width(), 1000 - 100 * passes);
    const QString anterior = TPF_Sistema::GetTempDir() + QStringLiteral("Converted_").repeated(passes - 1) + "ruido.png";
    EXPECT_GT(QFileInfo(anterior).size(), limite);

    // A budget no width meets ends with a message, not a picture of no size.
    const QString estreita = pastas.Arquivo(QStringLiteral("estreita.png"));
    gravar(estreita, codificar(ruido(250, 100), "png"));
    EXPECT_THROW(TPF_Imagem::VerificaTamanhoMaximo(estreita, 10), TExceptionValidacao);
}

TEST(TPF_Imagem, StoredReducedPicturesFollowThe600PixelRule)
{
    PastasProprias pastas;
    struct Caso
    {
        QSize origem, armazenado;
    };
    const Caso casos[] = {
        {{2000, 1000}, {1200, 600}},
        {{800, 600}, {800, 600}},
        {{1000, 300}, {2000, 600}},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(QStringLiteral("%1x%2").arg(c.origem.width()).arg(c.origem.height()).toStdString());
        const QString arquivo = pastas.Arquivo(QStringLiteral("foto.jpg"));
        gravar(arquivo, codificar(lisa(c.origem.width(), c.origem.height()), "jpeg"));
        TabelaFotos tabela;
        TPF_Imagem::ImageSaveToDBCompressed(arquivo, tabela.Campo());
        EXPECT_EQ(tamanhoDosBytes(tabela.Campo()->AsBytes()), c.armazenado);
        EXPECT_EQ(tamanhoDoArquivo(TPF_Imagem::CarregaImagemReduzida(arquivo)), c.armazenado);
    }
    TabelaFotos tabela;
    EXPECT_THROW(TPF_Imagem::ImageSaveToDB(pastas.Arquivo(QStringLiteral("sumiu.png")), tabela.Campo()),
                 TExceptionValidacao);
    const QString png = pastas.Arquivo(QStringLiteral("logo.png"));
    const QByteArray bytesPng = codificar(lisa(30, 20), "png");
    gravar(png, bytesPng);
    TPF_Imagem::ImageSaveToDB(png, tabela.Campo());
    EXPECT_EQ(tabela.Campo()->AsBytes(), bytesPng);
}

TEST(TPF_Imagem, ConversionWidensOnlyWhenAskedAndAppliesTheCameraOrientation)
{
    PastasProprias pastas;
    const QString arquivo = pastas.Arquivo(QStringLiteral("estreita.jpg"));
    gravar(arquivo, codificar(lisa(300, 150), "jpeg"));
    const QString mantida = TPF_Imagem::ImageenConvert(arquivo, 600, false);
    EXPECT_EQ(mantida, TPF_Sistema::GetTempDir() + QStringLiteral("Converted_estreita.jpg"));
    EXPECT_EQ(tamanhoDoArquivo(mantida), QSize(300, 150));
    EXPECT_TRUE(QFileInfo::exists(TPF_Sistema::GetTempDir() + QStringLiteral("AdjustOrientationestreita.jpg")));
    EXPECT_EQ(tamanhoDoArquivo(TPF_Imagem::ImageenConvert(arquivo, 600, true)), QSize(600, 300));
    EXPECT_EQ(tamanhoDoArquivo(TPF_Imagem::ImageenConvert(arquivo, 100, false)), QSize(100, 50));

    // A photo taken with the camera turned: stored 40 x 20 with the EXIF
    // orientation "rotate 90", shown (and converted) 20 x 40.
    const QString girada = pastas.Arquivo(QStringLiteral("girada.jpg"));
    QByteArray jpeg = codificar(lisa(40, 20), "jpeg");
    const QByteArray exif("\xFF\xE1\x00\x22"
                          "Exif\x00\x00"
                          "II\x2A\x00\x08\x00\x00\x00"
                          "\x01\x00"
                          "\x12\x01\x03\x00\x01\x00\x00\x00\x06\x00\x00\x00"
                          "\x00\x00\x00\x00",
                          36);
    jpeg.insert(2, exif);
    gravar(girada, jpeg);
    ASSERT_EQ(QImageReader(girada).transformation(), QImageIOHandler::TransformationRotate90);
    EXPECT_EQ(tamanhoDoArquivo(TPF_Imagem::ImageenConvert(girada, 1000, false)), QSize(20, 40));
}

TEST(TPF_Imagem, OversizedLogosAreReencodedWithinTheirBox)
{
    PastasProprias pastas;
    const QString destino = pastas.Arquivo(QStringLiteral("saida/logo_normalizado.jpg"));
    struct Caso
    {
        const char *nome;
        QSize tamanho;
        qint64 bytes; // 0: as encoded
        bool reencoda;
        QSize resultado;
    };
    const Caso casos[] = {
        {"larga", {1600, 400}, 0, true, {800, 200}},
        {"pesada", {400, 200}, 600'000, true, {400, 200}},
        {"pequena", {400, 200}, 100'000, false, {400, 200}},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nome);
        const QString origem = pastas.Arquivo(QStringLiteral("logo.png"));
        const QByteArray png = codificar(lisa(c.tamanho.width(), c.tamanho.height()), "png");
        gravar(origem, c.bytes ? preenchido(png, c.bytes) : png);
        QFile::remove(destino);
        const QString r = TPF_Imagem::NormalizarImagemSeMaior(origem, destino, 800, 300, 512'000, 85);
        EXPECT_EQ(r, c.reencoda ? destino : origem);
        EXPECT_EQ(tamanhoDoArquivo(r), c.resultado);
        if (c.reencoda)
            EXPECT_EQ(QImageReader(r).format(), QByteArray("jpeg"));
    }
    const QString ausente = pastas.Arquivo(QStringLiteral("ausente.png"));
    EXPECT_EQ(TPF_Imagem::NormalizarImagemSeMaior(ausente, destino, 800, 300, 512'000, 85), ausente);
}

TEST(TPF_Imagem, HeightResizeOnlyShrinks)
{
    QImage alta = lisa(300, 400);
    TPF_Imagem::ImageResize(alta, 200);
    EXPECT_EQ(alta.size(), QSize(150, 200));
    QImage baixa = lisa(300, 100);
    TPF_Imagem::ImageResize(baixa, 200);
    EXPECT_EQ(baixa.size(), QSize(300, 100));
}

TEST(TPF_Imagem, Base64SignaturesAndDataUris)
{
    struct Caso
    {
        const char *texto;
        const char *extensao;
    };
    const Caso casos[] = {
        {"iVBORw0KGgo.../9j/", "PNG"}, {"xx/9j/4AAQ", "JPG"}, {"R0lGODlhAQ", "GIF"}, {"R0lGODdhAQ", "GIF"},
        {"JVBERi0xLjQ", "PDF"},        {"iVBORw0KGgoJVBERi0", "PDF"}, {"semassinatura", ""},
    };
    for (const Caso &c : casos)
        EXPECT_EQ(TPF_Imagem::GetExtensionFromBase64(QString::fromLatin1(c.texto)), QString::fromLatin1(c.extensao))
            << c.texto;

    PastasProprias pastas;
    const QString logo = pastas.Arquivo(QStringLiteral("logo.JPG"));
    const QByteArray bytes = codificar(lisa(4, 4), "jpeg");
    gravar(logo, bytes);
    EXPECT_EQ(TPF_Imagem::ImageToBase64Encoding(logo, true),
              QStringLiteral("data:image/JPG;base64,") + QString::fromLatin1(bytes.toBase64()));
    EXPECT_EQ(TPF_Imagem::ImageToBase64Encoding(logo, false), QString::fromLatin1(bytes.toBase64()));
    EXPECT_EQ(TPF_Imagem::ImageToBase64Encoding(pastas.Arquivo(QStringLiteral("x.png")), true), QString());
    const QImage bmp = TPF_Imagem::convertBase64ToBitmap(QString::fromLatin1(codificar(lisa(5, 3), "bmp").toBase64()));
    EXPECT_EQ(bmp.size(), QSize(5, 3));
}

TEST(TPF_Imagem, JpegLoadersReportMissingFilesTheirOwnWay)
{
    PastasProprias pastas;
    QImage img;
    EXPECT_THROW(TPF_Imagem::JPEGLoad(pastas.Arquivo(QStringLiteral("x.jpg")), img), EAbort);
    EXPECT_THROW(TPF_Imagem::JPEGLoadImagem(pastas.Arquivo(QStringLiteral("x.jpg")), img), TExceptionValidacao);
    TabelaFotos tabela;
    img = lisa(2, 2);
    TPF_Imagem::JPEGLoadFromDB(tabela.Campo(QByteArray()), img);
    EXPECT_TRUE(img.isNull());
    TPF_Imagem::JPEGLoadFromDB(tabela.Campo(codificar(lisa(9, 7), "jpeg")), img);
    EXPECT_EQ(img.size(), QSize(9, 7));
}

class TPF_ImagemLogoTest : public DatabaseTest
{
protected:
    void executar(const QString &pSQL, const QVariantList &pValores = {})
    {
        BD->Transaction()->StartTransaction();
        BD->ExecuteSQL(BD->Transaction(), pSQL, pValores);
        BD->Transaction()->Commit();
    }
    void lerComTransacao(const std::function<void(TAbsTransaction *)> &pPasso)
    {
        std::unique_ptr<TAbsTransaction> t(BD->GetNewAbsTransaction());
        pPasso(t.get());
    }
};

TEST_F(TPF_ImagemLogoTest, TheLogoReadersReadTheirColumnOfTheCompany)
{
    PastasProprias pastas;
    executar(QStringLiteral("insert into PARAMETROS_IMPRESSO (ID, FK_EMPRESA, LOGO, NFE_LOGO_EMPRESA) values (1, 3, ?, ?)"),
             {codificar(ruido(20, 10), "png"), codificar(lisa(30, 15), "jpeg")});
    executar(QStringLiteral("insert into PARAMETROS_IMPRESSO (ID, FK_EMPRESA) values (2, 4)"));
    lerComTransacao([](TAbsTransaction *t) {
        QImage logo;
        TPF_Imagem::GetLogoEmpresa(3, logo, t);
        EXPECT_EQ(logo.size(), QSize(20, 10));
        TPF_Imagem::GetLogoFiscalEmpresa(3, logo, t);
        EXPECT_EQ(logo.size(), QSize(30, 15));
        for (int empresa : {4, 99}) {
            logo = lisa(1, 1);
            TPF_Imagem::GetLogoEmpresa(empresa, logo, t);
            EXPECT_TRUE(logo.isNull()) << empresa;
        }
    });
}

TEST_F(TPF_ImagemLogoTest, TheDailyLogoCacheReadsTheDatabaseOnceADayAndForgetsAfterAWeek)
{
    PastasProprias pastas;
    QDir().mkpath(TPF_Imagem::PastaLogoCacheDiario());
    const auto antigo = [](const QString &pNome, int pDias) {
        const QString arquivo = TPF_Imagem::PastaLogoCacheDiario() + pNome;
        gravar(arquivo, codificar(lisa(2, 2), "jpeg"));
        QFile f(arquivo);
        f.open(QIODevice::ReadWrite);
        f.setFileTime(QDateTime::currentDateTime().addDays(-pDias), QFileDevice::FileModificationTime);
        return arquivo;
    };
    const QString oitoDias = antigo(QStringLiteral("Logo_3_velho.jpg"), 8);
    const QString seteDias = antigo(QStringLiteral("Logo_3_recente.jpg"), 7);

    lerComTransacao([&](TAbsTransaction *t) {
        QImage logo;
        // No logo yet: nothing is cached, so the next call asks again.
        TPF_Imagem::GetLogoEmpresaComCacheDiario(3, logo, t);
        EXPECT_TRUE(logo.isNull());
        EXPECT_FALSE(QFileInfo::exists(TPF_Imagem::ArquivoLogoCacheDiario(3)));
        EXPECT_FALSE(QFileInfo::exists(oitoDias));
        EXPECT_TRUE(QFileInfo::exists(seteDias));

        executar(QStringLiteral("insert into PARAMETROS_IMPRESSO (ID, FK_EMPRESA, LOGO) values (1, 3, ?)"),
                 {codificar(ruido(20, 10), "png")});
        TPF_Imagem::GetLogoEmpresaComCacheDiario(3, logo, t);
        EXPECT_EQ(logo.size(), QSize(20, 10));
        const QString hoje = TPF_Imagem::ArquivoLogoCacheDiario(3);
        EXPECT_EQ(QFileInfo(hoje).fileName(),
                  QStringLiteral("Logo_3_%1.jpg").arg(QDate::currentDate().toString(QStringLiteral("yyyy.MM.dd"))));
        EXPECT_TRUE(QFileInfo::exists(hoje));

        // Today's file answers without the database.
        executar(QStringLiteral("delete from PARAMETROS_IMPRESSO"));
        logo = QImage();
        TPF_Imagem::GetLogoEmpresaComCacheDiario(3, logo, t);
        EXPECT_EQ(logo.size(), QSize(20, 10));
    });
}

} // namespace
