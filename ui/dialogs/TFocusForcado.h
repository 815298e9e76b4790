#pragma once
// Forced focus: a form-private event that brings the form to the front and
// moves the focus to one of its controls. The framework's force-focus
// operation installs the hook on the control's form (once; the hook is the
// child "FocusForcado1") and posts the event to the form, so the focus moves
// after whatever the current handler is still doing.

#include <QEvent>
#include <QObject>
#include <QPointer>

class QWidget;

// The event: the control to focus travels with it.
class TEventoFocoForcado : public QEvent
{
public:
    explicit TEventoFocoForcado(QWidget *pControle);
    static QEvent::Type Tipo();
    QPointer<QWidget> Controle;
};

// The hook on one form: an event filter that takes the event above and lets
// every other event go on to the form.
class TOtr_FocusForcado : public QObject
{
    Q_OBJECT
public:
    explicit TOtr_FocusForcado(QWidget *pForm);

protected:
    bool eventFilter(QObject *pObjeto, QEvent *pEvento) override;
};

class TFocusForcado
{
public:
    TFocusForcado() = delete;
    // Installs the hook on pForm unless it has one.
    static void setFocusForcado(QWidget *pForm);
    // Posts the event for pControle to pForm, installing the hook first when
    // the form has none.
    static void Postar(QWidget *pForm, QWidget *pControle);
    static const QString &Nome();
};
