// Creating and showing forms, the application-message listeners with their
// key filters, and the forms' key preview.

#include "ui/TPF_Interface.h"

#include "core/data/TAbsDtSrc.h"
#include "core/types/Exceptions.h"
#include "platform/widgets/TFieldDataLink.h"
#include "platform/widgets/TTeclas.h"
#include "ui/IMainForm.h"
#include "core/shell/ServicosProvisorios.h"
#include "ui/TAvisoPagina.h"
#include "ui/TComponentes.h"
#include "ui/TFormClass.h"
#include "ui/TMensagemAplicacao.h"
#include "ui/TMudaCor.h"
#include "ui/TPF_InterfaceServicos.h"
#include "ui/TSetupContext.h"
#include "ui/T_LegendaConfig.h"
#include "ui/dialogs/TModal.h"

#include <QApplication>
#include <QDialog>
#include <QEventLoop>
#include <QKeyEvent>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QScopeGuard>

namespace {

bool gCriandoForm = false;
QPointer<QWidget> gFormPrincipal;
QList<TMessageEvent> gListaOnMessage;

// Per-form state the framework keeps: the buttons the screen handed over,
// its key handler and whether the rights wrappers are attached.
class TEstadoForm : public QObject
{
public:
    explicit TEstadoForm(QWidget *pForm) : QObject(pForm) { setObjectName(QStringLiteral("PFEstadoForm")); }
    TBotoesForm Botoes;
    TPF_InterfaceForms::TKeyPreview KeyPreview;
    std::function<bool()> CloseQuery;
    bool PermissaoAnexada = false;
};

TEstadoForm *estadoForm(const QWidget *pForm, bool pCriar)
{
    if (!pForm)
        return nullptr;
    if (auto *e = dynamic_cast<TEstadoForm *>(TComponentes::Estado(pForm, QStringLiteral("PFEstadoForm"))))
        return e;
    return pCriar ? new TEstadoForm(const_cast<QWidget *>(pForm)) : nullptr;
}

// The widget that stands for the form on screen: its MDI frame when it has one.
QWidget *janelaDe(QWidget *pForm)
{
    if (auto *sub = qobject_cast<QMdiSubWindow *>(pForm->parentWidget()))
        return sub;
    return pForm;
}

void mostrarModal(QWidget *pForm)
{
    if (auto *d = qobject_cast<QDialog *>(pForm)) {
        d->exec();
        return;
    }
    pForm->setWindowModality(Qt::ApplicationModal);
    QEventLoop espera;
    struct Observador : QObject
    {
        QEventLoop *loop;
        bool eventFilter(QObject *, QEvent *e) override
        {
            if (e->type() == QEvent::Hide || e->type() == QEvent::Close)
                loop->quit();
            return false;
        }
    } observador;
    observador.loop = &espera;
    pForm->installEventFilter(&observador);
    QObject::connect(pForm, &QObject::destroyed, &espera, &QEventLoop::quit);
    pForm->show();
    espera.exec();
    if (pForm)
        pForm->removeEventFilter(&observador);
}

bool teclaMdiQt(quint16 pTecla)
{
    return pTecla == VK::Tab || pTecla == VK::F4 || pTecla == VK::F6;
}

// The application's event hook: keys go to the listeners, then to the key
// preview of the form they are typed in.
class TFiltroAplicacao : public QObject
{
public:
    bool eventFilter(QObject *pReceptor, QEvent *pEvento) override
    {
        if (pEvento->type() == QEvent::MouseButtonDblClick)
            return duploClique(pReceptor, static_cast<QMouseEvent *>(pEvento));
        if (pEvento->type() == QEvent::MouseMove)
            return movimento(pReceptor, static_cast<QMouseEvent *>(pEvento));
        if (pEvento->type() != QEvent::KeyPress && pEvento->type() != QEvent::ShortcutOverride)
            return false;
        auto *w = qobject_cast<QWidget *>(pReceptor);
        if (!w)
            return false;
        // A key travels from the focused widget up to its parents: it is looked
        // at once, where it arrived.
        QWidget *foco = QApplication::focusWidget();
        if (foco && w != foco && w->isAncestorOf(foco))
            return false;
        auto *tecla = static_cast<QKeyEvent *>(pEvento);
        const quint16 vk = TTeclas::DeEvento(*tecla);
        if (pEvento->type() == QEvent::ShortcutOverride) {
            // Before a key may become a shortcut: the MDI shortcuts are taken
            // here (the accepted override makes it a plain key press, which
            // the listeners then see once).
            if ((tecla->modifiers() & Qt::ControlModifier) && teclaMdiQt(vk))
                pEvento->accept();
            return false;
        }
        tagMSG msg;
        msg.hwnd = pReceptor;
        msg.message = tecla->modifiers() & Qt::AltModifier ? WM_SYSKEYDOWN : WM_KEYDOWN;
        msg.wParam = vk;
        msg.Shift = tecla->modifiers();
        bool handled = false;
        TPF_Interface::DefaultOnMessageListening(msg, handled);
        if (handled || msg.message == 0 || (vk != 0 && msg.wParam == 0)) {
            return true;
        }
        if (vk == 0)
            return false;
        for (QWidget *p = w; p; p = p->parentWidget())
            if (TPF_Interface::KeyPreview(p)) {
                quint16 key = msg.wParam;
                TPF_Interface::EnviarTecla(p, key, tecla->modifiers());
                return key != msg.wParam;
            }
        return false;
    }

private:
    // An unaccepted double click climbs to the parents: the listeners hear it
    // once, where it arrived. They only look; the control still gets it.
    bool duploClique(QObject *pReceptor, QMouseEvent *pClique)
    {
        if (pClique->button() != Qt::LeftButton || !pReceptor->isWidgetType())
            return false;
        const auto marca = std::pair(pClique->timestamp(), pClique->globalPosition().toPoint());
        if (marca == FUltimoDuploClique)
            return false;
        FUltimoDuploClique = marca;
        tagMSG msg;
        msg.hwnd = pReceptor;
        msg.message = WM_LBUTTONDBLCLK;
        msg.pt = marca.second;
        msg.Shift = pClique->modifiers();
        bool handled = false;
        TPF_Interface::DefaultOnMessageListening(msg, handled);
        return handled;
    }

