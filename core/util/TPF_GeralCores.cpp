#include "core/util/TPF_GeralCores.h"

#include <cmath>
#include <mutex>

namespace {

std::mutex gCoresResolvedorMutex;
TPF_GeralCores::ResolvedorCorSistema gCoresResolvedor;

// The desktop's usual system colours as 0xRRGGBB, by system colour index.
constexpr quint32 kCoresSistemaPadrao[] = {
    0xC8C8C8, 0x000000, 0x99B4D1, 0xBFCDDB, 0xF0F0F0, 0xFFFFFF, 0x646464, 0x000000,
    0x000000, 0x000000, 0xB4B4B4, 0xF4F7FC, 0xABABAB, 0x0078D7, 0xFFFFFF, 0xF0F0F0,
    0xA0A0A0, 0x6D6D6D, 0x000000, 0x000000, 0xFFFFFF, 0x696969, 0xE3E3E3, 0x000000,
    0xFFFFE1, 0x000000, 0x0066CC, 0xB9D1EA, 0xD7E4F2, 0x3399FF, 0xF0F0F0,
};

float coresFator(float percentual)
{
    float p = percentual / 100.0f;
    if (!(p > 0.0f))  // also NaN
        return 0.0f;
    return p > 1.0f ? 1.0f : p;
}

// Rounded to the nearest integer, halves to the even neighbour.
quint32 coresCanal(quint32 c, float p, bool escurecer)
{
    const double v = escurecer ? double(c) * (1.0 - double(p))
                               : double(c) + (255.0 - double(c)) * double(p);
    const double r = std::nearbyint(v);
    return quint32(r < 0 ? 0 : (r > 255 ? 255 : r));
}

// Shades the three colour bytes at shifts 0, 8 and 16, keeping the rest.
quint32 coresSombra(quint32 valor, float percentual, bool escurecer)
{
    const float p = coresFator(percentual);
    quint32 out = valor & 0xFF000000u;
    for (int shift : {0, 8, 16})
        out |= coresCanal((valor >> shift) & 0xFF, p, escurecer) << shift;
    return out;
}

} // namespace

TColorRGB TPF_GeralCores::ResolveCor(TColorRGB pCor)
{
    if ((pCor & 0xFF000000u) != 0xFF000000u)
        return pCor;
    const int indice = int(pCor & 0xFF);
    {
        std::lock_guard lock(gCoresResolvedorMutex);
        if (gCoresResolvedor)
            return gCoresResolvedor(indice) & 0x00FFFFFFu;
    }
    const quint32 rgb = indice < int(std::size(kCoresSistemaPadrao)) ? kCoresSistemaPadrao[indice] : 0;
    // 0xRRGGBB to the red-lowest layout.
    return ((rgb >> 16) & 0xFF) | (rgb & 0xFF00) | ((rgb & 0xFF) << 16);
}

void TPF_GeralCores::SetResolvedorCorSistema(ResolvedorCorSistema pResolvedor)
{
    std::lock_guard lock(gCoresResolvedorMutex);
    gCoresResolvedor = std::move(pResolvedor);
}

TColorRGB TPF_GeralCores::EscureceCor(TColorRGB BaseColor, float Percentual)
{
    return coresSombra(ResolveCor(BaseColor), Percentual, true);
}

TColorRGB TPF_GeralCores::ClareiaCor(TColorRGB BaseColor, float Percentual)
{
    return coresSombra(ResolveCor(BaseColor), Percentual, false);
}

TAlphaColor TPF_GeralCores::EscureceAlphaColor(TAlphaColor BaseColor, float Percentual)
{
    return coresSombra(BaseColor, Percentual, true);
}

TAlphaColor TPF_GeralCores::ClareiaAlphaColor(TAlphaColor BaseColor, float Percentual)
{
    return coresSombra(BaseColor, Percentual, false);
}

TAlphaColor TPF_GeralCores::ColorToAlphaColor(TColorRGB BaseColor)
{
    const quint32 r = BaseColor & 0xFF, g = (BaseColor >> 8) & 0xFF, b = (BaseColor >> 16) & 0xFF;
    return 0xFF000000u | (r << 16) | (g << 8) | b;
}
