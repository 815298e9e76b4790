#include "ui/links/TResizeHook.h"

#include "ui/links/TcxLabel.h"

#include <QEvent>
#include <QWidget>

TFormResizeHook::TFormResizeHook(QWidget *AForm) : QObject(AForm), FForm(AForm)
{
    setObjectName(QStringLiteral("TFormResizeHook"));
    AForm->installEventFilter(this);
}

TFormResizeHook *TFormResizeHook::CreateFor(QWidget *AForm)
{
    return AForm ? new TFormResizeHook(AForm) : nullptr;
}

bool TFormResizeHook::eventFilter(QObject *pObjeto, QEvent *pEvento)
{
    // The filter sees the resize before the screen does; the icons are placed
    // once the screen's own handling (and any resize right after) is done.
    if (pObjeto == FForm && pEvento->type() == QEvent::Resize && !FRealinhamentoPendente) {
        FRealinhamentoPendente = true;
        QMetaObject::invokeMethod(this, &TFormResizeHook::realinhar, Qt::QueuedConnection);
    }
    return false;
}

void TFormResizeHook::realinhar()
{
    FRealinhamentoPendente = false;
    TResizeHook::FixAllIconPosition(FForm);
}

void TResizeHook::Inject(QWidget *AForm)
{
    if (!AForm || AForm->findChild<TFormResizeHook *>(QString(), Qt::FindDirectChildrenOnly))
        return;
    TFormResizeHook::CreateFor(AForm);
}

void TResizeHook::FixAllIconPosition(QWidget *AForm)
{
    if (!AForm)
        return;
    const QList<TcxLabel *> icones = AForm->findChildren<TcxLabel *>();
    for (TcxLabel *icone : icones)
        icone->Reposicionar();
}
