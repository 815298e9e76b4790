#include "ui/mainwindow/TfspControlRenderer.h"

#include <QPainter>
#include <QRect>
#include <QWidget>

#include <cmath>

namespace TfspControlRenderer {

QSize TamanhoMiniatura(const QRect &pR, int pWidth, int pHeight, bool pKeepAspect)
{
    if (!pKeepAspect || pR.isEmpty() || pWidth <= 0 || pHeight <= 0)
        return {pWidth, pHeight};
    const double aspectoFonte = double(pR.width()) / pR.height();
    const double aspectoDestino = double(pWidth) / pHeight;
    if (aspectoFonte > aspectoDestino)
        return {pWidth, int(std::lround(pHeight * aspectoDestino / aspectoFonte))};
    return {int(std::lround(pWidth * aspectoFonte / aspectoDestino)), pHeight};
}

void PaintControlTo(QWidget *pControl, QPainter &pPainter, const QPoint &pOrigem)
{
    if (!pControl)
        return;
    // render() paints the children too, each at its place, clipped to the control.
    pControl->render(&pPainter, pOrigem, QRegion(QRect(QPoint(0, 0), pControl->size())),
                     QWidget::DrawWindowBackground | QWidget::DrawChildren);
}

void LimparAlfa(QImage &pImagem)
{
    if (pImagem.format() != QImage::Format_ARGB32)
        pImagem = pImagem.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < pImagem.height(); ++y) {
        auto *linha = reinterpret_cast<QRgb *>(pImagem.scanLine(y));
        for (int x = 0; x < pImagem.width(); ++x)
            linha[x] &= 0x00FFFFFFu;
    }
}

namespace {

QImage pintar(QWidget *pControl)
{
    QImage imagem(pControl->size(), QImage::Format_ARGB32);
    if (imagem.isNull())
        return {};
    imagem.fill(pControl->palette().window().color());
    QPainter p(&imagem);
    PaintControlTo(pControl, p, QPoint(0, 0));
    return imagem;
}

} // namespace

QImage CreateControlThumbnail(QWidget *pControl, const QRect &pR, int pWidth, int pHeight, bool pKeepAspect)
{
    if (!pControl || pR.isEmpty() || pWidth <= 0 || pHeight <= 0)
        return {};
    const QSize tamanho = TamanhoMiniatura(pR, pWidth, pHeight, pKeepAspect);
    const QImage inteiro = pintar(pControl);
    if (inteiro.isNull() || tamanho.isEmpty())
        return {};
    QImage miniatura = inteiro.copy(pR).scaled(tamanho, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    LimparAlfa(miniatura);
    return miniatura;
}

QImage CreateControlPreview(QWidget *pControl)
{
    if (!pControl || pControl->size().isEmpty())
        return {};
    QImage imagem = pintar(pControl);
    if (!imagem.isNull())
        LimparAlfa(imagem);
    return imagem;
}

} // namespace TfspControlRenderer
