#include "core/util/TPF_GeralCores.h"

#include <gtest/gtest.h>

namespace {
constexpr TColorRGB rgb(quint32 r, quint32 g, quint32 b) { return r | (g << 8) | (b << 16); }
} // namespace

struct CasoSombra
{
    TColorRGB base;
    float percentual;
    bool escurecer;
    TColorRGB esperado;
};

// Readable case names in the test list.
void PrintTo(const CasoSombra &c, std::ostream *os)
{
    *os << std::hex << c.base << std::dec << (c.escurecer ? " -" : " +") << c.percentual << '%';
}

class TPF_GeralCoresSombra : public ::testing::TestWithParam<CasoSombra> {};

TEST_P(TPF_GeralCoresSombra, ShadesEachChannel)
{
    const CasoSombra c = GetParam();
    const TColorRGB got = c.escurecer ? TPF_GeralCores::EscureceCor(c.base, c.percentual)
                                      : TPF_GeralCores::ClareiaCor(c.base, c.percentual);
    EXPECT_EQ(got, c.esperado);
}

INSTANTIATE_TEST_SUITE_P(
    Casos, TPF_GeralCoresSombra,
    ::testing::Values(
        // 127.5 rounds to the even neighbour 128
        CasoSombra{rgb(255, 0, 0), 50, true, rgb(128, 0, 0)},
        CasoSombra{rgb(0, 0, 0), 100, false, rgb(255, 255, 255)},
        CasoSombra{rgb(10, 20, 30), 0, true, rgb(10, 20, 30)},
        CasoSombra{rgb(10, 20, 30), 0, false, rgb(10, 20, 30)},
        // out-of-range percentages are clamped
        CasoSombra{rgb(10, 20, 30), -10, true, rgb(10, 20, 30)},
        CasoSombra{rgb(10, 20, 30), 150, true, rgb(0, 0, 0)},
        CasoSombra{rgb(10, 20, 30), 150, false, rgb(255, 255, 255)},
        // 200 * 0.75 = 150; 100 + 155 * 0.25 = 138.75
        CasoSombra{rgb(200, 100, 0), 25, true, rgb(150, 75, 0)},
        CasoSombra{rgb(200, 100, 0), 25, false, rgb(214, 139, 64)},
        // a system colour (button face, 0xF0F0F0 by default) is resolved first
        CasoSombra{0xFF00000Fu, 0, true, rgb(0xF0, 0xF0, 0xF0)},
        CasoSombra{0xFF000005u, 50, true, rgb(128, 128, 128)}));

TEST(TPF_GeralCores, AlphaShadesKeepTheAlphaByte)
{
    const TAlphaColor meioTransparente = 0x80FF0000u;  // half-transparent red
    EXPECT_EQ(TPF_GeralCores::ClareiaAlphaColor(meioTransparente, 50), 0x80FF8080u);
    EXPECT_EQ(TPF_GeralCores::EscureceAlphaColor(meioTransparente, 50), 0x80800000u);
    // 0xFF in the high byte of an ARGB colour is alpha, never a system colour.
    EXPECT_EQ(TPF_GeralCores::EscureceAlphaColor(0xFF000000u | 0x0F, 0), 0xFF00000Fu);
}

TEST(TPF_GeralCores, ColorToAlphaColorTakesTheBytesAsTheyAre)
{
    EXPECT_EQ(TPF_GeralCores::ColorToAlphaColor(rgb(16, 32, 48)), 0xFF102030u);
    // a system colour is not resolved: its low bytes are used as they are
    EXPECT_EQ(TPF_GeralCores::ColorToAlphaColor(0xFF00000Fu), 0xFF0F0000u);
}

TEST(TPF_GeralCores, InstalledResolverAnswersForSystemColours)
{
    TPF_GeralCores::SetResolvedorCorSistema([](int indice) { return indice == 15 ? rgb(1, 2, 3) : 0u; });
    EXPECT_EQ(TPF_GeralCores::ResolveCor(0xFF00000Fu), rgb(1, 2, 3));
    EXPECT_EQ(TPF_GeralCores::ResolveCor(rgb(9, 9, 9)), rgb(9, 9, 9));
    TPF_GeralCores::SetResolvedorCorSistema(nullptr);
}
