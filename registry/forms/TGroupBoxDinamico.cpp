#include "registry/forms/TGroupBoxDinamico.h"

#include <QMouseEvent>
#include <QStyle>
#include <QStyleOptionGroupBox>

TGroupBoxDinamico::TGroupBoxDinamico(QWidget *parent) : QGroupBox(parent) {}

void TGroupBoxDinamico::SetLegenda(const QString &pLegenda)
{
    FLegenda = pLegenda;
    Aplica();
}

void TGroupBoxDinamico::SetAlturaAberta(int pAltura)
{
    FAlturaAberta = pAltura;
    Aplica();
}

void TGroupBoxDinamico::Abrir()
{
    FAberto = true;
    Aplica();
    if (OnAbrir)
        OnAbrir();
}

void TGroupBoxDinamico::Fechar()
{
    FAberto = false;
    Aplica();
    if (OnFechar)
        OnFechar();
}

void TGroupBoxDinamico::Aplica()
{
    setTitle((FAberto ? QStringLiteral("- ") : QStringLiteral("+ ")) + FLegenda);
    for (QWidget *w : findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly))
        w->setVisible(FAberto);
    setFixedHeight(FAberto ? FAlturaAberta : fontMetrics().height() + 8);
}

void TGroupBoxDinamico::mousePressEvent(QMouseEvent *event)
{
    QStyleOptionGroupBox opt;
    initStyleOption(&opt);
    const QRect titulo = style()->subControlRect(QStyle::CC_GroupBox, &opt, QStyle::SC_GroupBoxLabel, this);
    if (event->button() == Qt::LeftButton && titulo.adjusted(-4, -4, 4, 4).contains(event->position().toPoint())) {
        if (FAberto)
            Fechar();
        else
            Abrir();
        return;
    }
    QGroupBox::mousePressEvent(event);
}
