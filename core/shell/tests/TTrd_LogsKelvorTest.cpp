#include "core/shell/TTrd_LogsKelvor.h"

#include "core/data/TAbsDataBase.h"
#include "core/data/TAbsTransaction.h"
#include "tests/support/DatabaseTest.h"
#include "tests/support/FakeHttpServer.h"

#include <QCoreApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <gtest/gtest.h>

#include <atomic>
#include <mutex>

using QsShell::TLogsKelvorServicos;
using QsShell::TTrd_LogsKelvor;

namespace {

// The identifier whose characters 21-24 and 1-4 read as the customer number.
QString ciDoCliente(int numero)
{
    const QString s = QStringLiteral("%1").arg(numero, 8, 10, QLatin1Char('0'));
    return s.mid(4, 4) + QStringLiteral("ABCDEFGHIJKLMNOP") + s.left(4);
}

// Records every wait of the thread and lets it go on for a fixed number of them.
struct Relogio
{
    std::mutex m;
    QList<qint64> esperas;
    int limite = 1000;

    std::function<bool(TTrd_LogsKelvor &, qint64)> Esperar()
    {
        return [this](TTrd_LogsKelvor &, qint64 ms) {
            std::lock_guard lock(m);
            esperas << ms;
            return esperas.size() < limite;
        };
    }
    QList<qint64> Esperas()
    {
        std::lock_guard lock(m);
        return esperas;
    }
};

class LogsKelvorTest : public DatabaseTest
{
protected:
    void SetUp() override
    {
        DatabaseTest::SetUp();
        TApiUtilKelvorConfig api;
        api.UrlProducao = server.Url("/util/");
        api.UrlHomologacao = server.Url("/homologacao");
        api.TokenBaseLegal = "token-teste";
        TApiUtilKelvorConfig::Set(api);
        server.On("POST", "/util/v2/baselegal/logbaselegal",
                  [](const FakeHttpRequest &) { return FakeHttpResponse::Text(200, "{}", "application/json"); });
        SetCliente(4321);
    }
    void TearDown() override
    {
        TApiUtilKelvorConfig::Limpar();
        DatabaseTest::TearDown();
    }

    void Sql(const QString &sql, const QVariantList &valores = {}) { BD->ExecuteSQL(nullptr, sql, valores); }

    void SetCliente(int numero)
    {
        Sql("delete from PARAMETROS");
        Sql("insert into PARAMETROS (ID, CI) values (1, ?)", {ciDoCliente(numero)});
    }

    // Rows with the given state; diasEnviado < 0 leaves the send time null.
    void Inserir(int quantos, int status = 1, const QString &enviado = "N", int diasEnviado = -1)
    {
        for (int i = 0; i < quantos; ++i) {
            const qint64 id = ++FUltimoId;
            if (diasEnviado < 0)
                Sql("insert into SYS_BASE_LEGAL (ID, TABELA, STATUS, ENVIADO) values (?, 'CADASTRO', ?, ?)",
                    {id, status, enviado});
            else
                Sql("insert into SYS_BASE_LEGAL (ID, TABELA, STATUS, ENVIADO, KELVOR_ENVIADO_DATA_HORA) "
                    "values (?, 'CADASTRO', ?, ?, dateadd(? day to current_timestamp))",
                    {id, status, enviado, -diasEnviado});
        }
    }

    int Contar(const QString &where)
    {
        return BD->GetLookup(1, "1", "RDB$DATABASE",
                             "(select count(*) from SYS_BASE_LEGAL where " + where + ")", QString(), nullptr, false)
            .toInt();
    }

    // The ids each request carried, in order.
    QList<QList<qint64>> Lotes()
    {
        QList<QList<qint64>> lotes;
        for (const FakeHttpRequest &r : server.Requests()) {
            QList<qint64> ids;
            for (const QJsonValue &v : QJsonDocument::fromJson(r.Body).object().value("DADOS_BL").toArray())
                ids << qint64(v.toObject().value("ID").toDouble());
            lotes << ids;
        }
        return lotes;
    }

    static void AguardarFim(TTrd_LogsKelvor &t)
    {
        // The error report crosses to this thread: keep its queue moving.
        while (!t.wait(QDeadlineTimer(10)))
            QCoreApplication::processEvents();
    }

