// Costs of the controllers against the bare statements they wrap, in the
// same process and on the same tables:
//  - a page of a paged search (pages 1, 100 and 1,000 of a 200,000-row
//    table) against the bare "SELECT FIRST 100 SKIP n" of that page;
//  - saving a master with 1,000 detail rows through the controller tree
//    against a loop over two prepared inserts.

#include "core/data/TAbsDataBase.h"
#include "core/data/TAbsDataSetPaginado.h"
#include "core/data/TAbsDtSet.h"
#include "core/data/TAbsQuery.h"
#include "core/data/TAbsSQL.h"
#include "core/data/TAbsTransaction.h"
#include "core/entity/TBasePesquisaPaginada.h"
#include "core/entity/TBaseSistema.h"
#include "core/entity/TSQLPaginacao.h"
#include "core/entity/tests/TControladorTeste.h"
#include "tests/support/TestDatabase.h"

#include <benchmark/benchmark.h>

#include <memory>

namespace {

constexpr int kLinhasPesquisa = 200000;
constexpr int kItens = 1000;
const QString kSelect = QStringLiteral("select ID, NOME, VALOR, GRUPO from BENCH_PRODUTO order by ID");

struct BancoBench
{
    static BancoBench &Instance()
    {
        static BancoBench b;
        return b;
    }
    TestDatabase Db;
    TAbsDataBase *BD = nullptr;

private:
    BancoBench()
    {
        BD = new TAbsDataBase(nullptr);
        BD->Conectar(Db.Conexao());
        for (const char *ddl : {
                 "create table BENCH_PRODUTO (ID integer not null primary key, NOME varchar(60), "
                 "VALOR numeric(15,2), GRUPO integer)",
                 "create generator GEN_BENCH_PEDIDO",
                 "create generator GEN_BENCH_ITEM",
                 "create table BENCH_PEDIDO (ID integer not null primary key, DESCRICAO varchar(60), "
                 "TOTAL numeric(18,2))",
                 "create table BENCH_ITEM (ID integer not null primary key, FK_PEDIDO integer not null, "
                 "PRODUTO varchar(30), QTDE integer, VALOR numeric(18,2))",
             })
            BD->Connection().ExecuteImmediate(QString::fromLatin1(ddl));
        BD->Transaction()->StartTransaction();
        BD->ExecuteSQL(BD->Transaction(),
                       QStringLiteral("execute block as declare i integer = 1; begin while (i <= %1) do begin "
                                      "insert into BENCH_PRODUTO values (:i, 'Produto numero ' || :i, :i * 1.25, "
                                      "mod(:i, 13)); i = i + 1; end end")
                           .arg(kLinhasPesquisa));
        BD->Transaction()->Commit();
    }
};

// The search of the benchmark; its page clause is shifted so that Abrir
// loads the page asked for, through exactly the code a screen runs.
class TPesquisaBench : public TBasePesquisaPaginada
{
public:
    using TBasePesquisaPaginada::TBasePesquisaPaginada;
    int SkipExtra = 0;
    QString RetornaSQL() override { return kSelect; }
    QString RetornaFiltro() override { return QString(); }
    void LimpaFiltro() override {}
    QString SQLPaginado(const QString &pSQL, int pFirst, int pSkip) override
    {
        return TBasePesquisaPaginada::SQLPaginado(pSQL, pFirst, pSkip + SkipExtra);
    }
};

void BM_PaginaPesquisa(benchmark::State &state)
{
    BancoBench &b = BancoBench::Instance();
    std::unique_ptr<TPesquisaBench> p(TBase::Criar<TPesquisaBench>(nullptr, b.BD));
    p->SetPaginacaoAtiva(true);
    p->SkipExtra = int(state.range(0) - 1) * 100;
    for (auto _ : state) {
        p->Abrir();
        benchmark::DoNotOptimize(p->DtSet()->RecordCount());
    }
    if (p->DtSet()->RecordCount() != 100)
        state.SkipWithError("page did not load 100 rows");
    p->Fechar();
}

void BM_PaginaBruta(benchmark::State &state)
{
    BancoBench &b = BancoBench::Instance();
    const int skip = int(state.range(0) - 1) * 100;
    TAbsTransaction *t = b.BD->Transaction();
    const QString sql = TSQLPaginacao::SQLPaginado(kSelect, 100, skip);
    for (auto _ : state) {
        t->StartTransaction();
        TAbsQuery q(t);
        q.SQL().SetText(sql);
        q.Open();
        int n = 0;
        for (q.First(); !q.Eof(); q.Next())
            ++n;
        benchmark::DoNotOptimize(n);
        q.Close();
        t->Commit();
    }
}

class TPedidoBench : public TControladorTeste<TBaseSistema>
{
public:
    using TControladorTeste::TControladorTeste;

protected:
    const char *Tabela() const override { return "BENCH_PEDIDO"; }
    const char *Generator() const override { return "GEN_BENCH_PEDIDO"; }
    const char *Select() const override { return "select * from BENCH_PEDIDO where ID = ?"; }
};

class TItemBench : public TControladorTeste<TBaseSistema>
{
public:
    using TControladorTeste::TControladorTeste;

protected:
    const char *Tabela() const override { return "BENCH_ITEM"; }
    const char *Generator() const override { return "GEN_BENCH_ITEM"; }
    const char *Detalhe() const override { return "FK_PEDIDO"; }
    const char *Select() const override { return "select * from BENCH_ITEM where FK_PEDIDO = ?"; }
};

void LimpaPedidos(TAbsDataBase *db)
{
    db->ExecuteSQL(nullptr, QStringLiteral("delete from BENCH_ITEM"));
    db->ExecuteSQL(nullptr, QStringLiteral("delete from BENCH_PEDIDO"));
}

void BM_SendToDBMestreDetalhe(benchmark::State &state)
{
    BancoBench &b = BancoBench::Instance();
    for (auto _ : state) {
        state.PauseTiming();
        LimpaPedidos(b.BD);
        std::unique_ptr<TPedidoBench> pedido(TBase::Criar<TPedidoBench>(nullptr, b.BD));
        auto *itens = TBase::Criar<TItemBench>(pedido.get());
        pedido->Incluir();
        pedido->Campo(QStringLiteral("DESCRICAO"))->SetAsString(QStringLiteral("Pedido"));
        pedido->Gravar();
        TAbsDtSet *ds = itens->DtSet();
        ds->DisableControls();
        for (int i = 0; i < kItens; ++i) {
            itens->Incluir();
            ds->FieldByName(QStringLiteral("PRODUTO"))->SetAsString(QStringLiteral("P%1").arg(i));
            ds->FieldByName(QStringLiteral("QTDE"))->SetAsInteger(i % 9 + 1);
            ds->FieldByName(QStringLiteral("VALOR"))->SetAsFloat(i * 0.5);
            itens->Gravar();
        }
        ds->EnableControls();
        state.ResumeTiming();
        pedido->SendToDB();
        state.PauseTiming();
        pedido.reset();
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * (kItens + 1));
}

void BM_SendToDBBruto(benchmark::State &state)
{
    BancoBench &b = BancoBench::Instance();
    TAbsTransaction *t = b.BD->Transaction();
    for (auto _ : state) {
        state.PauseTiming();
        LimpaPedidos(b.BD);
        state.ResumeTiming();
        t->StartTransaction();
        // Keys from the database's prepared generator statement, as the
        // controllers take them.
        const int pedido = b.BD->GetAutoIncrement(QStringLiteral("GEN_BENCH_PEDIDO"));
        b.BD->ExecuteSQL(t, QStringLiteral("insert into BENCH_PEDIDO (ID, DESCRICAO, TOTAL) values (?, ?, ?)"),
                         {pedido, QStringLiteral("Pedido"), 0});
        TAbsSQL sql(t);
        sql.SQL().SetText(
            QStringLiteral("insert into BENCH_ITEM (ID, FK_PEDIDO, PRODUTO, QTDE, VALOR) values (?, ?, ?, ?, ?)"));
        sql.SetParamBindMode(TFbParamBindMode::pbByNumber);
        sql.Prepare();
        for (int i = 0; i < kItens; ++i) {
            const QVariantList row{b.BD->GetAutoIncrement(QStringLiteral("GEN_BENCH_ITEM")), pedido,
                                   QStringLiteral("P%1").arg(i), i % 9 + 1, i * 0.5};
            for (int p = 0; p < row.size(); ++p)
                sql.Params()[p].SetValue(row[p]);
            sql.ExecSQL();
        }
        t->Commit();
    }
    state.SetItemsProcessed(state.iterations() * (kItens + 1));
}

} // namespace

BENCHMARK(BM_PaginaPesquisa)->Arg(1)->Arg(100)->Arg(1000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PaginaBruta)->Arg(1)->Arg(100)->Arg(1000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SendToDBMestreDetalhe)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SendToDBBruto)->Unit(benchmark::kMillisecond);