    // A move is heard where the platform delivers it, at the window: widgets
    // see moves only while they track the mouse, the window sees them all.
    bool movimento(QObject *pReceptor, QMouseEvent *pMovimento)
    {
        if (!pReceptor->isWindowType())
            return false;
        tagMSG msg;
        msg.hwnd = pReceptor;
        msg.message = WM_MOUSEMOVE;
        msg.pt = pMovimento->globalPosition().toPoint();
        msg.Shift = pMovimento->modifiers();
        bool handled = false;
        TPF_Interface::DefaultOnMessageListening(msg, handled);
        return handled;
    }

    std::pair<quint64, QPoint> FUltimoDuploClique{0, QPoint(-1, -1)};
};

TFiltroAplicacao *gFiltro = nullptr;

// Installs the hook, or puts it back in front: application event filters run
// newest first, and an MDI area installs one of its own for Ctrl+Tab.
void instalarFiltro()
{
    if (!qApp)
        return;
    if (!gFiltro) {
        gFiltro = new TFiltroAplicacao;
        gFiltro->setParent(qApp);
    } else {
        qApp->removeEventFilter(gFiltro);
    }
    qApp->installEventFilter(gFiltro);
}

void anexarMudaCor(QWidget *pForm)
{
    if (TComponentes::Estado(pForm, QStringLiteral("TMudarCor")))
        return;
    TSetupContext *contexto = TPF_Interface::LocalizarContextoSetup(pForm);
    if (contexto && !contexto->FComponentesPercorridos.isEmpty()) {
        auto *mudaCor = new TMudaCor(pForm, false);
        for (const QPointer<QObject> &o : std::as_const(contexto->FComponentesPercorridos))
            if (o)
                mudaCor->RegistrarControle(o);
        mudaCor->FinalizarRegistro();
    } else {
        new TMudaCor(pForm, true);
    }
}

void posicionarParaExibir(QWidget *pForm, Qt::WindowState pEstado, TFormShow pFormShow, QWidget *pParent)
{
    if (pParent) {
        pForm->setProperty("FormStyle", int(TFormShow::FSw_Normal));
        if (pForm->parentWidget() != pParent)
            pForm->setParent(pParent, Qt::Widget);
        else
            pForm->setWindowFlags(Qt::Widget);
        pForm->setProperty("PFForm", true);
    } else if (pFormShow == TFormShow::FSw_MdiChild) {
        pForm->setProperty("FormStyle", int(TFormShow::FSw_MdiChild));
        auto *principal = dynamic_cast<IMainForm *>(TPF_Interface::FormPrincipal());
        QMdiArea *area = principal ? principal->AreaMdi() : nullptr;
        if (area && !qobject_cast<QMdiSubWindow *>(pForm->parentWidget())) {
            pForm->setProperty("PFForm", true);
            QMdiSubWindow *sub = area->addSubWindow(pForm);
            sub->setAttribute(Qt::WA_DeleteOnClose);
            sub->setWindowTitle(pForm->windowTitle());
            if (gFiltro)
                instalarFiltro();
        }
    }
    QWidget *janela = janelaDe(pForm);
    if (!(janela->windowState() & pEstado) || (pEstado == Qt::WindowNoState && janela->windowState() != Qt::WindowNoState))
        janela->setWindowState(pEstado);
}

} // namespace

