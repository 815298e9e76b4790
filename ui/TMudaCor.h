#pragma once
// Focus colouring: the edit that has the focus is painted in the focus
// colour and gets its own colour back when the focus leaves. TMudaCor takes
// over each supported control's enter and exit slots and calls the
// control's previous handlers itself; TEventContainer keeps them with the
// control's own colour. One per form, named "TMudarCor". The registry is
// keyed by control, since frames repeat names.

#include "platform/widgets/TControle.h"

#include <QColor>
#include <QHash>
#include <QObject>
#include <QPointer>

#include <memory>

class QWidget;

class TEventContainer
{
public:
    TNotifyEvent OnEnter;
    TNotifyEvent OnExit;
    QColor CorOriginal;
};

class TMudaCor : public QObject
{
    Q_OBJECT
public:
    TMudaCor(QWidget *frm, bool pInicializarEventos);
    ~TMudaCor() override;

    void RegistrarControle(QObject *pComponent);
    void FinalizarRegistro() {}
    void DoEnter(QObject *sender);
    void DoExit(QObject *sender);
    QColor CorEntra() const { return FCorEntra; }
    int Registrados() const { return int(FlistaEvt.size()); }
    // Whether the class is one TMudaCor colours.
    static bool Suportado(const QObject *pComponent);

private:
    void RegistrarComponentes(QObject *pDono);
    void PintarControle(QObject *pControle, const QColor &pCor);

    QPointer<QWidget> FForm;
    QColor FCorEntra;
    QHash<QObject *, std::shared_ptr<TEventContainer>> FlistaEvt;
};
