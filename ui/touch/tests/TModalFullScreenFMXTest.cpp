#include "core/types/Constante.h"
#include "core/types/TIniFile.h"
#include "platform/fmx/TTemporizador.h"
#include "ui/touch/TModalTecladoTouchRetratilFMX.h"

#include <QApplication>
#include <QGraphicsDropShadowEffect>
#include <QHBoxLayout>
#include <QPropertyAnimation>
#include <QTemporaryDir>
#include <QTimer>

#include <gtest/gtest.h>

namespace {

class TemporizadorModal : public TTemporizador
{
public:
    void Iniciar(int p) override { FAtivo = true, FIntervalo = p; }
    void Parar() override { FAtivo = false; }
    bool Ativo() const override { return FAtivo; }
    int Intervalo() const override { return FIntervalo; }
    void Disparar()
    {
        FAtivo = false;
        if (AoDisparar)
            AoDisparar();
    }
    bool FAtivo = false;
    int FIntervalo = 0;
};

void terminarSlide(QPropertyAnimation *a)
{
    a->setCurrentTime(a->duration());
}

class DialogoDeslizante : public TModalFullScreenFMX
{
public:
    DialogoDeslizante()
    {
        auto *conteudo = new TViewGroup(this);
        conteudo->setObjectName(QStringLiteral("ScaledLayout1"));
        Sombra = new QGraphicsDropShadowEffect(conteudo);
        conteudo->setGraphicsEffect(Sombra);
        auto *outro = new TViewGroup(conteudo);
        Apagado = new QGraphicsDropShadowEffect(outro);
        Apagado->setEnabled(false);
        outro->setGraphicsEffect(Apagado);
    }
    QGraphicsEffect *Sombra;
    QGraphicsEffect *Apagado;
    int Aberturas = 0;

protected:
    void AoConcluirAbertura() override { ++Aberturas; }
};

class DialogoTeclado : public TModalTecladoTouchRetratilFMX
{
public:
    DialogoTeclado()
    {
        auto *conteudo = new TViewGroup(this);
        conteudo->setObjectName(QStringLiteral("ScaledLayout1"));
        auto *raiz = new QVBoxLayout(conteudo);
        Container = new TViewGroup(conteudo);
        auto *linha = new QHBoxLayout(Container);
        Card = new TViewGroup(Container);
        linha->addWidget(Card, 1);
        raiz->addWidget(Container);
        Loaded();
    }
    TViewGroup *Container;
    TViewGroup *Card;

protected:
    QWidget *CardEditorTeclado() const override { return Card; }
    TViewGroup *ContainerTeclado() const override { return Container; }
};

class ModalFullScreenTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        TTemporizador::SetFabrica([this](QObject *) {
            auto t = std::make_unique<TemporizadorModal>();
            Timers.push_back(t.get());
            return t;
        });
        ASSERT_TRUE(Pasta.isValid());
        Antiga = PathSistema();
        SetPathSistema(Pasta.path() + QStringLiteral("/maquina/"));
    }
    void TearDown() override
    {
        TTemporizador::SetFabrica(nullptr);
        SetPathSistema(Antiga);
    }
    // Shows d and lets the slide-in start (the one-shot open timer).
    void Abrir(TModalFullScreenFMX &d)
    {
        d.show();
        ASSERT_FALSE(Timers.empty());
        Timers.back()->Disparar();
    }
    std::vector<TemporizadorModal *> Timers;
    QTemporaryDir Pasta;
    QString Antiga;
};

TEST_F(ModalFullScreenTest, SlidesInFromTheRightWithEffectsOffOnlyDuringTheSlide)
{
    DialogoDeslizante d;
    d.show();
    QWidget *host = d.AnimationHost();
    EXPECT_EQ(host->x(), d.width()) << "waits off the right edge until the next loop turn";
    Timers.back()->Disparar();
    EXPECT_FALSE(d.Sombra->isEnabled());
    EXPECT_TRUE(host->testAttribute(Qt::WA_TransparentForMouseEvents));
    terminarSlide(d.OpenAnimation());
    EXPECT_EQ(host->x(), 0);
    EXPECT_TRUE(d.Sombra->isEnabled());
    EXPECT_FALSE(d.Apagado->isEnabled()) << "an effect already off stays off";
    EXPECT_EQ(d.Aberturas, 1);

    d.FecharComAnimacao(QDialog::Accepted);
    EXPECT_FALSE(d.Sombra->isEnabled());
    terminarSlide(d.CloseAnimation());
    EXPECT_TRUE(d.Sombra->isEnabled());
    EXPECT_FALSE(d.Apagado->isEnabled());
    EXPECT_EQ(host->x(), d.width());
}

