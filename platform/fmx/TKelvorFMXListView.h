#pragma once
// The list view of the touch screens. Rows come from an adapter that builds
// or recycles one view per visible row: scrolling a long list reuses the
// views of the rows that left the screen, so only the visible rows exist.
//
// On top of that the list tells a tap from a drag by a distance threshold
// (a drag scrolls and never clicks), dispatches clicks itself (to a button
// inside a row, then OnItemClickEx; or to the row, OnItemClick), safely even
// when a click handler destroys the list, takes the decorative controls of
// each visible row out of hit tests and focus, asks a paging adapter for
// more rows as the user nears the end, and rebuilds the rows once after a
// burst of mouse-wheel steps.

#include "platform/fmx/TFmxControles.h"

#include <QAbstractScrollArea>
#include <QHash>
#include <QPointer>

#include <functional>
#include <memory>
#include <vector>

class TKelvorFMXListView;
class TTemporizador;

// The adapter a list view reads its rows from.
class TListAdapterBase
{
public:
    virtual ~TListAdapterBase();

    virtual int GetCount() = 0;
    // The view of row pIndice: pReciclada (a view of another row, or
    // nullptr) rebound, or a new one made a child of pPai.
    virtual QWidget *GetView(int pIndice, QWidget *pReciclada, QWidget *pPai) = 0;
    virtual int ItemDefaultHeight() { return 44; }

    TKelvorFMXListView *ListView() const { return FListView; }
    void SetListView(TKelvorFMXListView *pLista) { FListView = pLista; }
    // Tells the list that the rows changed (it rebuilds the visible ones).
    void NotifyDataChanged();
    virtual void Clear();

private:
    QPointer<TKelvorFMXListView> FListView;
};

// An adapter that loads its rows page by page.
class IKelvorIncrementalListAdapter
{
public:
    virtual ~IKelvorIncrementalListAdapter() = default;
    virtual bool NeedsMoreItems(int ALastVisibleIndex) = 0;
    virtual void LoadMoreItems() = 0;
};

// The interaction flags of a control before the list optimised it.
struct TControlInteractionSnapshot
{
    bool HitTest = true;
    bool CanFocus = true;
    bool TabStop = true;
    bool AutoCapture = true;
};

class TKelvorFMXListView : public TControleQt<QAbstractScrollArea>
{
public:
    using TItemClick = std::function<void(QObject *Sender, int AIndex, QWidget *AView)>;

    explicit TKelvorFMXListView(QWidget *pParent = nullptr);
    ~TKelvorFMXListView() override;

    // The adapter (not owned); nullptr detaches it.
    TListAdapterBase *Adapter() const { return FAdapter; }
    void SetAdapter(TListAdapterBase *pAdapter);

    // The rows changed: the visible views are rebuilt through the adapter.
    void NotifyDataChanged();
    void ReoptimizeItemControls() { NotifyDataChanged(); }
    // Drops the recycled views and forgets the optimised rows (without
    // giving their controls back their flags).
    void ReleaseCachedViews();

    bool AutoOptimizeItemControls() const { return FAutoOptimizeItemControls; }
    void SetAutoOptimizeItemControls(bool pOn);
    qreal MouseDragThreshold() const { return FMouseDragThreshold; }
    void SetMouseDragThreshold(qreal pDistancia);
    bool FastItemClickDispatch() const { return FFastItemClickDispatch; }
    void SetFastItemClickDispatch(bool pOn);
    bool ShowItemPressedFeedback() const { return FShowItemPressedFeedback; }
    void SetShowItemPressedFeedback(bool pOn) { FShowItemPressedFeedback = pOn; }
    bool AllowItemClickEx() const { return FAllowItemClickEx; }
    void SetAllowItemClickEx(bool pOn) { FAllowItemClickEx = pOn; }
    bool DragScroll() const { return FDragScroll; }
    void SetDragScroll(bool pOn) { FDragScroll = pOn; }

    // Colours of the list's own surface (ARGB; 0 none).
    void SetFundo(TAlphaColor pCor);
    void SetDivider(TAlphaColor pCor);
    void SetBorda(TAlphaColor pCor);
    int DividerHeight() const { return FDividerHeight; }
    void SetDividerHeight(int pAltura);

