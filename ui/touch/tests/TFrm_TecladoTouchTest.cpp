#include "platform/fmx/TTemporizador.h"
#include "ui/TIconesFonte.h"
#include "ui/touch/TFrm_TecladoTouch.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QFile>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QVBoxLayout>

namespace {

class TemporizadorTeclado : public TTemporizador
{
public:
    void Iniciar(int pIntervalo) override
    {
        FIntervalo = pIntervalo;
        FAtivo = true;
    }
    void Parar() override { FAtivo = false; }
    bool Ativo() const override { return FAtivo; }
    int Intervalo() const override { return FIntervalo; }
    void Disparar()
    {
        FAtivo = false;
        AoDisparar();
    }

private:
    bool FAtivo = false;
    int FIntervalo = 0;
};

// A window with an edit and the keyboard under it; the predictor's files
// in a folder of the test's own.
class TecladoTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(pasta.isValid());
        QFile icf(pasta.filePath(QStringLiteral("icf.txt")));
        ASSERT_TRUE(icf.open(QIODevice::WriteOnly));
        icf.write("casa,1\ncasamento,2\ncarro,3\ncama,4\ncaneta,5\ncaderno,6\ncafe,7\n");
        icf.close();
        TFrm_TecladoTouch::SetPastaExecutavel(pasta.path());
        TTemporizador::SetFabrica([this](QObject *) {
            auto t = std::make_unique<TemporizadorTeclado>();
            timers << t.get();
            return t;
        });
        janela = std::make_unique<QWidget>();
        auto *layout = new QVBoxLayout(janela.get());
        edit = new QLineEdit(janela.get());
        senha = new QLineEdit(janela.get());
        senha->setEchoMode(QLineEdit::Password);
        layout->addWidget(edit);
        layout->addWidget(senha);
        teclado = new TFrm_TecladoTouch(janela.get());
        layout->addWidget(teclado);
        teclado->setFixedSize(400, 400);
        janela->show();
        edit->setFocus();
        QApplication::processEvents();
    }
    void TearDown() override
    {
        janela.reset();
        TTemporizador::SetFabrica(nullptr);
        TFrm_TecladoTouch::SetPastaExecutavel(QString());
    }
    // The frame's timers in creation order: save, password guard, backspace.
    TemporizadorTeclado &Timer(int i) { return *timers.at(i); }
    void Digitar(const QString &t)
    {
        for (const QChar c : t)
            teclado->TypeChar(c);
        QApplication::processEvents();
    }
    QStringList Sugestoes() const
    {
        QStringList l;
        for (TButtonView *b : teclado->SuggestionButtons())
            if (b && !b->isHidden())
                l << b->Text();
        return l;
    }
    int Contagem(const QString &pPalavra) const
    {
        for (const auto &e : TFrm_TecladoTouch::Predictor()->Entries())
            if (e.Word == pPalavra)
                return e.UserCount;
        return -1;
    }

    QTemporaryDir pasta;
    QList<TemporizadorTeclado *> timers;
    std::unique_ptr<QWidget> janela;
    QLineEdit *edit = nullptr;
    QLineEdit *senha = nullptr;
    TFrm_TecladoTouch *teclado = nullptr;
};

