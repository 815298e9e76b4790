#include "platform/fmx/TFmxControles.h"
#include "platform/fmx/TKelvorFMXListView.h"
#include "platform/fmx/TTemporizador.h"

#include <QApplication>
#include <QBoxLayout>
#include <QMouseEvent>
#include <QPointer>
#include <QWheelEvent>

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

// Timers that fire only when a test says so.
class TemporizadorFalso : public TTemporizador
{
public:
    void Iniciar(int pIntervalo) override
    {
        FIntervalo = pIntervalo;
        FAtivo = true;
        ++Inicios;
    }
    void Parar() override { FAtivo = false; }
    bool Ativo() const override { return FAtivo; }
    int Intervalo() const override { return FIntervalo; }
    void Disparar()
    {
        FAtivo = false;
        if (AoDisparar)
            AoDisparar();
    }
    int Inicios = 0;

private:
    bool FAtivo = false;
    int FIntervalo = 0;
};

// A row: a label with the row number and a button.
class Linha : public TViewGroup
{
public:
    explicit Linha(QWidget *pai) : TViewGroup(pai), Rotulo(new TTextView(QString(), this)), Botao(new TButtonView(QStringLiteral("+"), this))
    {
        auto *l = new QHBoxLayout(this);
        l->setContentsMargins(0, 0, 0, 0);
        l->addWidget(Rotulo, 1);
        l->addWidget(Botao);
        Botao->setFixedWidth(40);
    }
    TTextView *Rotulo;
    TButtonView *Botao;
};

class Adaptador : public TListAdapterBase
{
public:
    explicit Adaptador(int n) : Linhas(n) {}
    int GetCount() override
    {
        ++Contagens;
        return Linhas;
    }
    QWidget *GetView(int i, QWidget *reciclada, QWidget *pai) override
    {
        ++Vinculos;
        auto *v = dynamic_cast<Linha *>(reciclada);
        if (!v) {
            v = new Linha(pai);
            ++Criadas;
            v->Botao->OnClick = [this, v](QObject *) {
                Cliques << v->Rotulo->Text();
                if (AoClicar)
                    AoClicar();
            };
        }
        v->Rotulo->SetText(QString::number(i));
        return v;
    }
    int ItemDefaultHeight() override { return 40; }
    int Linhas;
    int Contagens = 0;
    int Vinculos = 0;
    int Criadas = 0;
    QStringList Cliques;
    std::function<void()> AoClicar;
};

// Pages of 100 rows up to 300, asking for more past 70% of what is loaded.
class AdaptadorPaginado : public Adaptador, public IKelvorIncrementalListAdapter
{
public:
    AdaptadorPaginado() : Adaptador(100) {}
    bool NeedsMoreItems(int ultima) override { return Linhas < 300 && ultima >= Linhas - 30; }
    void LoadMoreItems() override
    {
        ++Carregamentos;
        Linhas += 100;
        NotifyDataChanged();
    }
    int Carregamentos = 0;
};

class ListViewTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        TTemporizador::SetFabrica([this](QObject *) {
            auto t = std::make_unique<TemporizadorFalso>();
            Timers.push_back(t.get());
            return t;
        });
        Janela = std::make_unique<QWidget>();
        Lista = new TKelvorFMXListView(Janela.get());
        Lista->setGeometry(0, 0, 300, 400);
        Janela->resize(300, 400);
        Janela->show();
    }
    void TearDown() override
    {
        Janela.reset();
        TTemporizador::SetFabrica(nullptr);
    }
    TemporizadorFalso &Wheel() { return static_cast<TemporizadorFalso &>(Lista->WheelRebuildTimer()); }
    TemporizadorFalso &Prefetch() { return static_cast<TemporizadorFalso &>(Lista->PrefetchTimer()); }
    Linha *View(int i) { return dynamic_cast<Linha *>(Lista->ItemView(i)); }

    // A real mouse event on a widget inside the list.
    static void Mouse(QWidget *w, QEvent::Type tipo, QPointF local, Qt::MouseButtons botoes)
    {
        QMouseEvent e(tipo, local, w->mapToGlobal(local), tipo == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton,
                      botoes, Qt::NoModifier);
        QApplication::sendEvent(w, &e);
    }
    // Press on the label of row i, move by (dx, dy), release there.
    void Toque(int linha, QPointF desvio, int linhaSoltura = -1)
    {
        QWidget *alvo = View(linha)->Rotulo;
        const QPointF inicio(20, 20);
        Mouse(alvo, QEvent::MouseButtonPress, inicio, Qt::LeftButton);
        Mouse(alvo, QEvent::MouseMove, inicio + desvio, Qt::LeftButton);
        QPointF fim = inicio + desvio;
        if (linhaSoltura >= 0)
            fim = alvo->mapFrom(Lista->viewport(), QPointF(20, linhaSoltura * 41 + 20 - Lista->Posicao()));
        Mouse(alvo, QEvent::MouseButtonRelease, fim, Qt::NoButton);
    }

    std::vector<TemporizadorFalso *> Timers;
    std::unique_ptr<QWidget> Janela;
    TKelvorFMXListView *Lista = nullptr;
};

TEST_F(ListViewTest, ScrollingTenThousandRowsReusesTheViewsOfTheRowsThatLeftTheScreen)
{
    Adaptador a(10000);
    Lista->SetAdapter(&a);
    const int visiveis = Lista->LastVisibleIndex() - Lista->FirstVisibleIndex() + 1;
    EXPECT_EQ(visiveis, 10); // 400 px of 40 px rows and 1 px dividers
    int pico = Lista->ViewsCriadas();
    for (int y = 0; y < 10000 * 41; y += 97) {
        Lista->SetPosicao(y);
        pico = qMax(pico, Lista->ViewsCriadas());
        // Every visible row shows its own number.
        for (int i = Lista->FirstVisibleIndex(); i <= Lista->LastVisibleIndex(); ++i)
            ASSERT_EQ(View(i)->Rotulo->Text(), QString::number(i)) << "at " << y;
    }
    EXPECT_EQ(Lista->LastVisibleIndex(), 9999);
    EXPECT_LE(pico, visiveis + 1);
    EXPECT_EQ(a.Criadas, pico);
    EXPECT_EQ(Lista->ViewsCriadas(), int(Lista->Container()->findChildren<Linha *>(Qt::FindDirectChildrenOnly).size()));
}

TEST_F(ListViewTest, APressMovedUpToTheThresholdClicksAndABitMoreScrollsWithoutClicking)
{
    Adaptador a(100);
    Lista->SetAdapter(&a);
    QList<int> clicadas;
    Lista->OnItemClick = [&](QObject *, int i, QWidget *) { clicadas << i; };
    struct Caso
    {
        QPointF Desvio;
        bool Clica;
        int Posicao; // after the release, from 200
    };
    for (const Caso &c : {Caso{{0, 8}, true, 200}, Caso{{8, -8}, true, 200}, Caso{{0, 8.5}, false, 191},
                          Caso{{-8.5, 0}, false, 200}}) {
        Lista->SetPosicao(200);
        clicadas.clear();
        Toque(6, c.Desvio);
        EXPECT_EQ(std::vector<int>(clicadas.begin(), clicadas.end()), c.Clica ? std::vector<int>{6} : std::vector<int>{}) << c.Desvio.x() << "," << c.Desvio.y();
        EXPECT_EQ(Lista->Posicao(), c.Posicao) << c.Desvio.x() << "," << c.Desvio.y();
    }
    // A drag upwards past the threshold scrolls by what it moved; the list's
    // own pointer events see the press, the drag and the release.
    QStringList ponteiro;
    Lista->OnMouseDown = [&](QObject *, Qt::MouseButton, const QPointF &) { ponteiro << QStringLiteral("down"); };
    Lista->OnMouseMove = [&](QObject *, const QPointF &) { ponteiro << QStringLiteral("move"); };
    Lista->OnMouseUp = [&](QObject *, Qt::MouseButton, const QPointF &) { ponteiro << QStringLiteral("up"); };
    Lista->SetPosicao(100);
    Toque(4, {0, -30});
    EXPECT_EQ(Lista->Posicao(), 130);
    EXPECT_EQ(ponteiro, (QStringList{QStringLiteral("down"), QStringLiteral("move"), QStringLiteral("up")}));
    ponteiro.clear();
    Toque(4, {0, 3});
    EXPECT_EQ(ponteiro, (QStringList{QStringLiteral("down"), QStringLiteral("up")})) << "no move before the drag";
    // Released over another row: no click.
    Lista->SetPosicao(0);
    clicadas.clear();
    Toque(1, {0, 0}, 3);
    EXPECT_TRUE(clicadas.isEmpty());
}

