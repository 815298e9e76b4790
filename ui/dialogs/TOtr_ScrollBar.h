#pragma once
// Mouse-wheel scrolling of a form's scroll boxes: the box under the pointer
// moves by a fixed 15 pixels a notch (wheel delta / 8), whatever control has
// the focus and whatever step the box would take by itself; boxes on a tab
// page that is not current are passed over. The form's own wheel handling
// runs afterwards in every case, with the event unchanged.
//
// The component is a child of the form ("FScrollMouse", named by the
// framework); it collects the boxes the form owns when it is created and
// watches the form and the boxes' viewports through event filters.

#include <QList>
#include <QObject>
#include <QPointer>

class QPoint;
class QScrollArea;
class QWheelEvent;
class QWidget;

class TOtr_ScrollBar : public QObject
{
    Q_OBJECT
public:
    explicit TOtr_ScrollBar(QWidget *pForm);

    // Scrolls the first collected box under pMousePos (screen coordinates)
    // by pWheelDelta / 8 pixels, up for a turn away from the user.
    void OnMouseWheel(int pWheelDelta, const QPoint &pMousePos);

    const QList<QPointer<QScrollArea>> &Caixas() const { return FScrools; }

protected:
    bool eventFilter(QObject *pObjeto, QEvent *pEvento) override;

private:
    static bool EmPaginaOculta(const QScrollArea *pCaixa);

    QWidget *FForm;
    QList<QPointer<QScrollArea>> FScrools;
    bool FRepassando = false;
};
