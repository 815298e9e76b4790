#pragma once
// One alert's popup at the bottom right of the work area: 330 x 100 in the
// lowest free slot (slot 1 on the bottom edge, each further slot 105 pixels
// higher). It hides itself 10 seconds after it was created and gives its
// slot back if it was still showing; shown without taking the focus.

#include "ui/mainwindow/alerts/forms/TAlertCommon.h"

#include <memory>

namespace Ui {
class TfOtr_AlertPopup;
}
class TOtr_GlobalAlert;

class TfOtr_AlertPopup : public TAlertCommon
{
    Q_OBJECT
public:
    static constexpr int kLargura = 330;
    static constexpr int kAltura = 100;
    static constexpr int kEspaco = 5;

    // Takes the lowest free slot of the service and places itself there.
    TfOtr_AlertPopup(TOtr_GlobalAlert *pServico, QWidget *pReferencia);
    ~TfOtr_AlertPopup() override;

    void SetInvisible() override;
    int Posicao() const { return FPosition; }
    QWidget *ScrollBox() const;
    QTimer *CloseTimer() const { return FCloseTimer; }
    // The close timer's step (tests call it instead of waiting 10 s).
    void CloseTimerTimer();
    // Shows without activation, on top.
    void Mostrar();

    // Top of slot pPosicao in a work area whose bottom is pFundo.
    static int TopoDaPosicao(int pFundo, int pPosicao);

private:
    std::unique_ptr<Ui::TfOtr_AlertPopup> FUi;
    TOtr_GlobalAlert *FServico = nullptr;
    int FPosition = 0;
    bool FRemoverLista = true;
    QTimer *FCloseTimer = nullptr;
};
