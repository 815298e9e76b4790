#include "ui/links/T_IconListEdit.h"

#include "ui/links/Tf_PopUpListEdit.h"

T_IconListEdit::T_IconListEdit(QWidget *AOwner) : TcxLabel(AOwner)
{
    SetTag(-703);
    SetGlyph(TGlifos::Lista);
    FPopUp = new Tf_PopUpListEdit(this);
}

void T_IconListEdit::enterEvent(QEnterEvent *e)
{
    TcxLabel::enterEvent(e);
    if (!FPopUp->isVisible()) {
        FPopUp->move(mapToGlobal(QPoint(width() + 3, 0)));
        FPopUp->show();
    }
}

void T_IconListEdit::leaveEvent(QEvent *e)
{
    TcxLabel::leaveEvent(e);
    if (FPopUp->isVisible())
        FPopUp->hide();
}
