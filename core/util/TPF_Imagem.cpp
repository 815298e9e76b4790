#include "core/util/TPF_Imagem.h"

#include "core/data/TAbsDataBase.h"
#include "core/data/TAbsQuery.h"
#include "core/data/TAbsTransaction.h"
#include "core/data/TBaseDadosPadrao.h"
#include "core/data/TFieldHelper.h"
#include "core/types/Constante.h"
#include "core/types/Exceptions.h"
#include "core/types/IPDVImageControl.h"
#include "core/util/TPF_Sistema.h"
#include "platform/dataset/DataSetExceptions.h"
#include "platform/dataset/TField.h"
#include "platform/db/TFbParams.h"

#include <QBuffer>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QImageReader>
#include <QImageWriter>
#include <QPainter>
#include <QSaveFile>

#include <algorithm>
#include <cmath>
#include <cstring>

namespace {

const QString kMsgImagemInvalida = QStringLiteral("Imagem Inválida!");
const QString kMsgArquivoNaoEncontrado = QStringLiteral("Arquivo não encontrado!");

// Qt's PNG writer takes a quality (100: no compression, 0: the most) that it
// maps to the zlib level as (100 - quality) * 9 / 91; this is its inverse.
int qualidadePng(int pNivel)
{
    pNivel = std::clamp(pNivel, 0, 9);
    return 100 - int(std::ceil(pNivel * 91.0 / 9.0));
}

bool ehPng(const QString &pArquivo)
{
    return QFileInfo(pArquivo).suffix().compare(QLatin1String("PNG"), Qt::CaseInsensitive) == 0;
}

QImage lerArquivo(const QString &pArquivo, const QByteArray &pFormato = {}, bool pOrientar = false)
{
    QImageReader leitor(pArquivo, pFormato);
    leitor.setAutoTransform(pOrientar);
    // A file named for one format but holding another is still read.
    leitor.setDecideFormatFromContent(pFormato.isEmpty());
    QImage imagem = leitor.read();
    if (imagem.isNull())
        throw Exception(QStringLiteral("%1: %2").arg(QFileInfo(pArquivo).fileName(), leitor.errorString()));
    return imagem;
}

void gravarArquivo(const QImage &pImagem, const QString &pArquivo, const QByteArray &pFormato, int pQualidade)
{
    QImageWriter escritor(pArquivo, pFormato);
    escritor.setQuality(pQualidade);
    if (!escritor.write(pImagem))
        throw Exception(QStringLiteral("%1: %2").arg(QFileInfo(pArquivo).fileName(), escritor.errorString()));
}

QByteArray formatoPorExtensao(const QString &pArquivo)
{
    const QByteArray sufixo = QFileInfo(pArquivo).suffix().toLower().toLatin1();
    return sufixo == "jpg" || sufixo == "jpe" ? QByteArray("jpeg") : sufixo;
}

int qualidadePorExtensao(const QString &pArquivo, int pQualidadeJpeg)
{
    return ehPng(pArquivo) ? qualidadePng(3) : pQualidadeJpeg;
}

QByteArray formatoDaClasse(TGraphicClass pClasse)
{
    switch (pClasse) {
    case TGraphicClass::gcWICImage: return "tiff";
    case TGraphicClass::gcBitmap: return "bmp";
    case TGraphicClass::gcJPEGImage: return "jpeg";
    case TGraphicClass::gcPngImage: return "png";
    case TGraphicClass::gcGIFImage: return "gif";
    case TGraphicClass::gcIcon: return "ico";
    default: return {};
    }
}

// The class of a stored picture; unknown data is "Imagem Inválida!" and a
// metafile, which nothing here can draw, is reported as not available.
TGraphicClass classeDoBlob(const QByteArray &pDados)
{
    TGraphicClass classe = TGraphicClass::gcNenhuma;
    if (!TPF_Imagem::FindGraphicClass(pDados, classe))
        throw TExceptionValidacao(kMsgImagemInvalida);
    if (classe == TGraphicClass::gcMetafile)
        throw TExceptionRecursoNaoDisponivel(QStringLiteral("Imagens no formato metarquivo do Windows não são suportadas."));
    return classe;
}

QImage decodificar(const QByteArray &pDados, TGraphicClass pClasse)
{
    QImage imagem;
    if (!imagem.loadFromData(pDados, formatoDaClasse(pClasse).constData()) && !imagem.loadFromData(pDados))
        throw TExceptionValidacao(kMsgImagemInvalida);
    return imagem;
}

// The cache file of a blob's content. The digest is taken over the bytes
// themselves: a digest of the blob as text would fold every byte above 127
// into one character and give different pictures the same file.
QString arquivoCacheBlob(const QByteArray &pDados)
{
    const QByteArray md5 = QCryptographicHash::hash(pDados, QCryptographicHash::Md5).toHex();
    return TPF_Imagem::PastaImgTemp() + QString::fromLatin1(md5) + QStringLiteral(".jpg");
}

// Writes the blob to its cache file unless a file of that name exists. The
// bytes reach the name at once (written aside, then renamed), so another
// screen or process never reads half a file.
QString gravarCacheBlob(const QByteArray &pDados)
{
    const QString arquivo = arquivoCacheBlob(pDados);
    QDir().mkpath(TPF_Imagem::PastaImgTemp());
    if (!QFileInfo::exists(arquivo)) {
        QSaveFile f(arquivo);
        if (!f.open(QIODevice::WriteOnly) || f.write(pDados) != pDados.size() || !f.commit())
            throw Exception(QStringLiteral("Não foi possível gravar a imagem em cache: %1").arg(arquivo));
    }
    return arquivo;
}

QByteArray lerBytes(const QString &pArquivo)
{
    QFile f(pArquivo);
    if (!f.open(QIODevice::ReadOnly))
        throw Exception(QStringLiteral("Não foi possível ler o arquivo %1").arg(pArquivo));
    return f.readAll();
}

// The 600-pixel rule of pictures printed or stored reduced.
QImage regra600(const QImage &pImagem)
{
    const int w = pImagem.width(), h = pImagem.height();
    if ((w <= 800 && h <= 600) || w <= 0 || h <= 0)
        return pImagem;
    const int novaLargura = w * 600 / h;
    const int novaAltura = h * novaLargura / w;
    return pImagem.scaled(novaLargura, novaAltura, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

void lerLogo(const QString &pColuna, int pEmpresa, QImage &pPicture, TAbsTransaction *pTransaction)
{
    TAbsDataBase *bd = pTransaction && pTransaction->AbsDataBase() ? pTransaction->AbsDataBase()
                                                                   : TBaseDadosPadrao::BD();
    std::unique_ptr<TAbsTransaction> propria(bd->GetNewAbsTransaction());
    QImage logo;
    TBaseDadosPadrao::ComConsulta(propria.get(), [&](TAbsQuery &q) {
        q.SQL().SetText(QStringLiteral("select first 1 %1 from PARAMETROS_IMPRESSO where FK_EMPRESA = :FK_EMPRESA")
                            .arg(pColuna));
        q.ParamByName(QStringLiteral("FK_EMPRESA")).SetValue(pEmpresa);
        q.Open();
        q.First();
        if (!q.Eof())
            TPF_Imagem::ImageLoadFromDB(q.FieldByName(pColuna), logo);
    });
    pPicture = logo;
}

} // namespace

// Blob fields ---------------------------------------------------------------

QString TPF_Imagem::PastaImgTemp()
{
    return PathSistema() + QStringLiteral("ImgTemp/");
}

QString TPF_Imagem::ImageLoadFromDB(TField *pFieldImagem, QImage &pImagem)
{
    if (!pFieldImagem || pFieldImagem->IsNull()) {
        pImagem = QImage();
        return {};
    }
    const QByteArray dados = pFieldImagem->AsBytes();
    if (dados.size() <= TamanhoMinimoBlob) {
        pImagem = QImage();
        return {};
    }
    const QString arquivo = gravarCacheBlob(dados);
    // The cache keeps ".jpg" whatever the content: read by content.
    QImage imagem;
    imagem.loadFromData(lerBytes(arquivo));
    pImagem = imagem;
    return arquivo;
}

QString TPF_Imagem::ImageLoadFromDB(TField *pFieldImagem, IPDVImageControl *pImagem)
{
    if (!pImagem)
        return {};
    if (!pFieldImagem || pFieldImagem->IsNull() || pFieldImagem->AsBytes().size() <= TamanhoMinimoBlob) {
        pImagem->Clear();
        return {};
    }
    const QString arquivo = gravarCacheBlob(pFieldImagem->AsBytes());
    pImagem->LoadFromFile(arquivo);
    return arquivo;
}

QImage TPF_Imagem::ImageLoadFromDB(TField *pFieldImagem)
{
    const QByteArray dados = pFieldImagem ? pFieldImagem->AsBytes() : QByteArray();
    return decodificar(dados, classeDoBlob(dados));
}

QImage TPF_Imagem::ImageLoadFromDBCompress(TField *pFieldImagem, int pLargura, int pQualidade)
{
    const QByteArray dados = pFieldImagem ? pFieldImagem->AsBytes() : QByteArray();
    const TGraphicClass classe = classeDoBlob(dados);
    const QImage imagem = decodificar(dados, classe);
    const bool png = classe == TGraphicClass::gcPngImage;
    const int altura = imagem.width() > 0 ? pLargura * imagem.height() / imagem.width() : 0;
    const QImage reduzida = imagem.scaled(pLargura, altura, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    const int qualidade = png ? qualidadePng(10 - int(std::nearbyint(pQualidade / 10.0))) : pQualidade;
    QByteArray saida;
    QBuffer buffer(&saida);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter escritor(&buffer, png ? "png" : "jpeg");
    escritor.setQuality(qualidade);
    if (!escritor.write(reduzida))
        throw Exception(escritor.errorString());
    QImage resultado;
    resultado.loadFromData(saida, png ? "png" : "jpeg");
    return resultado;
}

void TPF_Imagem::ImageSaveToDB(const QString &pFileName, TField *pFieldImagem)
{
    const QString arquivo = VerificaTamanhoMaximo(pFileName);
    // The picture must decode; its file's bytes are its own format's encoding.
    lerArquivo(arquivo);
    pFieldImagem->SetAsBytes(lerBytes(arquivo));
}

void TPF_Imagem::ImageSaveToDBCompressed(const QString &pFileName, TField *pFieldImagem)
{
    const bool png = ehPng(pFileName);
    const QImage reduzida = regra600(lerArquivo(pFileName));
    const QString copia = TPF_Sistema::GetTempDir() + QFileInfo(pFileName).fileName();
    gravarArquivo(reduzida, copia, png ? "png" : "jpeg", png ? -1 : 100);
    ImageSaveToDB(copia, pFieldImagem);
}

void TPF_Imagem::ImageSaveToDBParamByName(const QString &pFieldName, TFbParam &pFieldImagem)
{
    lerArquivo(pFieldName);
    QFile f(pFieldName);
    if (!f.open(QIODevice::ReadOnly))
        throw Exception(QStringLiteral("Não foi possível ler o arquivo %1").arg(pFieldName));
    TFDParamHelper::CarregaStream(pFieldImagem, f, TFieldType::ftBlob);
}

// Files ------------------------------------------------------------------------

QString TPF_Imagem::VerificaTamanhoMaximo(const QString &pFileName, qint64 pLimite)
{
    if (!QFileInfo::exists(pFileName))
        throw TExceptionValidacao(kMsgArquivoNaoEncontrado);
    int largura = lerArquivo(pFileName).width();
    QString atual = pFileName;
    while (QFileInfo(atual).size() > pLimite) {
        largura -= 100;
        // Narrowing stops at one pass of 100 pixels: a picture that does not
        // fit by then never will, and a width of zero or less has no picture.
        if (largura < 1)
            throw TExceptionValidacao(
                QStringLiteral("A imagem não pôde ser reduzida ao tamanho máximo permitido."));
        atual = ImageenConvert(atual, largura, true);
        if (atual.isEmpty())
            throw TExceptionValidacao(kMsgImagemInvalida);
    }
    return atual;
}

QString TPF_Imagem::ImageenConvert(const QString &pFileName, int pLargura, bool pComprimir)
{
    const QString nome = QFileInfo(pFileName).fileName();
    const QString temp = TPF_Sistema::GetTempDir();
    const QByteArray formato = formatoPorExtensao(pFileName);

    // The orientation recorded by the camera is applied once, into a copy
    // that no longer carries it.
    const QString orientada = temp + QStringLiteral("AdjustOrientation") + nome;
    gravarArquivo(lerArquivo(pFileName, {}, true), orientada, formato, 100);
    const QImage imagem = lerArquivo(orientada);

    QSize tamanho = imagem.size();
    int qualidade;
    if (pComprimir || imagem.width() >= pLargura) {
        qualidade = qualidadePorExtensao(pFileName, 90);
        if (imagem.width() == 0 || imagem.height() == 0)
            return {};
        tamanho = QSize(pLargura, pLargura * imagem.height() / imagem.width());
    } else {
        qualidade = qualidadePorExtensao(pFileName, 100);
    }
    const QImage convertida =
        tamanho == imagem.size() ? imagem
                                 : imagem.scaled(tamanho, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    const QString destino = temp + QStringLiteral("Converted_") + nome;
    gravarArquivo(convertida, destino, formato, qualidade);
    return destino;
}

QString TPF_Imagem::NormalizarImagemSeMaior(const QString &pFileName, const QString &pFileNameDestino,
                                            int pMaxLargura, int pMaxAltura, qint64 pMaxBytes, int pQualidade)
{
    if (!QFileInfo::exists(pFileName))
        return pFileName;
    const QImage imagem = lerArquivo(pFileName);
    const int w = imagem.width(), h = imagem.height();
    bool excede = w > pMaxLargura || h > pMaxAltura;
    if (!excede && pMaxBytes > 0)
        excede = QFileInfo(pFileName).size() > pMaxBytes;
    if (!excede || pMaxLargura <= 0 || pMaxAltura <= 0 || w <= 0 || h <= 0)
        return pFileName;

    const double escala = std::min({double(pMaxLargura) / w, double(pMaxAltura) / h, 1.0});
    const int novaLargura = std::max(1, int(std::nearbyint(w * escala)));
    const int novaAltura = std::max(1, int(std::nearbyint(h * escala)));
    QImage destino(novaLargura, novaAltura, QImage::Format_RGB888);
    destino.fill(Qt::white);
    {
        QPainter p(&destino);
        p.setRenderHint(QPainter::SmoothPixmapTransform);
        p.drawImage(QRect(0, 0, novaLargura, novaAltura), imagem);
    }
    QDir().mkpath(QFileInfo(pFileNameDestino).absolutePath());
    gravarArquivo(destino, pFileNameDestino, "jpeg", pQualidade);
    return pFileNameDestino;
}

QString TPF_Imagem::CarregaImagemReduzida(const QString &pPath)
{
    const QImage reduzida = regra600(lerArquivo(pPath, "jpeg"));
    const QString destino = TPF_Sistema::GetTempDir() + QStringLiteral("Converted_") + QFileInfo(pPath).fileName();
    gravarArquivo(reduzida, destino, "jpeg", 100);
    return destino;
}

// Pictures ----------------------------------------------------------------------

void TPF_Imagem::ImageResize(QImage &pFile, int pAltura)
{
    if (pAltura >= pFile.height() || pFile.height() <= 0)
        return;
    const int novaLargura = pFile.width() * pAltura / pFile.height();
    pFile = pFile.scaled(novaLargura, pAltura, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

void TPF_Imagem::ConvertToBitmap(const QImage &Source, QImage &Bitmap)
{
    QImage bitmap(Source.size(), QImage::Format_RGB32);
    bitmap.fill(Qt::white);
    {
        QPainter p(&bitmap);
        p.drawImage(0, 0, Source);
    }
    Bitmap = bitmap;
}

bool TPF_Imagem::FindGraphicClass(const char *Buffer, qint64 BufferSize, TGraphicClass &GraphicClass)
{
    GraphicClass = TGraphicClass::gcNenhuma;
    if (!Buffer || BufferSize < 44)
        return false;
    const auto *b = reinterpret_cast<const unsigned char *>(Buffer);
    const auto palavra = [b](int i) { return quint16(b[i] | (b[i + 1] << 8)); };
    const auto inicio = [b](const char *s, int n) { return std::memcmp(b, s, n) == 0; };
    const quint32 primeiro = quint32(b[0]) | quint32(b[1]) << 8 | quint32(b[2]) << 16 | quint32(b[3]) << 24;

    if (inicio("II", 2) && palavra(2) == 42)
        GraphicClass = TGraphicClass::gcWICImage;
    else if (inicio("BM", 2))
        GraphicClass = TGraphicClass::gcBitmap;
    else if (inicio("MM\x00\x2A", 4))
        GraphicClass = TGraphicClass::gcWICImage;
    else if (inicio("\xFF\xD8", 2))
        GraphicClass = TGraphicClass::gcJPEGImage;
    else if (inicio("\x89PNG\r\n\x1A\n", 8))
        GraphicClass = TGraphicClass::gcPngImage;
    else if (inicio("\xD7\xCD\xC6\x9A", 4))
        GraphicClass = TGraphicClass::gcMetafile;
    else if (primeiro == 1 && std::memcmp(b + 40, " EMF", 4) == 0)
        GraphicClass = TGraphicClass::gcMetafile;
    else if (inicio("GIF", 3))
        GraphicClass = TGraphicClass::gcGIFImage;
    else if (palavra(2) == 1)
        GraphicClass = TGraphicClass::gcIcon;
    return GraphicClass != TGraphicClass::gcNenhuma;
}

bool TPF_Imagem::FindGraphicClass(const QByteArray &Buffer, TGraphicClass &GraphicClass)
{
    return FindGraphicClass(Buffer.constData(), Buffer.size(), GraphicClass);
}

// Base64 ----------------------------------------------------------------------------

QString TPF_Imagem::GetExtensionFromBase64(const QString &pBase64)
{
    static const std::pair<QLatin1String, QLatin1String> assinaturas[] = {
        {QLatin1String("JVBERi0"), QLatin1String("PDF")},     {QLatin1String("R0lGODdh"), QLatin1String("GIF")},
        {QLatin1String("R0lGODlh"), QLatin1String("GIF")},    {QLatin1String("iVBORw0KGgo"), QLatin1String("PNG")},
        {QLatin1String("/9j/"), QLatin1String("JPG")},
    };
    for (const auto &[assinatura, extensao] : assinaturas)
        if (pBase64.contains(assinatura))
            return extensao;
    return {};
}

QString TPF_Imagem::ImageToBase64Encoding(const QString &pFileName, bool pMime)
{
    if (!QFileInfo::exists(pFileName))
        return {};
    const QString base64 = QString::fromLatin1(lerBytes(pFileName).toBase64());
    if (base64.isEmpty())
        return QStringLiteral("Error");
    if (!pMime)
        return base64;
    return QStringLiteral("data:image/") + QFileInfo(pFileName).suffix() + QStringLiteral(";base64,") + base64;
}

QImage TPF_Imagem::convertBase64ToBitmap(const QString &base64)
{
    QImage bitmap;
    bitmap.loadFromData(QByteArray::fromBase64(base64.toLatin1()), "bmp");
    return bitmap;
}

// Company logos ------------------------------------------------------------------------

void TPF_Imagem::GetLogoEmpresa(int pEmpresa, QImage &pPicture, TAbsTransaction *pTransaction)
{
    lerLogo(QStringLiteral("LOGO"), pEmpresa, pPicture, pTransaction);
}

void TPF_Imagem::GetLogoFiscalEmpresa(int pEmpresa, QImage &pPicture, TAbsTransaction *pTransaction)
{
    lerLogo(QStringLiteral("NFE_LOGO_EMPRESA"), pEmpresa, pPicture, pTransaction);
}

QString TPF_Imagem::PastaLogoCacheDiario()
{
    return TPF_Sistema::GetTempDir() + QStringLiteral("LogoEmpresaComCacheDiario/");
}

QString TPF_Imagem::ArquivoLogoCacheDiario(int pEmpresaID)
{
    return PastaLogoCacheDiario()
           + QString::asprintf("Logo_%d_%s.jpg", pEmpresaID,
                               qPrintable(QDate::currentDate().toString(QStringLiteral("yyyy.MM.dd"))));
}

void TPF_Imagem::GetLogoEmpresaComCacheDiario(int pEmpresaID, QImage &pPicture, TAbsTransaction *pTransaction)
{
    const QString pasta = PastaLogoCacheDiario();
    const QDateTime agora = QDateTime::currentDateTime();
    const QFileInfoList antigos = QDir(pasta).entryInfoList({QStringLiteral("*.jpg")}, QDir::Files);
    for (const QFileInfo &f : antigos)
        if (f.lastModified().date().daysTo(agora.date()) > 7)
            QFile::remove(f.absoluteFilePath());
    QDir().mkpath(pasta);

    const QString arquivo = ArquivoLogoCacheDiario(pEmpresaID);
    if (QFileInfo::exists(arquivo)) {
        pPicture = lerArquivo(arquivo);
        return;
    }
    GetLogoEmpresa(pEmpresaID, pPicture, pTransaction);
    // No logo, no file: the next call asks the database again.
    if (!pPicture.isNull())
        gravarArquivo(pPicture, arquivo, "jpeg", -1);
}

// JPEG ----------------------------------------------------------------------------------

void TPF_Imagem::JPEGLoad(const QString &pFileName, QImage &pPicture)
{
    if (!QFileInfo::exists(pFileName))
        throw EAbort(QString());
    pPicture = lerArquivo(pFileName, "jpeg");
}

void TPF_Imagem::JPEGLoadImagem(const QString &pFileName, QImage &pPicture)
{
    if (!QFileInfo::exists(pFileName))
        throw TExceptionValidacao(QStringLiteral("Arquivo de Imagem não Encontrado"));
    pPicture = lerArquivo(pFileName, "jpeg");
}

void TPF_Imagem::JPEGLoadFromDB(QIODevice &pStream, QImage &pImagem)
{
    if (pStream.size() == 0) {
        pImagem = QImage();
        return;
    }
    QImageReader leitor(&pStream, "jpeg");
    QImage imagem = leitor.read();
    if (imagem.isNull())
        throw Exception(leitor.errorString());
    pImagem = imagem;
}

void TPF_Imagem::JPEGLoadFromDB(TField *pFieldImagem, QImage &pImagem)
{
    if (!pFieldImagem || pFieldImagem->IsNull()) {
        pImagem = QImage();
        return;
    }
    QByteArray dados = pFieldImagem->AsBytes();
    QBuffer buffer(&dados);
    buffer.open(QIODevice::ReadOnly);
    JPEGLoadFromDB(buffer, pImagem);
}

void TPF_Imagem::JPEGSave(const QString &pFileName, const QImage &pPicture)
{
    gravarArquivo(pPicture, pFileName, "jpeg", -1);
}

void TPF_Imagem::JPEGSaveToDB(const QString &pFileName, TField *pFieldImagem)
{
    const QString arquivo = VerificaTamanhoMaximo(pFileName);
    lerArquivo(arquivo, "jpeg");
    pFieldImagem->SetAsBytes(lerBytes(arquivo));
}
