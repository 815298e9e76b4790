// The page of changes of a version and the once-per-version prompt, with the
// settings file in a folder of its own and the prompt and browser replaced.

#include "core/shell/TOtr_Consulta.h"
#include "core/types/Constante.h"
#include "core/types/TPF_Versao.h"
#include "ui/mainwindow/T_Navegador.h"
#include "ui/mainwindow/home/TOtr_MostraAtualizacoes.h"
#include "ui/mainwindow/home/forms/TfOtr_MostraAtualizacoes.h"

#include <gtest/gtest.h>

#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

namespace {

TVersaoSistema versao(int pMajor, int pMinor, int pRelease, int pBuild = 0)
{
    TVersaoSistema v;
    v.MajorVersion = pMajor;
    v.MinorVersion = pMinor;
    v.Release = pRelease;
    v.Build = pBuild;
    return v;
}

class TOtr_MostraAtualizacoesTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(pasta.isValid());
        pastaAntiga = PathSistema();
        SetPathSistema(pasta.path());
        hostAntigo = qgetenv("KELVOR_MANUAL_HOST");
        qputenv("KELVOR_MANUAL_HOST", "manual.exemplo.test");
        perguntarAntigo = TOtr_MostraAtualizacoes::Perguntar;
        abrirAntigo = T_Navegador::Abrir;
        TOtr_MostraAtualizacoes::Perguntar = [this] {
            ++perguntas;
            return resposta;
        };
        T_Navegador::Abrir = [this](const QString &pUrl) {
            abertos << pUrl;
            return true;
        };
    }
    void TearDown() override
    {
        TOtr_MostraAtualizacoes::Perguntar = perguntarAntigo;
        T_Navegador::Abrir = abrirAntigo;
        qputenv("KELVOR_MANUAL_HOST", hostAntigo);
        SetPathSistema(pastaAntiga);
    }
    static QString guardado(const QString &pVersao)
    {
        return TOtr_Consulta::GetIniStr(TOtr_MostraAtualizacoes::Secao, pVersao, QStringLiteral("<nada>"));
    }

    QTemporaryDir pasta;
    QString pastaAntiga;
    QByteArray hostAntigo;
    std::function<int()> perguntarAntigo;
    std::function<bool(const QString &)> abrirAntigo;
    int resposta = 7;
    int perguntas = 0;
    QStringList abertos;
};

TEST_F(TOtr_MostraAtualizacoesTest, TheVersionTextPadsMinorAndReleaseAndDropsTheBuild)
{
    struct Caso
    {
        TVersaoSistema versao;
        QString texto;
        QString url;
    };
    const QList<Caso> casos = {
        {versao(2024, 3, 15, 9), QStringLiteral("2024.03.15"),
         QStringLiteral("http://manual.exemplo.test/category/alteracoes-de-versoes/versao-2024-03-15/")},
        {versao(2025, 3, 7), QStringLiteral("2025.03.07"),
         QStringLiteral("http://manual.exemplo.test/category/alteracoes-de-versoes/versao-2025-03-07/")},
        {versao(2025, 12, 10, 400), QStringLiteral("2025.12.10"),
         QStringLiteral("http://manual.exemplo.test/category/alteracoes-de-versoes/versao-2025-12-10/")},
    };
    for (const Caso &c : casos) {
        EXPECT_EQ(TOtr_MostraAtualizacoes::VersaoTexto(c.versao), c.texto);
        EXPECT_EQ(TOtr_MostraAtualizacoes::GetUrlUtimaVersao(c.versao), c.url);
    }
    EXPECT_EQ(TOtr_MostraAtualizacoes::GetUrlUtimaVersao(),
              TOtr_MostraAtualizacoes::GetUrlUtimaVersao(TPF_Versao::GetCurrentVersion()));
}

TEST_F(TOtr_MostraAtualizacoesTest, TheAddressIsPlainHttpWithTheDefaultHostToo)
{
    qunsetenv("KELVOR_MANUAL_HOST");
    const QString url = TOtr_MostraAtualizacoes::GetUrlUtimaVersao(versao(2024, 3, 15));
    EXPECT_TRUE(url.startsWith(QStringLiteral("http://"))) << url.toStdString();
    EXPECT_FALSE(TOtr_MostraAtualizacoes::HostManual().isEmpty());
    EXPECT_TRUE(T_Navegador::EnderecoPermitido(url));
}