    // A tap on a row (both names set the same event).
    TItemClick OnItemClick;
    TItemClick &OnReliableItemClick = OnItemClick;
    // A tap on a control inside a row, after the control's own click.
    TItemClick OnItemClickEx;
    // The pointer as the list sees it, raised while drag scrolling is on (a
    // move only once the press has become a drag).
    std::function<void(QObject *Sender, Qt::MouseButton Button, const QPointF &Ponto)> OnMouseDown;
    std::function<void(QObject *Sender, const QPointF &Ponto)> OnMouseMove;
    std::function<void(QObject *Sender, Qt::MouseButton Button, const QPointF &Ponto)> OnMouseUp;

    // Rows and views.
    int Count() const { return FCount; }
    int FirstVisibleIndex() const;
    int LastVisibleIndex() const;
    // The view of a visible row, nullptr otherwise.
    QWidget *ItemView(int pIndice) const { return FVisiveis.value(pIndice); }
    // The row a view shows (-1 when none).
    int IndiceDaView(const QWidget *pView) const;
    // Row views that exist now (visible and waiting for reuse).
    int ViewsCriadas() const { return FViewsCriadas; }
    // The row container (the parent of every row view).
    QWidget *Container() const { return FContainer; }
    // Scrolls so that row pIndice is the last visible one.
    void RolarAteUltimaVisivel(int pIndice);
    int Posicao() const;
    void SetPosicao(int pY);
    // The controls the list changed and the flags they had.
    int ControlesOtimizados() const { return int(FOriginalControlStates.size()); }

    // The pointer handling, in the list's coordinates (the events of the
    // list and its rows arrive here; pAlvo is the control under the pointer).
    void MouseDown(Qt::MouseButton pBotao, const QPointF &pPonto, QWidget *pAlvo);
    void MouseMove(Qt::MouseButtons pBotoes, const QPointF &pPonto);
    void MouseUp(Qt::MouseButton pBotao, const QPointF &pPonto);

    // The two timers (for tests and the screens that wait on them).
    TTemporizador &PrefetchTimer() const { return *FPrefetchTimer; }
    TTemporizador &WheelRebuildTimer() const { return *FWheelRebuildTimer; }

protected:
    bool eventFilter(QObject *pObjeto, QEvent *e) override;
    bool viewportEvent(QEvent *e) override;
    void resizeEvent(QResizeEvent *e) override;
    void scrollContentsBy(int dx, int dy) override;
    void wheelEvent(QWheelEvent *e) override;

private:
    int AlturaPasso() const { return FAlturaLinha + FDividerHeight; }
    QRect RetanguloLinha(int pIndice) const;
    int LinhaEm(const QPointF &pPonto) const;
    int LinhaDoAlvo(QWidget *pAlvo) const;
    void Realinhar();
    void Reciclar(int pIndice);
    void Vigiar(QWidget *pView);
    void OtimizarVisiveis();
    void Otimizar(QWidget *pControle);
    bool Decorativo(QWidget *pControle) const;
    void Guardar(QWidget *pControle);
    void RestaurarOtimizados();
    void VerificarPrefetch();
    void DispararPrefetch();
    void DispararWheel();
    void PintarFundo();
    void LimparToque();

    TListAdapterBase *FAdapter = nullptr;
    QWidget *FContainer;
    QHash<int, QWidget *> FVisiveis;
    std::vector<QWidget *> FRecicladas;
    int FViewsCriadas = 0;
    int FCount = 0;
    int FAlturaLinha = 44;
    int FDividerHeight = 1;
    TAlphaColor FFundo = 0;
    TAlphaColor FDivider = 0;
    TAlphaColor FBorda = 0;
    bool FRealinhando = false;

    int FMouseDownIndex = -1;
    QPointF FMouseDownPoint;
    QPointer<QWidget> FMouseDownTarget;
    int FPosicaoNoToque = 0;
    bool FMouseDragging = false;
    bool FMouseTracking = false;
    qreal FMouseDragThreshold = 8;
    bool FShowItemPressedFeedback = false;
    bool FFastItemClickDispatch = true;
    bool FAllowItemClickEx = false;
    bool FDragScroll = true;
    bool FAutoOptimizeItemControls = true;
    std::unique_ptr<TTemporizador> FPrefetchTimer;
    std::unique_ptr<TTemporizador> FWheelRebuildTimer;
    QList<QPointer<QWidget>> FOptimizedItemViews;
    QHash<QWidget *, TControlInteractionSnapshot> FOriginalControlStates;
    QList<QPointer<QWidget>> FVigiados;
};
