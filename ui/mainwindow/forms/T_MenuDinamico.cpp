#include "ui/mainwindow/forms/T_MenuDinamico.h"

#include "core/util/TPF_GeralCores.h"
#include "ui/TIconesFonte.h"
#include "ui/TPF_Interface.h"

#include <QApplication>
#include <QEvent>
#include <QGraphicsDropShadowEffect>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>
#include <QTimer>

namespace R = T_MenuDinamicoRegras;

namespace {

QColor corTemaMenu(quint32 pCor)
{
    return TPF_Interface::Cor(pCor);
}

QColor escurecidaMenu(quint32 pCor)
{
    return corTemaMenu(TPF_GeralCores::EscureceCor(pCor, 20));
}

void pintarMenu(QWidget *pWidget, const QColor &pCor)
{
    if (!pWidget)
        return;
    QPalette p = pWidget->palette();
    p.setColor(QPalette::Window, pCor);
    pWidget->setPalette(p);
    pWidget->setAutoFillBackground(pCor.alpha() > 0);
}

void corFonteMenu(QLabel *pLabel, const QColor &pCor)
{
    if (!pLabel)
        return;
    QPalette p = pLabel->palette();
    p.setColor(QPalette::WindowText, pCor);
    pLabel->setPalette(p);
}

class TemporizadorQt : public ITemporizadorMenu
{
public:
    TemporizadorQt(QObject *pDono, int pIntervalo, std::function<void()> pAoDisparar) : FTimer(new QTimer(pDono))
    {
        FTimer->setInterval(pIntervalo);
        QObject::connect(FTimer, &QTimer::timeout, FTimer, std::move(pAoDisparar));
    }
    ~TemporizadorQt() override { delete FTimer.data(); }
    void Iniciar() override { FTimer->start(); }
    void Parar() override { FTimer->stop(); }
    bool Ativo() const override { return FTimer->isActive(); }

private:
    QPointer<QTimer> FTimer;
};

const TCoresSistema &coresMenu()
{
    return TPF_Interface::CoresSistema();
}

} // namespace

// --- panel -------------------------------------------------------------------

TPanelMenuTopDinamico::TPanelMenuTopDinamico(QWidget *pParent, bool pVisivel) : QFrame(pParent)
{
    setFrameShape(QFrame::NoFrame);
    setVisible(pVisivel);
}

void TPanelMenuTopDinamico::SetVisible(bool pEnabled)
{
    if (pEnabled) {
        if (GetLeft)
            move(GetLeft(), y());
        if (GetTop)
            move(x(), GetTop());
    }
    setVisible(pEnabled);
    if (pEnabled)
        raise();
}

void TPanelMenuTopDinamico::SetCor(const QColor &pCor)
{
    FCor = pCor;
    update();
}

void TPanelMenuTopDinamico::paintEvent(QPaintEvent *e)
{
    if (!FCor.isValid() || FCor.alpha() == 0)
        return QFrame::paintEvent(e);
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(FCor);
    p.drawRoundedRect(rect(), FRaio, FRaio);
}

// --- menu --------------------------------------------------------------------

int T_MenuDinamico::AlturaItem = 33;
QString T_MenuDinamico::NomeFonte = QStringLiteral("Segoe UI");

T_MenuDinamico::T_MenuDinamico(QWidget *AOwner, QWidget *pPanel, const QString &pNome)
    : QObject(AOwner), FOwner(AOwner), FHost(pPanel)
{
    setObjectName(pNome);
    QScreen *tela = AOwner && AOwner->screen() ? AOwner->screen() : QGuiApplication::primaryScreen();
    SetMonitor(tela ? tela->geometry() : QRect(0, 0, 1920, 1080), tela ? tela->availableGeometry() : QRect(0, 0, 1920, 1040));
    Items = new T_MenuDinamicoItem(AOwner);
    Items->FMenuPrincipal = this;
    Items->FNivel = 0;
    Items->FSelected = true; // the host never folds away
    Items->FPanelPrincipal = qobject_cast<QFrame *>(pPanel);
    Items->FCurrentPanelItens = pPanel;
    Items->Largura = FLargura;
    Items->FontSize = FFontSize;
    Items->FontHeigth = FFontHeigth;
}

T_MenuDinamico::~T_MenuDinamico() = default;

