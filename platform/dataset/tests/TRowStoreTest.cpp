// The compact row store behind every dataset, seen through a memory table:
// values of every type (and their Nulls) come back exactly, long texts and
// blobs survive across blocks, edits that grow texts keep every other row,
// bookmarks survive deletes and inserts around them, and a snapshot is
// unaffected by later edits and restores them exactly.

#include "platform/dataset/DataSetExceptions.h"
#include "platform/dataset/TMemTable.h"

#include <QDateTime>
#include <gtest/gtest.h>

namespace {

struct TypeCase
{
    const char *Name;
    TFieldType Type;
    int Size;
    QVariant Value;      // a value of the column's canonical type
    QVariant OtherValue; // an unusual but valid one
};

QList<TypeCase> TypeCases()
{
    const QDateTime local(QDate(2024, 2, 29), QTime(23, 59, 58, 123));
    return {
        {"S", TFieldType::ftString, 40, QStringLiteral("Ação"), QStringLiteral("")},
        {"FC", TFieldType::ftFixedChar, 5, QStringLiteral("ab"), QStringLiteral("€ü")},
        {"WS", TFieldType::ftWideString, 40, QStringLiteral("日本"), QStringLiteral("x")},
        {"MEMO", TFieldType::ftMemo, 0, QString(5000, QChar(0xE7)), QString(3000, QChar(0x20AC))},
        {"SI", TFieldType::ftSmallint, 0, -7, 32767},
        {"I", TFieldType::ftInteger, 0, INT_MIN, 0},
        {"LI", TFieldType::ftLargeint, 0, QVariant::fromValue<qlonglong>(9007199254740993LL),
         QVariant::fromValue<qlonglong>(LLONG_MIN)},
        {"BO", TFieldType::ftBoolean, 0, true, false},
        {"F", TFieldType::ftFloat, 0, 2.5, -0.0},
        {"BCD", TFieldType::ftBCD, 2, QVariant::fromValue(TDecimal(-123456789012, 2)),
         QVariant::fromValue(TDecimal(0, 2))},
        {"FMT", TFieldType::ftFMTBcd, 4, QVariant::fromValue(TDecimal(1, 4)),
         QVariant::fromValue(TDecimal(-999999999999999999LL, 4))},
        {"D", TFieldType::ftDate, 0, QDate(1858, 11, 16), QDate(1, 1, 1)},
        {"T", TFieldType::ftTime, 0, QTime(0, 0), QTime(23, 59, 59, 999)},
        {"DT", TFieldType::ftDateTime, 0, local, QDateTime(QDate(2024, 1, 1), QTime(12, 0), Qt::UTC)},
        {"TS", TFieldType::ftTimeStamp, 0, QDateTime(QDate(1900, 1, 1), QTime(0, 0)),
         QDateTime(QDate(2024, 6, 1), QTime(1, 2, 3), Qt::OffsetFromUTC, -3 * 3600)},
        {"BY", TFieldType::ftBytes, 4, QByteArray("\x00\x01\xff\x80", 4), QByteArray("")},
        {"BL", TFieldType::ftBlob, 0, QByteArray(4096, '\0'), QByteArray("\xff", 1)},
        {"V", TFieldType::ftVariant, 0, QVariant(QStringList{"a", "b"}), QVariant(42)},
    };
}

void CreateAllTypes(TMemTable &t)
{
    t.FieldDefs().Clear();
    for (const TypeCase &c : TypeCases())
        t.FieldDefs().Add(c.Name, c.Type, c.Size);
    t.CreateDataSet();
}

// Row r: 0 usual values, 1 every column Null, 2 the unusual values.
void AppendTypeRows(TMemTable &t)
{
    const QList<TypeCase> cases = TypeCases();
    for (int r = 0; r < 3; ++r) {
        t.Append();
        for (int i = 0; i < cases.size(); ++i) {
            if (r == 0)
                t.Fields(i)->SetValue(cases[i].Value);
            else if (r == 2)
                t.Fields(i)->SetValue(cases[i].OtherValue);
        }
        t.Post();
    }
}

void ExpectTypeRows(TMemTable &t, int firstRow)
{
    const QList<TypeCase> cases = TypeCases();
    for (int i = 0; i < cases.size(); ++i) {
        SCOPED_TRACE(cases[i].Name);
        const QVariant v0 = t.ValueAt(firstRow, i);
        const QVariant v2 = t.ValueAt(firstRow + 2, i);
        EXPECT_EQ(v0.metaType(), cases[i].Value.metaType());
        EXPECT_EQ(v0, cases[i].Value);
        EXPECT_FALSE(v0.isNull());
        EXPECT_TRUE(t.ValueAt(firstRow + 1, i).isNull());
        EXPECT_EQ(v2.metaType(), cases[i].OtherValue.metaType());
        EXPECT_EQ(v2, cases[i].OtherValue);
        EXPECT_FALSE(v2.isNull()); // an empty text or byte array is not Null
        if (v2.metaType().id() == QMetaType::QDateTime)
            EXPECT_EQ(v2.toDateTime().timeSpec(), cases[i].OtherValue.toDateTime().timeSpec());
    }
}

TEST(TRowStore, EveryTypeAndItsNullComeBackExactly)
{
    TMemTable t;
    CreateAllTypes(t);
    AppendTypeRows(t);
    ExpectTypeRows(t, 0);

    // Through the fields of the current row as well.
    t.First();
    t.Next();
    for (int i = 0; i < t.FieldCount(); ++i) {
        EXPECT_TRUE(t.Fields(i)->IsNull()) << t.Fields(i)->FieldName().toStdString();
        EXPECT_EQ(t.Fields(i)->AsString(), QString());
    }

    // Values turned to Null and back in an edit, rows after it untouched.
    const QList<TypeCase> cases = TypeCases();
    t.First();
    t.Edit();
    for (int i = 0; i < cases.size(); ++i)
        t.Fields(i)->Clear();
    t.Post();
    for (int i = 0; i < cases.size(); ++i)
        EXPECT_TRUE(t.ValueAt(0, i).isNull()) << cases[i].Name;
    t.Edit();
    for (int i = 0; i < cases.size(); ++i)
        t.Fields(i)->SetValue(cases[i].Value);
    t.Post();
    ExpectTypeRows(t, 0);
}

TEST(TRowStore, StreamsAndClonesKeepEveryTypeAndNull)
{
    TMemTable t;
    CreateAllTypes(t);
    AppendTypeRows(t);
    TMemTable clone;
    clone.CopyFrom(t);
    ExpectTypeRows(clone, 0);

    TMemTable copied;
    copied.CopyDataSet(t, coStructure | coRestart);
    ExpectTypeRows(copied, 0);
}

QString LongText(int row, int length)
{
    // Every third text needs more than one byte per character.
    const QChar fill = row % 3 == 0 ? QChar(0x20AC) : QChar(u'a' + row % 26);
    return QString::number(row) + QString(length, fill);
}

TEST(TRowStore, LongTextsAndBlobsAcrossManyBlocks)
{
    TMemTable t;
    t.FieldDefs().Add("ID", TFieldType::ftInteger);
    t.FieldDefs().Add("TXT", TFieldType::ftMemo);
    t.FieldDefs().Add("BIN", TFieldType::ftBlob);
    t.CreateDataSet();
    const int rows = 2500; // three blocks of rows
    const auto lengthOf = [](int r) { return r % 500 == 0 ? 300000 : r % 40; };
    const auto blobOf = [](int r) { return r % 700 == 0 ? QByteArray(1 << 20, char(r)) : QByteArray(r % 7, '\0'); };
    t.DisableControls();
    for (int r = 0; r < rows; ++r) {
        t.Append();
        t.Fields(0)->SetAsInteger(r);
        t.Fields(1)->SetAsString(LongText(r, lengthOf(r)));
        t.Fields(2)->SetAsBytes(blobOf(r));
        t.Post();
    }
    t.EnableControls();
    ASSERT_EQ(t.RecordCount(), rows);
    for (int r = 0; r < rows; ++r) {
        ASSERT_EQ(t.ValueAt(r, 0).toInt(), r);
        ASSERT_EQ(t.ValueAt(r, 1).toString(), LongText(r, lengthOf(r))) << r;
        ASSERT_EQ(t.ValueAt(r, 2).toByteArray(), blobOf(r)) << r;
    }
}

TEST(TRowStore, EditsThatGrowTextsKeepEveryOtherRow)
{
    TMemTable t;
    t.FieldDefs().Add("ID", TFieldType::ftInteger);
    t.FieldDefs().Add("A", TFieldType::ftString, 0);
    t.FieldDefs().Add("B", TFieldType::ftString, 0);
    t.CreateDataSet();
    const int rows = 1500;
    QList<QStringList> expected;
    for (int r = 0; r < rows; ++r) {
        t.Append();
        t.Fields(0)->SetAsInteger(r);
        t.Fields(1)->SetAsString(QString::number(r));
        t.Fields(2)->SetAsString(QStringLiteral("b%1").arg(r));
        t.Post();
        expected << QStringList{QString::number(r), QStringLiteral("b%1").arg(r)};
    }
    // Rounds of growing edits leave far more dead text than live text, so
    // the arenas are compacted under the rows on the way.
    for (int round = 1; round <= 6; ++round) {
        for (int r = 0; r < rows; ++r) {
            ASSERT_TRUE(t.Locate("ID", r));
            const QString grown = expected[r][0] + QString(round * 150, round % 2 ? QChar(u'x') : QChar(0x3B1));
            t.Edit();
            t.Fields(1)->SetAsString(grown);
            if (r % 5 == 0)
                t.Fields(2)->Clear();
            t.Post();
            expected[r][0] = grown;
            if (r % 5 == 0)
                expected[r][1] = QString();
        }
        for (int r = 0; r < rows; ++r) {
            ASSERT_EQ(t.ValueAt(r, 1).toString(), expected[r][0]) << "round " << round << " row " << r;
            ASSERT_EQ(t.ValueAt(r, 2).isNull(), expected[r][1].isNull()) << r;
            ASSERT_EQ(t.ValueAt(r, 2).toString(), expected[r][1]) << r;
        }
    }
}

TEST(TRowStore, BookmarksSurviveDeletesAndInsertsAroundThem)
{
    TMemTable t;
    t.FieldDefs().Add("ID", TFieldType::ftInteger);
    t.FieldDefs().Add("NOME", TFieldType::ftString, 20);
    t.CreateDataSet();
    for (int i = 0; i < 3000; ++i) {
        t.Append();
        t.Fields(0)->SetAsInteger(i);
        t.Fields(1)->SetAsString(QStringLiteral("n%1").arg(i));
        t.Post();
    }
    ASSERT_TRUE(t.Locate("ID", 1500));
    const TBookmark kept = t.GetBookmark();
    ASSERT_TRUE(t.Locate("ID", 1499));
    const TBookmark gone = t.GetBookmark();

    // Remove the neighbours on both sides and rows far away.
    for (int id : {1499, 1501, 0, 2999, 1024, 1023}) {
        ASSERT_TRUE(t.Locate("ID", id));
        t.Delete();
    }
    EXPECT_FALSE(t.BookmarkValid(gone));
    // New rows take the freed places in storage, next to the kept row.
    for (int i = 0; i < 4; ++i) {
        ASSERT_TRUE(t.Locate("ID", 1500));
        t.Insert();
        t.Fields(0)->SetAsInteger(10000 + i);
        t.Fields(1)->SetAsString(QString(300, QChar(u'a' + i)));
        t.Post();
        EXPECT_NE(t.GetBookmark(), gone);
        EXPECT_NE(t.GetBookmark(), kept);
    }
    EXPECT_FALSE(t.BookmarkValid(gone));
    ASSERT_TRUE(t.BookmarkValid(kept));
    t.GotoBookmark(kept);
    EXPECT_EQ(t.FieldByName("ID")->AsInteger(), 1500);
    EXPECT_EQ(t.FieldByName("NOME")->AsString(), "n1500");
    t.Prior();
    EXPECT_EQ(t.FieldByName("ID")->AsInteger(), 10003); // inserted last, right before it
    EXPECT_EQ(t.FieldByName("NOME")->AsString(), QString(300, QChar(u'd')));
    EXPECT_EQ(t.RecordCount(), 3000 - 6 + 4);
    EXPECT_THROW(t.GotoBookmark(gone), EDatabaseError);
}

QList<QVariantList> StoredValues(TMemTable &t)
{
    QList<QVariantList> rows;
    for (int r = 0; r < t.CachedRowCount(); ++r) {
        QVariantList row{QVariant::fromValue(t.BookmarkAt(r))};
        for (int f = 0; f < t.FieldCount(); ++f)
            row << t.ValueAt(r, f);
        rows << row;
    }
    return rows;
}

TEST(TRowStore, SnapshotStaysAsTakenAndRestoresExactly)
{
    TMemTable t;
    CreateAllTypes(t);
    for (int i = 0; i < 350; ++i) // more than one block of rows
        AppendTypeRows(t);
    t.SetRecNo(1030);
    const QList<QVariantList> before = StoredValues(t);
    const TBookmark current = t.GetBookmark();
    const TDataSetSnapshot snap = t.TakeSnapshot();

    // Edits in both blocks: grown texts, Nulls, deletes, inserts.
    for (int recNo : {5, 1030, 1040}) {
        t.SetRecNo(recNo);
        t.Edit();
        t.FieldByName("S")->SetAsString(QString(5000, QChar(u'z')));
        t.FieldByName("I")->Clear();
        t.FieldByName("BL")->SetAsBytes(QByteArray("novo"));
        t.Post();
    }
    t.SetRecNo(10);
    t.Delete();
    t.SetRecNo(1000);
    t.Insert();
    t.FieldByName("S")->SetAsString("inserida");
    t.Post();
    ASSERT_NE(StoredValues(t), before);

    // The snapshot still reads what was there when it was taken.
    ASSERT_EQ(snap.Rows.size(), before.size());
    for (int r : {4, 9, 1029, 1039}) {
        const TDataSetSnapshot::Row row = snap.Rows[r];
        EXPECT_EQ(row.Id, before[r][0].value<TBookmark>());
        EXPECT_EQ(row.Values, before[r].mid(1)) << r;
    }

    t.Edit();
    t.FieldByName("S")->SetAsString("pendente");
    t.RestoreSnapshot(snap);
    EXPECT_EQ(t.State(), TDataSetState::dsBrowse);
    EXPECT_EQ(StoredValues(t), before);
    EXPECT_EQ(t.GetBookmark(), current);

    // The restored rows are the table's own again: editing them leaves the
    // snapshot alone.
    t.First();
    t.Edit();
    t.FieldByName("S")->SetAsString("depois");
    t.Post();
    EXPECT_EQ(snap.Rows[0].Values, before[0].mid(1));
}

} // namespace
