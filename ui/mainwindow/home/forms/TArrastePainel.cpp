#include "ui/mainwindow/home/forms/TArrastePainel.h"

#include <QMouseEvent>
#include <QWidget>

TArrastePainel::TArrastePainel(QWidget *pPainel, QObject *owner) : QObject(owner), FPainel(pPainel)
{
    Observar(pPainel);
}

void TArrastePainel::Observar(QWidget *pAlvo)
{
    if (pAlvo)
        pAlvo->installEventFilter(this);
}

bool TArrastePainel::eventFilter(QObject *pAlvo, QEvent *pEvento)
{
    if (!FPainel)
        return QObject::eventFilter(pAlvo, pEvento);
    switch (pEvento->type()) {
    case QEvent::MouseButtonPress: {
        auto *e = static_cast<QMouseEvent *>(pEvento);
        if (e->button() != Qt::LeftButton)
            break;
        FPainel->raise();
        FDeslocamento = e->globalPosition().toPoint() - FPainel->pos();
        FArrastando = true;
        return true;
    }
    case QEvent::MouseMove:
        if (FArrastando) {
            auto *e = static_cast<QMouseEvent *>(pEvento);
            FPainel->move(e->globalPosition().toPoint() - FDeslocamento);
            return true;
        }
        break;
    case QEvent::MouseButtonRelease:
        if (FArrastando) {
            FArrastando = false;
            return true;
        }
        break;
    default:
        break;
    }
    return QObject::eventFilter(pAlvo, pEvento);
}
