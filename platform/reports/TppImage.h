#pragma once
// The picture of a report band: what the report template holds until the
// report module replaces it (a logo, a banner), and whether it holds one.
// The report layer draws it when it has a picture.

#include <QImage>

class TppImage
{
public:
    bool TemImagem() const { return !FPicture.isNull(); }
    const QImage &Picture() const { return FPicture; }
    // A null image empties the holder.
    void SetPicture(const QImage &pPicture) { FPicture = pPicture; }
    void Clear() { FPicture = QImage(); }

private:
    QImage FPicture;
};