TEST_F(ListViewTest, AButtonInARowRunsItsClickThenTheRowButtonEventAndALabelTapIsARowTap)
{
    Adaptador a(20);
    Lista->SetAdapter(&a);
    QStringList eventos;
    Lista->OnItemClick = [&](QObject *, int i, QWidget *v) {
        eventos << QStringLiteral("linha %1 %2").arg(i).arg(v == Lista->ItemView(i));
    };
    Lista->OnItemClickEx = [&](QObject *, int i, QWidget *alvo) {
        eventos << QStringLiteral("botao %1 %2").arg(i).arg(alvo == View(i)->Botao);
    };
    a.AoClicar = [&] { eventos << QStringLiteral("clique"); };
    QWidget *botao = View(3)->Botao;
    Mouse(botao, QEvent::MouseButtonPress, {10, 10}, Qt::LeftButton);
    Mouse(botao, QEvent::MouseButtonRelease, {10, 10}, Qt::NoButton);
    EXPECT_EQ(eventos, (QStringList{QStringLiteral("clique"), QStringLiteral("botao 3 1")}));
    EXPECT_EQ(a.Cliques, QStringList{QStringLiteral("3")});

    eventos.clear();
    // The label was taken out of hit tests: the row itself gets the press.
    EXPECT_TRUE(View(5)->Rotulo->testAttribute(Qt::WA_TransparentForMouseEvents));
    QWidget *linha = View(5);
    Mouse(linha, QEvent::MouseButtonPress, {20, 10}, Qt::LeftButton);
    Mouse(linha, QEvent::MouseButtonRelease, {20, 10}, Qt::NoButton);
    EXPECT_EQ(eventos, QStringList{QStringLiteral("linha 5 1")});
}

TEST_F(ListViewTest, AButtonHandlerThatFreesTheFormStopsTheChain)
{
    auto *form = new QWidget;
    auto *lista = new TKelvorFMXListView(form);
    lista->setGeometry(0, 0, 300, 400);
    form->show();
    Adaptador a(20);
    lista->SetAdapter(&a);
    bool ex = false;
    lista->OnItemClickEx = [&](QObject *, int, QWidget *) { ex = true; };
    QPointer<QWidget> vigia(form);
    a.AoClicar = [&] { delete form; };
    auto *linha = dynamic_cast<Linha *>(lista->ItemView(2));
    const QPointF ponto = linha->Botao->mapTo(lista->viewport(), QPointF(10, 10));
    lista->MouseDown(Qt::LeftButton, ponto, linha->Botao);
    lista->MouseUp(Qt::LeftButton, ponto);
    EXPECT_TRUE(vigia.isNull());
    EXPECT_FALSE(ex);
}

TEST_F(ListViewTest, ANegativeDragThresholdIsStoredAsZero)
{
    Lista->SetMouseDragThreshold(-3);
    EXPECT_EQ(Lista->MouseDragThreshold(), 0);
    Lista->SetMouseDragThreshold(12.5);
    EXPECT_EQ(Lista->MouseDragThreshold(), 12.5);
}

