#include "platform/widgets/TGroupBoxDinamico.h"

#include <QMouseEvent>
#include <QStyle>
#include <QStyleOptionGroupBox>

TGroupBoxDinamico::TGroupBoxDinamico(QWidget *parent) : QGroupBox(parent)
{
    setCursor(Qt::ArrowCursor);
}

void TGroupBoxDinamico::Aplicar()
{
    for (QWidget *w : findChildren<QWidget *>(Qt::FindDirectChildrenOnly))
        w->setVisible(FAberto);
    const QString caption = FAberto ? CaptionAberto : CaptionFechado;
    if (!caption.isEmpty())
        setTitle(caption);
    if (FAlturaAberta > 0)
        setFixedHeight(FAberto ? FAlturaAberta : fontMetrics().height() + 8);
    else
        setMaximumHeight(FAberto ? QWIDGETSIZE_MAX : fontMetrics().height() + 12);
}

void TGroupBoxDinamico::Avisar()
{
    if (FAberto) {
        if (OnOpen)
            OnOpen(this);
        if (OnAbrir)
            OnAbrir();
    } else {
        if (OnClose)
            OnClose(this);
        if (OnFechar)
            OnFechar();
    }
}

void TGroupBoxDinamico::Inicializar()
{
    FAberto = AbertoDefault;
    Aplicar();
}

void TGroupBoxDinamico::SetAberto(bool pAberto)
{
    const bool mudou = pAberto != FAberto;
    FAberto = pAberto;
    Aplicar();
    if (mudou)
        Avisar();
}

void TGroupBoxDinamico::Abrir()
{
    FAberto = true;
    Aplicar();
    Avisar();
}

void TGroupBoxDinamico::Fechar()
{
    FAberto = false;
    Aplicar();
    Avisar();
}

void TGroupBoxDinamico::SetLegenda(const QString &pLegenda)
{
    CaptionAberto = QStringLiteral("- ") + pLegenda;
    CaptionFechado = QStringLiteral("+ ") + pLegenda;
    Aplicar();
}

void TGroupBoxDinamico::SetAlturaAberta(int pAltura)
{
    FAlturaAberta = pAltura;
    Aplicar();
}

void TGroupBoxDinamico::mousePressEvent(QMouseEvent *e)
{
    // Only the caption line toggles; clicks among the contents are theirs.
    QStyleOptionGroupBox opt;
    initStyleOption(&opt);
    const QRect titulo = style()->subControlRect(QStyle::CC_GroupBox, &opt, QStyle::SC_GroupBoxLabel, this);
    const QPoint p = e->position().toPoint();
    if (e->button() == Qt::LeftButton
        && (titulo.adjusted(-4, -4, 4, 4).contains(p) || p.y() <= fontMetrics().height() + 6)) {
        if (FAberto)
            Fechar();
        else
            Abrir();
        e->accept();
        return;
    }
    QGroupBox::mousePressEvent(e);
}
