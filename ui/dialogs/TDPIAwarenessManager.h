#pragma once
// The DPI awareness modes of the process and of the calling thread.
//
// The screens are laid out in pixels for 96 DPI. Where the window system
// lets a program choose how its windows are scaled (process-wide once, per
// thread at any time), these operations choose it and answer whether the
// system accepted. Linux has no such calls and Qt scales every window by
// itself from the screen's device pixel ratio, so here every operation
// answers false and changes nothing; callers treat false as "left as it
// was" and go on.

class TDPIAwarenessManager
{
public:
    TDPIAwarenessManager() = delete;

    static bool SetProcessDpiAwarenessUnaware();
    static bool SetThreadDpiAwarenessUnaware();
    static bool SetProcessDpiAwarenessUnawareGDI();
    static bool SetThreadDpiAwarenessUnawareGDI();
    static bool SetProcessDpiAwarenessAware();
    static bool SetThreadDpiAwarenessAware();
    static bool SetProcessDpiAwarenessAwarePerMonitor();
    static bool SetThreadDpiAwarenessAwarePerMonitor();
    static bool SetProcessDpiAwarenessAwarePerMonitorV2();
    static bool SetThreadDpiAwarenessAwarePerMonitorV2();
};
