#include "core/data/TAbsQuery.h"
#include "core/data/TAbsTransaction.h"
#include "core/data/TBaseDadosPadrao.h"
#include "core/types/Exceptions.h"
#include "tests/support/DatabaseTest.h"
#include "ui/dialogs/Tf_SeletorCorPadrao.h"

#include <QApplication>
#include <QPushButton>
#include <QTest>
#include <QThread>

#include <memory>

namespace {

const TColor kTeal100 = 0xDBDFB2; // #B2DFDB, red in the lowest byte

class SeletorCorTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        executor = Tf_SeletorCorPadrao::Executor();
        InicializarCacheCores();
    }
    void TearDown() override
    {
        Tf_SeletorCorPadrao::Executor() = executor;
        FinalizarCacheCores();
    }
    std::function<int(Tf_SeletorCorPadrao &)> executor;
};

TEST_F(SeletorCorTest, ThePaletteHasFiftySevenSwatchesOnTheGrid)
{
    Tf_SeletorCorPadrao f;
    EXPECT_EQ(f.windowTitle(), QStringLiteral("Selecionar Cor - [Pressione ESC para Cancelar]"));
    EXPECT_EQ(f.findChildren<TSwatchCor *>().size(), 57);
    struct Caso
    {
        int coluna, linha;
        TColor cor;
        QPoint posicao;
    };
    const Caso casos[] = {
        {0, 0, 0xEEEBFF, QPoint(12, 12)},   // Red 50
        {8, 1, kTeal100, QPoint(268, 44)},  // Teal 100
        {18, 2, 0xC5BEB0, QPoint(588, 76)}, // Blue Grey 200
    };
    for (const Caso &c : casos) {
        TSwatchCor *s = f.Swatch(c.coluna, c.linha);
        ASSERT_NE(s, nullptr);
        EXPECT_EQ(s->Cor(), c.cor);
        EXPECT_EQ(s->pos(), c.posicao);
        EXPECT_EQ(s->size(), QSize(28, 28));
    }
    EXPECT_EQ(f.SwatchAtual(), nullptr);
    EXPECT_EQ(f.CorSelecionada(), 0);
}

TEST_F(SeletorCorTest, SetCorInicialHighlightsTheFirstSwatchOfThatColourOrNone)
{
    Tf_SeletorCorPadrao f;
    f.SetCorInicial(kTeal100);
    EXPECT_EQ(f.SwatchAtual(), f.Swatch(8, 1));
    EXPECT_TRUE(f.Swatch(8, 1)->Destacado());
    // Another colour moves the highlight; one outside the palette clears it.
    f.SetCorInicial(f.Swatch(0, 2)->Cor());
    EXPECT_FALSE(f.Swatch(8, 1)->Destacado());
    EXPECT_EQ(f.SwatchAtual(), f.Swatch(0, 2));
    f.SetCorInicial(0x123456);
    EXPECT_EQ(f.SwatchAtual(), nullptr);
    EXPECT_EQ(f.CorSelecionada(), 0x123456);
    EXPECT_EQ(f.findChildren<TSwatchCor *>().count(), 57);
    for (TSwatchCor *s : f.findChildren<TSwatchCor *>())
        EXPECT_FALSE(s->Destacado());
}

