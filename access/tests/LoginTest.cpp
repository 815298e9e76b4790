#include "access/TOtr_Usuario.h"
#include "access/TPF_ControleUsuario.h"
#include "access/T_Login.h"

#include "core/data/TBaseDadosCEP.h"
#include "core/data/TBaseDadosPadrao.h"
#include "core/shell/TProgramaPrincipal.h"
#include "core/shell/T_SysController.h"
#include "core/types/CarregaIniSistema.h"
#include "core/types/Constante.h"
#include "core/types/Exceptions.h"
#include "core/types/TDadosGerais.h"
#include "core/types/TIniFile.h"
#include "core/types/TemasSistema.h"
#include "core/util/TPF_Criptografia.h"

#include "platform/db/FbConnection.h"
#include "platform/db/FbStatement.h"
#include "platform/db/FbTransaction.h"
#include "tests/support/DatabaseTest.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QFile>
#include <QImage>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QThread>

#include <gtest/gtest.h>

namespace {

// A real base, the main thread's default database connected to it, a
// product folder of its own and a clean session.
class LoginDb : public DatabaseTest
{
protected:
    void SetUp() override
    {
        DatabaseTest::SetUp();
        ASSERT_TRUE(pasta.isValid());
        pastaAntiga = PathSistema();
        SetPathSistema(pasta.path());
        TCfcDatabase base;
        base.Alias = QStringLiteral("Demonstração");
        base.Path = Db->Path();
        GCfcDatabases() = {base};
        GCfcBaseDefault() = 1;
        TDadosGerais *d = TDadosGerais::Instance();
        *d->UsuarioAtual() = TUsuarioVO();
        d->SetEmpresaID(0);
        d->ConfiguracaoOriginalIniEmpresa = 0;
        d->IndexBase = 0;
        GCoresSistema() = TCoresSistema();
        ASSERT_TRUE(TBaseDadosPadrao::BD()->Conectar(Conexao()));
        // Lookups of an earlier test's base must not answer for this one.
        TBaseDadosPadrao::BD()->CacheInvalidate(QStringLiteral("SYS_USUARIO"));
    }
    void TearDown() override
    {
        EXPECT_TRUE(TAbsDataBase::AguardarSegundoPlano(30000));
        TBaseDadosPadrao::BD()->Desconectar();
        TBaseDadosCEP::BD()->Desconectar();
        GCfcDatabases().clear();
        GCoresSistema() = TCoresSistema();
        SetPathSistema(pastaAntiga);
        DatabaseTest::TearDown();
    }

    void Exec(const QString &sql, const QVariantList &params = {}) { BD->ExecuteSQL(nullptr, sql, params); }
    QVariant Valor(const QString &sql)
    {
        const QVariantList v = BD->GetLookup(1, QStringLiteral("1"), QStringLiteral("RDB$DATABASE"),
                                             QStringList{QStringLiteral("(") + sql + QStringLiteral(")")}, QString(),
                                             nullptr, false);
        return v.value(0);
    }
    QVariant Coluna(int id, const QString &coluna)
    {
        return BD->GetLookup(id, QStringLiteral("ID"), QStringLiteral("SYS_USUARIO"), coluna, QString(), nullptr, false);
    }

    // A user of the hash scheme (the code, when given, hashed with the code salt).
    void UsuarioHash(int id, const QString &nome, const QString &senha, const QString &codigo = QString(),
                     int status = 0, int tipo = 0, const QVariant &salt = TPF_Criptografia::GerarSalt())
    {
        Exec(QStringLiteral("insert into SYS_USUARIO (ID, NOME, STATUS, TIPO, NEW_TIPO_SENHA, NEW_SALT, NEW_SENHA, "
                            "NEW_CODIGO_VALIDACAO) values (?, ?, ?, ?, 1, ?, ?, ?)"),
             {id, nome, status, tipo, salt, TOtr_Usuario::HashSenha(senha, salt.toString()),
              codigo.isEmpty() ? QVariant() : QVariant(TOtr_Usuario::HashCodigo(codigo))});
    }
    // A user of the legacy scheme.
    void UsuarioLegado(int id, const QString &nome, const QString &senha, const QString &codigo = QString())
    {
        Exec(QStringLiteral("insert into SYS_USUARIO (ID, NOME, STATUS, TIPO, SENHA, CODIGO_VALIDACAO) "
                            "values (?, ?, 0, 0, ?, ?)"),
             {id, nome, TPF_Criptografia::Criptografar(senha), codigo.isEmpty() ? QVariant() : QVariant(codigo)});
    }

