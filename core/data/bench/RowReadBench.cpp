// What holding 100,000 fetched rows costs: reading every field of every row
// through the field objects, the memory the rows take against the raw bytes
// of their values, forward-only fetches, and a loader copying the rows into a
// row-status dataset from a forward-only query against one kept whole.

#include "core/data/TAbsLoader.h"
#include "core/data/TAbsQuery.h"
#include "core/data/TAbsTransaction.h"
#include "core/data/TDtSetTemp.h"
#include "core/data/bench/BenchSupport.h"

#include <benchmark/benchmark.h>
#include <malloc.h>

#include <QFile>

namespace {

const QString kReadSelect = QStringLiteral("select ID, NOME, VALOR, DATA, QTD from BENCH_SEL");
constexpr int kReadRows = 100000;

// Reading a loaded row: five FieldByName(...).AsString per row; the query is
// fetched once, outside the timing.
void BM_ReadLoadedRowsAsString(benchmark::State &state)
{
    BenchDatabase &b = BenchDatabase::Instance();
    TAbsTransaction *t = b.BD->TransactionReadOnly();
    t->StartTransaction();
    TAbsQuery q(t);
    q.SQL().SetText(kReadSelect);
    q.Open();
    q.Last();
    // Every field, or (argument 0 to 4) only that one.
    QStringList names = {QStringLiteral("ID"), QStringLiteral("NOME"), QStringLiteral("VALOR"),
                         QStringLiteral("DATA"), QStringLiteral("QTD")};
    if (state.range(0) >= 0)
        names = QStringList{names.at(int(state.range(0)))};
    qint64 chars = 0;
    for (auto _ : state) {
        for (q.First(); !q.Eof(); q.Next())
            for (const QString &n : std::as_const(names))
                chars += q.FieldByName(n)->AsString().size();
    }
    benchmark::DoNotOptimize(chars);
    q.Close();
    t->Commit();
    state.SetItemsProcessed(state.iterations() * kReadRows);
}

qint64 ResidentBytes()
{
    QFile f(QStringLiteral("/proc/self/statm"));
    if (!f.open(QIODevice::ReadOnly))
        return 0;
    const QList<QByteArray> parts = f.readAll().split(' ');
    return parts.size() > 1 ? parts[1].toLongLong() * 4096 : 0;
}

// Memory of the 100,000 loaded rows: the bytes the dataset's row store
// reports, heap bytes in use and resident bytes grown while fetching them,
// per row, beside the raw bytes of their values
// (integers 4, decimal 8, time stamp 8, text its length in the connection's
// character set). Run it alone (--benchmark_filter=BM_LoadedRowsMemory) for
// the heap and resident figures: memory that earlier benchmarks' row blocks
// left for reuse is not allocated again, so a shared run shows less growth.
void BM_LoadedRowsMemory(benchmark::State &state)
{
    BenchDatabase &b = BenchDatabase::Instance();
    TAbsTransaction *t = b.BD->TransactionReadOnly();
    double heapPerRow = 0, rssPerRow = 0, rawPerRow = 0, storePerRow = 0;
    for (auto _ : state) {
        t->StartTransaction();
        TAbsQuery q(t);
        q.SQL().SetText(kReadSelect);
        q.Open();
        malloc_trim(0);
        const qint64 heap0 = qint64(mallinfo2().uordblks);
        const qint64 rss0 = ResidentBytes();
        q.Last();
        const qint64 heap1 = qint64(mallinfo2().uordblks);
        const qint64 rss1 = ResidentBytes();
        qint64 raw = 0;
        TField *nome = q.FieldByName(QStringLiteral("NOME"));
        for (q.First(); !q.Eof(); q.Next())
            raw += 4 + nome->AsString().size() + 8 + 8 + 4;
        storePerRow = double(q.StoredBytes()) / kReadRows;
        heapPerRow = double(heap1 - heap0) / kReadRows;
        rssPerRow = double(rss1 - rss0) / kReadRows;
        rawPerRow = double(raw) / kReadRows;
        q.Close();
        t->Commit();
    }
    state.counters["store_bytes_row"] = storePerRow;
    state.counters["heap_bytes_row"] = heapPerRow;
    state.counters["rss_bytes_row"] = rssPerRow;
    state.counters["raw_bytes_row"] = rawPerRow;
    state.counters["heap_to_raw"] = rawPerRow > 0 ? heapPerRow / rawPerRow : 0;
}

void BM_FetchLayerForwardOnly(benchmark::State &state)
{
    BenchDatabase &b = BenchDatabase::Instance();
    TAbsTransaction *t = b.BD->TransactionReadOnly();
    qint64 sum = 0;
    for (auto _ : state) {
        t->StartTransaction();
        TAbsQuery q(t);
        q.SetUniDirectional(true);
        q.SQL().SetText(kReadSelect);
        q.Open();
        for (q.First(); !q.Eof(); q.Next())
            sum += 1;
        q.Close();
        t->Commit();
    }
    benchmark::DoNotOptimize(sum);
    state.SetItemsProcessed(state.iterations() * kReadRows);
}

// The loader's own form: a forward-only query into a row-status dataset.
void BM_LoaderForwardOnlyToDtSetTemp(benchmark::State &state)
{
    BenchDatabase &b = BenchDatabase::Instance();
    TAbsTransaction *t = b.BD->TransactionReadOnly();
    int rows = 0;
    for (auto _ : state) {
        TDtSetTemp d;
        TAbsLoader::LoadToDtSet(kReadSelect, d, t);
        rows = d.RecordCount();
    }
    state.counters["rows"] = rows;
    state.SetItemsProcessed(state.iterations() * kReadRows);
}

// The same copy from a query that keeps its rows.
void BM_LoaderKeptToDtSetTemp(benchmark::State &state)
{
    BenchDatabase &b = BenchDatabase::Instance();
    TAbsTransaction *t = b.BD->TransactionReadOnly();
    int rows = 0;
    for (auto _ : state) {
        t->StartTransaction();
        TAbsQuery q(t);
        q.SQL().SetText(kReadSelect);
        q.Open();
        TDtSetTemp d;
        for (const TFieldDef &def : q.FieldDefs().Items())
            d.FieldDefs().Add(def);
        d.CreateDataSet();
        TAbsLoader::LoadToDtSet(q, d);
        rows = d.RecordCount();
        q.Close();
        t->Commit();
    }
    state.counters["rows"] = rows;
    state.SetItemsProcessed(state.iterations() * kReadRows);
}

} // namespace

BENCHMARK(BM_LoadedRowsMemory)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_ReadLoadedRowsAsString)->DenseRange(-1, 4)->Unit(benchmark::kMillisecond)->MinTime(2.0);
BENCHMARK(BM_FetchLayerForwardOnly)->Unit(benchmark::kMillisecond)->MinTime(2.0);
BENCHMARK(BM_LoaderForwardOnlyToDtSetTemp)->Unit(benchmark::kMillisecond)->MinTime(2.0);
BENCHMARK(BM_LoaderKeptToDtSetTemp)->Unit(benchmark::kMillisecond)->MinTime(2.0);
