#include "ui/mainwindow/alerts/forms/TfOtr_AlertCentral.h"

#include "ui/TPF_Interface.h"
#include "ui/mainwindow/alerts/TOtr_GlobalAlert.h"
#include "ui/mainwindow/alerts/forms/TAlertVisualQt.h"
#include "ui/mainwindow/alerts/forms/TfOtr_AlertConfig.h"

#include "ui_TfOtr_AlertCentral.h"

#include <QApplication>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QScrollBar>
#include <QWheelEvent>

#include <algorithm>

namespace {

const char *const kLinks[] = {"Lbl_EnviarNotCliente", "Lbl_EnviarNotificacao", "Lbl_Historico", "Lbl_Gerenciar",
                              "Lbl_Limpar"};

void configuracaoPadrao(TfOtr_AlertCentral *pCentral)
{
    TfOtr_AlertConfig config(pCentral);
    config.exec();
}

QPixmap desenhar(int pLado, const std::function<void(QPainter &, const QRectF &)> &pDesenho)
{
    QPixmap pixmap(pLado, pLado);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    pDesenho(p, QRectF(1, 1, pLado - 2, pLado - 2));
    return pixmap;
}

} // namespace

std::function<void(TfOtr_AlertCentral *)> TfOtr_AlertCentral::ExecutarConfiguracao = configuracaoPadrao;

TfOtr_AlertCentral::TfOtr_AlertCentral(TOtr_GlobalAlert *pServico)
    : TAlertCommon(nullptr, true), FUi(std::make_unique<Ui::TfOtr_AlertCentral>()), FServico(pServico)
{
    FUi->setupUi(this);
    setObjectName(QStringLiteral("fOtr_AlertCentral"));
    FUi->Img_Close->setPixmap(ImagemFechar());
    FUi->Img_Silenciar->setPixmap(ImagemSilenciar());
    FUi->Img_More->setText(QStringLiteral("..."));
    Mnu_Principal = new QMenu(this);
    Mnu_Principal->setObjectName(QStringLiteral("Mnu_Principal"));
    Mnu_Principal->addAction(FUi->Configuraes1);
    connect(FUi->Configuraes1, &QAction::triggered, this, [this] { AbrirConfiguracao(); });
    setContextMenuPolicy(Qt::CustomContextMenu);
    connect(this, &QWidget::customContextMenuRequested, this,
            [this](const QPoint &p) { Mnu_Principal->popup(mapToGlobal(p)); });
    for (const char *nome : kLinks)
        Link(Controle(nome));
    // The application losing the focus closes the centre as well.
    connect(qApp, &QGuiApplication::applicationStateChanged, this, [this](Qt::ApplicationState s) {
        if (s != Qt::ApplicationActive && isVisible())
            Deactivate(this);
    });
    FUi->ScrollBox->viewport()->installEventFilter(this);
    PintarFundo(FUi->RzPanel1, CorTema());
    CheckAlerts();
}

TfOtr_AlertCentral::~TfOtr_AlertCentral() = default;

QLabel *TfOtr_AlertCentral::Controle(const char *pNome) const
{
    return findChild<QLabel *>(QString::fromLatin1(pNome));
}

QScrollArea *TfOtr_AlertCentral::ScrollBox() const
{
    return FUi->ScrollBox;
}

QWidget *TfOtr_AlertCentral::ScrollConteudo() const
{
    return FUi->ScrollBoxConteudo;
}

void TfOtr_AlertCentral::Link(QLabel *pLink)
{
    pLink->setStyleSheet(QStringLiteral("color: white; font-family: 'Segoe UI';"));
    pLink->installEventFilter(this);
}

bool TfOtr_AlertCentral::eventFilter(QObject *o, QEvent *e)
{
    if (e->type() == QEvent::MouseButtonRelease && static_cast<QMouseEvent *>(e)->button() == Qt::LeftButton &&
        o != FUi->ScrollBox->viewport()) {
        try {
            ClicarLink(o);
        } catch (const std::exception &ex) {
            TPF_Interface::ExceptionShow(this, ex);
        }
        return true;
    }
    return TAlertCommon::eventFilter(o, e);
}