    // Logs in as the form does: the typed values go to the session first.
    bool Entrar(const QString &usuario, const QString &senha, const QString &codigo = QString(),
                TLoginTipo tipo = TLoginTipo::LgnTabela, int base = 0)
    {
        TUsuarioVO *u = TDadosGerais::Instance()->UsuarioAtual();
        u->ID = 0;
        u->Nome = usuario;
        u->Senha = senha;
        u->Codigo = codigo;
        const TLoginTipoPass modo = codigo.isEmpty() ? TLoginTipoPass::TpPass_User : TLoginTipoPass::TpPassCodigo;
        const bool ok = T_Login::Login(modo, tipo, usuario, senha, base);
        EXPECT_TRUE(TAbsDataBase::AguardarSegundoPlano(30000));
        return ok;
    }

    QTemporaryDir pasta;
    QString pastaAntiga;
};

struct Validacao
{
    bool ok = false;
    int id = 0;
    QString usuario, senha, codigo;
};

Validacao validar(QString usuario, QString senha, QString codigo = QString(), TLoginTipo tipo = TLoginTipo::LgnTabela)
{
    Validacao v;
    v.ok = TOtr_Usuario::ValidaUsuario(usuario, senha, codigo, v.id, tipo);
    v.usuario = usuario;
    v.senha = senha;
    v.codigo = codigo;
    return v;
}

// ---------------------------------------------------------------- validation

TEST_F(LoginDb, PasswordsAndCodesOfBothSchemesAreCheckedExactly)
{
    UsuarioHash(1, QStringLiteral("ANA"), QStringLiteral("S3NHA"), QStringLiteral("111"));
    Exec(QStringLiteral("update SYS_USUARIO set CODIGO_VALIDACAO = 'VELHO' where ID = 1"));
    UsuarioHash(2, QStringLiteral("BIA"), QStringLiteral("X"), QStringLiteral("NOVO"));
    UsuarioHash(4, QStringLiteral("DORA"), QStringLiteral("PW"), QString(), 0, 0, QVariant()); // no salt
    UsuarioLegado(5, QStringLiteral("EVA"), QStringLiteral("E1"), QStringLiteral("111"));
    UsuarioHash(6, QStringLiteral("FABIO"), QString());                       // a hash of the empty text
    UsuarioLegado(7, QStringLiteral("GIL"), QString());                        // a legacy empty password

    struct Caso
    {
        const char *nome;
        QString usuario, senha, codigo;
        bool ok;
        int id;
    };
    const Caso casos[] = {
        {"senha certa", "ANA", "S3NHA", "", true, 1},
        {"senha errada", "ANA", "ERRADA", "", false, 0},
        {"letras diferentes", "ANA", "s3nha", "", false, 0},
        {"usuario desconhecido", "ZECA", "S3NHA", "", false, 0},
        {"senha vazia", "ANA", "", "", false, 0},
        {"senha de espacos", "ANA", "   ", "", false, 0},
        {"hash do vazio guardado", "FABIO", "", "", false, 0},
        {"hash do vazio com espacos", "FABIO", "  ", "", false, 0},
        {"legado vazio guardado", "GIL", "", "", false, 0},
        {"sem salt", "DORA", "PW", "", true, 4},
        {"codigo de hash vence o legado de outro", "", "", "111", true, 1},
        {"codigo antigo de conta hash", "", "", "VELHO", false, 0},
        {"codigo de hash", "", "", "NOVO", true, 2},
        {"codigo desconhecido", "", "", "999", false, 0},
        {"texto que tenta virar SQL", "x' or '1'='1", "x' or '1'='1", "", false, 0},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nome);
        const Validacao v = validar(c.usuario, c.senha, c.codigo);
        EXPECT_EQ(v.ok, c.ok);
        EXPECT_EQ(v.id, c.id);
    }
    // A code login hands back the user's name and the stored code.
    const Validacao porCodigo = validar(QString(), QString(), QStringLiteral("NOVO"));
    EXPECT_EQ(porCodigo.usuario, QStringLiteral("BIA"));
    EXPECT_EQ(porCodigo.codigo, TOtr_Usuario::HashCodigo(QStringLiteral("NOVO")));
    // A password login hands back the stored forms.
    const Validacao porSenha = validar(QStringLiteral("ANA"), QStringLiteral("S3NHA"));
    EXPECT_EQ(porSenha.senha, Coluna(1, QStringLiteral("NEW_SENHA")).toString());
    EXPECT_EQ(porSenha.codigo, TOtr_Usuario::HashCodigo(QStringLiteral("111")));
}

