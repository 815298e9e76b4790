#include "ui/T_LegendaConfig.h"

#include "platform/widgets/TContainers.h"
#include "ui/TComponentes.h"
#include "ui/TPF_InterfaceServicos.h"

#include <QEvent>
#include <QFont>
#include <QLabel>
#include <QList>
#include <QTimer>

namespace {

TLegendaHandler gShapeOnClick;
TLegendaHandler gAplicarCor;

class TLegendaConfigFormState : public QObject
{
public:
    explicit TLegendaConfigFormState(QObject *pForm) : QObject(pForm)
    {
        setObjectName(QStringLiteral("PFLegendaConfigState"));
    }
    bool FPendente = false;
    bool FConcluido = false;
    QList<QPointer<TShape>> FShapesPendentes;
    int FIndiceShapePendente = 0;

    void AdicionarShapePendente(TShape *s)
    {
        if (s)
            FShapesPendentes << s;
    }
    void LimparShapesPendentes()
    {
        FShapesPendentes.clear();
        FIndiceShapePendente = 0;
    }
    bool TemShapesPendentes() const { return FIndiceShapePendente < FShapesPendentes.size(); }
    TShape *ProximoShapePendente()
    {
        return TemShapesPendentes() ? FShapesPendentes.at(FIndiceShapePendente++).data() : nullptr;
    }
};

TLegendaConfigFormState *estadoForm(QWidget *pForm)
{
    if (auto *e = dynamic_cast<TLegendaConfigFormState *>(
            TComponentes::Estado(pForm, QStringLiteral("PFLegendaConfigState"))))
        return e;
    return new TLegendaConfigFormState(pForm);
}

void coletarShapes(QObject *pDono, TLegendaConfigFormState *pEstado)
{
    for (QObject *o : TComponentes::Proprios(pDono)) {
        auto *s = qobject_cast<TShape *>(o);
        if (s && s->Tag() == T_LegendaConfig::TagLegenda)
            pEstado->AdicionarShapePendente(s);
        else if (TComponentes::EhFrame(o))
            coletarShapes(o, pEstado);
    }
}

void criarLinkShape(TShape *pShape)
{
    if (!pShape || !pShape->parentWidget()
        || TComponentes::Estado(pShape, QStringLiteral("PFLegendaConfigLink")))
        return;
    if (gAplicarCor)
        gAplicarCor(pShape);
    auto *link = new T_LegendaConfigLink(pShape);
    link->setObjectName(QStringLiteral("PFLegendaConfigLink"));
}

} // namespace

void SetLegendaShapeOnClick(TLegendaHandler pHandler)
{
    gShapeOnClick = std::move(pHandler);
}

void SetLegendaAplicarCor(TLegendaHandler pHandler)
{
    gAplicarCor = std::move(pHandler);
}

void T_LegendaConfig::CreateComponentsTask(QWidget *pForm)
{
    if (!pForm)
        return;
    TLegendaConfigFormState *estado = estadoForm(pForm);
    if (estado->FPendente || estado->FConcluido)
        return;
    estado->FPendente = true;
    QPointer<QWidget> form(pForm);
    TPF_InterfaceServicos::Agendar(1000, pForm, [form] {
        if (!form)
            return;
        TLegendaConfigFormState *e = estadoForm(form);
        if (e->FConcluido)
            return;
        e->LimparShapesPendentes();
        coletarShapes(form, e);
        ProcessarLote(form);
    });
}

void T_LegendaConfig::ProcessarLote(QWidget *pForm)
{
    if (!pForm)
        return;
    TLegendaConfigFormState *estado = estadoForm(pForm);
    if (estado->FConcluido)
        return;
    try {
        for (int i = 0; i < 4 && estado->TemShapesPendentes(); ++i)
            criarLinkShape(estado->ProximoShapePendente());
    } catch (...) {
        // A failed batch ends the background work; FinalizarComponentes completes it.
        if (!estado->TemShapesPendentes())
            estado->FPendente = false;
        return;
    }
    if (estado->TemShapesPendentes()) {
        QPointer<QWidget> form(pForm);
        TPF_InterfaceServicos::Agendar(0, pForm, [form] {
            if (form)
                ProcessarLote(form);
        });
        return;
    }
    estado->FConcluido = true;
    estado->FPendente = false;
}

