#include "platform/fmx/TSlidePageControl.h"
#include "platform/fmx/TTemporizador.h"

#include <QApplication>
#include <QMouseEvent>
#include <QPushButton>

#include <gtest/gtest.h>

namespace {

class TemporizadorPaginas : public TTemporizador
{
public:
    void Iniciar(int p) override { FAtivo = true, FIntervalo = p; }
    void Parar() override { FAtivo = false; }
    bool Ativo() const override { return FAtivo; }
    int Intervalo() const override { return FIntervalo; }
    bool FAtivo = false;
    int FIntervalo = 0;
};

// Three pages 600 wide; a clock and a timer the test moves by hand.
class SlidePagesTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        TTemporizador::SetFabrica([this](QObject *) {
            auto t = std::make_unique<TemporizadorPaginas>();
            Timer = t.get();
            return t;
        });
        TSlidePageControl::SetRelogio([this] { return Agora; });
        Pages = std::make_unique<TSlidePageControl>();
        Pages->resize(600, 400 + TSlidePageControl::kAlturaAbas);
        for (const char *c : {"Um", "Dois", "Tres"})
            Pages->AddPage(QLatin1String(c));
        Pages->OnChange = [this](QObject *) { ++Trocas; };
    }
    void TearDown() override
    {
        Pages.reset();
        TTemporizador::SetFabrica(nullptr);
        TSlidePageControl::SetRelogio(nullptr);
    }
    TSlidePageContainer *Ativa() const { return Pages->Container(Pages->ActivePageIndex()); }
    // A drag from (300, 200) by (dx, dy) released after ms milliseconds.
    void Arrastar(qreal dx, qreal dy, qint64 ms, bool soltar = true)
    {
        ASSERT_TRUE(Pages->BeginPointer(Ativa(), QPointF(300, 200), nullptr));
        Agora += ms;
        Pages->PointerMove(QPointF(300 + dx, 200 + dy), Qt::LeftButton);
        if (soltar)
            Pages->PointerUp();
    }
    // Runs the settle animation to its end.
    void Assentar()
    {
        for (int i = 0; i < 100 && Pages->Animating(); ++i) {
            Agora += 16;
            Timer->FAtivo = false;
            Pages->AnimationTimerTick();
        }
    }
    std::unique_ptr<TSlidePageControl> Pages;
    TemporizadorPaginas *Timer = nullptr;
    qint64 Agora = 1000;
    int Trocas = 0;
};

TEST_F(SlidePagesTest, ADragStartsOnlyWhenMainlyHorizontal)
{
    struct Caso
    {
        qreal Dx, Dy;
        bool Arrastando, Rastreando;
    } casos[] = {
        {-7, 0, false, true},    // below 8 px: nothing yet
        {-20, 10, true, true},   // horizontal: the page follows
        {-20, 20, false, false}, // 20 is not more than 1.15 x 20: left to the child
    };
    for (const Caso &c : casos) {
        Arrastar(c.Dx, c.Dy, 1000, false); // slow: a release springs back
        EXPECT_EQ(Pages->Dragging(), c.Arrastando) << c.Dx << "," << c.Dy;
        EXPECT_EQ(Pages->PointerDown(), c.Rastreando);
        if (c.Arrastando)
            EXPECT_EQ(Ativa()->x(), int(c.Dx));
        Pages->PointerUp();
        Assentar();
        EXPECT_EQ(Pages->ActivePageIndex(), 0);
        EXPECT_EQ(Ativa()->x(), 0);
    }
}

TEST_F(SlidePagesTest, ReleaseChangesPageByDistanceOrSpeed)
{
    struct Caso
    {
        const char *Nome;
        qreal Dx;
        qint64 Ms;
        int Pagina;
    } casos[] = {
        {"150 px: a quarter of 600", -150, 1000, 1},
        {"90 px in 100 ms: 900 px/s", -90, 100, 1},
        {"90 px in one second: springs back", -90, 1000, 0},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.Nome);
        Pages->SetActivePageIndex(0);
        Trocas = 0;
        Arrastar(c.Dx, 0, c.Ms);
        EXPECT_TRUE(Pages->Animating());
        Assentar();
        EXPECT_EQ(Pages->ActivePageIndex(), c.Pagina);
        EXPECT_EQ(Trocas, c.Pagina);
        EXPECT_EQ(Ativa()->x(), 0);
        EXPECT_TRUE(Ativa()->isVisibleTo(Pages.get()));
        for (int i = 0; i < Pages->PageCount(); ++i)
            EXPECT_EQ(Pages->Container(i)->isVisibleTo(Pages.get()), i == c.Pagina);
    }
}

