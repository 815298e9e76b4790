#include "ui/dialogs/TOtr_ScrollBar.h"

#include "ui/TComponentes.h"

#include <QCoreApplication>
#include <QRect>
#include <QScopedValueRollback>
#include <QScrollArea>
#include <QScrollBar>
#include <QStackedWidget>
#include <QWheelEvent>

TOtr_ScrollBar::TOtr_ScrollBar(QWidget *pForm) : QObject(pForm), FForm(pForm)
{
    for (QObject *o : TComponentes::Proprios(pForm)) {
        auto *caixa = qobject_cast<QScrollArea *>(o);
        if (!caixa || FScrools.contains(caixa))
            continue;
        FScrools << caixa;
        caixa->viewport()->installEventFilter(this);
    }
    pForm->installEventFilter(this);
}

bool TOtr_ScrollBar::EmPaginaOculta(const QScrollArea *pCaixa)
{
    // A tab page sits in its page control's stack; only the current page shows.
    const QWidget *pagina = pCaixa->parentWidget();
    const auto *pilha = pagina ? qobject_cast<const QStackedWidget *>(pagina->parentWidget()) : nullptr;
    return pilha && pilha->currentWidget() != pagina;
}

void TOtr_ScrollBar::OnMouseWheel(int pWheelDelta, const QPoint &pMousePos)
{
    for (const QPointer<QScrollArea> &caixa : std::as_const(FScrools)) {
        if (!caixa || EmPaginaOculta(caixa))
            continue;
        // Left and top edges inside, right and bottom outside.
        const QRect janela(caixa->mapToGlobal(QPoint(0, 0)), caixa->size());
        if (!janela.contains(pMousePos))
            continue;
        QScrollBar *barra = caixa->verticalScrollBar();
        barra->setValue(barra->value() - pWheelDelta / 8);
        return;
    }
}

bool TOtr_ScrollBar::eventFilter(QObject *pObjeto, QEvent *pEvento)
{
    if (pEvento->type() != QEvent::Wheel || FRepassando)
        return QObject::eventFilter(pObjeto, pEvento);
    auto *roda = static_cast<QWheelEvent *>(pEvento);
    OnMouseWheel(roda->angleDelta().y(), roda->globalPosition().toPoint());
    if (pObjeto == FForm)
        return false; // the form's own handling follows
    // Over a box: its own step must not add to ours; the form still hears
    // of the turn.
    QWheelEvent copia(FForm->mapFromGlobal(roda->globalPosition()), roda->globalPosition(), roda->pixelDelta(),
                      roda->angleDelta(), roda->buttons(), roda->modifiers(), roda->phase(), roda->inverted(),
                      roda->source(), roda->pointingDevice());
    QScopedValueRollback<bool> repassando(FRepassando, true);
    QCoreApplication::sendEvent(FForm, &copia);
    return true;
}
