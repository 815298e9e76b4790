#pragma once
// A progress strip a form embeds at its top: a status line above a bar.
// Hidden until a step shows it.

#include "core/types/Eventos.h"

#include <QWidget>

class QLabel;
class QProgressBar;

class TFrm_ProgressBar : public QWidget
{
    Q_OBJECT
public:
    explicit TFrm_ProgressBar(QWidget *parent = nullptr);

    void SetTitulo(const QString &pTitulo);
    void Progress(QObject *pSender, const QString &pMensagem, int pPos, int pMax, TProgressOperacao pOperacao);
    TAbsStartProgressEvent OnProgressStartEvent;

    QLabel *Lbl_Status = nullptr;
    QProgressBar *ProgressBar = nullptr;

private:
    void Colorir();
};
