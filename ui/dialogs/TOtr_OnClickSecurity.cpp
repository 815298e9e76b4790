#include "ui/dialogs/TOtr_OnClickSecurity.h"

#include "platform/widgets/TContainers.h"
#include "platform/widgets/TControlesDados.h"
#include "ui/TComponentes.h"

#include <QScopeGuard>
#include <QStringList>
#include <QThread>
#include <QWidget>

namespace {

// Form names whose clicks are dropped; main thread only, like the guards.
QStringList &formsBloqueados()
{
    static QStringList lista;
    return lista;
}

bool ehGradeDeControles(const QObject *o)
{
    return o->inherits("TDBCtrlGrid");
}

// Whether the class wraps the double click as well as the click; the
// button (but not the speed button) wraps the click only.
enum class TEventosGuardados
{
    Nenhum,
    Clique,
    CliqueEDuplo
};

TEventosGuardados eventosDaClasse(const QObject *o)
{
    if (qobject_cast<const TButton *>(o))
        return TEventosGuardados::Clique;
    if (qobject_cast<const TSpeedButton *>(o) || ehGradeDeControles(o) || qobject_cast<const TDBText *>(o)
        || qobject_cast<const TPanel *>(o) || qobject_cast<const TLabel *>(o))
        return TEventosGuardados::CliqueEDuplo;
    return TEventosGuardados::Nenhum;
}

} // namespace

const QString &TOtr_OnClickSecurity::Nome()
{
    static const QString nome = QStringLiteral("ClickSecurty");
    return nome;
}

TOtr_OnClickSecurity::TOtr_OnClickSecurity(QObject *pOwner)
{
    if (pOwner && TComponentes::Estado(pOwner, Nome()))
        throw EComponentError(QStringLiteral("A component named %1 already exists.").arg(Nome()));
    setParent(pOwner);
    setObjectName(Nome());
    TControle *controle = ControleDe(pOwner);
    if (!controle)
        return;
    const TEventosGuardados eventos = eventosDaClasse(pOwner);
    if (eventos == TEventosGuardados::Nenhum)
        return;
    OnClick = std::move(controle->OnClick);
    controle->OnClick = [this](QObject *Sender) { OnClickSecurity(Sender); };
    if (eventos == TEventosGuardados::CliqueEDuplo) {
        OnDblClick = std::move(controle->OnDblClick);
        controle->OnDblClick = [this](QObject *Sender) { OnDblClickSecurity(Sender); };
    }
}

void TOtr_OnClickSecurity::OnClickSecurity(QObject *Sender)
{
    Executar(Sender, OnClick);
}

void TOtr_OnClickSecurity::OnDblClickSecurity(QObject *Sender)
{
    Executar(Sender, OnDblClick);
}

void TOtr_OnClickSecurity::Executar(QObject *Sender, const TNotifyEvent &pHandler)
{
    if (!formsBloqueados().isEmpty() && FormBloqueado(Sender))
        return;
    if (Flag)
        return;
    Flag = true;
    // The flag comes down also when the handler raises; the error then goes
    // on to the application's handler.
    const auto libera = qScopeGuard([this] {
        QThread::msleep(5);
        Flag = false;
    });
    if (pHandler) {
        // A copy: the handler may replace the saved one while it runs.
        const TNotifyEvent handler = pHandler;
        handler(Sender);
    }
}

bool TOtr_OnClickSecurity::FormBloqueado(QObject *Sender)
{
    QObject *o = Sender;
    while (o && !TComponentes::EhForm(o))
        o = TComponentes::Dono(o);
    return o && formsBloqueados().contains(o->objectName());
}

void TOtr_OnClickSecurity::AddFormBloqueado(const QWidget *pForm)
{
    if (pForm && !formsBloqueados().contains(pForm->objectName()))
        formsBloqueados() << pForm->objectName();
}

void TOtr_OnClickSecurity::RmvFormBloqueado(const QWidget *pForm)
{
    if (pForm)
        formsBloqueados().removeAll(pForm->objectName());
}

TOtr_OnClickSecurity *TOtr_OnClickSecurity::Anexar(QObject *pControle)
{
    TControle *controle = ControleDe(pControle);
    if (!controle || TComponentes::Estado(pControle, Nome()))
        return nullptr;
    const bool temHandler = qobject_cast<TButton *>(pControle)
                                ? bool(controle->OnClick)
                                : (qobject_cast<TSpeedButton *>(pControle) || ehGradeDeControles(pControle)
                                   || qobject_cast<TDBText *>(pControle))
                                      && (controle->OnClick || controle->OnDblClick);
    return temHandler ? new TOtr_OnClickSecurity(pControle) : nullptr;
}
