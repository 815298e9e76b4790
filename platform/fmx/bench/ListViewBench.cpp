// Scrolling a 10,000-row list from the top to the bottom: the list view that
// recycles its row views against a list that builds one row widget per row.
// Both build their rows, then scroll in steps of 120 px, painting each step.

#include "platform/fmx/TFmxControles.h"
#include "platform/fmx/TKelvorFMXListView.h"

#include <QApplication>
#include <QBoxLayout>
#include <QScrollArea>
#include <QScrollBar>

#include <benchmark/benchmark.h>

namespace {

constexpr int kLinhas = 10000;
constexpr int kAltura = 44;
constexpr int kPasso = 120;

QWidget *novaLinha(QWidget *pai, int i)
{
    auto *v = new TViewGroup(pai);
    auto *l = new QHBoxLayout(v);
    l->setContentsMargins(12, 0, 12, 0);
    auto *nome = new TTextView(QStringLiteral("PRODUTO %1").arg(i), v);
    nome->setObjectName(QStringLiteral("Nome"));
    auto *valor = new TTextView(QString::number(i * 1.25, 'f', 2), v);
    valor->setObjectName(QStringLiteral("Valor"));
    l->addWidget(nome, 1);
    l->addWidget(valor);
    return v;
}

class Adaptador : public TListAdapterBase
{
public:
    int GetCount() override { return kLinhas; }
    int ItemDefaultHeight() override { return kAltura; }
    QWidget *GetView(int i, QWidget *reciclada, QWidget *pai) override
    {
        if (!reciclada)
            return novaLinha(pai, i);
        static_cast<TTextView *>(reciclada->findChild<QWidget *>(QStringLiteral("Nome")))
            ->SetText(QStringLiteral("PRODUTO %1").arg(i));
        static_cast<TTextView *>(reciclada->findChild<QWidget *>(QStringLiteral("Valor")))
            ->SetText(QString::number(i * 1.25, 'f', 2));
        return reciclada;
    }
};

void BM_ListaReciclada(benchmark::State &state)
{
    int pico = 0;
    for (auto _ : state) {
        Adaptador a;
        TKelvorFMXListView lista;
        lista.resize(420, 480);
        lista.show();
        lista.SetAdapter(&a);
        const int fim = lista.verticalScrollBar()->maximum();
        for (int y = 0; y <= fim; y += kPasso) {
            lista.SetPosicao(y);
            pico = qMax(pico, lista.ViewsCriadas());
            QApplication::processEvents();
        }
        benchmark::DoNotOptimize(lista.LastVisibleIndex());
    }
    state.counters["peak_row_widgets"] = pico;
}
BENCHMARK(BM_ListaReciclada)->Unit(benchmark::kMillisecond);

void BM_UmWidgetPorLinha(benchmark::State &state)
{
    int pico = 0;
    for (auto _ : state) {
        QScrollArea area;
        area.resize(420, 480);
        auto *conteudo = new QWidget;
        conteudo->resize(420 - 20, kLinhas * (kAltura + 1));
        for (int i = 0; i < kLinhas; ++i)
            novaLinha(conteudo, i)->setGeometry(0, i * (kAltura + 1), 400, kAltura);
        area.setWidget(conteudo);
        area.show();
        pico = qMax(pico, int(conteudo->findChildren<TViewGroup *>(Qt::FindDirectChildrenOnly).size()));
        const int fim = area.verticalScrollBar()->maximum();
        for (int y = 0; y <= fim; y += kPasso) {
            area.verticalScrollBar()->setValue(y);
            QApplication::processEvents();
        }
        benchmark::DoNotOptimize(conteudo->height());
    }
    state.counters["peak_row_widgets"] = pico;
}
BENCHMARK(BM_UmWidgetPorLinha)->Unit(benchmark::kMillisecond);

} // namespace
