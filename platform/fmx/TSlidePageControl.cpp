#include "platform/fmx/TSlidePageControl.h"

#include "platform/fmx/TTemporizador.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QMouseEvent>
#include <QPainter>

#include <cmath>

namespace {
constexpr qreal kInicioArrasto = 8;
constexpr qreal kRazaoHorizontal = 1.15;
constexpr qreal kVelocidadeTroca = 700; // pixels per second
constexpr qreal kResistencia = 0.18;
constexpr qreal kResistenciaMaxima = 0.25;
constexpr int kVigia = 50;
constexpr int kQuadro = 16;
constexpr qint64 kSemEntrada = 2500;
constexpr int kFolgaAba = 32;

bool finitoSlide(qreal v)
{
    return std::isfinite(v);
}

TSlidePageControl::TRelogio &relogioSlide()
{
    static TSlidePageControl::TRelogio r;
    return r;
}
} // namespace

// ---- TSlidePageContainer

TSlidePageContainer::TSlidePageContainer(TSlidePageControl *pControle)
    : TControleQt<QWidget>(pControle), FControle(pControle)
{
    setAutoFillBackground(true);
}

void TSlidePageContainer::CaptureForSlide()
{
    if (isVisible())
        grabMouse();
    FCapturado = true;
}

void TSlidePageContainer::ReleaseForSlide()
{
    if (FCapturado && mouseGrabber() == this)
        releaseMouse();
    FCapturado = false;
}

void TSlidePageContainer::mousePressEvent(QMouseEvent *e)
{
    TControleQt<QWidget>::mousePressEvent(e);
    if (e->button() == Qt::LeftButton && FControle->SlideActive() &&
        FControle->BeginPointer(this, e->globalPosition(), nullptr))
        CaptureForSlide();
}

void TSlidePageContainer::mouseMoveEvent(QMouseEvent *e)
{
    TControleQt<QWidget>::mouseMoveEvent(e);
    FControle->PointerMove(e->globalPosition(), e->buttons());
}

void TSlidePageContainer::mouseReleaseEvent(QMouseEvent *e)
{
    TControleQt<QWidget>::mouseReleaseEvent(e);
    if (e->button() != Qt::LeftButton)
        return;
    FControle->PointerUp();
    ReleaseForSlide();
}

// ---- TSlidePageControl

void TSlidePageControl::SetRelogio(TRelogio pRelogio)
{
    relogioSlide() = std::move(pRelogio);
}

qint64 TSlidePageControl::Agora()
{
    if (relogioSlide())
        return relogioSlide()();
    static QElapsedTimer inicio;
    if (!inicio.isValid())
        inicio.start();
    return inicio.elapsed();
}

TSlidePageControl::TSlidePageControl(QWidget *pParent) : TControleQt<QWidget>(pParent), FTimer(TTemporizador::Criar(this))
{
    setAutoFillBackground(true);
    QPalette branco = palette();
    branco.setColor(QPalette::Window, Qt::white);
    setPalette(branco);
    QFont f = font();
    f.setPixelSize(14);
    setFont(f);
    FTimer->AoDisparar = [this] { AnimationTimerTick(); };
}

TSlidePageControl::~TSlidePageControl()
{
    FDestruindo = true;
    ResetSlideState();
    // The pages' controls die after this body (with the widget's children):
    // they must no longer reach the set.
    for (QObject *o : std::as_const(FHookedControls)) {
        o->removeEventFilter(this);
        disconnect(o, &QObject::destroyed, this, nullptr);
    }
    FHookedControls.clear();
}

TSlidePageContainer *TSlidePageControl::AddPage(const QString &pCaption)
{
    auto *c = new TSlidePageContainer(this);
    c->FPageIndex = int(FPaginas.size());
    c->Caption = pCaption;
    FPaginas.append(c);
    if (FActivePageIndex < 0)
        FActivePageIndex = 0;
    RestoreLayout();
    update();
    return c;
}

