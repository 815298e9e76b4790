// What the secondary login accepts, against a real base: the hash-scheme
// users by name and password or by access code, and fixed credentials.

#include "access/TOtr_Usuario.h"
#include "access/T_LoginSecundario.h"
#include "core/data/TBaseDadosPadrao.h"
#include "core/util/TPF_Criptografia.h"
#include "tests/support/DatabaseTest.h"

#include <gtest/gtest.h>

namespace {

class LoginSecundarioDb : public DatabaseTest
{
protected:
    void SetUp() override
    {
        DatabaseTest::SetUp();
        ASSERT_TRUE(TBaseDadosPadrao::BD()->Conectar(Conexao()));
        TBaseDadosPadrao::BD()->CacheInvalidate(QStringLiteral("SYS_USUARIO"));
        Hash(1, QStringLiteral("GERENTE"), QStringLiteral("SENHA1"), QStringLiteral("1234"));
        Hash(2, QStringLiteral("INATIVO"), QStringLiteral("SENHA2"), QStringLiteral("5678"), 1);
        BD->ExecuteSQL(nullptr, QStringLiteral("insert into SYS_USUARIO (ID, NOME, STATUS, TIPO, SENHA, "
                                               "CODIGO_VALIDACAO) values (3, 'LEGADO', 0, 0, ?, '999')"),
                       {TPF_Criptografia::Criptografar(QStringLiteral("SENHA3"))});
    }
    void TearDown() override
    {
        TBaseDadosPadrao::BD()->Desconectar();
        DatabaseTest::TearDown();
    }
    void Hash(int id, const QString &nome, const QString &senha, const QString &codigo, int status = 0)
    {
        const QString salt = TPF_Criptografia::GerarSalt();
        BD->ExecuteSQL(nullptr,
                       QStringLiteral("insert into SYS_USUARIO (ID, NOME, STATUS, TIPO, NEW_TIPO_SENHA, NEW_SALT, "
                                      "NEW_SENHA, NEW_CODIGO_VALIDACAO) values (?, ?, ?, 0, 1, ?, ?, ?)"),
                       {id, nome, status, salt, TOtr_Usuario::HashSenha(senha, salt), TOtr_Usuario::HashCodigo(codigo)});
    }
};

TEST_F(LoginSecundarioDb, TheBaseNamesTheActiveHashSchemeUserWhoConfirms)
{
    struct Caso
    {
        const char *descricao;
        const char *nome, *senha, *codigo;
        bool modoCodigo;
        int esperado;
    };
    const Caso casos[] = {
        {"name and password", "GERENTE", "SENHA1", "", false, 1},
        {"name typed in lower case with blanks", "  gerente ", "SENHA1", "", false, 1},
        {"wrong password", "GERENTE", "SENHA9", "", false, 0},
        {"unknown name", "NINGUEM", "SENHA1", "", false, 0},
        {"access code", "", "", "1234", true, 1},
        {"blank name falls to the code", "", "", "1234", false, 1},
        {"wrong code", "", "", "4321", true, 0},
        {"code mode ignores a right password", "GERENTE", "SENHA1", "", true, 0},
        {"inactive user by password", "INATIVO", "SENHA2", "", false, 0},
        {"inactive user by code", "", "", "5678", true, 0},
        {"legacy user by password", "LEGADO", "SENHA3", "", false, 0},
        {"legacy user by its plain code", "", "", "999", true, 0},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.descricao);
        EXPECT_EQ(T_LoginSecundario::ConfirmarBaseDados(QString::fromUtf8(c.nome), QString::fromUtf8(c.senha),
                                                        QString::fromUtf8(c.codigo), c.modoCodigo),
                  c.esperado);
    }
}

TEST(LoginSecundario, FixedCredentialsCompareTrimmedUpperCaseAndRefuseCodeModeWithoutARequiredCode)
{
    struct Caso
    {
        const char *descricao;
        const char *nome, *senha, *codigo;
        bool modoCodigo;
        const char *codigoRequerido;
        bool esperado;
    };
    const Caso casos[] = {
        {"exact", "SUPER", "S3", "", false, "", true},
        {"any case and blanks", " super ", "s3  ", "", false, "", true},
        {"wrong name", "OUTRO", "S3", "", false, "", false},
        {"wrong password", "SUPER", "S4", "", false, "", false},
        {"code mode without a required code", "", "", "123", true, "", false},
        {"code mode with an empty code and none required", "", "", "", true, "", false},
        {"code mode with the required code", "", "", " ab1 ", true, "AB1", true},
        {"code mode with another code", "", "", "AB2", true, "AB1", false},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.descricao);
        EXPECT_EQ(T_LoginSecundario::ConfirmarCredenciais(QString::fromUtf8(c.nome), QString::fromUtf8(c.senha),
                                                          QString::fromUtf8(c.codigo), c.modoCodigo,
                                                          QStringLiteral("SUPER"), QStringLiteral("S3"),
                                                          QString::fromUtf8(c.codigoRequerido)),
                  c.esperado);
    }
    EXPECT_TRUE(T_LoginSecundario::ModoCodigoPermitido(true, QString()));
    EXPECT_FALSE(T_LoginSecundario::ModoCodigoPermitido(false, QStringLiteral("  ")));
}

TEST(LoginSecundario, LabelsNameTheModuleWithItsCodeAndTheAdministratorKind)
{
    TSysModulo m;
    m.DESCRICAO = QStringLiteral("Cadastro de Clientes");
    m.MODULO = QStringLiteral("TfCad_Cliente");
    EXPECT_EQ(T_LoginSecundario::RotuloModulo(m), QStringLiteral("Permissão: Cadastro de Clientes - 7E861325"));
    EXPECT_EQ(T_LoginSecundario::RotuloAdministrador(QStringLiteral("Login: Super Administrador")),
              QStringLiteral("Login\rSuper Administrador"));
    EXPECT_EQ(T_LoginSecundario::RotuloAdministrador(QStringLiteral("Login: Administrador de Conflitos")),
              QStringLiteral("Login\rAdministrador de Conflitos"));
    EXPECT_EQ(T_LoginSecundario::RotuloAdministrador(QStringLiteral("Vendedor")), QStringLiteral("Login\rAdministrador"));
}

} // namespace
