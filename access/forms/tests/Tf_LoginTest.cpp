#include "access/forms/Tf_Login.h"
#include "access/forms/Tf_LoginDashboard2.h"

#include "access/TLoginCredencialAutomatica.h"
#include "access/TOtr_Usuario.h"
#include "access/T_EMail.h"
#include "access/T_Login.h"
#include "access/T_RecuperaSenha.h"
#include "core/data/TBaseDadosCEP.h"
#include "core/data/TBaseDadosPadrao.h"
#include "core/shell/TOtr_Consulta.h"
#include "core/types/CarregaIniSistema.h"
#include "core/types/Constante.h"
#include "core/types/Exceptions.h"
#include "core/types/TDadosGerais.h"
#include "core/types/TemasSistema.h"
#include "core/util/TPF_Criptografia.h"
#include "platform/widgets/TContainers.h"
#include "ui/TDialogosMensagem.h"
#include "ui/TPF_Interface.h"

#include "tests/support/DatabaseTest.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMutex>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

namespace {

class CaixaFalsa : public IEnviadorEmail
{
public:
    explicit CaixaFalsa(std::shared_ptr<QStringList> pCorpos) : FCorpos(std::move(pCorpos)) {}
    void Enviar(const TEMailConfig &, const TMensagem &pMensagem) override
    {
        static QMutex trava;
        QMutexLocker l(&trava);
        FCorpos->append(pMensagem.Corpo);
    }

private:
    std::shared_ptr<QStringList> FCorpos;
};

enum class Layout { Classico, Dashboard };

std::unique_ptr<TfLoginBase> criar(Layout pLayout)
{
    if (pLayout == Layout::Dashboard)
        return std::make_unique<Tf_LoginDashboard2>();
    return std::make_unique<Tf_Login>();
}

class TfLoginTest : public DatabaseTest, public ::testing::WithParamInterface<Layout>
{
protected:
    void SetUp() override
    {
        DatabaseTest::SetUp();
        ASSERT_TRUE(pasta.isValid());
        pastaAntiga = PathSistema();
        SetPathSistema(pasta.path());
        const QString salt = TPF_Criptografia::GerarSalt();
        Exec(QStringLiteral("insert into CADASTRO (ID, RAZAO_SOCIAL, E_MAIL) values (5, 'ADMINISTRADOR', 'adm@exemplo.com.br')"));
        Exec(QStringLiteral("insert into SYS_USUARIO (ID, NOME, STATUS, TIPO, NEW_TIPO_SENHA, NEW_SALT, NEW_SENHA, "
                            "NEW_CODIGO_VALIDACAO, FK_FUNCIONARIO) values (9, 'ADMIN', 0, 1, 1, ?, ?, ?, 5)"),
             {salt, TOtr_Usuario::HashSenha(QStringLiteral("QUILLON"), salt),
              TOtr_Usuario::HashCodigo(QStringLiteral("C0D1GO"))});
        TCfcDatabase a, b;
        a.Alias = QStringLiteral("Matriz");
        a.Path = Db->Path();
        b.Path = Db->Path();
        GCfcDatabases() = {a, b};
        GCfcBaseDefault() = 1;
        *TDadosGerais::Instance()->UsuarioAtual() = TUsuarioVO();
        TBaseDadosPadrao::BD()->CacheInvalidate(QStringLiteral("SYS_USUARIO"));
        TBaseDadosPadrao::BD()->CacheInvalidate(QStringLiteral("CADASTRO"));

        antigos = TDialogosMensagem::Atuais();
        TDialogosMensagem &d = TDialogosMensagem::Atuais();
        d.Aviso = [this](const QString &m, const QString &) { mensagens << m; };
        d.AvisoDashboard = d.Aviso;
        d.Excecao = [this](QObject *, const std::exception &e) { mensagens << ExceptionMessage(e); };
        d.ExcecaoDashboard = d.Excecao;

        argumentosAntigos = TfLoginBase::Argumentos;
        TfLoginBase::Argumentos = [this] { return argumentos; };
        linkAntigo = TfLoginBase::AbrirLink;
        TfLoginBase::AbrirLink = [this](const QUrl &u) { links << u; };

        ambienteAntigo = TLoginCredencialAutomatica::Ambiente();
        TLoginCredencialAutomatica::TAmbiente &amb = TLoginCredencialAutomatica::Ambiente();
        amb.Sistema = [] { return QStringLiteral("Quillon Server"); };
        amb.NomePC = [] { return QStringLiteral("CAIXA-01"); };
        amb.UsuarioPC = [] { return QStringLiteral("joao"); };
        amb.Chave = [] { return QStringLiteral("chave-de-teste-da-credencial-32b"); };
        amb.Registro = std::make_shared<TRegistroCredencialArquivo>(pasta.filePath(QStringLiteral("usuario/Login.ini")));

        TPF_Interface::Inicializar();
        corpos = std::make_shared<QStringList>();
        T_EMail::FabricaEnviador = [c = corpos] { return std::make_unique<CaixaFalsa>(c); };
    }
    void TearDown() override
    {
        EXPECT_TRUE(T_EMail::AguardarEnvios(30000));
        QApplication::processEvents();
        T_EMail::FabricaEnviador = nullptr;
        TLoginCredencialAutomatica::Ambiente() = ambienteAntigo;
        TfLoginBase::Argumentos = argumentosAntigos;
        TfLoginBase::AbrirLink = linkAntigo;
        TDialogosMensagem::Atuais() = antigos;
        EXPECT_TRUE(TAbsDataBase::AguardarSegundoPlano(30000));
        TBaseDadosPadrao::BD()->Desconectar();
        TBaseDadosCEP::BD()->Desconectar();
        GCfcDatabases().clear();
        SetPathSistema(pastaAntiga);
        DatabaseTest::TearDown();
    }

