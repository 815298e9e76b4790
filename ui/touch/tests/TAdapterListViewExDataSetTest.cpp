#include "core/data/TAbsQuery.h"
#include "core/data/TAbsTransaction.h"
#include "platform/dataset/TMemTable.h"
#include "platform/fmx/TKelvorFMXListView.h"
#include "platform/fmx/TTemporizador.h"
#include "tests/support/DatabaseTest.h"
#include "ui/touch/TAdapterListViewExDataSet.h"

#include <QBoxLayout>
#include <QLabel>

namespace {

// The frame of a row: the name on the left, the value on the right.
QWidget *novoFrame(QWidget *pai)
{
    auto *f = new QWidget(pai);
    f->resize(300, 50);
    auto *l = new QHBoxLayout(f);
    auto *nome = new TTextView(QString(), f);
    nome->setObjectName(QStringLiteral("Nome"));
    auto *valor = new TTextView(QString(), f);
    valor->setObjectName(QStringLiteral("Valor"));
    l->addWidget(nome, 1);
    l->addWidget(valor);
    return f;
}

const TListViewExFrameClass kFrame{QStringLiteral("TFrameItem"), novoFrame};

class AdapterTest : public DatabaseTest
{
protected:
    void SetUp() override
    {
        DatabaseTest::SetUp();
        // Timers that never fire by themselves.
        TTemporizador::SetFabrica([](QObject *o) {
            struct Parado : TTemporizador
            {
                void Iniciar(int i) override { FIntervalo = i; }
                void Parar() override {}
                bool Ativo() const override { return false; }
                int Intervalo() const override { return FIntervalo; }
                int FIntervalo = 0;
            };
            Q_UNUSED(o);
            return std::make_unique<Parado>();
        });
    }
    void TearDown() override
    {
        TTemporizador::SetFabrica(nullptr);
        Tr.reset();
        DatabaseTest::TearDown();
    }
    void CriaItens(int n)
    {
        BD->Connection().ExecuteImmediate(QStringLiteral(
            "create table TST_ITEM (ID integer not null primary key, NOME varchar(40), VALOR numeric(15,2))"));
        BD->Transaction()->StartTransaction();
        BD->ExecuteSQL(BD->Transaction(),
                       QStringLiteral("execute block as declare i integer = 1; begin while (i <= %1) do begin "
                                      "insert into TST_ITEM values (:i, 'ITEM ' || :i, :i * 1.5); i = i + 1; end end")
                           .arg(n));
        BD->Transaction()->Commit();
    }
    TAbsQuery *Consulta()
    {
        Tr.reset(BD->GetNewAbsTransaction());
        Tr->StartTransaction();
        TAbsQuery *q = Tr->GetNewAbsQuery(); // owned by the transaction
        q->SQL().SetText(QStringLiteral("select ID, NOME, VALOR from TST_ITEM order by ID"));
        q->Open();
        return q;
    }
    static std::unique_ptr<TMemTable> Memoria(int n)
    {
        auto m = std::make_unique<TMemTable>();
        m->FieldDefs().Add(QStringLiteral("NOME"), TFieldType::ftString, 40);
        m->FieldDefs().Add(QStringLiteral("VALOR"), TFieldType::ftCurrency);
        m->Open();
        for (int i = 1; i <= n; ++i) {
            m->Append();
            m->FieldByName(QStringLiteral("NOME"))->SetAsString(QStringLiteral("M%1").arg(i));
            m->FieldByName(QStringLiteral("VALOR"))->SetAsFloat(i * 10.5);
            m->Post();
        }
        m->First();
        return m;
    }
    static QString Texto(QWidget *frame, const char *nome)
    {
        return static_cast<TTextView *>(frame->findChild<QWidget *>(QLatin1String(nome)))->Text();
    }
    std::unique_ptr<TAbsTransaction> Tr;
};

TEST_F(AdapterTest, AQueryIsReadPageByPageUntilItsEnd)
{
    CriaItens(250);
    TAbsQuery *q = Consulta();
    TAdapterListViewExDataSet a(q, kFrame, {QStringLiteral("NOME"), QStringLiteral("VALOR")},
                                {QStringLiteral("Nome"), QStringLiteral("Valor")}, 0);
    EXPECT_EQ(a.DataCacheMode(), TListViewExDataCacheMode::dcmLazyRows);
    EXPECT_EQ(a.GetCount(), 100);
    EXPECT_EQ(q->RecNo(), 1) << "the adapter puts the cursor back";
    EXPECT_FALSE(a.NeedsMoreItems(68));
    EXPECT_TRUE(a.NeedsMoreItems(70));
    a.LoadMoreItems();
    EXPECT_EQ(a.GetCount(), 200);
    EXPECT_FALSE(a.EndReached());
    a.LoadMoreItems();
    EXPECT_EQ(a.GetCount(), 250);
    EXPECT_TRUE(a.EndReached());
    EXPECT_FALSE(a.NeedsMoreItems(249));
    EXPECT_EQ(q->RecNo(), 1);
}

TEST_F(AdapterTest, AListOverAQueryBuildsOnlyItsVisibleRowsAndPagesAsItScrolls)
{
    CriaItens(250);
    TAbsQuery *q = Consulta();
    TAdapterListViewExDataSet a(q, kFrame, {QStringLiteral("NOME"), QStringLiteral("VALOR")},
                                {QStringLiteral("Nome"), QStringLiteral("Valor")}, 0);
    TKelvorFMXListView lista;
    lista.resize(300, 510);
    lista.show();
    lista.SetAdapter(&a);
    EXPECT_EQ(a.ItemDefaultHeight(), 50) << "the frame's own height";
    EXPECT_EQ(lista.Count(), 100);
    EXPECT_EQ(lista.ViewsCriadas(), 10);
    QWidget *frame = a.VisibleFrame(3);
    ASSERT_TRUE(frame);
    EXPECT_EQ(Texto(frame, "Nome"), QStringLiteral("ITEM 4"));
    q->SetRecNo(4);
    EXPECT_EQ(Texto(frame, "Valor"), q->FieldByName(QStringLiteral("VALOR"))->DisplayText());
    // A numeric field's text goes to the right.
    EXPECT_EQ(static_cast<TTextView *>(frame->findChild<QWidget *>(QStringLiteral("Valor")))->Gravidade(),
              Qt::AlignRight | Qt::AlignVCenter);
    lista.RolarAteUltimaVisivel(70);
    a.LoadMoreItems(); // what the prefetch timer runs
    EXPECT_EQ(lista.Count(), 200);
    lista.RolarAteUltimaVisivel(199);
    EXPECT_EQ(Texto(a.VisibleFrame(199), "Nome"), QStringLiteral("ITEM 200"));
    EXPECT_LE(lista.ViewsCriadas(), 12);
}

TEST_F(AdapterTest, UncachedAndFullModesCountAndReadWithoutMovingTheCursor)
{
    CriaItens(120);
    TAbsQuery *q = Consulta();
    q->SetRecNo(7);
    TAdapterListViewExDataSet a(q, kFrame, {QStringLiteral("NOME")}, {QStringLiteral("Nome")}, 0);
    a.SetDataCacheMode(TListViewExDataCacheMode::dcmNone);
    EXPECT_EQ(a.GetCount(), 120); // counted at the last record and back
    EXPECT_EQ(q->RecNo(), 7);
    TKelvorFMXListView lista;
    lista.resize(300, 200);
    lista.show();
    lista.SetAdapter(&a);
    EXPECT_EQ(Texto(a.VisibleFrame(2), "Nome"), QStringLiteral("ITEM 3"));
    EXPECT_EQ(q->RecNo(), 7);

    a.SetDataCacheMode(TListViewExDataCacheMode::dcmFull);
    EXPECT_EQ(a.GetCount(), 120);
    EXPECT_EQ(a.LoadedCount(), 120);
    EXPECT_TRUE(a.EndReached());
    EXPECT_FALSE(a.NeedsMoreItems(119));
    EXPECT_EQ(q->RecNo(), 7);
    lista.RolarAteUltimaVisivel(119);
    EXPECT_EQ(Texto(a.VisibleFrame(119), "Nome"), QStringLiteral("ITEM 120"));
    EXPECT_EQ(q->RecNo(), 7);
}

TEST_F(AdapterTest, PageSizeAndPrefetchStayInTheirBounds)
{
    auto m = Memoria(3);
    TAdapterListViewExDataSet a(m.get(), kFrame, {QStringLiteral("NOME")}, {QStringLiteral("Nome")}, 0);
    struct Caso
    {
        std::function<void()> Mudar;
        std::function<int()> Ler;
        int Esperado;
    };
    const Caso casos[] = {
        {[&] { a.SetPageSize(0); }, [&] { return a.PageSize(); }, 1},
        {[&] { a.SetPageSize(-5); }, [&] { return a.PageSize(); }, 1},
        {[&] { a.SetPageSize(250); }, [&] { return a.PageSize(); }, 250},
        {[&] { a.SetPrefetchPercent(150); }, [&] { return a.PrefetchPercent(); }, 99},
        {[&] { a.SetPrefetchPercent(0); }, [&] { return a.PrefetchPercent(); }, 1},
        {[&] { a.SetPrefetchPercent(70); }, [&] { return a.PrefetchPercent(); }, 70},
    };
    for (const Caso &c : casos) {
        c.Mudar();
        EXPECT_EQ(c.Ler(), c.Esperado);
    }
    EXPECT_THROW(TAdapterListViewExDataSet(m.get(), TListViewExFrameClass{}, {}, {}, 0), Exception);
}

TEST_F(AdapterTest, SelectingARowMovesTheDatasetThereAndAnIndexOutsideLeavesItAlone)
{
    CriaItens(20);
    TAbsQuery *q = Consulta();
    TAdapterListViewExDataSet a(q, kFrame, {QStringLiteral("NOME")}, {QStringLiteral("Nome")}, 0);
    EXPECT_TRUE(a.SelectItem(5));
    EXPECT_EQ(q->FieldByName(QStringLiteral("ID"))->AsInteger(), 6);
    for (int fora : {-1, 20, 500}) {
        EXPECT_FALSE(a.SelectItem(fora)) << fora;
        EXPECT_EQ(q->FieldByName(QStringLiteral("ID"))->AsInteger(), 6) << fora;
    }
    a.SetSelectedIndex(a.GetCount());
    EXPECT_EQ(a.SelectedIndex(), -1);
}

TEST_F(AdapterTest, AnInMemoryDatasetIsCountedInPlaceAndAnEditWaitsForItsPost)
{
    auto m = Memoria(30);
    m->SetRecNo(7);
    TAdapterListViewExDataSet a(m.get(), kFrame, {QStringLiteral("NOME"), QStringLiteral("VALOR"), QStringLiteral("X")},
                                {QStringLiteral("Nome"), QStringLiteral("Valor"), QStringLiteral("NaoExiste")}, 40);
    EXPECT_EQ(a.DataCacheMode(), TListViewExDataCacheMode::dcmNone);
    TKelvorFMXListView lista;
    lista.resize(300, 200);
    lista.show();
    lista.SetAdapter(&a);
    EXPECT_EQ(a.GetCount(), 30);
    EXPECT_EQ(m->RecNo(), 7);
    EXPECT_EQ(Texto(a.VisibleFrame(0), "Nome"), QStringLiteral("M1"));

    // Selection bar on the chosen row only.
    a.SetSelectedIndex(1);
    auto barra = [&](int i) {
        return a.VisibleFrame(i)->parentWidget()->findChild<QWidget *>(QStringLiteral("PF_ListViewSelectionBar"));
    };
    EXPECT_TRUE(barra(1)->isVisibleTo(lista.ItemView(1)));
    EXPECT_FALSE(barra(0)->isVisibleTo(lista.ItemView(0)));

    m->First();
    m->Edit();
    m->FieldByName(QStringLiteral("NOME"))->SetAsString(QStringLiteral("MUDOU"));
    EXPECT_EQ(Texto(a.VisibleFrame(0), "Nome"), QStringLiteral("M1")) << "not rebuilt while editing";
    m->Post();
    EXPECT_EQ(Texto(a.VisibleFrame(0), "Nome"), QStringLiteral("MUDOU"));
    m->Edit();
    m->FieldByName(QStringLiteral("NOME"))->SetAsString(QStringLiteral("DESCARTADO"));
    m->Cancel();
    EXPECT_EQ(Texto(a.VisibleFrame(0), "Nome"), QStringLiteral("MUDOU"));
}

TEST_F(AdapterTest, TheBindingKeyListsTheNamesWithTheirLengths)
{
    EXPECT_EQ(TFrameBindingCache::BuildBindingKey({QStringLiteral("Nome"), QStringLiteral("Valor")}),
              QStringLiteral("2|4:Nome|5:Valor|"));
    EXPECT_EQ(TFrameBindingCache::BuildBindingKey({}), QStringLiteral("0|"));
}

} // namespace
