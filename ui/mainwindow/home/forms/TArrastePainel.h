#pragma once
// Lets the user drag a board's host panel with the mouse: a press on any
// watched widget raises the panel and the moves carry it inside its parent.

#include <QObject>
#include <QPoint>
#include <QPointer>

class QWidget;

class TArrastePainel : public QObject
{
public:
    TArrastePainel(QWidget *pPainel, QObject *owner);
    // Presses on pAlvo drag the panel as well.
    void Observar(QWidget *pAlvo);

protected:
    bool eventFilter(QObject *pAlvo, QEvent *pEvento) override;

private:
    QPointer<QWidget> FPainel;
    QPoint FDeslocamento;
    bool FArrastando = false;
};
