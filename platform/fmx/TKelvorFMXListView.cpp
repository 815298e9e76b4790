#include "platform/fmx/TKelvorFMXListView.h"

#include "platform/fmx/TTemporizador.h"

#include <QAbstractButton>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <QWheelEvent>

#include <algorithm>

namespace {
constexpr int kIntervaloPrefetch = 1;
constexpr int kIntervaloWheel = 120;

bool pegaFoco(const QWidget *w)
{
    return w->focusPolicy() != Qt::NoFocus;
}

// Runs the click of a control inside a row, as its own tap would.
void clicar(QWidget *pAlvo)
{
    if (auto *b = dynamic_cast<TButtonView *>(pAlvo))
        b->Click();
    else if (auto *b = qobject_cast<QAbstractButton *>(pAlvo))
        b->click();
    else if (TControle *c = ControleDe(pAlvo); c && c->OnClick)
        c->OnClick(pAlvo);
}
} // namespace

// TListAdapterBase --------------------------------------------------------------

TListAdapterBase::~TListAdapterBase()
{
    if (FListView && FListView->Adapter() == this)
        FListView->SetAdapter(nullptr);
}

void TListAdapterBase::NotifyDataChanged()
{
    if (FListView)
        FListView->NotifyDataChanged();
}

void TListAdapterBase::Clear()
{
    NotifyDataChanged();
}

// TKelvorFMXListView ------------------------------------------------------------

TKelvorFMXListView::TKelvorFMXListView(QWidget *pParent)
    : TControleQt<QAbstractScrollArea>(pParent),
      FContainer(viewport()),
      FPrefetchTimer(TTemporizador::Criar(this)),
      FWheelRebuildTimer(TTemporizador::Criar(this))
{
    FPrefetchTimer->AoDisparar = [this] { DispararPrefetch(); };
    FWheelRebuildTimer->AoDisparar = [this] { DispararWheel(); };
    setFrameShape(QFrame::NoFrame);
    setFocusPolicy(Qt::NoFocus);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    verticalScrollBar()->setSingleStep(20);
    viewport()->setAutoFillBackground(false);
}

TKelvorFMXListView::~TKelvorFMXListView()
{
    FPrefetchTimer->Parar();
    FWheelRebuildTimer->Parar();
    if (FAdapter && FAdapter->ListView() == this)
        FAdapter->SetListView(nullptr);
    // The rows go first, while the list that watches them is still whole.
    for (QWidget *c : FOriginalControlStates.keys())
        disconnect(c, &QObject::destroyed, this, nullptr);
    FOriginalControlStates.clear();
    qDeleteAll(FVisiveis);
    FVisiveis.clear();
    qDeleteAll(FRecicladas);
    FRecicladas.clear();
}

void TKelvorFMXListView::SetAdapter(TListAdapterBase *pAdapter)
{
    if (FAdapter == pAdapter)
        return;
    if (FAdapter && FAdapter->ListView() == this)
        FAdapter->SetListView(nullptr);
    FAdapter = pAdapter;
    if (FAdapter)
        FAdapter->SetListView(this);
    NotifyDataChanged();
}

void TKelvorFMXListView::SetFundo(TAlphaColor pCor)
{
    FFundo = pCor;
    viewport()->update();
}

void TKelvorFMXListView::SetDivider(TAlphaColor pCor)
{
    FDivider = pCor;
    viewport()->update();
}

void TKelvorFMXListView::SetBorda(TAlphaColor pCor)
{
    FBorda = pCor;
    viewport()->update();
}

void TKelvorFMXListView::SetDividerHeight(int pAltura)
{
    FDividerHeight = qMax(0, pAltura);
    Realinhar();
}

void TKelvorFMXListView::SetMouseDragThreshold(qreal pDistancia)
{
    FMouseDragThreshold = pDistancia < 0 ? 0 : pDistancia;
}

void TKelvorFMXListView::SetFastItemClickDispatch(bool pOn)
{
    FFastItemClickDispatch = pOn;
    FAllowItemClickEx = !pOn;
    if (FAdapter)
        NotifyDataChanged();
}

