// The secondary login dialogs as the permission checks run them: the dialog
// is scripted (typed into and confirmed or cancelled) where it would be
// shown, against a real base.

#include "access/forms/Tf_LoginSecundario.h"

#include "access/forms/TfLoginBase.h"
#include "core/shell/TOtr_Consulta.h"
#include "core/types/Constante.h"
#include "platform/fmx/TTemporizador.h"
#include "ui/touch/TFrm_TecladoTouch.h"

#include "access/TOtr_Usuario.h"
#include "access/TPF_ControleUsuario.h"
#include "access/T_LoginSecundario.h"
#include "core/data/TBaseDadosPadrao.h"
#include "core/types/TDadosGerais.h"
#include "core/types/TemasSistema.h"
#include "core/util/TPF_Criptografia.h"
#include "tests/support/DatabaseTest.h"
#include "ui/TDialogosMensagem.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QTemporaryDir>

namespace {

class LoginSecundarioTela : public DatabaseTest
{
protected:
    void SetUp() override
    {
        DatabaseTest::SetUp();
        ASSERT_TRUE(TBaseDadosPadrao::BD()->Conectar(Conexao()));
        TBaseDadosPadrao::BD()->CacheInvalidate(QStringLiteral("SYS_USUARIO"));
        const QString salt = TPF_Criptografia::GerarSalt();
        BD->ExecuteSQL(nullptr,
                       QStringLiteral("insert into SYS_USUARIO (ID, NOME, STATUS, TIPO, NEW_TIPO_SENHA, NEW_SALT, "
                                      "NEW_SENHA) values (7, 'GERENTE', 0, 1, 1, ?, ?)"),
                       {salt, TOtr_Usuario::HashSenha(QStringLiteral("SENHA7"), salt)});
        dialogos = TDialogosMensagem::Atuais();
        TDialogosMensagem::Atuais().Aviso = [this](const QString &t, const QString &) { avisos << t; };
        TDialogosMensagem::Atuais().AvisoDashboard = [this](const QString &t, const QString &) { avisos << t; };
        mostrar = Tf_LoginSecundario::Mostrar();
        tema = GCoresSistema().Tipo;
        ASSERT_TRUE(pasta.isValid());
        pastaAntiga = PathSistema();
        SetPathSistema(pasta.path() + QLatin1Char('/'));
        TFrm_TecladoTouch::SetPastaExecutavel(pasta.path());
        argumentos = TfLoginBase::Argumentos;
        TfLoginBase::Argumentos = [] { return QStringList(); };
        Tf_LoginSecundario::Instalar();
    }
    void TearDown() override
    {
        Tf_LoginSecundario::Mostrar() = mostrar;
        TDialogosMensagem::Atuais() = dialogos;
        GCoresSistema().Tipo = tema;
        T_LoginSecundario::ForcarTouch = false;
        TfLoginBase::Argumentos = argumentos;
        TFrm_TecladoTouch::SetPastaExecutavel(QString());
        SetPathSistema(pastaAntiga);
        T_LoginSecundario::ExecutarUsuario = nullptr;
        T_LoginSecundario::ExecutarCredenciais = nullptr;
        T_LoginSecundario::ExecutarModulo = nullptr;
        TBaseDadosPadrao::BD()->Desconectar();
        DatabaseTest::TearDown();
    }
    // Shows the dialog, lets pRoteiro act on it, then ends it as it ended.
    void Roteiro(std::function<void(Tf_LoginSecundario &)> pRoteiro)
    {
        Tf_LoginSecundario::Mostrar() = [this, pRoteiro](Tf_LoginSecundario &d) {
            ++mostrados;
            d.show();
            QApplication::processEvents();
            pRoteiro(d);
            const int r = d.result();
            d.hide();
            return r;
        };
    }
    static void Digitar(QLineEdit *e, const QString &t)
    {
        e->setText(t);
    }

