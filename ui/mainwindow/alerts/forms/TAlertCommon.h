#pragma once
// The borderless, stay-on-top base of the alert popups and the alert centre
// (the screen-search popups use it too). A centre-like window (FCentral)
// closes itself 10 ms after it loses the focus; a popup hides itself through
// SetInvisible. The window manager's own shadow, or a drop-shadow effect
// where there is none, stands in for the frame shadow.

#include "ui/dialogs/TModal.h"

class QTimer;

class TAlertCommon : public TModalEscurecer
{
    Q_OBJECT
public:
    // pCentral: a window that closes on deactivation (its dimming overlay is
    // clickable).
    TAlertCommon(QWidget *AOwner, bool pCentral);

    virtual void SetInvisible() {}
    virtual void Deactivate(QObject *Sender);
    // Stores pFade and starts the 10 ms step: close or hide (true) or take
    // the focus (false).
    virtual void Animation(bool pFade);

    bool Central() const { return FCentral; }
    QTimer *Timer() const { return FTimer; }
    // The timer's step (tests call it instead of waiting).
    void TimerStep();

protected:
    void changeEvent(QEvent *e) override;

    bool FCentral = false;
    bool FFade = false;
    QTimer *FTimer = nullptr;
};
