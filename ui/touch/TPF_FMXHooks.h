#pragma once
// Two small components the touch styling attaches: the upper-case typing of
// an edit, and the owner hook of a touch form. Each is a child of the
// object it serves, found again by its name, so styling twice adds nothing.

#include "platform/widgets/TControle.h"

#include <QObject>
#include <QPointer>

class TFmxEdit;
class TFmxForm;

// Makes what is typed in an edit upper case (locale-aware, accents kept,
// caret and selection where they were). Edits with tag 457 and password
// edits keep what is typed. The edit's own change handler still runs after.
class TPF_FMXUppercaseEditHook : public QObject
{
public:
    static constexpr int TagSemMaiusculas = 457;

    // Attaches a hook to a touch edit that has none; other objects are ignored.
    static void Install(QObject *AComponent);
    // Attaches when missing and switches the upper case on or off.
    static void SetUppercaseEnabled(QObject *AComponent, bool AEnabled);
    static TPF_FMXUppercaseEditHook *De(QObject *AComponent);

    TPF_FMXUppercaseEditHook(QObject *AOwner, TFmxEdit *AEdit);
    ~TPF_FMXUppercaseEditHook() override;

    bool UppercaseEnabled() const { return FUppercaseEnabled; }

private:
    void AoMudar(QObject *Sender);

    // Held as a QObject: when the hook dies with its edit, the edit is no
    // longer a TFmxEdit, and only a dynamic cast says so safely.
    QPointer<QObject> FEdit;
    TNotifyEvent FOldOnChangeTracking;
    bool FUpdating = false;
    bool FUppercaseEnabled = true;
};

// Put on every styled touch form: it stands in the form's show, activate
// and destroy handlers and only calls the ones it replaced.
class TPF_FMXVCLModalOwnerHook : public QObject
{
public:
    static void Attach(TFmxForm *AForm);
    TPF_FMXVCLModalOwnerHook(QObject *AOwner, TFmxForm *AForm);

private:
    TFmxForm *FForm;
    TNotifyEvent FOldOnActivate;
    TNotifyEvent FOldOnDestroy;
    TNotifyEvent FOldOnShow;
};