TEST_F(SeletorCorTest, ADoubleClickConfirmsThatColourAndCancelReturnsThePreselectedOne)
{
    // Double click on Teal 100.
    Tf_SeletorCorPadrao::Executor() = [](Tf_SeletorCorPadrao &f) {
        f.show();
        QTest::mouseDClick(f.Swatch(8, 1), Qt::LeftButton);
        return f.result();
    };
    EXPECT_EQ(EscolherCorPadrao(0x000001), kTeal100);

    // A single click on another swatch, then "Cancelar".
    Tf_SeletorCorPadrao::Executor() = [](Tf_SeletorCorPadrao &f) {
        f.show();
        QTest::mouseClick(f.Swatch(3, 2), Qt::LeftButton);
        EXPECT_EQ(f.SwatchAtual(), f.Swatch(3, 2));
        EXPECT_EQ(f.BtnCancelar()->text(), QStringLiteral("Cancelar"));
        f.BtnCancelar()->click();
        return f.result();
    };
    EXPECT_EQ(EscolherCorPadrao(kTeal100), kTeal100);

    // A click then Enter confirms through the default button.
    Tf_SeletorCorPadrao::Executor() = [](Tf_SeletorCorPadrao &f) {
        f.show();
        QTest::mouseClick(f.Swatch(18, 0), Qt::LeftButton);
        QTest::keyClick(&f, Qt::Key_Return);
        return f.result();
    };
    const TColor blueGrey50 = Tf_SeletorCorPadrao::Paleta().at(18).Cores[0];
    EXPECT_EQ(EscolherCorPadrao(kTeal100), blueGrey50);
}

TEST_F(SeletorCorTest, TheArrowKeysWalkTheGridAndStopAtItsEdges)
{
    Tf_SeletorCorPadrao f;
    f.show();
    f.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&f));
    QWidget *foco = QApplication::focusWidget();
    ASSERT_NE(foco, nullptr);
    EXPECT_EQ(foco->objectName(), QStringLiteral("Grade"));
    struct Passo
    {
        Qt::Key tecla;
        int coluna, linha;
    };
    // Without a highlight the first arrow takes the first swatch.
    const Passo passos[] = {{Qt::Key_Right, 0, 0}, {Qt::Key_Up, 0, 0},    {Qt::Key_Left, 0, 0},
                            {Qt::Key_Down, 0, 1},  {Qt::Key_Down, 0, 2},  {Qt::Key_Down, 0, 2},
                            {Qt::Key_Right, 1, 2}, {Qt::Key_Up, 1, 1}};
    for (const Passo &p : passos) {
        QTest::keyClick(foco, p.tecla);
        EXPECT_EQ(f.SwatchAtual(), f.Swatch(p.coluna, p.linha)) << p.coluna << "," << p.linha;
    }
    EXPECT_EQ(f.CorSelecionada(), f.Swatch(1, 1)->Cor());
    f.SetCorInicial(f.Swatch(18, 0)->Cor());
    QTest::keyClick(foco, Qt::Key_Right);
    EXPECT_EQ(f.SwatchAtual(), f.Swatch(18, 0));
    // Enter on the grid confirms through the default button.
    QTest::keyClick(foco, Qt::Key_Return);
    EXPECT_EQ(f.result(), int(QDialog::Accepted));
    EXPECT_EQ(f.Swatch(8, 1)->toolTip(), QStringLiteral("Verde-azulado 100"));
}

TEST_F(SeletorCorTest, ThePickerIsReusedAndShowsThePreselectionEachTime)
{
    QList<Tf_SeletorCorPadrao *> vistos;
    QList<TSwatchCor *> destaques;
    Tf_SeletorCorPadrao::Executor() = [&](Tf_SeletorCorPadrao &f) {
        vistos << &f;
        destaques << f.SwatchAtual();
        return int(QDialog::Rejected);
    };
    EscolherCorPadrao(kTeal100);
    EscolherCorPadrao(0x123456);
    ASSERT_EQ(vistos.size(), 2);
    EXPECT_EQ(vistos.at(0), vistos.at(1));
    EXPECT_EQ(destaques.at(0), vistos.at(0)->Swatch(8, 1));
    EXPECT_EQ(destaques.at(1), nullptr);
}

