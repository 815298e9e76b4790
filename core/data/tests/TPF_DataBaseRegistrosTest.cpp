#include "core/data/TAbsTransaction.h"
#include "core/data/TPF_DataBaseRegistros.h"
#include "tests/support/DatabaseTest.h"

#include <QJsonObject>
#include <gtest/gtest.h>

namespace {

class Registros : public DatabaseTest
{
protected:
    void SetUp() override
    {
        DatabaseTest::SetUp();
        BD->Connection().ExecuteImmediate(QStringLiteral(
            "create table TESTE_REG (ID bigint not null primary key, QTD integer, NOME varchar(20), "
            "VALOR numeric(15,2), DATA date, MOMENTO timestamp, HORA time)"));
        Linha(1, QStringLiteral("A"));
        Linha(2, QString()); // an empty name keeps its place
        Linha(3, QStringLiteral("B"));
        T = BD->Transaction();
    }

    void Linha(qint64 id, const QString &nome)
    {
        BD->ExecuteSQL(nullptr, QStringLiteral("insert into TESTE_REG (ID, QTD, NOME) values (?, ?, ?)"),
                       {id, int(id * 10), nome});
    }

    TAbsTransaction *T = nullptr;
};

TEST_F(Registros, ColumnValuesJoinedAndListed)
{
    using R = TPF_DataBaseRegistros;
    const QString tab = QStringLiteral("TESTE_REG");
    const QString ordem = QStringLiteral("1=1 order by ID");
    EXPECT_EQ(R::GetRegsInSQL(tab, QStringLiteral("NOME"), ordem, T, false), QStringLiteral("A|B"));
    EXPECT_EQ(R::GetRegsInSQL(tab, QStringLiteral("NOME"), ordem, T, true), QStringLiteral("A\rB"));
    EXPECT_EQ(R::GetRegsInSQL(tab, QStringLiteral("NOME"), QStringLiteral("ID > 10"), T), QString());
    EXPECT_EQ(R::GetArrayRegsInSQL(tab, QStringLiteral("NOME"), ordem, T),
              (TDynamicStringArray{QStringLiteral("A"), QString(), QStringLiteral("B")}));
    EXPECT_EQ(R::GetListRegsInSQL(tab, QStringLiteral("ID"), ordem, T),
              (QStringList{QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3")}));
    EXPECT_EQ(R::GetTListRegsInSQL(tab, QStringLiteral("QTD"), QStringLiteral("ID = 2"), T),
              (QList<QString>{QStringLiteral("20")}));
    EXPECT_FALSE(T->InTransaction()); // the nested transaction is closed again
}

TEST_F(Registros, StatementTexts)
{
    using R = TPF_DataBaseRegistros;
    EXPECT_EQ(R::SQLRegs(QStringLiteral("T"), QStringLiteral("C"), QStringLiteral("  ")),
              QStringLiteral("Select C\rFrom   T"));
    EXPECT_EQ(R::SQLRegs(QStringLiteral("T"), QStringLiteral("C"), QStringLiteral("X = 1")),
              QStringLiteral("Select C\rFrom   T\rWhere X = 1"));
    EXPECT_EQ(R::SQLJsonArrayRegs(QStringLiteral("T"), QString(), 10, 20),
              QStringLiteral("select first 10 skip 20 * from T\r"));
    EXPECT_EQ(R::SQLJsonArrayRegs(QStringLiteral("T"), QStringLiteral("X = 1"), 0, 5),
              QStringLiteral("select  skip 5 * from T\rwhere X = 1"));
}

TEST_F(Registros, RowsAsJsonObjects)
{
    BD->ExecuteSQL(nullptr, QStringLiteral("update TESTE_REG set VALOR = 12.5, DATA = '2024-05-17', "
                                           "MOMENTO = '2024-05-17 08:09:10.011', HORA = '08:09:10.011' where ID = 1"));
    const QJsonArray linhas =
        TPF_DataBaseRegistros::getJsonArrayRegsInSQL(QStringLiteral("TESTE_REG"), QStringLiteral("ID <= 2 order by ID"), 0, 0, T);
    ASSERT_EQ(linhas.size(), 2);
    const QJsonObject a = linhas.at(0).toObject();
    EXPECT_TRUE(a.value(QStringLiteral("ID")).isString()); // 64-bit id as text
    EXPECT_EQ(a.value(QStringLiteral("ID")).toString(), QStringLiteral("1"));
    EXPECT_TRUE(a.value(QStringLiteral("QTD")).isDouble());
    EXPECT_EQ(a.value(QStringLiteral("QTD")).toInt(), 10);
    EXPECT_DOUBLE_EQ(a.value(QStringLiteral("VALOR")).toDouble(), 12.5);
    EXPECT_EQ(a.value(QStringLiteral("DATA")).toString(), QStringLiteral("2024\\05\\17"));
    EXPECT_EQ(a.value(QStringLiteral("MOMENTO")).toString(), QStringLiteral("2024\\05\\17 08:09:10.011"));
    EXPECT_EQ(a.value(QStringLiteral("HORA")).toString(), QStringLiteral("08:09:10.011"));
    EXPECT_EQ(a.value(QStringLiteral("NOME")).toString(), QStringLiteral("A"));
    EXPECT_TRUE(linhas.at(1).toObject().value(QStringLiteral("VALOR")).isNull());

    const QJsonArray pagina = TPF_DataBaseRegistros::getJsonArrayRegsInSQL(
        QStringLiteral("TESTE_REG"), QStringLiteral("1=1 order by ID"), 1, 1, T);
    ASSERT_EQ(pagina.size(), 1);
    EXPECT_EQ(pagina.at(0).toObject().value(QStringLiteral("ID")).toString(), QStringLiteral("2"));
}

TEST_F(Registros, ErrorsRollBackAndReachTheCaller)
{
    T->StartTransaction(); // the caller's unit of work
    EXPECT_ANY_THROW(TPF_DataBaseRegistros::GetRegsInSQL(QStringLiteral("TABELA_NAO_EXISTE"), QStringLiteral("X"),
                                                         QString(), T));
    EXPECT_TRUE(T->InTransaction()); // only the nested level was rolled back
    EXPECT_EQ(TPF_DataBaseRegistros::GetRegsInSQL(QStringLiteral("TESTE_REG"), QStringLiteral("NOME"),
                                                  QStringLiteral("ID = 1"), T),
              QStringLiteral("A"));
    T->Commit();
    EXPECT_FALSE(T->InTransaction());
}

} // namespace
