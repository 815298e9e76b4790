// Building the classic menu from the table (SetMenus: 311 entries found or
// created by path, each module looked up and its binding recorded; then
// SetMenuItens: every entry registered with its use count from the search
// settings file) against creating the same 311 actions bare, named and
// connected, in menus built beforehand. Same process, same run.

#include "core/data/TBaseDadosPadrao.h"
#include "core/types/Constante.h"
#include "tests/support/TestDatabase.h"
#include "ui/mainwindow/TMenuTabela.h"
#include "ui/mainwindow/TOtr_MainController.h"
#include "ui/mainwindow/forms/TfMain.h"

#include <QAction>
#include <QHash>
#include <QMenu>
#include <QMenuBar>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <memory>

namespace {

TfMain *janela()
{
    static std::unique_ptr<TfMain> main;
    if (main)
        return main.get();
    static TestDatabase db;
    static QTemporaryDir pasta;
    SetPathSistema(pasta.path());
    TBaseDadosPadrao::BD()->Conectar(db.Conexao());
    main = std::make_unique<TfMain>();
    return main.get();
}

void BM_SetMenusSetMenuItens(benchmark::State &state)
{
    TfMain *main = janela();
    TOtr_MainController *controller = GMainController();
    for (auto _ : state) {
        main->FormShow(); // empties the menu and runs SetMenus
        controller->FEventos.clear();
        main->SetMenuItens();
        benchmark::DoNotOptimize(controller->FEventos.size());
    }
    state.SetItemsProcessed(state.iterations() * 311);
}
BENCHMARK(BM_SetMenusSetMenuItens)->Unit(benchmark::kMicrosecond);

void BM_AcoesSimples(benchmark::State &state)
{
    // The same menus, built once; each pass creates and frees the 311 leaves.
    QMenuBar barra;
    QHash<QStringList, QMenu *> menus;
    for (const TLinhaMenu &linha : TabelaMenu()) {
        const QStringList caminho = linha.CaminhoLista();
        QMenu *pai = nullptr;
        for (int i = 1; i < caminho.size(); ++i) {
            QMenu *&m = menus[caminho.mid(0, i)];
            if (!m)
                m = pai ? pai->addMenu(caminho.at(i - 1)) : barra.addMenu(caminho.at(i - 1));
            pai = m;
        }
    }
    int cliques = 0;
    for (auto _ : state) {
        QList<QAction *> acoes;
        acoes.reserve(311);
        for (const TLinhaMenu &linha : TabelaMenu()) {
            const QStringList caminho = linha.CaminhoLista();
            QAction *a = menus.value(caminho.mid(0, caminho.size() - 1))->addAction(caminho.constLast());
            a->setObjectName(QString::fromLatin1(linha.Nome));
            QObject::connect(a, &QAction::triggered, &barra, [&cliques] { ++cliques; });
            acoes << a;
        }
        qDeleteAll(acoes);
    }
    state.SetItemsProcessed(state.iterations() * 311);
}
BENCHMARK(BM_AcoesSimples)->Unit(benchmark::kMicrosecond);

} // namespace