TEST_F(ModalFullScreenTest, TwoQuickClosesGiveOneResult)
{
    DialogoDeslizante d;
    std::vector<int> resultados;
    d.OnCloseRequest = [&](QObject *, int r) { resultados.push_back(r); };
    Abrir(d);
    terminarSlide(d.OpenAnimation());
    d.FecharComAnimacao(QDialog::Rejected);
    d.FecharComAnimacao(QDialog::Accepted);
    terminarSlide(d.CloseAnimation());
    EXPECT_EQ(resultados, std::vector<int>{QDialog::Rejected});
    EXPECT_TRUE(d.isVisible()) << "with OnCloseRequest the handler decides";
}

TEST_F(ModalFullScreenTest, WithoutOnCloseRequestTheResultEndsTheModalLoop)
{
    TModalFullScreenFMX::DuracaoAbertura = 0;
    TModalFullScreenFMX::DuracaoFechamento = 0;
    DialogoDeslizante d;
    QTimer::singleShot(0, &d, [&] {
        Timers.back()->Disparar();
        d.FecharComAnimacao(QDialog::Accepted);
    });
    EXPECT_EQ(d.exec(), QDialog::Accepted);
    TModalFullScreenFMX::DuracaoAbertura = 200;
    TModalFullScreenFMX::DuracaoFechamento = 180;
}

TEST_F(ModalFullScreenTest, ADialogWithoutItsContentSaysWhichControlIsMissing)
{
    TModalFullScreenFMX d;
    try {
        d.AnimationHost();
        FAIL();
    } catch (const Exception &e) {
        EXPECT_EQ(e.Message(), QStringLiteral("Controle \"ScaledLayout1\" nao encontrado para animacao."));
    }
}

TEST_F(ModalFullScreenTest, TheKeyboardFollowsTheStoredChoice)
{
    struct Caso
    {
        const char *Nome;
        bool Gravar;
        bool Utiliza;
        bool Painel;
        int Esquerda;
        int Direita;
    } casos[] = {
        {"no setting file: shown", false, true, true, 5, 5},
        {"stored true", true, true, true, 5, 5},
        {"stored false: only the tab", true, false, false, 140, 100},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.Nome);
        QFile::remove(TModalTecladoTouchRetratilFMX::ArquivoUtilizaTeclado());
        if (c.Gravar)
            TModalTecladoTouchRetratilFMX::GravarUtilizaTeclado(c.Utiliza);
        DialogoTeclado d;
        d.resize(1280, 720);
        EXPECT_EQ(d.TecladoVisivel(), c.Painel);
        EXPECT_EQ(d.FVw_Teclado->isVisibleTo(&d), c.Painel);
        EXPECT_EQ(d.FVw_AbaTeclado->isVisibleTo(&d), !c.Painel);
        EXPECT_EQ(d.MargemEsquerdaCard(), c.Esquerda);
        EXPECT_EQ(d.MargemDireitaCard(), c.Direita);
    }
}

TEST_F(ModalFullScreenTest, TheTabShowsThePanelAndStoresTheChoice)
{
    TModalTecladoTouchRetratilFMX::GravarUtilizaTeclado(false);
    DialogoTeclado d;
    d.FBtn_ExibirTeclado->Click();
    EXPECT_TRUE(d.TecladoVisivel());
    EXPECT_EQ(d.FVw_Teclado->width(), 400);
    EXPECT_EQ(d.FVw_AbaTeclado->width(), 40);
    EXPECT_TRUE(TIniFile(TModalTecladoTouchRetratilFMX::ArquivoUtilizaTeclado())
                    .ReadBool(QStringLiteral("TECLADO_TOUCH"), QStringLiteral("UTILIZA"), false));
    d.FBtn_OcultarTeclado->Click();
    EXPECT_FALSE(TModalTecladoTouchRetratilFMX::LerUtilizaTeclado());
}

TEST_F(ModalFullScreenTest, AnUnavailableKeyboardHidesPanelAndTabUntilMadeAvailable)
{
    TModalTecladoTouchRetratilFMX::GravarUtilizaTeclado(false);
    DialogoTeclado d;
    d.DefinirTecladoDisponivel(false);
    EXPECT_FALSE(d.FVw_Teclado->isVisibleTo(&d));
    EXPECT_FALSE(d.FVw_AbaTeclado->isVisibleTo(&d));
    EXPECT_EQ(d.MargemEsquerdaCard(), 5);
    d.DefinirTecladoDisponivel(true);
    EXPECT_FALSE(d.TecladoVisivel());
    EXPECT_TRUE(d.FVw_AbaTeclado->isVisibleTo(&d)) << "the stored choice comes back";
}

TEST_F(ModalFullScreenTest, AFolderThatCannotBeCreatedSkipsStoring)
{
    QFile bloqueio(Pasta.path() + QStringLiteral("/arquivo"));
    ASSERT_TRUE(bloqueio.open(QIODevice::WriteOnly));
    bloqueio.close();
    SetPathSistema(Pasta.path() + QStringLiteral("/arquivo/sub/"));
    TModalTecladoTouchRetratilFMX::GravarUtilizaTeclado(false);
    EXPECT_TRUE(TModalTecladoTouchRetratilFMX::LerUtilizaTeclado());
}

} // namespace
