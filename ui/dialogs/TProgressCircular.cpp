#include "ui/dialogs/TProgressCircular.h"

#include <QPainter>
#include <QTimer>

namespace {
QRectF circulo(const QWidget *w, int margem)
{
    const int lado = qMin(w->width(), w->height()) - 2 * margem;
    return QRectF((w->width() - lado) / 2.0, (w->height() - lado) / 2.0, lado, lado);
}
} // namespace

TProgressGiratorio::TProgressGiratorio(QWidget *parent) : QWidget(parent), FTimer(new QTimer(this))
{
    setFixedSize(120, 120);
    FTimer->setInterval(100);
    connect(FTimer, &QTimer::timeout, this, [this] {
        FPasso = (FPasso + 1) % 12;
        update();
    });
}

void TProgressGiratorio::showEvent(QShowEvent *)
{
    FTimer->start();
}

void TProgressGiratorio::hideEvent(QHideEvent *)
{
    FTimer->stop();
}

void TProgressGiratorio::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF r = circulo(this, 10);
    QPen fundo(CorInativa, 10, Qt::SolidLine, Qt::RoundCap);
    p.setPen(fundo);
    p.drawEllipse(r);
    QPen ativa(CorAtiva, 10, Qt::SolidLine, Qt::RoundCap);
    p.setPen(ativa);
    // A quarter arc that advances 30 degrees a step.
    p.drawArc(r, (90 - FPasso * 30) * 16, -90 * 16);
}

TProgressPercentual::TProgressPercentual(QWidget *parent) : QWidget(parent)
{
    setFixedSize(120, 120);
}

void TProgressPercentual::SetPosicao(int pPercentual)
{
    FPosicao = qBound(0, pPercentual, 100);
    update();
}

QString TProgressPercentual::Texto() const
{
    return QString::number(FPosicao) + u'%';
}

void TProgressPercentual::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF r = circulo(this, LarguraArco / 2 + 2);
    // The track stays visible when it has the window's own colour.
    const QColor trilho = CorFundo == palette().color(QPalette::Window) || CorFundo == QColor(Qt::white)
                              ? CorFundo.darker(112)
                              : CorFundo;
    p.setPen(QPen(trilho, LarguraArco));
    p.drawEllipse(r);
    p.setPen(QPen(CorCaneta, LarguraArco, Qt::SolidLine, Qt::FlatCap));
    p.drawArc(r, 90 * 16, -int(FPosicao * 360 * 16 / 100));
    QFont f = font();
    f.setPixelSize(26);
    f.setBold(true);
    p.setFont(f);
    p.drawText(rect(), Qt::AlignCenter, Texto());
}