void TKelvorFMXListView::SetAutoOptimizeItemControls(bool pOn)
{
    FAutoOptimizeItemControls = pOn;
    if (pOn)
        ReoptimizeItemControls();
    else
        RestaurarOtimizados();
}

// Rows ------------------------------------------------------------------------

int TKelvorFMXListView::Posicao() const
{
    return verticalScrollBar()->value();
}

void TKelvorFMXListView::SetPosicao(int pY)
{
    verticalScrollBar()->setValue(pY);
}

int TKelvorFMXListView::FirstVisibleIndex() const
{
    if (FCount <= 0)
        return -1;
    return qMin(FCount - 1, Posicao() / AlturaPasso());
}

int TKelvorFMXListView::LastVisibleIndex() const
{
    if (FCount <= 0)
        return -1;
    const int fundo = Posicao() + qMax(1, viewport()->height()) - 1;
    return qMin(FCount - 1, fundo / AlturaPasso());
}

void TKelvorFMXListView::RolarAteUltimaVisivel(int pIndice)
{
    SetPosicao((pIndice + 1) * AlturaPasso() - FDividerHeight - viewport()->height());
}

QRect TKelvorFMXListView::RetanguloLinha(int pIndice) const
{
    return QRect(0, pIndice * AlturaPasso() - Posicao(), viewport()->width(), FAlturaLinha);
}

int TKelvorFMXListView::LinhaEm(const QPointF &pPonto) const
{
    for (auto it = FVisiveis.cbegin(); it != FVisiveis.cend(); ++it)
        if (it.value()->isVisible() && QRectF(RetanguloLinha(it.key())).contains(pPonto))
            return it.key();
    return -1;
}

int TKelvorFMXListView::IndiceDaView(const QWidget *pView) const
{
    for (auto it = FVisiveis.cbegin(); it != FVisiveis.cend(); ++it)
        if (it.value() == pView)
            return it.key();
    return -1;
}

int TKelvorFMXListView::LinhaDoAlvo(QWidget *pAlvo) const
{
    for (QWidget *w = pAlvo; w && w != FContainer; w = w->parentWidget())
        if (w->parentWidget() == FContainer)
            return IndiceDaView(w);
    return -1;
}

void TKelvorFMXListView::NotifyDataChanged()
{
    FPrefetchTimer->Parar();
    FWheelRebuildTimer->Parar();
    if (!FAdapter || FAdapter->GetCount() == 0)
        ReleaseCachedViews();
    if (FFastItemClickDispatch)
        FAllowItemClickEx = false;
    RestaurarOtimizados();
    // Every visible view is rebound through the adapter.
    const QList<int> visiveis = FVisiveis.keys();
    for (int i : visiveis)
        Reciclar(i);
    Realinhar();
}

void TKelvorFMXListView::ReleaseCachedViews()
{
    FPrefetchTimer->Parar();
    FOptimizedItemViews.clear();
    FOriginalControlStates.clear();
    for (QWidget *v : FRecicladas) {
        delete v;
        --FViewsCriadas;
    }
    FRecicladas.clear();
}

void TKelvorFMXListView::Reciclar(int pIndice)
{
    QWidget *v = FVisiveis.take(pIndice);
    if (!v)
        return;
    v->hide();
    FRecicladas.push_back(v);
}

void TKelvorFMXListView::Vigiar(QWidget *pView)
{
    pView->installEventFilter(this);
    for (QWidget *filho : pView->findChildren<QWidget *>())
        filho->installEventFilter(this);
}

