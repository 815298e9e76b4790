// The price picker over 20,000 products with a description search that
// matches 100 of them: with the only-with-stock setting (the balance block
// fills the work table for the searched products before the search, and the
// list keeps those with stock) against the setting that weighs no stock,
// same process and base. The dialog searches once and is answered at once.

#include "core/config/GSysCfg.h"
#include "core/config/TSysCfg.h"
#include "core/config/TSysCfgGeral.h"
#include "core/config/TSysCfgGeralSecoes.h"
#include "core/data/TAbsTransaction.h"
#include "core/data/TBaseDadosPadrao.h"
#include "platform/dataset/TDataSet.h"
#include "platform/widgets/TControlesDados.h"
#include "platform/widgets/TEdits.h"
#include "tests/support/TestDatabase.h"
#include "ui/lookup/TConsultaGenerica.h"
#include "ui/lookup/TfCns_Generica.h"
#include "ui/lookup/catalogue/TPF_Consulta.h"

#include <benchmark/benchmark.h>

namespace {

int linhasProdutoPreco = 0;

void prepararProdutos()
{
    static bool pronto = false;
    if (pronto)
        return;
    pronto = true;
    static TestDatabase db;
    TAbsDataBase *bd = TBaseDadosPadrao::BD();
    bd->Conectar(db.Conexao());
    bd->Transaction()->StartTransaction();
    for (const char *sql : {
             "insert into CADASTRO (ID, RAZAO_SOCIAL, FANTASIA, CHK_EMPRESA, STATUS) values (1, 'LOJA', 'LOJA', 'S', 1)",
             "insert into TABELA_PRECO (ID, DESCRICAO) values (1, 'VAREJO')",
             "insert into TIPO_PEDIDO (ID, DESCRICAO, TIPO, ESTOQUE_ENTRADA_SAIDA) values (2, 'COMPRA', 1, 'E')",
             "insert into PEDIDO (ID, FK_EMPRESA, NRO_PEDIDO, FK_TIPO_PEDIDO, STATUS, DATA_EMISSAO, FK_CADASTRO) "
             "values (1, 1, '1', 2, 2, '2026-01-02', 1)",
             // 20,000 products, every 200th one an "ALVO" (100 in all); the
             // even targets have stock in company 1.
             "execute block as declare i integer = 1; begin while (i <= 20000) do begin "
             "insert into PRODUTO (ID, DESCRICAO, STATUS, TIPO) values (:i, "
             "iif(mod(:i, 200) = 0, 'ALVO ', 'PRODUTO ') || :i, 0, 0); "
             "insert into PRODUTO_CODIGO_BARRA (ID, FK_PRODUTO, CODIGO_BARRA, COD_BAR_CAIXA) values (:i, :i, 789000000 + :i, 'N'); "
             "insert into PRODUTO_PRECO (ID, FK_PRODUTO, FK_TABELA_PRECO, VALOR) values (:i, :i, 1, 10); "
             "if (mod(:i, 400) = 0) then insert into PEDIDO_ITEM (ID, FK_PEDIDO, FK_PRODUTO, QUANTIDADE, VALOR_UNITARIO) "
             "values (:i, 1, :i, 5, 1); "
             "i = i + 1; end end",
         })
        bd->ExecuteSQL(bd->Transaction(), QString::fromLatin1(sql));
    bd->Transaction()->Commit();
    TConsultaGenerica::INICIALIZAR();
    TConsultaGenerica::Executor() = [](TfCns_Generica &d) {
        d.CmbBox_FiltrarPor->setCurrentIndex(d.CmbBox_FiltrarPor->findText(QStringLiteral("Descrição")));
        d.Ed_TextValorCampo->SetText(QStringLiteral("ALVO"));
        d.Pesquisar();
        linhasProdutoPreco = 0;
        TDataSet *ds = d.ConsultaDataSet();
        for (ds->First(); !ds->Eof(); ds->Next())
            ++linhasProdutoPreco;
        return 2;
    };
}

void medirProdutoPreco(benchmark::State &state, int pSetting)
{
    prepararProdutos();
    GSysCfg()->Geral()->CfgDefault()->EstoqueSaldoConsultar = pSetting;
    for (auto _ : state)
        benchmark::DoNotOptimize(TPF_Consulta::ProdutoPreco(1, QString(), 1));
    state.counters["linhas"] = linhasProdutoPreco;
}

// Setting 2: balances computed for the searched products, only those with stock listed.
void BM_ProdutoPrecoComSaldo(benchmark::State &state)
{
    medirProdutoPreco(state, 2);
}
BENCHMARK(BM_ProdutoPrecoComSaldo)->Unit(benchmark::kMillisecond);

// Setting 1: the same statement without the balance block.
void BM_ProdutoPrecoSemSaldo(benchmark::State &state)
{
    medirProdutoPreco(state, 1);
}
BENCHMARK(BM_ProdutoPrecoSemSaldo)->Unit(benchmark::kMillisecond);

} // namespace