void T_MenuDinamico::SetMonitor(const QRect &pMonitor, const QRect &pAreaTrabalho)
{
    FMonitor = pMonitor;
    FAreaTrabalho = pAreaTrabalho;
    const TMedidasMenu m = R::MedidasMonitor(pMonitor.size());
    AlturaItem = m.AlturaItem;
    NomeFonte = QStringLiteral("Segoe UI");
    FLargura = m.Largura;
    FFontHeigth = m.FontHeigth;
    if (Items) {
        Items->Largura = FLargura;
        Items->FontHeigth = FFontHeigth;
    }
}

void T_MenuDinamico::SetLargura(int pValor)
{
    FLargura = pValor;
    Items->Largura = pValor;
}

void T_MenuDinamico::SetFontSize(int pValor)
{
    FFontSize = pValor;
    Items->FontSize = pValor;
}

void T_MenuDinamico::SetFontHeigth(int pValor)
{
    FFontHeigth = pValor;
    Items->FontHeigth = pValor;
}

void T_MenuDinamico::SetTipo(TTipoMenu pValor)
{
    FTipo = pValor;
    Items->Tipo = pValor;
}

void T_MenuDinamico::SetAlinhamento(TAlinhamentoMenu pValor)
{
    FAlinhamento = pValor;
    Items->FAlinhamento = pValor;
}

// --- item --------------------------------------------------------------------

TFabricaTemporizador T_MenuDinamicoItem::FabricaTemporizador = [](QObject *pDono, int pIntervalo,
                                                                   std::function<void()> pAoDisparar) {
    return std::unique_ptr<ITemporizadorMenu>(new TemporizadorQt(pDono, pIntervalo, std::move(pAoDisparar)));
};

T_MenuDinamicoItem::T_MenuDinamicoItem(QObject *AOwner) : QObject(AOwner), FCorFont(corTemaMenu(coresMenu().CorFont)) {}

T_MenuDinamicoItem::~T_MenuDinamicoItem()
{
    // The panels belong to the form's widget tree; the ones this item made go with it.
    if (FNivel > 0) {
        delete FPanelItens.data();
        delete FPanelPrincipal.data();
    }
    if (FParent) {
        FParent->FFilhos.removeOne(this);
        for (auto it = FParent->FItems.begin(); it != FParent->FItems.end(); ++it)
            if (it.value() == this) {
                FParent->FItems.erase(it);
                break;
            }
    }
    for (T_MenuDinamicoItem *filho : std::as_const(FFilhos))
        filho->FParent = nullptr;
}

QWidget *T_MenuDinamicoItem::FormPrincipal() const
{
    return FMenuPrincipal ? FMenuPrincipal->Owner() : nullptr;
}

ITemporizadorMenu *T_MenuDinamicoItem::GetTimer()
{
    if (!FTimer)
        FTimer = FabricaTemporizador(this, IntervaloFechar, [this] { OnTimer(); });
    return FTimer.get();
}

ITemporizadorMenu *T_MenuDinamicoItem::GetTimerEnter()
{
    if (!FTimerEnter)
        FTimerEnter = FabricaTemporizador(this, IntervaloAbrir, [this] { OnTimerEnter(); });
    return FTimerEnter.get();
}

T_MenuDinamicoItem *T_MenuDinamicoItem::Find(const QString &pCaption) const
{
    return FItems.value(pCaption);
}

bool T_MenuDinamicoItem::MenuAberto() const
{
    return std::any_of(FFilhos.cbegin(), FFilhos.cend(),
                       [](const T_MenuDinamicoItem *f) { return f->FPanelItens && f->FPanelItens->isVisible(); });
}

void T_MenuDinamicoItem::SetCaption(const QString &pCaption)
{
    FCaption = pCaption;
    if (FTexto)
        FTexto->setText(R::Separador(pCaption) ? R::TextoSeparador() : pCaption);
}

void T_MenuDinamicoItem::SetEnabled(bool pEnabled)
{
    FEnabled = pEnabled;
    if (FNivel < 2)
        return;
    FCorFont = pEnabled ? corTemaMenu(coresMenu().CorFont) : corTemaMenu(TPF_GeralCores::ClareiaCor(coresMenu().CorFont, 40));
    AplicarCorFonte();
}

void T_MenuDinamicoItem::AplicarCorFonte()
{
    corFonteMenu(FTexto, FCorFont);
    corFonteMenu(FIcone, FCorFont);
    corFonteMenu(FSeta, FCorFont);
}

