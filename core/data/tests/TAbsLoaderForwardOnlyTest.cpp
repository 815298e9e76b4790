// Loading from a forward-only query gives the rows and statuses a load from
// a query that keeps its rows gives, in batches, whatever the destination.

#include "core/data/TAbsLoader.h"
#include "core/data/TAbsMemDataSet.h"
#include "core/data/TAbsQuery.h"
#include "core/data/TAbsTransaction.h"
#include "core/data/TDtSetTemp.h"
#include "tests/support/DatabaseTest.h"

#include <gtest/gtest.h>

namespace {

class ForwardOnlyLoadTest : public DatabaseTest
{
protected:
    static constexpr int kRows = 1234; // more than two fetch batches

    void SetUp() override
    {
        DatabaseTest::SetUp();
        BD->ExecuteSQL(nullptr, QStringLiteral("create table TST_FWD (ID integer not null, NOME varchar(30), "
                                               "VALOR numeric(15,2), QUANDO timestamp)"));
        BD->ExecuteSQL(nullptr,
                       QStringLiteral("execute block as declare i integer = 0; begin while (i < %1) do begin "
                                      "insert into TST_FWD values (:i, iif(mod(:i, 5) = 0, null, 'nome ' || :i), "
                                      ":i * 1.25, dateadd(:i minute to timestamp '2026-01-01 08:00:00')); "
                                      "i = i + 1; end end")
                           .arg(kRows));
    }

    static QStringList Rows(TDataSet &d)
    {
        QStringList out;
        for (d.First(); !d.Eof(); d.Next()) {
            QStringList row;
            for (int i = 0; i < d.FieldCount(); ++i)
                row << d.Fields(i)->FieldName() + u'=' + (d.Fields(i)->IsNull() ? QStringLiteral("<null>")
                                                                                  : d.Fields(i)->AsString());
            out << row.join(u';');
        }
        return out;
    }

    // The same rows copied from a query that keeps them all.
    QStringList RowsFromKeptQuery(TDataSet &destination)
    {
        TAbsTransaction *t = BD->Transaction();
        t->StartTransaction();
        TAbsQuery q(t);
        q.SQL().SetText(kSelect);
        q.Open();
        for (const TFieldDef &d : q.FieldDefs().Items())
            destination.FieldDefs().Add(d);
        if (auto *mem = dynamic_cast<TMemTable *>(&destination))
            mem->CreateDataSet();
        TAbsLoader::LoadToDtSet(q, destination);
        q.Close();
        t->Commit();
        return Rows(destination);
    }

    const QString kSelect = QStringLiteral("select ID, NOME, VALOR, QUANDO from TST_FWD order by ID");
};

TEST_F(ForwardOnlyLoadTest, RowsAndStatusesAreThoseOfAKeptQuery)
{
    TDtSetTemp kept;
    const QStringList expected = RowsFromKeptQuery(kept);
    ASSERT_EQ(expected.size(), kRows);

    TDtSetTemp temp;
    TAbsLoader::LoadToDtSet(kSelect, temp, BD->Transaction());
    EXPECT_EQ(temp.Status(), TDtSetStatus::DtSetSt_Browsing);
    EXPECT_EQ(Rows(temp), expected);
    for (temp.First(); !temp.Eof(); temp.Next())
        ASSERT_EQ(temp.FieldByName("RegSt")->AsInteger(), 0);

    TAbsMemDataSet mem;
    TAbsLoader::LoadToDtSet(kSelect, mem, BD->Transaction());
    TAbsMemDataSet keptMem;
    const QStringList expectedMem = RowsFromKeptQuery(keptMem);
    EXPECT_EQ(Rows(mem), expectedMem);
    EXPECT_EQ(mem.RecordCount(), kRows);
    EXPECT_EQ(BD->Transaction()->NroTransactionAberta(), 0);
}

} // namespace
