// The permission decision on a real base: rights rows written by the test,
// the rights cache of a configuration object of the test's own, the
// supervisor confirmation through a scripted secondary login.

#include "access/TPF_ControleUsuario.h"
#include "access/TOtr_Usuario.h"
#include "access/TPermissaoMapeada.h"
#include "access/TSysModulos.h"
#include "access/T_LoginSecundario.h"

#include "core/config/TSysCfg.h"
#include "core/config/TSysCfgLoader.h"
#include "core/data/TBaseDadosPadrao.h"
#include "core/entity/TBase.h"
#include "core/types/Exceptions.h"
#include "core/types/TDadosGerais.h"

#include "tests/support/DatabaseTest.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

const QString kNaoNaBase = QStringLiteral("Modulo não encontrado na Base de Dados, contate a KELVOR SISTEMAS");
const QString kNaoNaLista = QStringLiteral("Modulo não encontrado na Lista, contate a KELVOR SISTEMAS");

TSysModulo modulo(const QString &nome)
{
    TSysModulo m;
    m.MODULO = nome;
    return m;
}

// Users: 1 administrator, 2 user with rights on TfCad_Cliente (access yes,
// new no, edit login, delete not applicable) and TfCad_Comanda (access
// login), none on TfCad_Fornecedor; 3 inactive administrator; 4 user whose
// own edit right on TfCad_Cliente is yes; 5 user whose own is login again;
// 6 inactive user with edit yes.
class PermissaoDb : public DatabaseTest
{
protected:
    void SetUp() override
    {
        DatabaseTest::SetUp();
        ASSERT_TRUE(TBaseDadosPadrao::BD()->Conectar(Conexao()));
        for (const char *tabela : {"SYS_USUARIO", "SYS_MODULO", "SYS_USUARIO_MODULO"})
            TBaseDadosPadrao::BD()->CacheInvalidate(QString::fromLatin1(tabela));
        Exec("insert into SYS_MODULO (ID, MODULO) values (1, 'TfCad_Cliente')");
        Exec("insert into SYS_MODULO (ID, MODULO) values (2, 'TfCad_Comanda')");
        Exec("insert into SYS_MODULO (ID, MODULO) values (3, 'TfCad_Fornecedor')");
        Exec("insert into SYS_USUARIO (ID, NOME, TIPO, STATUS) values (1, 'ADM', 1, 0)");
        Exec("insert into SYS_USUARIO (ID, NOME, TIPO, STATUS) values (2, 'CAIXA', 0, 0)");
        Exec("insert into SYS_USUARIO (ID, NOME, TIPO, STATUS) values (3, 'ADM2', 1, 1)");
        Exec("insert into SYS_USUARIO (ID, NOME, TIPO, STATUS) values (4, 'GERENTE', 0, 0)");
        Exec("insert into SYS_USUARIO (ID, NOME, TIPO, STATUS) values (5, 'SUPERVISOR', 0, 0)");
        Exec("insert into SYS_USUARIO (ID, NOME, TIPO, STATUS) values (6, 'ANTIGO', 0, 1)");
        Direitos(1, 2, 1, 0, 1, 2, 3);
        Direitos(2, 2, 2, 2, 2, 2, 2);
        Direitos(3, 4, 1, 0, 0, 0, 0);
        Direitos(4, 5, 1, 0, 0, 2, 0);
        Direitos(5, 6, 1, 0, 0, 0, 0);
        NovaConfiguracao();
        ConfiguracaoOriginal = TPF_ControleUsuario::Configuracao;
        TPF_ControleUsuario::Configuracao = [this] { return Cfg.get(); };
        TPF_ControleUsuario::Aviso = [this](const QString &t) { Avisos << t; };
        TPF_ControleUsuario::MensagemErro = [this](const QString &t) { Erros << t; };
        T_LoginSecundario::ExecutarModulo = [this](const TSysModulo &m, const QString &caption, const QString &u) {
            Pedidos << caption + QStringLiteral(" ") + m.MODULO.toString() + QStringLiteral(" [") + u
                           + QStringLiteral("]");
            return Confirmador;
        };
        TDadosGerais::Instance()->UsuarioAtual()->ID = 2;
    }
    void TearDown() override
    {
        TPF_ControleUsuario::Configuracao = ConfiguracaoOriginal;
        TPF_ControleUsuario::Aviso = nullptr;
        TPF_ControleUsuario::MensagemErro = nullptr;
        T_LoginSecundario::ExecutarModulo = nullptr;
        T_LoginSecundario::ExecutarCredenciais = nullptr;
        TDadosGerais::Instance()->UsuarioAtual()->ID = 0;
        Loader.reset();
        Cfg.reset();
        TBaseDadosPadrao::BD()->Desconectar();
        DatabaseTest::TearDown();
    }