    void Exec(const QString &sql, const QVariantList &params = {}) { BD->ExecuteSQL(nullptr, sql, params); }
    // Shown and active, as a person sees it: keys go through the form's key preview.
    static void Mostrar(TfLoginBase &f)
    {
        f.show();
        f.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&f));
    }
    static QLineEdit *Ed(TfLoginBase &f, const char *n) { return f.Controle<QLineEdit>(n); }
    static void Clicar(TfLoginBase &f, const char *n)
    {
        QWidget *w = f.Controle<QWidget>(n);
        ASSERT_NE(w, nullptr) << n;
        ASSERT_TRUE(w->isVisible() && w->isEnabled()) << n;
        QTest::mouseClick(w, Qt::LeftButton);
    }
    static QString Pagina(TfLoginBase &f) { return f.Controle<TRzPageControl>("PgCtrl_Principal")->currentWidget()->objectName(); }
    static QString TipoLogin() { return TOtr_Consulta::GetIniStr(QStringLiteral("TIPO_LOGIN"), QStringLiteral("INDEX"), QStringLiteral("-")); }
    QString ultimoCodigo()
    {
        EXPECT_TRUE(T_EMail::AguardarEnvios(30000));
        QApplication::processEvents();
        if (corpos->isEmpty())
            return {};
        return QRegularExpression(QStringLiteral("color:#212529;\">(\\d+)<")).match(corpos->last()).captured(1);
    }

    QTemporaryDir pasta;
    QString pastaAntiga;
    TDialogosMensagem antigos;
    QStringList mensagens;
    QStringList argumentos;
    QList<QUrl> links;
    std::function<QStringList()> argumentosAntigos;
    std::function<void(const QUrl &)> linkAntigo;
    TLoginCredencialAutomatica::TAmbiente ambienteAntigo;
    std::shared_ptr<QStringList> corpos;
};

