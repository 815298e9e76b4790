#pragma once
// The floating find box the report viewers put over their preview: a sky
// blue frame with a caption, a hint line, a close image and a panel where
// the host places its own search controls. Pressing the frame (or the
// panel) drags the window it sits in; the close image hides that window and
// tells the host.

#include "core/types/Eventos.h"
#include "platform/widgets/TContainers.h"

#include <QPoint>

class TImage;
class TLabel;
class TPanel;

class TFrm_Search : public TFrame
{
    Q_OBJECT
public:
    explicit TFrm_Search(QWidget *parent = nullptr);

    TPanel *PnContent;
    TLabel *LblCaption;
    TLabel *LblInformation;
    TImage *Img_Close;

    // Raised (with a null sender) after the close image hid the box.
    TAbsStartEvent FOnWindowEvent;

    // Starts dragging the box's window: the mouse capture is released, the
    // window comes to the front and the window system moves it; where the
    // platform cannot, the box follows the mouse itself until release.
    void IniciarArraste(const QPoint &pPosicaoGlobal);
    void Img_CloseClick();

protected:
    void mousePressEvent(QMouseEvent *e) override;
    void mouseMoveEvent(QMouseEvent *e) override;
    void mouseReleaseEvent(QMouseEvent *e) override;
    bool eventFilter(QObject *pObjeto, QEvent *pEvento) override;

private:
    // The widget that moves: the box's parent (the floating window), or the
    // box itself when it has none.
    QWidget *Movido();

    bool FArrastando = false;
    QPoint FOrigemMouse;
    QPoint FOrigemJanela;
};
