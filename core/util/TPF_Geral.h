#pragma once
// Small questions about the running process and its machine, and the few
// process operations the system needs: run a program and wait for it, count
// running programs by executable name, tell the main thread, a console
// process, a 64-bit machine and a wide screen.

enum class TAspectRatio : int;

#include <QSize>
#include <QString>

#include <functional>

class QObject;

class TPF_Geral
{
public:
    TPF_Geral() = delete;

    // Runs a program (no command interpreter: the text names the program and
    // its arguments) in pDiretorioPadrao and waits for it to end. Raises
    // TExceptionErroInterno "Erro ao tentar executar um programa externo!" when
    // it cannot be started. pWindowState is kept for callers; it has no effect.
    static bool ExecutarEsperar(const QString &pComando, qint16 pWindowState, const QString &pDiretorioPadrao);

    // By executable file name (without folder), exact and case-sensitive;
    // -1 when the process table cannot be read.
    static int findProcess(const QString &pProcessName);
    static int countProcess(const QString &pProcessName);
    static int CountProcessForCurrentUser(const QString &pProcessName);

    // Restores a window of this process and brings it to the front; true
    // when it is the active window at the end. The window code comes from the
    // user interface (none installed: false).
    static bool ForceForegroundWindow(QObject *pJanela);
    static void SetTrazerJanelaParaFrente(std::function<bool(QObject *)> pFuncao);

    static bool IsMainThread();
    // True when the process has no graphical application object: start-up
    // tasks and windows are then skipped.
    static bool IsConsole();
    static bool Is64Bits();
    static bool SysWow64FolderExists();

    // The shape of the screen the main window is on (the screen size comes
    // from the provider the user interface installs; none gives 4:3).
    static TAspectRatio GetAspectRatio();
    static TAspectRatio AspectRatioDe(const QSize &pTela);
    static void SetProvedorTamanhoTela(std::function<QSize()> pProvedor);

    // The layout-editing flag: true while the user rearranges a form's controls.
    static bool ManipulandoCampos();
    static void SetManipulandoCampos(bool pValue);

    static bool SistemaCompativelDashboard2();
};
