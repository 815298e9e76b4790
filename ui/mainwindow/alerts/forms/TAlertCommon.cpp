#include "ui/mainwindow/alerts/forms/TAlertCommon.h"

#include <QApplication>
#include <QEvent>
#include <QTimer>

TAlertCommon::TAlertCommon(QWidget *AOwner, bool pCentral) : TModalEscurecer(AOwner), FCentral(pCentral)
{
    FHabilitarOverlayClicavel = FCentral;
    setWindowFlags(Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint);
    setWindowOpacity(1.0);
    FTimer = new QTimer(this);
    FTimer->setSingleShot(true);
    FTimer->setInterval(10);
    connect(FTimer, &QTimer::timeout, this, [this] { TimerStep(); });
}

void TAlertCommon::Animation(bool pFade)
{
    FFade = pFade;
    FTimer->start();
}

void TAlertCommon::TimerStep()
{
    FTimer->stop();
    if (FFade) {
        if (FCentral)
            close();
        else
            SetInvisible();
        return;
    }
    if (FCentral) {
        activateWindow();
        raise();
        setFocus();
    }
}

void TAlertCommon::Deactivate(QObject *)
{
    if (FCentral)
        Animation(true);
}

void TAlertCommon::changeEvent(QEvent *e)
{
    TModalEscurecer::changeEvent(e);
    // A modal window opened from here (the settings) takes the focus without
    // closing its owner.
    if (e->type() == QEvent::ActivationChange && isVisible() && !isActiveWindow() &&
        !QApplication::activeModalWidget())
        Deactivate(this);
}
