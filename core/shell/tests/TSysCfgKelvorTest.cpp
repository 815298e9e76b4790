// The logged user's function, department, support grade and job kind, read
// on a real database for the session's user.

#include "core/data/TAbsTransaction.h"
#include "core/shell/TSysCfgKelvor.h"
#include "core/shell/TSysCfgKelvorLoader.h"
#include "core/types/Exceptions.h"
#include "core/types/TDadosGerais.h"
#include "tests/support/DatabaseTest.h"

#include <memory>

namespace {

class SysCfgKelvorTest : public DatabaseTest
{
public:
    void SetUp() override
    {
        DatabaseTest::SetUp();
        Executar("insert into CADASTRO (ID, FANTASIA) values (10, 'Ana Souza')");
        Executar("insert into CADASTRO_FUNCAO (ID, DESCRICAO, TIPO) values (3, 'Analista de suporte', 1)");
        Executar("insert into CADASTRO_DEPARTAMENTO (ID, DESCRICAO) values (4, 'Suporte')");
        Executar("insert into CADASTRO_FUNCIONARIO (ID, FK_CADASTRO, FK_FUNCAO, FK_DEPARTAMENTO) values (1, 10, 3, 4)");
        Executar("insert into SYS_USUARIO (ID, NOME, FK_FUNCIONARIO) values (5, 'ana', 10)");
        Executar("insert into SYS_USUARIO (ID, NOME) values (6, 'caixa')");
    }

    void TearDown() override
    {
        Loader.reset();
        TDadosGerais::Instance()->UsuarioAtual()->ID = 0;
        TDadosGerais::Instance()->UsuarioAtual()->Nome.clear();
        DatabaseTest::TearDown();
    }

    void Executar(const char *sql) { BD->ExecuteSQL(nullptr, QString::fromUtf8(sql)); }

    TSysCfgKelvorUsuario *Carregar(int pUsuarioId, const QString &pNome)
    {
        TUsuarioVO *u = TDadosGerais::Instance()->UsuarioAtual();
        u->ID = pUsuarioId;
        u->Nome = pNome;
        Cfg = std::make_unique<TSysCfgKelvor>();
        Loader.reset(TBase::Criar<TSysCfgKelvorLoader>(nullptr, BD));
        Loader->SetOnError([this](QObject *, const std::exception &e) { Erros.append(ExceptionMessage(e)); });
        Loader->Load(Cfg.get());
        return Cfg->Usuario();
    }

