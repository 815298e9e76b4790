// What the user waits for after typing in a permission screen's filter:
// CarregarTreeList for a user with 450 modules (function modules used on
// several screens add their level-4 copies), against inserting the same
// number of items into a bare QTreeWidget, in the same process.

#include "access/TCad_Usuario.h"
#include "access/TCad_UsuarioModulo.h"
#include "access/TOtr_AtualizaUsuarioModulos.h"
#include "access/forms/TOtr_Permissoes.h"
#include "core/data/TAbsTransaction.h"
#include "core/data/TBaseDadosPadrao.h"
#include "tests/support/TestDatabase.h"

#include <benchmark/benchmark.h>

#include <QTreeWidget>
#include <QTreeWidgetItemIterator>

#include <memory>

namespace {

constexpr int kModulos = 450;
constexpr int kFuncoes = 90; // each used on three screens

struct Base
{
    TestDatabase db;
    std::unique_ptr<TCad_Usuario> usuario;
    TCad_UsuarioModulo *modulos = nullptr;
};

Base &base()
{
    static Base *b = [] {
        auto *b = new Base;
        TAbsDataBase *bd = TBaseDadosPadrao::BD();
        bd->Conectar(b->db.Conexao());
        bd->Transaction()->StartTransaction();
        for (int i = 1; i <= kModulos; ++i) {
            const bool funcao = i <= kFuncoes;
            QStringList telas;
            if (funcao)
                for (int k = 0; k < 3; ++k)
                    telas << QStringLiteral("TfTela%1").arg(kFuncoes + 1 + (i * 7 + k * 101) % (kModulos - kFuncoes), 3, 10,
                                                           QLatin1Char('0'));
            bd->ExecuteSQL(bd->Transaction(),
                           QStringLiteral("insert into SYS_MODULO (ID, MODULO, DESCRICAO, TIPO, GRUPO, SUBGRUPO, "
                                          "SISTEMA, PERMISSAO_MODULO, PERMISSOES_REFERENCIADAS) values (?, ?, ?, ?, ?, "
                                          "?, ?, ?, ?)"),
                           {i,
                            funcao ? QStringLiteral("FuncBench%1").arg(i) : QStringLiteral("TfTela%1").arg(i, 3, 10, QLatin1Char('0')),
                            QStringLiteral("MODULO DE TESTE %1").arg(i), funcao ? 2 : 1, i % 10, i % 14,
                            i % 3 ? QStringLiteral("[7]") : QStringLiteral("[0][7]"), funcao ? 0 : i % 7,
                            telas.isEmpty() ? QVariant() : QVariant(telas.join(u';'))});
        }
        bd->ExecuteSQL(bd->Transaction(), QStringLiteral("insert into SYS_USUARIO (ID, NOME, STATUS, TIPO) values (1, 'BENCH', 0, 0)"));
        bd->Transaction()->Commit();
        TOtr_AtualizaUsuarioModulos(nullptr, bd).Execute(1);
        b->usuario.reset(TBase::Criar<TCad_Usuario>(nullptr, bd));
        b->modulos = TBase::Criar<TCad_UsuarioModulo>(b->usuario.get());
        b->usuario->LoadFromDBChildrens({1});
        return b;
    }();
    return *b;
}

void BM_CarregarTreeList(benchmark::State &state)
{
    Base &b = base();
    QTreeWidget tree;
    TOtr_PermissoesArvore::PreparaTreeList(&tree);
    TOtr_Permissoes arvore;
    for (auto _ : state)
        arvore.CarregarTreeList(&tree, b.modulos, QString());
    int nos = 0;
    for (QTreeWidgetItemIterator it(&tree); *it; ++it)
        ++nos;
    state.counters["nos"] = nos;
}
BENCHMARK(BM_CarregarTreeList)->Unit(benchmark::kMillisecond);

// The same shape of tree (as many items under the same parents, texts and
// four icon cells) put into a bare QTreeWidget.
void BM_QTreeWidgetPuro(benchmark::State &state)
{
    Base &b = base();
    QTreeWidget modelo;
    TOtr_PermissoesArvore::PreparaTreeList(&modelo);
    TOtr_Permissoes().CarregarTreeList(&modelo, b.modulos, QString());
    struct No
    {
        int pai;
        QString texto;
    };
    QList<No> nos;
    QHash<QTreeWidgetItem *, int> indice;
    for (QTreeWidgetItemIterator it(&modelo); *it; ++it) {
        indice.insert(*it, int(nos.size()));
        nos.append({(*it)->parent() ? indice.value((*it)->parent()) : -1, (*it)->text(0)});
    }
    const QIcon icone = TOtr_PermissoesArvore::Imagem(1);
    QTreeWidget tree;
    tree.setColumnCount(5);
    for (auto _ : state) {
        tree.clear();
        QList<QTreeWidgetItem *> itens(nos.size());
        for (int i = 0; i < nos.size(); ++i) {
            const No &n = nos.at(i);
            auto *item = n.pai < 0 ? new QTreeWidgetItem(&tree) : new QTreeWidgetItem(itens.at(n.pai));
            item->setText(0, n.texto);
            for (int c = 1; c <= 4; ++c)
                item->setIcon(c, icone);
            itens[i] = item;
        }
    }
    state.counters["nos"] = double(nos.size());
}
BENCHMARK(BM_QTreeWidgetPuro)->Unit(benchmark::kMillisecond);

} // namespace
