#pragma once
// What the form framework calls of its companions: the styling walks, the
// grid column settings, the deferred link components, the touch layout,
// telemetry and the rights wrappers. Each is a replaceable function that
// the companion installs when its library starts; until then the defaults
// below hold (most do nothing).

#include "core/types/Registros.h"

#include <QSize>
#include <QString>

#include <functional>

class QObject;
class QWidget;
struct tagMSG;

struct TPF_InterfaceServicos
{
    // Styling of one component by theme (standard, additional data, dashboard).
    static std::function<void(QObject *pComponent, const TCoresSistema &pCores)> SetarInterfaceIndividual;
    static std::function<void(QObject *pComponent)> SetarIndividualDadosAdicionais;
    static std::function<void(QObject *pComponent, const TCoresSistema &pCores)> SetarInterfaceIndividualDashboard2;
    // The advanced theme's style by name (menus and the additional pass of
    // the advanced theme go here); a failure falls back to the standard theme.
    static std::function<void(QObject *pComponent, const TCoresSistema &pCores)> AplicarTemaAvancado;
    // Loads a grid's saved column settings; whether they apply.
    static std::function<bool(QWidget *pGrid)> CarregaConfigGrid;

    // Deferred companions of a form: memo buttons, grid buttons, form options.
    static std::function<void(QWidget *pForm)> FinalizarButtonMemoLink;
    static std::function<void(QWidget *pForm)> FinalizarButtonGridLink;
    static std::function<void(QWidget *pForm)> CreateButtonGridLinkTask;
    static std::function<void(QWidget *pForm)> CreateButtonMemoLinkTask;
    static std::function<void(QWidget *pForm, bool pHabilitarManipulaLayout)> CriarControlOptionsFormLink;
    static std::function<void(QWidget *pForm)> InjetarResizeHook;
    // The mouse-wheel scroll component of a form (named "FScrollMouse").
    static std::function<QObject *(QWidget *pForm)> CriarScrollMouse;
    // Whether a control belongs to a multi-select (Enter is left to it).
    static std::function<bool(QObject *pControl)> PertenceMultiSelect;
    // Prepares a form for the forced focus.
    static std::function<void(QWidget *pForm)> PrepararFocoForcado;
    // The clipboard service's look at every application message.
    static std::function<void(tagMSG &Msg, bool &Handled)> CopyClipboardAppMessage;

    // Touch layout: the on-screen keyboard of a component, a control's form.
    static std::function<void(QObject *pComponent)> SetTecladoTouch;
    static std::function<QWidget *(QWidget *pControl)> GetForm;

    // Rights: attaches the wrappers to a form's three buttons; whether the
    // module lists exist; whether the logged-in user may open a form class.
    static std::function<void(QWidget *pForm, QWidget *pBtn_Novo, QWidget *pBtn_Editar, QWidget *pBtn_Excluir,
                              const QString &pClassName)>
        AnexarPermissaoPadrao;
    static std::function<bool()> ModulosCarregados;
    static std::function<bool(const QString &pClassName)> PermissaoClasse;
    // A warning to the user.
    static std::function<void(QWidget *pParent, const QString &pMensagem)> Aviso;

    // Clock (milliseconds), timers and the screen, replaceable by tests.
    static std::function<qint64()> Relogio;
    static std::function<void(int pMilissegundos, QObject *pContexto, std::function<void()> pAcao)> Agendar;
    static std::function<QSize()> TamanhoTela;
};
