#pragma once
// The log window: shows a finished text, or collects the errors of a batch
// operation one entry at a time (ShowError fits a process's error event);
// the user saves the text to a file or prints it. Stays on top, frees
// itself when closed; Escape and "Sair (ESC)" close it.

#include "core/types/Eventos.h"

#include <QDateTime>
#include <QDialog>

#include <exception>
#include <functional>
#include <memory>

class QObject;

namespace Ui {
class Tf_Log;
}

class Tf_Log : public QDialog
{
public:
    Tf_Log(QObject *AOwner, const QString &pMensagem);
    ~Tf_Log() override;

    // Appends "Data/Hora: ...", the exception's class and message (when
    // given), pMensagem (when not empty) and 70 hyphens; counts one error.
    void ShowError(QObject *pSender, const std::exception *E, const QString &pMensagem);
    void ShowError(QObject *pSender, const std::exception &E, const QString &pMensagem)
    {
        ShowError(pSender, &E, pMensagem);
    }
    // ShowError as a process's error event.
    TAbsErrorEvent EventoErro();
    // Accepted and ignored.
    void ShowResume(QObject *pSender, const QString &pMensagem);
    // A window over pParent with the text, shown modally and freed.
    static void ShowLog(const QString &pLog, QObject *pParent);

    int NroErros() const { return FNroErros; }
    QString Texto() const;

    void Btn_SalvarClick();
    void Btn_ImprimirClick();

    // The clock of the entries (tests fix it; empty: now).
    static std::function<QDateTime()> Relogio;

protected:
    void showEvent(QShowEvent *event) override;

private:
    std::unique_ptr<Ui::Tf_Log> ui;
    int FNroErros = 0;
    bool FPreparada = false;
};
