// A query decodes each fetched message straight into its rows: every type,
// every Null, texts in the connection's character set and blobs must read
// back as the statement itself reads them; array execution writes what the
// statement's own execution writes.

#include "platform/db/FbConnection.h"
#include "platform/db/FbStatement.h"
#include "platform/db/FbTransaction.h"
#include "platform/db/TFbQuery.h"
#include "platform/dataset/DataSetExceptions.h"
#include "platform/dataset/TDecimal.h"
#include "tests/support/TestDatabase.h"

#include <QDateTime>

#include <gtest/gtest.h>

namespace {

class FbQueryRows : public ::testing::Test
{
protected:
    void SetUp() override
    {
        Conn.Open(Db.Params());
        Conn.ExecuteImmediate(QStringLiteral(
            "create table TST_LINHAS (ID integer not null primary key, TXT varchar(20), FIXO char(6), "
            "OCT varchar(4) character set octets, PEQ smallint, VAL numeric(15,2), QTD numeric(18,4), "
            "CUR numeric(4,1), BIG bigint, F double precision, R float, TS timestamp, D date, H time, "
            "B boolean, MEMO blob sub_type text, BIN blob sub_type binary)"));
    }

    // Rows of every kind: usual values, every column Null, edge values.
    void InsertRows(FbTransaction &tr, int count)
    {
        FbStatement ins(&Conn);
        ins.Prepare(&tr, QStringLiteral(
                             "insert into TST_LINHAS values (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"));
        for (int i = 0; i < count; ++i) {
            QVariantList v{i};
            if (i % 3 == 1) {
                for (int c = 1; c < 17; ++c)
                    v << QVariant();
            } else {
                const bool edge = i % 3 == 2;
                v << (edge ? QStringLiteral("Ação €uro ") : QStringLiteral("texto %1").arg(i))
                  << (edge ? QStringLiteral("çã") : QStringLiteral("ab"))
                  << QVariant(QByteArray("\x00\xff\x20\x20", edge ? 4 : 2))
                  << (edge ? -32768 : i)
                  << QVariant::fromValue(TDecimal(edge ? -123456789012LL : i * 125LL, 2))
                  << QVariant::fromValue(TDecimal(edge ? 1 : i, 4))
                  << QVariant::fromValue(TDecimal(edge ? -999 : 5, 1))
                  << QVariant::fromValue<qlonglong>(edge ? LLONG_MIN : 9007199254740993LL + i)
                  << (edge ? -0.125 : 2.5) << (edge ? 1.5 : -3.25)
                  << QDateTime(edge ? QDate(1858, 11, 16) : QDate(2024, 2, 29), QTime(23, 59, 58, i % 1000))
                  << (edge ? QDate(1, 1, 1) : QDate(2026, 12, 17)) << QTime(edge ? 0 : 13, 14, 15, 999)
                  << bool(edge) << (edge ? QString(9000, QChar(0xE7)) : QStringLiteral("memo"))
                  << QVariant(QByteArray(edge ? 70000 : 3, char(i)));
            }
            for (int c = 0; c < v.size(); ++c)
                ins.SetParam(c, v[c]);
            ins.Execute(&tr);
        }
    }

