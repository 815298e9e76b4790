#pragma once
// The non-visual controller behind the main windows: the bindings of menu
// entries to screens, the use counter behind the list of most used screens
// and the after-show start-up work. The edition controller (TOtr_MainController)
// adds the menu table and the dispatch of a click.
//
// Everything runs on the main thread.

#include "core/types/Registros.h"

#include <QHash>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QStringList>

#include <exception>
#include <functional>

class IMainFormMenus;
class TIniFile;
class TfspTaskbarTabMgr;
class QTimer;

// One registered menu entry: the handler it had before the counter took its
// place, the entry and its use count.
struct TEventos
{
    std::function<void(QObject *)> FEvento;
    QPointer<QObject> FMenu;
    QString FNome; // the entry's name, kept to carry its count over a rebuilt menu
    int FAcessos = 0;
};

class TOtr_MainControllerGenerica : public QObject
{
public:
    explicit TOtr_MainControllerGenerica(QObject *AOwner = nullptr);
    ~TOtr_MainControllerGenerica() override;

    virtual void TratarAlertas() = 0;
    virtual void PreencherPermissaoAdministrador() {}
    virtual void ShowPedido(int) {}
    virtual void ShowPedidoCompra(int) {}
    virtual void ShowPedidoDevolucao(int) {}
    // The main window's direct messages (user message + 1 and + 4): hooks.
    virtual void MsgsDiretas() {}
    virtual void MsgsDiretas_OS() {}
    virtual void Inicializar(IMainFormMenus *pMain);
    virtual void SetMenus(IMainFormMenus *pMain) = 0;
    virtual void ClickMenu(QObject *Sender) = 0;

    // The after-show work (300 ms timer): runs once, when the application
    // has its main form.
    void InicializaAfterShow();
    // The counter in front of every entry's own handler.
    void ShowClickGenerico(QObject *Sender);
    void ShowClickBarraDinamica(QObject *Sender);
    // Sorts the entries by use count (stable) and refills the most-used list.
    void OrdernarLista();
    TSysPermicao PermissaoTipo(const TSysModulo &pModulo) const;

    // Registers one entry of the main form (its SetMenuItens), its count read
    // from the search settings file; returns the handler to put in its place.
    std::function<void(QObject *)> RegistrarEvento(QObject *pMenu, std::function<void(QObject *)> pEvento,
                                                   const TIniFile &pIni);
    // After a rebuilt menu: the entries of the old one are registered again
    // (once the first registration ran), keeping their counts.
    void ReRegistrarMenus();

    // The section of the counts in "PESQUISA.INI": the executable's file name.
    static QString SecaoPesquisa();

    // "Fechar sistema", "Fazer Logoff" and minimising (the sender is not read).
    void clickFechar(QObject *Sender);
    void clickLogout(QObject *Sender);
    void clickMinimize(QObject *Sender);

    // What the classic top bar's buttons ask for. Their areas fill them; until
    // then they do nothing.
    // The screen search with the ten most opened screens.
    virtual void ShowSearchMenu();
    // The public service of the tag (TOtr_LinksUteis); 5, 6 and unknown tags do nothing.
    virtual void showLinkUteis(int pTag);
    virtual void showKelvorUtil(int) {}
    virtual void showOutrasSolucoes(int) {}
    virtual void showModuloChines(int) {}
    // The maker's replication status page of this company, in the default
    // browser (KELVOR_REPLICACAO_URL); refused for a base that does not
    // replicate and for the demonstration companies.
    virtual void clickShowStatusReplicacao();
    virtual void clickAcessoRemoto() {}
    virtual void AbrirCentralAlertas() {}
    // The dashboard's notice panel and notification history (the alert
    // service fills them), and the default-printers dialog (its area does).
    virtual void ClickPainelAviso() {}
    virtual void ClickHistoricoNotificacao() {}
    virtual void OpenPatternPrinters() {}
    bool FFlagPainelAviso = false;

    // One taskbar tab per open screen (made with the main window).
    QPointer<TfspTaskbarTabMgr> FActTaskBar;

    QHash<QObject *, TMenuRec> FRecMenu;
    QList<TEventos> FEventos;
    bool FIniciado = false;
    bool FEventosRegistrados = false;
    QStringList FPermissaoAdministrador;
    IMainFormMenus *FMainForm = nullptr;
    QTimer *FTimerInicializacao = nullptr;

    // Replaceable services: whether the application has its main form yet,
    // how an error of the after-show work is shown.
    static std::function<bool()> TemFormPrincipal;
    // The logged user's right on a module (the access check's stored right).
    static std::function<TSysPermicao(const TSysModulo &)> PermissaoModuloTipo;
    static std::function<void(const std::exception &)> MostrarExcecao;
    // The login's automatic-login flag: read, then cleared after the welcome.
    static std::function<bool()> LoginAutomatico;
    static std::function<void()> LimparLoginAutomatico;
    // Runs once, at the end of the after-show work (the program sets it; empty
    // does nothing): what must wait until the window is up and settled.
    static std::function<void()> AoConcluirInicializacao;

protected:
    virtual void CarregarConfiguracoes();
    // The maker's start page (empty setting: skipped).
    void AbrirPaginaInicial();
};
