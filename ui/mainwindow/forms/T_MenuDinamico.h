#pragma once
// The owner-drawn menus of the dashboard main window: a row of entries on a
// host panel whose entries drop down into floating panels, whose entries in
// turn open side panels; deeper levels are listed inline, indented, in the
// side panel. Panels are frameless children of the main form, made once when
// their first child is added and only shown and hidden afterwards.
// Main thread only.

#include "ui/mainwindow/T_MenuDinamicoRegras.h"

#include <QColor>
#include <QFrame>
#include <QHash>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QRect>

#include <functional>
#include <memory>

#include <QLabel>

enum class TTipoMenu
{
    TTpMn_Completo, // first-level entries show their text
    TTpMn_Simples   // a first-level entry is an invisible hover area over its host
};

enum class TAlinhamentoMenu
{
    TAl_Esquerda,
    TAl_Direita
};

// A timer as the hover machinery sees it (tests drive their own).
class ITemporizadorMenu
{
public:
    virtual ~ITemporizadorMenu() = default;
    virtual void Iniciar() = 0; // (re)starts
    virtual void Parar() = 0;
    virtual bool Ativo() const = 0;
};
using TFabricaTemporizador =
    std::function<std::unique_ptr<ITemporizadorMenu>(QObject *pDono, int pIntervalo, std::function<void()> pAoDisparar)>;

// Every panel the menu makes: filled, rounded, shadowed; it takes its place
// from GetTop/GetLeft each time it is shown, so it follows a moved layout.
class TPanelMenuTopDinamico : public QFrame
{
public:
    explicit TPanelMenuTopDinamico(QWidget *pParent, bool pVisivel = false);
    std::function<int()> GetTop;
    std::function<int()> GetLeft;
    void SetVisible(bool pEnabled);
    void SetCor(const QColor &pCor);
    QColor Cor() const { return FCor; }
    void SetArredondamento(int pRaio) { FRaio = pRaio; }

protected:
    void paintEvent(QPaintEvent *e) override;

private:
    QColor FCor;
    int FRaio = 0;
};

class T_MenuDinamico;

class T_MenuDinamicoItem : public QObject
{
public:
    explicit T_MenuDinamicoItem(QObject *AOwner);
    ~T_MenuDinamicoItem() override;

    // Adds pItem as the last child.
    void Add(T_MenuDinamicoItem *pItem);
    // The child whose displayed text is exactly pCaption.
    T_MenuDinamicoItem *Find(const QString &pCaption) const;
    // A direct child's panel is open.
    bool MenuAberto() const;

    QString Caption() const { return FCaption; }
    void SetCaption(const QString &pCaption);
    bool Enabled() const { return FEnabled; }
    void SetEnabled(bool pEnabled);
    bool Visible() const { return FVisible; }
    void SetVisible(bool pVisible);
    const std::function<void(QObject *)> &OnClick() const { return FOnClick; }
    void SetOnClick(std::function<void(QObject *)> pOnClick);

    // The hover machinery; the row and the item's own panel route their
    // enter and leave events here.
    void OnMouseEnter(QObject *Sender);
    void OnMouseLeave(QObject *Sender);
    void OnTimerEnter();
    void OnTimer();
    void ItemClick();
    // Opens the chain down to this item at once (scripted sessions).
    void AbrirCadeia();

    // Set before Add: the icon glyph (a code point of the icon table).
    QString Icone;
    int Tag = 0;
    TTipoMenu Tipo = TTipoMenu::TTpMn_Completo;
    int Largura = 200;
    int FontSize = 8;
    int FontHeigth = -11;
    TAlinhamentoMenu FAlinhamento = TAlinhamentoMenu::TAl_Esquerda;

    int Nivel() const { return FNivel; }
    bool Selected() const { return FSelected; }
    T_MenuDinamicoItem *Pai() const { return FParent; }
    T_MenuDinamico *MenuPrincipal() const { return FMenuPrincipal; }
    const QList<T_MenuDinamicoItem *> &Filhos() const { return FFilhos; }
    QColor CorFont() const { return FCorFont; }
    bool FirstPanel() const { return FFirstPanel; }

