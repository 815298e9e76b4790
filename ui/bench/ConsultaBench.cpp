// A ready classic lookup dialog taken from the cache (digest, hit, reload
// trigger; the dialog is answered at once, never shown) against the same
// lookup built anew each time (LazyLoading off), in the same process.

#include "core/data/TAbsTransaction.h"
#include "core/data/TBaseDadosPadrao.h"
#include "tests/support/TestDatabase.h"
#include "ui/lookup/TConsultaGenerica.h"
#include "ui/lookup/TfCns_Generica.h"

#include <benchmark/benchmark.h>

namespace {

void preparar()
{
    static bool pronto = false;
    if (pronto)
        return;
    pronto = true;
    static TestDatabase db;
    TAbsDataBase *bd = TBaseDadosPadrao::BD();
    bd->Conectar(db.Conexao());
    bd->Connection().ExecuteImmediate(
        QStringLiteral("create table BENCH_PESSOA (ID integer not null primary key, NOME varchar(60), DOC varchar(14))"));
    bd->Transaction()->StartTransaction();
    bd->ExecuteSQL(bd->Transaction(),
                   QStringLiteral("execute block as declare i integer = 1; begin while (i <= 50) do begin "
                                  "insert into BENCH_PESSOA values (:i, 'Pessoa ' || :i, null); i = i + 1; end end"));
    bd->Transaction()->Commit();
    TConsultaGenerica::INICIALIZAR();
    TConsultaGenerica::Executor() = [](TfCns_Generica &) { return 2; };
}

void definir(TConsultaGenerica &c)
{
    c.vDefinicao.FormCaption = QStringLiteral("Consulta de Pessoas");
    c.vDefinicao.SQLSelect = QStringLiteral("select * from BENCH_PESSOA");
    c.vDefinicao.SQLOrdem = QStringLiteral("NOME");
    c.vDefinicao.FieldResult = QStringLiteral("ID");
    c.AddColuna(QStringLiteral("Código"), QStringLiteral("ID"), 60);
    c.AddColuna(QStringLiteral("Nome"), QStringLiteral("NOME"), 260);
    c.AddColuna(QStringLiteral("Documento"), QStringLiteral("DOC"), 110);
    c.AddFiltro(QStringLiteral("Nome"), QStringLiteral("NOME"), QStringLiteral("NOME"), TFiltroTipo::TpFltr_Texto);
    c.AddFiltro(QStringLiteral("Código"), QStringLiteral("ID"), QStringLiteral("ID"), TFiltroTipo::TpFltr_Inteiro);
}

void BM_LookupDoCache(benchmark::State &state)
{
    preparar();
    for (auto _ : state) {
        TConsultaGenerica c;
        definir(c);
        benchmark::DoNotOptimize(c.Execute());
    }
}
BENCHMARK(BM_LookupDoCache)->Unit(benchmark::kMicrosecond);

void BM_LookupConstruido(benchmark::State &state)
{
    preparar();
    for (auto _ : state) {
        // A lookup that is not cached: nothing in the cache answers for it.
        state.PauseTiming();
        TConsultaGenerica::FINALIZAR();
        TConsultaGenerica::INICIALIZAR();
        state.ResumeTiming();
        TConsultaGenerica c;
        definir(c);
        c.LazyLoading = false;
        benchmark::DoNotOptimize(c.Execute());
    }
}
BENCHMARK(BM_LookupConstruido)->Unit(benchmark::kMicrosecond);

} // namespace
