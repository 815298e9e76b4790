#include "core/data/TDtSetTemp.h"
#include "core/types/TDadosGerais.h"

#include <QBuffer>

#include <gtest/gtest.h>

namespace {

class DtSetTempFixture : public ::testing::Test
{
protected:
    void SetUp() override
    {
        D.FieldDefs().Add("ID", TFieldType::ftInteger);
        D.FieldDefs().Add("NOME", TFieldType::ftString, 30);
        D.FieldDefs().Add("VALOR", TFieldType::ftBCD, 2);
        D.CreateDataSet();
    }

    // Rows loaded from the database carry status 0.
    void Load(std::initializer_list<int> ids)
    {
        D.SetStatus(TDtSetStatus::DtSetSt_Loading);
        for (int id : ids) {
            D.Append();
            D.FieldByName("ID")->SetAsInteger(id);
            D.FieldByName("VALOR")->SetAsFloat(id * 10);
            D.Post();
        }
        D.SetStatus(TDtSetStatus::DtSetSt_Browsing);
    }

    int StatusOf(int id)
    {
        const TDtSetStatus old = D.Status();
        D.SetStatus(TDtSetStatus::DtSetSt_Loading);
        const QVariant v = D.Lookup("ID", id, "RegSt");
        D.SetStatus(old);
        return v.isNull() ? -1 : v.toInt();
    }

    QList<int> VisibleIds()
    {
        QList<int> ids;
        const int col = D.FieldByName("ID")->Index();
        for (int r = 0; r < D.CachedRowCount(); ++r)
            ids << D.ValueAt(r, col).toInt();
        return ids;
    }

