#pragma once
// Whether the internet is reachable, as one process-wide flag that web-service
// clients consult before calling out, and the probe thread that keeps it
// current from before the login to the end of the process.
//
// The probe asks the address of the setting KELVOR_INTERNET_STATUS_URL (a
// public address that answers with an empty 2xx page) with 5-second
// time-outs; it waits 10 s after a check while online and 2 s while offline.

#include "core/shell/T_SysController.h"

#include <QString>
#include <QThread>

// True until the first check says otherwise.
bool GetGInternetStatus();
void SetGInternetStatus(bool pStatus);

class TTrd_InternetStatus : public QThread
{
public:
    // Starts at once; frees itself when it ends. Sets the flag true first.
    TTrd_InternetStatus();
    ~TTrd_InternetStatus() override;

    // The address the probe asks.
    static QString Endereco();
    // One check: true when the address answered with a 2xx status in time.
    static bool Verificar(const QString &pEndereco);

    // Stops every running probe and waits for them (process end, tests).
    static void EncerrarTodos();

protected:
    void run() override;
};

// Start-up task: starts the probe before the login form shows.
class T_SysControlledInicializationInternetStatus : public T_SysControlled
{
public:
    void Execute() override;

protected:
    void AfterConstruction() override;
};
