#include "platform/dataset/DataSetExceptions.h"
#include "platform/dataset/TMemTable.h"

#include <QBuffer>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

void Fill(TMemTable &t)
{
    t.FieldDefs().Clear();
    t.FieldDefs().Add("ID", TFieldType::ftLargeint);
    t.FieldDefs().Add("NOME", TFieldType::ftString, 30);
    t.FieldDefs().Add("VALOR", TFieldType::ftFMTBcd, 4);
    t.FieldDefs().Add("QUANDO", TFieldType::ftDateTime);
    t.FieldDefs().Add("FOTO", TFieldType::ftBlob);
    t.CreateDataSet();
    for (int i = 1; i <= 4; ++i) {
        t.Append();
        t.FieldByName("ID")->SetAsLargeInt(10000000000LL + i);
        t.FieldByName("NOME")->SetAsString(QString("nome %1 çã").arg(i));
        t.FieldByName("VALOR")->SetAsString(QString("%1.0125").arg(i));
        if (i != 2)
            t.FieldByName("QUANDO")->SetAsDateTime(QDateTime(QDate(2024, 5, i), QTime(10, i, 0)));
        t.FieldByName("FOTO")->SetAsBytes(QByteArray("\x00\x01\xff", 3));
        t.Post();
    }
}

QList<QVariantList> AllRows(TMemTable &t)
{
    QList<QVariantList> rows;
    for (int r = 0; r < t.CachedRowCount(); ++r) {
        QVariantList row;
        for (int f = 0; f < t.FieldCount(); ++f)
            row << t.ValueAt(r, f);
        rows << row;
    }
    return rows;
}

} // namespace

TEST(TMemTable, StreamRoundTripRestoresDefinitionsValuesNullsAndHiddenRows)
{
    TMemTable a;
    Fill(a);
    a.SetFilter("VALOR > 2");
    a.SetFiltered(true); // two rows hidden: they are saved all the same
    QBuffer buf;
    buf.open(QIODevice::ReadWrite);
    a.SaveToStream(buf);
    buf.seek(0);

    TMemTable b;
    b.LoadFromStream(buf);
    EXPECT_EQ(b.FieldDefs(), a.FieldDefs());
    EXPECT_EQ(b.StoredRowCount(), 4);
    a.SetFiltered(false);
    EXPECT_EQ(AllRows(b), AllRows(a));
    EXPECT_EQ(b.ValueAt(0, 2).value<TDecimal>().ToString(), "1.0125");
    EXPECT_TRUE(b.ValueAt(1, 3).isNull());
}

TEST(TMemTable, DamagedStreamRaisesAndLeavesTheTableAsItWas)
{
    TMemTable a;
    Fill(a);
    QBuffer buf;
    buf.open(QIODevice::ReadWrite);
    a.SaveToStream(buf);
    const QByteArray good = buf.data();
    for (const QByteArray &bad : {QByteArray("garbage"), good.left(good.size() / 2), QByteArray()}) {
        TMemTable b;
        Fill(b);
        b.Locate("ID", 10000000003LL);
        QBuffer in;
        in.setData(bad);
        in.open(QIODevice::ReadOnly);
        EXPECT_THROW(b.LoadFromStream(in), EDatabaseError);
        EXPECT_EQ(b.RecordCount(), 4);
        EXPECT_EQ(b.FieldByName("ID")->AsLargeInt(), 10000000003LL);
    }
}

TEST(TMemTable, FileRoundTrip)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("dados.bin");
    TMemTable a;
    Fill(a);
    a.SaveToFile(path);
    TMemTable b;
    b.LoadFromFile(path);
    EXPECT_EQ(AllRows(b), AllRows(a));
    EXPECT_THROW(b.LoadFromFile(dir.filePath("nao_existe.bin")), EDatabaseError);
}

TEST(TMemTable, EmptyDataSetRemovesHiddenRowsTooAndCloseDiscardsRows)
{
    TMemTable a;
    Fill(a);
    a.SetFilter("ID < 0");
    a.SetFiltered(true);
    a.EmptyDataSet();
    EXPECT_EQ(a.StoredRowCount(), 0);
    EXPECT_TRUE(a.Active());
    a.SetFiltered(false);
    a.Append();
    a.FieldByName("ID")->SetAsLargeInt(1);
    a.Post();
    a.Close();
    a.Open();
    EXPECT_TRUE(a.IsEmpty());
}

TEST(TMemTable, CopyFromClonesEveryRowAndEditsStayApart)
{
    TMemTable a;
    Fill(a);
    TMemTable b;
    b.CopyFrom(a);
    b.First();
    b.Edit();
    b.FieldByName("NOME")->SetAsString("outro");
    b.Post();
    a.First();
    EXPECT_EQ(a.FieldByName("NOME")->AsString(), "nome 1 çã");
    EXPECT_EQ(b.RecordCount(), 4);
}

TEST(TMemTable, ChangeLogCountsOnlyWhileOn)
{
    TMemTable a;
    Fill(a);
    EXPECT_EQ(a.ChangeCount(), 4);
    a.MergeChangeLog();
    a.SetLogChanges(false);
    a.First();
    a.Delete();
    EXPECT_EQ(a.ChangeCount(), 0);
}