    QFrame *PanelPrincipal() const { return FPanelPrincipal; } // the item's row
    TPanelMenuTopDinamico *PanelItens() const { return FPanelItens; }
    QWidget *CurrentPanelItens() const { return FCurrentPanelItens; }
    QLabel *Texto() const { return FTexto; }
    QLabel *IconeLabel() const { return FIcone; }
    QLabel *Seta() const { return FSeta; }
    ITemporizadorMenu *TimerFechar() const { return FTimer.get(); }
    ITemporizadorMenu *TimerAbrir() const { return FTimerEnter.get(); }

    static TFabricaTemporizador FabricaTemporizador;
    static constexpr int IntervaloFechar = 150;
    static constexpr int IntervaloAbrir = 200;

protected:
    bool eventFilter(QObject *o, QEvent *e) override;

private:
    friend class T_MenuDinamico;
    ITemporizadorMenu *GetTimer();
    ITemporizadorMenu *GetTimerEnter();
    QWidget *FormPrincipal() const;
    void CriarSubPainel();
    void NovaColuna(T_MenuDinamicoItem *pHost);
    void CriarLinha(T_MenuDinamicoItem *pItem, T_MenuDinamicoItem *pHost);
    void PintarLinha(bool pRealce);
    void AplicarCorFonte();
    QColor CorFundoNormal() const;
    void MostrarSubPainel();

    QString FCaption;
    bool FEnabled = true;
    bool FVisible = true;
    bool FSelected = false;
    bool FFirstPanel = false;
    bool FPressionado = false;
    int FNivel = -1;
    QColor FCorFont;
    std::function<void(QObject *)> FOnClick;
    T_MenuDinamicoItem *FParent = nullptr;
    QPointer<T_MenuDinamico> FMenuPrincipal;
    QHash<QString, T_MenuDinamicoItem *> FItems;
    QList<T_MenuDinamicoItem *> FFilhos;
    QPointer<QFrame> FPanelPrincipal;
    QPointer<TPanelMenuTopDinamico> FPanelItens;
    QPointer<QWidget> FCurrentPanelItens;
    QList<QPointer<QWidget>> FColunas;
    QPointer<QLabel> FTexto;
    QPointer<QLabel> FIcone;
    QPointer<QLabel> FSeta;
    std::unique_ptr<ITemporizadorMenu> FTimer;
    std::unique_ptr<ITemporizadorMenu> FTimerEnter;
};

class T_MenuDinamico : public QObject
{
public:
    // AOwner: the main form (owns the items); pPanel: the host panel.
    T_MenuDinamico(QWidget *AOwner, QWidget *pPanel, const QString &pNome = QString());
    ~T_MenuDinamico() override;

    T_MenuDinamicoItem *Items = nullptr; // the root, level 0

    int Largura() const { return FLargura; }
    void SetLargura(int pValor);
    int FontSize() const { return FFontSize; }
    void SetFontSize(int pValor);
    int FontHeigth() const { return FFontHeigth; }
    void SetFontHeigth(int pValor);
    TTipoMenu Tipo() const { return FTipo; }
    void SetTipo(TTipoMenu pValor);
    TAlinhamentoMenu Alinhamento() const { return FAlinhamento; }
    void SetAlinhamento(TAlinhamentoMenu pValor);

    QWidget *FPanelPrincipal() const { return FHost; }
    QWidget *Owner() const { return FOwner; }
    // The monitor nearest to the main form and its work area (tests set them).
    QRect Monitor() const { return FMonitor; }
    QRect AreaTrabalho() const { return FAreaTrabalho; }
    void SetMonitor(const QRect &pMonitor, const QRect &pAreaTrabalho);

    // Shared by every menu of the process; set by each construction.
    static int AlturaItem;
    static QString NomeFonte;

private:
    QPointer<QWidget> FOwner;
    QPointer<QWidget> FHost;
    int FLargura = 200;
    int FFontSize = 8;
    int FFontHeigth = -11;
    TTipoMenu FTipo = TTipoMenu::TTpMn_Completo;
    TAlinhamentoMenu FAlinhamento = TAlinhamentoMenu::TAl_Esquerda;
    QRect FMonitor;
    QRect FAreaTrabalho;
};