    void Exec(const char *sql) { BD->ExecuteSQL(nullptr, QString::fromUtf8(sql)); }
    void Direitos(int id, int usuario, int modulo, int a, int n, int e, int x)
    {
        BD->ExecuteSQL(nullptr,
                       QStringLiteral("insert into SYS_USUARIO_MODULO (ID, FK_USUARIO, FK_MODULO, PERMISSAO, "
                                      "PERMISSAO_NOVO, PERMISSAO_EDITAR, PERMISSAO_EXCLUIR) values (?, ?, ?, ?, ?, ?, ?)"),
                       {id, usuario, modulo, a, n, e, x});
    }
    void NovaConfiguracao()
    {
        Loader.reset();
        Cfg = std::make_unique<TSysCfg>();
        Loader.reset(TBase::Criar<TSysCfgLoader>(nullptr, TBaseDadosPadrao::BD()));
        Cfg->onLoadUsuario = [this](TSysCfgAncestralLista *u, int id) { Loader->LoadUsuario(u, id); };
    }

    std::function<TSysCfg *()> ConfiguracaoOriginal;
    std::unique_ptr<TSysCfg> Cfg;
    std::unique_ptr<TSysCfgLoader> Loader;
    QStringList Avisos, Erros, Pedidos;
    int Confirmador = 0;
};


TEST_F(PermissaoDb, TheFullDecisionByUserRightKindAndConfirmation)
{
    struct Caso
    {
        const char *nome;
        int usuario;
        const char *modulo;
        TPermissaoTipo tipo;
        bool permicaoAdmin, superAdmin;
        int confirmador;
        bool esperado;
        int pedidos;       // secondary logins shown
        QStringList avisos;
        TSysPermicao resultado;
        int admin;
    };
    using enum TPermissaoTipo;
    using enum TSysPermicao;
    const Caso casos[] = {
        {"administrator, module in no table", 1, "FuncNaoExiste", TPrmssTp_Excluir, true, false, 0, true, 0, {}, SysPerc_Sim, 0},
        {"access yes", 2, "TfCad_Cliente", TPrmssTp_Acesso, true, false, 0, true, 0, {}, SysPerc_Sim, 0},
        {"names compare upper-cased", 2, "TFCAD_CLIENTE", TPrmssTp_Acesso, true, false, 0, true, 0, {}, SysPerc_Sim, 0},
        {"new no", 2, "TfCad_Cliente", TPrmssTp_Novo, true, false, 0, false, 0, {}, SysPerc_Nao, 0},
        {"delete not applicable", 2, "TfCad_Cliente", TPrmssTp_Excluir, true, false, 0, true, 0, {}, SysPerc_NaoSeAplica, 0},
        {"no rights row", 2, "TfCad_Fornecedor", TPrmssTp_Acesso, true, false, 0, false, 0, {}, SysPerc_Nao, 0},
        {"login with super admin", 2, "TfCad_Cliente", TPrmssTp_Editar, true, true, 0, true, 0, {}, SysPerc_Login, 0},
        {"login without admin confirmation", 2, "TfCad_Cliente", TPrmssTp_Editar, false, false, 1, false, 0, {}, SysPerc_Login, 0},
        {"login cancelled", 2, "TfCad_Cliente", TPrmssTp_Editar, true, false, 0, false, 1, {}, SysPerc_Login, 0},
        {"confirmed by an administrator", 2, "TfCad_Cliente", TPrmssTp_Editar, true, false, 1, true, 1, {}, SysPerc_Login, 1},
        {"confirmer inactive administrator", 2, "TfCad_Cliente", TPrmssTp_Editar, true, false, 3, false, 1,
         {QStringLiteral("Usuário inativo!")}, SysPerc_Nao, 0},
        {"confirmer whose own right is yes", 2, "TfCad_Cliente", TPrmssTp_Editar, true, false, 4, true, 1, {}, SysPerc_Login, 4},
        {"confirmer whose own right is login", 2, "TfCad_Cliente", TPrmssTp_Editar, true, false, 5, false, 1, {}, SysPerc_Login, 0},
        {"confirmer without a row", 2, "TfCad_Cliente", TPrmssTp_Editar, true, false, 2, false, 1, {}, SysPerc_Login, 0},
        {"confirmer inactive user", 2, "TfCad_Cliente", TPrmssTp_Editar, true, false, 6, false, 1,
         {QStringLiteral("Usuário inativo!")}, SysPerc_Nao, 0},
        {"module not in the cache", 2, "TfCad_Inexistente", TPrmssTp_Acesso, true, false, 0, false, 0, {kNaoNaBase}, SysPerc_Nao, 0},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nome);
        Avisos.clear();
        Pedidos.clear();
        Confirmador = c.confirmador;
        const TSysModulo m = modulo(QString::fromLatin1(c.modulo));
        EXPECT_EQ(TPF_ControleUsuario::Permissao(c.usuario, m, c.permicaoAdmin, c.superAdmin, c.tipo), c.esperado);
        EXPECT_EQ(Pedidos.size(), c.pedidos);
        EXPECT_EQ(Avisos, c.avisos);
        const TPermissaoUltimaDados u = TPF_ControleUsuario::UltimaPermissao();
        EXPECT_EQ(u.FUser, c.usuario);
        EXPECT_EQ(u.FModulo.MODULO.toString(), m.MODULO.toString());
        if (c.usuario != 1)
            EXPECT_EQ(u.FResult, c.resultado);
        EXPECT_EQ(u.FUserAdmin, c.admin);
    }
}

