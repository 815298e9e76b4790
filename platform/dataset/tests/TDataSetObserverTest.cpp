#include "platform/dataset/TMemTable.h"

#include <QRandomGenerator>
#include <gtest/gtest.h>

#include <vector>

namespace {

// What a grid model does: keeps its own list of the visible rows from the
// row events alone, and reloads only on a whole-dataset change.
struct MirrorModel : TDataSetObserver
{
    QList<TBookmark> rows;
    int resets = 0;
    void DataSetEvent(TDataSet &d, const TDataEventInfo &info) override
    {
        switch (info.Event) {
        case TDataEvent::RowInserted:
            rows.insert(info.Row, d.BookmarkAt(info.Row));
            break;
        case TDataEvent::RowRemoved:
            rows.removeAt(info.Row);
            break;
        case TDataEvent::RowChanged:
            ASSERT_EQ(rows.at(info.Row), d.BookmarkAt(info.Row));
            break;
        case TDataEvent::DataSetChange:
        case TDataEvent::ActiveChanged:
            ++resets;
            rows.clear();
            for (int r = 0; r < d.CachedRowCount(); ++r)
                rows << d.BookmarkAt(r);
            break;
        default:
            break;
        }
    }
    QList<TBookmark> Actual(TDataSet &d) const
    {
        QList<TBookmark> out;
        for (int r = 0; r < d.CachedRowCount(); ++r)
            out << d.BookmarkAt(r);
        return out;
    }
};

// Compared as std::vector: QList's own == hands memcmp a null pointer when an
// empty list has no storage, which the undefined-behaviour sanitizer stops at.
std::vector<TBookmark> AsVector(const QList<TBookmark> &rows)
{
    return std::vector<TBookmark>(rows.cbegin(), rows.cend());
}

} // namespace

TEST(TDataSetObserver, RowEventsAloneKeepAGridModelInStepUnderFilterAndIndex)
{
    TMemTable t;
    t.FieldDefs().Add("K", TFieldType::ftInteger);
    t.FieldDefs().Add("G", TFieldType::ftInteger);
    t.CreateDataSet();
    MirrorModel m;
    t.AddObserver(&m);
    t.SetIndexFieldNames("K");
    t.SetFilter("G <> 0");
    t.SetFiltered(true);
    const int resetsBefore = m.resets;
    QRandomGenerator rng(1234);
    for (int step = 0; step < 2000; ++step) {
        const int op = int(rng.bounded(5));
        if (op <= 1 || t.IsEmpty()) {
            (op == 0 ? static_cast<void>(t.Append()) : t.Insert());
            t.FieldByName("K")->SetAsInteger(int(rng.bounded(100)));
            t.FieldByName("G")->SetAsInteger(int(rng.bounded(3)));
            t.Post();
        } else if (op == 2) {
            t.SetRecNo(int(rng.bounded(t.RecordCount())) + 1);
            t.Edit();
            t.FieldByName(rng.bounded(2) ? "K" : "G")->SetAsInteger(int(rng.bounded(100)) % 3);
            t.Post();
        } else if (op == 3) {
            t.SetRecNo(int(rng.bounded(t.RecordCount())) + 1);
            t.Delete();
        } else {
            t.MoveBy(int(rng.bounded(7)) - 3);
        }
        ASSERT_EQ(AsVector(m.rows), AsVector(m.Actual(t))) << "step " << step;
    }
    EXPECT_EQ(m.resets, resetsBefore); // no wholesale reloads were needed
    t.RemoveObserver(&m);
}

TEST(TDataSetObserver, AfterPostSeesThePostedRowBeforeTheFilterHidesIt)
{
    TMemTable t;
    t.FieldDefs().Add("K", TFieldType::ftInteger);
    t.CreateDataSet();
    for (int k : {1, 2, 3}) {
        t.Append();
        t.FieldByName("K")->SetAsInteger(k);
        t.Post();
    }
    t.SetFilter("K < 10");
    t.SetFiltered(true);
    int seen = -1;
    t.AfterPost = [&](TDataSet &d) { seen = d.FieldByName("K")->AsInteger(); };
    t.First();
    t.Next();
    t.Edit();
    t.FieldByName("K")->SetAsInteger(20);
    t.Post();
    EXPECT_EQ(seen, 20);
    EXPECT_EQ(t.RecordCount(), 2);
    EXPECT_EQ(t.FieldByName("K")->AsInteger(), 3); // the next row became current
}

TEST(TDataSetObserver, DestroyingTellsObserversToLetGo)
{
    struct Spy : TDataSetObserver
    {
        TDataSet *ds = nullptr;
        void DataSetEvent(TDataSet &, const TDataEventInfo &info) override
        {
            if (info.Event == TDataEvent::Destroying)
                ds = nullptr;
        }
    } spy;
    {
        TMemTable t;
        spy.ds = &t;
        t.AddObserver(&spy);
    }
    EXPECT_EQ(spy.ds, nullptr);
}
