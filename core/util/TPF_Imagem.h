#pragma once
// Pictures between files, blob fields, query parameters and images: format
// detection by signature, the size budget of stored pictures, the disk cache
// of pictures read from blobs, company logos (with a daily cache), Base64
// and resizing for printing. Pictures are QImage; a blob field is a TField.
//
// Files written: the blob cache "ImgTemp/" in the product folder (one file
// per distinct content, named by its MD5, always ".jpg", never rewritten);
// the daily logo cache "LogoEmpresaComCacheDiario/" in the temporary folder
// (files older than 7 days deleted on each call); "Converted_<name>" and
// "AdjustOrientation<name>" copies in the temporary folder.
//
// Windows metafiles are recognised by their signature, but no reader for
// them exists here: reading one raises TExceptionRecursoNaoDisponivel.

#include <QByteArray>
#include <QString>

class QIODevice;
class QImage;
class IPDVImageControl;
class TAbsTransaction;
class TFbParam;
class TField;

// The kind of picture a signature names.
enum class TGraphicClass
{
    gcNenhuma,
    gcWICImage, // TIFF, either byte order
    gcBitmap,
    gcJPEGImage,
    gcPngImage,
    gcMetafile, // placeable or enhanced
    gcGIFImage,
    gcIcon,
};

class TPF_Imagem
{
public:
    TPF_Imagem() = delete;

    // The largest picture file stored in the database, in bytes.
    static constexpr qint64 TamanhoMaximo = 10'485'760;
    // Blobs of this many bytes or fewer hold no picture.
    static constexpr int TamanhoMinimoBlob = 100;

    // --- Blob fields ---
    // Shows a stored picture through the blob cache; returns the cache path
    // (empty for a null or too small blob, which clears the picture).
    static QString ImageLoadFromDB(TField *pFieldImagem, QImage &pImagem);
    static QString ImageLoadFromDB(TField *pFieldImagem, IPDVImageControl *pImagem);
    // The stored picture decoded; "Imagem Inválida!" for unknown data.
    static QImage ImageLoadFromDB(TField *pFieldImagem);
    // The stored picture resampled to pLargura wide (JPEG or PNG quality).
    static QImage ImageLoadFromDBCompress(TField *pFieldImagem, int pLargura, int pQualidade);
    // Stores a picture file (within the size budget) in the field.
    static void ImageSaveToDB(const QString &pFileName, TField *pFieldImagem);
    // Stores the 600-pixel-high copy of a picture file.
    static void ImageSaveToDBCompressed(const QString &pFileName, TField *pFieldImagem);
    // Sets the parameter's blob from a picture file.
    static void ImageSaveToDBParamByName(const QString &pFieldName, TFbParam &pFieldImagem);

    // --- Files ---
    // A file of at most pLimite bytes holding the picture: the file itself,
    // or copies at 100 pixels narrower each pass until one fits.
    static QString VerificaTamanhoMaximo(const QString &pFileName, qint64 pLimite = TamanhoMaximo);
    // The orientation-corrected, resampled copy "Converted_" + name in the
    // temporary folder; empty when the picture has no size.
    static QString ImageenConvert(const QString &pFileName, int pLargura, bool pComprimir);
    // Re-encodes an oversized picture as JPEG into pFileNameDestino and
    // returns that path; otherwise returns pFileName.
    static QString NormalizarImagemSeMaior(const QString &pFileName, const QString &pFileNameDestino,
                                           int pMaxLargura, int pMaxAltura, qint64 pMaxBytes, int pQualidade);
    // The JPEG copy "Converted_" + name brought to 600 pixels high when the
    // picture exceeds 800 x 600.
    static QString CarregaImagemReduzida(const QString &pPath);

    // --- Pictures ---
    // Scales the picture down to pAltura high (only when taller).
    static void ImageResize(QImage &pFile, int pAltura);
    // A 32-bit copy of Source drawn at 0,0.
    static void ConvertToBitmap(const QImage &Source, QImage &Bitmap);
    // The kind named by the buffer's first bytes; false under 44 bytes.
    static bool FindGraphicClass(const char *Buffer, qint64 BufferSize, TGraphicClass &GraphicClass);
    static bool FindGraphicClass(const QByteArray &Buffer, TGraphicClass &GraphicClass);

    // --- Base64 ---
    // "PDF", "GIF", "PNG" or "JPG" by the first signature of that order
    // found anywhere in the text; empty when none.
    static QString GetExtensionFromBase64(const QString &pBase64);
    // Base64 of the file (a "data:image/<ext>;base64," URI with pMime);
    // empty for a missing file.
    static QString ImageToBase64Encoding(const QString &pFileName, bool pMime);
    // A bitmap (BMP data) from Base64 text.
    static QImage convertBase64ToBitmap(const QString &base64);

    // --- Company logos (PARAMETROS_IMPRESSO) ---
    // pTransaction names the database; without one, the default database.
    static void GetLogoEmpresa(int pEmpresa, QImage &pPicture, TAbsTransaction *pTransaction);
    static void GetLogoFiscalEmpresa(int pEmpresa, QImage &pPicture, TAbsTransaction *pTransaction);
    // The logo through the daily cache of the temporary folder.
    static void GetLogoEmpresaComCacheDiario(int pEmpresaID, QImage &pPicture, TAbsTransaction *pTransaction);
    // The daily cache's folder (ends with a separator) and today's file name.
    static QString PastaLogoCacheDiario();
    static QString ArquivoLogoCacheDiario(int pEmpresaID);
    // The blob cache's folder (ends with a separator).
    static QString PastaImgTemp();

    // --- JPEG ---
    // A missing file raises EAbort (silent); otherwise loads it as JPEG.
    static void JPEGLoad(const QString &pFileName, QImage &pPicture);
    // Like JPEGLoad, but a missing file is "Arquivo de Imagem não Encontrado".
    static void JPEGLoadImagem(const QString &pFileName, QImage &pPicture);
    // An empty stream clears the picture; else a JPEG from its position.
    static void JPEGLoadFromDB(QIODevice &pStream, QImage &pImagem);
    // A null field clears the picture; else the field's JPEG.
    static void JPEGLoadFromDB(TField *pFieldImagem, QImage &pImagem);
    static void JPEGSave(const QString &pFileName, const QImage &pPicture);
    static void JPEGSaveToDB(const QString &pFileName, TField *pFieldImagem);
};