TEST_F(LoginDb, ALegacyAccountMovesToTheHashSchemeAndKeepsItsLegacyColumns)
{
    UsuarioLegado(3, QStringLiteral("CAIO"), QStringLiteral("LEGADA"), QStringLiteral("333"));
    const QString senhaLegada = Coluna(3, QStringLiteral("SENHA")).toString();

    const Validacao v = validar(QStringLiteral("CAIO"), QStringLiteral("LEGADA"));
    ASSERT_TRUE(v.ok);
    EXPECT_EQ(v.id, 3);
    // The password login ran the code check with the stored code too: the
    // caller gets the decoded legacy password back.
    EXPECT_EQ(v.senha, QStringLiteral("LEGADA"));
    EXPECT_EQ(v.codigo, QStringLiteral("333"));

    EXPECT_EQ(Coluna(3, QStringLiteral("NEW_TIPO_SENHA")).toInt(), 1);
    const QString salt = Coluna(3, QStringLiteral("NEW_SALT")).toString();
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^[0-9a-f]{9}$")).match(salt).hasMatch()) << salt.toStdString();
    EXPECT_EQ(Coluna(3, QStringLiteral("NEW_SENHA")).toString(), TOtr_Usuario::HashSenha(QStringLiteral("LEGADA"), salt));
    EXPECT_EQ(Coluna(3, QStringLiteral("NEW_CODIGO_VALIDACAO")).toString(), TOtr_Usuario::HashCodigo(QStringLiteral("333")));
    EXPECT_EQ(Coluna(3, QStringLiteral("SENHA")).toString(), senhaLegada);
    EXPECT_EQ(Coluna(3, QStringLiteral("CODIGO_VALIDACAO")).toString(), QStringLiteral("333"));

    // The next logins go through the hash columns.
    const Validacao depois = validar(QStringLiteral("CAIO"), QStringLiteral("LEGADA"));
    EXPECT_TRUE(depois.ok);
    EXPECT_EQ(depois.senha, TOtr_Usuario::HashSenha(QStringLiteral("LEGADA"), salt));
    EXPECT_FALSE(validar(QStringLiteral("CAIO"), QStringLiteral("OUTRA")).ok);
    EXPECT_TRUE(validar(QString(), QString(), QStringLiteral("333")).ok);
}

TEST_F(LoginDb, ALegacyCodeLogsInConvertsAndGivesTheDecodedPassword)
{
    UsuarioLegado(8, QStringLiteral("HUGO"), QStringLiteral("H8"), QStringLiteral("808"));
    const Validacao v = validar(QString(), QString(), QStringLiteral("808"));
    ASSERT_TRUE(v.ok);
    EXPECT_EQ(v.id, 8);
    EXPECT_EQ(v.usuario, QStringLiteral("HUGO"));
    EXPECT_EQ(v.senha, QStringLiteral("H8"));
    EXPECT_EQ(Coluna(8, QStringLiteral("NEW_TIPO_SENHA")).toInt(), 1);
    EXPECT_TRUE(validar(QStringLiteral("HUGO"), QStringLiteral("H8")).ok);
}

TEST_F(LoginDb, TypedPasswordsAndCodesNeverReachTheSqlTrace)
{
    UsuarioLegado(8, QStringLiteral("HUGO"), QStringLiteral("SENHA-CLARA-77"), QStringLiteral("CODIGO-CLARO-42"));
    auto *bd = static_cast<TBaseDadosPadrao *>(TBaseDadosPadrao::BD());
    bd->SetLogGerar(true);
    const int antes = bd->LinhasLog().size();
    EXPECT_TRUE(validar(QString(), QString(), QStringLiteral("CODIGO-CLARO-42")).ok);
    EXPECT_TRUE(validar(QStringLiteral("HUGO"), QStringLiteral("SENHA-CLARA-77")).ok);
    bd->SetLogGerar(false);
    const QStringList linhas = bd->LinhasLog().mid(antes);
    EXPECT_FALSE(linhas.isEmpty());
    // Nor do the hashes the conversion writes.
    const QString salt = Coluna(8, QStringLiteral("NEW_SALT")).toString();
    const QString hashCodigo = TOtr_Usuario::HashCodigo(QStringLiteral("CODIGO-CLARO-42"));
    for (const QString &l : linhas) {
        EXPECT_FALSE(l.contains(QStringLiteral("CODIGO-CLARO-42"))) << l.toStdString();
        EXPECT_FALSE(l.contains(QStringLiteral("SENHA-CLARA-77"))) << l.toStdString();
        EXPECT_FALSE(l.contains(salt)) << l.toStdString();
        EXPECT_FALSE(l.contains(hashCodigo)) << l.toStdString();
    }
}

