// Forward-only datasets: every row is read once, no more than a batch is
// held, moving back raises, and the row count is the rows read so far.

#include "platform/dataset/DataSetExceptions.h"
#include "platform/dataset/TMemTable.h"

#include <gtest/gtest.h>

namespace {

// A source giving rows 0..Total-1 in batches of Batch, with a text per row.
class BatchSource : public TDataSet
{
public:
    int Total = 0;
    int Batch = 10;
    int Fetches = 0;
    int MostHeld = 0;

protected:
    void InternalOpen() override
    {
        FieldDefs().Clear();
        FieldDefs().Add("N", TFieldType::ftInteger);
        FieldDefs().Add("TXT", TFieldType::ftString, 20);
        FPos = 0;
        MostHeld = 0;
    }
    bool FetchMoreRows() override
    {
        if (FPos >= Total)
            return false;
        ++Fetches;
        for (int i = 0; i < Batch && FPos < Total; ++i, ++FPos)
            AppendFetchedRow({FPos, QStringLiteral("linha %1").arg(FPos)});
        MostHeld = qMax(MostHeld, StoredRowCount());
        return true;
    }

private:
    int FPos = 0;
};

TEST(UniDirectional, WalkingForwardReadsEveryRowOnceHoldingAtMostABatch)
{
    BatchSource s;
    s.Total = 95;
    s.SetUniDirectional(true);
    s.Open();
    QList<int> seen;
    for (s.First(); !s.Eof(); s.Next()) {
        seen << s.FieldByName("N")->AsInteger();
        EXPECT_EQ(s.FieldByName("TXT")->AsString(), QStringLiteral("linha %1").arg(seen.last()));
        EXPECT_EQ(s.RecNo(), int(seen.size()));
        EXPECT_EQ(s.RecordCount(), int(seen.size())); // rows read so far
    }
    QList<int> all;
    for (int i = 0; i < 95; ++i)
        all << i;
    EXPECT_EQ(seen, all);
    EXPECT_EQ(s.Fetches, 10);
    EXPECT_LE(s.MostHeld, s.Batch + 1); // the current row and one batch
    EXPECT_EQ(s.RecordCount(), 95);
    EXPECT_EQ(s.FieldByName("N")->AsInteger(), 94);
}

TEST(UniDirectional, MovingBackAfterTheFirstRowRaises)
{
    BatchSource s;
    s.Total = 25;
    s.SetUniDirectional(true);
    s.Open();
    const TBookmark first = s.GetBookmark();
    EXPECT_NO_THROW(s.First()); // still on the first row
    EXPECT_NO_THROW(s.Prior());
    EXPECT_EQ(s.FieldByName("N")->AsInteger(), 0);
    s.Next();
    s.Next();
    const auto raisesUniDirectional = [&](const std::function<void()> &move) {
        try {
            move();
            ADD_FAILURE() << "expected an error";
        } catch (const EDatabaseError &e) {
            EXPECT_EQ(e.Message(), TDataSet::MsgUniDirectional());
        }
        EXPECT_EQ(s.FieldByName("N")->AsInteger(), 2); // the cursor stayed
    };
    raisesUniDirectional([&] { s.Prior(); });
    raisesUniDirectional([&] { s.First(); });
    raisesUniDirectional([&] { s.MoveBy(-2); });
    raisesUniDirectional([&] { s.SetRecNo(1); });
    raisesUniDirectional([&] { s.GotoBookmark(first); });
    raisesUniDirectional([&] { s.Locate("N", 20); });
    raisesUniDirectional([&] { s.Lookup("N", 20, "TXT"); });
    s.SetRecNo(15); // forward is fine
    EXPECT_EQ(s.FieldByName("N")->AsInteger(), 14);
    s.Last();
    EXPECT_EQ(s.FieldByName("N")->AsInteger(), 24);
    EXPECT_EQ(s.RecordCount(), 25);
    EXPECT_EQ(s.RecNo(), 25);
    EXPECT_LE(s.MostHeld, s.Batch + 1);

    // Reopened, it reads from the start again.
    s.Close();
    s.Open();
    EXPECT_EQ(s.FieldByName("N")->AsInteger(), 0);
    EXPECT_EQ(s.RecordCount(), 1);
    s.Close();
    s.Total = 0;
    s.Open();
    EXPECT_TRUE(s.Eof());
    EXPECT_EQ(s.RecordCount(), 0);
    EXPECT_NO_THROW(s.First());
}

TEST(UniDirectional, CopyDataSetTakesEveryRowFromTheCurrentOne)
{
    BatchSource s;
    s.Total = 47;
    s.SetUniDirectional(true);
    s.Open();
    s.MoveBy(3);
    TMemTable m;
    m.CopyDataSet(s, coStructure | coAppend);
    EXPECT_TRUE(s.Eof());
    EXPECT_LE(s.MostHeld, s.Batch + 1);
    ASSERT_EQ(m.RecordCount(), 44);
    int expected = 3;
    for (m.First(); !m.Eof(); m.Next(), ++expected) {
        EXPECT_EQ(m.FieldByName("N")->AsInteger(), expected);
        EXPECT_EQ(m.FieldByName("TXT")->AsString(), QStringLiteral("linha %1").arg(expected));
    }
}

} // namespace
