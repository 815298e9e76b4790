// The report thread's whole run over 100,000 rows of five columns (private
// attachment, read-only transaction, fetch and copy into a report dataset,
// callback on the main thread) against fetching the same rows through a
// query wrapper on an open attachment without copying them, in the same
// process and database file; and the thread's fixed part without rows.

#include "core/data/TAbsDataBase.h"
#include "core/data/TAbsQuery.h"
#include "core/data/TAbsRelDataset.h"
#include "core/data/TAbsTransaction.h"
#include "tests/support/TestDatabase.h"
#include "ui/lookup/TOpenCnsThreading.h"

#include <QEventLoop>

#include <benchmark/benchmark.h>

namespace {

const QString kSelect = QStringLiteral("select ID, NOME, VALOR, DATA, QTD from BENCH_REL");

struct BaseRelatorio
{
    TestDatabase Db;
    TAbsDataBase BD{nullptr};

    BaseRelatorio()
    {
        BD.Conectar(Db.Conexao());
        BD.Connection().ExecuteImmediate(QStringLiteral(
            "create table BENCH_REL (ID integer, NOME varchar(40), VALOR numeric(15,2), DATA timestamp, QTD integer)"));
        BD.Connection().ExecuteImmediate(QStringLiteral(
            "execute block as declare i integer = 0; begin while (i < 100000) do begin "
            "insert into BENCH_REL values (:i, 'Nome do item ' || :i, :i * 1.25, "
            "dateadd(:i second to timestamp '2026-01-01 00:00:00'), mod(:i, 97)); i = i + 1; end end"));
    }
    static BaseRelatorio &Instance()
    {
        static BaseRelatorio base;
        return base;
    }
};

// One run of the thread over pSQL: attachment, copy and callback.
void executarThread(benchmark::State &state, const QString &pSQL, int pLinhas)
{
    BaseRelatorio &b = BaseRelatorio::Instance();
    TAbsQuery q;
    q.SQL().SetText(pSQL);
    qint64 linhas = 0;
    for (auto _ : state) {
        TAbsRelDataset ds;
        auto *t = new TOpenCnsThreading;
        t->FConexao = b.Db.Conexao();
        t->FListaOpen = {&q};
        t->FListaDataSet = {&ds};
        QEventLoop laco;
        bool falhou = false;
        t->FFinish = [&] { laco.quit(); };
        t->FFinishError = [&] {
            falhou = true;
            laco.quit();
        };
        t->start();
        laco.exec();
        if (falhou) {
            state.SkipWithError("the report thread failed");
            break;
        }
        linhas += ds.StoredRowCount();
    }
    benchmark::DoNotOptimize(linhas);
    state.SetItemsProcessed(state.iterations() * pLinhas);
}

void BM_ThreadCopiaParaRelatorio(benchmark::State &state)
{
    executarThread(state, kSelect, 100000);
}

// The fixed part: thread, private attachment and callback without rows.
void BM_ThreadSemLinhas(benchmark::State &state)
{
    executarThread(state, kSelect + QStringLiteral(" where 1 = 0"), 0);
}

void BM_QueryBuscaSemCopia(benchmark::State &state)
{
    BaseRelatorio &b = BaseRelatorio::Instance();
    TAbsTransaction *t = b.BD.TransactionReadOnly();
    qint64 linhas = 0;
    for (auto _ : state) {
        t->StartTransaction();
        TAbsQuery q(t);
        q.SetUniDirectional(true);
        q.SQL().SetText(kSelect);
        q.Open();
        for (; !q.Eof(); q.Next())
            ++linhas;
        q.Close();
        t->Commit();
    }
    benchmark::DoNotOptimize(linhas);
    state.SetItemsProcessed(state.iterations() * 100000);
}

} // namespace

BENCHMARK(BM_QueryBuscaSemCopia)->Unit(benchmark::kMillisecond)->MinTime(2.0)->UseRealTime();
BENCHMARK(BM_ThreadSemLinhas)->Unit(benchmark::kMillisecond)->MinTime(2.0)->UseRealTime();
BENCHMARK(BM_ThreadCopiaParaRelatorio)->Unit(benchmark::kMillisecond)->MinTime(2.0)->UseRealTime();
