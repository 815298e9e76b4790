#pragma once
// Colours as settings and grids store them: "#RRGGBB" texts over the 32-bit
// colour value (red in the lowest byte, then green, then blue).

#include <QString>
#include <QtGlobal>

using TColor = qint32;

class TPF_Cores
{
public:
    TPF_Cores() = delete;

    static constexpr TColor clWhite = 0x00FFFFFF;

    static QString TColorToHex(TColor pCor);
    // Not starting with "#" gives white; "#" followed by non-hexadecimal raises.
    static TColor HexToTColor(const QString &pHex);
    // Only the characters are checked: "#", digits and A-F in either case.
    static bool VerificaHexValido(const QString &pHex);
};
