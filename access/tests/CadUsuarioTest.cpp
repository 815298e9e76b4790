#include "access/TCad_Usuario.h"
#include "access/TCns_Usuario.h"
#include "access/TOtr_Usuario.h"

#include "core/data/TAbsDtSet.h"
#include "core/data/TAbsQuery.h"
#include "core/data/TAbsTransaction.h"
#include "core/data/TAbsDataBase.h"
#include "core/types/Exceptions.h"
#include "core/util/TPF_Criptografia.h"
#include "platform/dataset/TField.h"

#include "tests/support/DatabaseTest.h"

#include <gtest/gtest.h>

#include <QMap>

#include <memory>

namespace {

class CadUsuario : public DatabaseTest
{
protected:
    void SetUp() override
    {
        DatabaseTest::SetUp();
        for (int id : {10, 11, 12})
            Exec(QStringLiteral("insert into CADASTRO (ID, RAZAO_SOCIAL, CHK_FUNCIONARIO, STATUS) values (?, ?, 'S', ?)"),
                 {id, QStringLiteral("PESSOA %1").arg(id), id == 12 ? 2 : 0});
        Exec(QStringLiteral("insert into SYS_USUARIO (ID, NOME, STATUS, TIPO, NEW_TIPO_SENHA, NEW_SALT, NEW_SENHA, "
                            "NEW_CODIGO_VALIDACAO, FK_FUNCIONARIO) values (1, 'ANA', 0, 0, 1, 'abc', 'x', ?, 10)"),
             {TOtr_Usuario::HashCodigo(QStringLiteral("C1"))});
        Exec(QStringLiteral("set generator GEN_SYS_USUARIO to 100"));
        cad.reset(TBase::Criar<TCad_Usuario>(nullptr, BD));
    }
    void TearDown() override
    {
        cad.reset();
        DatabaseTest::TearDown();
    }
    void Exec(const QString &sql, const QVariantList &p = {}) { BD->ExecuteSQL(nullptr, sql, p); }
    QVariant Coluna(int id, const char *c)
    {
        return BD->GetLookup(id, QStringLiteral("ID"), QStringLiteral("SYS_USUARIO"), QString::fromLatin1(c), QString(),
                             nullptr, false);
    }
    TField *F(const char *c) { return cad->DtSet()->FieldByName(QString::fromLatin1(c)); }
    void Salvar()
    {
        cad->Gravar();
        cad->SendToDB();
    }
    // The message of a refused step, empty when it went through.
    static QString Erro(const std::function<void()> &f)
    {
        try {
            f();
        } catch (const TExceptionValidacao &e) {
            return ExceptionMessage(e);
        }
        return {};
    }
    void Novo(const QString &nome, const QVariant &funcionario, const QVariant &codigo = QVariant(), int status = 0)
    {
        cad->Incluir();
        F("NOME")->SetValue(nome);
        F("FK_FUNCIONARIO")->SetValue(funcionario);
        F("STATUS")->SetValue(status);
        if (!codigo.isNull())
            F("NEW_CODIGO_VALIDACAO")->SetValue(codigo);
    }

