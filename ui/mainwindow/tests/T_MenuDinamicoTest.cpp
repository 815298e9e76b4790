// The dashboard's drop-down menus on a form: rows, columns and side panels,
// the unique keys, separators, inline levels, disabled entries and the open
// and close timers (driven by hand here).

#include "core/types/TemasSistema.h"
#include "core/util/TPF_GeralCores.h"
#include "ui/TPF_Interface.h"
#include "ui/mainwindow/forms/T_MenuDinamico.h"

#include <QLabel>
#include <QWidget>

#include <gtest/gtest.h>

#include <memory>

namespace {

// A timer that fires only when the test says so.
class TemporizadorManual : public ITemporizadorMenu
{
public:
    explicit TemporizadorManual(std::function<void()> pAoDisparar) : AoDisparar(std::move(pAoDisparar)) {}
    void Iniciar() override { Ativo_ = true; }
    void Parar() override { Ativo_ = false; }
    bool Ativo() const override { return Ativo_; }
    void Disparar()
    {
        if (Ativo_)
            AoDisparar();
    }
    std::function<void()> AoDisparar;
    bool Ativo_ = false;
};

class MenuDinamico : public ::testing::Test
{
protected:
    void SetUp() override
    {
        cores = TPF_Interface::CoresSistema();
        TPF_Interface::CoresSistema() = TTemasSistema::Tema(TTemasSistema::DashboardPadrao);
        fabricaSalva = T_MenuDinamicoItem::FabricaTemporizador;
        T_MenuDinamicoItem::FabricaTemporizador = [](QObject *, int, std::function<void()> f) {
            return std::unique_ptr<ITemporizadorMenu>(new TemporizadorManual(std::move(f)));
        };
        form = std::make_unique<QWidget>();
        form->resize(1900, 1000);
        host = new QFrame(form.get());
        host->setGeometry(0, 60, 1900, 33);
        menu = new T_MenuDinamico(form.get(), host, QStringLiteral("Mn_Principal"));
        menu->SetMonitor(QRect(0, 0, 1920, 1080), QRect(0, 0, 1920, 1040));
        menu->SetLargura(200);
        form->show();
    }
    void TearDown() override
    {
        form.reset();
        T_MenuDinamicoItem::FabricaTemporizador = fabricaSalva;
        TPF_Interface::CoresSistema() = cores;
    }
    T_MenuDinamicoItem *item(T_MenuDinamicoItem *pPai, const QString &pCaption, const QString &pIcone = QString())
    {
        auto *i = new T_MenuDinamicoItem(form.get());
        i->SetCaption(pCaption);
        i->Icone = pIcone;
        pPai->Add(i);
        return i;
    }
    static void disparar(ITemporizadorMenu *t) { static_cast<TemporizadorManual *>(t)->Disparar(); }

