#include "core/data/TAbsQuery.h"
#include "core/data/TAbsSQL.h"
#include "core/data/TAbsTransaction.h"
#include "core/types/Exceptions.h"
#include "platform/db/FbError.h"
#include "tests/support/DatabaseTest.h"

#include <gtest/gtest.h>

namespace {

class Transacao : public DatabaseTest
{
protected:
    void SetUp() override
    {
        DatabaseTest::SetUp();
        BD->Connection().ExecuteImmediate(QStringLiteral("create table T (ID integer not null primary key, N varchar(10))"));
    }

    int Count()
    {
        auto other = NovaConexao();
        return other->GetLookup(QStringLiteral("1"), QStringLiteral("1"), QStringLiteral("T"),
                                QStringLiteral("count(*)"))
            .toInt();
    }

    void Insert(TAbsTransaction *t, int id)
    {
        std::unique_ptr<TAbsSQL> s(t->GetNewAbsSQL());
        s->SQL().SetText(QStringLiteral("insert into T (ID) values (:ID)"));
        s->ParamByName(QStringLiteral("ID")).SetValue(id);
        s->ExecSQL();
    }
};

TEST_F(Transacao, OnlyTheOutermostPairReachesTheServer)
{
    TAbsTransaction *t = BD->Transaction();
    t->StartTransaction();
    t->StartTransaction();
    Insert(t, 1);
    t->Commit();
    EXPECT_TRUE(t->InTransaction());
    EXPECT_EQ(Count(), 0); // still pending
    t->Commit();
    EXPECT_FALSE(t->InTransaction());
    EXPECT_EQ(Count(), 1);
}

TEST_F(Transacao, InnerRollbackOnlyCountsTheOuterCallDecides)
{
    TAbsTransaction *t = BD->Transaction();
    t->StartTransaction();
    t->StartTransaction();
    Insert(t, 1);
    t->Rollback();
    t->Commit();
    EXPECT_EQ(Count(), 1);

    t->StartTransaction();
    t->StartTransaction();
    Insert(t, 2);
    t->Commit();
    t->Rollback();
    EXPECT_EQ(Count(), 1);
}

TEST_F(Transacao, UnbalancedCallsRaiseAndTheCounterNeverGoesBelowZero)
{
    TAbsTransaction *t = BD->Transaction();
    const struct
    {
        std::function<void()> call;
        const char *message;
    } cases[] = {
        {[&] { t->Commit(); }, "Erro no Controle de Transação! [Commit]"},
        {[&] { t->Rollback(); }, "Erro no Controle de Transação! [Rollback]"},
        {[&] { t->CommitRetaining(); }, "Erro no Controle de Transação! [CommitRetaining]"},
    };
    for (const auto &c : cases) {
        try {
            c.call();
            FAIL() << c.message;
        } catch (const TExceptionErroInterno &e) {
            EXPECT_EQ(e.Message(), QString::fromUtf8(c.message));
        }
        EXPECT_EQ(t->NroTransactionAberta(), 0);
    }
    t->StartTransaction();
    EXPECT_EQ(t->NroTransactionAberta(), 1);
    t->Commit();
}

TEST_F(Transacao, FailedServerCommitRollsBackAndTheRealErrorReachesTheCaller)
{
    BD->Connection().ExecuteImmediate(QStringLiteral("create exception E_COMMIT 'commit recusado'"));
    BD->Connection().ExecuteImmediate(QStringLiteral(
        "create trigger TR_COMMIT on transaction commit as begin "
        "if (rdb$get_context('USER_TRANSACTION', 'FALHAR') = 'S') then exception E_COMMIT; end"));
    TAbsTransaction *t = BD->Transaction();
    auto unitOfWork = [&]() {
        t->StartTransaction();
        try {
            Insert(t, 1);
            BD->ExecuteSQL(t, QStringLiteral("select rdb$set_context('USER_TRANSACTION', 'FALHAR', 'S') from rdb$database"));
            t->Commit();
        } catch (...) {
            t->Rollback(); // the usual handler must not hide the error
            throw;
        }
    };
    try {
        unitOfWork();
        FAIL() << "expected the commit to fail";
    } catch (const EFbError &e) {
        EXPECT_TRUE(e.Message().contains(QStringLiteral("commit recusado"))) << e.Message().toStdString();
    }
    EXPECT_EQ(t->NroTransactionAberta(), 0);
    EXPECT_FALSE(t->InternalTransaction().IsActive());
    EXPECT_EQ(Count(), 0);
    // The transaction is usable again, and unbalanced calls are still caught.
    t->StartTransaction();
    Insert(t, 2);
    t->Commit();
    EXPECT_EQ(Count(), 1);
    EXPECT_THROW(t->Rollback(), TExceptionErroInterno);
}

TEST_F(Transacao, DestroyingAnOpenWriteTransactionRollsBackAndReportsWithoutThrowing)
{
    QStringList reported;
    TAbsTransaction::SetReportadorErro([&](const Exception &e) { reported << e.Message(); });
    {
        QObject owner;
        owner.setObjectName(QStringLiteral("dono"));
        auto *t = new TAbsTransaction(&owner);
        t->SetAbsDataBase(BD);
        t->StartTransaction();
        Insert(t, 1);
        EXPECT_NO_THROW(delete t);
    }
    ASSERT_EQ(reported.size(), 1);
    EXPECT_TRUE(reported[0].startsWith(
        QStringLiteral("Ocorreu o seguinte Erro Interno: Transações não concluídas - RollBack Automático!\rClasse: ")));
    EXPECT_EQ(Count(), 0);

    auto *ro = BD->GetNewAbsTransactionReadOnly();
    ro->StartTransaction();
    delete ro;
    EXPECT_EQ(reported.size(), 1); // a read-only one goes silently
    TAbsTransaction::SetReportadorErro(nullptr);
}

TEST_F(Transacao, ReadOnlySwitchEditsTheParametersOnce)
{
    TAbsTransaction *t = BD->GetNewAbsTransaction();
    EXPECT_EQ(t->Params(), (QStringList{"read_committed", "rec_version", "nowait", "write"}));
    t->AddReadOnly();
    t->AddReadOnly();
    EXPECT_EQ(t->Params().count(QStringLiteral("read")), 1);
    EXPECT_FALSE(t->Params().contains(QStringLiteral("write")));
    t->StartTransaction();
    EXPECT_THROW(Insert(t, 1), EFbError);
    t->Rollback();
    t->RemoveReadOnly();
    EXPECT_EQ(t->Params().count(QStringLiteral("write")), 1);
    EXPECT_FALSE(t->Params().contains(QStringLiteral("read")));
    t->StartTransaction();
    Insert(t, 1);
    t->Commit();
    EXPECT_EQ(Count(), 1);
    delete t;
}

TEST_F(Transacao, LostConnectionAtStartReconnectsOnceAndRetries)
{
    // Another attachment ends ours, as a server shutdown or a dropped network would.
    auto admin = NovaConexao();
    admin->ExecuteSQL(nullptr, QStringLiteral("delete from MON$ATTACHMENTS where MON$ATTACHMENT_ID <> CURRENT_CONNECTION"));
    EXPECT_FALSE(BD->TestConnected());
    TAbsTransaction *t = BD->Transaction();
    t->StartTransaction();
    EXPECT_TRUE(BD->TestConnected());
    Insert(t, 1);
    t->Commit();
    EXPECT_EQ(Count(), 1);
}

TEST_F(Transacao, WorkLostWithTheConnectionIsNeverReportedAsCommitted)
{
    TAbsTransaction *t = BD->Transaction();
    t->StartTransaction();
    Insert(t, 1);
    BD->Desconectar(true); // the server transaction goes with the connection
    BD->Conectar(BD->UltimaConexao());
    EXPECT_THROW(t->Commit(), EFbError);
    EXPECT_EQ(t->NroTransactionAberta(), 0);
    EXPECT_EQ(Count(), 0);
}

} // namespace
