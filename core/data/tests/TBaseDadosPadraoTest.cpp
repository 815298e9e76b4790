#include "core/data/TAbsEvent.h"
#include "core/data/TAbsSQL.h"
#include "core/data/TAbsTransaction.h"
#include "core/data/TBaseDadosPadrao.h"
#include "core/types/Constante.h"
#include "core/types/Exceptions.h"
#include "tests/support/DatabaseTest.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QPointer>
#include <QTemporaryDir>
#include <QThread>

#include <gtest/gtest.h>

namespace {

TEST(PerThreadDatabase, MainThreadHasOneAndWorkersMustRegister)
{
    TAbsDataBase *main = TBaseDadosPadrao::BD();
    EXPECT_EQ(TBaseDadosPadrao::BD(), main);
    EXPECT_NE(dynamic_cast<TBaseDadosPadrao *>(main), nullptr);

    QString error;
    int reports = 0;
    TBaseDadosPadrao::SetReportadorErroBD([&](const Exception &, int cliente, const QString &usuario) {
        reports += cliente == 9999 && usuario == QStringLiteral("TBaseDadosPadrao em TThread");
    });
    std::unique_ptr<QThread> worker(QThread::create([&]() {
        try {
            TBaseDadosPadrao::BD();
        } catch (const TExceptionRecursoNaoDisponivel &e) {
            error = e.Message();
        }
    }));
    worker->start();
    worker->wait();
    EXPECT_EQ(error, QStringLiteral("TBaseDadosPadrao dentro de TThread - Use a função register, e unregister por favor!!!"));
    EXPECT_EQ(reports, 1);
    TBaseDadosPadrao::SetReportadorErroBD(nullptr);
}

TEST(PerThreadDatabase, RegistrationRules)
{
    auto *a = new TAbsDataBase(nullptr);
    QPointer<TAbsDataBase> b = new TAbsDataBase(nullptr);
    EXPECT_EQ(TBaseDadosPadrao::RegisterTThread(9001, a), a);
    EXPECT_EQ(TBaseDadosPadrao::RegisterTThread(QStringLiteral("9001"), a), a); // same pair: nothing changes
    EXPECT_EQ(TBaseDadosPadrao::GetRegisterTThread(9001), a);
    EXPECT_EQ(TBaseDadosPadrao::RegisterTThread(9002, b), b.data());
    auto *c = new TAbsDataBase(nullptr);
    TBaseDadosPadrao::RegisterTThread(9002, c); // replaces and frees b
    EXPECT_TRUE(b.isNull());
    EXPECT_EQ(TBaseDadosPadrao::UnRegisterTThread(9001), a);
    EXPECT_EQ(TBaseDadosPadrao::UnRegisterTThread(9001), nullptr);
    EXPECT_EQ(TBaseDadosPadrao::UnRegisterTThread(QStringLiteral("9002")), c);
    delete a;
    delete c;
}

class DefaultDatabase : public DatabaseTest
{
};

TEST_F(DefaultDatabase, RegisteredWorkersUseTheirOwnAttachment)
{
    BD->Connection().ExecuteImmediate(QStringLiteral("create table W (ID integer, QUEM integer)"));
    const TConexao conexao = Conexao();
    auto work = [conexao](int id) {
        auto *db = new TAbsDataBase(nullptr);
        db->Conectar(conexao);
        TBaseDadosPadrao::RegisterTThread(TBaseDadosPadrao::CurrentThreadKey(), db);
        TAbsDataBase *mine = TBaseDadosPadrao::BD();
        mine->ExecuteSQL(nullptr, QStringLiteral("insert into W values (?, current_connection)"), {id});
        const bool same = mine == db;
        TBaseDadosPadrao::UnRegisterTThread(TBaseDadosPadrao::CurrentThreadKey());
        delete db;
        return same;
    };
    bool s1 = false, s2 = false;
    std::unique_ptr<QThread> t1(QThread::create([&] { s1 = work(1); }));
    std::unique_ptr<QThread> t2(QThread::create([&] { s2 = work(2); }));
    t1->start();
    t2->start();
    t1->wait();
    t2->wait();
    EXPECT_TRUE(s1 && s2);
    EXPECT_EQ(BD->GetLookup(1, QStringLiteral("1"), QStringLiteral("W"), QStringLiteral("count(distinct QUEM)"), {},
                            nullptr, false)
                  .toInt(),
              2);
}

// The trace goes to the product folder, where the exception log is; the
// folder is the one the installation sets (KELVOR_DIR), nothing of its own.
TEST_F(DefaultDatabase, TraceMasksSecretsAndIsWrittenToTheProductFolder)
{
    const QString produtoAntes = PathSistema();
    QTemporaryDir pasta;
    SetPathSistema(pasta.path() + QStringLiteral("/nao-existe"));
    TBaseDadosPadrao db(nullptr);
    db.SetLogGerar(true);
    ASSERT_TRUE(db.Conectar(Conexao()));
    db.ExecuteSQL(nullptr, QStringLiteral("select 1 from rdb$database where cast(:SENHA_USUARIO as varchar(20)) = "
                                 "cast(:NOME as varchar(20)) or cast(:API_TOKEN as varchar(20)) = 'x'"),
                  {QStringLiteral("segredo-1"), QStringLiteral("visivel"), QStringLiteral("segredo-2")});
    const QString log = db.LinhasLog().join(QLatin1Char('\n'));
    EXPECT_TRUE(log.contains(QStringLiteral("visivel")));
    EXPECT_FALSE(log.contains(QStringLiteral("segredo")));
    EXPECT_FALSE(log.contains(TestDatabase::Password()));
    EXPECT_TRUE(log.contains(QStringLiteral("Data Hora: ")));
    db.SetLogGerar(false);
    EXPECT_TRUE(QDir(pasta.path()).entryList(QDir::Files).isEmpty());
    EXPECT_FALSE(db.LinhasLog().isEmpty()); // still collected

    SetPathSistema(pasta.path());
    EXPECT_EQ(TBaseDadosPadrao::PastaLog(), PathSistema());
    db.SetLogGerar(true);
    db.ExecuteSQL(nullptr, QStringLiteral("select 'rastro-do-produto' from rdb$database"));
    db.SetLogGerar(false);
    const QStringList files = QDir(pasta.path()).entryList({QStringLiteral("SQLKelvor_*.log")}, QDir::Files);
    ASSERT_EQ(files.size(), 1);
    QFile f(QDir(pasta.path()).filePath(files.first()));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QString escrito = QString::fromUtf8(f.readAll());
    EXPECT_TRUE(escrito.contains(QStringLiteral("rastro-do-produto")));
    EXPECT_FALSE(escrito.contains(QStringLiteral("segredo")));
    SetPathSistema(produtoAntes);
}

class Eventos : public DatabaseTest
{
protected:
    void Post(const QString &name)
    {
        auto other = NovaConexao();
        other->ExecuteSQL(nullptr, QStringLiteral("execute block as begin post_event '%1'; end").arg(name));
    }

};

TEST_F(Eventos, MonitoringAskedBeforeConnectStartsWithTheNextBinding)
{
    TAbsDataBase db(nullptr);
    TAbsEvent *ev = db.Event();
    EXPECT_EQ(ev->DB(), &db);
    QStringList got;
    ev->OnEvent = [&](const QString &name) { got << name; };
    ev->SetEvents({QStringLiteral("EV_X")});
    ev->SetMonitoring(true);
    EXPECT_FALSE(ev->Active());
    ASSERT_TRUE(db.Conectar(Conexao())); // the connect binds the alerter again
    EXPECT_TRUE(ev->Active());
    EXPECT_TRUE(ev->Monitoring());

    ev->SetEvents({QStringLiteral("EV_Y")});
    EXPECT_TRUE(ev->Active());
    EXPECT_EQ(ev->Events(), QStringList{QStringLiteral("EV_Y")});

    ev->SetDB(nullptr);
    EXPECT_FALSE(ev->Active());
    EXPECT_TRUE(ev->Monitoring());
}

TEST_F(Eventos, PostFromAnotherAttachmentReachesTheAlerter)
{
    TAbsEvent *ev = BD->Event();
    QStringList got;
    ev->OnEvent = [&](const QString &name) { got << name; };
    ev->SetEvents({QStringLiteral("NOVO_ALERTA"), QStringLiteral("OUTRO")});
    ev->SetMonitoring(true);
    ASSERT_TRUE(ev->Active());
    // Wait for the baseline: post a marker until it is heard.
    QDeadlineTimer deadline(10000);
    while (got.isEmpty() && !deadline.hasExpired()) {
        Post(QStringLiteral("OUTRO"));
        for (int i = 0; i < 10 && got.isEmpty(); ++i)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    }
    ASSERT_FALSE(got.isEmpty());
    Post(QStringLiteral("NOVO_ALERTA"));
    QDeadlineTimer arrival(10000);
    while (!got.contains(QStringLiteral("NOVO_ALERTA")) && !arrival.hasExpired())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    EXPECT_EQ(got.count(QStringLiteral("NOVO_ALERTA")), 1);

    ev->OnEvent = nullptr; // an event without a handler is ignored
    Post(QStringLiteral("NOVO_ALERTA"));
    for (int i = 0; i < 20; ++i)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    ev->SetMonitoring(false);
    EXPECT_FALSE(ev->Active());
}

} // namespace
