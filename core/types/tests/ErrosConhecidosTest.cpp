#include "core/types/ErrosConhecidos.h"

#include <gtest/gtest.h>

namespace {

QString msg(int linha)
{
    return ErrosConhecidosMensagem[linha].toString();
}

TEST(ErrosConhecidos, TheFirstMatchingRowWinsAndMatchingIsCaseSensitive)
{
    struct Caso
    {
        const char *nome;
        QString texto;
        int esperado;
    };
    const QList<Caso> casos = {
        {"row 21 before row 28",
         QStringLiteral("violation of FOREIGN KEY constraint \"FK_PARAMETROS_IMPRESSO_2\" on table \"PARAMETROS_IMPRESSO\""), 21},
        {"another FK_PARAMETROS_IMPRESSO constraint",
         QStringLiteral("violation of FOREIGN KEY constraint \"FK_PARAMETROS_IMPRESSO_7\" on table \"PARAMETROS_IMPRESSO\""), 28},
        {"row 73 before row 89", QStringLiteral("'1,2,3' is not a valid floating point value for field 'Valor'"), 73},
        {"row 89 alone", QStringLiteral("'abc' is not a valid floating point value"), 89},
        {"two fragments: the lower row",
         QStringLiteral("x is not a valid time; y is not a valid date"), 0},
        {"the engine's usual unique text is row 24",
         QStringLiteral("violation of PRIMARY or UNIQUE KEY constraint \"IND_SYS_USUARIO_3\" on table \"SYS_USUARIO\""), 24},
        {"rows 179 and 182 share a fragment: 179",
         QStringLiteral("violation of FOREIGN KEY constraint \"FK_CONTA_PARCELA_FINANCEIRO_1\" on table \"CONTA_PARCELA_FINANCEIRO\""), 179},
        {"null validation", QStringLiteral("validation error for column \"PRODUTO_FISCAL\".\"BC_SUBS_TRIBUTARIA\", value \"*** null ***\""), 118},
        {"an upper-cased fragment does not match", QStringLiteral("'31/02' IS NOT A VALID DATE"), -1},
        {"nothing known", QStringLiteral("Erro qualquer"), -1},
    };
    for (const Caso &c : casos)
        EXPECT_EQ(ErroConhecidoIndice(c.texto), c.esperado) << c.nome;
}

TEST(ErrosConhecidos, EveryRowHasAFragmentAndAPortugueseMessage)
{
    ASSERT_EQ(ErrosConhecidosTexto.size(), 217u);
    for (int i = 0; i < ErrosConhecidosQtd; ++i) {
        EXPECT_FALSE(ErrosConhecidosTexto[i].isEmpty()) << i;
        EXPECT_FALSE(ErrosConhecidosMensagem[i].isEmpty()) << i;
    }
    EXPECT_EQ(msg(0), QStringLiteral("Data Inválida!"));
    EXPECT_EQ(msg(2), QStringLiteral("Valor Inválido!\rTecle ESC para cancelar a alteração."));
    EXPECT_EQ(msg(12), QStringLiteral("Essa unidade não pode ser excluída, pois está vinculada à algum produto!"));
    EXPECT_EQ(msg(80), msg(79));
    EXPECT_EQ(msg(89), msg(90));
    // Row 22 spells its constraint text with three blanks: never the engine's.
    EXPECT_TRUE(ErrosConhecidosTexto[22].contains(u"KEY   constraint"));
}

} // namespace