TEST_F(ListViewTest, ABurstOfWheelStepsRebuildsOnce120msAfterTheLastAndShiftedStepsNever)
{
    Adaptador a(500);
    Lista->SetAdapter(&a);
    auto roda = [&](Qt::KeyboardModifiers mods) {
        QWheelEvent e(QPointF(50, 50), Lista->viewport()->mapToGlobal(QPointF(50, 50)), QPoint(), QPoint(0, -120),
                      Qt::NoButton, mods, Qt::NoScrollPhase, false);
        QApplication::sendEvent(Lista->viewport(), &e);
    };
    const int criadasAntes = a.Criadas;
    for (int i = 0; i < 5; ++i)
        roda(Qt::NoModifier);
    EXPECT_TRUE(Wheel().Ativo());
    EXPECT_EQ(Wheel().Intervalo(), 120);
    EXPECT_EQ(Wheel().Inicios, 5); // restarted by each step: it fires after the last
    EXPECT_GT(Lista->Posicao(), 0);
    const int vinculosAntes = a.Vinculos;
    Wheel().Disparar();
    // One rebuild: the visible rows bound again, the recycled views dropped.
    EXPECT_EQ(a.Vinculos - vinculosAntes, Lista->LastVisibleIndex() - Lista->FirstVisibleIndex() + 1);
    EXPECT_FALSE(Wheel().Ativo());
    EXPECT_GE(a.Criadas, criadasAntes);

    Wheel().Inicios = 0;
    roda(Qt::ShiftModifier);
    EXPECT_EQ(Wheel().Inicios, 0);
}

TEST_F(ListViewTest, SwitchingOptimisationOffGivesEveryControlItsOwnFlagsBack)
{
    Adaptador a(30);
    Lista->SetAutoOptimizeItemControls(false);
    Lista->SetAdapter(&a);
    Linha *l = View(1);
    l->Rotulo->setFocusPolicy(Qt::ClickFocus);
    l->setFocusPolicy(Qt::StrongFocus);
    struct Flags
    {
        bool HitTest;
        Qt::FocusPolicy Foco;
        bool operator==(const Flags &) const = default;
    };
    auto flags = [](QWidget *w) { return Flags{!w->testAttribute(Qt::WA_TransparentForMouseEvents), w->focusPolicy()}; };
    const Flags linha = flags(l), rotulo = flags(l->Rotulo), botao = flags(l->Botao);

    Lista->SetAutoOptimizeItemControls(true);
    EXPECT_EQ(l->focusPolicy(), Qt::NoFocus);
    EXPECT_TRUE(l->Rotulo->testAttribute(Qt::WA_TransparentForMouseEvents));
    EXPECT_TRUE(flags(l->Botao) == botao) << "a button is not decorative";
    EXPECT_GT(Lista->ControlesOtimizados(), 0);

    Lista->SetAutoOptimizeItemControls(false);
    EXPECT_TRUE(flags(l) == linha);
    EXPECT_TRUE(flags(l->Rotulo) == rotulo);
    EXPECT_EQ(Lista->ControlesOtimizados(), 0);
}

TEST_F(ListViewTest, APagingAdapterIsAskedForTheNextPageOnceWhenRow70IsTheLastVisible)
{
    AdaptadorPaginado a;
    Lista->SetAdapter(&a);
    Lista->RolarAteUltimaVisivel(69);
    EXPECT_EQ(Lista->LastVisibleIndex(), 69);
    EXPECT_FALSE(Prefetch().Ativo());
    Lista->RolarAteUltimaVisivel(70);
    EXPECT_EQ(Lista->LastVisibleIndex(), 70);
    ASSERT_TRUE(Prefetch().Ativo());
    EXPECT_EQ(Prefetch().Intervalo(), 1);
    Prefetch().Disparar();
    EXPECT_EQ(a.Carregamentos, 1);
    EXPECT_EQ(Lista->Count(), 200);
    EXPECT_FALSE(Prefetch().Ativo());
}

} // namespace