void TKelvorFMXListView::Realinhar()
{
    if (FRealinhando)
        return;
    FRealinhando = true;
    const int contagem = FAdapter ? FAdapter->GetCount() : 0;
    FCount = contagem;
    if (FAdapter)
        FAlturaLinha = qMax(1, FAdapter->ItemDefaultHeight());
    const int total = qMax(0, contagem * AlturaPasso() - FDividerHeight);
    verticalScrollBar()->setPageStep(viewport()->height());
    verticalScrollBar()->setRange(0, qMax(0, total - viewport()->height()));
    const int primeira = FirstVisibleIndex();
    const int ultima = LastVisibleIndex();
    const QList<int> visiveis = FVisiveis.keys();
    for (int i : visiveis)
        if (i < primeira || i > ultima)
            Reciclar(i);
    for (int i = primeira; i >= 0 && i <= ultima; ++i) {
        QWidget *v = FVisiveis.value(i);
        if (!v) {
            QWidget *reciclada = nullptr;
            if (!FRecicladas.empty()) {
                reciclada = FRecicladas.back();
                FRecicladas.pop_back();
            }
            v = FAdapter->GetView(i, reciclada, FContainer);
            if (reciclada && v != reciclada) {
                delete reciclada;
                --FViewsCriadas;
            }
            if (v != reciclada) {
                ++FViewsCriadas;
                v->setParent(FContainer);
                Vigiar(v);
            }
            FVisiveis.insert(i, v);
        }
        v->setGeometry(RetanguloLinha(i));
        v->show();
    }
    FRealinhando = false;
    viewport()->update();
    OtimizarVisiveis();
    VerificarPrefetch();
}

void TKelvorFMXListView::resizeEvent(QResizeEvent *e)
{
    TControleQt<QAbstractScrollArea>::resizeEvent(e);
    Realinhar();
}

void TKelvorFMXListView::scrollContentsBy(int, int)
{
    Realinhar();
}

bool TKelvorFMXListView::viewportEvent(QEvent *e)
{
    switch (e->type()) {
    case QEvent::Paint:
        PintarFundo();
        return true;
    case QEvent::MouseButtonPress:
    case QEvent::MouseMove:
    case QEvent::MouseButtonRelease:
        return eventFilter(viewport(), e);
    default:
        return TControleQt<QAbstractScrollArea>::viewportEvent(e);
    }
}

void TKelvorFMXListView::PintarFundo()
{
    QPainter p(viewport());
    if (FFundo != 0)
        p.fillRect(viewport()->rect(), CorFmx(FFundo));
    if (FDivider != 0 && FDividerHeight > 0)
        for (int i = FirstVisibleIndex(); i >= 0 && i < LastVisibleIndex(); ++i) {
            const QRect r = RetanguloLinha(i);
            p.fillRect(QRect(0, r.bottom() + 1, r.width(), FDividerHeight), CorFmx(FDivider));
        }
    if (FBorda != 0) {
        p.setPen(CorFmx(FBorda));
        p.drawRect(viewport()->rect().adjusted(0, 0, -1, -1));
    }
}

// Optimisation of the rows' controls ---------------------------------------------

void TKelvorFMXListView::Guardar(QWidget *pControle)
{
    if (FOriginalControlStates.contains(pControle))
        return;
    FOriginalControlStates.insert(pControle,
                                  {!pControle->testAttribute(Qt::WA_TransparentForMouseEvents), pegaFoco(pControle),
                                   (pControle->focusPolicy() & Qt::TabFocus) != 0,
                                   pControle->property("AutoCapture").toBool()
                                       || !pControle->property("AutoCapture").isValid()});
    connect(pControle, &QObject::destroyed, this, [this, pControle] {
        FOriginalControlStates.remove(pControle);
    });
}

bool TKelvorFMXListView::Decorativo(QWidget *pControle) const
{
    const bool semInteracao = pControle->testAttribute(Qt::WA_TransparentForMouseEvents) && !pegaFoco(pControle);
    const bool tipoDecorativo = qobject_cast<QLabel *>(pControle)
                                || (dynamic_cast<TTextView *>(pControle) && !dynamic_cast<TButtonView *>(pControle))
                                || dynamic_cast<TRectangle *>(pControle) || dynamic_cast<TLinearLayout *>(pControle);
    if (!semInteracao && !tipoDecorativo)
        return false;
    const auto filhos = pControle->findChildren<QWidget *>(Qt::FindDirectChildrenOnly);
    return std::all_of(filhos.begin(), filhos.end(), [this](QWidget *f) { return Decorativo(f); });
}

