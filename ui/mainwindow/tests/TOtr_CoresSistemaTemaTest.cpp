// The theme row rules: what a choice in the theme list copies into the row,
// a new user row's defaults and what saving stores.

#include "core/types/TemasSistema.h"
#include "ui/mainwindow/TOtr_CoresSistemaTema.h"

#include <gtest/gtest.h>

namespace {

using R = TOtr_CoresSistemaTema;

TLinhaTema linhaGravada()
{
    TLinhaTema l = R::CoresDoTema(5);
    l.insert(QStringLiteral("TEMA"), 5);
    l.insert(QStringLiteral("IMAGEM_FUNDO"), QByteArray("jpeg"));
    return l;
}

TEST(CoresSistemaTema, UmTemaClassicoPreencheAsOnzeCoresELimpaAImagem)
{
    TLinhaTema linha = linhaGravada();
    EXPECT_TRUE(R::AplicarEscolha(linha, 1 + 2, false, linhaGravada()));
    ASSERT_EQ(R::ColunasCor().size(), 11);
    EXPECT_EQ(linha.value(QStringLiteral("COR_TITULO")).toInt(), 0x487565); // "Azeite"
    EXPECT_EQ(linha.value(QStringLiteral("COR_DESTAQUE")).toInt(), 0x104E5C);
    EXPECT_EQ(static_cast<quint32>(linha.value(QStringLiteral("COR_BOTAO_PADRAO")).toInt()),
              TTemasSistema::Tema(2).CorBotaoPadrao);
    EXPECT_TRUE(linha.value(QStringLiteral("IMAGEM_FUNDO")).isNull());
}

TEST(CoresSistemaTema, UmTemaDashboardMantemAsCoresDaLinhaExistenteEUsaAsDoTema0NaNova)
{
    const int dashboard = 1 + TTemasSistema::DashboardPadrao + 2;
    TLinhaTema existente = linhaGravada();
    existente.insert(QStringLiteral("COR_FUNDO"), 1);
    EXPECT_FALSE(R::AplicarEscolha(existente, dashboard, false, linhaGravada()));
    EXPECT_EQ(existente.value(QStringLiteral("COR_FUNDO")), linhaGravada().value(QStringLiteral("COR_FUNDO")));
    EXPECT_FALSE(existente.value(QStringLiteral("IMAGEM_FUNDO")).isNull());
    R::PrepararGravacao(existente, dashboard);
    EXPECT_EQ(existente.value(QStringLiteral("TEMA")).toInt(), dashboard - 1);
    EXPECT_EQ(existente.value(QStringLiteral("TIPO")).toInt(), 3);

    TLinhaTema nova = R::NovaLinhaUsuario(4);
    nova.insert(QStringLiteral("COR_FUNDO"), 1);
    EXPECT_FALSE(R::AplicarEscolha(nova, dashboard, true, {}));
    EXPECT_EQ(nova.value(QStringLiteral("COR_FUNDO")), R::CoresDoTema(0).value(QStringLiteral("COR_FUNDO")));
}

TEST(CoresSistemaTema, GravarSempreTahomaECustomizadoOuTemaNaoListadoViraMenosUm)
{
    const struct
    {
        int posicao, tema, tipo;
    } casos[] = {{0, -1, 0}, {-1, -1, 0}, {1, 0, 0}, {13, 12, 0}, {14, 13, 3}, {99, -1, 0}};
    for (const auto &c : casos) {
        TLinhaTema linha = linhaGravada();
        linha.insert(QStringLiteral("ESTILO_FONT"), QStringLiteral("Arial"));
        R::PrepararGravacao(linha, c.posicao);
        EXPECT_EQ(linha.value(QStringLiteral("ESTILO_FONT")).toString(), QStringLiteral("Tahoma")) << c.posicao;
        EXPECT_EQ(linha.value(QStringLiteral("TEMA")).toInt(), c.tema) << c.posicao;
        EXPECT_EQ(linha.value(QStringLiteral("TIPO")).toInt(), c.tipo) << c.posicao;
    }
}

TEST(CoresSistemaTema, PosicaoDaLinhaENovaLinhaDoUsuario)
{
    const struct
    {
        QVariant tema;
        int posicao;
    } casos[] = {{QVariant(), 0}, {-1, 0}, {0, 1}, {25, 26}, {26, 0}};
    for (const auto &c : casos)
        EXPECT_EQ(R::PosicaoDaLinha({{QStringLiteral("TEMA"), c.tema}}), c.posicao) << c.tema.toString().toStdString();
    EXPECT_EQ(R::ItensTema().size(), 27);
    EXPECT_EQ(R::ItensTema().at(1), QStringLiteral("Clássico Kelvor"));

    const TLinhaTema nova = R::NovaLinhaUsuario(9);
    EXPECT_EQ(nova.value(QStringLiteral("TEMA")).toInt(), 0);
    EXPECT_EQ(nova.value(QStringLiteral("NOME_TEMA_AVANCADO")).toString(), QStringLiteral("Windows"));
    EXPECT_EQ(nova.value(QStringLiteral("MENU_DINAMICO")).toInt(), 0);
    EXPECT_EQ(nova.value(QStringLiteral("COR_TITULO")).toInt(), 0xDF9C74);
    EXPECT_EQ(R::OpcoesMenuDinamico(), (QStringList{"Automático", "Sim", "Não"}));
}

} // namespace