TSlidePageContainer *TSlidePageControl::Container(int pIndice) const
{
    return pIndice >= 0 && pIndice < FPaginas.size() ? FPaginas.at(pIndice) : nullptr;
}

void TSlidePageControl::SetActivePageIndex(int pIndice)
{
    if (!Container(pIndice) || pIndice == FActivePageIndex)
        return;
    FActivePageIndex = pIndice;
    RestoreLayout();
    update();
    if (OnChange)
        OnChange(this);
}

void TSlidePageControl::SetSlideActive(bool pAtivo)
{
    if (FSlideActive == pAtivo)
        return;
    FSlideActive = pAtivo;
    if (!pAtivo && Pressionado())
        CancelSlide();
}

void TSlidePageControl::SetSwipeThreshold(qreal pLimite)
{
    FSwipeThreshold = std::isnan(pLimite) ? 0.22 : qBound(0.0, pLimite, 1.0);
}

void TSlidePageControl::SetAnimationDuration(qreal pDuracao)
{
    FAnimationDuration = std::isnan(pDuracao) ? 0.2 : qBound(0.0, pDuracao, 5.0);
}

void TSlidePageControl::SetIndicatorColor(TAlphaColor pCor)
{
    if (FIndicatorColor != pCor) {
        FIndicatorColor = pCor;
        update();
    }
}

void TSlidePageControl::SetCorAbaAtiva(TAlphaColor pCor)
{
    FCorAbaAtiva = pCor;
    update();
}

bool TSlidePageControl::IsValidContainer(const TSlidePageContainer *c) const
{
    return c && c->FControle == this && c->FPageIndex >= 0 && c->FPageIndex < FPaginas.size() &&
           FPaginas.at(c->FPageIndex) == c;
}

bool TSlidePageControl::IsActiveContainer(const TSlidePageContainer *c) const
{
    return IsValidContainer(c) && c->FPageIndex == FActivePageIndex;
}

QRect TSlidePageControl::AreaPaginas() const
{
    return QRect(0, kAlturaAbas, width(), qMax(0, height() - kAlturaAbas));
}

void TSlidePageControl::SetContainerX(QWidget *c, qreal x)
{
    if (c)
        c->move(finitoSlide(x) ? qRound(x) : 0, c->y());
}

void TSlidePageControl::Loaded()
{
    RestoreLayout();
    for (TSlidePageContainer *c : std::as_const(FPaginas))
        HookChildren(c);
}

void TSlidePageControl::HookChildren(QWidget *pRaiz)
{
    for (QObject *o : pRaiz->children()) {
        auto *w = qobject_cast<QWidget *>(o);
        // A nested page control keeps its own gestures.
        if (!w || dynamic_cast<TSlidePageControl *>(w))
            continue;
        if (!FHookedControls.contains(w)) {
            FHookedControls.insert(w);
            w->installEventFilter(this);
            connect(w, &QObject::destroyed, this, [this](QObject *d) {
                FHookedControls.remove(d);
                if (FChildGestureSource.data() == d || !FChildGestureSource)
                    FChildGestureSource = nullptr;
            });
        }
        HookChildren(w);
    }
}

TSlidePageContainer *TSlidePageControl::ContainerDe(QWidget *pFilho) const
{
    for (QWidget *p = pFilho ? pFilho->parentWidget() : nullptr; p; p = p->parentWidget())
        if (auto *c = dynamic_cast<TSlidePageContainer *>(p))
            return c->FControle == this ? c : nullptr;
    return nullptr;
}

