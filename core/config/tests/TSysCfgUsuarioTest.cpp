// A user's module rights, loaded from the database on the first request.

#include "core/config/TSysCfg.h"
#include "core/config/TSysCfgLoader.h"
#include "core/config/TSysCfgUsuarios.h"
#include "core/data/TAbsDataBase.h"
#include "core/types/Exceptions.h"
#include "tests/support/DatabaseTest.h"

#include <memory>

namespace {

class SysCfgUsuarioTest : public DatabaseTest
{
protected:
    void SetUp() override
    {
        DatabaseTest::SetUp();
        Executar("insert into SYS_MODULO (ID, MODULO) values (1, 'TfCadProduto')");
        Executar("insert into SYS_MODULO (ID, MODULO) values (2, 'TfCadCliente')");
        Executar("insert into SYS_USUARIO (ID, NOME, TIPO) values (10, 'adm', 1)");
        Executar("insert into SYS_USUARIO (ID, NOME, TIPO) values (11, 'ana', 0)");
        Loader.reset(TBase::Criar<TSysCfgLoader>(nullptr, BD));
        Cfg.onLoadUsuario = [this](TSysCfgAncestralLista *u, int id) {
            ++Chamadas;
            Loader->LoadUsuario(u, id);
        };
    }

    void TearDown() override
    {
        Loader.reset();
        DatabaseTest::TearDown();
    }

    void Executar(const char *sql) { BD->ExecuteSQL(nullptr, QString::fromUtf8(sql)); }

    TSysCfg Cfg;
    std::unique_ptr<TSysCfgLoader> Loader;
    int Chamadas = 0;
};

TRecPermissoes direitos(TSysPermicao a, TSysPermicao n, TSysPermicao e, TSysPermicao x)
{
    TRecPermissoes r;
    r.Acesso = a;
    r.Novo = n;
    r.Editar = e;
    r.Excluir = x;
    return r;
}

bool operator==(const TRecPermissoes &a, const TRecPermissoes &b)
{
    return a.Acesso == b.Acesso && a.Novo == b.Novo && a.Editar == b.Editar && a.Excluir == b.Excluir;
}

TEST_F(SysCfgUsuarioTest, AnAdministratorHasNoModuleList)
{
    TSysCfgUsuarios *u = Cfg.Usuario(10);
    EXPECT_EQ(u->UsuarioTipo, TUsuarioTipo::UsTp_Administrador);
    EXPECT_TRUE(u->PermissaoLista.isEmpty());
    EXPECT_FALSE(Loader->Transaction()->InTransaction());
}

TEST_F(SysCfgUsuarioTest, AUserWithoutRowsHasEveryModuleDenied)
{
    TSysCfgUsuarios *u = Cfg.Usuario(11);
    EXPECT_EQ(u->UsuarioTipo, TUsuarioTipo::UsTp_Usuario);
    const TRecPermissoes nao = direitos(TSysPermicao::SysPerc_Nao, TSysPermicao::SysPerc_Nao,
                                        TSysPermicao::SysPerc_Nao, TSysPermicao::SysPerc_Nao);
    ASSERT_EQ(u->PermissaoLista.size(), 2);
    EXPECT_TRUE(u->PermissaoLista.value(QStringLiteral("TFCADPRODUTO")) == nao);
    EXPECT_TRUE(u->PermissaoLista.value(QStringLiteral("TFCADCLIENTE")) == nao);
}

TEST_F(SysCfgUsuarioTest, RightsComeFromTheUsersRowsAndNullReadsNo)
{
    Executar("insert into SYS_USUARIO_MODULO (ID, FK_USUARIO, FK_MODULO, PERMISSAO, PERMISSAO_NOVO, PERMISSAO_EDITAR, "
             "PERMISSAO_EXCLUIR) values (1, 11, 1, 0, 2, NULL, 3)");
    Executar("insert into SYS_USUARIO_MODULO (ID, FK_USUARIO, FK_MODULO, PERMISSAO) values (2, 10, 2, 0)");
    TSysCfgUsuarios *u = Cfg.Usuario(11);
    EXPECT_TRUE(u->PermissaoLista.value(QStringLiteral("TFCADPRODUTO"))
                == direitos(TSysPermicao::SysPerc_Sim, TSysPermicao::SysPerc_Login, TSysPermicao::SysPerc_Nao,
                            TSysPermicao::SysPerc_NaoSeAplica));
    // Another user's row does not leak.
    EXPECT_EQ(u->PermissaoLista.value(QStringLiteral("TFCADCLIENTE")).Acesso, TSysPermicao::SysPerc_Nao);
}

TEST_F(SysCfgUsuarioTest, ModuleNamesThatDifferOnlyInCaseKeepTheFirstRow)
{
    Executar("insert into SYS_MODULO (ID, MODULO) values (3, 'TFCADPRODUTO')");
    Executar("insert into SYS_USUARIO_MODULO (ID, FK_USUARIO, FK_MODULO, PERMISSAO) values (1, 11, 1, 0)");
    Executar("insert into SYS_USUARIO_MODULO (ID, FK_USUARIO, FK_MODULO, PERMISSAO) values (2, 11, 3, 2)");
    TSysCfgUsuarios *u = Cfg.Usuario(11);
    EXPECT_EQ(u->PermissaoLista.size(), 2);
    EXPECT_EQ(u->PermissaoLista.value(QStringLiteral("TFCADPRODUTO")).Acesso, TSysPermicao::SysPerc_Sim);
}

TEST_F(SysCfgUsuarioTest, TheSameUserLoadsOnceAndAnUnknownUserIsTriedAgain)
{
    Cfg.Usuario(11);
    Cfg.Usuario(11);
    EXPECT_EQ(Chamadas, 1);

    EXPECT_THROW(Cfg.Usuario(99), Exception);
    EXPECT_FALSE(Cfg.Usuario(11) == nullptr);
    Executar("insert into SYS_USUARIO (ID, NOME, TIPO) values (99, 'novo', 1)");
    EXPECT_EQ(Cfg.Usuario(99)->UsuarioTipo, TUsuarioTipo::UsTp_Administrador);
    EXPECT_EQ(Chamadas, 3);
    EXPECT_FALSE(Loader->Transaction()->InTransaction());
}

} // namespace
