#include "platform/dataset/DataSetExceptions.h"
#include "platform/dataset/TMemTable.h"

#include <QBuffer>
#include <gtest/gtest.h>

namespace {

// A table of (ID integer, NOME string, VALOR BCD(2), DATA date).
class DataSetFixture : public ::testing::Test
{
protected:
    void SetUp() override
    {
        T.FieldDefs().Add("ID", TFieldType::ftInteger);
        T.FieldDefs().Add("NOME", TFieldType::ftString, 40);
        T.FieldDefs().Add("VALOR", TFieldType::ftBCD, 2);
        T.FieldDefs().Add("DATA", TFieldType::ftDate);
        T.CreateDataSet();
    }

    void Add(int id, const QString &nome, const QString &valor = "0")
    {
        T.Append();
        T.FieldByName("ID")->SetAsInteger(id);
        T.FieldByName("NOME")->SetAsString(nome);
        T.FieldByName("VALOR")->SetAsString(valor);
        T.Post();
    }

    QList<int> Ids()
    {
        QList<int> ids;
        for (int r = 0; r < T.CachedRowCount(); ++r)
            ids << T.ValueAt(r, 0).toInt();
        return ids;
    }

    TMemTable T;
};

struct Recorder : TDataSetObserver
{
    QList<TDataEvent> events;
    void DataSetEvent(TDataSet &, const TDataEventInfo &info) override { events << info.Event; }
};

TEST_F(DataSetFixture, AppendInsertEditCancelAndDeleteFollowTheCursor)
{
    Add(1, "A");
    Add(3, "C");
    T.First();
    T.Next();
    T.Insert(); // before the current row
    T.FieldByName("ID")->SetAsInteger(2);
    T.Post();
    EXPECT_EQ(Ids(), (QList<int>{1, 2, 3}));
    EXPECT_EQ(T.RecNo(), 2);

    T.Edit();
    T.FieldByName("NOME")->SetAsString("changed");
    T.Cancel();
    EXPECT_TRUE(T.FieldByName("NOME")->IsNull());

    T.Delete();
    EXPECT_EQ(Ids(), (QList<int>{1, 3}));
    EXPECT_EQ(T.FieldByName("ID")->AsInteger(), 3);
    T.Delete();
    EXPECT_EQ(T.FieldByName("ID")->AsInteger(), 1);
    EXPECT_EQ(T.RecordCount(), 1);
}

TEST_F(DataSetFixture, NavigationFlagsAtBothEnds)
{
    EXPECT_TRUE(T.IsEmpty());
    EXPECT_TRUE(T.Eof());
    EXPECT_TRUE(T.Bof());
    for (int i = 1; i <= 3; ++i)
        Add(i, "x");
    int seen = 0;
    for (T.First(); !T.Eof(); T.Next())
        ++seen;
    EXPECT_EQ(seen, 3);
    EXPECT_EQ(T.FieldByName("ID")->AsInteger(), 3);
    T.Last();
    EXPECT_TRUE(T.Eof());
    T.Prior();
    EXPECT_FALSE(T.Eof());
    EXPECT_EQ(T.RecNo(), 2);
    EXPECT_EQ(T.MoveBy(-5), -1);
    EXPECT_TRUE(T.Bof());
}

TEST_F(DataSetFixture, WritingOutsideEditAndUnknownFieldsRaise)
{
    Add(1, "A");
    EXPECT_THROW(T.FieldByName("ID")->SetAsInteger(5), EDatabaseError);
    EXPECT_THROW(T.FieldByName("NAO_EXISTE"), EDatabaseError);
    EXPECT_EQ(T.FindField("nao_existe"), nullptr);
    EXPECT_EQ(T.FindField("nome"), T.FieldByName("NOME")); // names ignore case
    T.Edit();
    EXPECT_THROW(T.FieldByName("ID")->SetAsString("abc"), EDatabaseError);
    EXPECT_EQ(T.FieldByName("ID")->AsInteger(), 1); // a rejected value changes nothing
}

TEST_F(DataSetFixture, RequiredFieldsAndBeforePostAbortLeaveTheRowUnposted)
{
    T.FieldByName("NOME")->SetRequired(true);
    T.Append();
    T.FieldByName("ID")->SetAsInteger(1);
    EXPECT_THROW(T.Post(), EDatabaseError);
    EXPECT_EQ(T.State(), TDataSetState::dsInsert);
    T.Cancel();
    T.FieldByName("NOME")->SetRequired(false);
    T.BeforePost = [](TDataSet &) { throw EAbort(); };
    T.Append();
    EXPECT_THROW(T.Post(), EAbort);
    T.Cancel();
    EXPECT_EQ(T.RecordCount(), 0);
}

TEST_F(DataSetFixture, EventsFireInOrder)
{
    QStringList log;
    T.BeforeInsert = [&](TDataSet &) { log << "BeforeInsert"; };
    T.OnNewRecord = [&](TDataSet &d) {
        log << "OnNewRecord";
        d.FieldByName("NOME")->SetAsString("padrão");
    };
    T.AfterInsert = [&](TDataSet &) { log << "AfterInsert"; };
    T.BeforePost = [&](TDataSet &) { log << "BeforePost"; };
    T.AfterPost = [&](TDataSet &) { log << "AfterPost"; };
    T.BeforeDelete = [&](TDataSet &) { log << "BeforeDelete"; };
    T.AfterDelete = [&](TDataSet &) { log << "AfterDelete"; };
    T.Append();
    EXPECT_FALSE(T.Modified()); // defaults from OnNewRecord are not user changes
    EXPECT_EQ(T.FieldByName("NOME")->AsString(), "padrão");
    T.FieldByName("ID")->SetAsInteger(1);
    T.Post();
    T.Delete();
    EXPECT_EQ(log, (QStringList{"BeforeInsert", "OnNewRecord", "AfterInsert", "BeforePost",
                                "AfterPost", "BeforeDelete", "AfterDelete"}));
}

TEST_F(DataSetFixture, FilterTextHidesRowsAndPostedRowsLeaveOrJoinTheView)
{
    Add(1, "Ana", "10.50");
    Add(2, "bia", "3");
    Add(3, "Caio", "7.25");
    T.SetFilter("VALOR > 5 and NOME <> 'Caio'");
    T.SetFiltered(true);
    EXPECT_EQ(Ids(), (QList<int>{1}));
    T.First();
    T.Edit();
    T.FieldByName("VALOR")->SetAsString("1");
    T.Post(); // no longer matches: leaves the view
    EXPECT_TRUE(T.IsEmpty());
    EXPECT_EQ(T.StoredRowCount(), 3);

    struct Case
    {
        const char *filter;
        QList<int> ids;
        int options;
    };
    const Case cases[] = {
        {"NOME = 'ana'", {}, 0},
        {"NOME = 'ana'", {1}, foCaseInsensitive},
        {"NOME like 'b%'", {2}, 0},
        {"ID in (1, 3)", {1, 3}, 0},
        {"not (ID = 2) and DATA is null", {1, 3}, 0},
        {"ID >= 2 or VALOR = 1", {1, 2, 3}, 0},
        {"DATA is not null", {}, 0},
    };
    for (const Case &c : cases) {
        T.SetFilterOptions(c.options);
        T.SetFilter(c.filter);
        EXPECT_EQ(Ids(), c.ids) << c.filter;
    }
    T.SetFiltered(false);
    EXPECT_EQ(Ids(), (QList<int>{1, 2, 3}));
}

TEST_F(DataSetFixture, BadFilterTextRaisesAndKeepsThePreviousFilter)
{
    Add(1, "A");
    Add(2, "B");
    T.SetFilter("ID = 2");
    T.SetFiltered(true);
    for (const char *bad : {"ID = ", "NAO_EXISTE = 1", "ID = 'abc'", "(ID = 1", "NOME = 'x"})
        EXPECT_THROW(T.SetFilter(bad), EDatabaseError) << bad;
    EXPECT_EQ(T.Filter(), "ID = 2");
    EXPECT_EQ(Ids(), (QList<int>{2}));
}

TEST_F(DataSetFixture, OnFilterRecordSeesTheCandidateRowThroughFields)
{
    for (int i = 1; i <= 6; ++i)
        Add(i, "x");
    T.OnFilterRecord = [](TDataSet &d, bool &accept) {
        accept = d.FieldByName("ID")->AsInteger() % 2 == 0;
    };
    T.SetFiltered(true);
    EXPECT_EQ(Ids(), (QList<int>{2, 4, 6}));
}

TEST_F(DataSetFixture, IndexesOrderRowsAndKeepThemOrderedOnPost)
{
    Add(2, "b");
    Add(1, "C");
    Add(3, "a");
    T.IndexDefs().append(TIndexDef{"IX_NOME", "NOME", "", "NOME"});
    T.IndexDefs().append(TIndexDef{"IX_ID_DESC", "ID", "", "", true});
    T.SetIndexName("IX_NOME");
    EXPECT_EQ(Ids(), (QList<int>{3, 2, 1}));
    T.SetIndexName("ix_id_desc");
    EXPECT_EQ(Ids(), (QList<int>{3, 2, 1}));
    Add(5, "z");
    Add(0, "y");
    EXPECT_EQ(Ids(), (QList<int>{5, 3, 2, 1, 0}));
    EXPECT_EQ(T.FieldByName("ID")->AsInteger(), 0); // the cursor follows the posted row
    T.SetIndexFieldNames("NOME:D");
    EXPECT_EQ(T.IndexName(), "");
    EXPECT_EQ(Ids(), (QList<int>{5, 0, 2, 3, 1})); // case-sensitive: 'C' sorts before 'a'
    T.SetIndexName("");
    EXPECT_EQ(Ids(), (QList<int>{2, 1, 3, 5, 0})); // natural order again
    EXPECT_THROW(T.SetIndexName("NAO_EXISTE"), EDatabaseError);
}

TEST_F(DataSetFixture, LocateAndLookupWithAndWithoutIndex)
{
    for (int i = 1; i <= 50; ++i)
        Add(i, QString("nome%1").arg(i), QString::number(i % 7));
    for (const QString &index : {QString(), QString("ID")}) {
        T.SetIndexFieldNames(index);
        EXPECT_TRUE(T.Locate("ID", 37));
        EXPECT_EQ(T.FieldByName("NOME")->AsString(), "nome37");
        EXPECT_TRUE(T.Locate("ID", QString("12"))); // converted to the field's type
        EXPECT_EQ(T.FieldByName("ID")->AsInteger(), 12);
        EXPECT_FALSE(T.Locate("ID", 99));
        EXPECT_EQ(T.FieldByName("ID")->AsInteger(), 12); // a failed locate does not move
        EXPECT_FALSE(T.Locate("ID", QString("abc")));
    }
    EXPECT_TRUE(T.Locate("NOME", "NOME4", loCaseInsensitive | loPartialKey));
    EXPECT_EQ(T.FieldByName("ID")->AsInteger(), 4);
    EXPECT_TRUE(T.Locate("ID;VALOR", QVariantList{14, 0}));
    EXPECT_EQ(T.Lookup("ID", 20, "NOME"), QVariant("nome20"));
    EXPECT_EQ(T.Lookup("ID", 20, "NOME;VALOR").toList().size(), 2);
    EXPECT_TRUE(T.Lookup("ID", 500, "NOME").isNull());
    EXPECT_EQ(T.FieldByName("ID")->AsInteger(), 14); // Lookup does not move
}

TEST_F(DataSetFixture, BookmarksSurviveReorderingAndDeletionInvalidatesThem)
{
    Add(1, "b");
    Add(2, "a");
    T.First();
    const TBookmark b = T.GetBookmark();
    T.SetIndexFieldNames("NOME");
    T.Last();
    T.GotoBookmark(b);
    EXPECT_EQ(T.FieldByName("ID")->AsInteger(), 1);
    T.Delete();
    EXPECT_FALSE(T.BookmarkValid(b));
    EXPECT_THROW(T.GotoBookmark(b), EDatabaseError);
}

TEST_F(DataSetFixture, SnapshotRestoresRowsValuesHiddenRowsAndCursor)
{
    Add(1, "A", "1.10");
    Add(2, "B", "2.20");
    Add(3, "C", "3.30");
    T.SetFilter("ID <> 2");
    T.SetFiltered(true);
    T.Last();
    const TDataSetSnapshot snap = T.TakeSnapshot();

    T.First();
    T.Edit();
    T.FieldByName("VALOR")->SetAsString("9.99");
    T.Post();
    T.Delete();
    Add(4, "D");
    T.SetFiltered(false);
    T.Locate("ID", 2);
    T.Delete();
    T.SetFiltered(true);
    T.Append(); // a pending insert is dropped by the restore
    T.RestoreSnapshot(snap);

    EXPECT_EQ(T.State(), TDataSetState::dsBrowse);
    EXPECT_EQ(Ids(), (QList<int>{1, 3}));
    EXPECT_EQ(T.StoredRowCount(), 3);
    EXPECT_EQ(T.FieldByName("ID")->AsInteger(), 3);
    T.First();
    EXPECT_EQ(T.FieldByName("VALOR")->AsBCD().ToString(), "1.10");
    T.SetFiltered(false);
    EXPECT_TRUE(T.Locate("ID", 2));
    EXPECT_EQ(T.FieldByName("VALOR")->AsBCD().ToString(), "2.20");
}

TEST_F(DataSetFixture, ObserversHearRowEventsAndDisableControlsBatchesThem)
{
    Recorder r;
    T.AddObserver(&r);
    Add(1, "A");
    EXPECT_TRUE(r.events.contains(TDataEvent::RowInserted));
    EXPECT_TRUE(r.events.contains(TDataEvent::FieldChange));
    r.events.clear();
    T.DisableControls();
    Add(2, "B");
    T.First();
    T.Delete();
    EXPECT_TRUE(r.events.isEmpty());
    T.EnableControls();
    EXPECT_EQ(r.events, (QList<TDataEvent>{TDataEvent::DataSetChange}));
    T.RemoveObserver(&r);
    r.events.clear();
    Add(3, "C");
    EXPECT_TRUE(r.events.isEmpty());
}

TEST_F(DataSetFixture, EditOnEmptyTableInserts)
{
    T.Edit();
    EXPECT_EQ(T.State(), TDataSetState::dsInsert);
}

// A dataset whose rows come from a source in chunks, as a query's do.
class ChunkedSource : public TDataSet
{
public:
    int Total = 0;
    int Chunk = 10;
    int Fetches = 0;
    int Pos = 0;

protected:
    void InternalOpen() override
    {
        FieldDefs().Clear();
        FieldDefs().Add("N", TFieldType::ftLargeint);
        Pos = 0;
        FetchMoreRows();
    }
    bool FetchMoreRows() override
    {
        if (Pos >= Total)
            return false;
        ++Fetches;
        for (int i = 0; i < Chunk && Pos < Total; ++i)
            AppendFetchedRow({QVariant(Pos++)}); // an int, coerced to 64 bits
        return true;
    }
};

TEST(TDataSetSource, RowsAreFetchedOnDemandAndAllForLastAndRecordCount)
{
    ChunkedSource s;
    s.Total = 35;
    s.Open();
    EXPECT_EQ(s.Fetches, 1);
    EXPECT_EQ(s.CachedRowCount(), 10);
    EXPECT_EQ(s.ValueAt(0, 0).metaType().id(), QMetaType::LongLong);
    for (int i = 0; i < 10; ++i)
        s.Next();
    EXPECT_EQ(s.FieldByName("N")->AsLargeInt(), 10);
    EXPECT_EQ(s.Fetches, 2);
    EXPECT_EQ(s.RecordCount(), 35);
    s.Last();
    EXPECT_EQ(s.FieldByName("N")->AsLargeInt(), 34);
    s.Close();
    s.Total = 0;
    s.Open();
    EXPECT_TRUE(s.IsEmpty());
}

TEST(TDataSetSource, CopyDataSetTakesStructureAndRowsFromTheCurrentRow)
{
    ChunkedSource s;
    s.Total = 25;
    s.Open();
    s.MoveBy(5);
    TMemTable m;
    m.CopyDataSet(s, coStructure | coAppend);
    EXPECT_EQ(m.FieldDefs().Count(), 1);
    EXPECT_EQ(m.RecordCount(), 20);
    EXPECT_EQ(m.FieldByName("N")->AsLargeInt(), 5);
    EXPECT_TRUE(s.Eof());
    s.First();
    m.CopyDataSet(s, coAppend);
    EXPECT_EQ(m.RecordCount(), 45);
}

} // namespace
