// Saving 10,000 new rows, and 10,000 changed ones, through a row-status
// dataset against a plain loop over one prepared statement, in the same
// process, on the same table; and locate/filter costs of a 100,000-row
// memory table.

#include "core/data/TAbsDataBase.h"
#include "core/data/TAbsDtSet.h"
#include "core/data/TAbsSQL.h"
#include "core/data/TAbsTransaction.h"
#include "core/data/TPF_DataBase.h"
#include "platform/dataset/TMemTable.h"
#include "tests/support/TestDatabase.h"

#include <QDateTime>
#include <QRandomGenerator>

#include <benchmark/benchmark.h>

namespace {

constexpr int kSaveRows = 10000;

// An embedded database of its own with the table both save benchmarks write.
struct SaveBenchDatabase
{
    static SaveBenchDatabase &Instance()
    {
        static SaveBenchDatabase instance;
        return instance;
    }
    TestDatabase Db;
    TAbsDataBase *BD = nullptr;

private:
    SaveBenchDatabase()
    {
        BD = new TAbsDataBase(nullptr);
        BD->Conectar(Db.Conexao());
        BD->ExecuteSQL(nullptr, QStringLiteral("create table BENCH_DTSET (ID integer not null primary key,"
                                               " NOME varchar(40), VALOR numeric(15,2), DATA timestamp, QTD integer)"));
    }
};

TAbsDefTabela SaveDef(TAbsDataBase *db)
{
    TAbsDefTabela d;
    d.TableName = QStringLiteral("BENCH_DTSET");
    d.Fields = {QStringLiteral("ID"), QStringLiteral("NOME"), QStringLiteral("VALOR"), QStringLiteral("DATA"),
                QStringLiteral("QTD")};
    d.PrimaryKeys = {QStringLiteral("ID")};
    d.DataBase = db;
    d.Transaction = db->Transaction();
    d.SQL_Select = QStringLiteral("select * from BENCH_DTSET where ID = :ID");
    d.SQL_Insert = TPF_DataBase::GetSQLInsert(d);
    d.SQL_Update = TPF_DataBase::GetSQLUpdate(d);
    d.SQL_Delete = TPF_DataBase::GetSQLDelete(d);
    return d;
}

QVariantList RowValues(int i)
{
    static const QDateTime base(QDate(2026, 1, 1), QTime(0, 0));
    return {i + 1, QStringLiteral("Nome do item %1").arg(i), QVariant::fromValue(TDecimal(qint64(i) * 125, 2)),
            base.addSecs(i), i % 97};
}

void ClearTable(TAbsDataBase *db)
{
    db->ExecuteSQL(nullptr, QStringLiteral("delete from BENCH_DTSET"));
}

void BM_SendToDB(benchmark::State &state)
{
    SaveBenchDatabase &b = SaveBenchDatabase::Instance();
    const TAbsDefTabela def = SaveDef(b.BD);
    for (auto _ : state) {
        state.PauseTiming();
        ClearTable(b.BD);
        TAbsDtSet d;
        d.CreateDataSet(def);
        d.SetStatus(TDtSetStatus::DtSetSt_Handling);
        for (int i = 0; i < kSaveRows; ++i) {
            const QVariantList v = RowValues(i);
            d.Append();
            for (int f = 0; f < 5; ++f)
                d.Fields(f + 2)->SetValue(v[f]);
            d.Post();
        }
        d.SetStatus(TDtSetStatus::DtSetSt_Browsing);
        state.ResumeTiming();
        d.SendToDB();
    }
    state.SetItemsProcessed(state.iterations() * kSaveRows);
}

void BM_PreparedLoop(benchmark::State &state)
{
    SaveBenchDatabase &b = SaveBenchDatabase::Instance();
    const QString insert = TPF_DataBase::GetSQLInsert(SaveDef(b.BD));
    QList<QVariantList> rows;
    for (int i = 0; i < kSaveRows; ++i)
        rows.append(RowValues(i));
    TAbsTransaction *t = b.BD->Transaction();
    for (auto _ : state) {
        state.PauseTiming();
        ClearTable(b.BD);
        state.ResumeTiming();
        t->StartTransaction();
        TAbsSQL sql(t);
        sql.SQL().SetText(insert);
        sql.Prepare();
        for (const QVariantList &row : rows) {
            for (int p = 0; p < row.size(); ++p)
                sql.Params()[p].SetValue(row[p]);
            sql.ExecSQL();
        }
        t->Commit();
    }
    state.SetItemsProcessed(state.iterations() * kSaveRows);
}

// The table holding rows 1..kSaveRows, written once through one prepared insert.
void FillTable(TAbsDataBase *db, const TAbsDefTabela &def)
{
    ClearTable(db);
    TAbsTransaction *t = db->Transaction();
    t->StartTransaction();
    TAbsSQL sql(t);
    sql.SQL().SetText(TPF_DataBase::GetSQLInsert(def));
    sql.Prepare();
    for (int i = 0; i < kSaveRows; ++i) {
        const QVariantList row = RowValues(i);
        for (int p = 0; p < row.size(); ++p)
            sql.Params()[p].SetValue(row[p]);
        sql.ExecSQL();
    }
    t->Commit();
}

// Saving 10,000 changed rows that were loaded: every update is checked to
// have found its row.
void BM_SendToDBUpdate(benchmark::State &state)
{
    SaveBenchDatabase &b = SaveBenchDatabase::Instance();
    const TAbsDefTabela def = SaveDef(b.BD);
    FillTable(b.BD, def);
    for (auto _ : state) {
        state.PauseTiming();
        TAbsDtSet d;
        d.CreateDataSet(def);
        d.SetStatus(TDtSetStatus::DtSetSt_Loading);
        for (int i = 0; i < kSaveRows; ++i) {
            const QVariantList v = RowValues(i);
            d.Append();
            for (int f = 0; f < 5; ++f)
                d.Fields(f + 2)->SetValue(v[f]);
            d.Post();
        }
        d.SetStatus(TDtSetStatus::DtSetSt_Browsing);
        for (d.First(); !d.Eof(); d.Next()) {
            d.Edit();
            d.Fields(3)->SetAsString(QStringLiteral("Alterado %1").arg(d.Fields(2)->AsInteger()));
            d.Post();
        }
        state.ResumeTiming();
        d.SendToDB();
    }
    state.SetItemsProcessed(state.iterations() * kSaveRows);
}

// The same 10,000 updates through one prepared statement, unchecked.
void BM_PreparedUpdateLoop(benchmark::State &state)
{
    SaveBenchDatabase &b = SaveBenchDatabase::Instance();
    const TAbsDefTabela def = SaveDef(b.BD);
    FillTable(b.BD, def);
    QList<QVariantList> rows;
    for (int i = 0; i < kSaveRows; ++i) {
        QVariantList row = RowValues(i);
        row[1] = QStringLiteral("Alterado %1").arg(i + 1);
        rows.append(row);
    }
    TAbsTransaction *t = b.BD->Transaction();
    for (auto _ : state) {
        t->StartTransaction();
        TAbsSQL sql(t);
        sql.SQL().SetText(def.SQL_Update);
        sql.Prepare();
        for (const QVariantList &row : rows) {
            for (int p = 0; p < sql.Params().Count(); ++p)
                sql.Params()[p].SetValue(row[def.Fields.indexOf(sql.Params()[p].Name())]);
            sql.ExecSQL();
        }
        t->Commit();
    }
    state.SetItemsProcessed(state.iterations() * kSaveRows);
}

// 100,000 rows: ID, NOME, VALOR, GRUPO.
TMemTable &BigTable()
{
    static TMemTable *t = [] {
        auto *m = new TMemTable;
        m->FieldDefs().Add(QStringLiteral("ID"), TFieldType::ftInteger);
        m->FieldDefs().Add(QStringLiteral("NOME"), TFieldType::ftString, 40);
        m->FieldDefs().Add(QStringLiteral("VALOR"), TFieldType::ftBCD, 2);
        m->FieldDefs().Add(QStringLiteral("GRUPO"), TFieldType::ftInteger);
        m->CreateDataSet();
        m->SetLogChanges(false);
        m->DisableControls();
        for (int i = 0; i < 100000; ++i) {
            m->Append();
            m->Fields(0)->SetAsInteger(100000 - i);
            m->Fields(1)->SetAsString(QStringLiteral("Cliente %1").arg(i));
            m->Fields(2)->SetAsBCD(TDecimal(qint64(i) * 7, 2));
            m->Fields(3)->SetAsInteger(i % 10);
            m->Post();
        }
        m->EnableControls();
        return m;
    }();
    return *t;
}

void BM_LocateIndexed(benchmark::State &state)
{
    TMemTable &t = BigTable();
    t.SetFiltered(false);
    t.SetIndexFieldNames(QStringLiteral("ID"));
    QRandomGenerator rng(42);
    for (auto _ : state) {
        const int id = int(rng.bounded(1, 100001));
        benchmark::DoNotOptimize(t.Locate(QStringLiteral("ID"), id));
    }
    t.SetIndexFieldNames(QString());
}

void BM_LocateUnindexed(benchmark::State &state)
{
    TMemTable &t = BigTable();
    t.SetFiltered(false);
    t.SetIndexFieldNames(QString());
    QRandomGenerator rng(7);
    for (auto _ : state) {
        const int id = int(rng.bounded(1, 100001));
        benchmark::DoNotOptimize(t.Locate(QStringLiteral("ID"), id));
    }
}

// Switching a filter on over the first N rows of a table of N rows.
void BM_Filter(benchmark::State &state)
{
    const int n = int(state.range(0));
    TMemTable t;
    t.FieldDefs().Add(QStringLiteral("ID"), TFieldType::ftInteger);
    t.FieldDefs().Add(QStringLiteral("GRUPO"), TFieldType::ftInteger);
    t.FieldDefs().Add(QStringLiteral("NOME"), TFieldType::ftString, 40);
    t.CreateDataSet();
    t.DisableControls();
    for (int i = 0; i < n; ++i) {
        t.Append();
        t.Fields(0)->SetAsInteger(i);
        t.Fields(1)->SetAsInteger(i % 10);
        t.Fields(2)->SetAsString(QStringLiteral("Cliente %1").arg(i));
        t.Post();
    }
    t.SetFilter(QStringLiteral("(GRUPO <> 3) and NOME like 'Cliente 1%'"));
    for (auto _ : state) {
        t.SetFiltered(true);
        t.SetFiltered(false);
    }
    state.SetItemsProcessed(state.iterations() * n * 2);
    state.SetComplexityN(n);
}

} // namespace

BENCHMARK(BM_SendToDB)->Unit(benchmark::kMillisecond)->MinTime(2.0);
BENCHMARK(BM_PreparedLoop)->Unit(benchmark::kMillisecond)->MinTime(2.0);
BENCHMARK(BM_SendToDBUpdate)->Unit(benchmark::kMillisecond)->MinTime(2.0);
BENCHMARK(BM_PreparedUpdateLoop)->Unit(benchmark::kMillisecond)->MinTime(2.0);
BENCHMARK(BM_LocateIndexed)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_LocateUnindexed)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Filter)->Arg(10000)->Arg(50000)->Arg(100000)->Unit(benchmark::kMillisecond)->Complexity();