void T_LegendaConfig::FinalizarComponentes(QWidget *pForm)
{
    if (!pForm)
        return;
    TLegendaConfigFormState *estado = estadoForm(pForm);
    if (estado->FConcluido)
        return;
    struct Fim
    {
        TLegendaConfigFormState *e;
        ~Fim()
        {
            e->FConcluido = true;
            e->FPendente = false;
        }
    } fim{estado};
    estado->LimparShapesPendentes();
    coletarShapes(pForm, estado);
    while (TShape *s = estado->ProximoShapePendente())
        criarLinkShape(s);
}

T_LegendaConfigLink::T_LegendaConfigLink(TShape *pShape)
    : QObject(pShape), FShape(pShape), FIcone(new QLabel), FTimer(new QTimer(this))
{
    FShapeOnClick = pShape->OnClick;
    FShapeOnMouseEnter = pShape->OnMouseEnter;
    FShapeOnMouseLeave = pShape->OnMouseLeave;
    pShape->OnClick = [this](QObject *) { Clique(); };
    pShape->OnMouseEnter = [this](QObject *s) {
        Hover(true);
        if (FShapeOnMouseEnter)
            FShapeOnMouseEnter(s);
    };
    pShape->OnMouseLeave = [this](QObject *s) {
        Hover(false);
        if (FShapeOnMouseLeave)
            FShapeOnMouseLeave(s);
    };

    FIcone->setAlignment(Qt::AlignCenter);
    FIcone->setText(QString(QChar(0xF013)));
    FIcone->setCursor(Qt::PointingHandCursor);
    FIcone->setToolTip(QStringLiteral("Configurar cor"));
    FIcone->setProperty("Tag", -700);
    FIcone->setAttribute(Qt::WA_TranslucentBackground);
    FIcone->hide();
    FIcone->installEventFilter(this);
    connect(this, &QObject::destroyed, FIcone, &QObject::deleteLater);

    FTimer->setSingleShot(true);
    connect(FTimer, &QTimer::timeout, this, [this] { TimerDisparou(); });
    PosicionarIcone();
}

void T_LegendaConfigLink::PosicionarIcone()
{
    if (!FShape || !FShape->parentWidget())
        return;
    if (FIcone->parentWidget() != FShape->parentWidget())
        FIcone->setParent(FShape->parentWidget());
    const QRect g = FShape->geometry();
    FIcone->setGeometry(g.left() + 2, g.top() + 2, qMax(1, g.width() - 4), qMax(1, g.height() - 4));
    QFont f(QStringLiteral("Font Awesome 5 Pro Solid"));
    f.setPointSize(6);
    FIcone->setFont(f);
    FIcone->setStyleSheet(QStringLiteral("color: black; background: transparent;"));
    FIcone->raise();
}

void T_LegendaConfigLink::Hover(bool pExibir)
{
    FExibir = pExibir;
    FTimer->stop();
    FTimer->setInterval(pExibir ? 180 : 350);
    FTimer->start();
}

void T_LegendaConfigLink::Clique()
{
    if (FShapeOnClick)
        FShapeOnClick(FShape);
    if (gShapeOnClick)
        gShapeOnClick(FShape);
}

void T_LegendaConfigLink::TimerDisparou()
{
    FTimer->stop();
    if (!FShape)
        return;
    if (FExibir)
        PosicionarIcone();
    FIcone->setVisible(FExibir && FShape->isVisible() && FShape->isEnabled());
}

bool T_LegendaConfigLink::eventFilter(QObject *pObjeto, QEvent *pEvento)
{
    if (pObjeto == FIcone) {
        if (pEvento->type() == QEvent::Enter)
            Hover(true);
        else if (pEvento->type() == QEvent::Leave)
            Hover(false);
        else if (pEvento->type() == QEvent::MouseButtonRelease)
            Clique();
    }
    return QObject::eventFilter(pObjeto, pEvento);
}
