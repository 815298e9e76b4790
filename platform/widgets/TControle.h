#pragma once
// What every control of the screens carries on top of its Qt widget: an
// integer Tag and a style name that the styling reads, and its handlers as
// replaceable std::function slots (enter, exit, click, double click, key
// down, key press) that other components save, replace and chain. The Qt
// signals and events call the slots; code that wants its handler to be
// guarded or chained assigns the slot rather than connecting the signal.
//
// Key handlers receive virtual-key codes (TTeclas.h) and swallow a key by
// setting it to 0; key-press handlers refuse a character by setting it to
// the null character.

#include <QColor>
#include <QList>
#include <QString>
#include <Qt>

#include <functional>
#include <memory>

class QFocusEvent;
class QKeyEvent;
class QMouseEvent;
class QObject;
class QWidget;

using TNotifyEvent = std::function<void(QObject *Sender)>;
using TKeyEvent = std::function<void(QObject *Sender, quint16 &Key, Qt::KeyboardModifiers Shift)>;
using TKeyPressEvent = std::function<void(QObject *Sender, QChar &Key)>;

class TControle
{
public:
    virtual ~TControle() = default;

    int Tag() const { return FTag; }
    void SetTag(int pTag) { FTag = pTag; }
    const QString &StyleName() const { return FStyleName; }
    void SetStyleName(const QString &pStyleName) { FStyleName = pStyleName; }

    TNotifyEvent OnEnter;
    TNotifyEvent OnExit;
    TNotifyEvent OnClick;
    TNotifyEvent OnDblClick;
    TKeyEvent OnKeyDown;
    TKeyPressEvent OnKeyPress;

protected:
    // Runs OnKeyDown and OnKeyPress for a key event of pSelf; returns the
    // event the widget should still handle (pEvento, a rewritten copy in
    // pCopia when OnKeyPress changed the character) or nullptr when swallowed.
    QKeyEvent *FiltrarTecla(QObject *pSelf, QKeyEvent *pEvento, std::unique_ptr<QKeyEvent> &pCopia);
    // Focus changes that are window activations are not enters or exits.
    static bool MudancaDeFoco(const QFocusEvent *pEvento);

private:
    int FTag = 0;
    QString FStyleName;
};

// A Qt widget class with the slots above wired to its events.
template <class Base>
class TControleQt : public Base, public TControle
{
public:
    using Base::Base;

protected:
    void focusInEvent(QFocusEvent *e) override
    {
        Base::focusInEvent(e);
        if (OnEnter && MudancaDeFoco(e))
            OnEnter(this);
    }
    void focusOutEvent(QFocusEvent *e) override
    {
        Base::focusOutEvent(e);
        if (OnExit && MudancaDeFoco(e))
            OnExit(this);
    }
    void mouseDoubleClickEvent(QMouseEvent *e) override
    {
        Base::mouseDoubleClickEvent(e);
        if (OnDblClick)
            OnDblClick(this);
    }
    void keyPressEvent(QKeyEvent *e) override
    {
        std::unique_ptr<QKeyEvent> copia;
        if (QKeyEvent *restante = FiltrarTecla(this, e, copia))
            Base::keyPressEvent(restante);
    }
};

// The Tag of any object: a control's own, else the dynamic property "Tag".
int TagDe(const QObject *pObjeto);
void SetTagDe(QObject *pObjeto, int pTag);
// The control behind an object, when it is one of ours.
TControle *ControleDe(QObject *pObjeto);

// The descendant named pNome, names compared without regard to case
// (pRaiz itself included); nullptr when none.
QObject *EncontrarComponente(QObject *pRaiz, const QString &pNome);
template <class T>
T *EncontrarComponente(QObject *pRaiz, const QString &pNome)
{
    return dynamic_cast<T *>(EncontrarComponente(pRaiz, pNome));
}

// The colour a control paints its input area with while enabled, and the
// setter (the disabled colour is kept).
QColor CorControle(const QWidget *pControle);
void SetCorControle(QWidget *pControle, const QColor &pCor);
// The grey an edit of ours shows while disabled.
QColor CorDesabilitada();
