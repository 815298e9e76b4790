#pragma once
// The start-up tasks of the system and the unit that creates them, once, in
// their fixed registration order.

#include "core/shell/InternetStatus.h"
#include "core/shell/T_SysController.h"

#include <QString>

#include <functional>

class T_SysControlleds
{
public:
    T_SysControlleds() = delete;

    // Creates and registers the eight tasks; later calls do nothing.
    static void Criar();

    // The host of the main thread's current database connection; installed
    // by the data layer's start-up (empty until then).
    static std::function<QString()> HostConexaoAtual;
    // Starts the legal-basis log upload (replaceable for tests).
    static std::function<void()> IniciarLogsKelvor;
    // The installation identifier of the connected base (empty when unknown).
    static std::function<QString()> IdentificadorInstalacao;

    // The maker's hosting domain: bases hosted there get no background
    // workers. The setting KELVOR_DOMINIO_HOSPEDAGEM; empty never suppresses.
    static QString DominioHospedagem();
    static bool BaseHospedada();
    // Characters 21 to 24 followed by 1 to 4 of the installation identifier,
    // as an integer; 0 when unknown.
    static int NumeroCliente();
};

class T_SysControlledInicializationKelvorLog : public T_SysControlled
{
public:
    void Execute() override;
protected:
    void AfterConstruction() override;
};

class T_SysControlledInicializationNotificacao : public T_SysControlled
{
public:
    void Execute() override;
protected:
    void AfterConstruction() override;
};

class T_SysControlledInicializationFeriados : public T_SysControlled
{
public:
    void Execute() override;
protected:
    void AfterConstruction() override;
};

class T_SysControlledInicializationEnviarRetiradaMatera : public T_SysControlled
{
public:
    void Execute() override;
protected:
    void AfterConstruction() override;
};

class T_SysControlledInicializationSentrySession : public T_SysControlled
{
public:
    void Execute() override;
protected:
    void AfterConstruction() override;
};

class T_SysControlledInicializationAnalyticsSender : public T_SysControlled
{
public:
    void Execute() override;
protected:
    void AfterConstruction() override;
};

class T_SysControlledInicializationAgendaPendente : public T_SysControlled
{
public:
    void Execute() override;
protected:
    void AfterConstruction() override;
};