bool TSlidePageControl::eventFilter(QObject *pObjeto, QEvent *e)
{
    if (!FHookedControls.contains(pObjeto))
        return TControleQt<QWidget>::eventFilter(pObjeto, e);
    auto *filho = static_cast<QWidget *>(pObjeto);
    switch (e->type()) {
    case QEvent::MouseButtonPress: {
        auto *m = static_cast<QMouseEvent *>(e);
        if (m->button() == Qt::LeftButton && FSlideActive)
            if (TSlidePageContainer *c = ContainerDe(filho))
                BeginPointer(c, m->globalPosition(), filho);
        break;
    }
    case QEvent::MouseMove: {
        auto *m = static_cast<QMouseEvent *>(e);
        if (FPointerDown && filho == FChildGestureSource) {
            PointerMove(m->globalPosition(), m->buttons());
            if (FDragging) {
                TransferChildCapture(m->globalPosition());
                return true; // the page has the drag now, not the control
            }
        }
        break;
    }
    case QEvent::MouseButtonRelease: {
        auto *m = static_cast<QMouseEvent *>(e);
        if (m->button() == Qt::LeftButton && !FCancelingChildMouseUp && filho == FChildGestureSource)
            PointerUp();
        break;
    }
    default:
        break;
    }
    return false;
}

bool TSlidePageControl::BeginPointer(TSlidePageContainer *pContainer, const QPointF &pTela, QWidget *pFilho)
{
    if (!FSlideActive || FAnimating || FPointerDown || !IsActiveContainer(pContainer) || !finitoSlide(pTela.x()) ||
        !finitoSlide(pTela.y()) || pContainer->width() <= 0 || pContainer->height() <= 0)
        return false;
    if (pContainer->geometry() != AreaPaginas())
        RestoreLayout();
    FPointerDown = true;
    FDragging = false;
    FDown = pTela;
    FDownTick = FLastInputTick = Agora();
    FDragOffset = 0;
    FDirection = 0;
    FActiveContainer = pContainer;
    FAdjacentContainer = nullptr;
    FChildGestureSource = pFilho;
    FCaptureTransferred = false;
    FContentTop = pContainer->y();
    FContentWidth = pContainer->width();
    FContentHeight = pContainer->height();
    FTimer->Iniciar(kVigia);
    return true;
}

void TSlidePageControl::PointerMove(const QPointF &pTela, Qt::MouseButtons pBotoes)
{
    if (!FPointerDown || FAnimating || !FActiveContainer)
        return;
    if (!(pBotoes & Qt::LeftButton)) {
        PointerUp();
        return;
    }
    FLastInputTick = Agora();
    if (!IsActiveContainer(FActiveContainer) || !finitoSlide(pTela.x()) || !finitoSlide(pTela.y()) || !finitoSlide(FContentWidth) ||
        FContentWidth <= 0) {
        CancelSlide();
        return;
    }
    const qreal dx = pTela.x() - FDown.x();
    if (!FDragging) {
        if (std::abs(dx) < kInicioArrasto)
            return;
        if (std::abs(dx) <= kRazaoHorizontal * std::abs(pTela.y() - FDown.y())) {
            // Mainly vertical: the gesture belongs to the control below.
            CancelSlide();
            return;
        }
        FDragging = true;
    }
    PrepareAdjacent(dx < 0 ? 1 : -1);
    qreal offset;
    if (FAdjacentContainer)
        offset = qBound(-FContentWidth, dx, FContentWidth);
    else
        offset = qBound(-kResistenciaMaxima * FContentWidth, kResistencia * dx, kResistenciaMaxima * FContentWidth);
    SetContainerX(FActiveContainer, offset);
    if (FAdjacentContainer)
        SetContainerX(FAdjacentContainer, offset + FDirection * FContentWidth);
    FDragOffset = offset;
    update();
}

void TSlidePageControl::PrepareAdjacent(int pDirecao)
{
    if (pDirecao == FDirection)
        return;
    ReleaseAdjacent();
    FDirection = pDirecao;
    int i = FActivePageIndex + pDirecao;
    while (i >= 0 && i < FPaginas.size() && (!FPaginas.at(i)->TabVisible || !FPaginas.at(i)->TabEnabled))
        i += pDirecao;
    if (i < 0 || i >= FPaginas.size())
        return;
    FAdjacentContainer = FPaginas.at(i);
    FAdjacentContainer->setGeometry(qRound(pDirecao * FContentWidth), qRound(FContentTop), qRound(FContentWidth),
                                    qRound(FContentHeight));
    FAdjacentContainer->show();
    FAdjacentContainer->raise();
    FActiveContainer->raise();
}

