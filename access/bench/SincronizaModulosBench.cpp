// The start-up synchronisation of the compiled modules against a SYS_MODULO
// that already holds them (one read, no writes) against one bare read of the
// whole table through the same data layer, in the same attachment.

#include "access/TPF_ControleUsuario.h"
#include "access/TSysModulos.h"

#include "core/data/TAbsDataBase.h"
#include "core/data/TAbsQuery.h"
#include "core/data/TAbsTransaction.h"
#include "tests/support/TestDatabase.h"

#include <benchmark/benchmark.h>

#include <memory>

namespace {

struct BaseSincronizada
{
    BaseSincronizada()
    {
        BD = std::make_unique<TAbsDataBase>(nullptr);
        BD->Conectar(Db.Conexao());
        TPF_ControleUsuario::SincronizaModulos(BD.get(), GSysModulos());
    }
    static BaseSincronizada &Instance()
    {
        static BaseSincronizada instance;
        return instance;
    }
    TestDatabase Db;
    std::unique_ptr<TAbsDataBase> BD;
};

void BM_SincronizaModulosSemMudancas(benchmark::State &state)
{
    BaseSincronizada &b = BaseSincronizada::Instance();
    for (auto _ : state)
        benchmark::DoNotOptimize(TPF_ControleUsuario::SincronizaModulos(b.BD.get(), GSysModulos()));
    state.SetItemsProcessed(state.iterations() * GSysModulos().size());
}

void BM_LeituraSimplesSysModulo(benchmark::State &state)
{
    BaseSincronizada &b = BaseSincronizada::Instance();
    qint64 linhas = 0;
    for (auto _ : state) {
        std::unique_ptr<TAbsTransaction> tr(b.BD->GetNewAbsTransaction());
        std::unique_ptr<TAbsQuery> q(tr->GetNewAbsQuery());
        tr->StartTransaction();
        q->SQL().SetText(QStringLiteral("select ID, upper(trim(MODULO)) MODULO, DESCRICAO, TIPO, GRUPO, SUBGRUPO, "
                                        "SISTEMA, PERMISSAO_MODULO, PERMISSOES_REFERENCIADAS from SYS_MODULO"));
        q->Open();
        for (q->First(); !q->Eof(); q->Next())
            ++linhas;
        q->Close();
        tr->Commit();
    }
    benchmark::DoNotOptimize(linhas);
    state.SetItemsProcessed(state.iterations() * GSysModulos().size());
}

} // namespace

BENCHMARK(BM_LeituraSimplesSysModulo)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SincronizaModulosSemMudancas)->Unit(benchmark::kMillisecond);
