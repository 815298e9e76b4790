#pragma once
// The base of the dashboard main window: the same main-form contracts as the
// classic one (screens open through ShowForm behind the permission check),
// with owner-drawn drop-down menus instead of a menu bar, a tab per open
// screen, the home screen behind them, the splash over the start, the dimming
// behind dialogs and the rebuild of every menu on a move to another monitor.
// The concrete form gives its controls through the getters.

#include "core/types/Interfaces.h"
#include "ui/IMainForm.h"
#include "ui/IMainFormEscurecer.h"

#include <QHash>
#include <QMainWindow>
#include <QPointer>

#include <functional>

class QLabel;
class QLineEdit;
class QMdiArea;
class QMdiSubWindow;
class QTabBar;
class QTimer;
class T_MenuDinamico;
class T_MenuDinamicoItem;
class TfOtr_SplashScreen;

class TMainDashboard : public QMainWindow, public IMainForm, public IMainFormMenus, public IMainFormEscurecer
{
public:
    explicit TMainDashboard(QWidget *parent = nullptr);
    ~TMainDashboard() override;

    // IMainForm
    void ShowForm(QPointer<QWidget> &pFormVariavel, const TFormClass &pFormClass) override;
    void CriarMenuRelatorioDinamico() override;
    void SetActiveClose(QPointer<QWidget> &pFormVariavel) override;
    void AddFormLista(QPointer<QWidget> &pFormVariavel) override;

    // IMainFormMenus
    void CriarDivisoria(const QStringList &) override {}
    QObject *CriarMenu(const QStringList &pCaminho, const QString &pMenu, bool pEnabled) override;
    QObject *CriarMenu(const QStringList &pCaminho, QPointer<QWidget> &pFormVariavel, const TFormClass &pFormClass,
                       const QString &pMenu, bool pEnabled) override;
    void SetMenuItens() override;
    QHash<QObject *, TMenuRec> *getRecMenu() override;
    void PreencheTelasMaisAcessadas() override;

    // IMainFormEscurecer
    bool EscurecerTela(bool pBoolean, bool pOverlayClicavel) override;

    void FecharTelaAtiva();
    void AtivarTela(const QString &pCaption);
    // The home screen in front, no tab current.
    void MostrarDashboard();
    // A middle click on tab pIndice closes it, keeping the screen that was current.
    void FecharAbaMeio(int pIndice);

    // The window was dropped after a move: rebuilds the menus when it lands
    // on another monitor or away from the work area's corner.
    void AposMover(const QRect &pAreaAntes, const QString &pMonitorAntes);
    void ReconstruirMenus();

    T_MenuDinamico *MainMenu() const { return FMainMenu; }
    T_MenuDinamico *MenuInfoUsuario() const { return FMenuInfoUsuario; }
    T_MenuDinamico *MenuMaisInfo() const { return FMenuMaisInfo; }
    T_MenuDinamico *MenuMaisAcessadas() const { return FMenuMaisAcessadas; }
    // Every item of the form's four menus.
    QList<T_MenuDinamicoItem *> ItensMenu() const;
    T_MenuDinamicoItem *ItemPorNome(const QString &pNome) const;
    T_MenuDinamicoItem *ItemPorCaminho(const QStringList &pCaminho) const;
    QWidget *Overlay() const { return FOverlay; }
    int CountEscurecida() const { return FCountEscurecida; }
    bool Resizing() const { return FResizing; }
    TfOtr_SplashScreen *Splash() const;
    QTimer *TimerCloseSplash() const { return FTimerCloseSplash; }
    // The splash timer's tick: closes the splash once the controller is ready.
    void TimerCloseSplashTimer();

    // The monitor of the window (tests place it).
    static std::function<QScreen *(const QWidget *)> MonitorDaJanela;

    // IMainFormMenus getters of the concrete form.
    QWidget *getEdPesquisa() override = 0;
    IDashboard *getDashboard() override = 0;

    // The concrete form's controls.
    virtual QLabel *getImgUser() const = 0;
    virtual QWidget *getPnlTelaMaisAcessadas() const = 0;
    virtual QWidget *getPnlMenu() const = 0;
    virtual QWidget *getPnlMaisInfo() const = 0;
    virtual QWidget *getPnlInfoUsuario() const = 0;
    virtual QLabel *getLblDashBoard() const = 0;
    virtual QWidget *getPnDashBoardBar() const = 0;
    virtual QTabBar *getTabControl() const = 0;
    virtual QWidget *getPnlCarregandoTela() const = 0;

protected:
    // Creation steps that need the concrete form's controls (its constructor calls it).
    void FormCreate();
    virtual void FormShow();
    // Re-applies the auto-hiding bars' option (monitor change, rebuilt menus).
    void AtivaDesativaMenuDinamico();
    // The user and settings menus (CriarMenusFixos).
    virtual void CriarMenusFixos() {}
    void CriarMenusDinamicos();

    void showEvent(QShowEvent *e) override;
    void closeEvent(QCloseEvent *e) override;
    void resizeEvent(QResizeEvent *e) override;
    bool eventFilter(QObject *o, QEvent *e) override;

    T_MenuDinamico *FMainMenu = nullptr;
    T_MenuDinamico *FMenuInfoUsuario = nullptr;
    T_MenuDinamico *FMenuMaisInfo = nullptr;
    T_MenuDinamico *FMenuMaisAcessadas = nullptr;
    bool FResizing = false;
    int FCountEscurecida = 0;
    QTimer *FTimerCloseSplash = nullptr;
    QPointer<QWidget> FSplash;

private:
    T_MenuDinamicoItem *CaminhoItem(T_MenuDinamico *pMenu, const QStringList &pCaminho);
    void LigarAbas();
    void TbCtrl_FormsChange(int pIndice);
    void TelaAtivada(QWidget *pTela);
    bool FecharJanela(QMdiSubWindow *pJanela, QEvent *e);
    void TelaFechada(QWidget *pTela);
    void AtualizarBotoesFechar();

    QPointer<QWidget> FOverlay;
    QPointer<QMdiArea> FAreaMdiLigada;
    QPointer<QTabBar> FAbasLigadas;
    QHash<QObject *, std::function<void(QObject *)>> FEventosProprios;
    bool FPrimeiroShow = true;
};