TEST_F(TecladoTest, StartsOnThePadAndTheKeyboardKeySwitchesLayouts)
{
    EXPECT_EQ(teclado->Mode(), TKeyboardFrameMode::kfmNumeric);
    EXPECT_EQ(teclado->KeyboardRoot(), nullptr);
    EXPECT_EQ(teclado->TextView1->geometry(), QRect(6, 6, 88, 88));
    EXPECT_EQ(teclado->TextView12->geometry(), QRect(306, 306, 88, 88));
    teclado->Btn_Teclado->Click();
    EXPECT_EQ(teclado->Mode(), TKeyboardFrameMode::kfmLetters);
    ASSERT_TRUE(teclado->KeyboardRoot());
    EXPECT_TRUE(teclado->KeyboardRoot()->isVisible());
    teclado->Btn_Teclado->Click();
    EXPECT_EQ(teclado->Mode(), TKeyboardFrameMode::kfmNumeric);
    EXPECT_FALSE(teclado->KeyboardRoot()->isVisible());
    // The return-to-pad key of the letters layout.
    teclado->ShowLettersLayout();
    // (The touch views carry no meta-object of their own: cast each child.)
    for (QWidget *w : teclado->KeyboardRoot()->findChildren<QWidget *>())
        if (auto *b = dynamic_cast<TButtonView *>(w); b && b->Text() == TIconesFonte::Glifo(TIconesFonte::TecladoNumerico))
            b->Click();
    EXPECT_EQ(teclado->Mode(), TKeyboardFrameMode::kfmNumeric);
}

TEST_F(TecladoTest, KeyWidthsFollowTheFrameWidth)
{
    struct Caso
    {
        int largura;
        double keyW, sideW;
    };
    for (const Caso &c : {Caso{400, 34.3, 48.3}, Caso{1000, 94.3, 72}, Caso{300, 24.3, 48}}) {
        SCOPED_TRACE(c.largura);
        teclado->setFixedSize(c.largura, 400);
        teclado->ShowLettersLayout();
        EXPECT_NEAR(teclado->KeyWidth(), c.keyW, 1e-9);
        EXPECT_NEAR(teclado->SideWidth(), c.sideW, 1e-9);
        EXPECT_EQ(teclado->SuggestionsBar()->width(), c.largura - 12);
    }
}

TEST_F(TecladoTest, TypedLettersGetCompletionsAndAcceptingOneReplacesThePartialWord)
{
    teclado->ShowLettersLayout();
    Digitar(QStringLiteral("CA"));
    EXPECT_EQ(edit->text(), QStringLiteral("CA"));
    EXPECT_EQ(Sugestoes(), (QStringList{QStringLiteral("casa"), QStringLiteral("casamento"), QStringLiteral("carro"),
                                        QStringLiteral("cama"), QStringLiteral("caneta")}));
    const int antes = Contagem(QStringLiteral("carro"));
    teclado->SuggestionButtons()[2]->Click();
    QApplication::processEvents();
    EXPECT_EQ(edit->text(), QStringLiteral("carro "));
    EXPECT_EQ(teclado->Text(), QStringLiteral("carro "));
    EXPECT_EQ(Contagem(QStringLiteral("carro")), antes + 1);
    EXPECT_TRUE(Sugestoes().isEmpty());
}

TEST_F(TecladoTest, WithAHandlerAcceptingSendsNoKeystrokes)
{
    teclado->ShowLettersLayout();
    Digitar(QStringLiteral("ca"));
    QStringList eventos;
    teclado->OnWordSelected = [&](QObject *, const QString &w) { eventos << QStringLiteral("palavra:") + w; };
    teclado->OnTextChanged = [&](QObject *, const QString &t) { eventos << QStringLiteral("texto:") + t; };
    teclado->AcceptSuggestion(QStringLiteral("cama"));
    QApplication::processEvents();
    EXPECT_EQ(edit->text(), QStringLiteral("ca"));
    EXPECT_EQ(eventos, (QStringList{QStringLiteral("palavra:cama"), QStringLiteral("texto:cama ")}));
}

TEST_F(TecladoTest, APasswordControlGetsNoSuggestionAndNoTrackedTextButStillTypes)
{
    teclado->ShowLettersLayout();
    Digitar(QStringLiteral("ca"));
    senha->setFocus();
    Timer(1).Disparar(); // the 100 ms guard
    EXPECT_FALSE(teclado->PredictionEnabled());
    EXPECT_TRUE(teclado->Text().isEmpty());
    EXPECT_TRUE(teclado->SuggestionsBar()->isHidden());
    EXPECT_EQ(Timer(1).Intervalo(), 100);
    EXPECT_TRUE(Timer(1).Ativo());
    Digitar(QStringLiteral("ca"));
    EXPECT_EQ(senha->text(), QStringLiteral("ca"));
    EXPECT_TRUE(teclado->Text().isEmpty());
    EXPECT_TRUE(Sugestoes().isEmpty());
    // Back on an ordinary edit, switching layouts picks its text up again.
    edit->setFocus();
    teclado->ShowLettersLayout();
    EXPECT_TRUE(teclado->PredictionEnabled());
    EXPECT_EQ(teclado->Text(), QStringLiteral("ca"));
}

