#include "ui/lookup/TFrm_Search.h"

#include "platform/widgets/TControlesDados.h"
#include "ui/TIconesFonte.h"

#include <QHBoxLayout>
#include <QMouseEvent>
#include <QPainter>
#include <QVBoxLayout>
#include <QWindow>

namespace {

// The classic palette's sky blue.
const QColor kCeuBusca(0xA6, 0xCA, 0xF0);
constexpr int kLarguraBusca = 234;
constexpr int kAlturaBusca = 128;
constexpr int kFecharBusca = 16;

QPixmap imagemFecharBusca()
{
    QPixmap p(kFecharBusca, kFecharBusca);
    p.fill(Qt::transparent);
    QPainter pintor(&p);
    pintor.setRenderHint(QPainter::Antialiasing);
    pintor.setPen(Qt::white);
    pintor.setFont(TIconesFonte::Fonte(kFecharBusca - 2));
    pintor.drawText(p.rect(), Qt::AlignCenter, TIconesFonte::Glifo(TIconesFonte::FecharJanela));
    return p;
}

} // namespace

TFrm_Search::TFrm_Search(QWidget *parent)
    : TFrame(parent), PnContent(new TPanel(this)), LblCaption(new TLabel(this)), LblInformation(new TLabel(this)),
      Img_Close(new TImage(this))
{
    setObjectName(QStringLiteral("Frm_Search"));
    resize(kLarguraBusca, kAlturaBusca);
    setAutoFillBackground(true);
    QPalette p = palette();
    p.setColor(QPalette::Window, kCeuBusca);
    setPalette(p);

    LblCaption->setObjectName(QStringLiteral("LblCaption"));
    LblCaption->setText(QStringLiteral("Localizar"));
    QFont titulo(QStringLiteral("Segoe UI Light"));
    titulo.setPixelSize(19);
    titulo.setBold(true);
    LblCaption->setFont(titulo);
    QPalette branco = LblCaption->palette();
    branco.setColor(QPalette::WindowText, Qt::white);
    LblCaption->setPalette(branco);

    Img_Close->setObjectName(QStringLiteral("Img_Close"));
    Img_Close->setPixmap(imagemFecharBusca());
    Img_Close->setFixedSize(kFecharBusca, kFecharBusca);
    Img_Close->setCursor(Qt::PointingHandCursor);
    Img_Close->OnClick = [this](QObject *) { Img_CloseClick(); };

    PnContent->setObjectName(QStringLiteral("PnContent"));
    PnContent->installEventFilter(this);

    LblInformation->setObjectName(QStringLiteral("LblInformation"));
    LblInformation->setText(QStringLiteral("[F3] para continuar a busca"));

    auto *topo = new QHBoxLayout;
    topo->addWidget(LblCaption, 1);
    topo->addWidget(Img_Close, 0, Qt::AlignTop);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(8, 4, 6, 4);
    layout->setSpacing(2);
    layout->addLayout(topo);
    layout->addWidget(PnContent, 1);
    layout->addWidget(LblInformation);
}

QWidget *TFrm_Search::Movido()
{
    return parentWidget() ? parentWidget() : this;
}

void TFrm_Search::IniciarArraste(const QPoint &pPosicaoGlobal)
{
    if (QWidget *captura = QWidget::mouseGrabber())
        captura->releaseMouse();
    QWidget *movido = Movido();
    movido->raise();
    if (movido->isWindow())
        movido->activateWindow();
    QWindow *janela = movido->window()->windowHandle();
    if (movido->isWindow() && janela && janela->startSystemMove())
        return;
    FArrastando = true;
    FOrigemMouse = pPosicaoGlobal;
    FOrigemJanela = movido->pos();
}

void TFrm_Search::Img_CloseClick()
{
    if (QWidget *pai = parentWidget())
        pai->hide();
    if (FOnWindowEvent)
        FOnWindowEvent(nullptr);
}

void TFrm_Search::mousePressEvent(QMouseEvent *e)
{
    if (e->button() == Qt::LeftButton)
        IniciarArraste(e->globalPosition().toPoint());
    TFrame::mousePressEvent(e);
}

void TFrm_Search::mouseMoveEvent(QMouseEvent *e)
{
    if (FArrastando && (e->buttons() & Qt::LeftButton))
        Movido()->move(FOrigemJanela + e->globalPosition().toPoint() - FOrigemMouse);
    TFrame::mouseMoveEvent(e);
}

void TFrm_Search::mouseReleaseEvent(QMouseEvent *e)
{
    FArrastando = false;
    TFrame::mouseReleaseEvent(e);
}

bool TFrm_Search::eventFilter(QObject *pObjeto, QEvent *pEvento)
{
    if (pObjeto == PnContent) {
        switch (pEvento->type()) {
        case QEvent::MouseButtonPress: mousePressEvent(static_cast<QMouseEvent *>(pEvento)); return true;
        case QEvent::MouseMove: mouseMoveEvent(static_cast<QMouseEvent *>(pEvento)); return true;
        case QEvent::MouseButtonRelease: mouseReleaseEvent(static_cast<QMouseEvent *>(pEvento)); return true;
        default: break;
        }
    }
    return TFrame::eventFilter(pObjeto, pEvento);
}
