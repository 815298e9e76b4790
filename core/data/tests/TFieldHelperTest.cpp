#include "core/data/TAbsDtSrc.h"
#include "core/data/TAbsQuery.h"
#include "core/data/TAbsSQL.h"
#include "core/data/TAbsTable.h"
#include "core/data/TAbsTransaction.h"
#include "core/data/TFieldHelper.h"
#include "core/data/TabsUpdateSQL.h"
#include "core/types/Exceptions.h"
#include "platform/dataset/TMemTable.h"
#include "tests/support/DatabaseTest.h"

#include <QBuffer>
#include <QFile>

#include <gtest/gtest.h>

namespace {

class Auxiliares : public DatabaseTest
{
protected:
    void SetUp() override
    {
        DatabaseTest::SetUp();
        BD->Connection().ExecuteImmediate(QStringLiteral(
            "create table TST_ARQ (ID integer not null primary key, NOME varchar(10), QUANDO timestamp, "
            "DADOS blob sub_type binary, TEXTO blob sub_type text)"));
        BD->ExecuteSQL(nullptr, QStringLiteral("insert into TST_ARQ (ID, NOME, QUANDO) values (1, 'abc', ?)"),
                       {QDateTime(QDate(2025, 3, 4), QTime(15, 16, 17))});
    }
};

TEST_F(Auxiliares, FieldsSaveAsUtf16OrRawBytesAndSplitDateAndTime)
{
    TAbsTransaction *t = BD->TransactionReadOnly();
    t->StartTransaction();
    TAbsQuery q(t);
    q.SQL().SetText(QStringLiteral("select ID, NOME, QUANDO from TST_ARQ"));
    q.Open();
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    TFieldHelper::SalvaEmStream(*q.FieldByName(QStringLiteral("NOME")), buffer);
    EXPECT_EQ(buffer.data(), QByteArray("a\0b\0c\0", 6));
    EXPECT_EQ(TFieldHelper::AsDataSemHora(*q.FieldByName(QStringLiteral("QUANDO"))), QDate(2025, 3, 4));
    EXPECT_EQ(TFieldHelper::AsHoraSemData(*q.FieldByName(QStringLiteral("QUANDO"))), QTime(15, 16, 17));
    EXPECT_EQ(TFieldHelper::AsInteiro64(*q.FieldByName(QStringLiteral("ID"))), 1);

    const QString path = Db->Folder() + QStringLiteral("/nome.txt");
    TFieldHelper::SalvaEmArquivo(*q.FieldByName(QStringLiteral("NOME")), path);
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll().size(), 6);
    EXPECT_THROW(TFieldHelper::SalvaEmArquivo(*q.FieldByName(QStringLiteral("NOME")),
                                              Db->Folder() + QStringLiteral("/nao/existe/x.txt")),
                 TExceptionValidacao);
    t->Commit();
}

TEST_F(Auxiliares, ParameterBlobsComeFromFilesAndStreams)
{
    const QByteArray bytes("\x01\x00\xfe", 3);
    const QString path = Db->Folder() + QStringLiteral("/dados.bin");
    {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }
    TAbsTransaction *t = BD->Transaction();
    t->StartTransaction();
    TAbsSQL s(t);
    s.SQL().SetText(QStringLiteral("update TST_ARQ set DADOS = :DADOS, TEXTO = :TEXTO, QUANDO = :QUANDO where ID = 1"));
    TFDParamHelper::CarregaArquivoBlob(s.ParamByName(QStringLiteral("DADOS")), path);
    EXPECT_EQ(s.ParamByName(QStringLiteral("DADOS")).DataType(), TFieldType::ftBlob);
    QBuffer atEnd;
    atEnd.setData(QByteArray("ignorado"));
    atEnd.open(QIODevice::ReadOnly);
    atEnd.seek(atEnd.size());
    TFDParamHelper::CarregaStream(s.ParamByName(QStringLiteral("TEXTO")), atEnd, TFieldType::ftMemo);
    EXPECT_EQ(s.ParamByName(QStringLiteral("TEXTO")).DataType(), TFieldType::ftMemo);
    EXPECT_FALSE(s.ParamByName(QStringLiteral("TEXTO")).IsNull());
    TFDParamHelper::SetDataSemHora(s.ParamByName(QStringLiteral("QUANDO")), QDateTime(QDate(2025, 1, 2), QTime(9, 9)));
    s.ExecSQL();
    t->Commit();
    const QVariantList row = BD->GetLookup(1, QStringLiteral("ID"), QStringLiteral("TST_ARQ"),
                                           QStringList{QStringLiteral("DADOS"), QStringLiteral("TEXTO"),
                                                       QStringLiteral("QUANDO")},
                                           {}, nullptr, false);
    EXPECT_EQ(row.value(0).toByteArray(), bytes);
    EXPECT_FALSE(row.value(1).isNull());
    EXPECT_EQ(row.value(1).toString(), QString());
    EXPECT_EQ(row.value(2).toDateTime(), QDateTime(QDate(2025, 1, 2), QTime(0, 0)));
    EXPECT_THROW(TFDParamHelper::CarregaArquivo(s.ParamByName(QStringLiteral("DADOS")),
                                                Db->Folder() + QStringLiteral("/falta.bin"), TFieldType::ftBlob),
                 TExceptionValidacao);
}

TEST_F(Auxiliares, TableDefinitionsUpdateObjectAndDataSource)
{
    TAbsTransaction *t = BD->TransactionReadOnly();
    t->StartTransaction();
    TAbsTable table;
    table.SetAbsTransaction(t);
    EXPECT_EQ(table.AbsDataBase(), BD);
    table.SetStoreDefs(true);
    table.SetTableName(QStringLiteral("tst_arq"));
    table.UpdateFieldDefs();
    ASSERT_EQ(table.FieldDefs().Count(), 5);
    EXPECT_EQ(table.FieldDefs()[0].Name, QStringLiteral("ID"));
    EXPECT_EQ(table.FieldDefs()[3].DataType, TFieldType::ftBlob);
    EXPECT_EQ(table.FieldDefs()[4].DataType, TFieldType::ftMemo);
    table.SetTableName(QStringLiteral("TST_ARQ\" where 1=0 --"));
    EXPECT_ANY_THROW(table.UpdateFieldDefs()); // a quoted name, never SQL text
    t->Commit();

    TAbsQuery q(nullptr);
    TabsUpdateSQL upd;
    upd.AttachTo(&q);
    EXPECT_EQ(q.RefreshMode(), TFbRefreshMode::rmOnDemand);
    upd.SetRefreshSQL({QStringLiteral("select * from TST_ARQ where ID = :ID")});
    EXPECT_EQ(q.RefreshMode(), TFbRefreshMode::rmAll);
    EXPECT_EQ(upd.FetchRowSQL().size(), 1);

    TAbsDtSrc src;
    {
        TMemTable mem;
        src.SetDataSet(&mem);
        EXPECT_EQ(src.DataSet(), &mem);
    }
    EXPECT_EQ(src.DataSet(), nullptr);
}

} // namespace