// Creation -------------------------------------------------------------------

bool TPF_InterfaceForms::CriandoForm()
{
    return gCriandoForm;
}

QWidget *TPF_InterfaceForms::FormPrincipal()
{
    return gFormPrincipal;
}

void TPF_InterfaceForms::SetFormPrincipal(QWidget *pForm)
{
    gFormPrincipal = pForm;
}

void TPF_InterfaceForms::CreateForm(const TFormClass &InstanceClass, QPointer<QWidget> &Reference,
                                    Qt::WindowState pWindowsState, TFormShow pFormShow, QWidget *pParent)
{
    QPointer<QWidget> principal = FormPrincipal();
    const bool redesenhava = principal && principal->updatesEnabled();
    if (redesenhava)
        principal->setUpdatesEnabled(false);
    gCriandoForm = true;
    QPointer<QWidget> suspenso;
    const auto fim = qScopeGuard([&] {
        if (suspenso)
            suspenso->setUpdatesEnabled(true);
        if (principal && redesenhava) {
            principal->setUpdatesEnabled(true);
            principal->update();
        }
        gCriandoForm = false;
    });

    bool criado = false;
    if (!Reference) {
        try {
            Reference = TRegistroForms::Criar(InstanceClass);
        } catch (...) {
            Reference = nullptr;
            throw;
        }
        criado = true;
    }
    QWidget *form = Reference;
    if (!form)
        return;
    form->setProperty("PFForm", true);
    if (form->updatesEnabled()) {
        form->setUpdatesEnabled(false);
        suspenso = form;
    }
    if (TPF_InterfaceServicos::FinalizarButtonMemoLink)
        TPF_InterfaceServicos::FinalizarButtonMemoLink(form);
    if (TPF_InterfaceServicos::FinalizarButtonGridLink)
        TPF_InterfaceServicos::FinalizarButtonGridLink(form);
    T_LegendaConfig::FinalizarComponentes(form);
    // An MDI child is one already while it is set up (its options link depends on it).
    if (!pParent && pFormShow == TFormShow::FSw_MdiChild)
        form->setProperty("FormStyle", int(TFormShow::FSw_MdiChild));
    if (criado || !TPF_Interface::LocalizarContextoSetup(form))
        TPF_Interface::SetupInterface(form);
    form->setProperty("KeyPreview", true);
    // The rights wrappers go on before the first show, so that a click before
    // any key press is checked too.
    AnexarPermissao(form);
    anexarMudaCor(form);
    posicionarParaExibir(form, pWindowsState, pFormShow, pParent);
    if (TPF_InterfaceServicos::InjetarResizeHook)
        TPF_InterfaceServicos::InjetarResizeHook(form);
    if (suspenso) {
        suspenso->setUpdatesEnabled(true);
        suspenso = nullptr;
    }

    if (pFormShow == TFormShow::FSw_Modal && !pParent)
        mostrarModal(form);
    else
        janelaDe(form)->show();
    if (Reference)
        TAnalyticsSender::SendTela(ClassName(Reference), Reference->windowTitle());
}

void TPF_InterfaceForms::CreateForm(const TFormClass &InstanceClass, QPointer<QWidget> &Reference,
                                    Qt::WindowState pWindowsState)
{
    CreateForm(InstanceClass, Reference, pWindowsState, TFormShow::FSw_Normal, nullptr);
}

