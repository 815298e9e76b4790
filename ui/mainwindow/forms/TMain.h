#pragma once
// The base of the classic main window: the MDI area every screen opens in,
// the menu the controller fills, the bar of open screens with the popup of
// the most used ones, and the loading panel. Screens open only through
// ShowForm, after the permission check of their form class.

#include "core/types/Interfaces.h"
#include "ui/IMainForm.h"

#include <QHash>
#include <QMainWindow>
#include <QPointer>

#include <functional>

class QLabel;
class QMdiArea;
class QMdiSubWindow;
class QMenu;
class QMenuBar;
class QAction;
class QTabBar;
class QToolButton;
class QVBoxLayout;
class Tfrm_BarraModularMainController;

class TMain : public QMainWindow, public IMainForm, public IMainFormMenus
{
public:
    explicit TMain(QWidget *parent = nullptr);
    ~TMain() override;

    // IMainForm
    void ShowForm(QPointer<QWidget> &pFormVariavel, const TFormClass &pFormClass) override;
    QMdiArea *AreaMdi() const override { return FAreaMdi; }
    void CriarMenuRelatorioDinamico() override;

    // IMainFormMenus
    void CriarDivisoria(const QStringList &pCaminho) override;
    QObject *CriarMenu(const QStringList &pCaminho, const QString &pMenu, bool pEnabled) override;
    QObject *CriarMenu(const QStringList &pCaminho, QPointer<QWidget> &pFormVariavel, const TFormClass &pFormClass,
                       const QString &pMenu, bool pEnabled) override;
    void SetMenuItens() override;
    IDashboard *getDashboard() override;
    QWidget *getEdPesquisa() override { return nullptr; }
    QHash<QObject *, TMenuRec> *getRecMenu() override;
    void PreencheTelasMaisAcessadas() override;
    void ShowPedido(int pPedidoID) override;

    void AddFormLista(QPointer<QWidget> &pFormVariavel);
    void SetActiveClose(QPointer<QWidget> &pFormVariavel);
    void FecharTelaAtiva();
    void AtivarTela(const QString &pCaption);

    QMenuBar *getMainMenu() const { return FMainMenu; }
    QTabBar *getTbCtrl() const;
    Tfrm_BarraModularMainController *BarraModular() const { return FBarraModular; }
    QLabel *getPnlCarregandoTela() const { return FPnlCarregandoTela; }
    QMenu *PopupMaisAcessados() const;
    // The "Meu Sistema" board in front (the bar's button).
    void MostrarMeuSistema();

    // The click handler of a menu entry (replaced by the use counter).
    std::function<void(QObject *)> OnClick(QObject *pMenu) const { return FOnClick.value(pMenu); }
    void SetOnClick(QObject *pMenu, std::function<void(QObject *)> pEvento);
    // Runs a menu entry as its click does; errors go to the exception handler.
    void Clicar(QObject *pMenu);

    // Builds the menus (every show does, as the first did).
    virtual void FormShow();
    // The number of open screens in the bar.
    int TelasAbertas() const;
    QMdiSubWindow *JanelaDashboard() const;

    // The permission check of a form class (tests replace it).
    static std::function<bool(const QString &pClassName)> PermissaoModulo;
    // Opens a screen as a maximised MDI child of either main window: the
    // permission check ("ACESSO RESTRITO!"), the loading panel painted before
    // the slow creation. False when nothing was opened.
    static bool AbrirTelaMdi(QPointer<QWidget> &pFormVariavel, const TFormClass &pFormClass, QWidget *pCarregando);
    // Shows an opened screen's MDI child maximised and without frame; the
    // first time, pFiltro starts watching the child and the screen (their
    // closing) and the child is marked with pMarca. The child, or null when
    // the screen is not in an MDI area.
    static QMdiSubWindow *MostrarTelaMdi(QWidget *pTela, QObject *pFiltro, const char *pMarca);
    // A screen's caption as the tabs and the list of open screens name it.
    static QString CaptionTela(const QWidget *pTela);

protected:
    void showEvent(QShowEvent *e) override;
    void closeEvent(QCloseEvent *e) override;
    bool eventFilter(QObject *o, QEvent *e) override;
    // Re-applies the auto-hiding bars' option (the window may be on another monitor).
    void AtivaDesativaMenuDinamico();

    QVBoxLayout *FLayout = nullptr;
    QMenuBar *FMainMenu = nullptr;
    Tfrm_BarraModularMainController *FBarraModular = nullptr;

private:
    QAction *Folha(const QStringList &pCaminho, const QString &pMenu, bool pEnabled);
    QMenu *Nivel(const QStringList &pCaminho);
    void RemoveLista(const QString &pCaption);
    void SetActive(QMdiSubWindow *pJanela);
    bool FecharJanela(QMdiSubWindow *pJanela, QEvent *e);
    void TelaFechada(QWidget *pTela);
    void LiberarSeObrigatorio(QMdiSubWindow *pJanela);
    void LimparMenu(bool pManterNiveis);
    void RemoverNiveisVazios();

    QMdiArea *FAreaMdi = nullptr;
    QLabel *FPnlCarregandoTela = nullptr;
    QPointer<QMdiSubWindow> FDashboardJanela;
    QList<QPointer<QAction>> FFolhas; // the menu's entries, in the order created
    QHash<QStringList, QPointer<QMenu>> FNiveis; // the levels made, by their path
    QHash<QObject *, std::function<void(QObject *)>> FOnClick;
};
