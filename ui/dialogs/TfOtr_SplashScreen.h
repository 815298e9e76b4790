#pragma once
// The start-up splash of the dashboard main window: the theme's title colour
// over the screen's work area, the current step in the middle and the
// product logo at the bottom.

#include <QWidget>

class QLabel;

class TfOtr_SplashScreen : public QWidget
{
    Q_OBJECT
public:
    explicit TfOtr_SplashScreen(QWidget *parent = nullptr);

    void updateProgress(const QString &pTexto);

    QWidget *Pnl_Conteudo = nullptr;
    QLabel *Lbl_Processo = nullptr;
    QLabel *Lbl_ProcessoTexto = nullptr;
    QLabel *Image1 = nullptr;

protected:
    void resizeEvent(QResizeEvent *) override;
};
