#include "ui/dialogs/TDM_LoadImages.h"

#include <QPainter>
#include <QPixmap>

const QPixmap &TDM_LoadImages::getImagemAdd()
{
    static const QPixmap imagem = [] {
        QPixmap p(12, 12);
        p.fill(Qt::transparent);
        QPainter g(&p);
        g.setPen(QPen(QColor(0, 128, 0), 2));
        g.drawLine(6, 1, 6, 11);
        g.drawLine(1, 6, 11, 6);
        return p;
    }();
    return imagem;
}
