#pragma once
// The form framework's operations that TPF_Interface offers besides its
// exception handling: creating and showing forms, the setup pass, keys,
// input filters, exit checks, container and focus operations. TPF_Interface
// derives from the three groups, so every one is called as
// TPF_Interface::CreateForm and so on. They run on the main thread.

#include "core/types/Registros.h"

#include <QPointer>
#include <QWidget>

#include <functional>

class QMetaObject;
class QObject;
class TFormClass;
class TSetupContext;
struct TMessageEvent;
struct tagMSG;

// The buttons a screen hands the framework when it is built: the key
// handler clicks them and the rights wrappers guard the first three.
struct TBotoesForm
{
    QPointer<QWidget> Novo, Editar, Excluir, Gravar, Cancelar, LimparPesquisa;
};

class TPF_InterfaceForms
{
public:
    TPF_InterfaceForms() = delete;

    // Builds the form into Reference when it is empty, completes its
    // companions, sets it up once, installs the focus colouring, parents or
    // styles it for its show mode, shows it and reports it to telemetry, with
    // the main window's repainting suspended throughout.
    static void CreateForm(const TFormClass &InstanceClass, QPointer<QWidget> &Reference,
                           Qt::WindowState pWindowsState, TFormShow pFormShow, QWidget *pParent);
    static void CreateForm(const TFormClass &InstanceClass, QPointer<QWidget> &Reference,
                           Qt::WindowState pWindowsState);
    static void CreateForm(const TFormClass &InstanceClass, QPointer<QWidget> &Reference, QWidget *pParent,
                           TFormShow pFormShow);
    // True while a CreateForm call runs.
    static bool CriandoForm();
    // Asks the main window to open a screen (IMainForm).
    static void ShowForm(QPointer<QWidget> &pFormVariavel, const TFormClass &pFormClass);
    static void ShowForm(QPointer<QWidget> &pFormVariavel, const TFormClass &pFormClass, QWidget *pParent,
                         TFormShow pFormShow);
    // Sizes a form to a percentage of the screen and centres it.
    static void AjustarTamanho(double pPercentual, QWidget *pForm);

    // The ordered list of application-message listeners, without duplicates.
    static void AddOnMessageListening(const TMessageEvent &pMessageEvent);
    static void rmvOnMessageListening(const TMessageEvent &pMessageEvent);
    static int OnMessageListeningCount();
    // Calls every listener in order; one that throws does not stop the next.
    static void DefaultOnMessageListening(tagMSG &Msg, bool &Handled);
    // The key filters: Ctrl+Tab, Ctrl+F4 and Ctrl+F6 never reach the windows.
    static void ApplicationEventsMessage(tagMSG &Msg, bool &Handled);
    static void ApplicationEventsMessageWithAlt(tagMSG &Msg, bool &Handled);
    // The framework's start-up: caches cleared, the listener list with the
    // key filter first, the application's event hook, the page notices.
    static void Inicializar();

    // The main window (its repainting is suspended while forms are created).
    static QWidget *FormPrincipal();
    static void SetFormPrincipal(QWidget *pForm);

    // A screen hands its buttons to the framework when it is built.
    static void RegistrarBotoes(QWidget *pForm, const TBotoesForm &pBotoes);
    static TBotoesForm BotoesDoForm(const QWidget *pForm);
    // The form's key handler (key preview); by default the framework's
    // KeyDown with the form's buttons.
    using TKeyPreview = std::function<void(QObject *Sender, quint16 &Key, Qt::KeyboardModifiers Shift)>;
    static void SetKeyPreview(QWidget *pForm, TKeyPreview pHandler);
    static bool KeyPreview(const QWidget *pForm);
    // Runs the form's key handler as the form would for a key.
    static void EnviarTecla(QWidget *pForm, quint16 &Key, Qt::KeyboardModifiers Shift);
    // Whether the form may close now (the screen's close query; yes by default).
    static void SetCloseQuery(QWidget *pForm, std::function<bool()> pCloseQuery);
    static bool CloseQuery(QWidget *pForm);
    // Closes a form (its MDI frame with it).
    static void FecharForm(QWidget *pForm);
    // The class name a form answers to (registry name, else its C++ class).
    static QString ClassName(const QWidget *pForm);
    // Attaches the rights wrappers to the form's Novo, Editar and Excluir
    // buttons, once per form; true when attached by this call.
    static bool AnexarPermissao(QWidget *pForm);
    static bool PermissaoAnexada(const QWidget *pForm);
};

