#include "ui/links/T_IconListEdit.h"

T_IconListEdit::T_IconListEdit(QWidget *AOwner) : TcxLabel(AOwner)
{
    SetTag(-703);
    SetGlyph(TGlifos::Lista);
}

void T_IconListEdit::enterEvent(QEnterEvent *e)
{
    TcxLabel::enterEvent(e);
    // Hook: show the hint window at the icon's top right corner + 3 px.
}

void T_IconListEdit::leaveEvent(QEvent *e)
{
    TcxLabel::leaveEvent(e);
    // Hook: hide the hint window when it is visible.
}
