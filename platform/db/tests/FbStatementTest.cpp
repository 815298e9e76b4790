#include "platform/db/FbConnection.h"
#include "platform/db/FbError.h"
#include "platform/db/FbEvents.h"
#include "platform/db/FbStatement.h"
#include "platform/db/FbTransaction.h"
#include "platform/dataset/TDecimal.h"
#include "tests/support/TestDatabase.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDeadlineTimer>

#include <gtest/gtest.h>

#include <ibase.h>

namespace {

class FbLayer : public ::testing::Test
{
protected:
    void SetUp() override
    {
        Conn.Open(Db.Params());
        Conn.ExecuteImmediate(QStringLiteral(
            "create table TST_TIPOS (ID integer not null primary key, TXT varchar(20), FIXO char(5), "
            "VAL numeric(15,2), QTD numeric(18,4), BIG bigint, F double precision, TS timestamp, D date, "
            "H time, B boolean, MEMO blob sub_type text, BIN blob sub_type binary, SN D_SIM_NAO)"));
    }

    TestDatabase Db;
    FbConnection Conn;
};

TEST_F(FbLayer, TypedValuesRoundTripExactly)
{
    FbTransaction tr(&Conn);
    tr.Start();
    FbStatement ins(&Conn);
    ins.Prepare(&tr, QStringLiteral("insert into TST_TIPOS (ID, TXT, FIXO, VAL, QTD, BIG, F, TS, D, H, B, MEMO, BIN, SN) "
                                    "values (:ID, :TXT, :FIXO, :VAL, :QTD, :BIG, :F, :TS, :D, :H, :B, :MEMO, :BIN, :SN)"));
    EXPECT_EQ(ins.Kind(), FbStatementKind::Insert);
    const QDateTime ts(QDate(2024, 2, 29), QTime(23, 59, 58, 123));
    const QByteArray bin("\x00\x01\xff\x80", 4);
    ins.SetParam(QStringLiteral("id"), 1);
    ins.SetParam(QStringLiteral("TXT"), QStringLiteral("Ação €uro"));
    ins.SetParam(QStringLiteral("FIXO"), QStringLiteral("ab"));
    ins.SetParam(QStringLiteral("VAL"), QVariant::fromValue(TDecimal(123456789012, 2)));
    ins.SetParam(QStringLiteral("QTD"), QStringLiteral("0.1"));
    ins.SetParam(QStringLiteral("BIG"), qlonglong(9007199254740993LL));
    ins.SetParam(QStringLiteral("F"), 2.5);
    ins.SetParam(QStringLiteral("TS"), ts);
    ins.SetParam(QStringLiteral("D"), QDate(1858, 11, 16));
    ins.SetParam(QStringLiteral("H"), QTime(7, 8, 9));
    ins.SetParam(QStringLiteral("B"), true);
    ins.SetParam(QStringLiteral("MEMO"), QString(70000, QChar(0xE7)));
    ins.SetParam(QStringLiteral("BIN"), bin);
    ins.SetParam(QStringLiteral("SN"), QStringLiteral("S"));
    ins.Execute(&tr);
    EXPECT_EQ(ins.RowsAffected(), 1);
    ins.ClearParams();
    ins.SetParam(QStringLiteral("ID"), 2);
    ins.Execute(&tr); // every other column Null

    FbStatement sel(&Conn);
    sel.Prepare(&tr, QStringLiteral("select * from TST_TIPOS order by ID"));
    EXPECT_EQ(sel.Kind(), FbStatementKind::Select);
    sel.Open(&tr);
    ASSERT_TRUE(sel.Fetch());
    EXPECT_EQ(sel.Value(QStringLiteral("TXT")).toString(), QStringLiteral("Ação €uro"));
    EXPECT_EQ(sel.Value(QStringLiteral("FIXO")).toString(), QStringLiteral("ab")); // trailing blanks trimmed
    const QVariant val = sel.Value(QStringLiteral("VAL"));
    ASSERT_EQ(val.metaType(), QMetaType::fromType<TDecimal>());
    EXPECT_EQ(val.value<TDecimal>(), TDecimal(123456789012, 2));
    EXPECT_EQ(val.value<TDecimal>().ToString(), QStringLiteral("1234567890.12"));
    EXPECT_EQ(sel.Value(QStringLiteral("QTD")).value<TDecimal>(), TDecimal(1000, 4));
    EXPECT_EQ(sel.Value(QStringLiteral("BIG")).typeId(), QMetaType::LongLong);
    EXPECT_EQ(sel.Value(QStringLiteral("BIG")).toLongLong(), 9007199254740993LL);
    EXPECT_EQ(sel.Value(QStringLiteral("ID")).typeId(), QMetaType::Int);
    EXPECT_DOUBLE_EQ(sel.Value(QStringLiteral("F")).toDouble(), 2.5);
    EXPECT_EQ(sel.Value(QStringLiteral("TS")).toDateTime(), ts);
    EXPECT_EQ(sel.Value(QStringLiteral("D")).toDate(), QDate(1858, 11, 16));
    EXPECT_EQ(sel.Value(QStringLiteral("H")).toTime(), QTime(7, 8, 9));
    EXPECT_EQ(sel.Value(QStringLiteral("B")).toBool(), true);
    EXPECT_EQ(sel.Value(QStringLiteral("MEMO")).toString(), QString(70000, QChar(0xE7)));
    EXPECT_EQ(sel.Value(QStringLiteral("BIN")).toByteArray(), bin);
    EXPECT_EQ(sel.Value(QStringLiteral("SN")).toString(), QStringLiteral("S"));
    ASSERT_TRUE(sel.Fetch());
    for (int i = 1; i < sel.ColumnCount(); ++i)
        EXPECT_TRUE(sel.Value(i).isNull()) << sel.Column(i).Name.toStdString();
    EXPECT_FALSE(sel.Fetch());
    tr.Commit();
}

TEST_F(FbLayer, TooLongTextAndBadNumberAreRefusedWithTheirName)
{
    FbTransaction tr(&Conn);
    tr.Start();
    FbStatement ins(&Conn);
    ins.Prepare(&tr, QStringLiteral("insert into TST_TIPOS (ID, TXT) values (:ID, :TXT)"));
    ins.SetParam(QStringLiteral("ID"), QStringLiteral("x1"));
    ins.SetParam(QStringLiteral("TXT"), QString(21, QLatin1Char('a')));
    try {
        ins.Execute(&tr);
        FAIL() << "expected an error";
    } catch (const EFbError &e) {
        EXPECT_TRUE(e.Message().contains(QStringLiteral("ID"))) << e.Message().toStdString();
    }
    ins.SetParam(QStringLiteral("ID"), 5);
    EXPECT_THROW(ins.Execute(&tr), EFbError);
    ins.SetParam(QStringLiteral("TXT"), QString(20, QLatin1Char('a')));
    EXPECT_NO_THROW(ins.Execute(&tr));
    tr.Rollback();
}

TEST_F(FbLayer, StatementKindsAfterPrepare)
{
    FbTransaction tr(&Conn);
    tr.Start();
    const struct
    {
        const char *sql;
        FbStatementKind kind;
        bool cursor;
    } cases[] = {
        {"select 1 from RDB$DATABASE", FbStatementKind::Select, true},
        {"select ID from TST_TIPOS for update", FbStatementKind::SelectForUpdate, true},
        {"update TST_TIPOS set TXT = 'a'", FbStatementKind::Update, false},
        {"delete from TST_TIPOS", FbStatementKind::Delete, false},
        {"update or insert into TST_TIPOS (ID) values (1) matching (ID)", FbStatementKind::Merge, false},
        {"execute procedure SP_SET_USUARIO_ID(1)", FbStatementKind::ExecProcedure, false},
        {"select RESULT from SP_GET_GENERATOR('GEN_TIPO_PEDIDO')", FbStatementKind::Select, true},
        {"execute block returns (R integer) as begin R = 1; suspend; end", FbStatementKind::ExecuteBlock, true},
        {"execute block as begin end", FbStatementKind::ExecuteBlock, false},
        {"create table X1 (A integer)", FbStatementKind::Create, false},
        {"alter table TST_TIPOS add Z integer", FbStatementKind::Alter, false},
        {"drop table TST_TIPOS", FbStatementKind::Drop, false},
    };
    for (const auto &c : cases) {
        FbStatement st(&Conn);
        st.Prepare(&tr, QString::fromUtf8(c.sql));
        EXPECT_EQ(int(st.Kind()), int(c.kind)) << c.sql;
        EXPECT_EQ(st.HasCursor(), c.cursor) << c.sql;
    }
    tr.Rollback();
}

TEST_F(FbLayer, ProcedureWithOutputsAndReturningGiveOneRow)
{
    FbTransaction tr(&Conn);
    tr.Start();
    FbStatement st(&Conn);
    st.Prepare(&tr, QStringLiteral("execute procedure SP_GET_GENERATOR(:GENERATOR_NAME)"));
    st.SetParam(QStringLiteral("GENERATOR_NAME"), QStringLiteral("gen_tipo_pedido"));
    st.Execute(&tr);
    ASSERT_TRUE(st.Fetch());
    EXPECT_EQ(st.Value(QStringLiteral("RESULT")).toInt(), 1);
    EXPECT_FALSE(st.Fetch());

    st.Prepare(&tr, QStringLiteral("insert into TST_TIPOS (ID) values (7) returning ID"));
    st.Execute(&tr);
    ASSERT_TRUE(st.Fetch());
    EXPECT_EQ(st.Value(0).toInt(), 7);
    tr.Commit();
}

TEST_F(FbLayer, GeneratorProcedureRefusesNamesOutsideTheCatalogue)
{
    FbTransaction tr(&Conn);
    tr.Start();
    FbStatement st(&Conn);
    st.Prepare(&tr, QStringLiteral("select RESULT from SP_GET_GENERATOR(?)"));
    for (const QString &bad : {QStringLiteral("GEN_NAO_EXISTE"),
                               QStringLiteral("GEN_TIPO_PEDIDO\", 1) from RDB$DATABASE union select 99 from rdb$database --")}) {
        st.SetParam(0, bad);
        EXPECT_THROW(
            {
                st.Open(&tr);
                st.Fetch();
            },
            EFbError)
            << bad.toStdString();
    }
    tr.Rollback();
}

TEST_F(FbLayer, CommitKeepsNoCursorAndTransactionParamsApply)
{
    FbTransaction tr(&Conn);
    tr.Params() = {QStringLiteral("read_committed"), QStringLiteral("rec_version"), QStringLiteral("nowait"),
                   QStringLiteral("read")};
    tr.Start();
    FbStatement st(&Conn);
    st.Prepare(&tr, QStringLiteral("insert into TST_TIPOS (ID) values (1)"));
    EXPECT_THROW(st.Execute(&tr), EFbError); // read-only transaction
    st.Prepare(&tr, QStringLiteral("select ID from TST_TIPOS"));
    st.Open(&tr);
    tr.Commit();
    EXPECT_FALSE(st.IsOpen());
    EXPECT_FALSE(tr.IsActive());
}

TEST_F(FbLayer, NowaitConflictFailsAtOnce)
{
    FbConnection other;
    other.Open(Db.Params());
    Conn.ExecuteImmediate(QStringLiteral("insert into TST_TIPOS (ID) values (1)"));
    FbTransaction a(&Conn), b(&other);
    a.Start();
    b.Start();
    FbStatement s1(&Conn), s2(&other);
    s1.Prepare(&a, QStringLiteral("update TST_TIPOS set TXT = 'a' where ID = 1"));
    s1.Execute(&a);
    s2.Prepare(&b, QStringLiteral("update TST_TIPOS set TXT = 'b' where ID = 1"));
    try {
        s2.Execute(&b);
        FAIL() << "expected a conflict";
    } catch (const EFbError &e) {
        EXPECT_TRUE(e.IsLockConflict()) << e.Message().toStdString();
    }
}

TEST_F(FbLayer, EventsPostedByAnotherAttachmentArriveAtCommitOnly)
{
    FbConnection poster;
    poster.Open(Db.Params());
    QList<QPair<QString, int>> got;
    FbEventListener listener;
    listener.SetConnection(&Conn);
    listener.SetNames({QStringLiteral("EV_A"), QStringLiteral("EV_B")});
    listener.SetHandler([&](const QString &name, int count) { got.append({name, count}); });
    listener.Start();
    auto waitFor = [&](int n) {
        QDeadlineTimer deadline(10000);
        while (got.size() < n && !deadline.hasExpired())
            QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    };
    // The first callback only sets the baseline; nothing is reported for it.
    QDeadlineTimer ready(10000);
    while (!listener.IsReady() && !ready.hasExpired())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    ASSERT_TRUE(listener.IsReady());
    EXPECT_TRUE(got.isEmpty());

    auto post = [&](bool commit) {
        FbTransaction t(&poster);
        t.Start();
        FbStatement s(&poster);
        s.Prepare(&t, QStringLiteral("execute block as begin post_event 'EV_B'; post_event 'EV_B'; end"));
        s.Execute(&t);
        if (commit)
            t.Commit();
        else
            t.Rollback();
    };
    post(false);
    post(true);
    waitFor(1);
    ASSERT_EQ(got.size(), 1);
    EXPECT_EQ(got[0].first, QStringLiteral("EV_B"));
    EXPECT_EQ(got[0].second, 2);
    post(true);
    waitFor(2);
    EXPECT_EQ(got.size(), 2);
    listener.Stop();
}

} // namespace
