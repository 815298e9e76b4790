// The screen search: paths and depths of menu entries, the word match, the
// order of the results, the most-opened list and the two popups' rows.

#include "core/types/TemasSistema.h"
#include "ui/TPF_Interface.h"
#include "ui/mainwindow/TOtr_GlobalSearchMenu.h"
#include "ui/mainwindow/forms/TfOtr_SearchMenuCentral.h"
#include "ui/mainwindow/forms/TfOtr_SearchMenuCentralDashboard2.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QScrollArea>
#include <QScrollBar>

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

using Busca = TOtr_GlobalSearchMenu;

class BuscaTelas : public ::testing::Test
{
protected:
    void SetUp() override
    {
        Busca::getInstance()->FreeAndNilSearchMenu();
        Busca::getInstance()->Limpar();
    }
    void TearDown() override
    {
        Busca::getInstance()->FreeAndNilSearchMenu();
        Busca::getInstance()->Limpar();
    }
    // An entry with its ancestors, parent first; its click is recorded.
    QObject *adicionar(const QString &pCaption, const QStringList &pAncestrais, int pAcessos = 0,
                       const QString &pNome = QString(), const QString &pMenu = QStringLiteral("Mn_Principal"),
                       bool pEnabled = true, bool pVisivel = true)
    {
        objetos.push_back(std::make_unique<QObject>());
        QObject *o = objetos.back().get();
        o->setObjectName(pNome.isEmpty() ? QStringLiteral("Mn_%1").arg(objetos.size()) : pNome);
        TItemPesquisavel item;
        item.Menu = o;
        item.Nome = o->objectName();
        item.NomeMenu = pMenu;
        item.Caption = pCaption;
        item.Ancestrais = pAncestrais;
        item.Enabled = pEnabled;
        item.Visivel = pVisivel;
        item.Evento = [this](QObject *s) { abertos << s->objectName(); };
        Busca::getInstance()->AdicionarEvento(item, nullptr);
        if (!Busca::getInstance()->Eventos.isEmpty() && Busca::getInstance()->Eventos.constLast().FMenu == o)
            Busca::getInstance()->Eventos.last().FAcessos = pAcessos;
        return o;
    }
    QStringList captions(const QList<TEventoPesquisa> &pLista, const QList<int> &pIndices) const
    {
        QStringList r;
        for (int i : pIndices)
            r << pLista.at(i).Caption;
        return r;
    }
    std::vector<std::unique_ptr<QObject>> objetos;
    QStringList abertos;
};

TEST_F(BuscaTelas, PathAndDepthOfAnEntry)
{
    const QStringList ancestrais{QStringLiteral("Pessoas"), QStringLiteral("&Cadastros"), QString()};
    EXPECT_EQ(Busca::CaminhoMenu(QStringLiteral("Clientes"), ancestrais), QStringLiteral("CADASTROS ->PESSOAS ->CLIENTES"));
    EXPECT_EQ(Busca::ContarNiveis(ancestrais), 3);
    EXPECT_EQ(Busca::ContarNiveis({QString()}), 1);
    EXPECT_EQ(Busca::CaminhoMenu(QStringLiteral("Funcionário"), {QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C"),
                                                                  QStringLiteral("D")}),
              QStringLiteral("C ->B ->A ->FUNCIONARIO"));
}