void T_MenuDinamicoItem::SetVisible(bool pVisible)
{
    FVisible = pVisible;
    if (FPanelItens && FNivel > 0)
        FPanelItens->SetVisible(pVisible);
}

void T_MenuDinamicoItem::SetOnClick(std::function<void(QObject *)> pOnClick)
{
    FOnClick = std::move(pOnClick);
    if (FPanelPrincipal && FNivel > 0)
        FPanelPrincipal->setCursor(Qt::PointingHandCursor);
}

QColor T_MenuDinamicoItem::CorFundoNormal() const
{
    if (FNivel == 1 && Tipo == TTipoMenu::TTpMn_Simples)
        return Qt::transparent;
    return corTemaMenu(FNivel == 1 ? coresMenu().CorTitulo : coresMenu().CorCard);
}

void T_MenuDinamicoItem::PintarLinha(bool pRealce)
{
    if (!FPanelPrincipal || FNivel < 1)
        return;
    const QColor normal = CorFundoNormal();
    QColor fundo = normal;
    if (pRealce && normal.alpha() > 0)
        fundo = escurecidaMenu(FNivel == 1 ? coresMenu().CorTitulo : coresMenu().CorCard);
    pintarMenu(FPanelPrincipal, fundo);
}

// Add ---------------------------------------------------------------------------

void T_MenuDinamicoItem::Add(T_MenuDinamicoItem *pItem)
{
    pItem->FParent = this;
    pItem->Tipo = Tipo;
    pItem->Largura = Largura;
    pItem->FontSize = FontSize;
    pItem->FontHeigth = FontHeigth;
    pItem->FMenuPrincipal = FMenuPrincipal;
    pItem->FAlinhamento = FAlinhamento;

    // Below level 3 the rows are listed inline in the level-2 ancestor's panel.
    T_MenuDinamicoItem *host = this;
    while (host->FNivel >= 3 && host->FParent)
        host = host->FParent;

    if (FNivel >= 2 && host->FCurrentPanelItens && host->FPanelItens) {
        const int linhas = int(host->FCurrentPanelItens->findChildren<QFrame *>(Qt::FindDirectChildrenOnly).size());
        const QRect area = FMenuPrincipal ? FMenuPrincipal->AreaTrabalho() : QRect();
        if (R::NovaColuna(linhas, T_MenuDinamico::AlturaItem, host->FPanelItens->y(), area.height()))
            NovaColuna(host);
    }
    if (!FPanelItens && FNivel >= 1 && FNivel <= 2)
        CriarSubPainel();

    CriarLinha(pItem, host);

    // The displayed text is the key; a repeated caption gets "+" in front.
    const QString chave = R::ChaveUnica(pItem->FCaption, [this](const QString &c) { return FItems.contains(c); });
    pItem->SetCaption(chave);
    FItems.insert(chave, pItem);
    FFilhos.append(pItem);
    if (pItem->FOnClick)
        pItem->SetOnClick(pItem->FOnClick);
    if (pItem->FNivel >= 2)
        pItem->SetEnabled(pItem->FEnabled);
}