void TSlidePageControl::ReleaseAdjacent()
{
    if (FAdjacentContainer) {
        FAdjacentContainer->setGeometry(AreaPaginas());
        FAdjacentContainer->hide();
    }
    FAdjacentContainer = nullptr;
}

void TSlidePageControl::PointerUp()
{
    if (!FPointerDown)
        return;
    FPointerDown = false;
    if (!FDragging) {
        ResetSlideState();
        return;
    }
    if (!IsValidContainer(FActiveContainer) || FContentWidth <= 0) {
        CancelSlide();
        return;
    }
    const qint64 decorrido = qMax<qint64>(1, Agora() - FDownTick);
    const qreal distancia = std::abs(FDragOffset);
    const bool commit = FAdjacentContainer && (distancia >= FContentWidth * FSwipeThreshold ||
                                               distancia * 1000 / decorrido >= kVelocidadeTroca);
    StartSettle(commit);
}

void TSlidePageControl::StartSettle(bool pCommit)
{
    if (!IsValidContainer(FActiveContainer) || FContentWidth <= 0) {
        CancelSlide();
        return;
    }
    FAnimationCommit = pCommit && IsValidContainer(FAdjacentContainer);
    FAnimating = true;
    FStartActive = FActiveContainer->x();
    FStartAdjacent = FAdjacentContainer ? FAdjacentContainer->x() : 0;
    if (FAnimationCommit) {
        FTargetActive = -FDirection * FContentWidth;
        FTargetAdjacent = 0;
    } else {
        FTargetActive = 0;
        FTargetAdjacent = FDirection * FContentWidth;
    }
    FAnimationStartTick = Agora();
    if (FAnimationDuration <= 0) {
        FinishSlide();
        return;
    }
    FTimer->Iniciar(kQuadro);
}

void TSlidePageControl::AnimationTimerTick()
{
    if (FAnimating) {
        if (!IsValidContainer(FActiveContainer) || FContentWidth <= 0) {
            CancelSlide();
            return;
        }
        // Driven by the clock, not by the number of ticks: a slow frame does
        // not lengthen the slide.
        const qreal t = FAnimationDuration <= 0
                            ? 1.0
                            : qMin<qreal>(1.0, (Agora() - FAnimationStartTick) / (FAnimationDuration * 1000));
        const qreal e = 1 - std::pow(1 - t, 3);
        SetContainerX(FActiveContainer, FStartActive + (FTargetActive - FStartActive) * e);
        if (FAdjacentContainer)
            SetContainerX(FAdjacentContainer, FStartAdjacent + (FTargetAdjacent - FStartAdjacent) * e);
        FDragOffset = FActiveContainer->x();
        update();
        if (t >= 1)
            FinishSlide();
        else
            FTimer->Iniciar(kQuadro);
        return;
    }
    if (!FPointerDown)
        return;
    if (!IsValidContainer(FActiveContainer) || FContentWidth <= 0 || Agora() - FLastInputTick >= kSemEntrada) {
        // A release lost outside the window must not leave pages half-moved.
        CancelSlide();
        return;
    }
    FTimer->Iniciar(kVigia);
}

void TSlidePageControl::FinishSlide()
{
    FTimer->Parar();
    int nova = FActivePageIndex;
    if (FAnimationCommit && IsValidContainer(FAdjacentContainer))
        nova = FAdjacentContainer->FPageIndex;
    const bool mudou = nova != FActivePageIndex;
    FActivePageIndex = nova;
    RestoreLayout();
    ResetSlideState();
    update();
    if (mudou && OnChange)
        OnChange(this);
}

void TSlidePageControl::CancelSlide()
{
    QPointer<TSlidePageContainer> ativo = FActiveContainer;
    ResetSlideState();
    if (ativo)
        ativo->ReleaseForSlide();
    if (!FDestruindo) {
        RestoreLayout();
        update();
    }
}

