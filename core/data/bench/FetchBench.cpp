// Fetching 100,000 rows of five columns: a query wrapper against a raw
// client fetch that reads each row into Qt values, in the same process and
// attachment.

#include "core/data/TAbsQuery.h"
#include "core/data/TAbsTransaction.h"
#include "core/data/bench/BenchSupport.h"

#include <QDateTime>

#include <benchmark/benchmark.h>
#include <firebird/Interface.h>
#include <ibase.h>

#include <cstring>

namespace {

const char *const kSelect = "select ID, NOME, VALOR, DATA, QTD from BENCH_SEL";

void BM_FetchLayerQuery(benchmark::State &state)
{
    BenchDatabase &b = BenchDatabase::Instance();
    TAbsTransaction *t = b.BD->TransactionReadOnly();
    qint64 sum = 0;
    for (auto _ : state) {
        t->StartTransaction();
        TAbsQuery q(t);
        q.SQL().SetText(QString::fromLatin1(kSelect));
        q.Open();
        for (q.First(); !q.Eof(); q.Next())
            sum += 1;
        q.Close();
        t->Commit();
    }
    benchmark::DoNotOptimize(sum);
    state.SetItemsProcessed(state.iterations() * 100000);
}

void BM_FetchRawApi(benchmark::State &state)
{
    using namespace Firebird;
    BenchDatabase &b = BenchDatabase::Instance();
    IMaster *master = fb_get_master_interface();
    IAttachment *att = b.BD->Connection().Attachment();
    IStatus *status = master->getStatus();
    ThrowStatusWrapper st(status);
    qint64 sum = 0;
    const QDate base(1858, 11, 17);
    for (auto _ : state) {
        ITransaction *tra = att->startTransaction(&st, 0, nullptr);
        IStatement *stmt = att->prepare(&st, tra, 0, kSelect, 3, IStatement::PREPARE_PREFETCH_METADATA);
        IMessageMetadata *meta = stmt->getOutputMetadata(&st);
        std::vector<unsigned char> buf(meta->getMessageLength(&st));
        unsigned off[5], nul[5];
        for (unsigned i = 0; i < 5; ++i) {
            off[i] = meta->getOffset(&st, i);
            nul[i] = meta->getNullOffset(&st, i);
        }
        IResultSet *rs = stmt->openCursor(&st, tra, nullptr, nullptr, meta, 0);
        while (rs->fetchNext(&st, buf.data()) == IStatus::RESULT_OK) {
            // What any client must do with a row: read the values into its own types.
            int id = 0, qtd = 0;
            qint64 valor = 0;
            ISC_TIMESTAMP ts;
            quint16 len = 0;
            short n;
            std::memcpy(&n, &buf[nul[0]], 2);
            std::memcpy(&id, &buf[off[0]], 4);
            std::memcpy(&len, &buf[off[1]], 2);
            const QString nome = QString::fromLatin1(reinterpret_cast<const char *>(&buf[off[1] + 2]), len);
            std::memcpy(&valor, &buf[off[2]], 8);
            std::memcpy(&ts, &buf[off[3]], sizeof ts);
            const QDateTime data(base.addDays(ts.timestamp_date),
                                 QTime::fromMSecsSinceStartOfDay(int(ts.timestamp_time / 10)));
            std::memcpy(&qtd, &buf[off[4]], 4);
            sum += id + nome.size() + valor + qtd + (data.isValid() ? 1 : 0) + n;
        }
        rs->close(&st);
        meta->release();
        stmt->free(&st);
        tra->commit(&st);
    }
    status->dispose();
    benchmark::DoNotOptimize(sum);
    state.SetItemsProcessed(state.iterations() * 100000);
}

} // namespace

BENCHMARK(BM_FetchRawApi)->Unit(benchmark::kMillisecond)->MinTime(2.0);
BENCHMARK(BM_FetchLayerQuery)->Unit(benchmark::kMillisecond)->MinTime(2.0);
