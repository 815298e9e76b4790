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
#include <QHeaderView>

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
    // The row sits in a strip of its own under the rows: no link covers a
    // cell, not even the right end of the last visible row.
    auto naFaixa = [g](const T_ButtonGridLink *l) {
        const QRect area = g->viewport()->geometry();
        return !l->geometry().intersects(area) && l->y() > area.bottom() && l->geometry().bottom() < g->height();
    };
    const QRect area = g->viewport()->geometry();
    EXPECT_EQ(share->geometry().right() + 1, area.right() + 1 - 3);
    EXPECT_LT(config->x(), share->x());
    EXPECT_LT(search->x(), config->x());
    for (const T_ButtonGridLink *l : {static_cast<T_ButtonGridLink *>(share), static_cast<T_ButtonGridLink *>(config),
                                      static_cast<T_ButtonGridLink *>(search)})
        EXPECT_TRUE(naFaixa(l)) << qPrintable(l->objectName());
    EXPECT_TRUE(share->isVisible());
    g->resize(400, 250);
    QCoreApplication::processEvents();
    EXPECT_TRUE(naFaixa(share));
    EXPECT_EQ(share->geometry().right() + 4, g->viewport()->geometry().right() + 1);
}

TEST_F(GridLinkTest, TheStripUnderTheRowsSurvivesTheHeadersLayoutAndScrollsToTheLastRow)
{
    TfCad_Grade form;
    for (int i = 1; i <= 40; ++i)
        form.Linha(i, QStringLiteral("Item %1").arg(i));
    form.show();
    const int alturaSemLinks = form.Grid->viewport()->height();
    T_ButtonGridLink::FinalizarComponentes(&form);
    QCoreApplication::processEvents();
    const int faixa = form.Grid->FaixaInferior();
    EXPECT_GT(faixa, 0);
    EXPECT_EQ(form.Grid->viewport()->height(), alturaSemLinks - faixa);
    // A column resize and a grid resize lay the headers out again: the
    // strip stays and the links stay in it.
    const T_LinkShowExportGrid *share = T_LinkShowExportGrid::getInstance(form.Grid);
    ASSERT_TRUE(share);
    form.Grid->horizontalHeader()->resizeSection(0, 90);
    form.Grid->resize(380, 180);
    QCoreApplication::processEvents();
    const QRect area = form.Grid->viewport()->geometry();
    EXPECT_GE(form.Grid->height() - 1 - area.bottom(), faixa);
    EXPECT_FALSE(share->geometry().intersects(area));
    // The last row scrolled into view ends above the strip, wholly visible.
    form.Grid->scrollToBottom();
    QCoreApplication::processEvents();
    const QModelIndex ultima = form.Grid->model()->index(39, 2);
    const QRect celula = form.Grid->visualRect(ultima);
    EXPECT_LE(celula.bottom(), form.Grid->viewport()->rect().bottom());
    const QRect celulaNaGrade(form.Grid->viewport()->mapTo(form.Grid, celula.topLeft()), celula.size());
    EXPECT_FALSE(share->geometry().intersects(celulaNaGrade));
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
