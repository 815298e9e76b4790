#include "platform/widgets/TContainers.h"
#include "platform/widgets/TEdits.h"
#include "ui/TComponentes.h"
#include "ui/TPF_Interface.h"
#include "ui/dialogs/TFocusForcado.h"
#include "ui/dialogs/TOtr_ScrollBar.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>
#include <QWheelEvent>

namespace {

// A form that counts the wheel events its own handler receives.
class FormRoda : public QWidget
{
public:
    int rodas = 0;
    int ultimoDelta = 0;

protected:
    void wheelEvent(QWheelEvent *e) override
    {
        ++rodas;
        ultimoDelta = e->angleDelta().y();
    }
};

QScrollArea *caixaAlta(QWidget *pPai, const QRect &pGeometria)
{
    auto *caixa = new QScrollArea(pPai);
    caixa->setGeometry(pGeometria);
    auto *conteudo = new QWidget;
    conteudo->resize(pGeometria.width() - 30, 2000);
    caixa->setWidget(conteudo);
    caixa->verticalScrollBar()->setValue(500);
    return caixa;
}

void rodar(QWidget *pAlvo, const QPoint &pGlobal, int pDelta)
{
    QWheelEvent e(pAlvo->mapFromGlobal(QPointF(pGlobal)), QPointF(pGlobal), QPoint(), QPoint(0, pDelta), Qt::NoButton,
                  Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(pAlvo, &e);
}

class ScrollBarTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        form.resize(600, 400);
        caixa = caixaAlta(&form, QRect(10, 10, 200, 150));
        paginas = new TRzPageControl(&form);
        paginas->setGeometry(250, 10, 300, 300);
        TRzTabSheet *primeira = paginas->AddPage(QStringLiteral("Pag1"), QStringLiteral("Um"));
        TRzTabSheet *segunda = paginas->AddPage(QStringLiteral("Pag2"), QStringLiteral("Dois"));
        naPrimeira = caixaAlta(primeira, QRect(0, 0, 250, 200));
        naSegunda = caixaAlta(segunda, QRect(0, 0, 250, 200));
        form.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
        roda = new TOtr_ScrollBar(&form);
    }
    QPoint centro(QWidget *w) const { return w->mapToGlobal(w->rect().center()); }

    FormRoda form;
    QScrollArea *caixa = nullptr;
    TRzPageControl *paginas = nullptr;
    QScrollArea *naPrimeira = nullptr;
    QScrollArea *naSegunda = nullptr;
    TOtr_ScrollBar *roda = nullptr;
};

TEST_F(ScrollBarTest, OneNotchMovesTheBoxUnderThePointerFifteenPixelsAndTheFormStillHearsIt)
{
    struct Caso
    {
        int delta;
        int esperado;
    };
    // Away from the user scrolls up; a fraction of a step is cut.
    for (const Caso c : {Caso{120, 485}, Caso{-120, 515}, Caso{240, 470}, Caso{60, 493}, Caso{-4, 500}}) {
        SCOPED_TRACE(c.delta);
        caixa->verticalScrollBar()->setValue(500);
        const int antes = form.rodas;
        rodar(caixa->viewport(), centro(caixa), c.delta);
        EXPECT_EQ(caixa->verticalScrollBar()->value(), c.esperado);
        EXPECT_EQ(form.rodas, antes + 1);
        EXPECT_EQ(form.ultimoDelta, c.delta);
    }
}

TEST_F(ScrollBarTest, TheEdgesOfTheBoxCountLeftAndTopInsideRightAndBottomOutside)
{
    const QPoint canto = caixa->mapToGlobal(QPoint(0, 0));
    struct Caso
    {
        QPoint ponto;
        bool rola;
    };
    const Caso casos[] = {{canto, true},
                          {canto + QPoint(199, 149), true},
                          {canto + QPoint(200, 10), false},
                          {canto + QPoint(10, 150), false}};
    for (const Caso &c : casos) {
        caixa->verticalScrollBar()->setValue(500);
        roda->OnMouseWheel(120, c.ponto);
        EXPECT_EQ(caixa->verticalScrollBar()->value(), c.rola ? 485 : 500);
    }
}

TEST_F(ScrollBarTest, ABoxOnAHiddenTabPageIsNotScrolledEvenUnderThePointer)
{
    paginas->SetActivePageIndex(0);
    const QPoint ponto = centro(naPrimeira);
    roda->OnMouseWheel(120, ponto);
    EXPECT_EQ(naPrimeira->verticalScrollBar()->value(), 485);
    EXPECT_EQ(naSegunda->verticalScrollBar()->value(), 500);

    paginas->SetActivePageIndex(1);
    rodar(&form, ponto, 120);
    EXPECT_EQ(naSegunda->verticalScrollBar()->value(), 485);
    EXPECT_EQ(naPrimeira->verticalScrollBar()->value(), 485);
}

TEST_F(ScrollBarTest, AWheelOverNoBoxScrollsNothingAndReachesTheFormsHandler)
{
    const int antes = form.rodas;
    rodar(&form, form.mapToGlobal(QPoint(100, 300)), 120);
    EXPECT_EQ(form.rodas, antes + 1);
    for (QScrollArea *c : {caixa, naPrimeira, naSegunda})
        EXPECT_EQ(c->verticalScrollBar()->value(), 500);
}

TEST(ScrollBarPipeline, TheSetupGivesEachFormOneWheelComponentThatKnowsItsBoxes)
{
    QWidget form;
    auto *caixa = new QScrollArea(&form);
    TPF_Interface::SetupInterface(&form);
    TPF_Interface::SetupInterface(&form, [] {
        TCoresSistema c = TPF_Interface::CoresSistema();
        c.CorFocoEdit = 0x0A0B0C;
        return c;
    }());
    const QList<TOtr_ScrollBar *> rodas = form.findChildren<TOtr_ScrollBar *>(Qt::FindDirectChildrenOnly);
    ASSERT_EQ(rodas.size(), 1);
    EXPECT_EQ(rodas.first()->objectName(), QStringLiteral("FScrollMouse"));
    ASSERT_EQ(rodas.first()->Caixas().size(), 1);
    EXPECT_EQ(rodas.first()->Caixas().first(), caixa);
}

TEST(FocusForcado, TheForcedFocusArrivesThroughTheFormsEventAndTheHookIsInstalledOnce)
{
    QWidget form;
    auto *primeiro = new TEdit(&form);
    auto *segundo = new TEdit(&form);
    segundo->move(0, 40);
    form.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    primeiro->setFocus();
    TPF_Interface::SetForcarFocus(segundo);
    // The focus moves when the event is delivered, not inside the call.
    EXPECT_FALSE(segundo->hasFocus());
    EXPECT_TRUE(QTest::qWaitFor([&] { return segundo->hasFocus(); }));
    TPF_Interface::SetForcarFocus(primeiro);
    EXPECT_TRUE(QTest::qWaitFor([&] { return primeiro->hasFocus(); }));
    EXPECT_EQ(form.findChildren<TOtr_FocusForcado *>().size(), 1);
    EXPECT_EQ(form.findChildren<TOtr_FocusForcado *>().first()->objectName(), QStringLiteral("FocusForcado1"));
}

TEST(FocusForcado, OtherEventsStillReachTheForm)
{
    QWidget form;
    TFocusForcado::setFocusForcado(&form);
    form.resize(123, 45);
    form.show();
    EXPECT_EQ(form.size(), QSize(123, 45));
    form.hide();
    EXPECT_FALSE(form.isVisible());
}

} // namespace