    std::unique_ptr<TCad_Usuario> cad;
};

TEST_F(CadUsuario, TheLastActiveUserCannotBeMadeInactive)
{
    cad->LoadFromDB({1});
    cad->Editar();
    F("STATUS")->SetText(QStringLiteral("Inativo"));
    EXPECT_EQ(F("STATUS")->AsInteger(), 1);
    EXPECT_EQ(Erro([&] { Salvar(); }), QStringLiteral("Não há outro usuário ATIVO cadastrado.\n"
                                                      "Caso inative este, não será mais possível acessar o sistema."));
    EXPECT_EQ(Coluna(1, "STATUS").toInt(), 0);

    Exec(QStringLiteral("insert into SYS_USUARIO (ID, NOME, STATUS) values (2, 'BIA', 0)"));
    cad->Cancelar();
    cad->LoadFromDB({1});
    cad->Editar();
    F("STATUS")->SetValue(1);
    EXPECT_EQ(Erro([&] { Salvar(); }), QString());
    EXPECT_EQ(Coluna(1, "STATUS").toInt(), 1);
}

TEST_F(CadUsuario, EmployeeNameAndCodeAreUniqueAndTheRowItselfDoesNotCount)
{
    const struct
    {
        QString nome;
        QVariant funcionario, codigo;
        QString erro;
    } casos[] = {
        {QStringLiteral("BIA"), QVariant(), QVariant(), QStringLiteral("Campo Funcionario não pode estar em branco!")},
        {QStringLiteral("BIA"), 10, QVariant(), QStringLiteral("Este funcionário já possui um usuário.")},
        {QStringLiteral("ANA"), 11, QVariant(), QStringLiteral("Este Nome de usuário já existe.")},
        {QStringLiteral("BIA"), 11, QStringLiteral("C1"), QStringLiteral("Este Código de usuário já existe.")},
        {QString(), 11, QVariant(), QStringLiteral("Campo Nome não pode estar em branco!")},
        {QStringLiteral("BIA"), 12, QVariant(), QStringLiteral("O funcionário está inativo!")},
    };
    for (const auto &c : casos) {
        Novo(c.nome, c.funcionario, c.codigo);
        EXPECT_EQ(Erro([&] { Salvar(); }), c.erro) << c.erro.toStdString();
        cad->Cancelar();
    }
    // An inactive user may stand for an inactive employee.
    Novo(QStringLiteral("BIA"), 12, QVariant(), 1);
    EXPECT_EQ(Erro([&] { Salvar(); }), QString());
    // Re-saving a user unchanged.
    cad->LoadFromDB({1});
    cad->Editar();
    EXPECT_EQ(Erro([&] { Salvar(); }), QString());
    EXPECT_EQ(Coluna(1, "MODULO").toString(),
              TOtr_Usuario::ValorVerificacao(QStringLiteral("ANA"), QString(), TUsuarioTipo::UsTp_Usuario));
}

TEST_F(CadUsuario, AnAccessCodeIsStoredHashedOnceAndANewUserWithoutOneKeepsItNull)
{
    cad->LoadFromDB({1});
    cad->Editar();
    F("NEW_CODIGO_VALIDACAO")->SetValue(QStringLiteral("4321"));
    Salvar();
    EXPECT_EQ(Coluna(1, "NEW_CODIGO_VALIDACAO").toString(), TOtr_Usuario::HashCodigo(QStringLiteral("4321")));
    cad->LoadFromDB({1});
    cad->Editar();
    F("NOME")->SetValue(QStringLiteral("ANA2"));
    Salvar();
    EXPECT_EQ(Coluna(1, "NEW_CODIGO_VALIDACAO").toString(), TOtr_Usuario::HashCodigo(QStringLiteral("4321")));

    Novo(QStringLiteral("CAIO"), 11);
    Salvar();
    const int novo = F("ID")->AsInteger();
    EXPECT_GT(novo, 0);
    EXPECT_TRUE(Coluna(novo, "NEW_CODIGO_VALIDACAO").isNull());
    EXPECT_EQ(Coluna(novo, "TIPO").toInt(), 0);
}

TEST_F(CadUsuario, ALegacyUserGetsItsSaltedFormsOnTheNextSave)
{
    Exec(QStringLiteral("insert into SYS_USUARIO (ID, NOME, STATUS, TIPO, SENHA, CODIGO_VALIDACAO, FK_FUNCIONARIO) "
                        "values (3, 'VELHO', 0, 0, ?, '777', 11)"),
         {TPF_Criptografia::Criptografar(QStringLiteral("SENHA9"))});
    cad->LoadFromDB({3});
    cad->Editar();
    Salvar();
    const QString salt = Coluna(3, "NEW_SALT").toString();
    ASSERT_FALSE(salt.isEmpty());
    EXPECT_EQ(Coluna(3, "NEW_SENHA").toString(), TOtr_Usuario::HashSenha(QStringLiteral("SENHA9"), salt));
    EXPECT_EQ(Coluna(3, "NEW_CODIGO_VALIDACAO").toString(), TOtr_Usuario::HashCodigo(QStringLiteral("777")));
    EXPECT_EQ(Coluna(3, "NEW_TIPO_SENHA").toInt(), 1);
}

TEST_F(CadUsuario, APasswordEnteredAsTextIsStoredSalted)
{
    Exec(QStringLiteral("update SYS_USUARIO set NEW_SALT = null where ID = 1"));
    cad->LoadFromDB({1});
    cad->Editar();
    F("NEW_SENHA")->SetText(QStringLiteral("NOVA123"));
    Salvar();
    const QString salt = Coluna(1, "NEW_SALT").toString();
    EXPECT_EQ(salt.size(), 9);
    EXPECT_EQ(Coluna(1, "NEW_SENHA").toString(), TOtr_Usuario::HashSenha(QStringLiteral("NOVA123"), salt));
}

TEST_F(CadUsuario, TheSimplifiedSearchTakesBlanksAndCommasAlikeAndBindsItsTerms)
{
    Exec(QStringLiteral("insert into SYS_USUARIO (ID, NOME, STATUS) values (12, 'JOAO', 0)"));
    Exec(QStringLiteral("insert into SYS_USUARIO (ID, NOME, STATUS) values (5, 'MARIA', 1)"));
    Exec(QStringLiteral("insert into SYS_USUARIO (ID, NOME, STATUS) values (7, 'PEDRO', 0)"));
    std::unique_ptr<TCns_Usuario> cns(TBase::Criar<TCns_Usuario>(nullptr, BD));
    auto ids = [&](const QString &texto, int status = -1) {
        cns->FChaveConsulta = TCns_Usuario::TermosConsulta(texto);
        cns->FStatus = status;
        cns->Abrir();
        QList<int> r;
        for (cns->DtSet()->First(); !cns->DtSet()->Eof(); cns->DtSet()->Next())
            r << cns->DtSet()->FieldByName(QStringLiteral("ID"))->AsInteger();
        return r;
    };
    EXPECT_EQ(ids(QStringLiteral("12 MARIA")), (QList<int>{5, 12}));
    EXPECT_EQ(ids(QStringLiteral("12,MARIA")), (QList<int>{5, 12}));
    EXPECT_EQ(ids(QStringLiteral("12 OU ; maria")), (QList<int>{5, 12}));
    EXPECT_EQ(ids(QStringLiteral("12 MARIA"), 0), (QList<int>{12}));
    EXPECT_EQ(ids(QStringLiteral("' or '1'='1")), QList<int>{});
    EXPECT_EQ(ids(QString()), (QList<int>{1, 5, 7, 12}));
}

} // namespace