class CacheCoresTest : public DatabaseTest
{
protected:
    void SetUp() override
    {
        DatabaseTest::SetUp();
        ASSERT_TRUE(TBaseDadosPadrao::BD()->Conectar(Conexao()));
        InicializarCacheCores();
    }
    void TearDown() override
    {
        FinalizarCacheCores();
        TBaseDadosPadrao::BD()->Desconectar();
        DatabaseTest::TearDown();
    }
    void inserir(int pId, int pUsuario, const QString &pParametro, const QVariant &pUuid, const QString &pValor)
    {
        BD->Transaction()->StartTransaction();
        BD->ExecuteSQL(BD->Transaction(),
                       QStringLiteral("insert into SYS_ATUALIZACAO (ID, FK_SYS_USUARIO, PARAMETRO, UUID, VALOR) "
                                      "values (?, ?, ?, ?, ?)"),
                       {pId, pUsuario, pParametro, pUuid, pValor});
        BD->Transaction()->Commit();
    }
};

TEST_F(CacheCoresTest, TheUsersRowsAreReadByPrefixKeyAndValueAndTheLaterRowWins)
{
    inserir(1, 5, QStringLiteral("[XSHP]WIDGET"), QStringLiteral(" vendas "), QStringLiteral("255"));
    inserir(2, 5, QStringLiteral("[XSHP]WIDGET"), QStringLiteral("caixa"), QStringLiteral("azul"));
    inserir(3, 5, QStringLiteral("[XSHP]WIDGET"), QStringLiteral("   "), QStringLiteral("10"));
    inserir(4, 5, QStringLiteral("OUTRO"), QStringLiteral("estoque"), QStringLiteral("20"));
    inserir(5, 6, QStringLiteral("[XSHP]WIDGET"), QStringLiteral("estoque"), QStringLiteral("30"));
    inserir(6, 5, QStringLiteral("[XSHP]WIDGET"), QStringLiteral("metas"), QStringLiteral("1.5"));
    inserir(7, 5, QStringLiteral("[XSHP]WIDGET"), QStringLiteral("vendas"), QStringLiteral("-16711936"));
    struct Caso
    {
        const char *chave;
        bool achou;
        int cor;
    };
    const Caso casos[] = {
        {"vendas", true, -16711936}, // a later row of the same key replaces the earlier
        {"  vendas", true, -16711936},
        {"caixa", false, 0},         // not an integer
        {"", false, 0},              // blank key
        {"estoque", false, 0},       // another prefix, another user
        {"metas", false, 0},         // not a whole number
    };
    for (const Caso &c : casos) {
        int cor = 0;
        EXPECT_EQ(GetCorUsuario(5, QString::fromLatin1(c.chave), nullptr, cor), c.achou) << c.chave;
        if (c.achou)
            EXPECT_EQ(cor, c.cor) << c.chave;
    }
    int cor = 0;
    EXPECT_TRUE(GetCorUsuario(6, QStringLiteral("estoque"), nullptr, cor));
    EXPECT_EQ(cor, 30);
}

TEST_F(CacheCoresTest, AUserIsReadOnceSetCorUsuarioChangesOnlyTheCacheAndTheCallersTransactionStaysOpen)
{
    inserir(1, 5, QStringLiteral("[XSHP]W"), QStringLiteral("vendas"), QStringLiteral("100"));
    std::unique_ptr<TAbsTransaction> t(BD->GetNewAbsTransactionReadOnly());
    t->StartTransaction();
    int cor = 0;
    ASSERT_TRUE(GetCorUsuario(5, QStringLiteral("vendas"), t.get(), cor));
    EXPECT_TRUE(t->InTransaction());
    t->Commit();

    inserir(2, 5, QStringLiteral("[XSHP]W"), QStringLiteral("vendas"), QStringLiteral("200"));
    SetCorUsuario(5, QStringLiteral(" caixa "), 300);
    ASSERT_TRUE(GetCorUsuario(5, QStringLiteral("vendas"), nullptr, cor));
    EXPECT_EQ(cor, 100);
    ASSERT_TRUE(GetCorUsuario(5, QStringLiteral("caixa"), nullptr, cor));
    EXPECT_EQ(cor, 300);
    std::unique_ptr<TAbsTransaction> leitura(BD->GetNewAbsTransactionReadOnly());
    leitura->StartTransaction();
    std::unique_ptr<TAbsQuery> q(leitura->GetNewAbsQuery());
    q->SQL().SetText(QStringLiteral("select count(*) from SYS_ATUALIZACAO where UUID = 'caixa'"));
    q->Open();
    EXPECT_EQ(q->Fields(0)->AsInteger(), 0);
    q->Close();
    leitura->Commit();
}

