#include "core/data/TAbsDataSetPaginado.h"
#include "core/data/TAbsMemDataSet.h"
#include "core/data/TAbsRelDataset.h"
#include "core/types/Exceptions.h"
#include "platform/dataset/DataSetExceptions.h"

#include <gtest/gtest.h>

namespace {

template <typename T>
void MakeTable(T &t)
{
    t.FieldDefs().Add("ID", TFieldType::ftInteger);
    t.FieldDefs().Add("NOME", TFieldType::ftString, 20);
    t.FieldDefs().Add("PRECO", TFieldType::ftFloat);
    t.FieldDefs().Add("TOTAL", TFieldType::ftBCD, 2);
    t.FieldDefs().Add("DATA", TFieldType::ftDate);
}

template <typename T>
void AddRow(T &t, int id, const QString &nome)
{
    t.Append();
    t.FieldByName("ID")->SetAsInteger(id);
    t.FieldByName("NOME")->SetAsString(nome);
    t.Post();
}

QList<int> Ids(TDataSet &t)
{
    QList<int> ids;
    for (int r = 0; r < t.CachedRowCount(); ++r)
        ids << t.ValueAt(r, 0).toInt();
    return ids;
}

} // namespace

TEST(TAbsMemDataSet, CreateDataSetSwitchesTheChangeLogOff)
{
    TAbsMemDataSet t;
    MakeTable(t);
    t.SetLogChanges(true);
    t.CreateDataSet();
    EXPECT_FALSE(t.LogChanges());
    AddRow(t, 1, "a");
    t.Edit();
    t.FieldByName("NOME")->SetAsString("b");
    t.Post();
    EXPECT_EQ(t.ChangeCount(), 0);
}

TEST(TAbsMemDataSet, IndexAddOrdersAndDescendingFieldListSortsOnlyThoseFields)
{
    TAbsMemDataSet t;
    MakeTable(t);
    t.CreateDataSet();
    AddRow(t, 1, "b");
    AddRow(t, 2, "a");
    AddRow(t, 3, "b");
    AddRow(t, 4, "a");
    t.IndexAdd("IX", "NOME;ID", false, "ID");
    EXPECT_EQ(t.IndexName(), "IX");
    EXPECT_EQ(Ids(t), (QList<int>{4, 2, 3, 1}));
    t.IndexAdd("IX2", "NOME;ID", true, "");
    EXPECT_EQ(Ids(t), (QList<int>{3, 1, 4, 2}));
    ASSERT_NE(t.IndexFind("IX"), nullptr);
    EXPECT_EQ(t.IndexFind("IX")->Fields, "NOME;ID");
    EXPECT_EQ(t.IndexFind("NENHUM"), nullptr);
    t.ClearIndex();
    EXPECT_EQ(t.IndexFind("IX"), nullptr);
    EXPECT_EQ(t.IndexName(), "");
    EXPECT_EQ(Ids(t), (QList<int>{1, 2, 3, 4}));
}

TEST(TAbsMemDataSet, IndexListenersRunLastFirstAndAFailingOneIsDropped)
{
    TAbsMemDataSet t;
    MakeTable(t);
    t.CreateDataSet();
    QStringList calls;
    t.AddEventIndex([&](TAbsMemDataSet &) { calls << "A"; });
    t.AddEventIndex([&](TAbsMemDataSet &) {
        calls << "B";
        throw Exception("falhou");
    });
    t.AddEventIndex([&](TAbsMemDataSet &) { calls << "C"; });
    t.AddEventIndex(nullptr);
    t.ClearIndex(); // no index at all: still notified
    EXPECT_EQ(calls, (QStringList{"C", "B", "A"}));
    calls.clear();
    t.IndexAdd("IX", "ID", false, "");
    EXPECT_EQ(calls, (QStringList{"C", "A"}));
}