void TfOtr_AlertCentral::ClicarLink(QObject *pLink)
{
    if (pLink == FUi->Lbl_Limpar)
        FServico->ClearAll();
    else if (pLink == FUi->Lbl_Gerenciar)
        AbrirConfiguracao();
    else if (pLink == FUi->Lbl_EnviarNotificacao && AbrirPainelCentral)
        AbrirPainelCentral();
    else if (pLink == FUi->Lbl_EnviarNotCliente && AbrirNotificacaoCliente)
        AbrirNotificacaoCliente();
    else if (pLink == FUi->Lbl_Historico && AbrirHistorico)
        AbrirHistorico();
}

void TfOtr_AlertCentral::AbrirConfiguracao()
{
    if (ExecutarConfiguracao)
        ExecutarConfiguracao(this);
}

void TfOtr_AlertCentral::CheckAlerts()
{
    const int n = FServico ? FServico->AlertCount() : 0;
    FUi->Lbl_SemNotificacao->setVisible(n < 1);
    FUi->Lbl_Limpar->setVisible(n > 0);
}

void TfOtr_AlertCentral::AdicionarEntrada(QWidget *pEntrada)
{
    FUi->Layout_Entradas->insertWidget(1, pEntrada);
}

void TfOtr_AlertCentral::Posicionar()
{
    const QRect area = AreaDeTrabalho(this);
    setFixedSize(kLargura, area.height());
    move(area.right() + 1 - kLargura, area.top());
}

void TfOtr_AlertCentral::showEvent(QShowEvent *e)
{
    if (FServico)
        FServico->LoadCentral();
    Posicionar();
    PintarFundo(this, CorTema());
    PintarFundo(FUi->ScrollBoxConteudo, CorTema());
    PintarFundo(FUi->Pnl_Aux, CorTema());
    FUi->Lbl_EnviarNotificacao->setVisible(bool(AbrirPainelCentral));
    FUi->Lbl_EnviarNotCliente->setVisible(bool(AbrirNotificacaoCliente));
    FUi->Lbl_Historico->setVisible(bool(AbrirHistorico));
    CheckAlerts();
    TAlertCommon::showEvent(e);
}

void TfOtr_AlertCentral::wheelEvent(QWheelEvent *e)
{
    QScrollBar *barra = FUi->ScrollBox->verticalScrollBar();
    const int passo = barra->singleStep();
    if (e->angleDelta().y() < 0)
        barra->setValue(std::min(barra->value() + passo, std::max(0, barra->maximum() - passo)));
    else if (e->angleDelta().y() > 0)
        barra->setValue(std::max(barra->value() - passo, 0));
    e->accept();
}

QPixmap TfOtr_AlertCentral::ImagemTipo(TAlertTipo pTipo)
{
    const int tipo = int(pTipo);
    return desenhar(30, [tipo](QPainter &p, const QRectF &r) {
        p.setPen(Qt::NoPen);
        p.setBrush(QColor::fromHsv((tipo * 37) % 360, 140, 210));
        p.drawEllipse(r);
        p.setPen(Qt::white);
        QFont f(QStringLiteral("Segoe UI"));
        f.setPixelSize(12);
        f.setBold(true);
        p.setFont(f);
        p.drawText(r, Qt::AlignCenter, QString::number(tipo));
    });
}

QPixmap TfOtr_AlertCentral::ImagemFechar()
{
    return desenhar(18, [](QPainter &p, const QRectF &r) {
        p.setPen(QPen(Qt::white, 2));
        const QRectF x = r.adjusted(4, 4, -4, -4);
        p.drawLine(x.topLeft(), x.bottomRight());
        p.drawLine(x.topRight(), x.bottomLeft());
    });
}

QPixmap TfOtr_AlertCentral::ImagemSilenciar()
{
    return desenhar(18, [](QPainter &p, const QRectF &r) {
        // A bell with a slash.
        p.setPen(Qt::NoPen);
        p.setBrush(Qt::white);
        QPainterPath sino;
        sino.moveTo(r.center().x(), r.top() + 2);
        sino.cubicTo(r.left() + 3, r.top() + 3, r.left() + 4, r.bottom() - 5, r.left() + 2, r.bottom() - 4);
        sino.lineTo(r.right() - 2, r.bottom() - 4);
        sino.cubicTo(r.right() - 4, r.bottom() - 5, r.right() - 3, r.top() + 3, r.center().x(), r.top() + 2);
        p.drawPath(sino);
        p.drawEllipse(QPointF(r.center().x(), r.bottom() - 2), 2, 2);
        p.setPen(QPen(QColor(217, 52, 43), 2));
        p.drawLine(r.topLeft() + QPointF(1, 1), r.bottomRight() - QPointF(1, 1));
    });
}
