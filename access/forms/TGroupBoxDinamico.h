#pragma once
// A group box that opens and closes: closed it shows only its caption
// (CaptionFechado), open its contents under CaptionAberto. A click on the
// caption toggles it; OnOpen and OnClose follow every change, whether made
// by a click or by SetAberto.

#include "platform/widgets/TControle.h"

#include <QGroupBox>

class TGroupBoxDinamico : public QGroupBox
{
    Q_OBJECT
public:
    explicit TGroupBoxDinamico(QWidget *parent = nullptr);

    QString CaptionAberto;
    QString CaptionFechado;
    // The state the box starts in.
    bool AbertoDefault = true;
    TNotifyEvent OnOpen;
    TNotifyEvent OnClose;

    bool Aberto() const { return FAberto; }
    void SetAberto(bool pAberto);
    // Applies AbertoDefault without raising the events.
    void Inicializar();

protected:
    void mousePressEvent(QMouseEvent *e) override;

private:
    void Aplicar();
    bool FAberto = true;
};