class TPF_InterfaceSetup
{
public:
    TPF_InterfaceSetup() = delete;

    static void SetupInterface(QObject *pComponent);
    static void SetupInterface(QObject *pComponent, const TCoresSistema &pCores);
    static TSetupContext *LocalizarContextoSetup(QObject *pComponent);
    static bool FaseJaExecutadaComponente(QObject *pComponent, TSetupContext *pContexto, quint8 pFase);
    static void MarcarFaseComponente(QObject *pComponent, TSetupContext *pContexto, quint8 pFase);
    static void SetarComponenteTardio(QObject *pComponent);
    static void RegistrarSeAuxiliar(QObject *pComponent, TSetupContext *pContexto);
    static bool PermiteConfigGrid(QWidget *pGrid);
    // The set-field handlers of a class: bit n for the n-th bound class.
    static quint32 ObterDespachoSetField(const QMetaObject *pClasse);
    static void IniciarLoteDataSource(QObject *pDataSource);
    static int ObterSistemaAtual();
    static QString ObterCopyrightAtual();
    static void CarregarVersao();
    static bool SistemaTouchAtual();
    static bool TouchFontePadraoAtual();
    static bool PermiteConfigurarGridAtual();
    static bool LayoutPDVTouchAtual();
    static TSetupContext *ContextoSetupAtual();
    // Empties the class caches and the version memory (start-up).
    static void LimparCaches();
};

class TPF_InterfaceTeclado
{
public:
    TPF_InterfaceTeclado() = delete;

    static void KeyDown(QObject *Sender, quint16 &Key, Qt::KeyboardModifiers Shift, bool pInactiveReturn);
    static void KeyDown(QObject *Sender, quint16 &Key, Qt::KeyboardModifiers Shift, QObject *pBtn_Novo,
                        QObject *pBtn_Editar, QObject *pBtn_Excluir, QObject *pBtn_Gravar, QObject *pBtn_Cancelar);
    static void KeyDown(QObject *Sender, quint16 &Key, Qt::KeyboardModifiers Shift, QObject *pBtn_Novo,
                        QObject *pBtn_Editar, QObject *pBtn_Excluir, QObject *pBtn_Gravar, QObject *pBtn_Cancelar,
                        QObject *pBtn_LimparPesquisa);
    static void OnDBGridKeyDown(QObject *Sender, quint16 &Key, Qt::KeyboardModifiers Shift);

    static void KeyPressNumeric(QObject *Sender, QChar &Key);
    static void KeyPressNumericWithDots(QObject *Sender, QChar &Key);
    static void KeyPressNumericWithPlus(QObject *Sender, QChar &Key);
    static void KeyPressNumericAndLetters(QObject *Sender, QChar &Key);
    static void KeyPressFloat(QObject *Sender, QChar &Key);
    static void KeyPressDecimal(QObject *Sender, QChar &Key);

    static void ExitDateValid(QObject *Sender);
    static void ExitDateValidSemBloquear(QObject *Sender);
    static void ExitTimeValid(QObject *Sender);
    static void ExitDateTimeValid(QObject *Sender);
    static void ExitValidarPeriodo(QObject *pEditDataIni, QObject *Sender);

    static void ValidaCampos(QObject *pComponent);
    static void HabilitaCampos(QWidget *pForm, bool pEnabled);
    static void VisibleCampos(QWidget *pForm, bool pVisible);
    static void LimpaFiltros(QWidget *pForm);

    static void SetFocus(QWidget *pWinControl);
    static void SetFocusAlternativo(QWidget *pWinControl);
    static void SetForcarFocus(QWidget *pWinControl);
    static void SetFocusIfThen(bool pCondition, QWidget *pControlTrue, QWidget *pControlFalse);
    static void SetFocusOnFirstTabOrder(QWidget *pPainelFiltro);
    static QWidget *RetornaFormParent(QWidget *pFilho);
    static bool HelpActive(quint16 Command, qintptr Data, bool &CallHelp);
};