TEST_F(PermissaoDb, TheLastCheckIsAComponentOfTheThreadsDatabase)
{
    TPF_ControleUsuario::Permissao(2, modulo(QStringLiteral("TfCad_Cliente")));
    QObject *ultima = nullptr;
    for (QObject *filho : TBaseDadosPadrao::BD()->children())
        if (filho->objectName() == QStringLiteral("FUltimaPermicao"))
            ultima = filho;
    ASSERT_NE(ultima, nullptr);
    TPF_ControleUsuario::Permissao(2, modulo(QStringLiteral("TfCad_Comanda")), true, true,
                                   TPermissaoTipo::TPrmssTp_Acesso);
    int quantos = 0;
    for (QObject *filho : TBaseDadosPadrao::BD()->children())
        quantos += filho->objectName() == QStringLiteral("FUltimaPermicao");
    EXPECT_EQ(quantos, 1);
    EXPECT_EQ(TPF_ControleUsuario::UltimaPermissao().FModulo.MODULO.toString(), QStringLiteral("TfCad_Comanda"));
}

TEST_F(PermissaoDb, TheShortOverloadsAskForTheLoggedUserWithTheAdministratorsLogin)
{
    // Access of TfCad_Comanda needs a login: the one-argument form asks.
    EXPECT_FALSE(TPF_ControleUsuario::Permissao(modulo(QStringLiteral("TfCad_Comanda"))));
    EXPECT_EQ(Pedidos, QStringList{QStringLiteral("Login: ADMINISTRADOR TfCad_Comanda []")});
    Confirmador = 1;
    EXPECT_TRUE(TPF_ControleUsuario::Permissao(modulo(QStringLiteral("TfCad_Cliente")), TPermissaoTipo::TPrmssTp_Editar));
    EXPECT_FALSE(TPF_ControleUsuario::Permissao(4, modulo(QStringLiteral("TfCad_Comanda"))));
    EXPECT_TRUE(TPF_ControleUsuario::Permissao(1, modulo(QStringLiteral("TfCad_Comanda"))));
}

