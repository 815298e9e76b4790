#pragma once
// The re-entry guard of a control's click and double-click handlers.
//
// Handlers often pump events while they work (a progress window, a dialog):
// a second click that arrives meanwhile would run the handler again inside
// itself. The guard, a child of the control named "ClickSecurty", takes the
// control's handlers and puts its own in their place; while a guarded
// handler runs, further clicks and double clicks of that control are
// dropped. Clicks on the forms of the block list are dropped as well.
//
// Which handlers are taken depends on the control's class, tested in this
// order: a TButton its click; a TSpeedButton, control grid, TDBText, TPanel
// or TLabel its click and double click; any other control none.

#include "core/types/Exceptions.h"

#include <QObject>

#include <functional>

class QWidget;

// A component name already taken among the owner's components.
QS_DECLARE_EXCEPTION(EComponentError, Exception)

class TOtr_OnClickSecurity : public QObject
{
    Q_OBJECT
public:
    using TNotifyEvent = std::function<void(QObject *Sender)>;

    // Attaches the guard to pOwner. A control that already carries one
    // (a child named "ClickSecurty") refuses a second with EComponentError.
    explicit TOtr_OnClickSecurity(QObject *pOwner);

    // The control's own handlers, saved when the guard was attached.
    TNotifyEvent OnClick;
    TNotifyEvent OnDblClick;

    void OnClickSecurity(QObject *Sender);
    void OnDblClickSecurity(QObject *Sender);

    // The process-wide block list of form names.
    static void AddFormBloqueado(const QWidget *pForm);
    static void RmvFormBloqueado(const QWidget *pForm);

    // What the per-control setup does: a button with a click handler, or a
    // speed button, control grid or data text with a click or double-click
    // handler, gets a guard unless it has one; the guard, or nullptr.
    static TOtr_OnClickSecurity *Anexar(QObject *pControle);

    static const QString &Nome();

private:
    void Executar(QObject *Sender, const TNotifyEvent &pHandler);
    static bool FormBloqueado(QObject *Sender);

    bool Flag = false;
};
