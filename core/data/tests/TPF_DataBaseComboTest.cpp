#include "core/data/TBaseDadosPadrao.h"
#include "core/data/TPF_DataBase.h"
#include "core/types/Exceptions.h"
#include "tests/support/DatabaseTest.h"

#include <gtest/gtest.h>

namespace {

// The calling thread's default database on this test's file.
class DefaultDatabaseTest : public DatabaseTest
{
protected:
    void SetUp() override
    {
        DatabaseTest::SetUp();
        TPF_DataBase::ClearMetadataCache(nullptr);
        ASSERT_TRUE(TBaseDadosPadrao::BD()->Conectar(Conexao()));
        BD->ExecuteSQL(nullptr, "create table TST_COMBO (ID integer not null primary key, NOME varchar(20),"
                                " ATIVO D_SIM_NAO)");
        for (const char *sql : {"insert into TST_COMBO values (3, 'Três', 'S')",
                                "insert into TST_COMBO values (1, 'Um', 'S')",
                                "insert into TST_COMBO values (2, 'Dois', 'N')"})
            BD->ExecuteSQL(nullptr, QString::fromUtf8(sql));
    }
    void TearDown() override
    {
        TBaseDadosPadrao::BD()->Desconectar();
        TPF_DataBase::ClearMetadataCache(nullptr);
        DatabaseTest::TearDown();
    }
};

TEST_F(DefaultDatabaseTest, ComboItemsAndValuesFollowWhereAndOrder)
{
    QStringList items{"velho"};
    QStringList values{"0"};
    TPF_DataBase::PopulaComboBox(items, values, "cbxTeste", "TST_COMBO", "NOME", "ATIVO = 'S'", "ID");
    EXPECT_EQ(items, (QStringList{"Um", "Três"}));
    EXPECT_EQ(values, (QStringList{"1", "3"}));
}

TEST_F(DefaultDatabaseTest, ComboFailureNamesTheComboAndKeepsItsItems)
{
    QStringList items{"velho"};
    QStringList values{"0"};
    try {
        TPF_DataBase::PopulaComboBox(items, values, "cbxTeste", "NAO_EXISTE", "NOME", "", "");
        FAIL();
    } catch (const TExceptionErroInterno &e) {
        EXPECT_TRUE(e.Message().startsWith("Não foi possivel carregar o Combobox: cbxTeste\r\n"))
            << e.Message().toStdString();
    }
    EXPECT_EQ(items, QStringList{"velho"});
}

TEST_F(DefaultDatabaseTest, CatalogueQuestionsWithoutATransactionAskTheDefaultDatabase)
{
    EXPECT_EQ(TPF_DataBase::GetDSimNao("TST_COMBO"), TDynamicStringArray{"ATIVO"});
    EXPECT_TRUE(TPF_DataBase::TableExists("tst_combo"));
    EXPECT_EQ(TPF_DataBase::GetKeysToTList("TST_COMBO"), QStringList{"ID"});
}

} // namespace
