#pragma once
// Pictures of a screen for its taskbar thumbnail and live preview: the
// screen and its children painted into a 32-bit image whose alpha is
// cleared (the desktop composes it opaque).

#include <QImage>

class QPainter;
class QPoint;
class QRect;
class QSize;
class QWidget;

namespace TfspControlRenderer {

// The size a thumbnail of at most pWidth x pHeight gets for the source pR:
// with pKeepAspect the width or the height shrinks to the source's aspect.
QSize TamanhoMiniatura(const QRect &pR, int pWidth, int pHeight, bool pKeepAspect);

// Paints the control and its visible children at pOrigem.
void PaintControlTo(QWidget *pControl, QPainter &pPainter, const QPoint &pOrigem);
// The part pR of the control scaled into at most pWidth x pHeight; a null
// image when pR is empty or a size is 0.
QImage CreateControlThumbnail(QWidget *pControl, const QRect &pR, int pWidth, int pHeight, bool pKeepAspect);
// The control at its own size.
QImage CreateControlPreview(QWidget *pControl);
// Sets the alpha byte of every pixel to 0.
void LimparAlfa(QImage &pImagem);

} // namespace TfspControlRenderer