    TDtSetTemp D;
};

TEST_F(DtSetTempFixture, StatusColumnsComeFirstAndRegStIsHidden)
{
    EXPECT_EQ(D.Fields(0)->FieldName(), "RegSt");
    EXPECT_EQ(D.Fields(1)->FieldName(), "RegSt_UUID");
    EXPECT_EQ(D.Fields(1)->Size(), 50);
    EXPECT_FALSE(D.FieldByName("RegSt")->Visible());
    EXPECT_TRUE(D.FieldByName("RegSt_UUID")->Visible());
    EXPECT_EQ(D.FieldByName("VALOR")->DisplayFormat(), ",0.00");
    EXPECT_EQ(D.FieldByName("VALOR")->EditFormat(), "0.00");
    EXPECT_EQ(D.Filter(), "(RegSt <> 3)");
    EXPECT_TRUE(D.Filtered());
}

TEST_F(DtSetTempFixture, RegStLifeCycle)
{
    Load({1, 2, 3});
    EXPECT_EQ(StatusOf(1), 0);

    // Edit of a loaded row marks it 2; a cancelled edit restores 0.
    D.Locate("ID", 1);
    D.Edit();
    EXPECT_EQ(int(D.RegSt()), 2);
    D.Cancel();
    EXPECT_EQ(StatusOf(1), 0);
    D.Edit();
    D.FieldByName("NOME")->SetAsString("x");
    D.Post();
    EXPECT_EQ(StatusOf(1), 2);

    // A new row is 1 and stays 1 when edited again.
    D.Append();
    D.FieldByName("ID")->SetAsInteger(4);
    D.Post();
    D.Edit();
    D.FieldByName("NOME")->SetAsString("y");
    D.Post();
    EXPECT_EQ(StatusOf(4), 1);

    // Delete hides the row and marks it 3; Loading shows it again.
    D.Locate("ID", 2);
    D.Delete();
    EXPECT_EQ(VisibleIds(), (QList<int>{1, 3, 4}));
    D.SetStatus(TDtSetStatus::DtSetSt_Loading);
    EXPECT_EQ(VisibleIds(), (QList<int>{1, 2, 3, 4}));
    EXPECT_EQ(D.Lookup("ID", 2, "RegSt").toInt(), 3);
    D.SetStatus(TDtSetStatus::DtSetSt_Browsing);
    EXPECT_EQ(VisibleIds(), (QList<int>{1, 3, 4}));

    // Insert then delete keeps the row, marked 3 (it is sent as a delete).
    D.Locate("ID", 4);
    D.Delete();
    EXPECT_EQ(StatusOf(4), 3);

    // Sending shows only marked rows.
    D.SetStatus(TDtSetStatus::DtSetSt_Sending);
    EXPECT_EQ(VisibleIds(), (QList<int>{1, 2, 4}));
    // In Sending and Loading a delete really removes the row.
    D.Locate("ID", 2);
    D.Delete();
    D.SetStatus(TDtSetStatus::DtSetSt_Loading);
    EXPECT_EQ(VisibleIds(), (QList<int>{1, 3, 4}));
}

TEST_F(DtSetTempFixture, HandlingTracksStatusButFiresNoBusinessHooks)
{
    Load({1});
    int calcs = 0;
    int posts = 0;
    D.OnCalcReg = [&](TOperadorMatematico) { ++calcs; };
    D.OnPostReg = [&](TDataSet &, const QString &, TPostEventTipo) { ++posts; };
    D.SetStatus(TDtSetStatus::DtSetSt_Handling);
    EXPECT_EQ(D.Filter(), "(RegSt <> 3)");
    D.First();
    D.Edit();
    D.FieldByName("NOME")->SetAsString("h");
    D.Post();
    D.Append();
    D.FieldByName("ID")->SetAsInteger(2);
    D.Post();
    D.Delete();
    EXPECT_EQ(calcs, 0);
    EXPECT_EQ(posts, 0);
    EXPECT_EQ(StatusOf(1), 2);
    EXPECT_EQ(StatusOf(2), 3);
    EXPECT_TRUE(D.FieldByName("RegSt_UUID")->IsNull()); // no UUID outside Browsing
}

TEST_F(DtSetTempFixture, CalcRegSeesSubtractAtEditAndAddAtPostOrCancel)
{
    Load({1, 2});
    QList<TOperadorMatematico> ops;
    D.OnCalcReg = [&](TOperadorMatematico op) { ops << op; };
    using Op = TOperadorMatematico;
    D.First();
    D.Edit();
    D.Cancel();
    EXPECT_EQ(ops, (QList<Op>{Op::Subtrai, Op::Soma}));
    ops.clear();
    D.Append();
    D.Cancel(); // a cancelled insert calls neither
    EXPECT_TRUE(ops.isEmpty());
    D.Append();
    D.FieldByName("ID")->SetAsInteger(9);
    D.Post();
    EXPECT_EQ(ops, (QList<Op>{Op::Soma}));
    ops.clear();
    D.First();
    D.Delete(); // subtract once; the marking post adds nothing back
    EXPECT_EQ(ops, (QList<Op>{Op::Subtrai}));
}

TEST_F(DtSetTempFixture, PostRegGetsTheUuidAndDeleteKindOfThePostedRow)
{
    D.Append();
    D.FieldByName("ID")->SetAsInteger(1);
    D.Post();
    EXPECT_TRUE(D.FieldByName("RegSt_UUID")->IsNull()); // handler not assigned yet

    QList<QPair<QString, TPostEventTipo>> seen;
    D.OnPostReg = [&](TDataSet &, const QString &uuid, TPostEventTipo t) { seen << qMakePair(uuid, t); };
    D.Append();
    D.FieldByName("ID")->SetAsInteger(2);
    D.Post();
    const QString uuid = D.FieldByName("RegSt_UUID")->AsString();
    EXPECT_TRUE(uuid.startsWith('{') && uuid.endsWith('}') && uuid.size() == 38) << uuid.toStdString();
    D.Delete();
    ASSERT_EQ(seen.size(), 2);
    EXPECT_EQ(seen[0], qMakePair(uuid, TPostEventTipo::TPostEvent_Atualizacao));
    EXPECT_EQ(seen[1], qMakePair(uuid, TPostEventTipo::TPostEvent_Delete));
}

TEST_F(DtSetTempFixture, EmptyLoadAndScrollNotifications)
{
    int empties = 0;
    int loads = 0;
    QStringList scrolls;
    D.OnEmptyDataSet = [&](TDataSet &) { ++empties; };
    D.OnLoadDataSet = [&](TDataSet &) { ++loads; };
    D.AddAfterScrollListener(nullptr);
    D.AddAfterScrollListener([&](TDataSet &) { scrolls << "a"; });
    Load({1, 2});
    D.EmptyDataSet();
    D.LoadOfDB({1});
    EXPECT_EQ(empties, 1);
    EXPECT_EQ(loads, 1);
    scrolls.clear();
    D.ExecuteAfterScroll();
    EXPECT_EQ(scrolls, QStringList{"a"});
    EXPECT_EQ(D.CasasDecimais("VALOR"), 2);
}

TEST_F(DtSetTempFixture, AScrollListenerErrorReachesTheCallerAndStopsTheRest)
{
    Load({1, 2});
    int later = 0;
    D.AddAfterScrollListener([](TDataSet &) { throw std::runtime_error("x"); });
    D.AddAfterScrollListener([&](TDataSet &) { ++later; });
    EXPECT_THROW(D.Last(), std::runtime_error);
    EXPECT_EQ(later, 0);
}

TEST_F(DtSetTempFixture, SnapshotRestoresStatusesAndDeletedRowsExactly)
{
    Load({1, 2, 3});
    D.Locate("ID", 1);
    D.Edit();
    D.FieldByName("NOME")->SetAsString("mudou");
    D.Post();
    D.Locate("ID", 2);
    D.Delete();
    const TDataSetSnapshot snap = D.TakeSnapshot();
    // What a save does to the rows before it fails.
    D.SetStatus(TDtSetStatus::DtSetSt_Sending);
    while (!D.IsEmpty()) {
        D.First();
        if (D.RegSt() == TRegStatus::RegSt_Deleting) {
            D.Delete();
        } else {
            D.Edit();
            D.FieldByName("RegSt")->SetAsInteger(0);
            D.Post();
        }
    }
    D.SetStatus(TDtSetStatus::DtSetSt_Browsing);
    D.RestoreSnapshot(snap);
    EXPECT_EQ(StatusOf(1), 2);
    EXPECT_EQ(StatusOf(2), 3);
    EXPECT_EQ(StatusOf(3), 0);
    EXPECT_EQ(VisibleIds(), (QList<int>{1, 3}));
    D.Locate("ID", 1);
    EXPECT_EQ(D.FieldByName("NOME")->AsString(), "mudou");
}

TEST_F(DtSetTempFixture, StreamRoundTripKeepsStatusesAndDeletedRowsHidden)
{
    Load({1, 2, 3});
    D.Locate("ID", 2);
    D.Delete();
    D.Append();
    D.FieldByName("ID")->SetAsInteger(4);
    D.Post();
    QBuffer buf;
    buf.open(QIODevice::ReadWrite);
    D.SaveToStream(buf);
    buf.seek(0);
    TDtSetTemp other;
    other.LoadFromStream(buf);
    EXPECT_EQ(other.RecordCount(), 3); // the deleted row is there, hidden
    EXPECT_EQ(other.StoredRowCount(), 4);
    other.SetStatus(TDtSetStatus::DtSetSt_Loading);
    QList<int> statuses;
    for (other.First(); !other.Eof(); other.Next())
        statuses << int(other.RegSt());
    EXPECT_EQ(statuses, (QList<int>{0, 3, 0, 1}));
}

TEST_F(DtSetTempFixture, TheSessionDecimalOverrideFormatsNumbersOnTheMainThread)
{
    TDadosGerais *g = TDadosGerais::Instance();
    const auto old = g->CasasDecimaisControleInterno;
    g->CasasDecimaisControleInterno = 3;
    TDtSetTemp d;
    d.FieldDefs().Add("V", TFieldType::ftFloat);
    d.FieldDefs().Add("N", TFieldType::ftInteger);
    d.FieldDefs().Add("D", TFieldType::ftDate);
    d.CreateDataSet();
    g->CasasDecimaisControleInterno = old;
    EXPECT_EQ(d.FieldByName("V")->DisplayFormat(), ",0.000");
    EXPECT_EQ(d.FieldByName("V")->EditFormat(), "0.000");
    EXPECT_EQ(d.FieldByName("N")->DisplayFormat(), "");
    EXPECT_EQ(d.FieldByName("D")->EditMask(), "99/99/9999;1; ");
}

} // namespace
