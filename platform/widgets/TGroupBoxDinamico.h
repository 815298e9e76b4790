#pragma once
// A group box that opens and closes by a click on its caption line: closed it
// shows only its caption, open its contents. The captions of both states are
// given whole (CaptionAberto / CaptionFechado) or from one legend that takes
// a "- " (open) or "+ " (closed) sign. With an open height the box keeps that
// height while open; without one it grows with its contents.
//
// OnOpen / OnClose run when the state changes (a click or SetAberto);
// OnAbrir / OnFechar run after every Abrir / Fechar, also when nothing
// changed, so a caller may detach them while it sets the state itself.

#include "platform/widgets/TControle.h"

#include <QGroupBox>

#include <functional>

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
    std::function<void()> OnAbrir;
    std::function<void()> OnFechar;

    bool Aberto() const { return FAberto; }
    void SetAberto(bool pAberto);
    void Abrir();
    void Fechar();
    // Applies AbertoDefault without raising the events.
    void Inicializar();
    // Both captions from one legend, with the "- " / "+ " signs.
    void SetLegenda(const QString &pLegenda);
    void SetAlturaAberta(int pAltura);

protected:
    void mousePressEvent(QMouseEvent *e) override;

private:
    void Aplicar();
    void Avisar();
    bool FAberto = true;
    int FAlturaAberta = 0;
};
