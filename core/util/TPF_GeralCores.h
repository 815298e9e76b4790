#pragma once
// Lighter and darker shades of theme colours, and the conversion of a 32-bit
// screen colour (red in the lowest byte) into an ARGB colour (alpha in the
// highest byte). They keep no state.

#include <QtGlobal>

#include <functional>

using TColorRGB = quint32;   // red lowest byte; high byte 0xFF marks a system colour
using TAlphaColor = quint32; // alpha, red, green, blue from the highest byte down

class TPF_GeralCores
{
public:
    TPF_GeralCores() = delete;

    static TColorRGB EscureceCor(TColorRGB BaseColor, float Percentual);
    static TColorRGB ClareiaCor(TColorRGB BaseColor, float Percentual);
    static TAlphaColor EscureceAlphaColor(TAlphaColor BaseColor, float Percentual);
    static TAlphaColor ClareiaAlphaColor(TAlphaColor BaseColor, float Percentual);
    // Alpha 0xFF with the three colour bytes as they are (a system colour is
    // not resolved first).
    static TAlphaColor ColorToAlphaColor(TColorRGB BaseColor);

    // A system colour (high byte 0xFF, its index in the low byte) as the RGB
    // value it shows now; any other value unchanged. Uses the resolver the
    // screen layer installed, else the desktop's usual defaults.
    static TColorRGB ResolveCor(TColorRGB pCor);
    using ResolvedorCorSistema = std::function<TColorRGB(int pIndice)>;
    static void SetResolvedorCorSistema(ResolvedorCorSistema pResolvedor);
};
