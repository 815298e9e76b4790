#include "core/data/TAbsSQL.h"
#include "core/data/TAbsTransaction.h"
#include "core/types/Exceptions.h"
#include "platform/db/FbError.h"
#include "tests/support/DatabaseTest.h"

#include <gtest/gtest.h>

namespace {

class Operacoes : public DatabaseTest
{
protected:
    void SetUp() override
    {
        DatabaseTest::SetUp();
        Outra = NovaConexao();
        BD->Connection().ExecuteImmediate(QStringLiteral("create generator GEN_LKPTESTE"));
        BD->Connection().ExecuteImmediate(QStringLiteral(
            "create table LKPTESTE (ID integer not null primary key, DESCRICAO varchar(40), OBS blob sub_type text)"));
        BD->Connection().ExecuteImmediate(QStringLiteral(
            "create table LKPTESTE_GRADE (ID integer not null primary key, DESCRICAO varchar(40))"));
        BD->Connection().ExecuteImmediate(QStringLiteral(
            "create table PEDIDO_LKPTESTE (ID integer not null primary key, DESCRICAO varchar(40))"));
        for (const char *t : {"LKPTESTE", "LKPTESTE_GRADE", "PEDIDO_LKPTESTE", "TIPO_PEDIDO"})
            BD->ExecuteSQL(nullptr, QStringLiteral("insert into %1 (ID, DESCRICAO) values (1, 'v1')").arg(QLatin1String(t)));
        BD->ExecuteSQL(nullptr, QStringLiteral("update PARAMETROS set CI = 'ci-1'"));
        Agora = QDateTime(QDate(2026, 1, 1), QTime(8, 0));
        BD->SetRelogio([this]() { return Agora; });
    }

    // Changes a row behind the cache's back.
    void Muda(const QString &table, const QString &value)
    {
        Outra->ExecuteSQL(nullptr, QStringLiteral("update %1 set DESCRICAO = ? where ID = 1").arg(table), {value});
    }

    QVariant Busca(const QString &table, const QString &field = QStringLiteral("DESCRICAO"))
    {
        return BD->GetLookup(1, QStringLiteral("ID"), table, field);
    }

