#include "ui/links/TcxLabel.h"

#include <QEvent>
#include <QPainter>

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
    if (FStyleColor.isValid() && !property("Transparent").toBool())
        p.fillRect(rect(), FStyleColor);
    const QColor cor = isEnabled() ? palette().color(QPalette::WindowText) : palette().color(QPalette::Disabled, QPalette::WindowText);
    p.setPen(cor);
    // The glyph fills most of the icon's height, never more than its width.
    p.setFont(TIconesFonte::Fonte(qMax(8, qMin(height() - 4, width() - 2))));
    p.drawText(rect(), Qt::AlignCenter, TIconesFonte::Glifo(FGlyph));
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
