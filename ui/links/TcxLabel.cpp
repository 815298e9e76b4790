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
    if (FAncora && FAncora != FSeguido)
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

void TcxLabel::Seguir(QWidget *pControle)
{
    if (FSeguido && FSeguido != FAncora)
        FSeguido->removeEventFilter(this);
    FSeguido = pControle;
    if (!pControle)
        return;
    pControle->installEventFilter(this);
    setVisible(!pControle->isHidden());
    setEnabled(pControle->isEnabled());
}

bool TcxLabel::eventFilter(QObject *pObjeto, QEvent *pEvento)
{
    if (pObjeto == FAncora && (pEvento->type() == QEvent::Move || pEvento->type() == QEvent::Resize))
        Reposicionar();
    if (FSeguido && pObjeto == FSeguido) {
        switch (pEvento->type()) {
        case QEvent::ShowToParent:
        case QEvent::HideToParent:
            setVisible(!FSeguido->isHidden());
            break;
        case QEvent::EnabledChange:
            setEnabled(FSeguido->isEnabled());
            break;
        default:
            break;
        }
    }
    return TLabel::eventFilter(pObjeto, pEvento);
}
