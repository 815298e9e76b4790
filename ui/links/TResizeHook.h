#pragma once
// Keeps a screen's companion icons aligned when the screen is resized: after
// the screen has handled its own resize (its layouts and handlers have moved
// the controls), every icon is placed again beside its control.

#include <QObject>
#include <QPointer>

class QWidget;

// The per-screen hook; owned by the screen, one per screen.
class TFormResizeHook : public QObject
{
    Q_OBJECT
public:
    static TFormResizeHook *CreateFor(QWidget *AForm);
    QWidget *Form() const { return FForm; }

protected:
    bool eventFilter(QObject *pObjeto, QEvent *pEvento) override;

private:
    explicit TFormResizeHook(QWidget *AForm);
    void realinhar();

    QPointer<QWidget> FForm;
    bool FRealinhamentoPendente = false;
};

class TResizeHook
{
public:
    TResizeHook() = delete;
    // Gives the screen its hook unless it already has one.
    static void Inject(QWidget *AForm);
    // Places every companion icon of the screen beside its control again.
    static void FixAllIconPosition(QWidget *AForm);
};
