#pragma once
// Extracts a ZIP archive with its directory names, creating directories. The
// caller decides, file by file, whether an existing file is overwritten.
// Entries that would land outside the target folder (absolute names, "..")
// are refused.

#include <QString>
#include <QStringList>

#include <functional>

class TExtratorZip
{
public:
    // pSobrescrever: asked for every entry whose file already exists.
    using TDecisao = std::function<bool(const QString &pArquivo)>;

    // The files written; false when the archive cannot be read.
    static bool Extrair(const QString &pArquivoZip, const QString &pPastaDestino, const TDecisao &pSobrescrever,
                        QStringList *pGravados = nullptr);
};