TEST_P(TfLoginTest, OffersTheBasesWithTheOneUsedLastChosenAndOpensTheListOnF12)
{
    {
        auto form = criar(GetParam());
        Mostrar(*form);
        auto *bases = form->Controle<QComboBox>("CmbBox_BaseDados");
        ASSERT_EQ(bases->count(), 2);
        EXPECT_EQ(bases->itemText(0), QStringLiteral("Matriz"));
        EXPECT_EQ(bases->itemText(1), QStringLiteral("BASE_02")); // no alias: the section's name
        EXPECT_EQ(bases->currentIndex(), 0);
        EXPECT_FALSE(bases->isEnabled());
        EXPECT_EQ(Ed(*form, "Ed_Senha")->echoMode(), QLineEdit::Password);
        EXPECT_EQ(Ed(*form, "Ed_Codigo")->echoMode(), QLineEdit::Password);
        EXPECT_EQ(Ed(*form, "Ed_NovaSenha")->echoMode(), QLineEdit::Password);
        if (GetParam() == Layout::Dashboard) {
            EXPECT_FALSE(bases->isVisible());
            EXPECT_EQ(form->Controle<QLabel>("Lbl_Alias")->text(), QStringLiteral("Alias: Matriz"));
            EXPECT_EQ(form->size(), QSize(792, 524));
        } else {
            EXPECT_TRUE(bases->isVisible());
            EXPECT_EQ(form->size(), QSize(660, 468));
        }
        QTest::keyClick(Ed(*form, "Ed_Nome"), Qt::Key_F12);
        EXPECT_TRUE(bases->isEnabled());
        EXPECT_TRUE(bases->isVisible());
    }
    TOtr_Consulta::SetIniStr(QStringLiteral("BANCO_DADOS"), QStringLiteral("INDEX"), QStringLiteral("1"));
    EXPECT_EQ(criar(GetParam())->Controle<QComboBox>("CmbBox_BaseDados")->currentIndex(), 1);
    auto form = criar(GetParam());
    Mostrar(*form);
    QTest::keyClick(Ed(*form, "Ed_Nome"), Qt::Key_F, Qt::ControlModifier | Qt::AltModifier);
    EXPECT_TRUE(form->Controle<QComboBox>("CmbBox_BaseDados")->isEnabled());
}

TEST_P(TfLoginTest, ARefusedLoginClearsTheFieldsShowsItsMessageAndRecordsTheMode)
{
    auto form = criar(GetParam());
    Mostrar(*form);
    QTest::keyClicks(Ed(*form, "Ed_Nome"), QStringLiteral("admin"));
    EXPECT_EQ(Ed(*form, "Ed_Nome")->text(), QStringLiteral("ADMIN"));

    // An empty password stops silently and records nothing.
    Clicar(*form, "Btn_Confirmar");
    EXPECT_TRUE(mensagens.isEmpty());
    EXPECT_EQ(TipoLogin(), QStringLiteral("-"));

    QTest::keyClicks(Ed(*form, "Ed_Senha"), QStringLiteral("errada"));
    Clicar(*form, "Btn_Confirmar");
    EXPECT_EQ(mensagens, QStringList{QStringLiteral("Usuário e senha inválido, ou usuário inativo !")});
    EXPECT_TRUE(form->isVisible());
    EXPECT_TRUE(Ed(*form, "Ed_Nome")->text().isEmpty());
    EXPECT_TRUE(Ed(*form, "Ed_Senha")->text().isEmpty());
    EXPECT_EQ(TipoLogin(), QStringLiteral("0"));

    Ed(*form, "Ed_Nome")->setText(QStringLiteral("ADMIN"));
    Ed(*form, "Ed_Senha")->setText(QStringLiteral("QUILLON"));
    Clicar(*form, "Btn_Confirmar");
    EXPECT_EQ(form->result(), int(QDialog::Accepted));
    EXPECT_EQ(TDadosGerais::Instance()->UsuarioAtual()->ID, 9);
    EXPECT_EQ(form->FIndexBase, 0);
}

TEST_P(TfLoginTest, TheCodeModeLogsInByCodeAndTheNextFormOpensInIt)
{
    const bool dash = GetParam() == Layout::Dashboard;
    auto form = criar(GetParam());
    Mostrar(*form);
    const char *troca = dash ? "Lbl_LoginChange" : "Btn_LoginChange";
    auto legenda = [&] {
        QWidget *w = form->Controle<QWidget>(troca);
        if (auto *l = qobject_cast<QLabel *>(w))
            return l->text();
        return qobject_cast<QAbstractButton *>(w)->text();
    };
    EXPECT_EQ(legenda(), dash ? QStringLiteral("Login por código") : QStringLiteral("Login por Código"));
    Ed(*form, "Ed_Nome")->setText(QStringLiteral("ADMIN"));
    Clicar(*form, troca);
    ASSERT_TRUE(form->ModoCodigo());
    EXPECT_TRUE(Ed(*form, "Ed_Nome")->text().isEmpty());
    EXPECT_EQ(legenda(), dash ? QStringLiteral("Login por usuário") : QStringLiteral("Login por Usuário"));
    EXPECT_TRUE(Ed(*form, "Ed_Codigo")->hasFocus());

    Ed(*form, "Ed_Codigo")->setText(QStringLiteral("ERRADO"));
    Clicar(*form, "Btn_Confirmar");
    EXPECT_EQ(mensagens, QStringList{QStringLiteral("Código inválido, ou usuário inativo !")});
    EXPECT_EQ(TipoLogin(), QStringLiteral("1"));
    Ed(*form, "Ed_Codigo")->setText(QStringLiteral("C0D1GO"));
    QTest::keyClick(Ed(*form, "Ed_Codigo"), Qt::Key_Return);
    EXPECT_EQ(form->result(), int(QDialog::Accepted));
    EXPECT_EQ(TDadosGerais::Instance()->UsuarioAtual()->Nome, QStringLiteral("ADMIN"));

    auto proxima = criar(GetParam());
    Mostrar(*proxima);
    EXPECT_TRUE(proxima->ModoCodigo());
}

