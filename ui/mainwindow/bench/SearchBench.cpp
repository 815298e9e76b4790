// One pass of the screen search over the edition's 311 menu entries for a
// two-word term (the classic order: depth, caption matches first, then the
// word match of every path) against a plain QString::contains loop over the
// same precomputed paths. Same process, same run.

#include "ui/mainwindow/TMenuTabela.h"
#include "ui/mainwindow/TOtr_GlobalSearchMenu.h"

#include <QObject>

#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

namespace {

const QString kTermo = QStringLiteral("cadastros clientes");

std::vector<std::unique_ptr<QObject>> &entradas()
{
    // Left to the process's end, as the search's own list is.
    static std::vector<std::unique_ptr<QObject>> objetos;
    if (!objetos.empty())
        return objetos;
    TOtr_GlobalSearchMenu *busca = TOtr_GlobalSearchMenu::getInstance();
    busca->Limpar();
    for (const TLinhaMenu &linha : TabelaMenu()) {
        const QStringList caminho = linha.CaminhoLista();
        objetos.push_back(std::make_unique<QObject>());
        TItemPesquisavel item;
        item.Menu = objetos.back().get();
        item.Nome = QString::fromLatin1(linha.Nome);
        item.Caption = caminho.constLast();
        for (qsizetype i = caminho.size() - 2; i >= 0; --i)
            item.Ancestrais << caminho.at(i);
        item.Ancestrais << QString(); // the menu's root
        item.Evento = [](QObject *) {};
        busca->AdicionarEvento(item, nullptr);
    }
    return objetos;
}

void BM_PesquisaDuasPalavras(benchmark::State &state)
{
    entradas();
    TOtr_GlobalSearchMenu *busca = TOtr_GlobalSearchMenu::getInstance();
    qsizetype achadas = 0;
    for (auto _ : state) {
        achadas = busca->ResultadosClassico(kTermo, 30).size();
        benchmark::DoNotOptimize(achadas);
    }
    state.counters["resultados"] = double(achadas);
    state.counters["entradas"] = double(busca->Eventos.size());
    state.SetItemsProcessed(state.iterations() * busca->Eventos.size());
}
BENCHMARK(BM_PesquisaDuasPalavras)->Unit(benchmark::kMicrosecond);

void BM_ContainsSimples(benchmark::State &state)
{
    entradas();
    QStringList caminhos;
    for (const TEventoPesquisa &e : TOtr_GlobalSearchMenu::getInstance()->Eventos)
        caminhos << e.Caminho;
    const QString termo = TOtr_GlobalSearchMenu::Normalizar(kTermo);
    for (auto _ : state) {
        int achadas = 0;
        for (const QString &c : std::as_const(caminhos))
            achadas += c.contains(termo);
        benchmark::DoNotOptimize(achadas);
    }
    state.SetItemsProcessed(state.iterations() * caminhos.size());
}
BENCHMARK(BM_ContainsSimples)->Unit(benchmark::kMicrosecond);

} // namespace
