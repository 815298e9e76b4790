#pragma once
// The alert service's windows over Qt: the entries (one panel per alert in
// the centre and, when wanted, one in its popup), the centre, the counter on
// the main form and the alert window. Also the few look helpers the alert
// windows share.

#include "ui/mainwindow/alerts/IAlertJanelas.h"

#include <QColor>
#include <QPointer>
#include <QRect>

class QWidget;
class TfOtr_AlertCentral;
class TfOtr_AlertPopup;

// The work area of the screen nearest to pReferencia (the main form when null).
QRect AreaDeTrabalho(QWidget *pReferencia);
// The theme's notification colour (a dark blue when the theme has none).
QColor CorTema();
// pCor lightened by pPercentual per cent.
QColor ClarearCor(const QColor &pCor, int pPercentual);
void PintarFundo(QWidget *pWidget, const QColor &pCor);

// Builds one entry for an alert: centre mode (with margins, in the centre's
// colour lightened) or popup mode (filling the popup). Every control carries
// the alert ID as its "Tag"; clicks open, close or silence the alert.
QWidget *CriarEntrada(TOtr_GlobalAlert *pServico, TfOtr_AlertCentral *pCentral, const TAlert &pAlert,
                      bool pModoCentral, QWidget *pParent);

class TAlertVisualQt : public IAlertVisual
{
public:
    TAlertVisualQt(TOtr_GlobalAlert *pServico, QWidget *pEntrada, TfOtr_AlertPopup *pPopup);
    ~TAlertVisualQt() override;

    bool PopupVisivel() const override;
    int PopupPosicao() const override;
    void EsconderPopup() override;
    void EsconderEntrada() override;
    void LiberarPopupOculto() override;

    QWidget *Entrada() const { return FEntrada; }
    TfOtr_AlertPopup *Popup() const;

private:
    TOtr_GlobalAlert *FServico = nullptr;
    QPointer<QWidget> FEntrada;
    QPointer<TfOtr_AlertPopup> FPopup;
};

class TAlertJanelasQt : public IAlertJanelas
{
public:
    // Starts the service for a main window once it shows: the window's
    // counter label and the shape behind it take the unread count, the
    // centre's history link opens the received notifications. A start that
    // fails is shown over pJanela; the window stays usable.
    static void IniciarServico(QWidget *pJanela, QObject *pContador, QObject *pForma);

    explicit TAlertJanelasQt(TOtr_GlobalAlert *pServico);
    ~TAlertJanelasQt() override;

    bool BarraModular() override;
    std::unique_ptr<IAlertVisual> CriarVisual(const TAlert &pAlert, bool pPopup) override;
    void CheckAlerts() override;
    void MostrarCentral() override;
    void AtualizarContador(QObject *pLabel, QObject *pShape, int pCount) override;
    void LiberarEntradasOcultas() override;
    void AbrirJanela(TAlertTipo pTipo, const QString &pTitulo, const QString &pMensagem) override;
    void Beep() override;

    TfOtr_AlertCentral *Central() const;

private:
    TOtr_GlobalAlert *FServico = nullptr;
    QPointer<TfOtr_AlertCentral> FCentral;
};