    TDialogosMensagem dialogos;
    std::function<int(Tf_LoginSecundario &)> mostrar;
    TSysTheme tema{};
    QTemporaryDir pasta;
    QString pastaAntiga;
    std::function<QStringList()> argumentos;
    QStringList avisos;
    int mostrados = 0;
};

TEST_F(LoginSecundarioTela, TheClassicDialogOpensWithTheGivenNameAndConfirmsAgainstTheBase)
{
    GCoresSistema().Tipo = TSysTheme::TSysTheme_Padrao;
    bool permissaoVisivel = true;
    Roteiro([&](Tf_LoginSecundario &d) {
        EXPECT_FALSE(d.Dashboard());
        permissaoVisivel = d.Lbl_Permissao->isVisible();
        EXPECT_EQ(d.Ed_Nome->text(), QStringLiteral("GERENTE"));
        Digitar(d.Ed_Senha, QStringLiteral("ERRADA"));
        d.Btn_ConfirmarClick();
        // Refused: the fields are cleared, the message shown, the dialog stays.
        EXPECT_TRUE(d.Ed_Nome->text().isEmpty());
        EXPECT_EQ(d.focusWidget(), d.Ed_Nome);
        EXPECT_EQ(d.result(), 0);
        Digitar(d.Ed_Nome, QStringLiteral("gerente"));
        Digitar(d.Ed_Senha, QStringLiteral("SENHA7"));
        d.Btn_ConfirmarClick();
    });
    EXPECT_EQ(T_LoginSecundario::Execute(QStringLiteral("Vendedor"), QStringLiteral("gerente")), 7);
    EXPECT_FALSE(permissaoVisivel);
    EXPECT_EQ(avisos, QStringList{QStringLiteral("Usuário e senha inválido, ou usuário inativo !")});
    EXPECT_EQ(Tf_LoginSecundario::Aberto(TLayoutLoginSecundario::Classico), nullptr); // freed after the run
}

TEST_F(LoginSecundarioTela, APresetNameLeavesTheFocusOnThePassword)
{
    QString focado;
    Roteiro([&](Tf_LoginSecundario &d) {
        focado = d.focusWidget() ? d.focusWidget()->objectName() : QString();
        d.Btn_CancelarClick();
    });
    EXPECT_EQ(T_LoginSecundario::Execute(QString(), QStringLiteral("GERENTE")), 0);
    EXPECT_EQ(focado, QStringLiteral("Ed_Senha"));
    Roteiro([&](Tf_LoginSecundario &d) {
        focado = d.focusWidget() ? d.focusWidget()->objectName() : QString();
        d.Btn_CancelarClick();
    });
    EXPECT_EQ(T_LoginSecundario::Execute(QString(), QString()), 0);
    EXPECT_EQ(focado, QStringLiteral("Ed_Nome"));
}

TEST_F(LoginSecundarioTela, FixedCredentialsOfferNoCodeModeWithoutARequiredCode)
{
    bool trocaVisivel = true;
    bool modoCodigo = true;
    Roteiro([&](Tf_LoginSecundario &d) {
        trocaVisivel = d.Btn_LoginChange->isVisible();
        d.SetModoCodigo(true); // even when asked, the code mode stays off
        modoCodigo = d.ModoCodigo();
        Digitar(d.Ed_Codigo, QStringLiteral("QUALQUER"));
        d.Btn_ConfirmarClick();
        EXPECT_EQ(d.result(), 0);
        Digitar(d.Ed_Nome, QStringLiteral(" super "));
        Digitar(d.Ed_Senha, QStringLiteral("s3"));
        d.Btn_ConfirmarClick();
    });
    EXPECT_TRUE(T_LoginSecundario::Execute(QStringLiteral("Login: Super Administrador"), QStringLiteral("SUPER"),
                                           QStringLiteral("S3"), QString()));
    EXPECT_FALSE(trocaVisivel);
    EXPECT_FALSE(modoCodigo);
}

TEST_F(LoginSecundarioTela, TheDashboardDialogShowsTheModuleAndRefusesASecondRunWhileOpen)
{
    GCoresSistema().Tipo = TSysTheme::TSysTheme_Dashboard2;
    TSysModulo m;
    m.DESCRICAO = QStringLiteral("Cadastro de Clientes");
    m.MODULO = QStringLiteral("TfCad_Cliente");
    QString rotulo;
    int segunda = -1;
    bool semBorda = false;
    Roteiro([&](Tf_LoginSecundario &d) {
        EXPECT_TRUE(d.Dashboard());
        semBorda = d.windowFlags().testFlag(Qt::FramelessWindowHint);
        rotulo = d.Lbl_Permissao->text();
        segunda = T_LoginSecundario::Execute(m, QStringLiteral("Login: ADMINISTRADOR"), QString());
        d.Btn_CancelarClick();
    });
    EXPECT_EQ(T_LoginSecundario::Execute(m, QStringLiteral("Login: ADMINISTRADOR"), QString()), 0);
    EXPECT_EQ(mostrados, 1);
    EXPECT_EQ(segunda, 0);
    EXPECT_TRUE(semBorda);
    EXPECT_EQ(rotulo, QStringLiteral("Permissão: Cadastro de Clientes - 7E861325"));
}

TEST_F(LoginSecundarioTela, ThePermissionCheckGetsTheAuthorisingAdministratorFromTheDialog)
{
    TSysModulo m;
    m.DESCRICAO = QStringLiteral("Cadastro de Clientes");
    m.MODULO = QStringLiteral("TfCad_Cliente");
    Roteiro([&](Tf_LoginSecundario &d) {
        Digitar(d.Ed_Nome, QStringLiteral("GERENTE"));
        Digitar(d.Ed_Senha, QStringLiteral("SENHA7"));
        d.Btn_ConfirmarClick();
    });
    // The runner the permission checks call is the dialog now.
    EXPECT_EQ(T_LoginSecundario::Execute(m, QStringLiteral("Login: ADMINISTRADOR"), QString()), 7);
    Roteiro([&](Tf_LoginSecundario &d) { d.Btn_CancelarClick(); });
    EXPECT_EQ(T_LoginSecundario::Execute(m, QStringLiteral("Login: ADMINISTRADOR"), QString()), 0);
    EXPECT_EQ(mostrados, 2);
}

TEST_F(LoginSecundarioTela, TheTouchDialogIgnoresARememberedCodeModeWhereNoCodeIsRequired)
{
    T_LoginSecundario::ForcarTouch = true;
    TOtr_Consulta::SetIniStr(QStringLiteral("TIPO_LOGIN"), QStringLiteral("INDEX"), QStringLiteral("1"));
    bool modoCodigo = true;
    bool comTeclado = false;
    QString rotulo;
    Roteiro([&](Tf_LoginSecundario &d) {
        EXPECT_EQ(d.Layout(), TLayoutLoginSecundario::Touch);
        rotulo = d.Lbl_Permissao->text();
        const auto *touch = dynamic_cast<Tf_LoginSecundarioFMX *>(&d);
        comTeclado = touch && touch->Frm_Teclado->isVisible();
        modoCodigo = d.ModoCodigo();
        Digitar(d.Ed_Codigo, QStringLiteral("0000"));
        d.Btn_ConfirmarClick();
        if (d.result() == 0)
            d.Btn_CancelarClick();
    });
    // The supervisor confirmation carries no required code: no code passes.
    EXPECT_FALSE(T_LoginSecundario::Execute(QStringLiteral("Login: Super Administrador"), QStringLiteral("SUPER"),
                                            QStringLiteral("S3"), QString()));
    EXPECT_FALSE(modoCodigo);
    EXPECT_TRUE(comTeclado);
    EXPECT_EQ(rotulo, QStringLiteral("Login\nSuper Administrador"));
    EXPECT_EQ(avisos, QStringList{QStringLiteral("Usuário e senha inválido, ou usuário inativo !")});

    // A database run still opens in the remembered code mode.
    Roteiro([&](Tf_LoginSecundario &d) {
        modoCodigo = d.ModoCodigo();
        d.Btn_CancelarClick();
    });
    EXPECT_EQ(T_LoginSecundario::Execute(QString(), QString()), 0);
    EXPECT_TRUE(modoCodigo);
}

TEST_F(LoginSecundarioTela, TheTouchDialogConfirmsTheNameAndPasswordGivenAsArguments)
{
    T_LoginSecundario::ForcarTouch = true;
    TfLoginBase::Argumentos = [] { return QStringList{QStringLiteral("gerente"), QStringLiteral("senha7")}; };
    Roteiro([&](Tf_LoginSecundario &d) {
        for (int i = 0; i < 5 && d.result() == 0; ++i)
            QApplication::processEvents();
    });
    EXPECT_EQ(T_LoginSecundario::Execute(QStringLiteral("Vendedor"), QString()), 7);
}

} // namespace
