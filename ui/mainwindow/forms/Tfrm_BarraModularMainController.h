#pragma once
// The classic main window's top bar: the open screens as tabs or as a sorted
// list with "Fechar" (by the theme's navigation model), kept in step with
// the taskbar tabs by trimmed caption, and the tool buttons that call the
// main-window controller. The bar holds no business logic of its own.

#include <QWidget>

class IMainForm;
class QComboBox;
class QHBoxLayout;
class QLabel;
class QLineEdit;
class QMenu;
class QTabBar;
class QToolButton;
class TfspTaskbarTabMgr;

class Tfrm_BarraModularMainController : public QWidget
{
public:
    // pMain: the window whose screens the bar lists (its owner).
    Tfrm_BarraModularMainController(QWidget *AOwner, IMainForm *pMain);

    void AddLista(const QString &pCaption);
    void RemoveLista(const QString &pCaption);
    void SetActive(const QString &pCaption);
    void ShowActive(const QString &pCaption);
    QTabBar *SetTabCtrlz() const { return TbCtrl_Forms; }
    // The title panel (the search line of the classic window's top bars).
    QWidget *PnTitulo() const { return pnTitulo; }

    // Handlers of the frame's controls.
    void Btn_FecharClick();
    void CmbBox_FormsChange();
    void ShowAgenda();
    void ShowAlerta();
    void JvArwBtn_MeuSistemaClick();
    void JvArwBtn_CorSistemaClick();
    // The e-mail signature generator (its button is hidden).
    static void JvArwBtn_GerarAssinaturaClick();
    // Middle click on a tab: closes it, keeping the neighbour current.
    void FecharAbaMeio(int pIndice);
    // The current tab after the middle-clicked tab d closed, when b was
    // current and pRestantes tabs are left.
    static int IndiceAposFecharMeio(int b, int d, int pRestantes);

    // Extra buttons of the main window (before the tool buttons).
    void AdicionarBotao(QToolButton *pBotao);
    QMenu *PopMaisAcessados() const { return PopMn_MaisAcessados; }
    QComboBox *Combo() const { return CmbBox_Forms; }

protected:
    bool eventFilter(QObject *o, QEvent *e) override;
    void resizeEvent(QResizeEvent *e) override;

private:
    QToolButton *Botao(const QString &pNome, const QString &pCaption, const QString &pHint, QMenu *pMenu = nullptr);
    QMenu *Popup(const QString &pNome);
    void CriarBotoes();
    void TbCtrl_FormsChange(int pIndice);
    void AtualizarFecharAbas();
    TfspTaskbarTabMgr *Taskbar() const;
    void Proteger(const std::function<void()> &pAcao);

    IMainForm *FMain = nullptr;
    bool FModoLista = false;
    int FIndiceAnterior = -1;
    QTabBar *TbCtrl_Forms = nullptr;
    QWidget *pnTitulo = nullptr;
    QHBoxLayout *FLinha = nullptr;
    QComboBox *CmbBox_Forms = nullptr;
    QToolButton *Btn_Fechar = nullptr;
    QLineEdit *Ed_Pesquisa = nullptr;
    QToolButton *JvArrowBtn_AcessoRemoto = nullptr;
    QToolButton *JvArwBtn_Modulos = nullptr;
    QToolButton *JvArwBtn_ReplicacaoStatus = nullptr;
    QLabel *Lbl_MessageCount = nullptr;
    QMenu *PopMn_MaisAcessados = nullptr;
    int FPosExtras = 0;
};
