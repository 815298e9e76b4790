#include "ui/dialogs/TModal.h"

#include "core/types/Exceptions.h"
#include "platform/dataset/DataSetExceptions.h"
#include "ui/IMainFormEscurecer.h"
#include "ui/TPF_Interface.h"

#include <QShowEvent>

namespace {

IMainFormEscurecer *mainEscurecer()
{
    return dynamic_cast<IMainFormEscurecer *>(TPF_Interface::FormPrincipal());
}

bool temaDashboard()
{
    return TPF_Interface::CoresSistema().Tipo == TSysTheme::TSysTheme_Dashboard2;
}

} // namespace

TModalEscurecer::TModalEscurecer(QWidget *parent) : QDialog(parent) {}

TModalEscurecer::~TModalEscurecer()
{
    Desescurecer();
}

std::function<void(QWidget *)> &TModalEscurecer::MultLinksInModal()
{
    static std::function<void(QWidget *)> f;
    return f;
}

void TModalEscurecer::FormShow(QObject *Sender)
{
    FAberto = false;
    if (!FDesabilitarEscurecimento) {
        try {
            IMainFormEscurecer *main = mainEscurecer();
            if (!FEscureceu && main) {
                if (temaDashboard())
                    FEscureceu = main->EscurecerTela(true, FHabilitarOverlayClicavel);
                if (FEscureceu)
                    FAberto = true;
                raise();
            } else if (main) {
                FAberto = true;
            }
        } catch (...) {
        }
    }
    try {
        if (MultLinksInModal())
            MultLinksInModal()(this);
    } catch (const EAbort &) {
    } catch (Exception &e) {
        e.SetMessage(QStringLiteral("Erro ao Desabilitar MultLink :") + e.Message());
        throw;
    } catch (const std::exception &e) {
        throw TExceptionErroInterno(QStringLiteral("Erro ao Desabilitar MultLink :") + ExceptionMessage(e));
    }
    if (!OnShow)
        return;
    try {
        OnShow(Sender);
    } catch (const EAbort &) {
    } catch (const TExceptionPDVMsg &) {
        throw;
    } catch (Exception &e) {
        // Raised again as the same class, its message prefixed.
        e.SetMessage(QStringLiteral("Erro no \"onShow\" da tela :") + e.Message());
        throw;
    } catch (const std::exception &e) {
        throw TExceptionErroInterno(QStringLiteral("Erro no \"onShow\" da tela :") + ExceptionMessage(e));
    }
}

void TModalEscurecer::FormClose(QObject *Sender, int &Action)
{
    if (OnClose)
        OnClose(Sender, Action);
    Desescurecer();
}

void TModalEscurecer::Desescurecer()
{
    try {
        IMainFormEscurecer *main = mainEscurecer();
        if (!FDesabilitarEscurecimento && FEscureceu && FAberto && main) {
            if (temaDashboard())
                main->EscurecerTela(false, false);
            FAberto = false;
            FEscureceu = false;
        }
    } catch (...) {
    }
}

void TModalEscurecer::showEvent(QShowEvent *e)
{
    QDialog::showEvent(e);
    if (e->spontaneous())
        return;
    try {
        FormShow(this);
    } catch (const std::exception &ex) {
        TPF_Interface::ExceptionShow(this, ex);
    }
}

void TModalEscurecer::done(int r)
{
    int action = 0;
    try {
        FormClose(this, action);
    } catch (const std::exception &ex) {
        TPF_Interface::ExceptionShow(this, ex);
    }
    QDialog::done(r);
}

TModal::TModal(QWidget *parent) : TModalEscurecer(parent)
{
    // Borderless like the original dialogs; the window manager's own shadow
    // stands in for the frame shadow (a graphics effect on a top-level
    // window would only blur its contents).
    setWindowFlags(windowFlags() | Qt::FramelessWindowHint);
}

int TModal::GetLarguraBorda() const
{
    return frameGeometry().width() - width();
}

int TModal::GetAlturaTitulo() const
{
    if (auto *titulo = findChild<QWidget *>(QStringLiteral("Pnl_Titulo_Topo_Form")))
        return titulo->height();
    return frameGeometry().height() - height();
}