TEST_P(TfLoginTest, EnterOnABlankPasswordDoesNotLogIn)
{
    auto form = criar(GetParam());
    Mostrar(*form);
    Ed(*form, "Ed_Nome")->setText(QStringLiteral("ADMIN"));
    Ed(*form, "Ed_Senha")->setText(QStringLiteral("   "));
    Ed(*form, "Ed_Senha")->setFocus();
    QTest::keyClick(Ed(*form, "Ed_Senha"), Qt::Key_Return);
    EXPECT_TRUE(mensagens.isEmpty());
    EXPECT_EQ(form->result(), 0);
    EXPECT_EQ(TipoLogin(), QStringLiteral("-"));
    Ed(*form, "Ed_Senha")->setText(QStringLiteral("QUILLON"));
    Ed(*form, "Ed_Senha")->setFocus();
    QTest::keyClick(Ed(*form, "Ed_Senha"), Qt::Key_Return);
    EXPECT_EQ(form->result(), int(QDialog::Accepted));
}

TEST_P(TfLoginTest, OnlyTwoPositionalArgumentsLogInAtOnce)
{
    argumentos = {QStringLiteral("ADMIN")};
    {
        auto form = criar(GetParam());
        form->show();
        QApplication::processEvents();
        EXPECT_TRUE(Ed(*form, "Ed_Nome")->text().isEmpty());
        EXPECT_EQ(form->result(), 0);
    }
    argumentos = {QStringLiteral("admin"), QStringLiteral("quillon")};
    auto form = criar(GetParam());
    form->show();
    QApplication::processEvents();
    EXPECT_EQ(form->result(), int(QDialog::Accepted));
    EXPECT_EQ(TDadosGerais::Instance()->UsuarioAtual()->ID, 9);
}

TEST_P(TfLoginTest, CloseGivesSevenAndLinksOpenTheirAddresses)
{
    auto form = criar(GetParam());
    Mostrar(*form);
    Clicar(*form, "Lbl_Link1");
    ASSERT_EQ(links.size(), 1);
    EXPECT_EQ(links.first(), TfLoginBase::EnderecoLink(1));
    Clicar(*form, "Btn_Cancelar");
    EXPECT_EQ(form->result(), 7);
    EXPECT_FALSE(form->isVisible());
}