TEST_F(PermissaoDb, WithoutAConfigurationTheCheckRefusesAndSaysWhy)
{
    TPF_ControleUsuario::Configuracao = [] { return nullptr; };
    EXPECT_FALSE(TPF_ControleUsuario::Permissao(modulo(QStringLiteral("TfCad_Cliente"))));
    EXPECT_EQ(Avisos, QStringList{QStringLiteral("Configuração do sistema não carregada.")});
    EXPECT_EQ(TPF_ControleUsuario::PermissaoTipo(modulo(QStringLiteral("TfCad_Cliente"))), TSysPermicao::SysPerc_Nao);
}

TEST_F(PermissaoDb, WithoutADialogTheLoginRightIsRefused)
{
    T_LoginSecundario::ExecutarModulo = nullptr;
    EXPECT_FALSE(TPF_ControleUsuario::Permissao(modulo(QStringLiteral("TfCad_Comanda"))));
    EXPECT_TRUE(Avisos.isEmpty());
}

TEST_F(PermissaoDb, TheStoredRightComesBackUnconfirmed)
{
    using enum TSysPermicao;
    EXPECT_EQ(TPF_ControleUsuario::PermissaoTipo(2, modulo(QStringLiteral("TfCad_Cliente")), TPermissaoTipo::TPrmssTp_Editar),
              SysPerc_Login);
    EXPECT_EQ(TPF_ControleUsuario::PermissaoTipo(modulo(QStringLiteral("TfCad_Cliente")), TPermissaoTipo::TPrmssTp_Excluir),
              SysPerc_NaoSeAplica);
    EXPECT_EQ(TPF_ControleUsuario::PermissaoTipo(modulo(QStringLiteral("TfCad_Comanda"))), SysPerc_Login);
    EXPECT_EQ(TPF_ControleUsuario::PermissaoTipo(1, modulo(QStringLiteral("Qualquer")), TPermissaoTipo::TPrmssTp_Novo),
              SysPerc_Sim);
    EXPECT_TRUE(Pedidos.isEmpty());
    EXPECT_EQ(TPF_ControleUsuario::PermissaoTipo(modulo(QStringLiteral("TfCad_Inexistente"))), SysPerc_Nao);
    EXPECT_EQ(Erros, QStringList{kNaoNaBase});
}

TEST_F(PermissaoDb, ARightChangedInTheBaseKeepsItsValueInTheSameConfiguration)
{
    const TSysModulo cliente = modulo(QStringLiteral("TfCad_Cliente"));
    EXPECT_FALSE(TPF_ControleUsuario::Permissao(cliente, TPermissaoTipo::TPrmssTp_Novo));
    Exec("update SYS_USUARIO_MODULO set PERMISSAO_NOVO = 0 where ID = 1");
    EXPECT_FALSE(TPF_ControleUsuario::Permissao(cliente, TPermissaoTipo::TPrmssTp_Novo));
    NovaConfiguracao();
    EXPECT_TRUE(TPF_ControleUsuario::Permissao(cliente, TPermissaoTipo::TPrmssTp_Novo));
}

TEST_F(PermissaoDb, NameOverloadsLookTheModuleUpInTheList)
{
    const QList<TSysModulo> &lista = GSysModulos();
    EXPECT_TRUE(TPF_ControleUsuario::Permissao(QStringLiteral("tfcad_cliente"), lista));
    EXPECT_FALSE(TPF_ControleUsuario::Permissao(QStringLiteral("TfCad_NaoCompilado"), lista));
    EXPECT_EQ(Erros, QStringList{kNaoNaLista});
    EXPECT_TRUE(Avisos.isEmpty());
    EXPECT_TRUE(TPF_ControleUsuario::Permissao(1, QStringLiteral("TfCad_Fornecedor"), lista));
    EXPECT_FALSE(TPF_ControleUsuario::Permissao(2, QStringLiteral("TfCad_Fornecedor"), lista));

    try {
        TPF_ControleUsuario::ProcuraModulo(QStringLiteral("TfCad_NaoCompilado"), lista);
        ADD_FAILURE() << "no exception";
    } catch (const TExceptionRecursoNaoDisponivel &e) {
        EXPECT_EQ(e.Message(), kNaoNaLista);
    }
    const TSysModulo vazio = TPF_ControleUsuario::ProcuraModulo(QStringLiteral("TfCad_Cliente"), QList<TSysModulo>());
    EXPECT_TRUE(vazio.MODULO.toString().isEmpty());
    EXPECT_EQ(int(vazio.SISTEMA), 0);
    EXPECT_TRUE(TPF_ControleUsuario::ModuloExiste(QStringLiteral("TFCAD_COMANDA"), lista));
    EXPECT_FALSE(TPF_ControleUsuario::ModuloExiste(QStringLiteral("TfCad_NaoCompilado"), lista));
}

