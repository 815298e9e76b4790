#pragma once
// The two circular progress displays of the progress window, drawn by hand:
// an indeterminate spinner (a segment turning every 100 ms) and a gauge of
// whole percent with the number in the middle.

#include <QColor>
#include <QWidget>

class QTimer;

class TProgressGiratorio : public QWidget
{
public:
    explicit TProgressGiratorio(QWidget *parent = nullptr);
    QColor CorAtiva{0, 120, 215};
    QColor CorInativa{225, 225, 225};
    int Passo() const { return FPasso; }

protected:
    void paintEvent(QPaintEvent *) override;
    void showEvent(QShowEvent *) override;
    void hideEvent(QHideEvent *) override;

private:
    QTimer *FTimer;
    int FPasso = 0;
};

class TProgressPercentual : public QWidget
{
public:
    explicit TProgressPercentual(QWidget *parent = nullptr);
    void SetPosicao(int pPercentual); // clamped to 0..100
    int Posicao() const { return FPosicao; }
    QString Texto() const;            // "N%"
    QColor CorCaneta{0, 120, 215};
    QColor CorFundo{235, 235, 235};
    int LarguraArco = 14;

protected:
    void paintEvent(QPaintEvent *) override;

private:
    int FPosicao = 0;
};