TEST_F(LoginDb, OlderUserTablesCheckTheirPasswordAsABoundValue)
{
    Exec(QStringLiteral("create table USUARIO (ID integer, NOME varchar(60), SENHA varchar(60))"));
    Exec(QStringLiteral("create table USUARIOS (ID integer, NOME varchar(60), SENHA varchar(60))"));
    Exec(QStringLiteral("insert into USUARIO values (10, 'JOSE', ?)"), {TPF_Criptografia::Criptografar(QStringLiteral("O'K"))});
    Exec(QStringLiteral("insert into USUARIO values (11, 'SEMMAPA', ?)"), {TPF_Criptografia::Criptografar(QStringLiteral("X"))});
    Exec(QStringLiteral("insert into SYS_USUARIO (ID, NOME, STATUS, TIPO, FK_OLD_USER) values (20, 'JOSE', 0, 1, 10)"));
    Exec(QStringLiteral("insert into USUARIOS values (30, 'MARIA', 'segredo')"));

    const Validacao jose = validar(QStringLiteral("JOSE"), QStringLiteral("O'K"), QString(), TLoginTipo::LgnTabelaAntiga);
    EXPECT_TRUE(jose.ok);
    EXPECT_EQ(jose.id, 20);
    EXPECT_EQ(TDadosGerais::Instance()->UsuarioAtual()->OldID, 10);
    EXPECT_FALSE(validar(QStringLiteral("JOSE"), QStringLiteral("x' or '1'='1"), QString(), TLoginTipo::LgnTabelaAntiga).ok);
    EXPECT_FALSE(validar(QStringLiteral("JOSE"), QString(), QString(), TLoginTipo::LgnTabelaAntiga).ok);
    try {
        validar(QStringLiteral("SEMMAPA"), QStringLiteral("X"), QString(), TLoginTipo::LgnTabelaAntiga);
        ADD_FAILURE() << "no exception";
    } catch (const TExceptionValidacao &e) {
        EXPECT_EQ(e.Message(), QStringLiteral("Usuário legado não encontrado! favor informar no cadastro de usuários do kelvor server!"));
    }

    const Validacao maria = validar(QStringLiteral("MARIA"), QStringLiteral("SEGREDO"), QStringLiteral("x"),
                                    TLoginTipo::LgnTabelaBrelo);
    EXPECT_TRUE(maria.ok);
    EXPECT_EQ(maria.id, 30);
    EXPECT_TRUE(maria.codigo.isEmpty());
    EXPECT_EQ(TOtr_Usuario::TipoUsuario(30, TLoginTipo::LgnTabelaBrelo), TUsuarioTipo::UsTp_Administrador);
    EXPECT_EQ(TOtr_Usuario::StatusUsuario(30, TLoginTipo::LgnTabelaBrelo), 0);
}

TEST_F(LoginDb, StatusTypeAndModuleAccessOfTheLoggedUser)
{
    UsuarioHash(1, QStringLiteral("ADM"), QStringLiteral("A"), QString(), 0, 1);
    UsuarioHash(2, QStringLiteral("CAIXA"), QStringLiteral("C"), QString(), 1, 0);
    EXPECT_EQ(TOtr_Usuario::StatusUsuario(2, TLoginTipo::LgnTabela), 1);
    EXPECT_EQ(TOtr_Usuario::TipoUsuario(1, TLoginTipo::LgnTabela), TUsuarioTipo::UsTp_Administrador);
    EXPECT_EQ(TOtr_Usuario::TipoUsuario(2, TLoginTipo::LgnTabela), TUsuarioTipo::UsTp_Usuario);

    QStringList avisos;
    TOtr_Usuario::SetAviso([&](const QString &m) { avisos << m; });
    Exec(QStringLiteral("insert into SYS_MODULO (ID, CODIGO, MODULO) values (1, 'A1B2C', 'TFCAD_CLIENTE')"));
    TUsuarioVO *u = TDadosGerais::Instance()->UsuarioAtual();
    u->ID = 2;
    u->Tipo = TUsuarioTipo::UsTp_Usuario;
    EXPECT_FALSE(TOtr_Usuario::AcessoUsuario(QStringLiteral("A1B2C")));
    EXPECT_EQ(avisos, QStringList{QStringLiteral("Acesso Negado!\nUsuário sem permissão para acessar o Formulário!")});
    Exec(QStringLiteral("insert into SYS_USUARIO_MODULO (ID, FK_USUARIO, FK_MODULO, PERMISSAO) values (1, 2, 1, 0)"));
    TBaseDadosPadrao::BD()->CacheInvalidate(QStringLiteral("SYS_USUARIO_MODULO"));
    EXPECT_TRUE(TOtr_Usuario::AcessoUsuario(QStringLiteral("A1B2C")));
    u->Tipo = TUsuarioTipo::UsTp_Administrador;
    EXPECT_TRUE(TOtr_Usuario::AcessoUsuario(QStringLiteral("OUTRO")));
    EXPECT_EQ(avisos.size(), 1);
    TOtr_Usuario::SetAviso(nullptr);
}

