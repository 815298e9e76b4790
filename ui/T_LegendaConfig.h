#pragma once
// Colour legends: small shapes (Tag -9999) whose colour the user may choose.
// Each gets a link component with a gear icon shown while the mouse is on
// it and forwarding clicks to the widget-colour service. Links are created
// in the background after a form's setup, in batches, and completed at once
// before CreateForm shows a form.

#include <QObject>
#include <QPointer>

#include <functional>

class QLabel;
class QTimer;
class QWidget;
class TShape;

using TLegendaHandler = std::function<void(QObject *pShape)>;

class T_LegendaConfig
{
public:
    T_LegendaConfig() = delete;
    static constexpr int TagLegenda = -9999;

    static void CreateComponentsTask(QWidget *pForm);
    static void FinalizarComponentes(QWidget *pForm);
    static void ProcessarLote(QWidget *pForm);
};

void SetLegendaShapeOnClick(TLegendaHandler pHandler);
void SetLegendaAplicarCor(TLegendaHandler pHandler);

class T_LegendaConfigLink : public QObject
{
    Q_OBJECT
public:
    explicit T_LegendaConfigLink(TShape *pShape);
    QLabel *Icone() const { return FIcone; }
    QTimer *Timer() const { return FTimer; }
    bool Exibir() const { return FExibir; }
    void PosicionarIcone();

protected:
    bool eventFilter(QObject *pObjeto, QEvent *pEvento) override;

private:
    void Hover(bool pExibir);
    void Clique();
    void TimerDisparou();

    QPointer<TShape> FShape;
    QLabel *FIcone;
    QTimer *FTimer;
    bool FExibir = false;
    std::function<void(QObject *)> FShapeOnClick, FShapeOnMouseEnter, FShapeOnMouseLeave;
};
