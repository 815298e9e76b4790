#pragma once
// The calendar icon at the right end of a date edit: a click drops down a
// month calendar and the chosen day is written into the edit. The icon
// follows the edit's enabled and visible state.

#include "ui/links/TcxLabel.h"

#include <QPointer>

class QCalendarWidget;
class QFrame;
class QPushButton;
struct TCoresSistema;
class TCustomEdit;

class T_LinkCalendarLabel : public TcxLabel
{
    Q_OBJECT
public:
    explicit T_LinkCalendarLabel(QWidget *AOwner);

    QObject *ParentEdit() const { return FParentEdit; }
    void SetParentEdit(QObject *pEdit) { FParentEdit = pEdit; }
    bool ExibeBotaoParametros() const { return FExibeBotaoParametros; }
    void SetExibeBotaoParametros(bool pExibe) { FExibeBotaoParametros = pExibe; }
    const QString &IconePesquisaPadrao() const { return FIconePesquisaPadrao; }
    const QString &TextoBotaoParametros() const { return FTextoBotaoParametros; }

    // The parameters-mode glyph when ExibeBotaoParametros, else the calendar.
    void AtualizarIconePesquisaPadrao();
    void EditEnabled(QObject *Sender);
    void EditVisible(QObject *Sender);
    // Opens the calendar below the edit on the edit's date (today when empty).
    void AbrirCalendario();
    // Writes the chosen day into the edit, as the calendar's click does.
    void EscolherData(const QDate &pData);
    // The day the calendar opens on: the edit's date, today when the edit
    // holds none; a bound edit is given that day at once.
    static QDate DataInicial(TCustomEdit *pEdit);
    QCalendarWidget *Calendario() const { return FCalendar; }
    QPushButton *BotaoParametros() const { return FParameterButton; }
    // The one handler of the parameters button for the whole process (none
    // by default: the button then never shows).
    static void SetOnAbrirParametros(std::function<void(QObject *Sender)> pEvento);
    // The calendar's colours from a theme: background and buttons, the
    // selected day, the month's days and the neighbouring months' days
    // (those two swapped in the dashboard theme).
    static void AplicarCores(QCalendarWidget *pCalendario, const TCoresSistema &pCores);

protected:
    // The edit's enabled and visibility changes reach the icon here.
    bool eventFilter(QObject *pObjeto, QEvent *pEvento) override;

private:
    void posicionarCalendario(QWidget *pEdit);
    void criarCalendario();
    void esconder();
    void abrirParametros();

    QPointer<QObject> FParentEdit;
    bool FExibeBotaoParametros = false;
    QString FIconePesquisaPadrao;
    QString FTextoBotaoParametros;
    QCalendarWidget *FCalendar = nullptr;
    // The drop-down holding the calendar and, below it, the button.
    QFrame *FJanela = nullptr;
    QPushButton *FParameterButton = nullptr;
};
