#include "core/config/GSysCfg.h"
#include "core/config/TSysCfg.h"
#include "core/config/TSysCfgGeral.h"
#include "core/config/TSysCfgGeralSecoes.h"
#include "platform/widgets/TContainers.h"
#include "ui/lookup/T_ButtonGridLink.h"
#include "ui/lookup/tests/GradeTeste.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QEvent>

using namespace grade_teste;

namespace {

class GridLinkTest : public GradeTest
{
protected:
    void SetUp() override
    {
        GradeTest::SetUp();
        modo = GSysCfg()->Geral()->CfgDefault()->ParametroConfiguraGrid;
    }
    void TearDown() override
    {
        GSysCfg()->Geral()->CfgDefault()->ParametroConfiguraGrid = modo;
        GradeTest::TearDown();
    }
    static TDBGrid *novaGrid(QWidget *pDono, int pNumero, int pTag = 0)
    {
        auto *g = new TDBGrid(pDono);
        g->setObjectName(QStringLiteral("DBGrid%1").arg(pNumero));
        g->SetTag(pTag);
        return g;
    }
    static int links(const TDBGrid *g) { return g->findChildren<T_ButtonGridLink *>().size(); }
    TConfiguraGrid modo{};
};

TEST_F(GridLinkTest, NineGridsGetTheirLinksInBatchesOfFourAfterTheWait)
{
    QWidget form;
    QList<TDBGrid *> grids;
    for (int i = 1; i <= 9; ++i)
        grids << novaGrid(&form, i);
    T_ButtonGridLink::CreateComponentsTask(&form);
    T_ButtonGridLink::CreateComponentsTask(&form); // scheduled once
    ASSERT_EQ(esperas, QList<int>{1000});
    ASSERT_TRUE(Passo()); // the wait ends: first batch
    auto comLinks = [&] { return std::count_if(grids.begin(), grids.end(), [](TDBGrid *g) { return links(g) > 0; }); };
    EXPECT_EQ(comLinks(), 4);
    TGridLinkFormState *estado = TGridLinkFormState::De(&form);
    EXPECT_TRUE(estado->FPendente);
    ASSERT_TRUE(Passo());
    EXPECT_EQ(comLinks(), 8);
    ASSERT_TRUE(Passo());
    EXPECT_EQ(comLinks(), 9);
    EXPECT_FALSE(Passo());
    EXPECT_EQ(esperas, (QList<int>{1000, 0, 0}));
    EXPECT_TRUE(estado->FConcluido);
    EXPECT_FALSE(estado->FPendente);
    T_ButtonGridLink::CreateComponentsTask(&form); // complete: never again
    EXPECT_FALSE(Passo());
}

TEST_F(GridLinkTest, TheGridTagAndTheSettingDecideWhichLinksAGridGets)
{
    struct Caso
    {
        int tag;
        TConfiguraGrid modo;
        bool share, config, search;
    };
    const QList<Caso> casos{
        {0, TConfiguraGrid::TSimConfiguraGrid, true, true, true},
        {-700, TConfiguraGrid::TSimConfiguraGrid, true, true, true},
        {5, TConfiguraGrid::TSimConfiguraGrid, true, false, true},
        {-1, TConfiguraGrid::TSimConfiguraGrid, false, false, false},
        {0, TConfiguraGrid::TNaoConfiguraGrid, true, false, true},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.tag);
        GSysCfg()->Geral()->CfgDefault()->ParametroConfiguraGrid = c.modo;
        QWidget form;
        TDBGrid *g = novaGrid(&form, 1, c.tag);
        T_ButtonGridLink::FinalizarComponentes(&form);
        EXPECT_EQ(T_LinkShowExportGrid::getInstance(g) != nullptr, c.share);
        EXPECT_EQ(T_LinkGridConfig::getInstance(g) != nullptr, c.config);
        EXPECT_EQ(T_LinkSearchGridDB::getInstance(g) != nullptr, c.search);
        for (T_ButtonGridLink *l : g->findChildren<T_ButtonGridLink *>())
            EXPECT_EQ(l->Tag(), -703);
    }
}