TEST_P(TfLoginTest, RememberedLoginIsSavedAndUsedByTheNextFormAndAFailingOneShowsTheFormEmpty)
{
    {
        auto form = criar(GetParam());
        Mostrar(*form);
        EXPECT_FALSE(form->LabelCheckMarcado());
        EXPECT_EQ(form->Controle<QLabel>("Chk_LembrarSenha")->text(), TfLoginBase::GlifoLembrar(false));
        Clicar(*form, "Chk_LembrarSenha");
        EXPECT_TRUE(form->LabelCheckMarcado());
        EXPECT_EQ(form->Controle<QLabel>("Chk_LembrarSenha")->text(), TfLoginBase::GlifoLembrar(true));
        Ed(*form, "Ed_Nome")->setText(QStringLiteral("ADMIN"));
        Ed(*form, "Ed_Senha")->setText(QStringLiteral("QUILLON"));
        Clicar(*form, "Btn_Confirmar");
        ASSERT_EQ(form->result(), int(QDialog::Accepted));
    }
    ASSERT_TRUE(TLoginCredencialAutomatica::CredencialExiste());
    *TDadosGerais::Instance()->UsuarioAtual() = TUsuarioVO();
    {
        auto form = criar(GetParam());
        form->show();
        if (GetParam() == Layout::Dashboard)
            EXPECT_TRUE(form->Controle<QWidget>("Pnl_Logando")->isVisible());
        QApplication::processEvents();
        EXPECT_EQ(form->result(), int(QDialog::Accepted));
        EXPECT_EQ(TDadosGerais::Instance()->UsuarioAtual()->ID, 9);
    }
    // The password changed since: the form comes back, empty, the credential gone.
    Exec(QStringLiteral("update SYS_USUARIO set NEW_SENHA = 'outra' where ID = 9"));
    TBaseDadosPadrao::BD()->CacheInvalidate(QStringLiteral("SYS_USUARIO"));
    auto form = criar(GetParam());
    form->show();
    QApplication::processEvents();
    EXPECT_EQ(form->result(), 0);
    EXPECT_TRUE(form->isVisible());
    EXPECT_TRUE(form->isEnabled());
    EXPECT_TRUE(Ed(*form, "Ed_Nome")->text().isEmpty());
    EXPECT_TRUE(mensagens.isEmpty());
    EXPECT_FALSE(TLoginCredencialAutomatica::CredencialExiste());
    if (GetParam() == Layout::Dashboard) {
        EXPECT_FALSE(form->Controle<QWidget>("Pnl_Logando")->isVisible());
        EXPECT_TRUE(form->Controle<QWidget>("Pnl_Login")->isVisible());
    }
}

TEST_P(TfLoginTest, ThePasswordIsRecoveredThroughTheThreePages)
{
    auto form = criar(GetParam());
    Mostrar(*form);
    Clicar(*form, GetParam() == Layout::Dashboard ? "Lbl_EsqueciSenha" : "Btn_EsqueciSenha");
    ASSERT_EQ(Pagina(*form), QStringLiteral("TbSht_RecuperaSenha"));
    EXPECT_TRUE(Ed(*form, "Ed_RecuperaSenha")->hasFocus());

    Clicar(*form, "Btn_ConfirmarRecuperacao");
    EXPECT_EQ(mensagens, QStringList{QStringLiteral("É necessário informar um email, cpf, cnpj ou usuário para continuar.")});
    mensagens.clear();
    Ed(*form, "Ed_RecuperaSenha")->setText(QStringLiteral("NINGUEM"));
    Clicar(*form, "Btn_ConfirmarRecuperacao");
    EXPECT_EQ(mensagens, QStringList{QStringLiteral("Usuário não localizado.")});
    mensagens.clear();

    Ed(*form, "Ed_RecuperaSenha")->setText(QStringLiteral("adm@exemplo.com.br"));
    Clicar(*form, "Btn_ConfirmarRecuperacao");
    const QString codigo = ultimoCodigo();
    ASSERT_EQ(codigo.size(), 4);
    EXPECT_EQ(mensagens, QStringList{QStringLiteral("Um email com codigo de recuperacao foi enviado. Verifique sua caixa de entrada.")});
    ASSERT_EQ(Pagina(*form), QStringLiteral("TbSht_RecuperaSenhaCodigo"));
    mensagens.clear();

    Ed(*form, "Ed_CodigoRecuperacao")->setText(codigo == QStringLiteral("1234") ? QStringLiteral("4321") : QStringLiteral("1234"));
    Clicar(*form, "Btn_ConfirmarCodigoRecuperacao");
    EXPECT_EQ(mensagens, QStringList{QStringLiteral("Código inválido!")});
    EXPECT_EQ(Pagina(*form), QStringLiteral("TbSht_RecuperaSenhaCodigo"));
    mensagens.clear();
    Ed(*form, "Ed_CodigoRecuperacao")->setText(codigo);
    Clicar(*form, "Btn_ConfirmarCodigoRecuperacao");
    ASSERT_EQ(Pagina(*form), QStringLiteral("TbSht_RecuperaSenhaRedefinir"));

    const struct
    {
        QString nova, confirmacao, mensagem;
    } passos[] = {
        {QStringLiteral("NOVA123"), QStringLiteral("NOVA124"), QStringLiteral("Nova Senha diferente da Confirmação!")},
        {QStringLiteral("AAAAAA"), QStringLiteral("AAAAAA"), QStringLiteral("Os caracteres da senha não podem ser todos iguais !")},
        {QStringLiteral("NOVA123"), QStringLiteral("NOVA123"), QStringLiteral("Senha alterada com sucesso!")},
    };
    for (const auto &p : passos) {
        mensagens.clear();
        Ed(*form, "Ed_NovaSenha")->setText(p.nova);
        Ed(*form, "Ed_ConfirmaSenha")->setText(p.confirmacao);
        Clicar(*form, "Btn_ConfirmaNovaSenha");
        EXPECT_EQ(mensagens, QStringList{p.mensagem});
    }
    EXPECT_EQ(Pagina(*form), QStringLiteral("TbSht_Login"));
    Ed(*form, "Ed_Nome")->setText(QStringLiteral("ADMIN"));
    Ed(*form, "Ed_Senha")->setText(QStringLiteral("NOVA123"));
    Clicar(*form, "Btn_Confirmar");
    EXPECT_EQ(form->result(), int(QDialog::Accepted));
}