TEST_F(BuscaTelas, WordsOfThePathMatchInAnyOrderWithoutAccentsOrCase)
{
    const QString caminho = Busca::CaminhoMenu(QStringLiteral("Clientes"), {QStringLiteral("Pessoas"), QStringLiteral("Cadastros")});
    const struct
    {
        const char *Termo;
        bool Combina;
    } casos[] = {
        {"clientes", true},
        {"cadastros clientes", true},
        {"pessoas, clientes", true},
        {"Cadastros->Clientes", true},
        {"clientes cadastros", true},
        {"Clientes Fornecedores", false},
        {" ,  -> ", false},
    };
    for (const auto &c : casos)
        EXPECT_EQ(Busca::Combina(caminho, Busca::Normalizar(QString::fromUtf8(c.Termo))), c.Combina) << c.Termo;
    const QString funcionario = Busca::CaminhoMenu(QStringLiteral("Funcionário"), {QStringLiteral("Cadastros")});
    EXPECT_TRUE(Busca::Combina(funcionario, Busca::Normalizar(QStringLiteral("funcionario"))));
    EXPECT_TRUE(Busca::Combina(funcionario, Busca::Normalizar(QStringLiteral("FUNCIONÁRIO"))));
}

TEST_F(BuscaTelas, CaptionMatchesComeFirstAndShallowerPathsBeforeDeeperOnes)
{
    adicionar(QStringLiteral("Relatório"), {QStringLiteral("Clientes"), QStringLiteral("Relatórios")});
    adicionar(QStringLiteral("Histórico de Clientes"), {QStringLiteral("Vendas"), QStringLiteral("Relatórios")});
    adicionar(QStringLiteral("Clientes"), {QStringLiteral("Cadastros")});
    adicionar(QStringLiteral("Produtos"), {QStringLiteral("Cadastros")});
    const QStringList esperado{QStringLiteral("Clientes"), QStringLiteral("Histórico de Clientes"),
                               QStringLiteral("Relatório")};
    Busca *b = Busca::getInstance();
    EXPECT_EQ(captions(b->Eventos, b->ResultadosClassico(QStringLiteral("clientes"))), esperado);
    EXPECT_EQ(captions(b->EventosOrdenados, b->ResultadosDashboard(QStringLiteral("clientes"))), esperado);
}

TEST_F(BuscaTelas, TheClassicListShowsThirtyAndTheDashboardTen)
{
    for (int i = 0; i < 40; ++i)
        adicionar(QStringLiteral("Tela %1").arg(i), {QStringLiteral("Cadastros")});
    Busca *b = Busca::getInstance();
    EXPECT_EQ(b->ResultadosClassico(QStringLiteral("tela")).size(), 30);
    EXPECT_EQ(b->ResultadosDashboard(QStringLiteral("tela")).size(), 10);
    // The dashboard stops marking after the eleventh.
    int marcados = 0;
    for (const TEventoPesquisa &e : b->EventosOrdenados)
        marcados += e.FEventoFiltrado;
    EXPECT_EQ(marcados, 11);
}

TEST_F(BuscaTelas, OnlyEnabledVisibleEntriesOfTheMainMenusWithAHandlerAreSearchable)
{
    adicionar(QStringLiteral("Clientes"), {QStringLiteral("Cadastros")});
    adicionar(QStringLiteral("Clientes"), {QString()}, 0, QStringLiteral("Mn_X"), QStringLiteral("Mn_MaisAcessadas"));
    adicionar(QStringLiteral("Painel de Avisos"), {QStringLiteral("Usuario")}, 0, QStringLiteral("Mn_UsuarioPainelAviso"),
              QStringLiteral("Mn_InfoUsuario"));
    adicionar(QStringLiteral("Clientes Inativos"), {QStringLiteral("Cadastros")}, 0, QString(),
              QStringLiteral("Mn_Principal"), false);
    adicionar(QStringLiteral("Clientes Ocultos"), {QStringLiteral("Cadastros")}, 0, QString(),
              QStringLiteral("Mn_Principal"), true, false);
    TItemPesquisavel semClique;
    semClique.Menu = objetos.front().get();
    semClique.Caption = QStringLiteral("Sem clique");
    Busca::getInstance()->AdicionarEvento(semClique, nullptr);
    ASSERT_EQ(Busca::getInstance()->Eventos.size(), 1);
    EXPECT_EQ(Busca::getInstance()->Eventos.at(0).Caminho, QStringLiteral("CADASTROS ->CLIENTES"));
}

