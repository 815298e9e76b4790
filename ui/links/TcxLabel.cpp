#include "ui/links/TcxLabel.h"

#include <QEvent>
#include <QPainter>
#include <QPainterPath>

TcxLabel::TcxLabel(QWidget *parent) : TLabel(parent)
{
    setAlignment(Qt::AlignCenter);
    setCursor(Qt::PointingHandCursor);
}

void TcxLabel::SetGlyph(char32_t pGlyph)
{
    FGlyph = pGlyph;
    update();
}

void TcxLabel::SetStyleColor(const QColor &pCor)
{
    FStyleColor = pCor;
    update();
}

void TcxLabel::paintEvent(QPaintEvent *e)
{
    if (!FGlyph) {
        TLabel::paintEvent(e);
        return;
    }
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    if (FStyleColor.isValid() && !property("Transparent").toBool())
        p.fillRect(rect(), FStyleColor);
    const QColor cor = isEnabled() ? palette().color(QPalette::WindowText) : palette().color(QPalette::Disabled, QPalette::WindowText);
    p.setPen(QPen(cor, 1.2));
    const int lado = qMax(6, qMin(width(), height()) - 3);
    const QRectF r(QPointF((width() - lado) / 2.0, (height() - lado) / 2.0), QSizeF(lado, lado));
    switch (FGlyph) {
    case TGlifos::Calendario:
    case TGlifos::CalendarioParametros: {
        p.drawRoundedRect(r.adjusted(0, 1, 0, 0), 1.5, 1.5);
        p.fillRect(QRectF(r.left(), r.top() + 1, r.width(), lado / 4.0), cor);
        for (int i = 1; i < 3; ++i)
            p.drawLine(QPointF(r.left() + i * lado / 3.0, r.top()), QPointF(r.left() + i * lado / 3.0, r.top() + 3));
        break;
    }
    case TGlifos::Copiar:
        p.drawRect(r.adjusted(lado / 3.0, 0, 0, -lado / 3.0));
        p.fillRect(r.adjusted(0, lado / 3.0, -lado / 3.0, 0), FStyleColor.isValid() ? FStyleColor : palette().color(QPalette::Window));
        p.drawRect(r.adjusted(0, lado / 3.0, -lado / 3.0, 0));
        break;
    case TGlifos::Lista:
        for (int i = 0; i < 3; ++i) {
            const qreal y = r.top() + lado * (0.2 + 0.3 * i);
            p.drawEllipse(QPointF(r.left() + 1.5, y), 1.0, 1.0);
            p.drawLine(QPointF(r.left() + 4, y), QPointF(r.right(), y));
        }
        break;
    case TGlifos::Borracha: {
        QPainterPath borracha;
        borracha.moveTo(r.left(), r.top() + lado * 0.65);
        borracha.lineTo(r.left() + lado * 0.55, r.top() + lado * 0.1);
        borracha.lineTo(r.right(), r.top() + lado * 0.45);
        borracha.lineTo(r.left() + lado * 0.45, r.bottom());
        borracha.closeSubpath();
        p.drawPath(borracha);
        p.drawLine(QPointF(r.left() + lado * 0.25, r.top() + lado * 0.4), QPointF(r.left() + lado * 0.7, r.top() + lado * 0.8));
        break;
    }
    default:
        p.drawText(rect(), Qt::AlignCenter, QString::fromUcs4(&FGlyph, 1));
        break;
    }
}

void TcxLabel::Ancorar(QWidget *pControle, TRegraPosicao pRegra)
{
    if (FAncora)
        FAncora->removeEventFilter(this);
    FAncora = pControle;
    FRegra = std::move(pRegra);
    if (!FAncora)
        return;
    FAncora->installEventFilter(this);
    connect(FAncora, &QObject::destroyed, this, [this] { FAncora = nullptr; });
    Reposicionar();
}

void TcxLabel::Reposicionar()
{
    if (!FAncora || !FRegra)
        return;
    setGeometry(FRegra(*FAncora));
    raise();
}

bool TcxLabel::eventFilter(QObject *pObjeto, QEvent *pEvento)
{
    if (pObjeto == FAncora && (pEvento->type() == QEvent::Move || pEvento->type() == QEvent::Resize))
        Reposicionar();
    return TLabel::eventFilter(pObjeto, pEvento);
}