namespace {

// The profile's rights are applied by a procedure after the user row is
// written: on a base without it nothing is written at all.
TEST_F(CadUsuario, AProfileThatCannotBeAppliedRefusesTheSaveBeforeWriting)
{
    // An older base, made before the procedure existed.
    Exec(QStringLiteral("drop procedure SP_SET_USUARIO_PERFIL"));
    Exec(QStringLiteral("insert into SYS_USUARIO_PERFIL (ID, DESCRICAO) values (5, 'CAIXA')"));
    cad->LoadFromDB({1});
    cad->Editar();
    F("FK_USUARIO_PERFIL")->SetValue(5);
    EXPECT_EQ(Erro([&] { Salvar(); }), QStringLiteral("O perfil de acesso não pode ser aplicado nesta base: "
                                                      "falta o procedimento SP_SET_USUARIO_PERFIL."));
    EXPECT_TRUE(Coluna(1, "FK_USUARIO_PERFIL").isNull());
}

} // namespace

namespace {

class CadUsuarioPerfil : public CadUsuario
{
protected:
    void SetUp() override
    {
        CadUsuario::SetUp();
        for (int id : {1, 2, 3})
            Exec(QStringLiteral("insert into SYS_MODULO (ID, MODULO) values (?, ?)"), {id, QStringLiteral("TfMod%1").arg(id)});
        Exec(QStringLiteral("insert into SYS_USUARIO_PERFIL (ID, DESCRICAO) values (5, 'CAIXA')"));
        // The profile: module 1 everything but delete, module 2 access only.
        Item(51, 1, {0, 0, 0, 1});
        Item(52, 2, {0, 1, 1, 1});
        // The user's own rows: module 1 refused, module 3 allowed.
        Direito(1, 1, {1, 1, 1, 1});
        Direito(2, 3, {0, 0, 0, 0});
        Exec(QStringLiteral("set generator GEN_SYS_USUARIO_MUDULO to 100"));
    }
    void Item(int id, int modulo, const QList<int> &d)
    {
        Exec(QStringLiteral("insert into SYS_USUARIO_PERFIL_ITEM (ID, FK_USUARIO_PERFIL, FK_MODULO, PERMISSAO, "
                            "PERMISSAO_NOVO, PERMISSAO_EDITAR, PERMISSAO_EXCLUIR) values (?, 5, ?, ?, ?, ?, ?)"),
             {id, modulo, d[0], d[1], d[2], d[3]});
    }
    void Direito(int id, int modulo, const QList<int> &d)
    {
        Exec(QStringLiteral("insert into SYS_USUARIO_MODULO (ID, FK_USUARIO, FK_MODULO, PERMISSAO, PERMISSAO_NOVO, "
                            "PERMISSAO_EDITAR, PERMISSAO_EXCLUIR) values (?, 1, ?, ?, ?, ?, ?)"),
             {id, modulo, d[0], d[1], d[2], d[3]});
    }
    // Module -> its four rights, for user 1.
    QMap<int, QList<int>> Direitos()
    {
        std::unique_ptr<TAbsTransaction> tr(BD->GetNewAbsTransaction());
        std::unique_ptr<TAbsQuery> q(tr->GetNewAbsQuery());
        tr->StartTransaction();
        q->SQL().SetText(QStringLiteral("select FK_MODULO, PERMISSAO, PERMISSAO_NOVO, PERMISSAO_EDITAR, "
                                        "PERMISSAO_EXCLUIR from SYS_USUARIO_MODULO where FK_USUARIO = 1"));
        q->Open();
        QMap<int, QList<int>> r;
        auto v = [&](const char *c) { return q->FieldByName(QString::fromLatin1(c))->AsInteger(); };
        for (q->First(); !q->Eof(); q->Next()) {
            EXPECT_FALSE(r.contains(v("FK_MODULO"))) << "one row per module";
            r[v("FK_MODULO")] = {v("PERMISSAO"), v("PERMISSAO_NOVO"), v("PERMISSAO_EDITAR"), v("PERMISSAO_EXCLUIR")};
        }
        q->Close();
        tr->Commit();
        return r;
    }
};

TEST_F(CadUsuarioPerfil, AUserSavedWithAProfileGetsTheProfilesRightsAndKeepsTheOthers)
{
    const QMap<int, QList<int>> proprios{{1, {1, 1, 1, 1}}, {3, {0, 0, 0, 0}}};
    // Without a profile nothing changes.
    cad->LoadFromDB({1});
    cad->Editar();
    EXPECT_EQ(Erro([&] { Salvar(); }), QString());
    EXPECT_EQ(Direitos(), proprios);

    cad->LoadFromDB({1});
    cad->Editar();
    F("FK_USUARIO_PERFIL")->SetValue(5);
    EXPECT_EQ(Erro([&] { Salvar(); }), QString());
    EXPECT_EQ(Coluna(1, "FK_USUARIO_PERFIL").toInt(), 5);
    const QMap<int, QList<int>> comPerfil{{1, {0, 0, 0, 1}}, {2, {0, 1, 1, 1}}, {3, {0, 0, 0, 0}}};
    EXPECT_EQ(Direitos(), comPerfil);

    // Saved again after the profile changed: the user follows it, still one
    // row per module.
    Exec(QStringLiteral("update SYS_USUARIO_PERFIL_ITEM set PERMISSAO = 1 where ID = 52"));
    cad->LoadFromDB({1});
    cad->Editar();
    EXPECT_EQ(Erro([&] { Salvar(); }), QString());
    EXPECT_EQ(Direitos().value(2), (QList<int>{1, 1, 1, 1}));
}

// The two lookup columns come from the employee (only an employee's row) and
// the profile.
TEST_F(CadUsuarioPerfil, TheEmployeeAndProfileLookupsShowTheirNames)
{
    Exec(QStringLiteral("insert into CADASTRO (ID, RAZAO_SOCIAL, CHK_FUNCIONARIO) values (20, 'CLIENTE', 'N')"));
    Exec(QStringLiteral("insert into SYS_USUARIO (ID, NOME, STATUS, FK_FUNCIONARIO, FK_USUARIO_PERFIL) "
                        "values (2, 'BIA', 0, 11, 5)"));
    Exec(QStringLiteral("insert into SYS_USUARIO (ID, NOME, STATUS, FK_FUNCIONARIO) values (3, 'CAIO', 0, 20)"));
    Exec(QStringLiteral("insert into CADASTRO (ID, RAZAO_SOCIAL, CHK_FUNCIONARIO) values (21, ?, 'S')"),
         {QString(80, u'X')});
    Exec(QStringLiteral("insert into SYS_USUARIO (ID, NOME, STATUS, FK_FUNCIONARIO) values (4, 'DAVI', 0, 21)"));
    const struct
    {
        int id;
        QString funcionario, perfil;
    } casos[] = {
        {1, QStringLiteral("PESSOA 10"), QString()},
        {2, QStringLiteral("PESSOA 11"), QStringLiteral("CAIXA")},
        {3, QString(), QString()},
        {4, QString(50, u'X'), QString()},
    };
    for (const auto &c : casos) {
        cad->LoadFromDB({c.id});
        EXPECT_EQ(F("LKP_FUNCIONARIO")->AsString(), c.funcionario) << c.id;
        EXPECT_EQ(F("LKP_PERFIL")->AsString(), c.perfil) << c.id;
    }
}

} // namespace