TEST(TAbsMemDataSet, AfterPostListenersRunInOrderAndFailuresDoNotStopThePost)
{
    TAbsMemDataSet t;
    MakeTable(t);
    t.CreateDataSet();
    QStringList calls;
    t.AfterPost = [&](TDataSet &) { calls << "event"; };
    t.AddAfterPost([&](TAbsMemDataSet &) {
        calls << "1";
        throw std::runtime_error("x");
    });
    t.AddAfterPost([&](TAbsMemDataSet &d) { calls << "2:" + d.FieldByName("NOME")->AsString(); });
    AddRow(t, 1, "n");
    EXPECT_EQ(calls, (QStringList{"event", "1", "2:n"}));
    EXPECT_EQ(t.RecordCount(), 1);
    EXPECT_EQ(t.State(), TDataSetState::dsBrowse);
}

TEST(TAbsMemDataSet, SetPrecisionRulesByFieldKind)
{
    TAbsMemDataSet t;
    MakeTable(t);
    t.CreateDataSet();
    t.SetPrecision(" PRECO ", 4);
    EXPECT_EQ(t.FieldByName("PRECO")->Precision(), 4);
    const int before = t.FieldByName("TOTAL")->Precision();
    t.SetPrecision("TOTAL", 9); // open: BCD stays as it is, no error
    EXPECT_EQ(t.FieldByName("TOTAL")->Precision(), before);
    t.Close();
    t.SetPrecision("TOTAL", 9);
    EXPECT_EQ(t.FieldByName("TOTAL")->Precision(), 9);
    t.Open();
    try {
        t.SetPrecision("NOME", 2);
        FAIL();
    } catch (const TExceptionErroInterno &e) {
        EXPECT_EQ(e.Message(), "O campo \"NOME\" nao suporta configuracao de precisao.");
    }
    EXPECT_THROW(t.SetPrecision("NAO_EXISTE", 2), EDatabaseError);
}

TEST(TAbsMemDataSet, FilterOnMovesToFirstRowAndOnEmptyTableDoesNothing)
{
    TAbsMemDataSet t;
    MakeTable(t);
    t.CreateDataSet();
    t.SetFilter("ID > 1");
    EXPECT_NO_THROW(t.SetFiltered(true));
    EXPECT_TRUE(t.IsEmpty());
    t.SetFiltered(false);
    for (int i = 1; i <= 4; ++i)
        AddRow(t, i, "x");
    t.SetFilter("ID <> 3");
    t.Locate("ID", 4);
    int scrolls = 0;
    t.AfterScroll = [&](TDataSet &) { ++scrolls; };
    t.SetFiltered(true);
    EXPECT_EQ(t.FieldByName("ID")->AsInteger(), 1);
    EXPECT_EQ(scrolls, 1);
}

TEST(TAbsRelDataset, SameTableSettingsAsTheMemoryDataSet)
{
    TAbsRelDataset t;
    MakeTable(t);
    t.CreateDataSet();
    EXPECT_FALSE(t.LogChanges());
    AddRow(t, 2, "b");
    AddRow(t, 1, "a");
    t.SetFilter("ID = 2");
    t.SetFiltered(true);
    EXPECT_EQ(t.FieldByName("ID")->AsInteger(), 2);
}

TEST(TAbsDataSetPaginado, ListenersAreMutedWhileLoadingButTheEventFires)
{
    TAbsDataSetPaginado t;
    MakeTable(t);
    t.CreateDataSet();
    for (int i = 1; i <= 3; ++i)
        AddRow(t, i, "x");
    int events = 0;
    QStringList calls;
    t.AfterScroll = [&](TDataSet &) { ++events; };
    t.AddAfterScrollListener([&](TDataSet &) {
        calls << "1";
        throw std::runtime_error("x");
    });
    t.AddAfterScrollListener(nullptr);
    t.AddAfterScrollListener([&](TDataSet &) { calls << "2"; });

    t.BeginLoading();
    t.First();
    EXPECT_EQ(events, 1);
    EXPECT_TRUE(calls.isEmpty());
    t.EndLoading();
    t.EndLoading(); // more ends than begins stay at not loading
    EXPECT_FALSE(t.Loading());
    t.Next();
    EXPECT_EQ(calls, (QStringList{"1", "2"}));
    t.BeginLoading();
    EXPECT_TRUE(t.Loading());
}
