#pragma once
// A page control whose pages follow the finger: a mainly horizontal drag on
// the active page slides it and its neighbour (hidden or disabled tabs are
// skipped) and, on release, the neighbour takes over when the page moved a
// quarter of its width or fast enough, else both spring back. At the first
// and last page the drag meets a rubber-band resistance. A press on a
// control inside a page still reaches that control; once the drag starts
// the control gets a release that does not click it and the page takes the
// pointer. The settle animation and the watchdog for a lost release run on
// a replaceable timer and read a replaceable clock, so tests drive them.
// Main thread only.

#include "platform/fmx/TFmxControles.h"

#include <QPointer>
#include <QSet>

#include <functional>
#include <memory>

class TSlidePageControl;
class TTemporizador;

class TSlidePageContainer : public TControleQt<QWidget>
{
public:
    explicit TSlidePageContainer(TSlidePageControl *pControle);

    TSlidePageControl *Controle() const { return FControle; }
    int PageIndex() const { return FPageIndex; }
    QString Caption;
    bool TabVisible = true;
    bool TabEnabled = true;

    // The page receives the pointer directly (and gives it back).
    void CaptureForSlide();
    void ReleaseForSlide();
    bool Capturado() const { return FCapturado; }

protected:
    void mousePressEvent(QMouseEvent *e) override;
    void mouseMoveEvent(QMouseEvent *e) override;
    void mouseReleaseEvent(QMouseEvent *e) override;

private:
    friend class TSlidePageControl;
    TSlidePageControl *FControle;
    int FPageIndex = -1;
    bool FCapturado = false;
};

class TSlidePageControl : public TControleQt<QWidget>
{
public:
    explicit TSlidePageControl(QWidget *pParent = nullptr);
    ~TSlidePageControl() override;

    static constexpr int kAlturaAbas = 48;

    TSlidePageContainer *AddPage(const QString &pCaption);
    int PageCount() const { return int(FPaginas.size()); }
    TSlidePageContainer *Container(int pIndice) const;
    int ActivePageIndex() const { return FActivePageIndex; }
    void SetActivePageIndex(int pIndice);
    // Raised after the active page changed.
    TNotifyEvent OnChange;

    bool SlideActive() const { return FSlideActive; }
    void SetSlideActive(bool pAtivo);
    qreal SwipeThreshold() const { return FSwipeThreshold; }
    void SetSwipeThreshold(qreal pLimite);
    // Seconds of the settle animation (0: at once).
    qreal AnimationDuration() const { return FAnimationDuration; }
    void SetAnimationDuration(qreal pDuracao);
    TAlphaColor IndicatorColor() const { return FIndicatorColor; }
    void SetIndicatorColor(TAlphaColor pCor);
    TAlphaColor CorAbaAtiva() const { return FCorAbaAtiva; }
    void SetCorAbaAtiva(TAlphaColor pCor);

    // After the pages are built: the controls inside them join the gesture
    // (controls added later do not).
    void Loaded();

    // The gesture, in screen coordinates.
    bool BeginPointer(TSlidePageContainer *pContainer, const QPointF &pTela, QWidget *pFilho);
    void PointerMove(const QPointF &pTela, Qt::MouseButtons pBotoes);
    void PointerUp();
    void AnimationTimerTick();

    bool PointerDown() const { return FPointerDown; }
    bool Dragging() const { return FDragging; }
    bool Animating() const { return FAnimating; }
    qreal DragOffset() const { return FDragOffset; }
    TTemporizador &Timer() const { return *FTimer; }
    // The tab of page pIndice (empty when hidden).
    QRect RetanguloAba(int pIndice) const;
    // The indicator line's horizontal shift under the active tab.
    qreal DeslocamentoIndicador() const;

    // Milliseconds of a monotonic clock; replaceable for tests.
    using TRelogio = std::function<qint64()>;
    static void SetRelogio(TRelogio pRelogio);
    static qint64 Agora();

protected:
    bool eventFilter(QObject *pObjeto, QEvent *e) override;
    void paintEvent(QPaintEvent *e) override;
    void resizeEvent(QResizeEvent *e) override;
    void mousePressEvent(QMouseEvent *e) override;

private:
    bool IsValidContainer(const TSlidePageContainer *c) const;
    bool IsActiveContainer(const TSlidePageContainer *c) const;
    bool Pressionado() const { return FPointerDown || FDragging || FAnimating; }
    QRect AreaPaginas() const;
    static void SetContainerX(QWidget *c, qreal x);
    void HookChildren(QWidget *pRaiz);
    TSlidePageContainer *ContainerDe(QWidget *pFilho) const;
    void PrepareAdjacent(int pDirecao);
    void ReleaseAdjacent();
    void StartSettle(bool pCommit);
    void FinishSlide();
    void CancelSlide();
    void ResetSlideState();
    void RestoreLayout();
    void TransferChildCapture(const QPointF &pTela);

    QList<TSlidePageContainer *> FPaginas;
    int FActivePageIndex = -1;
    bool FSlideActive = true;
    qreal FSwipeThreshold = 0.22;
    qreal FAnimationDuration = 0.2;
    TAlphaColor FIndicatorColor = 0xFF2563EB;
    TAlphaColor FCorAbaAtiva = 0xFF2563EB;
    std::unique_ptr<TTemporizador> FTimer;
    QSet<QObject *> FHookedControls;

    bool FPointerDown = false;
    bool FDragging = false;
    bool FAnimating = false;
    bool FAnimationCommit = false;
    bool FCaptureTransferred = false;
    bool FCancelingChildMouseUp = false;
    bool FDestruindo = false;
    QPointF FDown;
    qint64 FDownTick = 0;
    qint64 FLastInputTick = 0;
    qint64 FAnimationStartTick = 0;
    qreal FDragOffset = 0;
    int FDirection = 0;
    qreal FContentTop = 0, FContentWidth = 0, FContentHeight = 0;
    qreal FStartActive = 0, FStartAdjacent = 0, FTargetActive = 0, FTargetAdjacent = 0;
    QPointer<TSlidePageContainer> FActiveContainer;
    QPointer<TSlidePageContainer> FAdjacentContainer;
    QPointer<QWidget> FChildGestureSource;
};
