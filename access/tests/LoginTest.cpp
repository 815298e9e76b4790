#include "access/T_Login.h"
#include "access/TPF_ControleUsuario.h"

#include "core/shell/T_SysController.h"
#include "core/shell/TProgramaPrincipal.h"
#include "core/types/CarregaIniSistema.h"
#include "core/types/Exceptions.h"
#include "core/types/TDadosGerais.h"
#include "core/util/TPF_Criptografia.h"

#include "platform/db/FbConnection.h"
#include "platform/db/FbStatement.h"
#include "platform/db/FbTransaction.h"
#include "tests/support/TestDatabase.h"
#include "core/data/TConexao.h"

#include <QCoreApplication>
#include <QThread>

#include <gtest/gtest.h>

namespace {

class LoginDb : public ::testing::Test
{
protected:
    void SetUp() override { Conn.Open(Db.Params()); }
    void TearDown() override { Conn.Close(); }

    void Exec(const QString &sql, const QVariantList &params = {})
    {
        FbTransaction tr(&Conn);
        tr.Start();
        FbStatement st(&Conn);
        st.Prepare(&tr, sql);
        for (int i = 0; i < params.size(); ++i)
            st.SetParam(i, params[i]);
        st.Execute(&tr);
        tr.Commit();
    }

    QVariant Scalar(const QString &sql)
    {
        FbTransaction tr(&Conn);
        tr.Start();
        FbStatement st(&Conn);
        st.Prepare(&tr, sql);
        st.Open(&tr);
        QVariant v = st.Fetch() ? st.Value(0) : QVariant();
        st.CloseCursor();
        tr.Commit();
        return v;
    }

    void NovoUsuario(int id, const QString &login, const QString &senha, int tipo = 0, const char *ativo = "S")
    {
        const QString salt = TPF_Criptografia::GerarSalt();
        Exec(QStringLiteral("insert into SYS_USUARIO (ID, NOME, LOGIN, ATIVO, NEW_SENHA, NEW_SALT, TIPO) "
                            "values (?, ?, ?, ?, ?, ?, ?)"),
             {id, QStringLiteral("Usuário ") + login, login, QString::fromLatin1(ativo),
              TPF_Criptografia::CriptografarSenha(senha, salt), salt, tipo});
    }