void T_MenuDinamicoItem::CriarSubPainel()
{
    QWidget *form = FormPrincipal();
    auto *painel = new TPanelMenuTopDinamico(form);
    painel->setObjectName(QStringLiteral("PanelItens_") + FCaption);
    painel->resize(Largura, 0);
    painel->SetArredondamento(3);
    painel->SetCor(corTemaMenu(coresMenu().CorCard));
    auto *sombra = new QGraphicsDropShadowEffect(painel);
    sombra->setOffset(3, 3);
    sombra->setBlurRadius(8);
    sombra->setColor(QColor(0, 0, 0, 110));
    painel->setGraphicsEffect(sombra);
    const int larguraMonitor = FMenuPrincipal ? FMenuPrincipal->Monitor().width() : 1920;
    QPointer<QFrame> linha = FPanelPrincipal;
    QPointer<TPanelMenuTopDinamico> proprio = painel;
    if (FNivel == 1) {
        QPointer<QWidget> host = FMenuPrincipal ? FMenuPrincipal->FPanelPrincipal() : nullptr;
        painel->GetLeft = [linha, proprio, form] {
            if (!linha || !form)
                return 0;
            // Kept inside the window, so a menu at its right edge stays whole.
            const int x = linha->mapTo(form, QPoint(0, 0)).x();
            return qMax(0, qMin(x, form->width() - proprio->width() - 4));
        };
        painel->GetTop = [host, form] {
            return host && form ? host->mapTo(form, QPoint(0, host->height())).y() + 4 : 0;
        };
    } else {
        QPointer<TPanelMenuTopDinamico> segurador = FParent ? FParent->FPanelItens : nullptr;
        painel->GetLeft = [linha, segurador, proprio, form, larguraMonitor] {
            if (!linha || !form || !segurador)
                return 0;
            // Beside the drop-down, not over its edge.
            const int direita = qMax(linha->mapTo(form, QPoint(linha->width(), 0)).x(), segurador->geometry().right() + 1);
            return R::EsquerdaAoLado(direita, segurador->x(), proprio->width(), larguraMonitor, R::MargemDireitaAbertura);
        };
        painel->GetTop = [linha, form] { return linha && form ? linha->mapTo(form, QPoint(0, 0)).y() : 0; };
    }
    if (painel->GetLeft)
        painel->move(painel->GetLeft(), painel->GetTop ? painel->GetTop() : 0);
    painel->installEventFilter(this);
    FPanelItens = painel;

    auto *coluna = new QFrame(painel);
    coluna->setObjectName(QStringLiteral("Coluna"));
    coluna->setGeometry(4, 0, Largura - 10, 0);
    FColunas.append(coluna);
    FCurrentPanelItens = coluna;
    FFirstPanel = true;
}

void T_MenuDinamicoItem::NovaColuna(T_MenuDinamicoItem *pHost)
{
    pHost->FFirstPanel = false;
    TPanelMenuTopDinamico *painel = pHost->FPanelItens;
    int direitaColunas = 4;
    for (const QPointer<QWidget> &c : std::as_const(pHost->FColunas))
        if (c)
            direitaColunas = qMax(direitaColunas, c->geometry().right() + 1);
    auto *coluna = new QFrame(painel);
    coluna->setObjectName(QStringLiteral("Coluna"));
    coluna->setGeometry(direitaColunas, 0, pHost->Largura, painel->height() - 4);
    pintarMenu(coluna, corTemaMenu(coresMenu().CorCard));
    pHost->FColunas.append(coluna);
    pHost->FCurrentPanelItens = coluna;
    painel->resize(painel->width() + pHost->Largura, painel->height());
    // The widened panel may now reach the monitor's edge: it opens on the left.
    if (painel->GetLeft)
        painel->move(painel->GetLeft(), painel->y());
}