    TCoresSistema cores;
    TFabricaTemporizador fabricaSalva;
    std::unique_ptr<QWidget> form;
    QFrame *host = nullptr;
    T_MenuDinamico *menu = nullptr;
};

TEST_F(MenuDinamico, ARepeatedCaptionShowsAPlusAndFindReturnsTheFirst)
{
    T_MenuDinamicoItem *cadastros = item(menu->Items, QStringLiteral("Cadastros"));
    T_MenuDinamicoItem *primeiro = item(cadastros, QStringLiteral("Clientes"));
    T_MenuDinamicoItem *segundo = item(cadastros, QStringLiteral("Clientes"));
    EXPECT_EQ(cadastros->Find(QStringLiteral("Clientes")), primeiro);
    EXPECT_EQ(segundo->Caption(), QStringLiteral("+Clientes"));
    EXPECT_EQ(segundo->Texto()->text(), QStringLiteral("+Clientes"));
    EXPECT_EQ(cadastros->Find(QStringLiteral("+Clientes")), segundo);
    EXPECT_EQ(primeiro->Nivel(), 2);
}

TEST_F(MenuDinamico, ASeparatorIsATenPixelRow)
{
    T_MenuDinamicoItem *cadastros = item(menu->Items, QStringLiteral("Cadastros"));
    T_MenuDinamicoItem *sep = item(cadastros, QStringLiteral("-"));
    EXPECT_EQ(sep->PanelPrincipal()->height(), 10);
    EXPECT_EQ(sep->Texto()->text(), QString(7, QChar(0x2E3B)));
    T_MenuDinamicoItem *clientes = item(cadastros, QStringLiteral("Clientes"));
    EXPECT_EQ(clientes->PanelPrincipal()->y(), 10);
    EXPECT_EQ(clientes->PanelPrincipal()->height(), T_MenuDinamico::AlturaItem);
    EXPECT_EQ(cadastros->PanelItens()->height(), 10 + T_MenuDinamico::AlturaItem + 4);
}

TEST_F(MenuDinamico, TheTwentyFirstRowOfASidePanelStartsANewColumn)
{
    T_MenuDinamicoItem *cadastros = item(menu->Items, QStringLiteral("Cadastros"));
    T_MenuDinamicoItem *pessoas = item(cadastros, QStringLiteral("Pessoas"));
    for (int i = 0; i < 20; ++i)
        item(pessoas, QStringLiteral("Tela %1").arg(i));
    QWidget *primeira = pessoas->CurrentPanelItens();
    const int largura = pessoas->PanelItens()->width();
    EXPECT_TRUE(pessoas->FirstPanel());
    T_MenuDinamicoItem *vigesimaPrimeira = item(pessoas, QStringLiteral("Tela 20"));
    EXPECT_NE(pessoas->CurrentPanelItens(), primeira);
    EXPECT_EQ(vigesimaPrimeira->PanelPrincipal()->parentWidget(), pessoas->CurrentPanelItens());
    EXPECT_EQ(vigesimaPrimeira->PanelPrincipal()->y(), 0);
    EXPECT_EQ(pessoas->PanelItens()->width(), largura + 200);
    EXPECT_FALSE(pessoas->FirstPanel());
    EXPECT_GT(pessoas->CurrentPanelItens()->x(), primeira->x());
}

TEST_F(MenuDinamico, LevelFourIsListedInlineIndentedUnderABoldParent)
{
    T_MenuDinamicoItem *cadastros = item(menu->Items, QStringLiteral("Cadastros"));
    T_MenuDinamicoItem *pessoas = item(cadastros, QStringLiteral("Pessoas"));
    T_MenuDinamicoItem *clientes = item(pessoas, QStringLiteral("Clientes"));
    T_MenuDinamicoItem *ativos = item(clientes, QStringLiteral("Ativos"));
    T_MenuDinamicoItem *novos = item(ativos, QStringLiteral("Novos"));
    EXPECT_EQ(ativos->Nivel(), 4);
    EXPECT_EQ(ativos->PanelPrincipal()->parentWidget(), clientes->PanelPrincipal()->parentWidget());
    EXPECT_EQ(ativos->Texto()->contentsMargins().left(), 15);
    EXPECT_EQ(novos->Texto()->contentsMargins().left(), 30);
    EXPECT_TRUE(clientes->Texto()->font().bold());
    EXPECT_EQ(clientes->Seta(), nullptr);
    ASSERT_NE(pessoas->Seta(), nullptr); // a level-2 item with children has its arrow
    EXPECT_EQ(clientes->PanelItens(), nullptr);
}

TEST_F(MenuDinamico, ASidePanelNearTheRightEdgeOpensOnTheLeft)
{
    // An entry at the far right of the bar: its drop-down stays on the
    // form, and the side panel of its entry opens to the drop-down's left.
    for (int i = 0; i < 12; ++i)
        item(menu->Items, QStringLiteral("Menu largo %1").arg(i));
    T_MenuDinamicoItem *ultimo = item(menu->Items, QStringLiteral("Utilitários"));
    ultimo->PanelPrincipal()->move(1850, 0);
    T_MenuDinamicoItem *grupo = item(ultimo, QStringLiteral("Grupo"));
    item(grupo, QStringLiteral("Tela"));
    ultimo->AbrirCadeia();
    grupo->AbrirCadeia();
    const QRect queda = ultimo->PanelItens()->geometry();
    const QRect lado = grupo->PanelItens()->geometry();
    EXPECT_LE(queda.right(), form->width());
    EXPECT_LT(lado.right(), queda.left() + 1);
    // A panel in the middle opens to the right.
    T_MenuDinamicoItem *primeiro = menu->Items->Find(QStringLiteral("Menu largo 0"));
    T_MenuDinamicoItem *g2 = item(primeiro, QStringLiteral("Grupo"));
    item(g2, QStringLiteral("Tela"));
    g2->AbrirCadeia();
    EXPECT_GE(g2->PanelItens()->x(), primeiro->PanelItens()->geometry().right());
}

TEST_F(MenuDinamico, ADisabledItemIgnoresClicksButOpensOnHover)
{
    T_MenuDinamicoItem *cadastros = item(menu->Items, QStringLiteral("Cadastros"));
    T_MenuDinamicoItem *pessoas = item(cadastros, QStringLiteral("Pessoas"));
    T_MenuDinamicoItem *clientes = item(pessoas, QStringLiteral("Clientes"));
    int cliques = 0;
    pessoas->SetOnClick([&](QObject *) { ++cliques; });
    pessoas->SetEnabled(false);
    EXPECT_NE(pessoas->CorFont(), TPF_Interface::Cor(TPF_Interface::CoresSistema().CorFont));
    pessoas->ItemClick();
    EXPECT_EQ(cliques, 0);
    cadastros->OnMouseEnter(cadastros->PanelPrincipal());
    disparar(cadastros->TimerAbrir());
    pessoas->OnMouseEnter(pessoas->PanelPrincipal());
    disparar(pessoas->TimerAbrir());
    EXPECT_TRUE(pessoas->PanelItens()->isVisible());
    EXPECT_TRUE(clientes->PanelPrincipal()->isVisible());
    // Not yet added: the colours stay as they were made.
    auto *solto = new T_MenuDinamicoItem(form.get());
    const QColor antes = solto->CorFont();
    solto->SetEnabled(false);
    EXPECT_EQ(solto->CorFont(), antes);
}

TEST_F(MenuDinamico, TheCloseTickWaitsWhileTheChainIsSelected)
{
    T_MenuDinamicoItem *cadastros = item(menu->Items, QStringLiteral("Cadastros"));
    T_MenuDinamicoItem *clientes = item(cadastros, QStringLiteral("Clientes"));
    cadastros->OnMouseEnter(cadastros->PanelPrincipal());
    EXPECT_TRUE(cadastros->TimerAbrir()->Ativo());
    disparar(cadastros->TimerAbrir());
    EXPECT_FALSE(cadastros->TimerAbrir()->Ativo());
    ASSERT_TRUE(cadastros->PanelItens()->isVisible());
    EXPECT_TRUE(menu->Items->MenuAberto());
    // Leaving the entry for its drop-down: the drop-down selects the chain again.
    cadastros->OnMouseLeave(cadastros->PanelPrincipal());
    clientes->OnMouseEnter(clientes->PanelPrincipal());
    disparar(cadastros->TimerFechar());
    EXPECT_TRUE(cadastros->PanelItens()->isVisible());
    EXPECT_TRUE(cadastros->TimerFechar()->Ativo()); // keeps ticking
    // Leaving the drop-down altogether folds it away at the next tick.
    clientes->OnMouseLeave(clientes->PanelPrincipal());
    cadastros->OnMouseLeave(cadastros->PanelItens());
    disparar(cadastros->TimerFechar());
    EXPECT_FALSE(cadastros->PanelItens()->isVisible());
    EXPECT_FALSE(menu->Items->MenuAberto());
}

TEST_F(MenuDinamico, AClickFoldsTheMenuAndRunsTheHandlerWithTheItem)
{
    T_MenuDinamicoItem *cadastros = item(menu->Items, QStringLiteral("Cadastros"));
    T_MenuDinamicoItem *clientes = item(cadastros, QStringLiteral("Clientes"));
    QObject *recebido = nullptr;
    clientes->SetOnClick([&](QObject *s) { recebido = s; });
    clientes->AbrirCadeia();
    ASSERT_TRUE(cadastros->PanelItens()->isVisible());
    clientes->ItemClick();
    EXPECT_EQ(recebido, clientes);
    EXPECT_FALSE(cadastros->PanelItens()->isVisible());
}

TEST_F(MenuDinamico, AnIconOfABarEntryIsNeverShown)
{
    T_MenuDinamicoItem *cadastros = item(menu->Items, QStringLiteral("Cadastros"), QStringLiteral("x"));
    T_MenuDinamicoItem *clientes = item(cadastros, QStringLiteral("Clientes"), QStringLiteral("y"));
    clientes->AbrirCadeia();
    ASSERT_NE(cadastros->IconeLabel(), nullptr);
    EXPECT_FALSE(cadastros->IconeLabel()->isVisible());
    EXPECT_TRUE(clientes->IconeLabel()->isVisible());
}

} // namespace
