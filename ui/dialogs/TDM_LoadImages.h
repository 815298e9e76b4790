#pragma once
// The shared pictures of the screens.

class QPixmap;

class TDM_LoadImages
{
public:
    TDM_LoadImages() = delete;
    // The "add" picture of the combos' "INCLUIR NOVO [F5]" item.
    static const QPixmap &getImagemAdd();
};
