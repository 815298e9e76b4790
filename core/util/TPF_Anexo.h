#pragma once
// Attachments kept in blob columns: the size limit every attachment screen
// enforces, and the merging of PDF files.

#include <QByteArray>
#include <QString>
#include <QStringList>

class TField;

class TPF_Anexo
{
public:
    TPF_Anexo() = delete;

    // 10 MB; a file of exactly this size is accepted.
    static constexpr qint64 TamanhoMaximo = 10485760;

    // The extension after the last "." (at most four characters, as the
    // attachment-kind columns hold); without a "." the first four characters.
    static QString GetExtensao(const QString &pFile);
    // True, or TExceptionValidacao for a missing file or one over the limit.
    static bool VerificaTamanhoMaximo(const QString &pFileName);
    // Loads the file into pAnexo and returns its name without folders. Over the
    // limit it raises after loading; the caller cancels its edit.
    static QString NewFile(const QString &pFileName, QByteArray &pAnexo);
    static QString NewFile(const QString &pFileName, TField &pAnexo);

    // Merges the PDF files in order into pFileNameDestino (overwritten); true
    // when the destination exists afterwards, false on any error.
    static bool UnitPDF(const QString &pArquivo1, const QString &pArquivo2, const QString &pFileNameDestino);
    static bool UnitPDFByList(const QStringList &pArquivos, const QString &pFileNameDestino);
};
