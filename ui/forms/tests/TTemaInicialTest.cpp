#include "core/types/TDadosGerais.h"
#include "core/types/TIniFile.h"
#include "core/types/TemasSistema.h"
#include "ui/forms/TTemaInicial.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <optional>

namespace {

struct CasoTema
{
    const char *Nome;
    std::optional<QString> Dashboard; // UTILIZA_DASHBOARD_2 (absent: not written)
    std::optional<int> Tipo;          // TIPO (absent: not written)
    bool ArquivoExiste;
    bool DashboardPermitido;
    TSysTheme TipoEsperado;
    int IndiceEsperado;
};

class TemaInicialTest : public ::testing::TestWithParam<CasoTema>
{
protected:
    QString escreverArquivo(const CasoTema &c)
    {
        const QString arquivo = pasta.filePath(QStringLiteral("Tema.ini"));
        if (!c.ArquivoExiste)
            return arquivo;
        TIniFile ini(arquivo);
        if (c.Dashboard)
            ini.WriteString(QStringLiteral("TEMA"), QStringLiteral("UTILIZA_DASHBOARD_2"), *c.Dashboard);
        if (c.Tipo)
            ini.WriteString(QStringLiteral("TEMA"), QStringLiteral("TIPO"), QString::number(*c.Tipo));
        return arquivo;
    }

    QTemporaryDir pasta;
};

TEST_P(TemaInicialTest, EscolheEntradaECopiaAsCoresDaRegra)
{
    const CasoTema &c = GetParam();
    TCoresSistema cores; // all zeros, as a base without a theme row leaves it
    const int indice = TTemaInicial::Carregar(cores, escreverArquivo(c), c.DashboardPermitido);

    EXPECT_EQ(indice, c.IndiceEsperado);
    EXPECT_EQ(cores.Tipo, c.TipoEsperado);
    const TCoresSistema &entrada = TTemasSistema::Tema(c.IndiceEsperado);
    EXPECT_EQ(cores.CorFundo, entrada.CorFundo);
    EXPECT_EQ(cores.CorTitulo, entrada.CorTitulo);
    EXPECT_EQ(cores.CorFont, entrada.CorFont);
    EXPECT_EQ(cores.CorDestaque, entrada.CorDestaque);
    EXPECT_TRUE(cores.Flat);
    EXPECT_EQ(cores.KeyboardSize, 100);
    if (c.TipoEsperado == TSysTheme::TSysTheme_Dashboard2) {
        EXPECT_EQ(cores.CorCard, entrada.CorCard);
        EXPECT_EQ(cores.CorFontLabelDestaque, entrada.CorFontLabelDestaque);
        EXPECT_EQ(cores.CorFundoEdit, entrada.CorFundoEdit);
    } else {
        EXPECT_EQ(cores.CorCard, 0xFFFFFFu);
        EXPECT_EQ(cores.CorFontLabelDestaque, 0u);
    }
    // Whatever the file says, a screen never starts with text and background
    // of one colour (the all-zero record drew black screens).
    EXPECT_NE(cores.CorFundo, cores.CorFont);
}

INSTANTIATE_TEST_SUITE_P(
    Casos, TemaInicialTest,
    ::testing::Values(
        CasoTema{"SemArquivoDashboardPadrao", {}, {}, false, true, TSysTheme::TSysTheme_Dashboard2, 13},
        CasoTema{"DashboardComEntradaDashboard", QStringLiteral("S"), 20, true, true, TSysTheme::TSysTheme_Dashboard2, 20},
        CasoTema{"DashboardComEntradaClassicaUsa13", QStringLiteral("S"), 5, true, true, TSysTheme::TSysTheme_Dashboard2, 13},
        CasoTema{"ClassicoComEntradaDashboard", QStringLiteral("N"), 20, true, true, TSysTheme::TSysTheme_Padrao, 20},
        CasoTema{"ClassicoSemTipoUsaZero", QStringLiteral("N"), {}, true, true, TSysTheme::TSysTheme_Padrao, 0},
        CasoTema{"ForaDaTabelaUsa13", QStringLiteral("S"), 40, true, true, TSysTheme::TSysTheme_Dashboard2, 13},
        CasoTema{"NegativoClassicoUsa13", QStringLiteral("N"), -3, true, true, TSysTheme::TSysTheme_Padrao, 13},
        CasoTema{"CompilacaoSemDashboardIgnoraArquivo", QStringLiteral("S"), 20, true, false, TSysTheme::TSysTheme_Padrao, 13}),
    [](const auto &info) { return std::string(info.param.Nome); });

} // namespace
