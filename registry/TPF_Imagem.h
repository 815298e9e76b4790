#pragma once
// Picture files for blob fields: a resampled copy for storage and the
// plain store of a file into a field.

#include <QString>

class TField;

class TPF_Imagem
{
public:
    TPF_Imagem() = delete;

    // Reads pOrigem (turned upright from its EXIF orientation), scales it to
    // pLargura pixels wide keeping the proportion and writes it as JPEG of
    // quality pQualidade to pDestino. Raises TExceptionValidacao when the
    // file is not a readable picture or the copy cannot be written.
    static void ImageenConvert(const QString &pOrigem, const QString &pDestino, int pLargura, int pQualidade = 85);
    // The file's bytes, unchanged, into the blob field.
    static void ImageSaveToDB(const QString &pArquivo, TField *pCampo);
};
