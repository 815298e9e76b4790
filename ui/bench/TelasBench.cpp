// Costs of the form framework against the bare widgets, in the same process:
//  - building a 300-control form bare, and building it then running the
//    setup pass (first call); a second setup call on a form already set up;
//  - the first paint of a grid over 100,000 rows against reading, from the
//    dataset, the values of the cells that paint shows.

#include "platform/dataset/TField.h"
#include "platform/dataset/TMemTable.h"
#include "platform/widgets/TContainers.h"
#include "platform/widgets/TControlesDados.h"
#include "platform/widgets/TDBGrid.h"
#include "platform/widgets/TEdits.h"
#include "ui/TPF_Interface.h"

#include <benchmark/benchmark.h>

#include <QHeaderView>
#include <QVBoxLayout>

#include <memory>

namespace {

constexpr int kControles = 300;
constexpr int kLinhas = 100000;

// 30 panels of 10 controls: edits, data edits, labels, combos, check boxes, buttons.
std::unique_ptr<QWidget> montarForm(TMemTable &tabela)
{
    auto form = std::make_unique<QWidget>();
    auto *l = new QVBoxLayout(form.get());
    for (int p = 0; p < kControles / 10; ++p) {
        auto *painel = new TPanel(form.get());
        l->addWidget(painel);
        auto *lp = new QHBoxLayout(painel);
        for (int i = 0; i < 10; ++i) {
            QWidget *w = nullptr;
            switch (i % 6) {
            case 0: w = new TRzEdit(painel); break;
            case 1: {
                auto *e = new TRzDBEdit(painel);
                e->SetDataSource(&tabela);
                e->SetDataField(QStringLiteral("NOME"));
                w = e;
                break;
            }
            case 2: w = new TRzLabel(painel); break;
            case 3: w = new TRzComboBox(painel); break;
            case 4: w = new TRzCheckBox(painel); break;
            default: w = new TRzButton(painel); break;
            }
            w->setObjectName(QStringLiteral("C%1_%2").arg(p).arg(i));
            lp->addWidget(w);
        }
    }
    return form;
}

TMemTable &tabelaPequena()
{
    static TMemTable t;
    if (!t.Active()) {
        t.FieldDefs().Add("NOME", TFieldType::ftString, 40);
        t.CreateDataSet();
        t.Append();
        t.FieldByName("NOME")->SetAsString(QStringLiteral("Cliente"));
        t.Post();
    }
    return t;
}

void BM_Form300Bare(benchmark::State &state)
{
    for (auto _ : state) {
        auto form = montarForm(tabelaPequena());
        benchmark::DoNotOptimize(form.get());
    }
}
BENCHMARK(BM_Form300Bare)->Unit(benchmark::kMicrosecond);

void BM_Form300ComSetup(benchmark::State &state)
{
    for (auto _ : state) {
        auto form = montarForm(tabelaPequena());
        TPF_Interface::SetupInterface(form.get());
        benchmark::DoNotOptimize(form.get());
    }
}
BENCHMARK(BM_Form300ComSetup)->Unit(benchmark::kMicrosecond);

void BM_Form300SegundoSetup(benchmark::State &state)
{
    auto form = montarForm(tabelaPequena());
    TPF_Interface::SetupInterface(form.get());
    for (auto _ : state)
        TPF_Interface::SetupInterface(form.get());
}
BENCHMARK(BM_Form300SegundoSetup)->Unit(benchmark::kMicrosecond);

TMemTable &tabelaGrande()
{
    static TMemTable t;
    if (!t.Active()) {
        t.FieldDefs().Add("ID", TFieldType::ftInteger);
        t.FieldDefs().Add("NOME", TFieldType::ftString, 40);
        t.FieldDefs().Add("VALOR", TFieldType::ftFloat);
        t.FieldDefs().Add("DATA", TFieldType::ftDate);
        t.CreateDataSet();
        t.FieldByName("VALOR")->SetDisplayFormat(QStringLiteral(",0.00"));
        t.DisableControls();
        for (int i = 0; i < kLinhas; ++i) {
            t.Append();
            t.FieldByName("ID")->SetAsInteger(i);
            t.FieldByName("NOME")->SetAsString(QStringLiteral("Produto %1").arg(i));
            t.FieldByName("VALOR")->SetAsFloat(i * 1.25);
            t.FieldByName("DATA")->SetAsDateTime(QDateTime(QDate(2024, 1, 1).addDays(i % 365), QTime()));
            t.Post();
        }
        t.EnableControls();
        t.First();
    }
    return t;
}

constexpr int kLinhasVisiveis = 30;

void BM_Grid100kPrimeiraPintura(benchmark::State &state)
{
    TMemTable &t = tabelaGrande();
    for (auto _ : state) {
        TDBGrid grid;
        grid.resize(800, kLinhasVisiveis * 22 + grid.horizontalHeader()->sizeHint().height() + 4);
        grid.SetDataSource(&t);
        const QPixmap p = grid.grab();
        benchmark::DoNotOptimize(p.cacheKey());
    }
}
BENCHMARK(BM_Grid100kPrimeiraPintura)->Unit(benchmark::kMicrosecond);

void BM_Grid100kLerValores(benchmark::State &state)
{
    TMemTable &t = tabelaGrande();
    for (auto _ : state) {
        qint64 tamanho = 0;
        for (int r = 0; r < kLinhasVisiveis; ++r)
            for (int c = 0; c < t.FieldCount(); ++c)
                tamanho += t.ValueAt(r, c).toString().size();
        benchmark::DoNotOptimize(tamanho);
    }
}
BENCHMARK(BM_Grid100kLerValores)->Unit(benchmark::kMicrosecond);

} // namespace