    TestDatabase Db;
    FbConnection Conn;
};

QString mensagemDe(const std::function<void()> &f)
{
    try {
        f();
    } catch (const TExceptionValidacao &e) {
        return e.Message();
    }
    return QString();
}

TEST_F(LoginDb, ChecksTheSaltedHashAndTellsNothingAboutWhichPartWasWrong)
{
    NovoUsuario(1, QStringLiteral("Maria"), QStringLiteral("s3nha ç"), 1);
    NovoUsuario(2, QStringLiteral("joao"), QStringLiteral("x"), 0, "N");
    Exec(QStringLiteral("insert into SYS_USUARIO (ID, LOGIN, ATIVO) values (3, 'semsenha', 'S')"));

    const TUsuarioVO u = T_Login::ValidarUsuario(Conn, QStringLiteral(" MARIA "), QStringLiteral("s3nha ç"));
    EXPECT_EQ(u.ID, 1);
    EXPECT_EQ(u.Nome, QStringLiteral("Usuário Maria"));
    EXPECT_EQ(u.Tipo, TUsuarioTipo::UsTp_Administrador);

    const QString invalida = QStringLiteral("Usuário ou senha inválidos!");
    EXPECT_EQ(mensagemDe([&] { T_Login::ValidarUsuario(Conn, QStringLiteral("maria"), QStringLiteral("S3NHA ç")); }), invalida);
    EXPECT_EQ(mensagemDe([&] { T_Login::ValidarUsuario(Conn, QStringLiteral("ninguem"), QStringLiteral("x")); }), invalida);
    EXPECT_EQ(mensagemDe([&] { T_Login::ValidarUsuario(Conn, QStringLiteral("semsenha"), QString()); }), invalida);
    EXPECT_EQ(mensagemDe([&] { T_Login::ValidarUsuario(Conn, QStringLiteral("joao"), QStringLiteral("x")); }),
              QStringLiteral("Usuário inativo!"));
    EXPECT_EQ(mensagemDe([&] { T_Login::ValidarUsuario(Conn, QStringLiteral("  "), QStringLiteral("x")); }),
              QStringLiteral("Informe o usuário!"));
    // Text from the form never becomes SQL.
    EXPECT_EQ(mensagemDe([&] { T_Login::ValidarUsuario(Conn, QStringLiteral("x' or '1'='1"), QStringLiteral("x")); }), invalida);
}

TEST_F(LoginDb, EntrarFillsTheSessionSetsTheUserContextAndSeesTestDatabases)
{
    NovoUsuario(5, QStringLiteral("admin"), QStringLiteral("quillon"), 1);
    TCfcDatabase base;
    base.Alias = QStringLiteral("Demonstração");
    base.Path = Db.Path();
    base.EmpresaDefaultId = 3;
    GCfcDatabases() = {base};
    QString senhaUsada;
    T_Login::ConectarBase = [&](const TCfcDatabase &b, const QString &senha) -> FbConnection & {
        EXPECT_EQ(b.Path, Db.Path());
        senhaUsada = senha;
        return Conn;
    };

    EXPECT_EQ(mensagemDe([] { T_Login::Entrar(1, QStringLiteral("admin"), QStringLiteral("quillon")); }),
              QStringLiteral("Selecione a base de dados!"));
    EXPECT_EQ(mensagemDe([] { T_Login::Entrar(0, QStringLiteral("admin"), QStringLiteral("errada")); }),
              QStringLiteral("Usuário ou senha inválidos!"));

    T_Login::Entrar(0, QStringLiteral("admin"), QStringLiteral("quillon"));
    EXPECT_EQ(senhaUsada, QStringLiteral("kelvor@fb")); // a base without password tries the alternative one
    TDadosGerais *d = TDadosGerais::Instance();
    EXPECT_EQ(d->UsuarioAtual()->ID, 5);
    EXPECT_EQ(d->IndexBase, 0);
    EXPECT_EQ(d->DataBaseIniAlias, QStringLiteral("Demonstração"));
    EXPECT_EQ(d->EmpresaID(), 3);
    EXPECT_EQ(d->ConfiguracaoOriginalIniEmpresa, 3);
    EXPECT_FALSE(d->HomologacaoOnly);
    EXPECT_EQ(Scalar(QStringLiteral("select rdb$get_context('USER_SESSION', 'USUARIO_ID') from rdb$database")).toInt(), 5);

    Exec(QStringLiteral("create table NOTA_FISCAL_HOMOLOGACAO (ID integer)"));
    T_Login::Entrar(0, QStringLiteral("admin"), QStringLiteral("quillon"));
    EXPECT_TRUE(d->HomologacaoOnly);
    T_Login::ConectarBase = nullptr;
}

TEST_F(LoginDb, AConnectionFailureIsAMessageForTheUser)
{
    TCfcDatabase base;
    base.Alias = QStringLiteral("Loja");
    base.Path = Db.Folder() + QStringLiteral("/nao-existe.fdb");
    base.Senha = QStringLiteral("x");
    GCfcDatabases() = {base};
    FbConnection outra;
    T_Login::ConectarBase = [&](const TCfcDatabase &b, const QString &senha) -> FbConnection & {
        FbConnectParams p = Db.Params();
        p.Database = b.Path;
        p.Password = senha;
        outra.Open(p);
        return outra;
    };
    const QString m = mensagemDe([] { T_Login::Entrar(0, QStringLiteral("admin"), QStringLiteral("x")); });
    EXPECT_TRUE(m.startsWith(QStringLiteral("Não foi possível conectar à base \"Loja\"!"))) << m.toStdString();
    T_Login::ConectarBase = nullptr;
}

TEST_F(LoginDb, PermissionsOfAdministratorsAndUsersAndTheModuleTable)
{
    const TSysModulo proprio = TProgramaPrincipal::ModuloSistema();
    TSysModulo outro;
    outro.DESCRICAO = QStringLiteral("Cadastro de Clientes");
    outro.MODULO = QStringLiteral("TFCAD_CLIENTE");
    TPF_ControleUsuario::VerificaModulos(Conn, {proprio, outro});
    TPF_ControleUsuario::VerificaModulos(Conn, {proprio}); // again: no duplicate
    EXPECT_EQ(Scalar(QStringLiteral("select count(*) from SYS_MODULO")).toInt(), 2);
    EXPECT_EQ(Scalar(QStringLiteral("select DESCRICAO from SYS_MODULO where MODULO = 'QUILLONSERVER.EXE'")).toString(),
              QStringLiteral("ACESSO AO SISTEMA - QUILLON SERVER"));

    NovoUsuario(7, QStringLiteral("caixa"), QStringLiteral("1"));
    EXPECT_TRUE(TPF_ControleUsuario::Permissao(Conn, 1, true, QStringLiteral("QUILLONSERVER.EXE")));
    EXPECT_FALSE(TPF_ControleUsuario::Permissao(Conn, 7, false, QStringLiteral("QUILLONSERVER.EXE")));
    Exec(QStringLiteral("insert into SYS_USUARIO_PERMISSAO (ID, FK_USUARIO, FK_SYS_MODULO) "
                        "select 1, 7, ID from SYS_MODULO where MODULO = 'QUILLONSERVER.EXE'"));
    EXPECT_TRUE(TPF_ControleUsuario::Permissao(Conn, 7, false, QStringLiteral("QUILLONSERVER.EXE")));
    EXPECT_FALSE(TPF_ControleUsuario::Permissao(Conn, 7, false, QStringLiteral("TFCAD_CLIENTE")));
    EXPECT_FALSE(TPF_ControleUsuario::Permissao(Conn, 0, true, QStringLiteral("QUILLONSERVER.EXE"))); // nobody logged in
}

class Marca : public T_SysControlled
{
public:
    Marca(QStringList *log, T_SysControlledEvents ev) : FLog(log), FEv(ev) {}
    void Execute() override { *FLog << QString::number(static_cast<int>(FEv)); }

protected:
    void AfterConstruction() override
    {
        T_SysControlled::AfterConstruction();
        SetEvent(FEv);
        SetPriority(T_SysControlledPriority::SysCntrlldPrrt_High);
    }

private:
    QStringList *FLog;
    T_SysControlledEvents FEv;
};

TEST(ExecutarLogin, RaisesBeforeAlwaysAndAfterOnlyForALoggedUser)
{
    T_SysController bus;
    T_SysController::IsConsole = [] { return false; };
    QStringList log;
    T_SysControlled::Create<Marca>(&log, T_SysControlledEvents::SysCntrlldEv_LoginBefore);
    T_SysControlled::Create<Marca>(&log, T_SysControlledEvents::SysCntrlldEv_LoginAfter);

    T_Login::MostrarFormLogin = [&] {
        log << QStringLiteral("form");
        return false;
    };
    EXPECT_FALSE(T_Login::ExecutarLogin(0));
    EXPECT_EQ(log, (QStringList{QStringLiteral("1"), QStringLiteral("form")}));

    log.clear();
    T_Login::MostrarFormLogin = [&] {
        log << QStringLiteral("form");
        return true;
    };
    EXPECT_TRUE(T_Login::ExecutarLogin(0));
    EXPECT_EQ(log, (QStringList{QStringLiteral("1"), QStringLiteral("form"), QStringLiteral("2")}));
    T_Login::MostrarFormLogin = nullptr;
    T_SysController::IsConsole = [] { return true; };
}

} // namespace

namespace {

TEST_F(LoginDb, TheModuleCheckRunsOnAThreadWithItsOwnConnection)
{
    TConexao c = Db.Conexao();
    QThread *t = TPF_ControleUsuario::VerificaModulos(c, {TProgramaPrincipal::ModuloSistema()}, true);
    ASSERT_NE(t, nullptr);
    t->wait();
    delete t;
    EXPECT_EQ(Scalar(QStringLiteral("select count(*) from SYS_MODULO where MODULO = 'QUILLONSERVER.EXE'")).toInt(), 1);

    // A base that cannot be reached is reported, not thrown at the caller.
    QStringList falhas;
    TPF_ControleUsuario::ReportarFalha = [&](const QString &m) { falhas << m; };
    c.Alias = Db.Folder() + QStringLiteral("/nao-existe.fdb");
    QThread *t2 = TPF_ControleUsuario::VerificaModulos(c, {TProgramaPrincipal::ModuloSistema()}, true);
    t2->wait();
    delete t2;
    QCoreApplication::processEvents();
    EXPECT_EQ(falhas.size(), 1);
    TPF_ControleUsuario::ReportarFalha = nullptr;
}

} // namespace