// ---------------------------------------------------------------- login

TEST_F(LoginDb, LoginFillsTheSessionAndStampsTheLastLogin)
{
    Exec(QStringLiteral("insert into CADASTRO (ID, RAZAO_SOCIAL, CHK_VENDEDOR, TIPO_VENDEDOR) values (40, 'Ana Souza', 'S', 1)"));
    UsuarioHash(1, QStringLiteral("ANA"), QStringLiteral("S3NHA"), QString(), 0, 1);
    Exec(QStringLiteral("update SYS_USUARIO set FK_FUNCIONARIO = 40 where ID = 1"));
    UsuarioHash(2, QStringLiteral("INATIVA"), QStringLiteral("S3NHA"), QString(), 1, 0);
    GCfcDatabases()[0].EmpresaDefaultId = 0;
    TDadosGerais::Instance()->SetEmpresaID(7);

    // The right password of an inactive user is still refused.
    EXPECT_FALSE(Entrar(QStringLiteral("INATIVA"), QStringLiteral("S3NHA")));
    EXPECT_EQ(TDadosGerais::Instance()->UsuarioAtual()->ID, 0);
    EXPECT_FALSE(Entrar(QStringLiteral("ANA"), QStringLiteral("ERRADA")));

    ASSERT_TRUE(Entrar(QStringLiteral("ANA"), QStringLiteral("S3NHA")));
    const TUsuarioVO *u = TDadosGerais::Instance()->UsuarioAtual();
    EXPECT_EQ(u->ID, 1);
    EXPECT_EQ(u->OldID, 1);
    EXPECT_EQ(u->Nome, QStringLiteral("ANA"));
    EXPECT_EQ(u->Senha, Coluna(1, QStringLiteral("NEW_SENHA")).toString()); // the stored form, not what was typed
    EXPECT_EQ(u->Tipo, TUsuarioTipo::UsTp_Administrador);
    EXPECT_EQ(u->TipoInt, 1);
    EXPECT_EQ(u->FuncionarioInt, 40);
    EXPECT_TRUE(u->Vendedor);
    EXPECT_EQ(u->TipoVendedor, 1);
    EXPECT_EQ(u->Empresa.toInt(), 7); // no company of its own: the session's
    EXPECT_TRUE(u->CoresID.isNull());
    EXPECT_EQ(TDadosGerais::Instance()->DataBaseIniAlias, QStringLiteral("Demonstração"));
    // No company in the base entry: the session's stays and is the original one.
    EXPECT_EQ(TDadosGerais::Instance()->EmpresaID(), 7);
    EXPECT_EQ(TDadosGerais::Instance()->ConfiguracaoOriginalIniEmpresa, 7);

    EXPECT_FALSE(Coluna(1, QStringLiteral("DATA_HORA_ULTIMO_LOGIN")).isNull());
    EXPECT_EQ(Coluna(1, QStringLiteral("MODULO")).toString(),
              TOtr_Usuario::ValorVerificacao(QStringLiteral("ANA"), QString(), TUsuarioTipo::UsTp_Administrador));

    // A second login in the process keeps the first user as OldID.
    UsuarioHash(3, QStringLiteral("BETO"), QStringLiteral("B"));
    ASSERT_TRUE(Entrar(QStringLiteral("BETO"), QStringLiteral("B")));
    EXPECT_EQ(u->ID, 3);
    EXPECT_EQ(u->OldID, 1);
}