TEST_F(CacheCoresTest, UseBeforeInitialisationAndWithoutTransactionRaiseTheSystemsMessages)
{
    FinalizarCacheCores();
    int cor = 0;
    for (const std::function<void()> &uso :
         {std::function<void()>([&] { GetCorUsuario(5, QStringLiteral("x"), nullptr, cor); }),
          std::function<void()>([] { SetCorUsuario(5, QStringLiteral("x"), 1); })}) {
        try {
            uso();
            ADD_FAILURE() << "no error";
        } catch (const Exception &e) {
            EXPECT_EQ(e.Message(), QStringLiteral("Cache de cores nao foi inicializado pela Biblioteca."));
        }
    }
    InicializarCacheCores();
    // A worker with no default database of its own and no transaction given.
    QString mensagem;
    std::unique_ptr<QThread> trabalhador(QThread::create([&] {
        try {
            SetCorUsuario(9, QStringLiteral("x"), 1);
        } catch (const Exception &e) {
            mensagem = e.Message();
        }
    }));
    trabalhador->start();
    trabalhador->wait();
    EXPECT_EQ(mensagem, QStringLiteral("Transacao deve ser informada."));
    // Nothing was cached for that user: a later read goes to the database.
    inserir(1, 9, QStringLiteral("[XSHP]W"), QStringLiteral("x"), QStringLiteral("7"));
    ASSERT_TRUE(GetCorUsuario(9, QStringLiteral("x"), nullptr, cor));
    EXPECT_EQ(cor, 7);
}

TEST_F(CacheCoresTest, TwoThreadsLoadingTheSameUserAtOnceGetOneLoad)
{
    // Each thread reads through its own attachment, one before and one
    // after the row changes: whichever loads first, both see its load.
    inserir(1, 5, QStringLiteral("[XSHP]W"), QStringLiteral("vendas"), QStringLiteral("100"));
    std::unique_ptr<TAbsDataBase> bd1 = NovaConexao();
    std::unique_ptr<TAbsDataBase> bd2 = NovaConexao();
    std::unique_ptr<TAbsTransaction> antiga(bd1->GetNewAbsTransactionReadOnly());
    antiga->StartTransaction(); // its snapshot keeps 100
    BD->Transaction()->StartTransaction();
    BD->ExecuteSQL(BD->Transaction(), QStringLiteral("update SYS_ATUALIZACAO set VALOR = '200' where ID = 1"));
    BD->Transaction()->Commit();
    std::unique_ptr<TAbsTransaction> nova(bd2->GetNewAbsTransactionReadOnly());
    nova->StartTransaction();

    int cor1 = 0, cor2 = 0;
    bool ok1 = false, ok2 = false;
    std::unique_ptr<QThread> t1(QThread::create([&] { ok1 = GetCorUsuario(5, QStringLiteral("vendas"), antiga.get(), cor1); }));
    std::unique_ptr<QThread> t2(QThread::create([&] { ok2 = GetCorUsuario(5, QStringLiteral("vendas"), nova.get(), cor2); }));
    t1->start();
    t2->start();
    t1->wait();
    t2->wait();
    EXPECT_TRUE(ok1);
    EXPECT_TRUE(ok2);
    EXPECT_EQ(cor1, cor2);
    EXPECT_TRUE(cor1 == 100 || cor1 == 200);
    antiga->Commit();
    nova->Commit();
}

} // namespace