void TPF_InterfaceForms::CreateForm(const TFormClass &InstanceClass, QPointer<QWidget> &Reference, QWidget *pParent,
                                    TFormShow pFormShow)
{
    CreateForm(InstanceClass, Reference, Qt::WindowMaximized, pFormShow, pParent);
}

void TPF_InterfaceForms::ShowForm(QPointer<QWidget> &pFormVariavel, const TFormClass &pFormClass)
{
    auto *principal = dynamic_cast<IMainForm *>(FormPrincipal());
    if (!principal)
        throw TExceptionRecursoNaoDisponivel(
            QStringLiteral("O Main Form não implementa a Interface necessaria! (IMainForm/IMainCrateForm)"));
    principal->ShowForm(pFormVariavel, pFormClass);
}

void TPF_InterfaceForms::ShowForm(QPointer<QWidget> &, const TFormClass &, QWidget *, TFormShow)
{
    // No main window offers opening with a parent and a show mode.
    throw TExceptionRecursoNaoDisponivel(
        QStringLiteral("O Main Form não implementa a Interface necessaria! (IMainForm/IMainCrateForm)"));
}

void TPF_InterfaceForms::AjustarTamanho(double pPercentual, QWidget *pForm)
{
    if (!pForm)
        return;
    const QSize tela = TPF_InterfaceServicos::TamanhoTela();
    pForm->resize(qRound(tela.width() * pPercentual / 100.0), qRound(tela.height() * pPercentual / 100.0));
    pForm->move((tela.width() - pForm->width()) / 2, (tela.height() - pForm->height()) / 2);
}

// Listeners ------------------------------------------------------------------

void TPF_InterfaceForms::AddOnMessageListening(const TMessageEvent &pMessageEvent)
{
    if (!gListaOnMessage.contains(pMessageEvent))
        gListaOnMessage << pMessageEvent;
    instalarFiltro();
}

void TPF_InterfaceForms::rmvOnMessageListening(const TMessageEvent &pMessageEvent)
{
    gListaOnMessage.removeOne(pMessageEvent);
}

int TPF_InterfaceForms::OnMessageListeningCount()
{
    return int(gListaOnMessage.size());
}

void TPF_InterfaceForms::DefaultOnMessageListening(tagMSG &Msg, bool &Handled)
{
    // A copy: a listener may add or remove listeners.
    const QList<TMessageEvent> lista = gListaOnMessage;
    for (const TMessageEvent &e : lista) {
        if (!e.Evento)
            continue;
        try {
            e.Evento(Msg, Handled);
        } catch (...) {
            // One listener's failure must not keep the key from the others.
        }
    }
}

namespace {
bool teclaMdi(quint16 pTecla)
{
    return pTecla == VK::Tab || pTecla == VK::F4 || pTecla == VK::F6;
}
} // namespace

void TPF_InterfaceForms::ApplicationEventsMessage(tagMSG &Msg, bool &Handled)
{
    if (Msg.message == WM_KEYDOWN && (Msg.Shift & Qt::ControlModifier) && teclaMdi(Msg.wParam)) {
        Msg.message = 0;
        Msg.wParam = 0;
    }
    if (TPF_InterfaceServicos::CopyClipboardAppMessage)
        TPF_InterfaceServicos::CopyClipboardAppMessage(Msg, Handled);
}

void TPF_InterfaceForms::ApplicationEventsMessageWithAlt(tagMSG &Msg, bool &)
{
    if (Msg.message != WM_KEYDOWN && Msg.message != WM_SYSKEYDOWN)
        return;
    if (Msg.message == WM_KEYDOWN && (Msg.Shift & Qt::ControlModifier) && teclaMdi(Msg.wParam))
        Msg.wParam = 0;
    if ((Msg.Shift & Qt::AltModifier) && Msg.wParam == VK::F4)
        Msg.wParam = 0;
}