TEST_F(LoginDb, TheBaseDecidesPasswordCompanyAndPostalCodeDatabase)
{
    UsuarioHash(1, QStringLiteral("ANA"), QStringLiteral("S"));
    struct Caso
    {
        const char *nome;
        QString senhaBase;
        QString esperada;
    };
    const Caso casos[] = {
        {"sem senha", QString(), T_Login::SenhaBancoPadrao()},
        {"so espacos", QStringLiteral("   "), T_Login::SenhaBancoPadrao()},
        {"propria", QStringLiteral("outra"), QStringLiteral("outra")},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nome);
        GCfcDatabases()[0].Senha = c.senhaBase;
        ASSERT_TRUE(Entrar(QStringLiteral("ANA"), QStringLiteral("S")));
        EXPECT_EQ(TBaseDadosPadrao::BD()->UltimaConexao().Senha, c.esperada);
        EXPECT_EQ(TBaseDadosPadrao::BD()->UltimaConexao().User, QStringLiteral("SYSDBA"));
    }

    GCfcDatabases()[0].EmpresaDefaultId = 3;
    GCfcDatabases()[0].CEPIP = QStringLiteral("cep.local"); // no path: no postal-code database
    ASSERT_TRUE(Entrar(QStringLiteral("ANA"), QStringLiteral("S")));
    EXPECT_EQ(TDadosGerais::Instance()->EmpresaID(), 3);
    EXPECT_EQ(TDadosGerais::Instance()->ConfiguracaoOriginalIniEmpresa, 3);
    EXPECT_FALSE(TBaseDadosCEP::BD()->Connected());
    EXPECT_TRUE(TBaseDadosCEP::BD()->IsBaseCEP());

    // A base index that is not in the list is a message, not a crash.
    EXPECT_THROW(Entrar(QStringLiteral("ANA"), QStringLiteral("S"), QString(), TLoginTipo::LgnTabela, 5),
                 TExceptionValidacao);
}

TEST_F(LoginDb, ADirectConnectionTakesTheDefaultBaseOrTheLastOne)
{
    TCfcDatabase segunda = GCfcDatabases()[0];
    segunda.Alias = QStringLiteral("Filial");
    GCfcDatabases() << segunda;
    struct Caso
    {
        int baseDefault;
        int indice;
    };
    for (const Caso c : {Caso{2, 1}, Caso{9, 1}, Caso{0, 0}, Caso{1, 0}}) {
        SCOPED_TRACE(c.baseDefault);
        GCfcBaseDefault() = c.baseDefault;
        T_Login::ConectarDireto(0);
        EXPECT_EQ(TDadosGerais::Instance()->IndexBase, c.indice);
        EXPECT_EQ(TDadosGerais::Instance()->UsuarioAtual()->Nome, QStringLiteral("SYSDBA"));
        EXPECT_EQ(TDadosGerais::Instance()->UsuarioAtual()->ID, 0);
        EXPECT_TRUE(TBaseDadosPadrao::BD()->Connected());
    }
}

// ---------------------------------------------------------------- login step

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

// A login form that logs in (or gives up) without a screen.
class FormFalso : public IFormLogin
{
public:
    FormFalso(QStringList *log, std::function<bool()> executar) : FLog(log), FExecutar(std::move(executar)) {}
    void SetLoginTipo(TLoginTipo t) override { *FLog << QStringLiteral("tipo %1").arg(int(t)); }
    void SetCarregaCores(bool c) override { *FLog << QStringLiteral("cores %1").arg(c); }
    void SetModoCodigo(bool c) override { *FLog << QStringLiteral("codigo %1").arg(c); }
    int BaseSelecionada() const override { return 0; }
    bool Executar() override
    {
        *FLog << QStringLiteral("form");
        return FExecutar();
    }

private:
    QStringList *FLog;
    std::function<bool()> FExecutar;
};

TEST_F(LoginDb, TheLoginStepRunsItsEventsAroundTheFormAndSetsTheUserContext)
{
    UsuarioHash(5, QStringLiteral("ADMIN"), QStringLiteral("QUILLON"), QString(), 0, 1);
    T_SysController bus;
    T_SysController::IsConsole = [] { return false; };
    QStringList log;
    T_SysControlled::Create<Marca>(&log, T_SysControlledEvents::SysCntrlldEv_LoginBefore);
    T_SysControlled::Create<Marca>(&log, T_SysControlledEvents::SysCntrlldEv_LoginAfter);

    // As the program's start-up installs it.
    TAbsDataBase::SetUsuarioLogadoProvider([] { return TDadosGerais::Instance()->UsuarioAtual()->ID; });
    bool aceitar = false;
    T_Login::FabricaFormLogin = [&](bool dashboard) -> std::unique_ptr<IFormLogin> {
        log << QStringLiteral("dashboard %1").arg(dashboard);
        return std::make_unique<FormFalso>(&log, [&] { return aceitar && Entrar(QStringLiteral("ADMIN"), QStringLiteral("QUILLON")); });
    };
    EXPECT_FALSE(T_Login::ExecutarLogin(TLoginTipo::LgnTabela, 0));
    EXPECT_EQ(log, (QStringList{"1", "dashboard 0", "tipo 1", "cores 1", "codigo 0", "form"}));

    log.clear();
    aceitar = true;
    GCoresSistema().Tipo = TSysTheme::TSysTheme_Dashboard2;
    ASSERT_TRUE(T_Login::ExecutarLogin(TLoginTipo::LgnTabela, 1));
    EXPECT_EQ(log, (QStringList{"1", "dashboard 1", "tipo 1", "cores 1", "codigo 1", "form", "2"}));
    EXPECT_EQ(TBaseDadosPadrao::BD()
                  ->GetLookup(1, QStringLiteral("1"), QStringLiteral("RDB$DATABASE"),
                              QStringLiteral("rdb$get_context('USER_SESSION', 'USUARIO_ID')"), QString(), nullptr, false)
                  .toInt(),
              5);
    EXPECT_FALSE(TDadosGerais::Instance()->HomologacaoOnly);

    // The direct type shows no form.
    log.clear();
    ASSERT_TRUE(T_Login::ExecutarLogin(TLoginTipo::LgnBancoDadosDireto, 0));
    EXPECT_FALSE(log.contains(QStringLiteral("form")));
    EXPECT_EQ(TDadosGerais::Instance()->UsuarioAtual()->Nome, QStringLiteral("SYSDBA"));

    T_Login::FabricaFormLogin = nullptr;
    TAbsDataBase::SetUsuarioLogadoProvider(nullptr);
    T_SysController::IsConsole = [] { return true; };
}

