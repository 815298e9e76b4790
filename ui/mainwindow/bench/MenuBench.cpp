// Building the classic menu from the table (SetMenus: 311 entries found or
// created by path, each module looked up and its binding recorded; then
// SetMenuItens: every entry registered with its use count from the search
// settings file) against creating the same 311 actions bare, named and
// connected, in menus built beforehand. Same process, same run.

#include "access/TPF_ControleUsuario.h"
#include "core/config/TSysCfg.h"
#include "core/config/TSysCfgLoader.h"
#include "core/data/TBaseDadosPadrao.h"
#include "core/entity/TBase.h"
#include "core/types/TDadosGerais.h"
#include "core/types/Constante.h"
#include "tests/support/TestDatabase.h"
#include "ui/mainwindow/TMenuTabela.h"
#include "ui/mainwindow/TOtr_MainController.h"
#include "ui/mainwindow/forms/TfMain.h"

#include <QAction>
#include <QHash>
#include <QMenu>
#include <QMenuBar>
#include <QSet>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <memory>

namespace {

TfMain *janela()
{
    // Left to the process's end: it must not outlive the application object.
    static TfMain *main = nullptr;
    if (main)
        return main;
    static TestDatabase db;
    static QTemporaryDir pasta;
    SetPathSistema(pasta.path());
    TAbsDataBase *bd = TBaseDadosPadrao::BD();
    bd->Conectar(db.Conexao());
    // A clerk, not an administrator: every entry's right is looked up in
    // the user's rights (granted on every screen of the menu).
    bd->ExecuteSQL(nullptr, QStringLiteral("insert into SYS_USUARIO (ID, NOME, TIPO, STATUS) values (2, 'CAIXA', 0, 0)"));
    int id = 0;
    QSet<QString> classes;
    for (const TLinhaMenu &linha : TabelaMenu())
        if (linha.TemTela() && !classes.contains(QString::fromLatin1(linha.Classe))) {
            classes.insert(QString::fromLatin1(linha.Classe));
            ++id;
            bd->ExecuteSQL(nullptr, QStringLiteral("insert into SYS_MODULO (ID, MODULO) values (?, ?)"),
                           {id, QString::fromLatin1(linha.Classe)});
            bd->ExecuteSQL(nullptr,
                           QStringLiteral("insert into SYS_USUARIO_MODULO (ID, FK_USUARIO, FK_MODULO, PERMISSAO, "
                                          "PERMISSAO_NOVO, PERMISSAO_EDITAR, PERMISSAO_EXCLUIR) values (?, 2, ?, 0, 0, 0, 0)"),
                           {id, id});
        }
    static std::unique_ptr<TSysCfgLoader> loader(TBase::Criar<TSysCfgLoader>(nullptr, bd));
    static TSysCfg cfg;
    cfg.onLoadUsuario = [](TSysCfgAncestralLista *u, int usuario) { loader->LoadUsuario(u, usuario); };
    TPF_ControleUsuario::Configuracao = [] { return &cfg; };
    TDadosGerais::Instance()->UsuarioAtual()->ID = 2;
    main = new TfMain();
    return main;
}

void BM_SetMenusSetMenuItens(benchmark::State &state)
{
    TfMain *main = janela();
    TOtr_MainController *controller = GMainController();
    int desabilitadas = 0;
    for (auto _ : state) {
        main->FormShow(); // empties the menu and runs SetMenus
        controller->FEventos.clear();
        main->SetMenuItens();
        benchmark::DoNotOptimize(controller->FEventos.size());
    }
    for (const TEventos &e : std::as_const(controller->FEventos))
        desabilitadas += !static_cast<QAction *>(e.FMenu.data())->isEnabled();
    state.counters["desabilitadas"] = desabilitadas;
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
