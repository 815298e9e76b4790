#include "ui/mainwindow/alerts/TAlertConteudo.h"

#include "core/types/Exceptions.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QSaveFile>
#include <QStringList>
#include <QUrl>

namespace {

const QString kImagemInvalida = QStringLiteral("Imagem inválida ou de tipo não permitido.");

// The declared type's family, or empty when the type is not allowed.
QString familia(const QString &pTipo)
{
    const QString t = pTipo.toLower();
    if (t == QLatin1String("png"))
        return QStringLiteral("png");
    if (t == QLatin1String("jpeg") || t == QLatin1String("jpg"))
        return QStringLiteral("jpeg");
    if (t == QLatin1String("gif"))
        return QStringLiteral("gif");
    if (t == QLatin1String("bmp"))
        return QStringLiteral("bmp");
    return {};
}

} // namespace

QString TAlertConteudo::ExtensaoPelaAssinatura(const QByteArray &pBytes)
{
    if (pBytes.startsWith(QByteArray("\x89PNG\r\n\x1a\n", 8)))
        return QStringLiteral("png");
    if (pBytes.startsWith(QByteArray("\xFF\xD8\xFF", 3)))
        return QStringLiteral("jpeg");
    if (pBytes.startsWith("GIF87a") || pBytes.startsWith("GIF89a"))
        return QStringLiteral("gif");
    if (pBytes.size() > 14 && pBytes.startsWith("BM"))
        return QStringLiteral("bmp");
    return {};
}

TAlertImagem TAlertConteudo::DecodificarImagem(const QString &pDados)
{
    const qsizetype virgula = pDados.indexOf(u',');
    const QString cabecalho = virgula < 0 ? QString() : pDados.left(virgula);
    const QString base64 = virgula < 0 ? pDados : pDados.mid(virgula + 1);
    QString declarado;
    if (!cabecalho.isEmpty()) {
        // "data:image/<type>;base64" and nothing else.
        static const QRegularExpression formato(QStringLiteral("^data:image/([A-Za-z0-9.+-]{1,10});base64$"),
                                                QRegularExpression::CaseInsensitiveOption);
        const QRegularExpressionMatch m = formato.match(cabecalho.trimmed());
        if (!m.hasMatch())
            throw TExceptionValidacao(kImagemInvalida);
        declarado = m.captured(1);
        if (familia(declarado).isEmpty())
            throw TExceptionValidacao(kImagemInvalida);
    }
    const auto decodificado = QByteArray::fromBase64Encoding(base64.trimmed().toLatin1(),
                                                             QByteArray::AbortOnBase64DecodingErrors);
    if (!decodificado || decodificado.decoded.isEmpty())
        throw TExceptionValidacao(kImagemInvalida);
    const QString assinatura = ExtensaoPelaAssinatura(decodificado.decoded);
    if (assinatura.isEmpty() || (!declarado.isEmpty() && familia(declarado) != assinatura))
        throw TExceptionValidacao(kImagemInvalida);
    // The declared spelling (jpg or jpeg) when it agrees with the bytes.
    return {decodificado.decoded, declarado.isEmpty() ? assinatura : declarado.toLower()};
}

QString TAlertConteudo::ArquivoImagemTemporaria(const QString &pExtensao)
{
    return QDir(QDir::tempPath()).filePath(QStringLiteral("AlertaImagem.") + pExtensao);
}

QString TAlertConteudo::GravarImagemTemporaria(const TAlertImagem &pImagem)
{
    if (familia(pImagem.Extensao).isEmpty())
        throw TExceptionValidacao(kImagemInvalida);
    const QString caminho = ArquivoImagemTemporaria(pImagem.Extensao);
    QFile::remove(caminho);
    QSaveFile arquivo(caminho);
    if (!arquivo.open(QIODevice::WriteOnly) || arquivo.write(pImagem.Bytes) != pImagem.Bytes.size() ||
        !arquivo.commit())
        throw TExceptionErroInterno(QStringLiteral("Não foi possível gravar a imagem em ") + caminho);
    return caminho;
}

QString TAlertConteudo::EnderecoSeguro(const QString &pLink)
{
    QString texto = pLink.trimmed();
    if (texto.startsWith(QLatin1String("www."), Qt::CaseInsensitive))
        texto.prepend(QStringLiteral("http://"));
    const QUrl url(texto, QUrl::StrictMode);
    if (!url.isValid() || url.host().isEmpty())
        return {};
    const QString esquema = url.scheme().toLower();
    if (esquema != QLatin1String("http") && esquema != QLatin1String("https"))
        return {};
    return url.toString(QUrl::FullyEncoded);
}
