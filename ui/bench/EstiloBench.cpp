// Costs of the styling walks, in the same process:
//  - a 300-control form built bare; built and set up with the walks left
//    out (the pipeline alone); set up under the classic theme; set up under
//    the dashboard theme;
//  - a title click on a paged search over 200,000 rows against reopening
//    the search with the same ORDER BY text (ReOpenOnTitleClick).

#include "core/data/TAbsDataBase.h"
#include "core/data/TAbsDataSetPaginado.h"
#include "core/data/TAbsTransaction.h"
#include "core/entity/TBasePesquisaPaginada.h"
#include "platform/widgets/TContainers.h"
#include "platform/widgets/TControlesDados.h"
#include "platform/widgets/TDBGrid.h"
#include "platform/widgets/TEdits.h"
#include "tests/support/TestDatabase.h"
#include "ui/TPF_Interface.h"
#include "ui/TPF_InterfaceServicos.h"

#include <benchmark/benchmark.h>

#include <QGridLayout>

#include <memory>

namespace estilo_bench {

constexpr int kPaineis = 30;
constexpr int kLinhas = 200000;

// 30 panels of 10 controls with the Tags screens use: labels, edits, date
// edits, combos, buttons and a grid per panel.
std::unique_ptr<QWidget> formComTags()
{
    auto form = std::make_unique<QWidget>();
    auto *l = new QGridLayout(form.get());
    for (int p = 0; p < kPaineis; ++p) {
        auto *painel = new TRzPanel(form.get());
        painel->SetTag(p % 2 ? 1 : 0);
        l->addWidget(painel, p / 3, p % 3);
        auto *lp = new QGridLayout(painel);
        for (int i = 0; i < 9; ++i) {
            QWidget *w = nullptr;
            switch (i % 5) {
            case 0: {
                auto *r = new TRzLabel(painel);
                r->SetTag(11 + i);
                r->setText(QStringLiteral("Rótulo"));
                w = r;
                break;
            }
            case 1: w = new TRzEdit(painel); break;
            case 2: {
                auto *d = new TRzMaskEdit(painel);
                d->SetEditMask(QStringLiteral("99/99/9999;1; "));
                w = d;
                break;
            }
            case 3: w = new TRzComboBox(painel); break;
            default: {
                auto *b = new TRzButton(painel);
                b->SetTag(i % 3);
                b->setText(QStringLiteral("Botão"));
                w = b;
                break;
            }
            }
            lp->addWidget(w, i / 3, i % 3);
        }
        lp->addWidget(new TDBGrid(painel), 3, 0, 1, 3);
    }
    return form;
}

TCoresSistema tema(TSysTheme pTipo)
{
    TCoresSistema c;
    c.Tipo = pTipo;
    c.FontName = QStringLiteral("DejaVu Sans");
    c.CorTitulo = 0x6B3A1F;
    c.CorFundo = 0xF4F1EE;
    c.CorFont = 0x333333;
    c.CorCard = 0xFFFFFF;
    c.CorFundoEdit = 0xFFFFFF;
    c.Flat = true;
    return c;
}

void BM_Estilo300Bare(benchmark::State &state)
{
    for (auto _ : state) {
        auto form = formComTags();
        benchmark::DoNotOptimize(form.get());
    }
}
BENCHMARK(BM_Estilo300Bare)->Unit(benchmark::kMicrosecond);

void BM_Estilo300SoPipeline(benchmark::State &state)
{
    using S = TPF_InterfaceServicos;
    const auto padrao = S::SetarInterfaceIndividual;
    const auto adicionais = S::SetarIndividualDadosAdicionais;
    S::SetarInterfaceIndividual = nullptr;
    S::SetarIndividualDadosAdicionais = nullptr;
    TPF_Interface::CoresSistema() = tema(TSysTheme::TSysTheme_Padrao);
    for (auto _ : state) {
        auto form = formComTags();
        TPF_Interface::SetupInterface(form.get());
        benchmark::DoNotOptimize(form.get());
    }
    S::SetarInterfaceIndividual = padrao;
    S::SetarIndividualDadosAdicionais = adicionais;
}
BENCHMARK(BM_Estilo300SoPipeline)->Unit(benchmark::kMicrosecond);

void setupComTema(benchmark::State &state, TSysTheme pTipo)
{
    TPF_InterfaceEstilo::InstalarEstilos();
    TPF_Interface::CoresSistema() = tema(pTipo);
    for (auto _ : state) {
        auto form = formComTags();
        TPF_Interface::SetupInterface(form.get());
        benchmark::DoNotOptimize(form.get());
    }
    TPF_Interface::CoresSistema() = TCoresSistema();
}

void BM_Estilo300Padrao(benchmark::State &state)
{
    setupComTema(state, TSysTheme::TSysTheme_Padrao);
}
BENCHMARK(BM_Estilo300Padrao)->Unit(benchmark::kMicrosecond);

void BM_Estilo300Dashboard(benchmark::State &state)
{
    setupComTema(state, TSysTheme::TSysTheme_Dashboard2);
}
BENCHMARK(BM_Estilo300Dashboard)->Unit(benchmark::kMicrosecond);

// Title click on a paged search ------------------------------------------------

class TPesquisaBench : public TBasePesquisaPaginada
{
public:
    using TBasePesquisaPaginada::TBasePesquisaPaginada;
    QString RetornaSQL() override { return QStringLiteral("select ID, NOME, VALOR from BENCH_ITEM order by ID"); }
    QString RetornaFiltro() override { return {}; }
    void LimpaFiltro() override {}
};

TAbsDataBase *base()
{
    static TestDatabase db;
    static std::unique_ptr<TAbsDataBase> bd;
    if (!bd) {
        bd = std::make_unique<TAbsDataBase>(nullptr);
        bd->Conectar(db.Conexao());
        bd->Connection().ExecuteImmediate(QStringLiteral(
            "create table BENCH_ITEM (ID integer not null primary key, NOME varchar(40), VALOR integer)"));
        bd->Transaction()->StartTransaction();
        bd->ExecuteSQL(bd->Transaction(),
                       QStringLiteral("execute block as declare i integer = 1; begin while (i <= %1) do begin "
                                      "insert into BENCH_ITEM values (:i, 'Item ' || :i, mod(:i * 7919, 100003)); "
                                      "i = i + 1; end end")
                           .arg(kLinhas));
        bd->Transaction()->Commit();
    }
    return bd.get();
}

void BM_TituloPaginado(benchmark::State &state)
{
    std::unique_ptr<TPesquisaBench> p(TBase::Criar<TPesquisaBench>(nullptr, base()));
    p->SetPaginacaoAtiva(true);
    p->Abrir();
    TDBGrid grid;
    grid.SetDataSource(p->DtSet());
    TColumn valor;
    valor.FieldName = QStringLiteral("VALOR");
    for (auto _ : state)
        TPF_Interface::DBGridTitleClick(grid, valor);
    p->Fechar();
}
BENCHMARK(BM_TituloPaginado)->Unit(benchmark::kMillisecond);

void BM_ReOpenMesmaOrdem(benchmark::State &state)
{
    std::unique_ptr<TPesquisaBench> p(TBase::Criar<TPesquisaBench>(nullptr, base()));
    p->SetPaginacaoAtiva(true);
    p->Abrir();
    TDBGrid grid;
    grid.SetDataSource(p->DtSet());
    const QString sql = TPF_Interface::SQLOrdenadoPorTitulo(p->RetornaSQL(), 3);
    for (auto _ : state)
        p->ReOpenOnTitleClick(sql);
    p->Fechar();
}
BENCHMARK(BM_ReOpenMesmaOrdem)->Unit(benchmark::kMillisecond);

} // namespace estilo_bench