TEST_F(GridLinkTest, LinksSitInTheCornerShareRightmostAndFollowTheGrid)
{
    QWidget form;
    form.resize(600, 400);
    TDBGrid *g = novaGrid(&form, 1);
    g->setGeometry(0, 0, 300, 200);
    form.show();
    T_ButtonGridLink::FinalizarComponentes(&form);
    T_LinkShowExportGrid *share = T_LinkShowExportGrid::getInstance(g);
    T_LinkGridConfig *config = T_LinkGridConfig::getInstance(g);
    T_LinkSearchGridDB *search = T_LinkSearchGridDB::getInstance(g);
    ASSERT_TRUE(share && config && search);
    EXPECT_EQ(share->toolTip(), QStringLiteral("Compartilhar"));
    EXPECT_EQ(config->toolTip(), QStringLiteral("Configuração"));
    EXPECT_EQ(search->toolTip(), QStringLiteral("Localizar"));
    const QRect area = g->viewport()->geometry();
    EXPECT_EQ(share->geometry().right() + 1, area.right() + 1 - 3);
    EXPECT_LT(config->x(), share->x());
    EXPECT_LT(search->x(), config->x());
    EXPECT_EQ(share->geometry().bottom(), area.bottom());
    EXPECT_TRUE(share->isVisible());
    g->resize(400, 250);
    QCoreApplication::processEvents();
    EXPECT_EQ(share->geometry().bottom(), g->viewport()->geometry().bottom());
    EXPECT_EQ(share->geometry().right() + 4, g->viewport()->geometry().right() + 1);
}

TEST_F(GridLinkTest, AFormClosedDuringTheWaitGetsNoLinksAndRaisesNothing)
{
    auto *form = new QWidget;
    novaGrid(form, 1);
    T_ButtonGridLink::CreateComponentsTask(form);
    delete form;
    EXPECT_NO_THROW(while (Passo()) {});
}

TEST_F(GridLinkTest, GridsInsideFramesGetLinksAndCompletionStopsAQueuedBatch)
{
    QWidget form;
    auto *frame = new TFrame(&form);
    TDBGrid *dentro = novaGrid(frame, 1);
    TDBGrid *fora = novaGrid(&form, 2);
    T_ButtonGridLink::CreateComponentsTask(&form);
    T_ButtonGridLink::FinalizarComponentes(&form);
    EXPECT_EQ(links(dentro), 3);
    EXPECT_EQ(links(fora), 3);
    while (Passo()) {
    }
    EXPECT_EQ(links(dentro), 3); // never a second set
}

TEST_F(GridLinkTest, AFreedLinkLeavesTheRegistry)
{
    QWidget form;
    TDBGrid *g = novaGrid(&form, 1);
    T_ButtonGridLink::FinalizarComponentes(&form);
    TGridLinkFormState *estado = TGridLinkFormState::De(&form);
    EXPECT_EQ(estado->Quantidade(), 3);
    delete T_LinkSearchGridDB::getInstance(g);
    EXPECT_EQ(estado->Quantidade(), 2);
    EXPECT_EQ(T_LinkSearchGridDB::getInstance(g), nullptr);
}

TEST_F(GridLinkTest, TheLegendLinkStaysHiddenUntilAScreenAsksForIt)
{
    QWidget form;
    TDBGrid *g = novaGrid(&form, 1);
    form.show();
    auto *ajuda = new T_GridlinkHelp(g);
    EXPECT_FALSE(ajuda->isVisible());
    EXPECT_EQ(T_GridlinkHelp::getInstance(g), ajuda);
    int chamadas = 0;
    ajuda->setOnHelp([&](QObject *) { ++chamadas; });
    EXPECT_TRUE(ajuda->isVisible());
    QEvent entra(QEvent::Enter), sai(QEvent::Leave);
    QCoreApplication::sendEvent(ajuda, &entra);
    QCoreApplication::sendEvent(ajuda, &sai);
    EXPECT_EQ(chamadas, 2);
}

} // namespace
