#include "core/util/TKeyboardPredictor.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

namespace {

class KeyboardPredictorTest : public ::testing::Test
{
protected:
    void SetUp() override { ASSERT_TRUE(pasta.isValid()); }

    QString escrever(const QString &pNome, const QByteArray &pConteudo)
    {
        const QString caminho = pasta.filePath(pNome);
        QFile f(caminho);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(pConteudo);
        return caminho;
    }
    QByteArray ler(const QString &pCaminho)
    {
        QFile f(pCaminho);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    QString dicionario() const { return pasta.filePath(QStringLiteral("user_dictionary.json")); }
    // A predictor over a frequency file's text, saving next to it.
    void carregar(TKeyboardPredictor &p, const QByteArray &pIcf)
    {
        p.LoadFromFiles(escrever(QStringLiteral("icf.txt"), pIcf), dicionario());
    }
    static QStringList palavras(const TPredictionSuggestions &s)
    {
        QStringList l;
        for (const TPredictionSuggestion &x : s)
            l << x.Word;
        return l;
    }

    QTemporaryDir pasta;
};

TEST_F(KeyboardPredictorTest, FrequencyLinesScoreOneHundredOverTheSmallestValueAndBadLinesAddNothing)
{
    TKeyboardPredictor p;
    carregar(p, "\xEF\xBB\xBF"
                "casa,2\n"
                "  Casa , 1  \n"
                "zero,0\n"
                "menos,-3\n"
                "texto,abc\n"
                ",5\n"
                "semvirgula\n"
                "\n"
                "carro,4\n"
                "cama,1.25\n"
                "milhar,1,000\n");
    ASSERT_TRUE(p.Loaded());
    QStringList conhecidas;
    for (const auto &e : p.Entries())
        conhecidas << e.Word;
    EXPECT_EQ(conhecidas, (QStringList{QStringLiteral("casa"), QStringLiteral("carro"), QStringLiteral("cama")}));
    const TPredictionSuggestions s = p.Suggest(QStringLiteral("ca"), 5);
    ASSERT_EQ(s.size(), 3);
    EXPECT_EQ(s[0].Word, QStringLiteral("casa"));
    EXPECT_DOUBLE_EQ(s[0].Score, 100);
    EXPECT_EQ(s[1].Word, QStringLiteral("cama"));
    EXPECT_DOUBLE_EQ(s[1].Score, 80);
    EXPECT_DOUBLE_EQ(s[2].Score, 25);
}

TEST_F(KeyboardPredictorTest, APrefixIsTrimmedAndLowerCasedAndLimitsAreHonoured)
{
    TKeyboardPredictor p;
    carregar(p, "casa,1\ncasamento,2\ncasaco,3\ncasal,4\ncasarão,5\ncasas,6\ncasinha,7\n");
    EXPECT_EQ(palavras(p.Suggest(QStringLiteral("  CAS\t"), 3)), palavras(p.Suggest(QStringLiteral("cas"), 3)));
    EXPECT_EQ(palavras(p.Suggest(QStringLiteral("cas"), 3)),
              (QStringList{QStringLiteral("casa"), QStringLiteral("casamento"), QStringLiteral("casaco")}));
    // The prefix itself is offered when it is a good enough word.
    EXPECT_EQ(p.Suggest(QStringLiteral("casa"), 1).value(0).Word, QStringLiteral("casa"));
    struct Caso
    {
        const char *prefixo;
        int limite;
        qsizetype esperado;
    };
    for (const Caso &c : {Caso{"cas", 10, 5}, Caso{"cas", 0, 0}, Caso{"cas", -1, 0}, Caso{"", 5, 0},
                          Caso{"   ", 5, 0}, Caso{"xyz", 5, 0}, Caso{"casinha", 5, 1}, Caso{"casinhas", 5, 0}}) {
        SCOPED_TRACE(c.prefixo);
        EXPECT_EQ(p.Suggest(QString::fromUtf8(c.prefixo), c.limite).size(), c.esperado);
    }
}

TEST_F(KeyboardPredictorTest, TiesGoToTheHigherCountThenAlphabetically)
{
    TKeyboardPredictor p;
    carregar(p, "bolo,4\nbola,4\nbote,4\nbalde,2\n");
    // Equal scores and counts: alphabetical.
    EXPECT_EQ(palavras(p.Suggest(QStringLiteral("bo"), 5)),
              (QStringList{QStringLiteral("bola"), QStringLiteral("bolo"), QStringLiteral("bote")}));
    // "beta" learnt 25 times scores 25 like the frequent "bo" words, and
    // "balde" (50) learnt once scores 51.
    for (int i = 0; i < 25; ++i)
        p.LearnWord(QStringLiteral("beta"));
    p.LearnWord(QStringLiteral("balde"));
    const TPredictionSuggestions b = p.Suggest(QStringLiteral("b"), 5);
    ASSERT_GE(b.size(), 3);
    EXPECT_EQ(b[0].Word, QStringLiteral("balde"));
    EXPECT_DOUBLE_EQ(b[0].Score, 51);
    // beta (0 + 25) ties bola/bolo/bote (25 + 0) and wins by its count.
    EXPECT_EQ(b[1].Word, QStringLiteral("beta"));
    EXPECT_EQ(b[1].UserCount, 25);
    EXPECT_EQ(b[2].Word, QStringLiteral("bola"));
}

TEST_F(KeyboardPredictorTest, LearningANewWordScoresOneAndTwiceMoreGivesThree)
{
    TKeyboardPredictor p; // never loaded: learns into an empty dictionary
    p.LearnWord(QStringLiteral("  Quillon "));
    TPredictionSuggestions s = p.Suggest(QStringLiteral("qui"), 5);
    ASSERT_EQ(s.size(), 1);
    EXPECT_EQ(s[0].Word, QStringLiteral("quillon"));
    EXPECT_DOUBLE_EQ(s[0].Score, 1);
    p.LearnWord(QStringLiteral("quillon"));
    p.LearnWord(QStringLiteral("QUILLON"));
    s = p.Suggest(QStringLiteral("q"), 5);
    EXPECT_DOUBLE_EQ(s.value(0).Score, 3);
    EXPECT_EQ(s.value(0).UserCount, 3);
    p.LearnWord(QStringLiteral(" \t "));
    EXPECT_EQ(p.Entries().size(), 1u);
}

TEST_F(KeyboardPredictorTest, ALearntWordOvertakesAFrequentOneOnlyWhenItsCountMakesUpTheDifference)
{
    TKeyboardPredictor p;
    carregar(p, "mesa,25\nmeta,50\n"); // 4 and 2
    p.LearnWord(QStringLiteral("meta"));
    EXPECT_EQ(p.Suggest(QStringLiteral("me"), 1).value(0).Word, QStringLiteral("mesa")); // 4 > 3
    p.LearnWord(QStringLiteral("meta"));
    // 4 = 4: the higher count wins the tie.
    EXPECT_EQ(p.Suggest(QStringLiteral("me"), 1).value(0).Word, QStringLiteral("meta"));
}

TEST_F(KeyboardPredictorTest, SavingWritesOnlyLearntWordsCompactWithEscapesAndReadsThemBack)
{
    {
        TKeyboardPredictor p;
        carregar(p, "pão,1\ncafé,2\n");
        p.LearnWord(QStringLiteral("Açúcar"));
        p.LearnWord(QStringLiteral("açúcar"));
        p.LearnWord(QStringLiteral("café"));
        p.SaveUserDictionary();
        EXPECT_EQ(ler(dicionario()),
                  QByteArray("\xEF\xBB\xBF[{\"word\":\"caf\\u00E9\",\"count\":1},{\"word\":\"a\\u00E7\\u00FAcar\","
                             "\"count\":2}]"));
    } // destroyed: saved once more
    TKeyboardPredictor q;
    carregar(q, "pão,1\ncafé,2\n");
    const TPredictionSuggestions s = q.Suggest(QStringLiteral("AÇ"), 5);
    ASSERT_EQ(s.size(), 1);
    EXPECT_EQ(s[0].Word, QStringLiteral("açúcar"));
    EXPECT_EQ(s[0].UserCount, 2);
    // "café" keeps its frequency score and gets its count back.
    EXPECT_DOUBLE_EQ(q.Suggest(QStringLiteral("caf"), 1).value(0).Score, 51);
}

TEST_F(KeyboardPredictorTest, UserDictionaryElementsAreCheckedOneByOne)
{
    escrever(QStringLiteral("user_dictionary.json"),
             R"([{"word":"Barco","count":2},{"word":"doze","count":"12"},{"word":"meio","count":1.5},)"
             R"({"word":"nada","count":0},{"word":"sem"},"texto",{"count":3},{"word":"  ","count":4},)"
             R"({"word":"barco","count":1}])");
    TKeyboardPredictor p;
    p.LoadFromFiles(pasta.filePath(QStringLiteral("ausente.txt")), dicionario());
    ASSERT_TRUE(p.Loaded());
    QStringList conhecidas;
    for (const auto &e : p.Entries())
        conhecidas << e.Word + QLatin1Char('=') + QString::number(e.UserCount);
    EXPECT_EQ(conhecidas, (QStringList{QStringLiteral("barco=2"), QStringLiteral("doze=12")}));

    for (const QByteArray &invalido : {QByteArray("{\"word\":\"x\",\"count\":1}"), QByteArray("[{\"word\":")}) {
        escrever(QStringLiteral("user_dictionary.json"), invalido);
        TKeyboardPredictor v;
        v.LoadFromFiles(QString(), dicionario());
        EXPECT_FALSE(v.Loaded());
        EXPECT_TRUE(v.Suggest(QStringLiteral("x"), 5).isEmpty());
    }
}

TEST_F(KeyboardPredictorTest, MissingFilesLoadNothingAndAWriteFailureReachesTheCaller)
{
    TKeyboardPredictor p;
    p.LoadFromFiles(pasta.filePath(QStringLiteral("nao.txt")), pasta.filePath(QStringLiteral("sem/pasta/dic.json")));
    EXPECT_FALSE(p.Loaded());
    p.LearnWord(QStringLiteral("teste"));
    EXPECT_ANY_THROW(p.SaveUserDictionary());
    TKeyboardPredictor semCaminho;
    semCaminho.LearnWord(QStringLiteral("teste"));
    EXPECT_NO_THROW(semCaminho.SaveUserDictionary());
}

} // namespace
