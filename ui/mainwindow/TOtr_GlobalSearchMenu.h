#pragma once
// The screen search of both main windows: the list of searchable menu entries
// (their paths, depths and use counts), the word match, the orders of the two
// popups and the popup itself, made on first use by the forms' factory.
// Main thread only. One instance per process.

#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>

#include <functional>

#include "core/types/Interfaces.h"

class TIniFile;

// What both popups offer besides the search interface.
class IPopupPesquisa : public IGlobalSearch
{
public:
    // Shows the popup over the main form and gives its edit the focus.
    virtual void Mostrar() = 0;
    virtual bool Mostrando() const = 0;
};

// What a main form tells of one menu entry.
struct TItemPesquisavel
{
    QPointer<QObject> Menu;
    QString Nome;       // the entry's component name (its key in "PESQUISA.INI")
    QString NomeMenu;   // the name of the menu it belongs to
    QString Caption;
    // Parent, grandparent and great-grandparent captions, as far as they exist
    // (a menu's invisible root exists, with an empty caption).
    QStringList Ancestrais;
    bool Enabled = true;
    bool Visivel = true;     // the entry, its parent and grandparent all visible
    std::function<void(QObject *)> Evento;
};

// One searchable screen.
struct TEventoPesquisa
{
    std::function<void(QObject *)> FEvento;
    QPointer<QObject> FMenu;
    QString Caption;        // without "&"
    QStringList Ancestrais; // without "&", parent first
    QString Caminho;        // CaminhoMenu, precomputed
    QString CaptionBusca;   // the caption as a term is compared with it
    int FAcessos = 0;
    int FNiveis = 1;
    bool FEventoFiltrado = false;
};

enum class TTipoPesquisa
{
    TpPsq_MaisAcessadas,
    TpPsq_Pesquisada
};

class TOtr_GlobalSearchMenu : public QObject
{
public:
    static TOtr_GlobalSearchMenu *getInstance();
    ~TOtr_GlobalSearchMenu() override;

    // The popup of the current theme; made by FabricaPopup on first call.
    QObject *GetMenuCentral();
    IPopupPesquisa *Popup();
    void FreeAndNilSearchMenu();
    // Rebuilds the lists from the entries of the application's main form.
    void SetMenuItens();
    // Shows the popup, with pTexto in its edit when given.
    void OpenCentral(const QString &pTexto = QString());
    bool PopupVisivel() const;

    // Adds one entry when it is searchable (the popups pass their entries here).
    void AdicionarEvento(const TItemPesquisavel &pItem, const TIniFile *pIni);
    void Limpar();
    // Fills the most-opened list from Eventos (stable, highest count first).
    void OrdenarMaisAcessadas();

    // The orders behind the two popups; each returns the entries to show.
    QList<int> ResultadosClassico(const QString &pTexto, int pMaximo = 30);
    QList<int> ResultadosDashboard(const QString &pTexto, int pMaximo = 10);
    QList<int> IndicesMaisAcessadas() const;
    // Runs an entry as its menu click does.
    void Abrir(const TEventoPesquisa &pEvento);

    static QString Normalizar(const QString &pTexto);
    static QString SemEcomercial(const QString &pTexto);
    static QString CaminhoMenu(const QString &pCaption, const QStringList &pAncestrais);
    static int ContarNiveis(const QStringList &pAncestrais);
    // pTermo and pCaminho already normalised.
    static bool Combina(const QString &pCaminho, const QString &pTermo);
    // The words of a normalised term ("," and "->" separate them too).
    static QStringList Palavras(const QString &pTermo);
    static bool Combina(const QString &pCaminho, const QString &pTermo, const QStringList &pPalavras);

    QList<TEventoPesquisa> Eventos;
    QList<TEventoPesquisa> EventosOrdenados;
    QList<TEventoPesquisa> EventosMaisAcessadas;
    bool FOrdenado = false; // the dashboard's depth order was made

    // Makes the popup of the current theme (the forms install it), owner the
    // application's main form.
    static std::function<QObject *()> FabricaPopup;
    // The main form's objects offered to the popup, in component order.
    static std::function<QList<QObject *>()> ComponentesFormPrincipal;

private:
    TOtr_GlobalSearchMenu() = default;
    void OrdenarPorNiveis();
    QPointer<QObject> FMenuCentral;
};
