#include "core/data/TAbsMemDataSet.h"
#include "core/data/TAbsQuery.h"
#include "core/data/TAbsTransaction.h"
#include "core/data/TCacheTBase.h"
#include "core/data/TPF_DataBase.h"
#include "platform/dataset/DataSetExceptions.h"
#include "tests/support/DatabaseTest.h"

#include <gtest/gtest.h>

namespace {

void CreateTestTables(TAbsDataBase *db)
{
    const char *const ddl[] = {
        "create table TST_PEDIDO (ID integer not null primary key, EMPRESA integer, NOME varchar(40),"
        " ATIVO D_SIM_NAO, VALOR D_MONETARIO, QTD D_QUANTIDADE, TOTAL computed by (VALOR * QTD),"
        " CLIENTE_ID D_ID64, FATOR double precision)",
        "create table TST_PEDIDO_ITEM (ID integer not null primary key,"
        " PEDIDO_ID integer references TST_PEDIDO(ID), PRECO D_VALOR_EXTENDIDO_3, BRINDE D_SIM_NAO,"
        " DOBRO computed by (PRECO * 2))",
        "create table TST_PEDIDO_EXTRA (ID integer not null primary key references TST_PEDIDO(ID), OBS varchar(10))",
    };
    for (const char *sql : ddl)
        db->ExecuteSQL(nullptr, QString::fromUtf8(sql));
}

class MetadataTest : public DatabaseTest
{
protected:
    void SetUp() override
    {
        DatabaseTest::SetUp();
        TPF_DataBase::ClearMetadataCache(nullptr);
        CreateTestTables(BD);
    }
    void TearDown() override
    {
        TPF_DataBase::ClearMetadataCache(nullptr);
        DatabaseTest::TearDown();
    }
};

TEST_F(MetadataTest, KeysListEveryConstraintColumnAndStayCachedUntilCleared)
{
    TAbsTransaction *t = BD->Transaction();
    EXPECT_EQ(TPF_DataBase::GetKeys("TST_PEDIDO", t), TDynamicStringArray{"ID"});
    QStringList extra = TPF_DataBase::GetKeys("TST_PEDIDO_EXTRA", t);
    extra.sort();
    EXPECT_EQ(extra, (QStringList{"ID", "ID"})); // primary key and foreign key
    QStringList item = TPF_DataBase::GetKeysToTList("TST_PEDIDO_ITEM", t);
    item.sort();
    EXPECT_EQ(item, (QStringList{"ID", "PEDIDO_ID"}));
    const QStringList except{"PEDIDO_ID"};
    EXPECT_EQ(TPF_DataBase::GetKeysToTList("TST_PEDIDO_ITEM", &except, t), QStringList{"ID"});

    BD->ExecuteSQL(nullptr, "alter table TST_PEDIDO add constraint UNQ_TST_PEDIDO_NOME unique (NOME)");
    EXPECT_EQ(TPF_DataBase::GetKeys("TST_PEDIDO", t), TDynamicStringArray{"ID"}); // cached answer
    TPF_DataBase::ClearMetadataCache(BD);
    QStringList fresh = TPF_DataBase::GetKeys("TST_PEDIDO", t);
    fresh.sort();
    EXPECT_EQ(fresh, (QStringList{"ID", "NOME"}));
}

TEST_F(MetadataTest, ExistenceQuestionsTrimAndUpperCaseNames)
{
    EXPECT_TRUE(TPF_DataBase::TableExists(" tst_pedido ", BD->Transaction()));
    EXPECT_TRUE(TPF_DataBase::TableExists("TST_PEDIDO", BD->Transaction()));
    EXPECT_FALSE(TPF_DataBase::TableExists("NAO_EXISTE", BD->Transaction()));
    EXPECT_TRUE(TPF_DataBase::FieldExists("tst_pedido", " nome", BD->Transaction()));
    EXPECT_FALSE(TPF_DataBase::FieldExists("TST_PEDIDO", "NAO_EXISTE", BD->Transaction()));
    EXPECT_FALSE(TPF_DataBase::FieldExists("TST_PEDIDO", "x' or '1'='1", BD->Transaction()));
}

TEST_F(MetadataTest, ColumnGroupsByKindAndDomain)
{
    QStringList numeric{"OLD"};
    TPF_DataBase::GetFieldsNumeric(BD, "TST_PEDIDO", numeric, true, true);
    EXPECT_EQ(numeric, (QStringList{"EMPRESA", "VALOR", "QTD", "CLIENTE_ID", "FATOR"}));
    TPF_DataBase::GetFieldsNumeric(BD, "TST_PEDIDO", numeric, false, false);
    EXPECT_EQ(numeric, (QStringList{"ID", "EMPRESA", "VALOR", "QTD", "TOTAL", "CLIENTE_ID", "FATOR"}));

    EXPECT_EQ(TPF_DataBase::GetDSimNao("TST_PEDIDO", BD->Transaction()), TDynamicStringArray{"ATIVO"});
    EXPECT_EQ(TPF_DataBase::GetFieldsDDecimal("TST_PEDIDO", BD->Transaction()), (TDynamicStringArray{"VALOR", "QTD"}));
    QStringList simNao{"OLD"};
    TPF_DataBase::GetFieldsD_SIM_NAO(BD, "tst_pedido_item", simNao, true);
    EXPECT_EQ(simNao, QStringList{"BRINDE"});
    QStringList fks{"JA"};
    TPF_DataBase::getFieldsFk(BD, "TST_PEDIDO_ITEM", fks);
    EXPECT_EQ(fks, (QStringList{"JA", "PEDIDO_ID"}));
    EXPECT_TRUE(TPF_DataBase::GetPrimaryKeyIs64(BD, "id|cadastro_nfe"));
    EXPECT_TRUE(TPF_DataBase::GetPrimaryKeyIs64(BD, "CLIENTE_ID|TST_PEDIDO"));
    EXPECT_FALSE(TPF_DataBase::GetPrimaryKeyIs64(BD, "ID|TST_PEDIDO"));
}

TEST_F(MetadataTest, ClearingOneDatabaseKeepsTheAnswersOfAnother)
{
    TestDatabase other;
    TAbsDataBase db2;
    TConexao c = Conexao();
    c.Alias = other.Path();
    ASSERT_TRUE(db2.Conectar(c));
    CreateTestTables(&db2);
    EXPECT_NE(TPF_DataBase::ConnectionKey(BD), TPF_DataBase::ConnectionKey(&db2));

    EXPECT_EQ(TPF_DataBase::GetKeys("TST_PEDIDO", BD->Transaction()).size(), 1);
    EXPECT_EQ(TPF_DataBase::GetKeys("TST_PEDIDO", db2.Transaction()).size(), 1);
    for (TAbsDataBase *db : {BD, &db2})
        db->ExecuteSQL(nullptr, "alter table TST_PEDIDO add constraint UNQ_TST_NOME unique (NOME)");
    TPF_DataBase::ClearMetadataCache(&db2);
    EXPECT_EQ(TPF_DataBase::GetKeys("TST_PEDIDO", BD->Transaction()).size(), 1);
    EXPECT_EQ(TPF_DataBase::GetKeys("TST_PEDIDO", db2.Transaction()).size(), 2);
    // A reconnect drops the database's answers too.
    BD->Desconectar();
    ASSERT_TRUE(BD->Conectar(Conexao()));
    EXPECT_EQ(TPF_DataBase::GetKeys("TST_PEDIDO", BD->Transaction()).size(), 2);
}

TEST_F(MetadataTest, CatalogueStatementsLeaveComputedColumnsOut)
{
    const QString insert = TPF_DataBase::GetSQLInsert(BD, "tst_pedido_item");
    EXPECT_EQ(insert, "insert into TST_PEDIDO_ITEM\r  ( ID, PEDIDO_ID, PRECO, BRINDE)\rVALUES\r  (:ID,:PEDIDO_ID,:PRECO,:BRINDE)");
    EXPECT_EQ(TPF_DataBase::GetSQLUpdate(BD, "TST_PEDIDO_ITEM", "ID = :ID", {"pedido_id", "brinde"}),
              "update TST_PEDIDO_ITEM set\r  ID = :ID,\r  PRECO = :PRECO\rwhere ID = :ID");
    EXPECT_EQ(TPF_DataBase::GetSQLUpdateOrInsert(BD, "TST_PEDIDO_EXTRA", "ignored"),
              TPF_DataBase::GetSQLUpdateOrInsert(BD, "TST_PEDIDO_EXTRA", ""));
    // The generated insert runs as it is.
    BD->ExecuteSQL(nullptr, "insert into TST_PEDIDO (ID) values (1)");
    BD->ExecuteSQL(nullptr, insert, {10, 1, 2.5, "S"});
    EXPECT_EQ(BD->GetLookup(10, "ID", "TST_PEDIDO_ITEM", "BRINDE", QString(), nullptr, false), QVariant("S"));
}

TEST_F(MetadataTest, DefaultParameterValuesByColumnGroup)
{
    std::unique_ptr<TAbsTransaction> t(BD->GetNewAbsTransaction());
    std::unique_ptr<TAbsQuery> q(t->GetNewAbsQuery());
    t->StartTransaction();
    q->SQL().SetText(TPF_DataBase::GetSQLInsert(BD, "TST_PEDIDO_ITEM"));
    q->ParamByName("PEDIDO_ID").SetValue(5);
    TPF_DataBase::SetValoresPadroes(BD, q.get(), "TST_PEDIDO_ITEM");
    EXPECT_TRUE(q->ParamByName("ID").IsNull());       // key: untouched
    EXPECT_EQ(q->ParamByName("PRECO").Value(), QVariant(0));
    EXPECT_EQ(q->ParamByName("BRINDE").Value(), QVariant("N"));
    EXPECT_TRUE(q->ParamByName("PEDIDO_ID").IsNull()); // foreign key: Null even when numeric
    q->SQL().SetText("insert into TST_PEDIDO_ITEM (ID) values (:ID)");
    EXPECT_ANY_THROW(TPF_DataBase::SetValoresPadroes(BD, q.get(), "TST_PEDIDO_ITEM"));
    t->Rollback();
}

TEST_F(MetadataTest, TableCacheLoadsAPrefixOnceAndKeepsMissingTables)
{
    TCacheTBase *cache = TCacheTBase::Of(BD);
    EXPECT_EQ(TCacheTBase::Of(BD), cache);
    EXPECT_EQ(cache->GetCasaDecimais("tst_pedido", " valor "), 2);
    EXPECT_EQ(cache->GetCasaDecimais("TST_PEDIDO_ITEM", "PRECO"), 3); // same prefix: no new query
    EXPECT_EQ(cache->LoadCount(), 1);
    EXPECT_EQ(cache->GetCasaDecimais("TST_PEDIDO", "NAO_EXISTE"), 0);
    EXPECT_EQ(cache->GetCasaDecimais("NAO_EXISTE", "X"), 0);
    EXPECT_EQ(cache->GetCasaDecimais("NAO_EXISTE", "X"), 0);
    EXPECT_EQ(cache->LoadCount(), 2);

    const auto campos = cache->Campos("TST_PEDIDO");
    ASSERT_EQ(campos.size(), 9);
    EXPECT_EQ(campos[0].Campo, "ID");
    EXPECT_FALSE(campos[0].IsFKNull);
    EXPECT_EQ(campos[6].Campo, "TOTAL");
    EXPECT_EQ(campos[6].Calculado, "S");
    EXPECT_EQ(campos[7].ID64, "S");
    EXPECT_EQ(campos[1].EhNumero, "S");
    EXPECT_EQ(campos[4].Tipo, "D_MONETARIO");
    EXPECT_TRUE(campos[2].IsFKNull);

    try {
        cache->GetCasaDecimais(" ", "X");
        FAIL();
    } catch (const EArgumentException &e) {
        EXPECT_EQ(e.Message(), "pTabela nao informada.");
    }
    try {
        cache->GetCasaDecimais("TST_PEDIDO", "");
        FAIL();
    } catch (const EArgumentException &e) {
        EXPECT_EQ(e.Message(), "pCampo nao informado.");
    }
    // A reconnect empties it.
    BD->Desconectar();
    ASSERT_TRUE(BD->Conectar(Conexao()));
    EXPECT_EQ(cache->GetCasaDecimais("TST_PEDIDO", "QTD"), 4);
    EXPECT_EQ(cache->LoadCount(), 3);
}

TEST_F(MetadataTest, TableCacheFillsAMemoryDataSetAndRejectsOtherDataSetsAfterLoading)
{
    TCacheTBase *cache = TCacheTBase::Of(BD);
    TAbsMemDataSet m;
    cache->GetCacheTBase(&m, "TST_PEDIDO_EXTRA");
    EXPECT_EQ(m.RecordCount(), 2);
    EXPECT_EQ(m.FieldByName("CAMPO")->AsString(), "ID");
    EXPECT_FALSE(m.FieldByName("ISFK")->IsNull());
    m.Next();
    EXPECT_TRUE(m.FieldByName("ISFK")->IsNull());
    cache->GetCacheTBase(&m, "NAO_EXISTE");
    EXPECT_TRUE(m.IsEmpty());

    TMemTable plain;
    const int loads = cache->LoadCount();
    EXPECT_THROW(cache->GetCacheTBase(&plain, "TST_OUTRA"), EArgumentException);
    EXPECT_EQ(cache->LoadCount(), loads + 1); // loaded before the dataset was refused
    EXPECT_THROW(cache->GetCacheTBase(nullptr, "TST_PEDIDO"), EArgumentNilException);
    EXPECT_THROW(TCacheTBase cacheOfADataSet(&plain), EArgumentException);
}

TEST_F(MetadataTest, BuildNumberIsKeptAcrossClear)
{
    TCacheTBase *cache = TCacheTBase::Of(BD);
    BD->ExecuteSQL(nullptr, "update or insert into PARAMETROS (ID, BUILD_BD) values (1, 321) matching (ID)");
    EXPECT_EQ(cache->GetBuildBD(), 321);
    cache->Clear();
    BD->ExecuteSQL(nullptr, "update PARAMETROS set BUILD_BD = 999");
    EXPECT_EQ(cache->GetBuildBD(), 321);
}

} // namespace
