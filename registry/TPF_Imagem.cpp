#include "registry/TPF_Imagem.h"
#include "core/types/Exceptions.h"
#include "platform/dataset/TField.h"

#include <QFile>
#include <QImage>
#include <QImageReader>
#include <QImageWriter>

void TPF_Imagem::ImageenConvert(const QString &pOrigem, const QString &pDestino, int pLargura, int pQualidade)
{
    QImageReader leitor(pOrigem);
    leitor.setAutoTransform(true);
    const QImage imagem = leitor.read();
    if (imagem.isNull())
        throw TExceptionValidacao(QStringLiteral("Não foi possível ler a imagem: ") + leitor.errorString());
    const QImage copia = imagem.scaledToWidth(pLargura, Qt::SmoothTransformation);
    QImageWriter escritor(pDestino, "jpg");
    escritor.setQuality(pQualidade);
    if (!escritor.write(copia.convertToFormat(QImage::Format_RGB32)))
        throw TExceptionValidacao(QStringLiteral("Não foi possível gravar a imagem: ") + escritor.errorString());
}

void TPF_Imagem::ImageSaveToDB(const QString &pArquivo, TField *pCampo)
{
    QFile arquivo(pArquivo);
    if (!arquivo.open(QIODevice::ReadOnly))
        throw TExceptionValidacao(QStringLiteral("Não foi possível ler o arquivo: ") + pArquivo);
    pCampo->SetAsBytes(arquivo.readAll());
}