void TKelvorFMXListView::Otimizar(QWidget *pControle)
{
    for (QWidget *filho : pControle->findChildren<QWidget *>(Qt::FindDirectChildrenOnly)) {
        if (Decorativo(filho)) {
            Guardar(filho);
            filho->setAttribute(Qt::WA_TransparentForMouseEvents, true);
            filho->setFocusPolicy(Qt::NoFocus);
            filho->setProperty("AutoCapture", false);
            const auto netos = filho->findChildren<QWidget *>();
            for (QWidget *n : netos) {
                Guardar(n);
                n->setAttribute(Qt::WA_TransparentForMouseEvents, true);
                n->setFocusPolicy(Qt::NoFocus);
                n->setProperty("AutoCapture", false);
            }
        } else {
            Otimizar(filho);
        }
    }
}

void TKelvorFMXListView::OtimizarVisiveis()
{
    if (!FAutoOptimizeItemControls)
        return;
    for (int i = FirstVisibleIndex(); i >= 0 && i <= LastVisibleIndex(); ++i) {
        QWidget *v = FVisiveis.value(i);
        if (!v || !v->isVisible() || FOptimizedItemViews.contains(QPointer<QWidget>(v)))
            continue;
        Guardar(v);
        v->setFocusPolicy(Qt::NoFocus);
        v->setProperty("AutoCapture", false);
        Otimizar(v);
        FOptimizedItemViews.append(v);
    }
    if (FFastItemClickDispatch)
        FAllowItemClickEx = false;
}

void TKelvorFMXListView::RestaurarOtimizados()
{
    for (auto it = FOriginalControlStates.cbegin(); it != FOriginalControlStates.cend(); ++it) {
        QWidget *c = it.key();
        const TControlInteractionSnapshot &s = it.value();
        c->setAttribute(Qt::WA_TransparentForMouseEvents, !s.HitTest);
        c->setFocusPolicy(!s.CanFocus ? Qt::NoFocus : s.TabStop ? Qt::StrongFocus : Qt::ClickFocus);
        c->setProperty("AutoCapture", s.AutoCapture);
        disconnect(c, &QObject::destroyed, this, nullptr);
    }
    FOriginalControlStates.clear();
    FOptimizedItemViews.clear();
}

// Paging and the wheel --------------------------------------------------------------

void TKelvorFMXListView::VerificarPrefetch()
{
    auto *incremental = dynamic_cast<IKelvorIncrementalListAdapter *>(FAdapter);
    const int ultima = LastVisibleIndex();
    if (!FPrefetchTimer->Ativo() && ultima >= 0 && incremental && incremental->NeedsMoreItems(ultima))
        FPrefetchTimer->Iniciar(kIntervaloPrefetch);
}

void TKelvorFMXListView::DispararPrefetch()
{
    FPrefetchTimer->Parar();
    auto *incremental = dynamic_cast<IKelvorIncrementalListAdapter *>(FAdapter);
    if (incremental && incremental->NeedsMoreItems(LastVisibleIndex()))
        incremental->LoadMoreItems();
}

void TKelvorFMXListView::wheelEvent(QWheelEvent *e)
{
    TControleQt<QAbstractScrollArea>::wheelEvent(e);
    if (e->isAccepted() && e->angleDelta().y() != 0 && !(e->modifiers() & Qt::ShiftModifier)) {
        FWheelRebuildTimer->Parar();
        FWheelRebuildTimer->Iniciar(kIntervaloWheel);
    }
}

void TKelvorFMXListView::DispararWheel()
{
    FWheelRebuildTimer->Parar();
    if (!FAdapter)
        return;
    ReleaseCachedViews();
    NotifyDataChanged();
    viewport()->update();
}

// The pointer ---------------------------------------------------------------------

bool TKelvorFMXListView::eventFilter(QObject *pObjeto, QEvent *e)
{
    const QEvent::Type tipo = e->type();
    if (tipo != QEvent::MouseButtonPress && tipo != QEvent::MouseMove && tipo != QEvent::MouseButtonRelease
        && tipo != QEvent::MouseButtonDblClick)
        return TControleQt<QAbstractScrollArea>::eventFilter(pObjeto, e);
    auto *w = qobject_cast<QWidget *>(pObjeto);
    if (!w)
        return false;
    auto *m = static_cast<QMouseEvent *>(e);
    const QPointF ponto = w == viewport() ? m->position() : w->mapTo(viewport(), m->position());
    if (tipo == QEvent::MouseButtonPress || tipo == QEvent::MouseButtonDblClick)
        MouseDown(m->button(), ponto, w == viewport() ? nullptr : w);
    else if (tipo == QEvent::MouseMove)
        MouseMove(m->buttons(), ponto);
    else
        MouseUp(m->button(), ponto); // may destroy the list: nothing after this
    return true;
}

