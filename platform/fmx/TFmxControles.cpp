#include "platform/fmx/TFmxControles.h"

#include <QBoxLayout>
#include <QCloseEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>

QColor CorFmx(TAlphaColor pCor)
{
    return QColor::fromRgba(pCor);
}

// TFmxView ----------------------------------------------------------------------

TFmxView::TFmxView(QWidget *pParent) : TControleQt<QFrame>(pParent)
{
    setFrameShape(QFrame::NoFrame);
}

void TFmxView::SetFundo(TAlphaColor pCor)
{
    FFundo = pCor;
    update();
}

void TFmxView::SetBorda(TAlphaColor pCor)
{
    FBorda = pCor;
    update();
}

void TFmxView::SetBordaFoco(TAlphaColor pCor)
{
    FBordaFoco = pCor;
    update();
}

void TFmxView::SetLarguraBorda(int pLargura)
{
    FLarguraBorda = qMax(0, pLargura);
    update();
}

void TFmxView::SetSoLinhaInferior(bool pSo)
{
    FSoLinhaInferior = pSo;
    update();
}

void TFmxView::SetRaioCanto(qreal pRaio)
{
    FRaio = qMax<qreal>(0, pRaio);
    update();
}

QRectF TFmxView::AreaConteudo() const
{
    const qreal b = FBorda != 0 && !FSoLinhaInferior ? FLarguraBorda : 0;
    return QRectF(rect()).adjusted(b, b, -b, FSoLinhaInferior ? -FLarguraBorda : -b);
}

void TFmxView::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const TAlphaColor borda = FBordaFoco != 0 && isAncestorOf(focusWidget()) ? FBordaFoco : FBorda;
    const bool contorno = borda != 0 && FLarguraBorda > 0 && !FSoLinhaInferior;
    const qreal meio = contorno ? FLarguraBorda / 2.0 : 0;
    const QRectF r = QRectF(rect()).adjusted(meio, meio, -meio, -meio);
    p.setPen(contorno ? QPen(CorFmx(borda), FLarguraBorda) : QPen(Qt::NoPen));
    p.setBrush(FFundo != 0 ? QBrush(CorFmx(FFundo)) : QBrush(Qt::NoBrush));
    if (FFundo != 0 || contorno)
        p.drawRoundedRect(r, FRaio, FRaio);
    if (borda != 0 && FLarguraBorda > 0 && FSoLinhaInferior)
        p.fillRect(QRectF(0, height() - FLarguraBorda, width(), FLarguraBorda), CorFmx(borda));
}

// TLinearLayout -----------------------------------------------------------------

TLinearLayout::TLinearLayout(Qt::Orientation pOrientacao, QWidget *pParent)
    : TViewGroup(pParent),
      FLayout(new QBoxLayout(pOrientacao == Qt::Vertical ? QBoxLayout::TopToBottom : QBoxLayout::LeftToRight, this))
{
    FLayout->setContentsMargins(0, 0, 0, 0);
    FLayout->setSpacing(0);
}

// TTextView ---------------------------------------------------------------------

TTextView::TTextView(const QString &pTexto, QWidget *pParent) : TFmxView(pParent), FTexto(pTexto)
{
}

void TTextView::SetText(const QString &pTexto)
{
    if (pTexto == FTexto)
        return;
    FTexto = pTexto;
    updateGeometry();
    update();
}

void TTextView::SetCorTexto(TAlphaColor pCor)
{
    FCorTexto = pCor;
    update();
}

void TTextView::SetGravidade(Qt::Alignment pGravidade)
{
    FGravidade = pGravidade;
    update();
}

void TTextView::SetQuebraLinha(bool pQuebra)
{
    FQuebra = pQuebra;
    QSizePolicy sp = sizePolicy();
    sp.setHeightForWidth(pQuebra);
    setSizePolicy(sp);
    updateGeometry();
}

void TTextView::SetPaddingEsquerdo(int pPadding)
{
    FPaddingEsquerdo = pPadding;
    updateGeometry();
    update();
}

namespace {
// Line breaks as written (CR LF, or a lone CR) as the painter draws them.
QString exibido(const QString &pTexto)
{
    return QString(pTexto).replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(QLatin1Char('\r'), QLatin1Char('\n'));
}
} // namespace

int TTextView::FlagsTexto() const
{
    return int(FGravidade) | (FQuebra ? int(Qt::TextWordWrap) : 0);
}

QSize TTextView::sizeHint() const
{
    const QSize t = fontMetrics().size(0, FTexto.isEmpty() ? QStringLiteral(" ") : exibido(FTexto));
    return QSize(t.width() + FPaddingEsquerdo + 8, t.height() + 8);
}

QSize TTextView::minimumSizeHint() const
{
    return FQuebra ? QSize(FPaddingEsquerdo + 16, fontMetrics().height()) : sizeHint();
}

int TTextView::heightForWidth(int pLargura) const
{
    const QRect r = fontMetrics().boundingRect(QRect(0, 0, qMax(1, pLargura - FPaddingEsquerdo - 8), 100000),
                                               FlagsTexto(), exibido(FTexto));
    return r.height() + 8;
}