void TSlidePageControl::ResetSlideState()
{
    FTimer->Parar();
    FPointerDown = FDragging = FAnimating = FAnimationCommit = false;
    FDirection = 0;
    FDragOffset = 0;
    FActiveContainer = nullptr;
    FAdjacentContainer = nullptr;
    FChildGestureSource = nullptr;
    FCaptureTransferred = false;
    FCancelingChildMouseUp = false;
}

void TSlidePageControl::RestoreLayout()
{
    const QRect area = AreaPaginas();
    for (TSlidePageContainer *c : std::as_const(FPaginas)) {
        c->setGeometry(area);
        c->setVisible(c->FPageIndex == FActivePageIndex);
        if (c->FPageIndex == FActivePageIndex)
            c->raise();
    }
}

void TSlidePageControl::TransferChildCapture(const QPointF &pTela)
{
    if (FCaptureTransferred || !FDragging || !FChildGestureSource || !FActiveContainer)
        return;
    FCaptureTransferred = true;
    // A release far outside the control: it leaves its pressed state
    // without taking the release for a click.
    QWidget *filho = FChildGestureSource;
    const QPointF fora(-1e6, -1e6);
    QMouseEvent solta(QEvent::MouseButtonRelease, fora, filho->mapToGlobal(fora), Qt::LeftButton, Qt::NoButton,
                      Qt::NoModifier);
    FCancelingChildMouseUp = true;
    QCoreApplication::sendEvent(filho, &solta);
    FCancelingChildMouseUp = false;
    Q_UNUSED(pTela);
    if (FDragging && IsActiveContainer(FActiveContainer))
        FActiveContainer->CaptureForSlide();
}

QRect TSlidePageControl::RetanguloAba(int pIndice) const
{
    const QFontMetrics fm(font());
    int x = 0;
    for (int i = 0; i < FPaginas.size(); ++i) {
        const TSlidePageContainer *c = FPaginas.at(i);
        if (!c->TabVisible)
            continue;
        const int largura = fm.horizontalAdvance(c->Caption) + kFolgaAba;
        if (i == pIndice)
            return QRect(x, 0, largura, kAlturaAbas);
        x += largura;
    }
    return QRect();
}

qreal TSlidePageControl::DeslocamentoIndicador() const
{
    if (!FAdjacentContainer || FContentWidth <= 0 || !(FDragging || FAnimating))
        return 0;
    return -(FDragOffset / FContentWidth) * RetanguloAba(FActivePageIndex).width();
}

void TSlidePageControl::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.fillRect(QRect(0, 0, width(), kAlturaAbas), Qt::white);
    for (int i = 0; i < FPaginas.size(); ++i) {
        const QRect r = RetanguloAba(i);
        if (r.isNull())
            continue;
        const TSlidePageContainer *c = FPaginas.at(i);
        const TAlphaColor cor = !c->TabEnabled ? 0xFFB0B6C0 : i == FActivePageIndex ? FCorAbaAtiva : 0xFF667085;
        p.setPen(CorFmx(cor));
        p.drawText(r, Qt::AlignCenter, c->Caption);
        if (i == FActivePageIndex) {
            const qreal shift = DeslocamentoIndicador();
            p.setPen(QPen(CorFmx(FIndicatorColor), 2));
            p.drawLine(QPointF(r.left() + shift, r.bottom()), QPointF(r.right() + shift, r.bottom()));
        }
    }
}

void TSlidePageControl::resizeEvent(QResizeEvent *e)
{
    TControleQt<QWidget>::resizeEvent(e);
    if (Pressionado())
        CancelSlide();
    else
        RestoreLayout();
}

void TSlidePageControl::mousePressEvent(QMouseEvent *e)
{
    TControleQt<QWidget>::mousePressEvent(e);
    if (e->button() != Qt::LeftButton || Pressionado())
        return;
    for (int i = 0; i < FPaginas.size(); ++i)
        if (FPaginas.at(i)->TabEnabled && RetanguloAba(i).contains(e->position().toPoint())) {
            SetActivePageIndex(i);
            return;
        }
}
