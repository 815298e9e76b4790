#pragma once
// The application-message listeners: every key the application receives,
// every left double click and every pointer move over a window is offered to them, in order, as a message
// (a key with its virtual-key code) before any window sees it. A listener swallows the key by setting Handled, or by
// setting the message or its key code to 0.

#include <QObject>
#include <QPoint>
#include <QPointer>
#include <QString>
#include <Qt>

#include <functional>

constexpr quint32 WM_KEYDOWN = 0x0100;
constexpr quint32 WM_SYSKEYDOWN = 0x0104;
constexpr quint32 WM_MOUSEMOVE = 0x0200;
constexpr quint32 WM_LBUTTONDBLCLK = 0x0203;

struct tagMSG
{
    QObject *hwnd = nullptr;   // the receiver
    quint32 message = 0;       // WM_KEYDOWN, WM_SYSKEYDOWN while Alt is held, WM_LBUTTONDBLCLK or WM_MOUSEMOVE
    quint16 wParam = 0;        // the virtual-key code
    qint64 lParam = 0;
    Qt::KeyboardModifiers Shift; // the keyboard state when the key arrived
    QPoint pt;                 // the pointer's screen position (double clicks, moves)
};

// A listener: an object and the name of its handler identify it, so that
// the same handler of the same object is listed once.
struct TMessageEvent
{
    const void *Objeto = nullptr;
    QString Metodo;
    std::function<void(tagMSG &Msg, bool &Handled)> Evento;

    bool operator==(const TMessageEvent &o) const { return Objeto == o.Objeto && Metodo == o.Metodo; }
};