void TTextView::paintEvent(QPaintEvent *e)
{
    TFmxView::paintEvent(e);
    QPainter p(this);
    p.setPen(CorFmx(FCorTexto));
    p.setFont(font());
    p.drawText(AreaConteudo().adjusted(FPaddingEsquerdo + 4, 0, -4, 0), FlagsTexto(), exibido(FTexto));
}

// TButtonView -------------------------------------------------------------------

TButtonView::TButtonView(const QString &pTexto, QWidget *pParent) : TTextView(pTexto, pParent)
{
    SetGravidade(Qt::AlignCenter);
    setCursor(Qt::PointingHandCursor);
    setFocusPolicy(Qt::StrongFocus);
}

void TButtonView::SetFundoDestaque(TAlphaColor pCor)
{
    FFundoDestaque = pCor;
    update();
}

void TButtonView::Click()
{
    // A copy: the handler may free the button (and itself with it).
    if (const TNotifyEvent handler = OnClick)
        handler(this);
}

void TButtonView::paintEvent(QPaintEvent *e)
{
    const TAlphaColor fundo = Fundo();
    const bool destaque = FFundoDestaque != 0 && (FSobre || FPressionado || hasFocus());
    if (destaque)
        SetFundo(FFundoDestaque);
    TTextView::paintEvent(e);
    if (destaque)
        SetFundo(fundo);
}

void TButtonView::mousePressEvent(QMouseEvent *e)
{
    if (e->button() != Qt::LeftButton)
        return TTextView::mousePressEvent(e);
    FPressionado = true;
    update();
}

void TButtonView::mouseReleaseEvent(QMouseEvent *e)
{
    if (e->button() != Qt::LeftButton)
        return TTextView::mouseReleaseEvent(e);
    const bool clicou = FPressionado && rect().contains(e->position().toPoint());
    FPressionado = false;
    update();
    if (clicou)
        Click();
}

void TButtonView::enterEvent(QEnterEvent *e)
{
    FSobre = true;
    update();
    TTextView::enterEvent(e);
}

void TButtonView::leaveEvent(QEvent *e)
{
    FSobre = false;
    update();
    TTextView::leaveEvent(e);
}

// Edits -------------------------------------------------------------------------

namespace {
QString cssCor(TAlphaColor pCor)
{
    const QColor c = CorFmx(pCor);
    return QStringLiteral("rgba(%1,%2,%3,%4)").arg(c.red()).arg(c.green()).arg(c.blue()).arg(c.alpha());
}
} // namespace

TEditView::TEditView(QWidget *pParent) : TControleQt<QLineEdit>(pParent)
{
}

void TEditView::SetCores(TAlphaColor pFundo, TAlphaColor pTexto, TAlphaColor pBorda, TAlphaColor pBordaFoco,
                         bool pSoLinhaInferior)
{
    const QString borda = pSoLinhaInferior ? QStringLiteral("border:none; border-bottom:1px solid %1;")
                                           : QStringLiteral("border:1px solid %1;");
    const QString foco = pSoLinhaInferior ? QStringLiteral("border-bottom-color:%1;")
                                          : QStringLiteral("border-color:%1;");
    setStyleSheet(QStringLiteral("QLineEdit{background:%1; color:%2; %3 padding:2px 4px;}"
                                 "QLineEdit:focus{%4}")
                      .arg(cssCor(pFundo), cssCor(pTexto), borda.arg(cssCor(pBorda)),
                           foco.arg(cssCor(pBordaFoco != 0 ? pBordaFoco : pBorda))));
}

TFmxEdit::TFmxEdit(QWidget *pParent) : TControleQt<QLineEdit>(pParent)
{
    connect(this, &QLineEdit::textEdited, this, [this] {
        if (OnChangeTracking)
            OnChangeTracking(this);
    });
}

void TFmxLabel::SetCorFonte(TAlphaColor pCor)
{
    QPalette p = palette();
    p.setColor(QPalette::WindowText, CorFmx(pCor));
    setPalette(p);
}

TVertScrollView::TVertScrollView(QWidget *pParent) : TControleQt<QScrollArea>(pParent)
{
    setWidgetResizable(true);
    setFrameShape(QFrame::NoFrame);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The card behind shows through.
    viewport()->setAutoFillBackground(false);
}

// TFmxForm ----------------------------------------------------------------------

TFmxForm::TFmxForm(QWidget *pParent) : TControleQt<QDialog>(pParent)
{
}

TFmxForm::~TFmxForm()
{
    if (OnDestroy)
        OnDestroy(this);
}

void TFmxForm::showEvent(QShowEvent *e)
{
    TControleQt<QDialog>::showEvent(e);
    if (OnShow)
        OnShow(this);
}

void TFmxForm::changeEvent(QEvent *e)
{
    TControleQt<QDialog>::changeEvent(e);
    if (e->type() == QEvent::ActivationChange && isActiveWindow() && OnActivate)
        OnActivate(this);
}

void TFmxForm::closeEvent(QCloseEvent *e)
{
    if (!CloseQuery()) {
        e->ignore();
        return;
    }
    TControleQt<QDialog>::closeEvent(e);
}

bool EhFormFmx(const QObject *pObjeto)
{
    return dynamic_cast<const TFmxForm *>(pObjeto) != nullptr;
}
