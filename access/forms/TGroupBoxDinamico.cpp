#include "access/forms/TGroupBoxDinamico.h"

#include <QMouseEvent>

TGroupBoxDinamico::TGroupBoxDinamico(QWidget *parent) : QGroupBox(parent)
{
    setCursor(Qt::ArrowCursor);
}

void TGroupBoxDinamico::Aplicar()
{
    for (QWidget *w : findChildren<QWidget *>(Qt::FindDirectChildrenOnly))
        w->setVisible(FAberto);
    const QString caption = FAberto ? CaptionAberto : CaptionFechado;
    if (!caption.isEmpty())
        setTitle(caption);
    setMaximumHeight(FAberto ? QWIDGETSIZE_MAX : fontMetrics().height() + 12);
}

void TGroupBoxDinamico::Inicializar()
{
    FAberto = AbertoDefault;
    Aplicar();
}

void TGroupBoxDinamico::SetAberto(bool pAberto)
{
    const bool mudou = pAberto != FAberto;
    FAberto = pAberto;
    Aplicar();
    if (!mudou)
        return;
    if (FAberto && OnOpen)
        OnOpen(this);
    else if (!FAberto && OnClose)
        OnClose(this);
}

void TGroupBoxDinamico::mousePressEvent(QMouseEvent *e)
{
    // Only the caption line toggles; clicks among the contents are theirs.
    if (e->position().y() <= fontMetrics().height() + 6) {
        SetAberto(!FAberto);
        e->accept();
        return;
    }
    QGroupBox::mousePressEvent(e);
}