    FakeHttpServer server;
    qint64 FUltimoId = 0;
};

TEST_F(LogsKelvorTest, PendingRowsGoInBatchesOfTenThenThePauseIsAsked)
{
    Inserir(23);
    TTrd_LogsKelvor t(Conexao(), {}, false);
    EXPECT_EQ(t.EmpresaID(), 4321);

    EXPECT_FALSE(t.ExecutarCiclo());
    EXPECT_FALSE(t.ExecutarCiclo());
    EXPECT_TRUE(t.ExecutarCiclo());
    EXPECT_TRUE(t.ExecutarCiclo());  // nothing left: nothing sent, pause again

    const QList<QList<qint64>> lotes = Lotes();
    ASSERT_EQ(lotes.size(), 3);
    EXPECT_EQ(lotes[0].size(), 10);
    EXPECT_EQ(lotes[1].size(), 10);
    EXPECT_EQ(lotes[2].size(), 3);
    const FakeHttpRequest primeiro = server.Requests().first();
    EXPECT_EQ(primeiro.Header("Authorization"), "bearer token-teste");
    EXPECT_EQ(QJsonDocument::fromJson(primeiro.Body).object().value("EMPRESA_BL"), QJsonValue("4321"));
    EXPECT_EQ(Contar("ENVIADO = 'S' and KELVOR_ENVIADO_DATA_HORA is not null"), 23);
}

TEST_F(LogsKelvorTest, ScheduleOfTheThread)
{
    Inserir(23);
    Relogio relogio;
    relogio.limite = 7;
    TLogsKelvorServicos s;
    s.Esperar = relogio.Esperar();
    s.SortearMinutos = [] { return 7; };
    TTrd_LogsKelvor t(Conexao(), s);
    AguardarFim(t);

    // first delay, three batches 60 s apart, the pause, an empty cycle, the pause
    EXPECT_EQ(relogio.Esperas(), QList<qint64>({7 * 60000, 60000, 60000, 60000, 7200000, 60000, 7200000}));
    EXPECT_EQ(server.RequestCount(), 3);
    EXPECT_TRUE(t.ErroFinal().isEmpty());
}

TEST_F(LogsKelvorTest, OnlyPendingRowsOfStatusOneNotSentInTheLastFiveDays)
{
    Inserir(1, 2);             // id 1: other status
    Inserir(1, 1, "S");        // id 2: already sent
    Inserir(1, 1, "N", 3);     // id 3: reset, sent 3 days ago
    Inserir(1, 1, "N", 6);     // id 4: reset, sent 6 days ago
    Inserir(1);                // id 5: never sent
    TTrd_LogsKelvor t(Conexao(), {}, false);

    EXPECT_TRUE(t.ExecutarCiclo());

    ASSERT_EQ(Lotes().size(), 1);
    QList<qint64> ids = Lotes().first();
    std::sort(ids.begin(), ids.end());
    EXPECT_EQ(ids, QList<qint64>({4, 5}));
}

TEST_F(LogsKelvorTest, TestCustomerNumbersSendNothingAndWakeEveryTwoHours)
{
    for (int n : {0, 9999, 12345, 54321})
        EXPECT_TRUE(TTrd_LogsKelvor::EmpresaSemEnvio(n)) << n;
    EXPECT_FALSE(TTrd_LogsKelvor::EmpresaSemEnvio(4321));

    SetCliente(12345);
    Inserir(5);
    Relogio relogio;
    relogio.limite = 5;
    TLogsKelvorServicos s;
    s.Esperar = relogio.Esperar();
    s.SortearMinutos = [] { return 1; };
    TTrd_LogsKelvor t(Conexao(), s);
    AguardarFim(t);

    EXPECT_EQ(t.EmpresaID(), 12345);
    EXPECT_EQ(relogio.Esperas(), QList<qint64>({60000, 60000, 7200000, 60000, 7200000}));
    EXPECT_EQ(server.RequestCount(), 0);
    EXPECT_EQ(Contar("ENVIADO = 'N'"), 5);
}

TEST_F(LogsKelvorTest, RefusalLeavesRowsAndTimesUnchanged)
{
    server.On("POST", "/util/v2/baselegal/logbaselegal",
              [](const FakeHttpRequest &) { return FakeHttpResponse::Text(500, "indisponível"); });
    Inserir(10);
    Inserir(1, 1, "N", 7);
    Relogio relogio;
    TLogsKelvorServicos s;
    s.Esperar = relogio.Esperar();
    TTrd_LogsKelvor t(Conexao(), s, false);

    EXPECT_FALSE(t.ExecutarCiclo());  // a full batch: retried after the refusal wait

    EXPECT_EQ(relogio.Esperas(), QList<qint64>({120000}));
    EXPECT_EQ(server.RequestCount(), 1);
    EXPECT_EQ(Contar("ENVIADO = 'N'"), 11);
    EXPECT_EQ(Contar("KELVOR_ENVIADO_DATA_HORA is null"), 10);
    EXPECT_EQ(Contar("CAST(KELVOR_ENVIADO_DATA_HORA AS DATE) = CAST(dateadd(-7 day to current_timestamp) AS DATE)"), 1);
}

TEST_F(LogsKelvorTest, RowsHeldByAnotherProgramEndTheThreadQuietly)
{
    Inserir(3);
    // Another program holds one of the rows in an open transaction.
    auto outro = NovaConexao();
    TAbsTransaction *tr = outro->GetNewAbsTransaction();
    tr->StartTransaction();
    outro->ExecuteSQL(tr, "update SYS_BASE_LEGAL set TABELA = 'OUTRO' where ID = 2");

    std::atomic<int> relatos = 0;
    Relogio relogio;
    TLogsKelvorServicos s;
    s.Esperar = relogio.Esperar();
    s.SortearMinutos = [] { return 1; };
    s.ReportarErro = [&](const QString &, const QString &) { ++relatos; };
    TTrd_LogsKelvor t(Conexao(), s);
    AguardarFim(t);
    tr->Rollback();

    EXPECT_EQ(relatos, 0);
    EXPECT_TRUE(t.ErroFinal().isEmpty());
    EXPECT_EQ(server.RequestCount(), 0);
    EXPECT_EQ(relogio.Esperas(), QList<qint64>({60000, 60000}));
    EXPECT_EQ(Contar("ENVIADO = 'N'"), 3);
}

TEST_F(LogsKelvorTest, OtherErrorsAreReportedOnTheMainThreadAndEndTheThread)
{
    Inserir(2);
    Sql("alter table SYS_BASE_LEGAL drop KELVOR_ENVIADO_DATA_HORA");

    QString classe, mensagem;
    QThread *onde = nullptr;
    Relogio relogio;
    TLogsKelvorServicos s;
    s.Esperar = relogio.Esperar();
    s.SortearMinutos = [] { return 1; };
    s.ReportarErro = [&](const QString &c, const QString &m) {
        classe = c;
        mensagem = m;
        onde = QThread::currentThread();
    };
    TTrd_LogsKelvor t(Conexao(), s);
    AguardarFim(t);

    EXPECT_FALSE(mensagem.isEmpty());
    EXPECT_FALSE(classe.isEmpty());
    EXPECT_EQ(onde, QCoreApplication::instance()->thread());
    EXPECT_EQ(t.ErroFinal(), mensagem);
    EXPECT_EQ(relogio.Esperas(), QList<qint64>({60000, 60000, 3600}));
    EXPECT_EQ(server.RequestCount(), 0);
}

TEST_F(LogsKelvorTest, ColumnValuesAsTheServiceReadsThem)
{
    Sql("alter table SYS_BASE_LEGAL add DATA_BASE DATE, add HORA TIME, add VALOR NUMERIC(18,2)");
    Sql("insert into SYS_BASE_LEGAL (ID, TABELA, BASE_LEGAL, DADOS, STATUS, ENVIADO, DATA_HORA, DATA_BASE, HORA, VALOR) "
        "values (7, '  CADASTRO  ', null, '  texto do blob  ', 1, 'N', '2024-05-17 08:09:10.123', '2024-05-17', "
        "'10:20:30.456', 12.5)");
    QByteArray enviado;
    TLogsKelvorServicos s;
    s.EnviarLogBaseLegal = [&](const QByteArray &json) { enviado = json; return true; };
    TTrd_LogsKelvor t(Conexao(), s, false);
    t.ExecutarCiclo();

    const QJsonObject linha = QJsonDocument::fromJson(enviado).object().value("DADOS_BL").toArray().first().toObject();
    EXPECT_EQ(linha.value("ID"), QJsonValue(7));
    EXPECT_EQ(linha.value("TABELA"), QJsonValue("CADASTRO"));
    EXPECT_TRUE(linha.value("BASE_LEGAL").isNull());
    EXPECT_TRUE(linha.contains("BASE_LEGAL"));
    EXPECT_EQ(linha.value("DADOS"), QJsonValue("  texto do blob  "));
    EXPECT_EQ(linha.value("DATA_BASE"), QJsonValue("2024\\05\\17"));
    EXPECT_EQ(linha.value("HORA"), QJsonValue("10:20:30.456"));
    EXPECT_EQ(linha.value("DATA_HORA"), QJsonValue("2024\\05\\17 08:09:10.123"));
    EXPECT_EQ(linha.value("VALOR"), QJsonValue(12.5));
    EXPECT_EQ(linha.value("STATUS"), QJsonValue(1));
    EXPECT_TRUE(linha.value("KELVOR_ENVIADO_DATA_HORA").isNull());
}

} // namespace
