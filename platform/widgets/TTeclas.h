#pragma once
// The virtual-key codes the screens' key rules are written in, and their
// translation to and from Qt's keys. A handler receives the code by
// reference and sets it to 0 to swallow the key.

#include <QtGlobal>

class QKeyEvent;

namespace VK {
constexpr quint16 Back = 8;
constexpr quint16 Tab = 9;
constexpr quint16 Return = 13;
constexpr quint16 Escape = 27;
constexpr quint16 Space = 32;
constexpr quint16 PageUp = 33;
constexpr quint16 PageDown = 34;
constexpr quint16 End = 35;
constexpr quint16 Home = 36;
constexpr quint16 Left = 37;
constexpr quint16 Up = 38;
constexpr quint16 Right = 39;
constexpr quint16 Down = 40;
constexpr quint16 Insert = 45;
constexpr quint16 Delete = 46;
constexpr quint16 F1 = 112;
constexpr quint16 F2 = 113;
constexpr quint16 F3 = 114;
constexpr quint16 F4 = 115;
constexpr quint16 F5 = 116;
constexpr quint16 F6 = 117;
constexpr quint16 F9 = 120;
constexpr quint16 F10 = 121;
constexpr quint16 F12 = 123;
} // namespace VK

class TTeclas
{
public:
    TTeclas() = delete;
    // The virtual-key code of a Qt key (0 when the key has none).
    static quint16 DeQt(int pQtKey);
    // The Qt key of a virtual-key code (0 when none).
    static int ParaQt(quint16 pVirtualKey);
    // The code of a key event; Enter of the keypad counts as Enter.
    static quint16 DeEvento(const QKeyEvent &pEvento);
};