    QStringList Erros;
    std::unique_ptr<TSysCfgKelvor> Cfg;
    std::unique_ptr<TSysCfgKelvorLoader> Loader;
};

TEST_F(SysCfgKelvorTest, EmptyUntilLoaded)
{
    TSysCfgKelvor cfg;
    EXPECT_NE(cfg.Geral(), nullptr);
    EXPECT_EQ(cfg.Usuario()->UsuarioID, 0);
    EXPECT_EQ(quint8(cfg.Usuario()->Grau), KelvorNaoDefinido);
    EXPECT_EQ(quint8(cfg.Usuario()->Cargo), KelvorNaoDefinido);
    // The process-wide object is one and stays empty until its loader runs.
    EXPECT_EQ(GSysCfgKelvor(), GSysCfgKelvor());
    EXPECT_EQ(GSysCfgKelvor()->Usuario()->FuncionarioID, 0);
}

TEST_F(SysCfgKelvorTest, AnEmployeeUserGetsFunctionDepartmentGradeAndJobKind)
{
    Executar("insert into SUPORTE_DEPTO_INTEGRANTE (ID, FK_CADASTRO, GRAU) values (1, 10, 2)");
    TSysCfgKelvorUsuario *u = Carregar(5, QStringLiteral("Ana (sessão)"));
    EXPECT_EQ(u->UsuarioID, 5);
    EXPECT_EQ(u->UsuarioNome, QStringLiteral("Ana (sessão)")); // the session's name, not the row's
    EXPECT_EQ(u->FuncionarioID, 10);
    EXPECT_EQ(u->FuncionarioNome, QStringLiteral("Ana Souza"));
    EXPECT_EQ(u->FuncaoID, 3);
    EXPECT_EQ(u->FuncaoNome, QStringLiteral("Analista de suporte"));
    EXPECT_EQ(u->DepartamentoID, 4);
    EXPECT_EQ(u->DepartamentoNome, QStringLiteral("Suporte"));
    EXPECT_EQ(u->Grau, TSuporteDeptoGrau::TSprtDeptoGrau_Grau2);
    EXPECT_EQ(u->Cargo, TCargoTipo::CarTp_Suporte);
    EXPECT_FALSE(Loader->Transaction()->InTransaction());
    EXPECT_TRUE(Erros.isEmpty()) << Erros.join(QLatin1Char('\n')).toStdString();
}

TEST_F(SysCfgKelvorTest, NotSetValuesAndMissingLinks)
{
    const struct
    {
        const char *Nome;
        int Usuario;
        const char *Preparar;
        int Funcionario;
        quint8 Grau, Cargo;
    } casos[] = {
        // A user without an employee record.
        {"sem funcionario", 6, nullptr, 0, KelvorNaoDefinido, KelvorNaoDefinido},
        // An employee outside the support department.
        {"fora do suporte", 5, nullptr, 10, KelvorNaoDefinido, 1},
        // A function whose kind is not set.
        {"cargo nulo", 5, "update CADASTRO_FUNCAO set TIPO = NULL", 10, KelvorNaoDefinido, KelvorNaoDefinido},
        // The administrator grade is 0, not "not set".
        {"grau zero", 5, "insert into SUPORTE_DEPTO_INTEGRANTE (ID, FK_CADASTRO, GRAU) values (2, 10, 0)", 10, 0,
         KelvorNaoDefinido},
        // A user id without a user row still gets the session's id.
        {"sem usuario", 99, nullptr, 0, KelvorNaoDefinido, KelvorNaoDefinido},
    };
    for (const auto &c : casos) {
        if (c.Preparar)
            Executar(c.Preparar);
        TSysCfgKelvorUsuario *u = Carregar(c.Usuario, QStringLiteral("x"));
        EXPECT_EQ(u->UsuarioID, c.Usuario) << c.Nome;
        EXPECT_EQ(u->FuncionarioID, c.Funcionario) << c.Nome;
        EXPECT_EQ(quint8(u->Grau), c.Grau) << c.Nome;
        EXPECT_EQ(quint8(u->Cargo), c.Cargo) << c.Nome;
        if (c.Funcionario == 0) {
            EXPECT_TRUE(u->FuncionarioNome.isEmpty()) << c.Nome;
            EXPECT_TRUE(u->FuncaoNome.isEmpty()) << c.Nome;
            EXPECT_TRUE(u->DepartamentoNome.isEmpty()) << c.Nome;
            EXPECT_EQ(u->FuncaoID, 0) << c.Nome;
            EXPECT_EQ(u->DepartamentoID, 0) << c.Nome;
        }
    }
}

TEST_F(SysCfgKelvorTest, SeveralSupportRowsGiveOneOfThem)
{
    Executar("insert into SUPORTE_DEPTO_INTEGRANTE (ID, FK_CADASTRO, GRAU) values (1, 10, 3)");
    Executar("insert into SUPORTE_DEPTO_INTEGRANTE (ID, FK_CADASTRO, GRAU) values (2, 10, 5)");
    TSysCfgKelvorUsuario *u = Carregar(5, QStringLiteral("ana"));
    EXPECT_TRUE(u->Grau == TSuporteDeptoGrau::TSprtDeptoGrau_Grau3 || u->Grau == TSuporteDeptoGrau::TSprtDeptoGrau_Grau5);
    EXPECT_EQ(u->FuncaoID, 3);
}

TEST_F(SysCfgKelvorTest, AFailingStatementRaisesAndRollsBack)
{
    Executar("drop table SUPORTE_DEPTO_INTEGRANTE");
    EXPECT_THROW(Carregar(5, QStringLiteral("ana")), Exception);
    EXPECT_FALSE(Loader->Transaction()->InTransaction());
}

} // namespace
