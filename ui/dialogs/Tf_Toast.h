#pragma once
// A short notice at the bottom of the screen of the main window that closes
// by itself (6 s unless the caller gives a time). Toasts shown together
// stack 50 pixels apart; a time-out while the main window is minimised
// removes them all. Each toast's window is freed once its time ran out.

#include <QWidget>

class QLabel;
class QTimer;

class Tf_Toast : public QWidget
{
    Q_OBJECT
public:
    static Tf_Toast *GetInstance();
    // pTimer 0 keeps the 6000 ms; line breaks become blanks.
    void SetAviso(const QString &pAviso, int pTimer);

    // The display time ran out (the timer's handler).
    void TimerDisparou();
    void FecharClick();

    // Toasts whose time has not run out yet.
    static int Contador();
    // The live toast windows, oldest first.
    static QList<Tf_Toast *> Abertos();
    // The text a toast shows for a message.
    static QString TextoDoAviso(const QString &pAviso);

    QLabel *Lbl_IconeTitulo = nullptr;
    QLabel *Lbl_Mensagem = nullptr;
    QLabel *Lbl_IconeFechar = nullptr;
    QTimer *FTimer = nullptr;

protected:
    bool eventFilter(QObject *o, QEvent *e) override;

private:
    Tf_Toast();
    void Posicionar();
};
