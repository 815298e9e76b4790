#include "core/data/TAbsQuery.h"
#include "core/data/TAbsSQL.h"
#include "core/data/TAbsSQLDispatch.h"
#include "core/data/TAbsTransaction.h"
#include "core/types/Exceptions.h"
#include "platform/db/FbError.h"
#include "tests/support/DatabaseTest.h"

#include <gtest/gtest.h>

namespace {

class Consulta : public DatabaseTest
{
protected:
    void SetUp() override
    {
        DatabaseTest::SetUp();
        BD->Connection().ExecuteImmediate(QStringLiteral("create table T (ID integer not null primary key, N varchar(10))"));
        BD->ExecuteSQL(nullptr, QStringLiteral("insert into T values (1, 'um')"));
        BD->ExecuteSQL(nullptr, QStringLiteral("insert into T values (2, 'dois')"));
    }
};

TEST_F(Consulta, RefusesToRunOutsideAStartedTransaction)
{
    TAbsTransaction *t = BD->GetNewAbsTransaction();
    TAbsQuery *q = t->GetNewAbsQuery(); // owned by the transaction
    TAbsSQL *s = t->GetNewAbsSQL();
    q->SQL().SetText(QStringLiteral("select * from T"));
    s->SQL().SetText(QStringLiteral("delete from T"));
    const std::function<void()> calls[] = {[&] { q->Open(); }, [&] { q->ExecSQL(); }, [&] { s->ExecQuery(); },
                                           [&] { s->ExecSQL(); }};
    for (const auto &call : calls) {
        try {
            call();
            FAIL() << "expected a refusal";
        } catch (const TExceptionErroInterno &e) {
            EXPECT_EQ(e.Message(), QStringLiteral("Não foi iniciado a transação!"));
        }
    }
    TAbsQuery unbound(nullptr);
    unbound.SQL().SetText(QStringLiteral("select * from T"));
    EXPECT_THROW(unbound.Open(), TExceptionErroInterno);
    delete t;
}

TEST_F(Consulta, ControllerOwnerSharesItsTransaction)
{
    struct Controller : QObject, IAbsTransactionOwner
    {
        TAbsTransaction *T = nullptr;
        TAbsTransaction *Transaction() const override { return T; }
    } owner;
    owner.T = BD->Transaction();
    TAbsQuery q(&owner);
    EXPECT_EQ(q.AbsTransaction(), BD->Transaction());
    EXPECT_EQ(q.AbsDataBase(), BD);
    owner.T->StartTransaction();
    q.SQL().SetText(QStringLiteral("select * from T"));
    q.Open();
    EXPECT_EQ(q.RecordCount(), 2);
    q.Close();
    owner.T->Commit();

    QObject plain;
    TAbsQuery other(&plain);
    EXPECT_EQ(other.AbsTransaction(), nullptr);
}

TEST_F(Consulta, NewTextUnpreparesAndDropsStaleParameters)
{
    TAbsTransaction *t = BD->TransactionReadOnly();
    t->StartTransaction();
    TAbsQuery q(t);
    q.SQL().SetText(QStringLiteral("select N from T where ID = :ID"));
    q.ParamByName(QStringLiteral("ID")).SetValue(2);
    q.Prepare();
    ASSERT_TRUE(q.Prepared());
    EXPECT_EQ(q.FieldDefs().Count(), 1); // prepare loads the field definitions
    EXPECT_EQ(q.SQL().Text(), QStringLiteral("select N from T where ID = :ID\n"));
    EXPECT_TRUE(q.Prepared()); // reading does not unprepare

    q.SQL().SetText(QStringLiteral("select N from T where N = :NOME"));
    EXPECT_FALSE(q.Prepared());
    EXPECT_EQ(q.Params().Count(), 1);
    EXPECT_EQ(q.FindField(QStringLiteral("N")), nullptr);
    EXPECT_EQ(q.Params().FindParam(QStringLiteral("ID")), nullptr);
    EXPECT_TRUE(q.ParamByName(QStringLiteral("NOME")).IsNull());
    q.ParamByName(QStringLiteral("NOME")).SetValue(QStringLiteral("um"));
    q.Open();
    EXPECT_EQ(q.RecordCount(), 1);
    q.Close();

    q.SQL().Add(QStringLiteral("or ID = :ID"));
    EXPECT_FALSE(q.Prepared());
    EXPECT_EQ(q.Params().Count(), 2);
    t->Commit();
}

TEST_F(Consulta, DispatchOpensOrExecutesByStatementKind)
{
    EXPECT_TRUE(TAbsSQLDispatch::IsExecuteBlockComRetorno(QStringLiteral("  \n execute block returns (X int) as begin end")));
    EXPECT_FALSE(TAbsSQLDispatch::IsExecuteBlockComRetorno(QStringLiteral("execute block as begin end")));
    EXPECT_FALSE(TAbsSQLDispatch::IsExecuteBlockComRetorno(QStringLiteral("select 'returns' from rdb$database")));

    TAbsTransaction *t = BD->Transaction();
    t->StartTransaction();
    TAbsSQL s(t);
    s.SQL().SetText(QStringLiteral("  execute block returns (X integer) as begin X = 7; suspend; X = 8; suspend; end"));
    s.ExecQuery();
    ASSERT_TRUE(s.Active());
    EXPECT_EQ(s.RecordCount(), 2);
    EXPECT_EQ(s.FieldByName(QStringLiteral("X"))->AsInteger(), 7);

    s.SQL().SetText(QStringLiteral("execute block as begin update T set N = 'bloco' where ID = 1; end"));
    s.ExecQuery();
    EXPECT_FALSE(s.Active());

    s.SQL().SetText(QStringLiteral("update T set N = 'x' where ID = 2"));
    s.ExecQuery();
    EXPECT_FALSE(s.Active());
    EXPECT_EQ(s.RowsAffected(), 1);

    s.SQL().SetText(QStringLiteral("select N from T order by ID"));
    s.ExecQuery();
    ASSERT_TRUE(s.Active());
    EXPECT_EQ(s.FieldByName(QStringLiteral("N"))->AsString(), QStringLiteral("bloco"));
    s.ExecQuery(); // still active: closed, unprepared and run again
    EXPECT_TRUE(s.Active());
    EXPECT_EQ(s.RecordCount(), 2);
    t->Commit();
}

TEST_F(Consulta, PreStatementBlockRunsFirstInTheSameTransaction)
{
    EXPECT_EQ(TAbsSQL::PreStatement(QStringLiteral(" /*<EXECUTAR_ANTES>update X set A = 1</executar_antes>*/ select 1")),
              QStringLiteral("update X set A = 1"));
    EXPECT_EQ(TAbsSQL::PreStatement(QStringLiteral("select 1")), QString());

    TAbsTransaction *t = BD->Transaction();
    t->StartTransaction();
    TAbsSQL s(t);
    s.SQL().SetText(QStringLiteral("/*<executar_antes>update T set N = 'antes' where ID = 1</executar_antes>*/\n"
                                   "select N from T where ID = 1"));
    s.ExecQuery();
    EXPECT_EQ(s.FieldByName(QStringLiteral("N"))->AsString(), QStringLiteral("antes"));
    s.Close();
    t->Rollback();
    EXPECT_EQ(BD->GetLookup(1, QStringLiteral("ID"), QStringLiteral("T"), QStringLiteral("N"), {}, nullptr, false)
                  .toString(),
              QStringLiteral("um"));
}

TEST_F(Consulta, AfterOpenListenersRunOnEveryOpenAndTheirErrorsAreSwallowed)
{
    TAbsTransaction *t = BD->TransactionReadOnly();
    t->StartTransaction();
    TAbsQuery q(t);
    QStringList calls;
    q.AddAfterOpen([&](TAbsQuery *) { calls << "a"; });
    q.AddAfterOpen([&](TAbsQuery *) { throw TExceptionValidacao(QStringLiteral("x")); });
    q.AddAfterOpen([&](TAbsQuery *query) { calls << QString::number(query->RecordCount()); });
    q.SQL().SetText(QStringLiteral("select * from T"));
    q.Open();
    BD->ExecuteSQL(nullptr, QStringLiteral("insert into T values (3, 'tres')"));
    q.Open(); // already open: no requery, listeners again
    EXPECT_EQ(calls, (QStringList{"a", "2", "a", "2"}));
    t->Commit();
}

TEST_F(Consulta, CommitKeepsEveryRowOfALargeResult)
{
    BD->ExecuteSQL(nullptr, QStringLiteral(
                                "execute block as declare i integer = 10; begin while (i < 1210) do begin "
                                "insert into T values (:i, 'n'); i = i + 1; end end"));
    TAbsTransaction *t = BD->TransactionReadOnly();
    t->StartTransaction();
    TAbsQuery q(t);
    q.SQL().SetText(QStringLiteral("select ID from T order by ID"));
    q.Open();
    t->Commit(); // only the first batch was fetched so far
    EXPECT_EQ(q.RecordCount(), 1202);
    q.Last();
    EXPECT_EQ(q.FieldByName(QStringLiteral("ID"))->AsInteger(), 1209);
}

// A result whose remaining rows fail to come must not pass for the whole
// result when the transaction ends: the failure reaches whoever ended it and
// the query is left closed.
TEST_F(Consulta, ARowThatFailsWhileTheTransactionEndsIsRaisedAndTheQueryCloses)
{
    BD->ExecuteSQL(nullptr, QStringLiteral(
                                "execute block as declare i integer = 3; begin while (i <= 1000) do begin "
                                "insert into T values (:i, 'n'); i = i + 1; end end"));
    BD->Connection().ExecuteImmediate(QStringLiteral("create exception E_MEIO 'falhou no meio'"));
    BD->Connection().ExecuteImmediate(QStringLiteral(
        "create procedure P_LINHAS returns (ID integer) as begin ID = 1; while (ID <= 1000) do begin "
        "if (ID = 700) then exception E_MEIO; suspend; ID = ID + 1; end end"));
    struct Caso
    {
        const char *sql;
        bool commit; // else rollback
        const char *erro;
    };
    const Caso casos[] = {
        {"select ID, 1/(ID-700) X from T order by ID", true, "divide by zero"},
        {"select ID from P_LINHAS", true, "falhou no meio"},
        {"select ID, 1/(ID-700) X from T order by ID", false, "divide by zero"},
        {"select ID from P_LINHAS", false, "falhou no meio"},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(std::string(c.sql) + (c.commit ? " / commit" : " / rollback"));
        TAbsTransaction *t = BD->TransactionReadOnly();
        t->StartTransaction();
        TAbsQuery q(t);
        q.SQL().SetText(QString::fromLatin1(c.sql));
        q.Open();
        ASSERT_TRUE(q.Active());
        QString erro;
        try {
            c.commit ? t->Commit() : t->Rollback();
        } catch (const std::exception &e) {
            erro = ExceptionMessage(e);
        }
        EXPECT_TRUE(erro.contains(QString::fromLatin1(c.erro), Qt::CaseInsensitive)) << erro.toStdString();
        EXPECT_FALSE(q.Active());
        EXPECT_FALSE(t->InTransaction());
        // The transaction is usable again.
        t->StartTransaction();
        q.SQL().SetText(QStringLiteral("select count(*) N from T"));
        q.Open();
        EXPECT_EQ(q.FieldByName(QStringLiteral("N"))->AsInteger(), 1000);
        q.Close();
        t->Commit();
    }
}

} // namespace