void T_MenuDinamicoItem::CriarLinha(T_MenuDinamicoItem *pItem, T_MenuDinamicoItem *pHost)
{
    const bool raiz = FNivel == 0;
    const bool simples = pItem->Tipo == TTipoMenu::TTpMn_Simples;
    const bool direita = pItem->FAlinhamento == TAlinhamentoMenu::TAl_Direita;
    QWidget *coluna = pHost->FCurrentPanelItens;
    int altura = R::Separador(pItem->FCaption) ? R::AlturaSeparador : T_MenuDinamico::AlturaItem;

    auto *linha = new QFrame(coluna);
    linha->setObjectName(QStringLiteral("Linha"));
    pItem->FPanelPrincipal = linha;
    pItem->FNivel = FNivel + 1;
    linha->installEventFilter(pItem);
    auto *caixa = new QHBoxLayout(linha);
    caixa->setContentsMargins(0, 0, 0, 0);
    caixa->setSpacing(0);

    const QColor fundoTexto = corTemaMenu(raiz ? coresMenu().CorTitulo : coresMenu().CorCard);
    if (!pItem->Icone.isEmpty()) {
        pItem->FIcone = new QLabel(linha);
        pItem->FIcone->setObjectName(QStringLiteral("Icone"));
        pItem->FIcone->setFont(TIconesFonte::Fonte(16));
        pItem->FIcone->setText(pItem->Icone);
        pItem->FIcone->setAlignment(Qt::AlignCenter);
        pItem->FIcone->setFixedWidth(20 + 5);
        pItem->FIcone->setContentsMargins(5, 0, 0, 0);
        // An entry of the bar shows no icon.
        pItem->FIcone->setVisible(!raiz);
    }
    pItem->FTexto = new QLabel(linha);
    pItem->FTexto->setObjectName(QStringLiteral("Texto"));
    QFont fonte(T_MenuDinamico::NomeFonte);
    if (raiz) {
        fonte.setPointSize(8);
        pItem->FTexto->setAlignment(Qt::AlignCenter);
        corFonteMenu(pItem->FTexto, corTemaMenu(coresMenu().CorFontMenuPrincipal));
    } else {
        fonte.setPixelSize(qAbs(pItem->FontHeigth) + 2);
        pItem->FTexto->setAlignment((direita ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter);
        pItem->FTexto->setContentsMargins(direita ? 0 : R::MargemTexto, 0, direita ? R::MargemTexto : 0, 0);
    }
    pItem->FTexto->setFont(fonte);
    pItem->FTexto->setWordWrap(true);
    pItem->FTexto->setText(R::Separador(pItem->FCaption) ? R::TextoSeparador() : pItem->FCaption);
    if (direita) {
        caixa->addWidget(pItem->FTexto, 1);
        if (pItem->FIcone)
            caixa->addWidget(pItem->FIcone);
    } else {
        if (pItem->FIcone)
            caixa->addWidget(pItem->FIcone);
        caixa->addWidget(pItem->FTexto, 1);
    }
    Q_UNUSED(fundoTexto);

    // The arrow of an item that opens a side panel.
    if (!FSeta && FNivel == 2) {
        FSeta = new QLabel(FPanelPrincipal);
        FSeta->setObjectName(QStringLiteral("Seta"));
        FSeta->setFont(TIconesFonte::Fonte(14));
        FSeta->setText(TIconesFonte::Glifo(direita ? 0xF104 : 0xF105));
        FSeta->setAlignment(Qt::AlignCenter);
        FSeta->setFixedWidth(5 + 10);
        FSeta->setContentsMargins(0, 0, 5, 0);
        auto *caixaPai = static_cast<QHBoxLayout *>(FPanelPrincipal->layout());
        if (direita)
            caixaPai->insertWidget(0, FSeta);
        else
            caixaPai->addWidget(FSeta);
        corFonteMenu(FSeta, pItem->FCorFont);
    }

    if (raiz) {
        int esquerda = 0;
        for (const T_MenuDinamicoItem *irmao : std::as_const(FFilhos))
            if (irmao->FPanelPrincipal)
                esquerda = qMax(esquerda, irmao->FPanelPrincipal->geometry().right() + 1);
        QWidget *host = FCurrentPanelItens;
        if (simples) {
            // Only a hover area over the host.
            pItem->FTexto->hide();
            linha->setGeometry(0, 0, qMax(host->width(), 40), host->height());
            host->installEventFilter(pItem);
        } else {
            const int largura = qMax(60, QFontMetrics(fonte).horizontalAdvance(pItem->FCaption) + 24);
            linha->setGeometry(esquerda, 0, largura, qMax(host->height(), T_MenuDinamico::AlturaItem));
        }
        pItem->PintarLinha(false);
        linha->show();
        return;
    }

    int topo = 0;
    for (QFrame *irma : coluna->findChildren<QFrame *>(Qt::FindDirectChildrenOnly))
        if (irma != linha)
            topo = qMax(topo, irma->geometry().bottom() + 1);
    // A caption longer than the row wraps, and the row grows to hold its lines.
    if (!R::Separador(pItem->FCaption)) {
        const int recuo = FNivel >= 3 ? R::MargemTextoNivel(FNivel) : R::MargemTexto;
        const int livre = coluna->width() - recuo - (pItem->FIcone ? 25 : 0) - 15;
        const QRect texto = QFontMetrics(fonte).boundingRect(QRect(0, 0, qMax(livre, 20), 1000), Qt::TextWordWrap,
                                                             pItem->FCaption);
        altura = qMax(altura, texto.height() + 8);
    }
    linha->setGeometry(0, topo, coluna->width(), altura);
    pItem->PintarLinha(false);
    if (FNivel >= 3) {
        // Listed inline: the parent reads as a heading.
        QFont negrito = FTexto->font();
        negrito.setBold(true);
        FTexto->setFont(negrito);
        if (FSeta)
            FSeta->hide();
        pItem->FTexto->setContentsMargins(R::MargemTextoNivel(FNivel), 0, 0, 0);
    }
    coluna->resize(coluna->width(), qMax(coluna->height(), topo + altura));
    if (pHost->FFirstPanel) {
        int soma = 0;
        for (QFrame *l : coluna->findChildren<QFrame *>(Qt::FindDirectChildrenOnly))
            soma += l->height();
        pHost->FPanelItens->resize(pHost->FPanelItens->width(), soma + 4);
    }
    for (const QPointer<QWidget> &c : std::as_const(pHost->FColunas))
        if (c)
            c->resize(c->width(), qMax(c->height(), pHost->FPanelItens->height() - 4));
}

// Hover --------------------------------------------------------------------------

bool T_MenuDinamicoItem::eventFilter(QObject *o, QEvent *e)
{
    // Only the pointer's events; the watched panels also report their own
    // teardown, when they may no longer be compared as panels.
    const QEvent::Type tipo = e->type();
    if (tipo != QEvent::Enter && tipo != QEvent::Leave && tipo != QEvent::MouseButtonPress
        && tipo != QEvent::MouseButtonRelease)
        return false;
    const bool minha = o == FPanelPrincipal || o == FPanelItens
                       || (FNivel == 1 && Tipo == TTipoMenu::TTpMn_Simples && FMenuPrincipal
                           && o == FMenuPrincipal->FPanelPrincipal());
    if (!minha)
        return false;
    switch (e->type()) {
    case QEvent::Enter:
        OnMouseEnter(o);
        break;
    case QEvent::Leave:
        OnMouseLeave(o);
        break;
    case QEvent::MouseButtonPress:
        if (o != FPanelItens && static_cast<QMouseEvent *>(e)->button() == Qt::LeftButton) {
            FPressionado = true;
            return true;
        }
        break;
    case QEvent::MouseButtonRelease:
        if (FPressionado && o != FPanelItens && static_cast<QMouseEvent *>(e)->button() == Qt::LeftButton) {
            FPressionado = false;
            if (FOnClick)
                ItemClick();
            return true;
        }
        break;
    default:
        break;
    }
    return false;
}

void T_MenuDinamicoItem::OnMouseEnter(QObject *Sender)
{
    for (T_MenuDinamicoItem *i = this; i; i = i->FParent)
        i->FSelected = true;
    if (Sender != FPanelItens && FEnabled && (FNivel <= 2 || FFilhos.isEmpty()))
        PintarLinha(true);
    GetTimer()->Parar();
    GetTimerEnter()->Iniciar();
}

void T_MenuDinamicoItem::OnMouseLeave(QObject *)
{
    PintarLinha(false);
    for (T_MenuDinamicoItem *i = this; i && i->FNivel > 0; i = i->FParent)
        i->FSelected = false;
    GetTimer()->Iniciar();
}

void T_MenuDinamicoItem::MostrarSubPainel()
{
    FPanelItens->SetVisible(true);
    for (const QPointer<QWidget> &c : std::as_const(FColunas))
        if (c)
            c->show();
}

void T_MenuDinamicoItem::OnTimerEnter()
{
    if (FSelected && FPanelItens && FNivel >= 1 && FVisible)
        MostrarSubPainel();
    GetTimerEnter()->Parar();
}

void T_MenuDinamicoItem::OnTimer()
{
    if (FSelected)
        return;
    if (FPanelItens && FNivel >= 1)
        FPanelItens->SetVisible(false);
    for (T_MenuDinamicoItem *i = FParent; i && i->FNivel >= 1; i = i->FParent)
        if (!i->FSelected && i->FPanelItens)
            i->FPanelItens->SetVisible(false);
    GetTimer()->Parar();
}

void T_MenuDinamicoItem::ItemClick()
{
    if (!FEnabled)
        return;
    FSelected = false;
    OnMouseLeave(this);
    OnTimer();
    // The menu folds away before the screen opens.
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    if (FOnClick) {
        const auto evento = FOnClick;
        evento(this);
    }
}

void T_MenuDinamicoItem::AbrirCadeia()
{
    QList<T_MenuDinamicoItem *> cadeia;
    for (T_MenuDinamicoItem *i = this; i && i->FNivel >= 1; i = i->FParent)
        cadeia.prepend(i);
    for (T_MenuDinamicoItem *i : std::as_const(cadeia)) {
        i->FSelected = true;
        if (i->FPanelItens)
            i->MostrarSubPainel();
    }
    PintarLinha(true);
}