void TPF_InterfaceForms::Inicializar()
{
    TPF_Interface::LimparCaches();
    gCriandoForm = false;
    gListaOnMessage.clear();
    gListaOnMessage << TMessageEvent{&gListaOnMessage, QStringLiteral("ApplicationEventsMessage"),
                                     &TPF_Interface::ApplicationEventsMessage};
    instalarFiltro();
    InstalarAvisosPagina();
    TModalEscurecer::MultLinksInModal() = [](QWidget *pForm) { TPF_Interface::MultLinksInModal(pForm); };
    // Screens bind their controls to a controller's data source or to a dataset.
    TFieldDataLink::ResolverDataSet() = [](QObject *pFonte) -> TDataSet * {
        if (auto *ds = dynamic_cast<TDataSet *>(pFonte))
            return ds;
        if (auto *fonte = dynamic_cast<TAbsDtSrc *>(pFonte))
            return fonte->DataSet();
        return nullptr;
    };
}

// Buttons, key preview, rights --------------------------------------------------

void TPF_InterfaceForms::RegistrarBotoes(QWidget *pForm, const TBotoesForm &pBotoes)
{
    if (TEstadoForm *e = estadoForm(pForm, true))
        e->Botoes = pBotoes;
}

TBotoesForm TPF_InterfaceForms::BotoesDoForm(const QWidget *pForm)
{
    const TEstadoForm *e = estadoForm(pForm, false);
    return e ? e->Botoes : TBotoesForm{};
}

void TPF_InterfaceForms::SetKeyPreview(QWidget *pForm, TKeyPreview pHandler)
{
    if (TEstadoForm *e = estadoForm(pForm, true))
        e->KeyPreview = std::move(pHandler);
    if (pForm)
        pForm->setProperty("KeyPreview", true);
    instalarFiltro();
}

bool TPF_InterfaceForms::KeyPreview(const QWidget *pForm)
{
    return pForm && pForm->property("KeyPreview").toBool();
}

void TPF_InterfaceForms::EnviarTecla(QWidget *pForm, quint16 &Key, Qt::KeyboardModifiers Shift)
{
    if (!pForm)
        return;
    const TEstadoForm *e = estadoForm(pForm, false);
    if (e && e->KeyPreview) {
        e->KeyPreview(pForm, Key, Shift);
        return;
    }
    const TBotoesForm b = e ? e->Botoes : TBotoesForm{};
    if (!b.Novo && !b.Editar && !b.Excluir && !b.Gravar && !b.Cancelar && !b.LimparPesquisa)
        // Enter that moved the focus is not handed on: a dialog's default
        // button must not take it as well.
        TPF_Interface::KeyDown(pForm, Key, Shift, true);
    else
        TPF_Interface::KeyDown(pForm, Key, Shift, b.Novo, b.Editar, b.Excluir, b.Gravar, b.Cancelar, b.LimparPesquisa);
}

QString TPF_InterfaceForms::ClassName(const QWidget *pForm)
{
    if (!pForm)
        return QString();
    const QString registrada = TRegistroForms::ClasseDoForm(pForm);
    return registrada.isEmpty() ? QString::fromLatin1(pForm->metaObject()->className()) : registrada;
}

bool TPF_InterfaceForms::PermissaoAnexada(const QWidget *pForm)
{
    const TEstadoForm *e = estadoForm(pForm, false);
    return e && e->PermissaoAnexada;
}

bool TPF_InterfaceForms::AnexarPermissao(QWidget *pForm)
{
    if (!pForm || PermissaoAnexada(pForm) || !TPF_InterfaceServicos::ModulosCarregados
        || !TPF_InterfaceServicos::ModulosCarregados() || !TPF_InterfaceServicos::AnexarPermissaoPadrao)
        return false;
    TEstadoForm *e = estadoForm(pForm, true);
    e->PermissaoAnexada = true;
    TPF_InterfaceServicos::AnexarPermissaoPadrao(pForm, e->Botoes.Novo, e->Botoes.Editar, e->Botoes.Excluir,
                                                 ClassName(pForm));
    return true;
}

void TPF_InterfaceForms::SetCloseQuery(QWidget *pForm, std::function<bool()> pCloseQuery)
{
    if (TEstadoForm *e = estadoForm(pForm, true))
        e->CloseQuery = std::move(pCloseQuery);
}

bool TPF_InterfaceForms::CloseQuery(QWidget *pForm)
{
    const TEstadoForm *e = estadoForm(pForm, false);
    return !e || !e->CloseQuery || e->CloseQuery();
}

void TPF_InterfaceForms::FecharForm(QWidget *pForm)
{
    if (pForm)
        janelaDe(pForm)->close();
}