TEST_F(SlidePagesTest, TheLastPageResistsAndSpringsBack)
{
    Pages->SetActivePageIndex(2);
    Arrastar(-100, 0, 50, false);
    EXPECT_EQ(Ativa()->x(), -18);
    Pages->PointerMove(QPointF(300 - 2000, 200), Qt::LeftButton);
    EXPECT_EQ(Ativa()->x(), -150) << "never more than a quarter of the width";
    Pages->PointerUp();
    Assentar();
    EXPECT_EQ(Pages->ActivePageIndex(), 2);
    EXPECT_EQ(Ativa()->x(), 0);
}

TEST_F(SlidePagesTest, HiddenAndDisabledTabsAreSkipped)
{
    Pages->Container(1)->TabVisible = false;
    Arrastar(-200, 0, 100);
    Assentar();
    EXPECT_EQ(Pages->ActivePageIndex(), 2);
    Pages->SetActivePageIndex(0);
    Pages->Container(1)->TabVisible = true;
    Pages->Container(1)->TabEnabled = false;
    Pages->Container(2)->TabEnabled = false;
    Arrastar(-200, 0, 100);
    EXPECT_EQ(Ativa()->x(), -36) << "no neighbour: resistance";
    Assentar();
    EXPECT_EQ(Pages->ActivePageIndex(), 0);
}

TEST_F(SlidePagesTest, ZeroDurationChangesAtOnceAndALostReleaseIsCancelled)
{
    Pages->SetAnimationDuration(0);
    Arrastar(-200, 0, 100);
    EXPECT_FALSE(Pages->Animating());
    EXPECT_EQ(Pages->ActivePageIndex(), 1);

    Arrastar(-60, 0, 10, false);
    Agora += 2499;
    Pages->AnimationTimerTick();
    EXPECT_TRUE(Pages->Dragging());
    Agora += 1;
    Pages->AnimationTimerTick();
    EXPECT_FALSE(Pages->PointerDown());
    EXPECT_EQ(Ativa()->x(), 0);
    EXPECT_EQ(Pages->ActivePageIndex(), 1);
}

TEST_F(SlidePagesTest, SettersKeepTheirValuesInRange)
{
    struct Caso
    {
        qreal Entrada, Limite, Duracao;
    } casos[] = {{qQNaN(), 0.22, 0.2}, {-1, 0, 0}, {9, 1, 5}, {0.5, 0.5, 0.5}};
    for (const Caso &c : casos) {
        Pages->SetSwipeThreshold(c.Entrada);
        Pages->SetAnimationDuration(c.Entrada);
        EXPECT_DOUBLE_EQ(Pages->SwipeThreshold(), c.Limite) << c.Entrada;
        EXPECT_DOUBLE_EQ(Pages->AnimationDuration(), c.Duracao) << c.Entrada;
    }
}

void mousePagina(QWidget *w, QEvent::Type t, QPointF p, Qt::MouseButton b, Qt::MouseButtons bs)
{
    QMouseEvent e(t, p, w->mapToGlobal(p), b, bs, Qt::NoModifier);
    QApplication::sendEvent(w, &e);
}

TEST_F(SlidePagesTest, APressOnAButtonFollowedByADragDoesNotClickIt)
{
    auto *botao = new QPushButton(QStringLiteral("Gravar"), Pages->Container(0));
    botao->setGeometry(10, 10, 200, 60);
    int cliques = 0;
    QObject::connect(botao, &QPushButton::clicked, [&] { ++cliques; });
    Pages->Loaded();
    Pages->show();

    mousePagina(botao, QEvent::MouseButtonPress, QPointF(20, 20), Qt::LeftButton, Qt::LeftButton);
    EXPECT_TRUE(Pages->PointerDown());
    mousePagina(botao, QEvent::MouseMove, QPointF(-30, 22), Qt::NoButton, Qt::LeftButton);
    EXPECT_TRUE(Pages->Dragging());
    EXPECT_FALSE(botao->isDown());
    EXPECT_TRUE(Pages->Container(0)->Capturado());
    mousePagina(Pages->Container(0), QEvent::MouseButtonRelease, QPointF(-20, 30), Qt::LeftButton, Qt::NoButton);
    EXPECT_EQ(cliques, 0);

    Assentar();
    Pages->SetActivePageIndex(0);
    mousePagina(botao, QEvent::MouseButtonPress, QPointF(20, 20), Qt::LeftButton, Qt::LeftButton);
    mousePagina(botao, QEvent::MouseButtonRelease, QPointF(20, 20), Qt::LeftButton, Qt::NoButton);
    EXPECT_EQ(cliques, 1) << "without a drag the button works as usual";
    EXPECT_FALSE(Pages->PointerDown());
}

} // namespace