TEST_F(TecladoTest, HoldingBackspaceDeletesOnceThenAfter450MsThenEvery65Ms)
{
    Digitar(QStringLiteral("123456789012345"));
    TemporizadorTeclado &repeticao = Timer(2);
    teclado->BackspaceMouseDown();
    EXPECT_EQ(repeticao.Intervalo(), 450);
    for (int i = 0; i < 9; ++i) // one second: 450 ms, then about 8 × 65 ms
        repeticao.Disparar();
    EXPECT_EQ(repeticao.Intervalo(), 65);
    teclado->StopBackspaceRepeat();
    EXPECT_FALSE(repeticao.Ativo());
    QApplication::processEvents();
    EXPECT_EQ(edit->text(), QStringLiteral("12345"));
}

TEST_F(TecladoTest, SpaceEnterAndTheEraserTeachTheWordAndTheEraserClearsTheEdit)
{
    Digitar(QStringLiteral("NOVA "));
    EXPECT_EQ(Contagem(QStringLiteral("nova")), 1);
    Digitar(QStringLiteral("PALAVRA"));
    teclado->PressEnter();
    EXPECT_EQ(Contagem(QStringLiteral("palavra")), 1);
    EXPECT_EQ(teclado->Text(), QStringLiteral("NOVA PALAVRA")); // Enter keeps it
    teclado->PressClear();
    QApplication::processEvents();
    EXPECT_EQ(Contagem(QStringLiteral("palavra")), 2);
    EXPECT_TRUE(teclado->Text().isEmpty());
    EXPECT_TRUE(edit->text().isEmpty());
}

TEST_F(TecladoTest, WithoutSendingTheFrameOnlyTracksAndTheSaveTimerWritesTheLearntWords)
{
    teclado->SetSendToFocusedControl(false);
    Digitar(QStringLiteral("ABC "));
    EXPECT_TRUE(edit->text().isEmpty());
    EXPECT_EQ(teclado->Text(), QStringLiteral("ABC "));
    TemporizadorTeclado &salvar = Timer(0);
    EXPECT_EQ(salvar.Intervalo(), 300000);
    salvar.Disparar();
    QFile dicionario(pasta.filePath(QStringLiteral("user_dictionary.json")));
    ASSERT_TRUE(dicionario.open(QIODevice::ReadOnly));
    EXPECT_TRUE(dicionario.readAll().contains("\"word\":\"abc\""));
    EXPECT_TRUE(salvar.Ativo());
}

TEST_F(TecladoTest, TheLastFrameFreesTheSharedPredictorAndANewOneLoadsAFreshOne)
{
    auto *segundo = new TFrm_TecladoTouch;
    TKeyboardPredictor *compartilhado = TFrm_TecladoTouch::Predictor();
    ASSERT_TRUE(compartilhado);
    teclado->LearnActiveWord();
    Digitar(QStringLiteral("XYZ "));
    delete segundo;
    EXPECT_EQ(TFrm_TecladoTouch::Predictor(), compartilhado);
    janela.reset();
    EXPECT_EQ(TFrm_TecladoTouch::Predictor(), nullptr);
    TFrm_TecladoTouch novo;
    ASSERT_TRUE(TFrm_TecladoTouch::Predictor());
    // The word learnt before was saved and comes back.
    EXPECT_EQ(Contagem(QStringLiteral("xyz")), 1);
}

} // namespace