TEST_F(TOtr_MostraAtualizacoesTest, YesAndNoAreRememberedPerVersionAndLaterAsksAgain)
{
    const TVersaoSistema v = versao(2024, 3, 15, 1);

    resposta = 2; // Lembrar Mais Tarde
    EXPECT_EQ(TOtr_MostraAtualizacoes::ShowAtualizacoes(v), 2);
    EXPECT_EQ(guardado(QStringLiteral("2024.03.15")), QStringLiteral("<nada>"));
    EXPECT_EQ(TOtr_MostraAtualizacoes::ShowAtualizacoes(v), 2);
    EXPECT_EQ(perguntas, 2);
    EXPECT_TRUE(abertos.isEmpty());

    resposta = 7; // Não
    EXPECT_EQ(TOtr_MostraAtualizacoes::ShowAtualizacoes(v), 7);
    EXPECT_EQ(guardado(QStringLiteral("2024.03.15")), QStringLiteral("S"));
    EXPECT_TRUE(abertos.isEmpty());
    resposta = 6;
    EXPECT_EQ(TOtr_MostraAtualizacoes::ShowAtualizacoes(v), 7); // not asked again
    EXPECT_EQ(TOtr_MostraAtualizacoes::ShowAtualizacoes(versao(2024, 3, 15, 2)), 7); // another build: same answer
    EXPECT_EQ(perguntas, 3);

    // A new version asks again; Sim remembers and opens the page.
    EXPECT_EQ(TOtr_MostraAtualizacoes::ShowAtualizacoes(versao(2024, 4, 1)), 6);
    EXPECT_EQ(perguntas, 4);
    EXPECT_EQ(guardado(QStringLiteral("2024.04.01")), QStringLiteral("S"));
    EXPECT_EQ(abertos, QStringList{
                           QStringLiteral("http://manual.exemplo.test/category/alteracoes-de-versoes/versao-2024-04-01/")});
    EXPECT_EQ(TOtr_MostraAtualizacoes::ShowAtualizacoes(versao(2024, 4, 1)), 7);
    EXPECT_EQ(perguntas, 4);
}

TEST_F(TOtr_MostraAtualizacoesTest, OnlyTheUnansweredValueAsks)
{
    struct Caso
    {
        QString valor;
        bool pergunta;
    };
    const QList<Caso> casos = {{QStringLiteral("N"), true},
                               {QStringLiteral("S"), false},
                               {QString(), false}, // emptied by hand
                               {QStringLiteral("n"), false}};
    resposta = 2;
    for (const Caso &c : casos) {
        TOtr_Consulta::SetIniStr(TOtr_MostraAtualizacoes::Secao, QStringLiteral("2030.01.02"), c.valor);
        perguntas = 0;
        EXPECT_EQ(TOtr_MostraAtualizacoes::ShowAtualizacoes(versao(2030, 1, 2)), c.pergunta ? 2 : 7)
            << c.valor.toStdString();
        EXPECT_EQ(perguntas, c.pergunta ? 1 : 0) << c.valor.toStdString();
    }
}

TEST(TfOtr_MostraAtualizacoesTest, EachButtonClosesWithItsResult)
{
    struct Caso
    {
        const char *botao;
        QString texto;
        int resultado;
    };
    const QList<Caso> casos = {{"Btn_Sim", QStringLiteral("Sim"), 6},
                               {"Btn_Nao", QStringLiteral("Não"), 7},
                               {"Btn_MaisTarde", QStringLiteral("Lembrar Mais Tarde"), 2}};
    for (const Caso &c : casos) {
        TfOtr_MostraAtualizacoes form;
        EXPECT_EQ(form.size(), QSize(400, 74));
        EXPECT_FALSE(form.windowFlags() & Qt::WindowCloseButtonHint);
        EXPECT_EQ(form.findChild<QLabel *>(QStringLiteral("RzLblMsg1"))->text(),
                  QStringLiteral("Deseja visualizar as alterações dessa nova versão? "));
        auto *botao = form.findChild<QPushButton *>(QString::fromLatin1(c.botao));
        ASSERT_NE(botao, nullptr) << c.botao;
        EXPECT_EQ(botao->text(), c.texto);
        form.show();
        QTest::mouseClick(botao, Qt::LeftButton);
        EXPECT_FALSE(form.isVisible()) << c.botao;
        EXPECT_EQ(form.result(), c.resultado) << c.botao;
    }
}

} // namespace