TEST_F(BuscaTelas, TheMostOpenedListKeepsTenWithAccessesInStableOrder)
{
    for (int i = 0; i < 14; ++i)
        adicionar(QStringLiteral("Tela %1").arg(i), {QStringLiteral("Menu")}, i < 12 ? (i % 3) + 1 : 0);
    Busca *b = Busca::getInstance();
    b->OrdenarMaisAcessadas();
    const QList<int> indices = b->IndicesMaisAcessadas();
    ASSERT_EQ(indices.size(), 10);
    EXPECT_EQ(b->EventosMaisAcessadas.at(0).Caption, QStringLiteral("Tela 2"));
    EXPECT_EQ(b->EventosMaisAcessadas.at(1).Caption, QStringLiteral("Tela 5"));
    for (int i : indices)
        EXPECT_GT(b->EventosMaisAcessadas.at(i).FAcessos, 0);
    Busca::getInstance()->Limpar();
    adicionar(QStringLiteral("Nunca aberta"), {QStringLiteral("Menu")}, 0);
    b->OrdenarMaisAcessadas();
    EXPECT_TRUE(b->IndicesMaisAcessadas().isEmpty());
}

class PopupsBusca : public BuscaTelas
{
protected:
    void SetUp() override
    {
        BuscaTelas::SetUp();
        cores = TPF_Interface::CoresSistema();
        TPF_Interface::CoresSistema() = TTemasSistema::Tema(TTemasSistema::DashboardPadrao);
    }
    void TearDown() override
    {
        TPF_Interface::CoresSistema() = cores;
        BuscaTelas::TearDown();
    }
    void tecla(QWidget *w, int k)
    {
        QKeyEvent e(QEvent::KeyPress, k, Qt::NoModifier);
        QCoreApplication::sendEvent(w, &e);
    }
    TCoresSistema cores;
};

TEST_F(PopupsBusca, RowsShowTheMatchesAndTheFooterTellsHowMany)
{
    for (int i = 0; i < 40; ++i)
        adicionar(QStringLiteral("Tela %1").arg(i), {QStringLiteral("Pessoas"), QStringLiteral("Cadastros")});
    TfOtr_SearchMenuCentral classico;
    TfOtr_SearchMenuCentralDashboard2 dashboard;
    for (TPopupPesquisa *p : std::initializer_list<TPopupPesquisa *>{&classico, &dashboard}) {
        p->setEdPesquisaText(QStringLiteral("tela"));
        p->MostrarTelasPesquisadas();
    }
    EXPECT_EQ(classico.LinhasVisiveis().size(), 30);
    EXPECT_EQ(classico.TextoExibicao(), QStringLiteral("Exibindo os 30 primeiros resultados"));
    EXPECT_EQ(dashboard.LinhasVisiveis().size(), 10);
    EXPECT_EQ(dashboard.TextoExibicao(), QStringLiteral("Exibindo os 10 primeiros resultados"));
    const TListaComponentes &card = dashboard.Linhas().at(0);
    EXPECT_TRUE(card.Nivel1->isHidden()); // no great-grandparent
    EXPECT_EQ(card.Nivel2->text(), QStringLiteral("Cadastros ->"));
    EXPECT_EQ(card.Nivel3->text(), QStringLiteral("Pessoas ->"));
    EXPECT_EQ(card.Nivel4->text(), QStringLiteral("Tela 0"));
    EXPECT_EQ(card.Panel->objectName(), QStringLiteral("fOtr_SearchMenuCentralDashboard2_0"));
    EXPECT_EQ(card.Panel->toolTip(), QStringLiteral("CADASTROS ->PESSOAS ->TELA 0"));
}

