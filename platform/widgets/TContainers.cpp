#include "platform/widgets/TContainers.h"

#include <QEnterEvent>
#include <QMouseEvent>
#include <QPainter>

namespace {

template <class B>
void ligarClique(B *botao)
{
    QObject::connect(botao, &QAbstractButton::clicked, botao, [botao] {
        if (botao->OnClick)
            botao->OnClick(botao);
    });
}

} // namespace

TButton::TButton(QWidget *parent) : TControleQt<QPushButton>(parent)
{
    setAutoDefault(false);
    ligarClique(this);
}

TBitBtn::TBitBtn(QWidget *parent) : TButton(parent) {}
TRzCustomButton::TRzCustomButton(QWidget *parent) : TButton(parent) {}
TRzButton::TRzButton(QWidget *parent) : TRzCustomButton(parent) {}
TRzBitBtn::TRzBitBtn(QWidget *parent) : TRzCustomButton(parent) {}

TSpeedButton::TSpeedButton(QWidget *parent) : TControleQt<QToolButton>(parent)
{
    setFocusPolicy(Qt::NoFocus);
    setAutoRaise(true);
    ligarClique(this);
}

TPanel::TPanel(QWidget *parent) : TControleQt<QFrame>(parent) {}
TRzPanel::TRzPanel(QWidget *parent) : TPanel(parent) {}
T_PanelParent::T_PanelParent(QWidget *parent) : TPanel(parent) {}

TGroupBox::TGroupBox(QWidget *parent) : TPanel(parent)
{
    setFrameShape(QFrame::StyledPanel);
}

TCustomFrame::TCustomFrame(QWidget *parent) : TControleQt<QFrame>(parent) {}
TFrame::TFrame(QWidget *parent) : TCustomFrame(parent) {}

TRzTabSheet::TRzTabSheet(QWidget *parent) : TControleQt<QWidget>(parent) {}

TRzPageControl::TRzPageControl(QWidget *parent) : TControleQt<QTabWidget>(parent)
{
    connect(this, &QTabWidget::currentChanged, this, [this] {
        if (OnChange)
            OnChange(this);
    });
}

TRzTabSheet *TRzPageControl::AddPage(const QString &pNome, const QString &pCaption)
{
    auto *pagina = new TRzTabSheet(this);
    pagina->setObjectName(pNome);
    addTab(pagina, pCaption);
    return pagina;
}

TShape::TShape(QWidget *parent) : TControleQt<QWidget>(parent)
{
    setAttribute(Qt::WA_Hover);
    resize(16, 16);
}

void TShape::SetBrushColor(const QColor &pCor)
{
    FBrush = pCor;
    update();
}

void TShape::SetPenColor(const QColor &pCor)
{
    FPen = pCor;
    update();
}

void TShape::paintEvent(QPaintEvent *)
{
    QPainter g(this);
    g.setPen(FPen);
    g.setBrush(FBrush);
    g.drawRect(rect().adjusted(0, 0, -1, -1));
}

void TShape::mouseReleaseEvent(QMouseEvent *e)
{
    TControleQt<QWidget>::mouseReleaseEvent(e);
    if (OnClick && e->button() == Qt::LeftButton && rect().contains(e->position().toPoint()))
        OnClick(this);
}

void TShape::enterEvent(QEnterEvent *e)
{
    TControleQt<QWidget>::enterEvent(e);
    if (OnMouseEnter)
        OnMouseEnter(this);
}

void TShape::leaveEvent(QEvent *e)
{
    TControleQt<QWidget>::leaveEvent(e);
    if (OnMouseLeave)
        OnMouseLeave(this);
}
