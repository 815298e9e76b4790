#include "ui/TPF_InterfaceServicos.h"

#include "access/TPF_ControleUsuario.h"
#include "core/shell/ServicosProvisorios.h"
#include "ui/TMensagemAplicacao.h"
#include "ui/TPF_Interface.h"
#include "ui/TPF_Mensagem.h"
#include "ui/dialogs/TFocusForcado.h"
#include "ui/dialogs/T_ControlOptionsFormLink.h"
#include "ui/dialogs/TOtr_ScrollBar.h"
#include "ui/links/TResizeHook.h"
#include "ui/links/T_ButtonMemoLink.h"
#include "ui/lookup/T_CopyClipboardUtils.h"
#include "ui/lookup/T_ButtonGridLink.h"
#include "ui/T_DBGridConfig.h"
#include "platform/widgets/TDBGrid.h"

#include <QDateTime>
#include <QGuiApplication>
#include <QObject>
#include <QScreen>
#include <QTimer>
#include <QWidget>

std::function<void(QObject *, const TCoresSistema &)> TPF_InterfaceServicos::SetarInterfaceIndividual =
    &TPF_Interface::SetarInterfaceIndividual;
std::function<void(QObject *)> TPF_InterfaceServicos::SetarIndividualDadosAdicionais =
    &TPF_Interface::SetarIndividualDadosAdicionais;
std::function<void(QObject *, const TCoresSistema &)> TPF_InterfaceServicos::SetarInterfaceIndividualDashboard2 =
    &TPF_Interface::SetarInterfaceIndividualDashboard2;
std::function<void(QObject *, const TCoresSistema &)> TPF_InterfaceServicos::AplicarTemaAvancado =
    &TPF_Interface::AplicarTemaAvancado;
std::function<bool(QWidget *)> TPF_InterfaceServicos::CarregaConfigGrid = [](QWidget *pGrid) {
    auto *g = qobject_cast<TDBGrid *>(pGrid);
    return g && T_DBGridConfig::CarregaConfigGrid(g);
};

std::function<void(QWidget *)> TPF_InterfaceServicos::FinalizarButtonMemoLink = &T_ButtonMemoLink::FinalizarComponentes;
std::function<void(QWidget *)> TPF_InterfaceServicos::FinalizarButtonGridLink = &T_ButtonGridLink::FinalizarComponentes;
std::function<void(QWidget *)> TPF_InterfaceServicos::CreateButtonGridLinkTask = &T_ButtonGridLink::CreateComponentsTask;
std::function<void(QWidget *)> TPF_InterfaceServicos::CreateButtonMemoLinkTask = &T_ButtonMemoLink::CreateComponentsTask;
std::function<void(QWidget *, bool)> TPF_InterfaceServicos::CriarControlOptionsFormLink =
    [](QWidget *pForm, bool pHabilitarManipulaLayout) {
        if (!pForm->findChild<T_ControlOptionsFormLink *>(QString(), Qt::FindDirectChildrenOnly))
            new T_ControlOptionsFormLink(pForm, pHabilitarManipulaLayout);
    };
std::function<void(QWidget *)> TPF_InterfaceServicos::InjetarResizeHook = &TResizeHook::Inject;
std::function<QObject *(QWidget *)> TPF_InterfaceServicos::CriarScrollMouse = [](QWidget *pForm) -> QObject * {
    return new TOtr_ScrollBar(pForm);
};
std::function<bool(QObject *)> TPF_InterfaceServicos::PertenceMultiSelect = [](QObject *) { return false; };
std::function<void(QWidget *)> TPF_InterfaceServicos::PrepararFocoForcado = &TFocusForcado::setFocusForcado;
std::function<void(tagMSG &, bool &)> TPF_InterfaceServicos::CopyClipboardAppMessage = &T_CopyClipboardUtils::AppMessage;

std::function<void(QObject *)> TPF_InterfaceServicos::SetTecladoTouch;
std::function<QWidget *(QWidget *)> TPF_InterfaceServicos::GetForm = [](QWidget *pControl) {
    return pControl ? pControl->window() : nullptr;
};

std::function<void(QWidget *, QWidget *, QWidget *, QWidget *, const QString &)>
    TPF_InterfaceServicos::AnexarPermissaoPadrao;
// The rights companions are installed with the access screens; until then no
// module list exists and no wrapper is attached.
std::function<bool()> TPF_InterfaceServicos::ModulosCarregados;
std::function<bool(const QString &)> TPF_InterfaceServicos::PermissaoClasse = &TPF_ControleUsuario::PermissaoClasse;
std::function<void(QWidget *, const QString &)> TPF_InterfaceServicos::Aviso = [](QWidget *pParent,
                                                                                  const QString &pMensagem) {
    TPF_Mensagem::Aviso(pMensagem, pParent);
};

std::function<qint64()> TPF_InterfaceServicos::Relogio = [] { return QDateTime::currentMSecsSinceEpoch(); };
std::function<void(int, QObject *, std::function<void()>)> TPF_InterfaceServicos::Agendar =
    [](int pMilissegundos, QObject *pContexto, std::function<void()> pAcao) {
        QTimer::singleShot(pMilissegundos, pContexto, std::move(pAcao));
    };
std::function<QSize()> TPF_InterfaceServicos::TamanhoTela = [] {
    QScreen *s = QGuiApplication::primaryScreen();
    return s ? s->size() : QSize(1024, 768);
};