TEST_F(PopupsBusca, EmptyTextShowsTheMostOpenedScreens)
{
    adicionar(QStringLiteral("Clientes"), {QStringLiteral("Cadastros")}, 3);
    adicionar(QStringLiteral("Produtos"), {QStringLiteral("Cadastros")}, 0);
    Busca::getInstance()->OrdenarMaisAcessadas();
    TfOtr_SearchMenuCentralDashboard2 popup;
    popup.MostrarTelasMaisAcessadas();
    ASSERT_EQ(popup.LinhasVisiveis(), QList<int>{0});
    EXPECT_EQ(popup.Linhas().at(0).Nivel4->text(), QStringLiteral("Clientes"));
    EXPECT_EQ(popup.TextoExibicao(), QStringLiteral("Exibindo as 10 telas mais acessadas"));
    EXPECT_EQ(popup.TipoPesquisa(), TTipoPesquisa::TpPsq_MaisAcessadas);
}

TEST_F(PopupsBusca, KeysMoveTheHighlightAndEnterOpensTheEntry)
{
    for (int i = 0; i < 9; ++i)
        adicionar(QStringLiteral("Tela %1").arg(i), {QStringLiteral("Cadastros")});
    TfOtr_SearchMenuCentral popup;
    popup.resize(800, 420);
    popup.setEdPesquisaText(QStringLiteral("tela"));
    popup.MostrarTelasPesquisadas();
    EXPECT_EQ(popup.LinhaRealcada(), -1);
    tecla(popup.EdPesquisa(), Qt::Key_Up);
    EXPECT_EQ(popup.LinhaRealcada(), -1);
    tecla(popup.EdPesquisa(), Qt::Key_Down);
    EXPECT_EQ(popup.LinhaRealcada(), 0);
    tecla(popup.EdPesquisa(), Qt::Key_Up);
    EXPECT_EQ(popup.LinhaRealcada(), 0); // nothing above the first row
    tecla(popup.EdPesquisa(), Qt::Key_Down);
    tecla(popup.EdPesquisa(), Qt::Key_Down);
    EXPECT_EQ(popup.LinhaRealcada(), 2);
    const QString escolhida = Busca::getInstance()->Eventos.at(2).FMenu->objectName();
    tecla(popup.EdPesquisa(), Qt::Key_Return);
    EXPECT_EQ(abertos, QStringList{escolhida});
    EXPECT_TRUE(popup.getPesquisaText().isEmpty()); // closed, its edit emptied
}

TEST_F(PopupsBusca, ClickingACardOpensItsEntryThroughTheMenuHandler)
{
    adicionar(QStringLiteral("Clientes"), {QStringLiteral("Cadastros")}, 0, QStringLiteral("Mn_CadCliente"));
    adicionar(QStringLiteral("Produtos"), {QStringLiteral("Cadastros")}, 0, QStringLiteral("Mn_CadProduto"));
    TfOtr_SearchMenuCentralDashboard2 popup;
    popup.setEdPesquisaText(QStringLiteral("produtos"));
    popup.MostrarTelasPesquisadas();
    popup.AbrirLinha(0);
    EXPECT_EQ(abertos, QStringList{QStringLiteral("Mn_CadProduto")});
}

TEST_F(PopupsBusca, WhileSearchingTheDashboardListKeepsHalfTheWidth)
{
    adicionar(QStringLiteral("Clientes"), {QStringLiteral("Cadastros")}, 1);
    Busca::getInstance()->OrdenarMaisAcessadas();
    TfOtr_SearchMenuCentralDashboard2 popup;
    popup.resize(800, 600);
    popup.show();
    popup.setEdPesquisaText(QStringLiteral("cli"));
    popup.MostrarTelasPesquisadas();
    QCoreApplication::processEvents();
    EXPECT_LE(popup.ScrollBox()->width(), popup.width() / 2 + 1);
    popup.MostrarTelasMaisAcessadas();
    QCoreApplication::processEvents();
    EXPECT_GT(popup.ScrollBox()->width(), popup.width() * 3 / 4);
}

} // namespace
