#pragma once
// What the alert service asks of its windows, so that the service itself
// holds no widget: the popups, the entries of the centre, the centre, the
// counter on the main form and the alert window. The windows library
// implements it (CriarAlertJanelas).

#include "ui/mainwindow/alerts/TAlertTipo.h"

#include <QString>

#include <memory>

class QObject;
class TAlert;
class TOtr_GlobalAlert;

// The visible parts of one alert: its entry in the centre and, when asked
// for, its popup. Destroying it removes both from the screen.
class IAlertVisual
{
public:
    virtual ~IAlertVisual() = default;
    virtual bool PopupVisivel() const = 0;
    // The popup's slot (1 = bottom); 0 without a popup.
    virtual int PopupPosicao() const = 0;
    // Hides the popup; its slot is given back by the service.
    virtual void EsconderPopup() = 0;
    // Hides the entry and marks it for the periodic clean-up.
    virtual void EsconderEntrada() = 0;
    // Frees the popup when it exists and is hidden.
    virtual void LiberarPopupOculto() = 0;
};

class IAlertJanelas
{
public:
    virtual ~IAlertJanelas() = default;
    // Alerts are displayed at all (the main form has a bar that shows them).
    virtual bool BarraModular() = 0;
    virtual std::unique_ptr<IAlertVisual> CriarVisual(const TAlert &pAlert, bool pPopup) = 0;
    // The centre's empty-state labels follow the count.
    virtual void CheckAlerts() = 0;
    // Shows the centre when it is not showing and gives it the focus.
    virtual void MostrarCentral() = 0;
    virtual void AtualizarContador(QObject *pLabel, QObject *pShape, int pCount) = 0;
    // Frees the entries hidden since the last call.
    virtual void LiberarEntradasOcultas() = 0;
    // The alert window with a kind's title and text.
    virtual void AbrirJanela(TAlertTipo pTipo, const QString &pTitulo, const QString &pMensagem) = 0;
    // The system's information sound.
    virtual void Beep() = 0;
};

// Made by the windows library; the centre is created at once.
std::unique_ptr<IAlertJanelas> CriarAlertJanelas(TOtr_GlobalAlert *pServico);
