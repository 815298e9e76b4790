#include "core/shell/TProgramaPrincipal.h"

#include "core/types/Exceptions.h"

#include <gtest/gtest.h>

#include <QStringList>

namespace {

// Records every step the main block takes.
struct Roteiro
{
    QStringList passos;
    bool login = true;
    bool permissao = true;
    TSysTheme tema = TSysTheme::TSysTheme_Padrao;
    QStringList mensagens;

    TPassosProgramaPrincipal Passos()
    {
        TPassosProgramaPrincipal p;
        p.CarregaIniSistema = [this] { passos << QStringLiteral("ini"); };
        p.LoginTipo = [] { return 2; };
        p.ExecutarLogin = [this](int tipo) {
            passos << QStringLiteral("login %1").arg(tipo);
            return login;
        };
        p.CarregarConfiguracao = [this] { passos << QStringLiteral("PARAMETROS"); };
        p.ModulosCompilados = [] { return QList<TSysModulo>{TProgramaPrincipal::ModuloSistema()}; };
        p.FormsSemPermissao = [] { return QStringList{QStringLiteral("TfSobre")}; };
        p.CopiarModulos = [this](const QList<TSysModulo> &m, const QStringList &f) {
            passos << QStringLiteral("copiar %1 %2").arg(m.size()).arg(f.join(u','));
        };
        p.VerificaModulosEmSegundoPlano = [this](const QList<TSysModulo> &) { passos << QStringLiteral("verificar"); };
        p.Permissao = [this](const TSysModulo &m) {
            passos << QStringLiteral("permissao ") + m.MODULO.toString();
            return permissao;
        };
        p.DefinirTitulo = [this](const QString &t) { passos << QStringLiteral("titulo [%1]").arg(t); };
        p.TipoTema = [this] { return tema; };
        p.CriarFormPrincipal = [this](const QString &c) { passos << QStringLiteral("form ") + c; };
        p.CriarAlertas = [this] { passos << QStringLiteral("alertas"); };
        p.MostrarExcecao = [this](const std::exception &e) {
            mensagens << ExceptionMessage(e);
            EXPECT_TRUE(IsValidationException(e));
        };
        p.LoopMensagens = [this] { passos << QStringLiteral("loop"); };
        p.RemoverFontes = [this] { passos << QStringLiteral("fontes"); };
        return p;
    }
};

TEST(TProgramaPrincipal, AFullStartRunsEveryStepInOrder)
{
    Roteiro r;
    EXPECT_EQ(TProgramaPrincipal::Executar(r.Passos()), 0);
    EXPECT_EQ(r.passos, (QStringList{QStringLiteral("ini"), QStringLiteral("login 2"), QStringLiteral("PARAMETROS"),
                                     QStringLiteral("copiar 1 TfSobre"), QStringLiteral("verificar"),
                                     QStringLiteral("permissao QUILLONSERVER.EXE"),
                                     QStringLiteral("titulo [Quillon Server ]"), QStringLiteral("form TfMain"),
                                     QStringLiteral("alertas"), QStringLiteral("loop"), QStringLiteral("fontes")}));
    EXPECT_TRUE(r.mensagens.isEmpty());
}

TEST(TProgramaPrincipal, ACancelledLoginEndsWithoutConfigurationOrWindows)
{
    Roteiro r;
    r.login = false;
    EXPECT_EQ(TProgramaPrincipal::Executar(r.Passos()), 0);
    EXPECT_EQ(r.passos, (QStringList{QStringLiteral("ini"), QStringLiteral("login 2"), QStringLiteral("fontes")}));
}

TEST(TProgramaPrincipal, ARefusedPermissionShowsOneMessageAndEndsNormally)
{
    Roteiro r;
    r.permissao = false;
    EXPECT_EQ(TProgramaPrincipal::Executar(r.Passos()), 0);
    EXPECT_EQ(r.mensagens, QStringList{QStringLiteral("ACESSO RESTRITO!")});
    EXPECT_FALSE(r.passos.contains(QStringLiteral("loop")));
    EXPECT_FALSE(r.passos.join(u'|').contains(QStringLiteral("form ")));
    EXPECT_EQ(r.passos.last(), QStringLiteral("fontes"));
}

TEST(TProgramaPrincipal, TheThemeChoosesTheMainWindow)
{
    for (auto [tema, classe] : {std::pair{TSysTheme::TSysTheme_Dashboard2, "TfMainDashboard2"},
                                std::pair{TSysTheme::TSysTheme_Padrao, "TfMain"},
                                std::pair{TSysTheme::TSysTheme_Avancado, "TfMain"},
                                std::pair{TSysTheme::TSysTheme_AlphaControls, "TfMain"}}) {
        Roteiro r;
        r.tema = tema;
        TProgramaPrincipal::Executar(r.Passos());
        EXPECT_TRUE(r.passos.contains(QStringLiteral("form ") + QLatin1String(classe))) << classe;
    }
}

TEST(TProgramaPrincipal, AMissingInstallationFileStopsBeforeTheLogin)
{
    Roteiro r;
    TPassosProgramaPrincipal p = r.Passos();
    p.CarregaIniSistema = [] { throw TExceptionErroInterno(QStringLiteral("Arquivo de configuração não localizado!")); };
    EXPECT_THROW(TProgramaPrincipal::Executar(p), TExceptionErroInterno);
    EXPECT_TRUE(r.passos.isEmpty());
}

} // namespace
