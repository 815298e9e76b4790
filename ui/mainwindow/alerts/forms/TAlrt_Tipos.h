#pragma once
// The alert kinds this program creates after the main window, each
// registering its action with the alert service:
// - TAlrt_Generico (29) and TAlrt_KelvorCliente (33): the notice by its form
//   (text, image, link); links open only as http(s) addresses, the generic
//   notice's through the program's browser entry point, the maker's in the
//   default browser;
// - TAlrt_NovoLayout (31): nothing (its alerts never reach the screen);
// - TAlrt_NotificacaoPendente (50): the history of received notifications;
// - TAlrt_NfeContingenciaErro (47) and TAlrt_Agenda (48): registered without
//   an action until their areas bring one, so their alerts open the alert
//   window.

#include "ui/mainwindow/alerts/T_AlertTipos.h"

class TAlrt_Generico : public T_AlertConfig
{
public:
    TAlrt_Generico();
};

class TAlrt_KelvorCliente : public T_AlertConfig
{
public:
    TAlrt_KelvorCliente();
};

class TAlrt_NovoLayout : public T_AlertConfig
{
public:
    TAlrt_NovoLayout();
};

class TAlrt_NfeContingenciaErro : public T_AlertConfig
{
public:
    TAlrt_NfeContingenciaErro();
};

class TAlrt_Agenda : public T_AlertConfig
{
public:
    TAlrt_Agenda();
};

class TAlrt_NotificacaoPendente : public T_AlertConfig
{
public:
    TAlrt_NotificacaoPendente();
    // The screen's class name and its form variable.
    static QString ClasseHistorico();
};

// The notice action of kinds 29 and 33 on an alert's metadata. Invalid JSON
// raises; a link that is not http(s) raises TExceptionValidacao.
void ExecutarAviso(TAlertTipo pTipo, const QString &pMetaData);

// Runs the action registered for a kind with empty metadata (the centre's
// links reuse the kinds' actions).
void ExecutarAcaoAlerta(TAlertTipo pTipo);

// Creates one object of each kind (once per process); DestruirAlertas frees them.
void CriarAlertas();
void DestruirAlertas();
