#pragma once
// The form framework's exception handling and theme.
//
// Every exception that escapes an event handler ends in ExceptionShow: it is
// handed to the error reporter (SendException), shown in the error dialog of
// the current layout, and appended to the exception log (ExceptionSave)
// unless it is a TExceptionValidacao, which is shown unchanged and leaves no
// other trace. Point-of-sale and stock-lock messages are logged but never
// reported.

#include "core/types/Registros.h"
#include "ui/TPF_InterfaceCampos.h"
#include "ui/TPF_InterfaceEstilo.h"
#include "ui/TPF_InterfaceFramework.h"

#include <QDateTime>
#include <QString>

#include <exception>
#include <functional>

class QObject;
class QWidget;

// The form framework (TPF_InterfaceFramework.h) is reached through this class.
class TPF_Interface : public TPF_InterfaceForms,
                      public TPF_InterfaceSetup,
                      public TPF_InterfaceTeclado,
                      public TPF_InterfaceEstilo,
                      public TPF_InterfaceCampos
{
public:
    TPF_Interface() = delete;

    // The application's exception handler (main thread). An exception raised
    // while an error dialog is open is reported and logged, but gets no
    // dialog of its own. Never raises.
    static void ExceptionShow(QObject *Sender, const std::exception &E);
    // Runs a user action and shows what it raises through ExceptionShow, so a
    // failed click reports and the screen stays usable.
    static void ExecutaProtegido(QObject *Sender, const std::function<void()> &pAcao);
    // Appends one five-line entry for E to the exception log; nothing for an
    // EAbort. Any thread; appends are serialised process-wide, and a failure
    // to write is swallowed (the entry is lost). Sender is not used.
    static void ExceptionSave(QObject *Sender, const std::exception &E);
    // Hands E to the error reporter on the main thread (a worker waits for
    // it). Nothing for user-message classes, a build of major version 2099
    // or an application that is closing. pClassName names the caller that is
    // not a form (a worker's class); the handler passes an empty text.
    static void SendException(const std::exception &E, const QString &pClassName);

    // The log entry: the window line, "Data/Hora: " date and time (no time at
    // midnight) " - " IP, the class, the message, 60 hyphens; lines end CR LF.
    static QString EntradaLog(const QString &pJanela, const QDateTime &pMomento, const QString &pIP,
                              const QString &pClasse, const QString &pMensagem);
    // Appends text to the exception log as one write (Windows-1252),
    // serialised process-wide; false when the file could not be written.
    static bool AnexarLog(const QString &pTexto);
    // The window line of an entry written now: the active window's caption
    // upper-cased once a main window exists; otherwise, and on worker
    // threads, "Janela Indisponível".
    static QString JanelaAtual();
    // The clock of the log entries (tests set it; empty: the local time).
    static void SetRelogio(std::function<QDateTime()> pRelogio);
    // The running major version SendException checks (tests set it; empty:
    // the program's own version).
    static void SetVersaoMaior(std::function<int()> pVersaoMaior);

    // The process-wide theme record; its Tipo chooses the dashboard or the
    // classic layout.
    static TCoresSistema &CoresSistema();

    // The four icon fonts: added for the process from the product folder
    // (copied there from the executable's folder when missing) and removed
    // when the program ends.
    static QStringList FontesIcones();
    static void InstalarFontes();
    static void RemoverFontes();
};