// ---------------------------------------------------------------- theme

class TemaTest : public LoginDb
{
protected:
    void SetUp() override
    {
        LoginDb::SetUp();
        UsuarioHash(1, QStringLiteral("ANA"), QStringLiteral("S"));
    }
    void LinhaTema(const QString &tabela, int tipo, int tema, const QByteArray &imagem = QByteArray())
    {
        const bool usuario = tabela == QStringLiteral("SYS_CORES");
        Exec(QStringLiteral("insert into %1 (ID, %2 TIPO, TEMA, NOME_TEMA_AVANCADO, COR_TITULO, COR_FUNDO, "
                            "COR_FONT, ESTILO_FONT, MODELO_NAVEGACAO, COR_DESTAQUE, IMAGEM_FUNDO) values "
                            "(1, %3 ?, ?, 'Windows', 111, 222, 333, 'Tahoma', 1, 444, ?)")
                 .arg(tabela, usuario ? QStringLiteral("FK_USUARIO,") : QString(), usuario ? QStringLiteral("1,") : QString()),
             {tipo, tema, imagem.isEmpty() ? QVariant() : QVariant(imagem)});
    }
    QString Tema(const QString &chave)
    {
        return TIniFile(T_Login::ArquivoTema()).ReadString(QStringLiteral("TEMA"), chave, QStringLiteral("<nada>"));
    }
};

TEST_F(TemaTest, WithoutAnyThemeRowTheThemeAndTheFileStayAsTheyWere)
{
    GCoresSistema().CorTitulo = 0x123456;
    ASSERT_TRUE(Entrar(QStringLiteral("ANA"), QStringLiteral("S")));
    EXPECT_EQ(GCoresSistema().CorTitulo, 0x123456u);
    EXPECT_FALSE(QFile::exists(T_Login::ArquivoTema()));
}

TEST_F(TemaTest, AUserWithoutARowGetsTheCompanyTheme)
{
    LinhaTema(QStringLiteral("SYS_CORES_PARAMETROS"), 0, 4);
    ASSERT_TRUE(Entrar(QStringLiteral("ANA"), QStringLiteral("S")));
    const TCoresSistema &c = GCoresSistema();
    EXPECT_EQ(c.Tipo, TSysTheme::TSysTheme_Padrao);
    EXPECT_EQ(c.CorTitulo, 111u);
    EXPECT_EQ(c.CorFundo, 222u);
    EXPECT_EQ(c.CorFont, 333u);
    EXPECT_EQ(c.CorDestaque, 444u);
    EXPECT_EQ(c.CorCard, 0xFFFFFFu);
    EXPECT_EQ(c.FontName, QStringLiteral("Tahoma"));
    EXPECT_EQ(c.ThemaAvancado, QStringLiteral("Windows"));
    EXPECT_EQ(c.ModeloNavegacao, TNavegacao::TNav_Lista);
    EXPECT_TRUE(c.Flat);
    EXPECT_EQ(Tema(QStringLiteral("TIPO")), QStringLiteral("4"));
    EXPECT_EQ(Tema(QStringLiteral("UTILIZA_DASHBOARD_2")), QStringLiteral("N"));
    EXPECT_EQ(Tema(QStringLiteral("UTILIZA_TOUCH_NEW")), QStringLiteral("N"));
}

