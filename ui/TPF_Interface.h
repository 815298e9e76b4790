#pragma once
// The form framework's exception handling and theme, in the least form the
// start-up needs until the full form framework arrives: the application's
// exception handler shows an exception, appends faults to the exception log
// and hands what is reportable to the error reporter.

#include "core/types/Registros.h"
#include "ui/TPF_InterfaceFramework.h"

#include <QString>

#include <exception>
#include <functional>

class QObject;
class QWidget;

// The form framework (TPF_InterfaceFramework.h) is reached through this class.
class TPF_Interface : public TPF_InterfaceForms, public TPF_InterfaceSetup, public TPF_InterfaceTeclado
{
public:
    TPF_Interface() = delete;

    // The application's exception handler. An exception raised while another
    // is being shown is ignored. User messages are shown unchanged; a
    // TExceptionValidacao is neither logged nor reported.
    static void ExceptionShow(QObject *Sender, const std::exception &E);
    // Appends one entry to the exception log (ArquivoLogExcecao): the window
    // caption or "Janela Indisponível", date and time, the machine's address,
    // the class, the message and a dashed separator.
    static void ExceptionSave(QWidget *pOwner, const std::exception &E);
    // Hands a reportable exception to the error reporter. User-message
    // classes and developer builds (major version 2099) are not reported.
    // Returns whether it was handed over.
    static bool SendException(const std::exception &E, const QString &pClassName);
    // How many exceptions were handed to the error reporter.
    static int ExcecoesEnviadas();

    // Shows a message; replaceable so that tests can answer it. erro tells a
    // fault from a user message.
    static std::function<void(QWidget *parent, const QString &titulo, const QString &mensagem, bool erro)>
        ExibirMensagem;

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