TEST_F(PermissaoDb, TheScreenCheckLetsExemptClassesThroughAndSaysAccessRestricted)
{
    EXPECT_TRUE(TPF_ControleUsuario::PermissaoClasse(QStringLiteral("TfRel_Visualizador")));
    EXPECT_TRUE(TPF_ControleUsuario::PermissaoClasse(QStringLiteral("TfCad_Cliente")));
    EXPECT_TRUE(Avisos.isEmpty());
    EXPECT_FALSE(TPF_ControleUsuario::PermissaoClasse(QStringLiteral("TfCad_Fornecedor")));
    EXPECT_EQ(Avisos, QStringList{QStringLiteral("ACESSO RESTRITO!")});
    Avisos.clear();
    EXPECT_FALSE(TPF_ControleUsuario::PermissaoClasse(QStringLiteral("TfCad_NaoCompilado")));
    EXPECT_EQ(Erros, QStringList{kNaoNaLista});
    EXPECT_EQ(Avisos, QStringList{QStringLiteral("ACESSO RESTRITO!")});
}

TEST_F(PermissaoDb, AModuleReadFromTheBaseMatchesTheTrimmedNameExactly)
{
    Exec("insert into SYS_MODULO (ID, MODULO, DESCRICAO, TIPO, GRUPO, SUBGRUPO, SISTEMA, PERMISSAO_MODULO, "
         "PERMISSOES_REFERENCIADAS) values (10, ' FuncControleEntrega ', 'CONTROLE DE ENTREGA', 2, 6, 4, '[0][7]', 1, "
         "'TfMov_PedidoEntrega')");
    const TSysModulo m = TPF_ControleUsuario::ProcuraModulo(QStringLiteral("FuncControleEntrega"));
    EXPECT_EQ(m.MODULO.toString(), QStringLiteral("FuncControleEntrega"));
    EXPECT_EQ(m.DESCRICAO.toString(), QStringLiteral("CONTROLE DE ENTREGA"));
    EXPECT_EQ(m.TIPO, TTipoModulo::TpMdl_Funcao);
    EXPECT_EQ(m.GRUPO, TTipoModuloGrupo::TpMdlGrp_Movimentacao);
    EXPECT_EQ(m.SUBGRUPO, TTipoModuloSubGrupo::TpMdlSbGrp_Vendas);
    EXPECT_EQ(m.PERMISSAO, TTipoModuloPermissao::PrmssMdl_Acesso_Novo_Editar_Excluir);
    EXPECT_EQ(m.REFERENTE, QStringLiteral("TfMov_PedidoEntrega"));
    EXPECT_EQ(int(m.SISTEMA), 0);
    EXPECT_TRUE(TPF_ControleUsuario::ProcuraModulo(QStringLiteral("FUNCCONTROLEENTREGA")).MODULO.toString().isEmpty());

    // A mapped class is asked for under its module, in the base and in lists.
    TPermissaoEspecial::SetInstance(QStringLiteral("TfMov_PedidoEntregaTeste"), QStringLiteral("FuncControleEntrega"));
    TPermissaoEspecial::SetInstance(QStringLiteral("TfMov_PedidoEntregaTeste"), QStringLiteral("TfCad_Cliente"));
    EXPECT_EQ(TPermissaoEspecial::GetPermissaoEspecial(QStringLiteral("tfmov_pedidoentregateste")),
              QStringLiteral("FuncControleEntrega"));
    EXPECT_EQ(TPF_ControleUsuario::ProcuraModulo(QStringLiteral("TfMov_PedidoEntregaTeste")).MODULO.toString(),
              QStringLiteral("FuncControleEntrega"));
    EXPECT_FALSE(TPF_ControleUsuario::ModuloExiste(QStringLiteral("TfMov_PedidoEntregaTeste"), GSysModulos()));
    EXPECT_FALSE(TPF_ControleUsuario::PermissaoClasse(QStringLiteral("TfMov_PedidoEntregaTeste")));
    EXPECT_EQ(Erros, QStringList{kNaoNaLista});

    TPermissaoEspecial::SetInstance(QStringLiteral("TfCad_ClienteMapeado"), QStringLiteral("TfCad_Comanda"));
    EXPECT_EQ(TPF_ControleUsuario::ProcuraModulo(QStringLiteral("TfCad_ClienteMapeado"), GSysModulos()).MODULO.toString(),
              QStringLiteral("TfCad_Comanda"));
    EXPECT_EQ(TPermissaoEspecial::GetPermissaoEspecial(QStringLiteral("TfSemMapa")), QStringLiteral("TfSemMapa"));
}

