#pragma once
// The auto-hiding top bars of both main windows. Depending on the user's
// option (SYS_CORES.MENU_DINAMICO: "Automático", "Sim", "Não") the search
// bar collapses to give the screens more room; it opens again when the
// pointer rests at the top edge and closes when the pointer moves down
// below the bars. The same object carries the bell badge telling, while the
// bars are collapsed, that unread alerts exist.
//
// One builder per main-window layout, each with one process-wide instance
// (none before its main form built it).

#include <QDateTime>
#include <QPointer>

#include <functional>

class QLabel;
class QWidget;
class T_MenuDinamico;
struct tagMSG;

class T_MenuDinamicoGenerico
{
public:
    // The stored option: position of its text.
    enum TOpcaoMenuDinamico { TOpc_Automatico = 0, TOpc_Sim = 1, TOpc_Nao = 2 };
    static constexpr int kAlturaMonitorFixo = 1080;
    static constexpr int kAtrasoMs = 700;
    static constexpr int kIntervaloFecharMs = 500;

    virtual ~T_MenuDinamicoGenerico();

    // The logged-in user's option; no row or a null value is "Automático".
    static int GetOpcaoMenuDinamico();
    // The bars collapse for this option on a monitor of this height.
    static bool Dinamico(int pOpcao, int pAlturaMonitor);

    // Applies the option (again after the window moved to another monitor).
    void AtivaDesativaMenuDinamico();
    // The application-message listener: forwards to MonitorarMouse.
    void AppMessage(tagMSG &Msg, bool &Handled);
    void MonitorarMouse(tagMSG &Msg, bool &Handled);
    virtual void AbrirMenu() = 0;
    virtual void FecharMenu() = 0;
    // Stores the alert count; the bell shows only while the bars are collapsed.
    void ShowAlertNotify(int pCount);

    // Whether the listener is installed (dynamic mode).
    bool ModoDinamico() const { return FModoDinamico; }
    QWidget *Form() const { return FForm; }
    QLabel *Notify() const { return FNotify; }
    QWidget *BarraSuperior() const { return FBarraSuperior; }
    QWidget *BarraPesquisa() const { return FBarraPesquisa; }
    int AlturaAbrir() const { return FAlturaAbrir; }
    int AlturaFechar() const { return FAlturaFechar; }
    int UltimaPosY() const { return FUltimaPosY; }
    bool ManteveOnTop() const { return FManteveOnTop; }
    bool ManteveOnBotton() const { return FManteveOnBotton; }

    // The clock, the delayed run on the main thread, the height of the
    // monitor nearest to a window and whether the screen search popup shows
    // (tests replace them).
    static std::function<QDateTime()> Agora;
    static std::function<void(std::function<void()> pAcao, int pAtrasoMs)> ExecutarAposAtraso;
    static std::function<int(const QWidget *pForm)> AlturaMonitor;
    static std::function<bool()> PesquisaVisivel;

protected:
    void Construir(QWidget *pForm, QWidget *pBarraSuperior, QWidget *pBarraPesquisa);
    // Layout-specific steps of AtivaDesativaMenuDinamico.
    virtual void AntesDeAplicar() {}
    virtual void AplicarFixo() = 0;
    virtual void AplicarDinamico() = 0;
    virtual void DepoisDeAplicar() {}
    // The dashboard tracks both zones on every move; the classic form only
    // clears a flag when the pointer leaves its zone.
    virtual void AtualizarZonas(int pY);
    // Whether an open drop-down keeps the bars from closing: first the menus
    // that stop the check, then those that only stop the closing itself.
    virtual bool MenuImpedeFechar() const { return false; }
    virtual bool MenuAdiaFechar() const { return false; }
    void ReavaliarNotify();
    // Runs pAcao with the main form's drawing suspended, so it repaints once.
    void SemPintura(const std::function<void()> &pAcao);

    int FAlturaAbrir = 0;
    int FAlturaFechar = 0;
    int FUltimaPosY = 0;
    bool FManteveOnTop = false;
    bool FManteveOnBotton = false;
    QDateTime FDataAbriu;
    QDateTime FDataFechou;
    QPointer<QLabel> FNotify;
    QPointer<QWidget> FForm;
    int FNumberOfNotify = 0;
    QPointer<QWidget> FBarraSuperior;
    QPointer<QWidget> FBarraPesquisa;
    bool FModoDinamico = false;

private:
    void CreateAlertNotify();
    void Agendar(bool pAbrir);
};

// The classic main form: its title panel on top, the modular bar's title
// panel as the search bar, the menu bar; only the search bar collapses.
class T_ConstruirMenuDinamico : public T_MenuDinamicoGenerico
{
public:
    static T_ConstruirMenuDinamico *getInstance();
    static void ConstruirMenuDinamico(QWidget *pForm, QWidget *pBarraSuperior, QWidget *pBarraPesquisa,
                                      QWidget *pBarraMenus);
    // Frees the instance (the form's end, tests).
    static void Liberar();

    void AbrirMenu() override;
    void FecharMenu() override;

protected:
    void AplicarFixo() override;
    void AplicarDinamico() override;

private:
    QPointer<QWidget> FBarraMenus;
};

// The dashboard main form: collapsing swaps the search-and-menu bar for the
// thin top strip; an open drop-down of its menus keeps the bars open.
class T_ConstruirMenuDinamicoDashboard : public T_MenuDinamicoGenerico
{
public:
    static T_ConstruirMenuDinamicoDashboard *getInstance();
    static void ConstruirMenuDinamicoDashboard(QWidget *pForm, QWidget *pBarraSuperior, QWidget *pBarraPesquisa,
                                               QWidget *pBarraMenus, QWidget *pBarraMoverTela,
                                               T_MenuDinamico *pMainMenu, T_MenuDinamico *pMenuMaisAcessadas,
                                               T_MenuDinamico *pMenuInfoUsuario, T_MenuDinamico *pMenuMaisInfo);
    static void Liberar();

    void AbrirMenu() override;
    void FecharMenu() override;

protected:
    void AntesDeAplicar() override;
    void AplicarFixo() override;
    void AplicarDinamico() override;
    void DepoisDeAplicar() override;
    void AtualizarZonas(int pY) override;
    bool MenuImpedeFechar() const override;
    bool MenuAdiaFechar() const override;

private:
    void MoverTelaAoTopo();

    QPointer<QWidget> FBarraMenus;
    QPointer<QWidget> FBarraMoverTela;
    QPointer<T_MenuDinamico> FMainMenu;
    QPointer<T_MenuDinamico> FMenuMaisAcessadas;
    QPointer<T_MenuDinamico> FMenuInfoUsuario;
    QPointer<T_MenuDinamico> FMenuMaisInfo;
};
