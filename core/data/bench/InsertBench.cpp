// Inserting 10,000 rows: the data layer's array execution against a
// hand-written loop over the raw client API, in the same process, on the
// same attachment and table. Each iteration runs in its own transaction.

#include "core/data/TAbsSQL.h"
#include "core/data/TAbsTransaction.h"
#include "core/data/bench/BenchSupport.h"
#include "platform/dataset/TDecimal.h"

#include <QDateTime>

#include <benchmark/benchmark.h>
#include <firebird/Interface.h>
#include <ibase.h>

#include <cstring>

namespace {

constexpr int kRows = 10000;

QList<QVariantList> Rows()
{
    QList<QVariantList> rows;
    rows.reserve(kRows);
    const QDateTime base(QDate(2026, 1, 1), QTime(0, 0));
    for (int i = 0; i < kRows; ++i)
        rows.append({i, QStringLiteral("Nome do item %1").arg(i), QVariant::fromValue(TDecimal(qint64(i) * 125, 2)),
                     base.addSecs(i), i % 97});
    return rows;
}

void BM_InsertLayerArray(benchmark::State &state)
{
    BenchDatabase &b = BenchDatabase::Instance();
    const QList<QVariantList> rows = Rows();
    TAbsTransaction *t = b.BD->Transaction();
    for (auto _ : state) {
        t->StartTransaction();
        TAbsSQL sql(t);
        sql.SQL().SetText(QStringLiteral("insert into BENCH_INS (ID, NOME, VALOR, DATA, QTD) values (?, ?, ?, ?, ?)"));
        sql.ExecuteArray(rows);
        t->Commit();
    }
    state.SetItemsProcessed(state.iterations() * kRows);
}

void BM_InsertRawApi(benchmark::State &state)
{
    using namespace Firebird;
    BenchDatabase &b = BenchDatabase::Instance();
    IMaster *master = fb_get_master_interface();
    IAttachment *att = b.BD->Connection().Attachment();
    // The same source values as the layer gets; the loop converts them to
    // the message layout itself, as a hand-written client would.
    struct Row
    {
        int id;
        QString nome;
        qint64 valor;
        QDateTime data;
        int qtd;
    };
    std::vector<Row> rows;
    rows.reserve(kRows);
    const QDateTime base(QDate(2026, 1, 1), QTime(0, 0));
    for (int i = 0; i < kRows; ++i)
        rows.push_back({i, QStringLiteral("Nome do item %1").arg(i), qint64(i) * 125, base.addSecs(i), i % 97});
    const QDate epoch(1858, 11, 17);
    IStatus *status = master->getStatus();
    ThrowStatusWrapper st(status);
    for (auto _ : state) {
        ITransaction *tra = att->startTransaction(&st, 0, nullptr);
        const char *sql = "insert into BENCH_INS (ID, NOME, VALOR, DATA, QTD) values (?, ?, ?, ?, ?)";
        IStatement *stmt = att->prepare(&st, tra, 0, sql, 3, 0);
        IMessageMetadata *meta = stmt->getInputMetadata(&st);
        std::vector<unsigned char> buf(meta->getMessageLength(&st));
        const unsigned off[5] = {meta->getOffset(&st, 0), meta->getOffset(&st, 1), meta->getOffset(&st, 2),
                                 meta->getOffset(&st, 3), meta->getOffset(&st, 4)};
        for (unsigned i = 0; i < 5; ++i)
            std::memset(&buf[meta->getNullOffset(&st, i)], 0, 2);
        for (const Row &r : rows) {
            std::memcpy(&buf[off[0]], &r.id, 4);
            const QByteArray nome = r.nome.toLatin1();
            const quint16 len = quint16(nome.size());
            std::memcpy(&buf[off[1]], &len, 2);
            std::memcpy(&buf[off[1] + 2], nome.constData(), len);
            std::memcpy(&buf[off[2]], &r.valor, 8);
            const ISC_TIMESTAMP ts{ISC_DATE(epoch.daysTo(r.data.date())),
                                   ISC_TIME(r.data.time().msecsSinceStartOfDay()) * 10};
            std::memcpy(&buf[off[3]], &ts, sizeof ts);
            std::memcpy(&buf[off[4]], &r.qtd, 4);
            stmt->execute(&st, tra, meta, buf.data(), nullptr, nullptr);
        }
        meta->release();
        stmt->free(&st);
        tra->commit(&st);
    }
    status->dispose();
    state.SetItemsProcessed(state.iterations() * kRows);
}

} // namespace

BENCHMARK(BM_InsertRawApi)->Unit(benchmark::kMillisecond)->MinTime(2.0);
BENCHMARK(BM_InsertLayerArray)->Unit(benchmark::kMillisecond)->MinTime(2.0);
