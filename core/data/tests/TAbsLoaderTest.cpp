#include "core/data/TAbsLoader.h"
#include "core/data/TAbsMemDataSet.h"
#include "core/data/TAbsTransaction.h"
#include "core/data/TDtSetTemp.h"
#include "tests/support/DatabaseTest.h"

#include <gtest/gtest.h>

namespace {

class LoaderTest : public DatabaseTest
{
protected:
    void SetUp() override
    {
        DatabaseTest::SetUp();
        for (const char *sql : {"create table TST_L (\"id\" integer not null, \"  nome \" varchar(20), VALOR D_MONETARIO)",
                                "insert into TST_L values (1, 'a', 1.5)", "insert into TST_L values (2, 'b', 2.25)",
                                "create table TST_PRE (N integer)"})
            BD->ExecuteSQL(nullptr, QString::fromUtf8(sql));
    }
    TAbsTransaction *T() { return BD->Transaction(); }
};

TEST_F(LoaderTest, EmptyResultRulesOfEachForm)
{
    TAbsMemDataSet closed;
    TAbsLoader::LoadToDtSet("select * from TST_L where 1 = 0", closed, T());
    EXPECT_FALSE(closed.Active());
    EXPECT_EQ(closed.FieldDefs().Count(), 0);

    TAbsMemDataSet withParams;
    TAbsLoader::LoadToDtSet("select * from TST_L where \"id\" = ?", withParams, QVariantList{99}, T());
    EXPECT_TRUE(withParams.Active());
    EXPECT_EQ(withParams.FieldCount(), 3);
    EXPECT_TRUE(withParams.IsEmpty());
    EXPECT_EQ(T()->NroTransactionAberta(), 0);
}

TEST_F(LoaderTest, ColumnsAreTrimmedUpperCaseAndLoadsAppend)
{
    TAbsMemDataSet m;
    TAbsLoader::LoadToDtSet("select * from TST_L order by 1", m, T());
    EXPECT_EQ(m.FieldNames(), (QStringList{"ID", "NOME", "VALOR"}));
    EXPECT_EQ(m.RecordCount(), 2);
    EXPECT_EQ(m.FieldByName("VALOR")->AsBCD().ToString(), "1.50");
    TAbsLoader::LoadToDtSet("select * from TST_L order by 1", m, T());
    EXPECT_EQ(m.RecordCount(), 4);
    TAbsLoader::LoadToDtSet("select * from TST_L where \"id\" = ?", m, QVariantList{2}, T());
    EXPECT_EQ(m.RecordCount(), 5);
}

TEST_F(LoaderTest, RowStatusDestinationGetsStatusZeroAndReturnsToBrowsingAlsoOnFailure)
{
    TDtSetTemp d;
    TAbsLoader::LoadToDtSet("select * from TST_L order by 1", d, T());
    EXPECT_EQ(d.RecordCount(), 2);
    for (d.First(); !d.Eof(); d.Next())
        EXPECT_EQ(d.RegSt(), TRegStatus::RegSt_Browsing);
    EXPECT_EQ(d.Status(), TDtSetStatus::DtSetSt_Browsing);
    EXPECT_ANY_THROW(TAbsLoader::LoadToDtSet("select * from NAO_EXISTE", d, T()));
    EXPECT_EQ(d.Status(), TDtSetStatus::DtSetSt_Browsing);
    EXPECT_FALSE(d.ControlsDisabled());
    EXPECT_EQ(T()->NroTransactionAberta(), 0);
}

TEST_F(LoaderTest, PreStatementBlockRunsFirstInTheSameTransaction)
{
    TAbsMemDataSet m;
    TAbsLoader::LoadToDtSet("/*<EXECUTAR_ANTES>insert into TST_PRE values (7)</executar_antes>*/\n"
                            "select N from TST_PRE",
                            m, T());
    EXPECT_EQ(m.RecordCount(), 1);
    EXPECT_EQ(m.FieldByName("N")->AsInteger(), 7);
    // An empty result rolls the level back, the block's work with it.
    TAbsMemDataSet none;
    TAbsLoader::LoadToDtSet("/*<executar_antes>insert into TST_PRE values (8)</executar_antes>*/\n"
                            "select N from TST_PRE where N = 100",
                            none, T());
    EXPECT_EQ(BD->GetLookup(8, "N", "TST_PRE", "count(*)", QString(), nullptr, false).toInt(), 0);
}

TEST_F(LoaderTest, DataSetToDataSetCopiesFromTheFirstRow)
{
    TAbsMemDataSet a;
    TAbsLoader::LoadToDtSet("select * from TST_L order by 1", a, T());
    a.Last();
    TDtSetTemp b;
    b.FieldDefs().Add("ID", TFieldType::ftInteger);
    b.FieldDefs().Add("NOME", TFieldType::ftString, 20);
    b.CreateDataSet();
    TAbsLoader::LoadToDtSet(a, b);
    EXPECT_EQ(b.RecordCount(), 2);
    b.First();
    EXPECT_EQ(b.FieldByName("NOME")->AsString(), "a");
    EXPECT_EQ(b.RegSt(), TRegStatus::RegSt_Browsing);
    TAbsMemDataSet c; // closed, without columns: takes the source's
    TAbsLoader::LoadToDtSet(a, c);
    EXPECT_EQ(c.FieldCount(), 3);
    EXPECT_EQ(c.RecordCount(), 2);
}

TEST_F(LoaderTest, PreparedDestinationIsNeverGivenColumns)
{
    TAbsMemDataSet m;
    m.FieldDefs().Add("ID", TFieldType::ftInteger);
    m.CreateDataSet();
    TAbsLoader::LoadToDtSetPreparado("select * from TST_L", m, T());
    EXPECT_EQ(m.FieldCount(), 1);
    EXPECT_EQ(m.RecordCount(), 2);
}

} // namespace