TEST_F(TemaTest, TheLoadedThemeIsAnnouncedOnceForTheScreensThatDeriveColoursFromIt)
{
    LinhaTema(QStringLiteral("SYS_CORES_PARAMETROS"), 0, 4);
    QList<quint32> anunciados;
    T_Login::AoCarregarCores = [&] { anunciados << GCoresSistema().CorDestaque; };
    const bool entrou = Entrar(QStringLiteral("ANA"), QStringLiteral("S"));
    T_Login::AoCarregarCores = nullptr;
    ASSERT_TRUE(entrou);
    EXPECT_EQ(anunciados, QList<quint32>{444u});
}

TEST_F(TemaTest, ADashboardRowWithAClassicThemeTakesTheDefaultDashboardTheme)
{
    // The user's own row wins over the company's.
    LinhaTema(QStringLiteral("SYS_CORES_PARAMETROS"), 0, 2);
    LinhaTema(QStringLiteral("SYS_CORES"), 3, 5);
    ASSERT_TRUE(Entrar(QStringLiteral("ANA"), QStringLiteral("S")));
    const TCoresSistema &c = GCoresSistema();
    const TCoresSistema &ocean = TTemasSistema::Tema(13);
    EXPECT_EQ(c.Tipo, TSysTheme::TSysTheme_Dashboard2);
    EXPECT_EQ(c.CorTitulo, ocean.CorTitulo);
    EXPECT_EQ(c.CorFocoEdit, ocean.CorFocoEdit);
    EXPECT_EQ(c.FontName, ocean.FontName);
    EXPECT_EQ(Tema(QStringLiteral("TIPO")), QStringLiteral("13"));
    EXPECT_EQ(Tema(QStringLiteral("UTILIZA_DASHBOARD_2")), QStringLiteral("S"));
}

TEST_F(TemaTest, CustomColoursWriteThemeZeroAndTheBackgroundPictureIsLoaded)
{
    QImage figura(4, 3, QImage::Format_RGB32);
    figura.fill(Qt::darkBlue);
    QByteArray jpeg;
    QBuffer buffer(&jpeg);
    buffer.open(QIODevice::WriteOnly);
    ASSERT_TRUE(figura.save(&buffer, "JPEG"));
    LinhaTema(QStringLiteral("SYS_CORES"), 0, -1, jpeg);
    ASSERT_TRUE(Entrar(QStringLiteral("ANA"), QStringLiteral("S")));
    EXPECT_EQ(Tema(QStringLiteral("TIPO")), QStringLiteral("0"));
    EXPECT_EQ(Tema(QStringLiteral("UTILIZA_DASHBOARD_2")), QStringLiteral("<nada>"));
    ASSERT_TRUE(GCoresSistema().ImagemInicial);
    EXPECT_EQ(GCoresSistema().ImagemInicial->size(), QSize(4, 3));
}

TEST(TemasSistema, ClassicAndDashboardEntriesAreWhereTheRowsExpectThem)
{
    EXPECT_EQ(TTemasSistema::Tema(0).Descricao, QStringLiteral("Clássico Kelvor"));
    EXPECT_EQ(TTemasSistema::Tema(0).CorTitulo, 0xDF9C74u);
    EXPECT_EQ(TTemasSistema::Tema(12).Descricao, QStringLiteral("Clássico Farmacia"));
    EXPECT_EQ(TTemasSistema::Tema(13).Descricao, QStringLiteral("Ocean Blue"));
    EXPECT_EQ(TTemasSistema::Tema(25).Descricao, QStringLiteral("Volcano"));
    for (int i = 0; i < TTemasSistema::Quantidade; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(TTemasSistema::IsDashboard(i), i >= 13);
        if (i >= 13) // a dashboard theme defines every role it is copied from
            EXPECT_NE(TTemasSistema::Tema(i).CorFontTitulo, TTemasSistema::Tema(i).CorTitulo);
    }
    EXPECT_FALSE(TTemasSistema::IsDashboard(26));
    EXPECT_FALSE(TTemasSistema::IsDashboard(-1));
}

TEST(ValorVerificacao, IsTwoDigitsThatFollowNameAndType)
{
    const QString a = TOtr_Usuario::ValorVerificacao(QStringLiteral("ADMIN"), QString(), TUsuarioTipo::UsTp_Administrador);
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^\\d\\d$")).match(a).hasMatch());
    EXPECT_EQ(a, TOtr_Usuario::ValorVerificacao(QStringLiteral("ADMIN"), QString(), TUsuarioTipo::UsTp_Administrador));
    EXPECT_NE(TOtr_Usuario::ValorVerificacao(QStringLiteral("ADMIN"), QString(), TUsuarioTipo::UsTp_Usuario), a);
}

} // namespace
