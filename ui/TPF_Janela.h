#pragma once
// Window operations of the process's own windows.

class QWidget;

class TPF_Janela
{
public:
    TPF_Janela() = delete;

    // Restores a minimised window, brings it to the front and makes it the
    // active window; true when it is the active window at the end.
    static bool ForceForegroundWindow(QWidget *pJanela);
};