void TKelvorFMXListView::MouseDown(Qt::MouseButton pBotao, const QPointF &pPonto, QWidget *pAlvo)
{
    FMouseDownTarget = nullptr;
    // Controls out of hit tests pass the press to what lies under them.
    while (pAlvo && pAlvo->testAttribute(Qt::WA_TransparentForMouseEvents) && pAlvo->parentWidget() != FContainer)
        pAlvo = pAlvo->parentWidget();
    FMouseTracking = FDragScroll && pBotao == Qt::LeftButton;
    if (FDragScroll && OnMouseDown)
        OnMouseDown(this, pBotao, pPonto);
    if (!FMouseTracking)
        return;
    FMouseDownPoint = pPonto;
    FMouseDragging = false;
    FPosicaoNoToque = Posicao();
    FMouseDownIndex = LinhaDoAlvo(pAlvo);
    if (FMouseDownIndex < 0)
        FMouseDownIndex = LinhaEm(pPonto);
    QWidget *view = FVisiveis.value(FMouseDownIndex);
    if (view)
        view->setProperty("AutoCapture", false);
    FMouseDownTarget = pAlvo ? pAlvo : view;
}

void TKelvorFMXListView::MouseMove(Qt::MouseButtons pBotoes, const QPointF &pPonto)
{
    if (!FDragScroll || !FMouseTracking || !(pBotoes & Qt::LeftButton))
        return;
    const QPointF d = pPonto - FMouseDownPoint;
    if (!FMouseDragging && (qAbs(d.x()) > FMouseDragThreshold || qAbs(d.y()) > FMouseDragThreshold))
        FMouseDragging = true;
    if (!FMouseDragging)
        return; // a press that is no drag yet does not scroll
    SetPosicao(FPosicaoNoToque - qRound(d.y()));
    if (OnMouseMove)
        OnMouseMove(this, pPonto);
}

void TKelvorFMXListView::LimparToque()
{
    FMouseDownIndex = -1;
    FMouseDownTarget = nullptr;
    FMouseDragging = false;
    FMouseTracking = false;
}

void TKelvorFMXListView::MouseUp(Qt::MouseButton pBotao, const QPointF &pPonto)
{
    if (FDragScroll && OnMouseUp) {
        // The handler may free the list.
        const QPointer<TKelvorFMXListView> lista(this);
        OnMouseUp(this, pBotao, pPonto);
        if (!lista)
            return;
    }
    const int linha = FMouseTracking && !FMouseDragging && FMouseDownIndex >= 0
                              && QRectF(RetanguloLinha(FMouseDownIndex)).contains(pPonto)
                          ? FMouseDownIndex
                          : -1;
    const QPointer<QWidget> alvo = FMouseDownTarget;
    LimparToque();
    QWidget *view = FVisiveis.value(linha);
    if (linha < 0 || linha >= FCount || !view || !view->isVisible())
        return;
    const bool noAlvo = alvo && alvo != view && alvo->isVisible()
                        && alvo->rect().contains(alvo->mapFrom(viewport(), pPonto).toPoint());
    if (!noAlvo) {
        if (OnItemClick)
            OnItemClick(this, linha, view);
        return;
    }
    if (!FFastItemClickDispatch) {
        if (FAllowItemClickEx)
            clicar(alvo);
        else if (OnItemClick)
            OnItemClick(this, linha, view);
        return;
    }
    // The click may close and free the form that holds the list.
    const QPointer<TKelvorFMXListView> lista(this);
    clicar(alvo);
    if (lista && alvo && OnItemClickEx)
        OnItemClickEx(this, linha, alvo);
}