    TestDatabase Db;
    FbConnection Conn;
};

TEST_F(FbQueryRows, FetchedRowsReadAsTheStatementReadsThem)
{
    FbTransaction tr(&Conn);
    tr.Start();
    const int rows = 40;
    InsertRows(tr, rows);

    const QString select = QStringLiteral("select * from TST_LINHAS order by ID");
    FbStatement expected(&Conn);
    expected.Prepare(&tr, select);
    expected.Open(&tr);

    TFbQuery q;
    q.SetConnection(&Conn);
    q.SetTransaction(&tr);
    q.SetFetchSize(7); // several batches
    q.SetCommandText({select});
    q.Open();
    int n = 0;
    for (q.First(); !q.Eof(); q.Next(), ++n) {
        ASSERT_TRUE(expected.Fetch());
        for (int c = 0; c < expected.ColumnCount(); ++c) {
            const QVariant want = expected.Value(c);
            const QVariant got = q.Fields(c)->Value();
            SCOPED_TRACE(QStringLiteral("row %1 column %2").arg(n).arg(expected.Column(c).Name).toStdString());
            EXPECT_EQ(got.isNull(), want.isNull());
            if (want.isNull())
                continue;
            EXPECT_EQ(got.metaType(), want.metaType());
            EXPECT_EQ(got, want);
        }
    }
    EXPECT_EQ(n, rows);
    EXPECT_FALSE(expected.Fetch());
    q.Close();
    tr.Commit();
}

TEST_F(FbQueryRows, ArrayExecutionWritesWhatSingleExecutionWrites)
{
    FbTransaction tr(&Conn);
    tr.Start();
    InsertRows(tr, 9); // one execution per row
    TFbQuery read;
    read.SetConnection(&Conn);
    read.SetTransaction(&tr);
    read.SetCommandText({QStringLiteral("select * from TST_LINHAS order by ID")});
    read.Open();
    QList<QVariantList> rows;
    for (read.First(); !read.Eof(); read.Next()) {
        QVariantList row;
        for (int c = 0; c < read.FieldCount(); ++c)
            row << (c == 0 ? QVariant(read.Fields(c)->AsInteger() + 100) : read.Fields(c)->Value());
        rows << row;
    }
    read.Close();

    TFbQuery ins;
    ins.SetConnection(&Conn);
    ins.SetTransaction(&tr);
    ins.SetCommandText({QStringLiteral(
        "insert into TST_LINHAS values (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)")});
    ins.SetParamBindMode(TFbParamBindMode::pbByNumber);
    ins.ExecuteArray(rows);
    EXPECT_EQ(ins.RowsAffected(), rows.size());

    read.Unprepare();
    read.SetCommandText({QStringLiteral("select * from TST_LINHAS where ID >= 100 order by ID")});
    read.Open();
    int r = 0;
    for (read.First(); !read.Eof(); read.Next(), ++r) {
        for (int c = 0; c < read.FieldCount(); ++c)
            EXPECT_EQ(read.Fields(c)->Value(), rows[r][c]) << r << " " << c;
    }
    EXPECT_EQ(r, rows.size());
    read.Close();
    tr.Commit();
}

TEST_F(FbQueryRows, ForwardOnlyQueryReadsEveryRowOnceHoldingABatch)
{
    FbTransaction tr(&Conn);
    tr.Start();
    const int rows = 40;
    InsertRows(tr, rows);
    tr.Commit();
    tr.Start();

    TFbQuery q;
    q.SetConnection(&Conn);
    q.SetTransaction(&tr);
    q.SetFetchSize(7);
    q.SetUniDirectional(true);
    q.SetCommandText({QStringLiteral("select ID, TXT, MEMO from TST_LINHAS order by ID")});
    q.Open();
    EXPECT_EQ(q.RecordCount(), 1);
    QList<int> ids;
    for (q.First(); !q.Eof(); q.Next()) {
        ids << q.FieldByName(QStringLiteral("ID"))->AsInteger();
        if (ids.size() <= 10)
            EXPECT_LE(q.StoredRowCount(), 8); // the current row and a batch
        EXPECT_EQ(q.RecordCount(), int(ids.size()));
        if (ids.size() == 2)
            EXPECT_THROW(q.Prior(), EDatabaseError);
        if (ids.size() == 10) {
            // The transaction ends under the open cursor: the rows not read
            // yet are kept and read on afterwards.
            tr.Commit();
        }
    }
    QList<int> all;
    for (int i = 0; i < rows; ++i)
        all << i;
    EXPECT_EQ(ids, all);
    EXPECT_EQ(q.RecordCount(), rows);
    EXPECT_THROW(q.First(), EDatabaseError);
    q.Close();
}

} // namespace