TEST_F(PermissaoDb, SupervisorConfirmationsNeedTheInstallationsPair)
{
    const auto superOriginal = TPF_ControleUsuario::CredenciaisSuperAdministrador;
    const auto conflitoOriginal = TPF_ControleUsuario::CredenciaisAdministradorConflito;
    QStringList pedidos;
    T_LoginSecundario::ExecutarCredenciais = [&](const QString &c, const QString &u, const QString &s,
                                                 const QString &codigo) {
        pedidos << QStringList{c, u, s, codigo}.join(u'|');
        return true;
    };
    // An installation that has not set the pair accepts nobody and asks nothing.
    TPF_ControleUsuario::CredenciaisSuperAdministrador = [] { return QStringList{QString(), QString()}; };
    TPF_ControleUsuario::CredenciaisAdministradorConflito = [] { return QStringList{QStringLiteral("CONFLITO"), QStringLiteral(" ")}; };
    EXPECT_FALSE(TPF_ControleUsuario::PermissaoAdministrador());
    EXPECT_FALSE(TPF_ControleUsuario::PermissaoAdministradorConflito());
    EXPECT_TRUE(pedidos.isEmpty());

    TPF_ControleUsuario::CredenciaisSuperAdministrador = [] { return QStringList{QStringLiteral("SUPER"), QStringLiteral("S3")}; };
    TPF_ControleUsuario::CredenciaisAdministradorConflito = [] { return QStringList{QStringLiteral("CONFLITO"), QStringLiteral("C4")}; };
    EXPECT_TRUE(TPF_ControleUsuario::PermissaoAdministrador());
    EXPECT_TRUE(TPF_ControleUsuario::PermissaoAdministradorConflito());
    EXPECT_EQ(pedidos, (QStringList{QStringLiteral("Login: Super Administrador|SUPER|S3|"),
                                    QStringLiteral("Login: Administrador de Conflitos|CONFLITO|C4|")}));
    TPF_ControleUsuario::CredenciaisSuperAdministrador = superOriginal;
    TPF_ControleUsuario::CredenciaisAdministradorConflito = conflitoOriginal;

    // The pairs are settings of the installation, with nothing built in.
    pedidos.clear();
    qunsetenv("KELVOR_SUPER_ADMIN_USUARIO");
    qunsetenv("KELVOR_SUPER_ADMIN_SENHA");
    EXPECT_FALSE(TPF_ControleUsuario::PermissaoAdministrador());
    qputenv("KELVOR_SUPER_ADMIN_USUARIO", "CHEFE");
    qputenv("KELVOR_SUPER_ADMIN_SENHA", "X9");
    EXPECT_TRUE(TPF_ControleUsuario::PermissaoAdministrador());
    qunsetenv("KELVOR_SUPER_ADMIN_USUARIO");
    qunsetenv("KELVOR_SUPER_ADMIN_SENHA");
    EXPECT_EQ(pedidos, QStringList{QStringLiteral("Login: Super Administrador|CHEFE|X9|")});
    T_LoginSecundario::ExecutarCredenciais = nullptr;
}

} // namespace
