#include "ui/TMudaCor.h"

#include "ui/TComponentes.h"
#include "ui/TPF_Interface.h"

#include <QWidget>

namespace {

// The classes coloured, in the order they are tested.
const char *const kSuportados[] = {"TEdit",       "TRzEdit",     "TRzDBEdit",     "TRzMaskEdit",
                                   "TRzCustomButtonEdit", "TRzComboBox", "TRzDBComboBox", "TRzSpinEdit",
                                   "TMemo",       "TRzMemo",     "TDBMemo"};

QColor corDoTema(quint32 pRgb)
{
    return QColor::fromRgb(pRgb & 0xFFFFFF);
}

} // namespace

TMudaCor::TMudaCor(QWidget *frm, bool pInicializarEventos) : QObject(frm), FForm(frm)
{
    const TCoresSistema &cores = TPF_Interface::CoresSistema();
    FCorEntra = cores.Tipo == TSysTheme::TSysTheme_Dashboard2 ? corDoTema(cores.CorFocoEdit) : QColor(192, 220, 192);
    setObjectName(QStringLiteral("TMudarCor"));
    if (pInicializarEventos && frm)
        RegistrarComponentes(frm);
    FinalizarRegistro();
}

TMudaCor::~TMudaCor() = default;

bool TMudaCor::Suportado(const QObject *pComponent)
{
    if (!pComponent)
        return false;
    for (const char *classe : kSuportados)
        if (pComponent->inherits(classe))
            return true;
    return false;
}

void TMudaCor::RegistrarComponentes(QObject *pDono)
{
    for (QObject *o : TComponentes::Proprios(pDono)) {
        if (TComponentes::EhFrame(o))
            RegistrarComponentes(o);
        RegistrarControle(o);
    }
}

void TMudaCor::RegistrarControle(QObject *pComponent)
{
    auto *w = qobject_cast<QWidget *>(pComponent);
    TControle *c = ControleDe(pComponent);
    if (!w || !c || !Suportado(pComponent) || FlistaEvt.contains(pComponent))
        return;
    auto container = std::make_shared<TEventContainer>();
    container->OnEnter = c->OnEnter;
    container->OnExit = c->OnExit;
    // The colour the control shows while enabled, even when it is disabled now.
    container->CorOriginal = CorControle(w);
    FlistaEvt.insert(pComponent, container);
    connect(pComponent, &QObject::destroyed, this, [this, pComponent] { FlistaEvt.remove(pComponent); });
    QPointer<TMudaCor> self(this);
    c->OnEnter = [self](QObject *s) {
        if (self)
            self->DoEnter(s);
    };
    c->OnExit = [self](QObject *s) {
        if (self)
            self->DoExit(s);
    };
}

void TMudaCor::PintarControle(QObject *pControle, const QColor &pCor)
{
    if (Suportado(pControle))
        SetCorControle(qobject_cast<QWidget *>(pControle), pCor);
}

void TMudaCor::DoEnter(QObject *sender)
{
    PintarControle(sender, FCorEntra);
    const auto it = FlistaEvt.constFind(sender);
    if (it != FlistaEvt.constEnd() && (*it)->OnEnter)
        (*it)->OnEnter(sender);
}

void TMudaCor::DoExit(QObject *sender)
{
    const auto it = FlistaEvt.constFind(sender);
    if (it == FlistaEvt.constEnd())
        return;
    const std::shared_ptr<TEventContainer> container = *it;
    PintarControle(sender, container->CorOriginal);
    if (container->OnExit)
        container->OnExit(sender);
}
