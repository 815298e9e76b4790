#pragma once
// The pictures several forms share: the "add" icon, the two magnifiers of
// the dashboard layout, the no-image placeholder and three sets of four
// advertising pictures (portrait, 4:3 and 16:9). One instance for the whole
// program, loaded from the program's resources on first use (after the
// application object exists) and kept until the end.

#include "core/types/Exceptions.h"

#include <QList>
#include <QPixmap>

// An index outside a collection.
QS_DECLARE_EXCEPTION(EListError, Exception)

class TDM_LoadImages
{
public:
    static const QPixmap &getImagemAdd();
    static const QPixmap &getNoImageGuest();
    static const QPixmap &getImagemLupaDashboard2();
    static const QPixmap &getImagemLupaGrandeDashboard2();
    // Item pIndex (0 to 3) of the collection; EListError outside it.
    static const QPixmap &getPropagandaVertical(int pIndex);
    static const QPixmap &getPropaganda4por3(int pIndex);
    static const QPixmap &getPropaganda16por9(int pIndex);

private:
    TDM_LoadImages();
    static TDM_LoadImages &Instance();
    static const QPixmap &Item(const QList<QPixmap> &pColecao, int pIndex);

    QPixmap cxImgColIt_Add;
    QPixmap cxImgCl_LupaDashboard2;
    QPixmap cxImgCl_LupaGrandeDashboard2;
    QPixmap cxImgCl_SemImagemGuest;
    QList<QPixmap> cxImgCl_PropagandaVertical;
    QList<QPixmap> cxImgCl_Propaganda4por3;
    QList<QPixmap> cxImgCl_Propaganda16por9;
};