    std::unique_ptr<TAbsDataBase> Outra;
    QDateTime Agora;
};

TEST_F(Operacoes, GeneratorKeysAdvanceThroughEveryRoute)
{
    EXPECT_EQ(BD->GetAutoIncrement(QStringLiteral("GEN_LKPTESTE")), 1);
    EXPECT_EQ(BD->GetAutoIncrement(QStringLiteral("gen_lkpteste"), BD->Transaction()), 2);
    EXPECT_EQ(BD->GetAutoIncrementInt64(QStringLiteral("GEN_LKPTESTE")), 3);
    EXPECT_EQ(BD->GetAutoIncrementNbr(QStringLiteral("GEN_LKPTESTE")), 4);
    EXPECT_EQ(BD->GetAutoIncrementStr(QStringLiteral("GEN_LKPTESTE")), QStringLiteral("5"));
    EXPECT_FALSE(BD->Transaction()->InTransaction());
    EXPECT_THROW(BD->GetAutoIncrement(QStringLiteral("GEN_NAO_EXISTE")), EFbError);
    EXPECT_FALSE(BD->Transaction()->InTransaction()); // rolled back on the error
    EXPECT_THROW(BD->GetAutoIncrementNbr(QStringLiteral("GEN_LKPTESTE, 1) from rdb$database --")), TExceptionValidacao);
    EXPECT_EQ(BD->GetAutoIncrement(QStringLiteral("GEN_LKPTESTE")), 6);
}

TEST_F(Operacoes, ServerTimeAndDirectStatements)
{
    EXPECT_TRUE(BD->GetDateTime().isValid());
    EXPECT_TRUE(BD->ExecuteSQL(nullptr, QStringLiteral("update LKPTESTE set DESCRICAO = ? where ID = ?"),
                               {QStringLiteral("novo"), 1}));
    EXPECT_EQ(Outra->GetLookup(1, QStringLiteral("ID"), QStringLiteral("LKPTESTE"), QStringLiteral("DESCRICAO")),
              QStringLiteral("novo"));
    // Named markers bind by position too.
    BD->ExecuteSQL(nullptr, QStringLiteral("update LKPTESTE set DESCRICAO = :D where ID = :ID"), {QStringLiteral("n2"), 1});
    EXPECT_EQ(BD->SQL()->ParamBindMode(), TFbParamBindMode::pbByName);
}

TEST_F(Operacoes, DirectStatementJoinsTheCallersUnitOfWork)
{
    TAbsTransaction *t = BD->Transaction();
    t->StartTransaction();
    BD->ExecuteSQL(t, QStringLiteral("update LKPTESTE set DESCRICAO = 'dentro' where ID = 1"));
    EXPECT_EQ(Outra->GetLookup(1, QStringLiteral("ID"), QStringLiteral("LKPTESTE"), QStringLiteral("DESCRICAO"), {},
                               nullptr, false),
              QStringLiteral("v1"));
    t->Commit();
    EXPECT_EQ(Outra->GetLookup(1, QStringLiteral("ID"), QStringLiteral("LKPTESTE"), QStringLiteral("DESCRICAO"), {},
                               nullptr, false),
              QStringLiteral("dentro"));
}

TEST_F(Operacoes, BackgroundStatementRunsOnItsOwnConnection)
{
    auto descricao = [this](const QString &tabela, int id) {
        return Outra->GetLookup(id, QStringLiteral("ID"), tabela, QStringLiteral("DESCRICAO"), {}, nullptr, false);
    };
    // The caller holds an open transaction with a change of its own: the
    // background statement neither joins it nor waits for it.
    TAbsTransaction *t = BD->Transaction();
    t->StartTransaction();
    BD->ExecuteSQL(t, QStringLiteral("update LKPTESTE_GRADE set DESCRICAO = 'do chamador' where ID = 1"));
    EXPECT_TRUE(BD->ExecuteSQLSegundoPlano(nullptr, QStringLiteral("update LKPTESTE set DESCRICAO = ? where ID = ?"),
                                           {QStringLiteral("fundo"), 1}));
    ASSERT_TRUE(TAbsDataBase::AguardarSegundoPlano(120000));
    EXPECT_EQ(descricao(QStringLiteral("LKPTESTE"), 1), QStringLiteral("fundo")); // committed on its own
    EXPECT_TRUE(t->InTransaction());
    EXPECT_EQ(descricao(QStringLiteral("LKPTESTE_GRADE"), 1), QStringLiteral("v1")); // the caller's change is still its own
    t->Rollback();
    EXPECT_EQ(descricao(QStringLiteral("LKPTESTE"), 1), QStringLiteral("fundo")); // the caller's rollback leaves it

    // A failing statement reaches nobody: the caller gets no error, the rows
    // it changed before failing are undone, and the caller's connection and
    // transaction go on as before.
    BD->ExecuteSQL(nullptr, QStringLiteral("insert into LKPTESTE (ID, DESCRICAO) values (2, 'v2')"));
    EXPECT_NO_THROW(BD->ExecuteSQLSegundoPlano(
        nullptr, QStringLiteral("update LKPTESTE set DESCRICAO = case when ID = 1 then 'falhou' "
                                "else cast(1 / 0 as varchar(10)) end")));
    ASSERT_TRUE(TAbsDataBase::AguardarSegundoPlano(120000));
    EXPECT_EQ(descricao(QStringLiteral("LKPTESTE"), 1), QStringLiteral("fundo"));
    EXPECT_EQ(descricao(QStringLiteral("LKPTESTE"), 2), QStringLiteral("v2"));
    EXPECT_FALSE(BD->Transaction()->InTransaction());
    EXPECT_TRUE(BD->ExecuteSQL(nullptr, QStringLiteral("update LKPTESTE set DESCRICAO = 'depois' where ID = 2")));
    EXPECT_EQ(descricao(QStringLiteral("LKPTESTE"), 2), QStringLiteral("depois"));
}

TEST_F(Operacoes, LookupReadsOnceWithinTheLifetimeAndAgainAfterIt)
{
    EXPECT_EQ(Busca(QStringLiteral("TIPO_PEDIDO")), QStringLiteral("v1"));
    Muda(QStringLiteral("TIPO_PEDIDO"), QStringLiteral("v2"));
    Agora = Agora.addSecs(7 * 60);
    EXPECT_EQ(Busca(QStringLiteral("TIPO_PEDIDO")), QStringLiteral("v1")); // cached: 7 minutes still valid
    Agora = Agora.addSecs(1);
    EXPECT_EQ(Busca(QStringLiteral("TIPO_PEDIDO")), QStringLiteral("v2"));
}

TEST_F(Operacoes, InvalidationExpiresEveryTableThatContainsTheName)
{
    EXPECT_EQ(Busca(QStringLiteral("LKPTESTE")), QStringLiteral("v1"));
    EXPECT_EQ(Busca(QStringLiteral("LKPTESTE_GRADE")), QStringLiteral("v1"));
    Muda(QStringLiteral("LKPTESTE"), QStringLiteral("p2"));
    Muda(QStringLiteral("LKPTESTE_GRADE"), QStringLiteral("g2"));
    EXPECT_EQ(Busca(QStringLiteral("LKPTESTE")), QStringLiteral("v1"));
    BD->CacheInvalidate(QStringLiteral("lkpteste"));
    EXPECT_EQ(Busca(QStringLiteral("LKPTESTE")), QStringLiteral("p2"));
    EXPECT_EQ(Busca(QStringLiteral("LKPTESTE_GRADE")), QStringLiteral("g2"));
}

TEST_F(Operacoes, StaticTablesStayAndVolatileLookupsAreNeverCached)
{
    EXPECT_EQ(Busca(QStringLiteral("PARAMETROS"), QStringLiteral("CI")), QStringLiteral("ci-1"));
    Outra->ExecuteSQL(nullptr, QStringLiteral("update PARAMETROS set CI = 'ci-2'"));
    BD->CacheInvalidate(QStringLiteral("PARAMETROS"));
    Agora = Agora.addDays(2);
    EXPECT_EQ(Busca(QStringLiteral("PARAMETROS"), QStringLiteral("CI")), QStringLiteral("ci-1"));

    EXPECT_EQ(Busca(QStringLiteral("PEDIDO_LKPTESTE")), QStringLiteral("v1"));
    Muda(QStringLiteral("PEDIDO_LKPTESTE"), QStringLiteral("x2"));
    EXPECT_EQ(Busca(QStringLiteral("PEDIDO_LKPTESTE")), QStringLiteral("x2"));

    EXPECT_EQ(Busca(QStringLiteral("LKPTESTE"), QStringLiteral("MAX(ID)")).toInt(), 1);
    Outra->ExecuteSQL(nullptr, QStringLiteral("update LKPTESTE set ID = 5"));
    EXPECT_EQ(BD->GetLookup(5, QStringLiteral("ID"), QStringLiteral("LKPTESTE"), QStringLiteral("MAX(ID)")).toInt(), 5);

    const struct
    {
        const char *table, *field;
        bool cacheable;
    } cases[] = {{"TIPO_PEDIDO", "DESCRICAO", true}, {"PEDIDO", "X", false}, {"LKPTESTE", "COUNT(*)", false},
                 {"LKPTESTE", "STATUS", false},       {"CAIXA_MOV", "X", false}, {"LKPTESTE", "DESCRICAO", true}};
    for (const auto &c : cases)
        EXPECT_EQ(TAbsDataBase::LookupCacheavel(QLatin1String(c.table), QLatin1String(c.field)), c.cacheable)
            << c.table << " " << c.field;
}

TEST_F(Operacoes, LookupThroughAnotherDatabasesTransactionIsNotCached)
{
    TAbsTransaction *t = Outra->TransactionReadOnly();
    EXPECT_EQ(BD->GetLookup(1, QStringLiteral("ID"), QStringLiteral("LKPTESTE"), QStringLiteral("DESCRICAO"), {}, t),
              QStringLiteral("v1"));
    Muda(QStringLiteral("LKPTESTE"), QStringLiteral("z"));
    EXPECT_EQ(BD->GetLookup(1, QStringLiteral("ID"), QStringLiteral("LKPTESTE"), QStringLiteral("DESCRICAO"), {}, t),
              QStringLiteral("z"));
}

TEST_F(Operacoes, BlankKeyNullsAndSeveralFields)
{
    EXPECT_TRUE(BD->GetLookup(QStringLiteral("   "), QStringLiteral("ID"), QStringLiteral("LKPTESTE"),
                              QStringLiteral("DESCRICAO"))
                    .isNull());
    const QVariantList blank = BD->GetLookup(QStringLiteral(" "), QStringLiteral("ID"), QStringLiteral("LKPTESTE"),
                                             QStringList{QStringLiteral("ID"), QStringLiteral("DESCRICAO")});
    ASSERT_EQ(blank.size(), 2);
    EXPECT_TRUE(blank[0].isNull() && blank[1].isNull());
    BD->ExecuteSQL(nullptr, QStringLiteral("update LKPTESTE set OBS = ? where ID = 1"), {QStringLiteral("memo longo")});
    const QVariantList row = BD->GetLookup(1, QStringLiteral("ID"), QStringLiteral("LKPTESTE"),
                                           QStringList{QStringLiteral("DESCRICAO"), QStringLiteral("OBS")},
                                           QStringLiteral("ID > 0"));
    EXPECT_EQ(row, (QVariantList{QStringLiteral("v1"), QStringLiteral("memo longo")}));
    const QVariantList none = BD->GetLookup(99, QStringLiteral("ID"), QStringLiteral("LKPTESTE"),
                                            QStringList{QStringLiteral("DESCRICAO"), QStringLiteral("OBS")});
    EXPECT_EQ(none.size(), 2);
    EXPECT_TRUE(none[0].isNull());
    EXPECT_TRUE(BD->GetLookup(99, QStringLiteral("ID"), QStringLiteral("LKPTESTE"), QStringLiteral("DESCRICAO")).isNull());
}

TEST_F(Operacoes, UserContextReachesTheDatabaseOnTheMainThread)
{
    TAbsDataBase::SetUsuarioLogadoProvider([] { return 42; });
    BD->SetUserContexto();
    EXPECT_EQ(BD->GetLookup(1, QStringLiteral("1"), QStringLiteral("RDB$DATABASE"),
                            QStringLiteral("rdb$get_context('USER_SESSION', 'USUARIO_ID')"), {}, nullptr, false)
                  .toString(),
              QStringLiteral("42"));
    TAbsDataBase::SetUsuarioLogadoProvider(nullptr);
}

class Catalogo : public DatabaseTest
{
protected:
    void SetUp() override
    {
        DatabaseTest::SetUp();
        BD->Connection().ExecuteImmediate(QStringLiteral(
            "create table TST_CAT (ID D_ID64 not null, A integer, TOTAL computed by (A * 2), Z varchar(5))"));
    }
};

TEST_F(Catalogo, ColumnsOfTablesAndStatements)
{
    QStringList l{QStringLiteral("lixo")};
    BD->GetFields(QStringLiteral("tst_cat"), l);
    EXPECT_EQ(l, (QStringList{"ID", "A", "TOTAL", "Z"}));
    BD->GetFields(QStringLiteral("TST_CAT"), l, true, BD->GetNewAbsTransactionReadOnly());
    EXPECT_EQ(l, (QStringList{"ID", "A", "Z"}));
    BD->GetFields(QStringLiteral("NAO_EXISTE"), l);
    EXPECT_TRUE(l.isEmpty());

    QStringList id64;
    BD->GetFieldsDID64(id64);
    ASSERT_GE(id64.size(), 3);
    EXPECT_EQ(id64[0], QStringLiteral("ID|BASE_LEGAL_CONTROLE"));
    EXPECT_EQ(id64[1], QStringLiteral("ID|CADASTRO_NFE"));
    EXPECT_TRUE(id64.contains(QStringLiteral("ID|TST_CAT")));

    QStringList cols{QStringLiteral("JA")};
    BD->GetFieldsFromSQL(QStringLiteral("select A, Z as ZZ from TST_CAT"), cols);
    EXPECT_EQ(cols, (QStringList{"JA", "A", "ZZ"}));

    EXPECT_TRUE(BD->FieldCalculated(QStringLiteral(" tst_cat "), QStringLiteral("total ")));
    EXPECT_FALSE(BD->FieldCalculated(QStringLiteral("TST_CAT"), QStringLiteral("A")));
    EXPECT_FALSE(BD->TransactionReadOnly()->InTransaction());
}

} // namespace