TEST_P(TfLoginTest, ResendingMakesTheEarlierCodeWorthless)
{
    auto form = criar(GetParam());
    Mostrar(*form);
    form->EsqueciSenhaClick();
    Ed(*form, "Ed_RecuperaSenha")->setText(QStringLiteral("ADMIN"));
    Clicar(*form, "Btn_ConfirmarRecuperacao");
    const QString primeiro = ultimoCodigo();
    Clicar(*form, "Lbl_Reenviar");
    const QString segundo = ultimoCodigo();
    ASSERT_EQ(corpos->size(), 2);
    if (primeiro != segundo) {
        Ed(*form, "Ed_CodigoRecuperacao")->setText(primeiro);
        Clicar(*form, "Btn_ConfirmarCodigoRecuperacao");
        EXPECT_EQ(Pagina(*form), QStringLiteral("TbSht_RecuperaSenhaCodigo"));
    }
    Ed(*form, "Ed_CodigoRecuperacao")->setText(segundo);
    Clicar(*form, "Btn_ConfirmarCodigoRecuperacao");
    EXPECT_EQ(Pagina(*form), QStringLiteral("TbSht_RecuperaSenhaRedefinir"));
    Clicar(*form, "Btn_CancelaRecuperaNovaSenha");
    EXPECT_EQ(Pagina(*form), QStringLiteral("TbSht_Login"));
}

INSTANTIATE_TEST_SUITE_P(Layouts, TfLoginTest, ::testing::Values(Layout::Classico, Layout::Dashboard),
                         [](const auto &info) { return info.param == Layout::Dashboard ? "Dashboard" : "Classico"; });

class TfLoginPassoTest : public TfLoginTest
{
};

TEST_F(TfLoginPassoTest, TheLoginStepShowsTheFormOfTheThemeAndCloseGivesUp)
{
    TfLoginBase::Instalar();
    QTimer::singleShot(0, [] {
        auto *form = dynamic_cast<Tf_Login *>(QApplication::activeModalWidget());
        ASSERT_NE(form, nullptr);
        form->Btn_CancelarClick();
    });
    EXPECT_FALSE(T_Login::ExecutarLogin(TLoginTipo::LgnTabela, 0));

    GCoresSistema().Tipo = TSysTheme::TSysTheme_Dashboard2;
    QTimer::singleShot(0, [] {
        auto *form = dynamic_cast<Tf_LoginDashboard2 *>(QApplication::activeModalWidget());
        ASSERT_NE(form, nullptr);
        form->Controle<QLineEdit>("Ed_Nome")->setText(QStringLiteral("ADMIN"));
        form->Controle<QLineEdit>("Ed_Senha")->setText(QStringLiteral("QUILLON"));
        form->Btn_ConfirmarClick();
    });
    EXPECT_TRUE(T_Login::ExecutarLogin(TLoginTipo::LgnTabela, 0));
    EXPECT_EQ(TDadosGerais::Instance()->UsuarioAtual()->ID, 9);
    GCoresSistema() = TCoresSistema();
    T_Login::FabricaFormLogin = nullptr;
}

} // namespace
