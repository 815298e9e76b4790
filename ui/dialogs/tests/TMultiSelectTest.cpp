#include "ui/dialogs/TMultiSelect.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <QToolButton>
#include <QVBoxLayout>

#include <memory>

namespace {

// A form with the picker between two edits, shown at the usual height.
class Chips : public ::testing::Test
{
protected:
    void SetUp() override
    {
        form = std::make_unique<QWidget>();
        auto *l = new QVBoxLayout(form.get());
        antes = new QLineEdit(form.get());
        ms = new TMultiSelect(form.get());
        depois = new QLineEdit(form.get());
        ms->setFixedSize(450, 25);
        l->addWidget(antes);
        l->addWidget(ms);
        l->addWidget(depois);
        form->show();
        QApplication::processEvents();
    }

    QLabel *rotulo(int pChip, const char *pNome) const
    {
        return ms->Chips().at(pChip)->findChild<QLabel *>(QString::fromLatin1(pNome));
    }

    QStringList chaves() const
    {
        QStringList l;
        for (const QVariant &v : ms->RetornarListaKey())
            l << v.toString();
        return l;
    }

    std::unique_ptr<QWidget> form;
    QLineEdit *antes = nullptr, *depois = nullptr;
    TMultiSelect *ms = nullptr;
};

TEST_F(Chips, TheStripIs21PxHigh)
{
    EXPECT_EQ(ms->Faixa()->height(), 21);
}

TEST_F(Chips, ChipSizeFollowsTheTextLengthAndTheStripHeight)
{
    struct Caso
    {
        const char *nome;
        bool link;
        int largura, posicaoX;
    };
    const Caso casos[] = {
        {"plain", false, 43, 24},
        {"with the link icon", true, 62, 43},
    };
    for (const Caso &c : casos) {
        ms->Clear();
        ms->ExibeSetLink = c.link;
        ms->Add(QStringLiteral("SP"), QStringLiteral("SP"));
        QFrame *chip = ms->Chips().last();
        EXPECT_EQ(chip->width(), c.largura) << c.nome;
        EXPECT_EQ(chip->height(), 19) << c.nome;
        EXPECT_EQ(rotulo(0, "Remover")->x(), c.posicaoX) << c.nome;
        EXPECT_EQ(rotulo(0, "Remover")->text(), QStringLiteral("X")) << c.nome;
        EXPECT_EQ(rotulo(0, "Link") != nullptr, c.link) << c.nome;
        if (c.link)
            EXPECT_EQ(rotulo(0, "Link")->x(), 24) << c.nome;
    }
}

TEST_F(Chips, ARepeatedKeyIsIgnoredUnlessAllowed)
{
    for (bool repetir : {false, true}) {
        ms->Clear();
        ms->InsereValorRepetido = repetir;
        ms->Add(QStringLiteral("SP"), 1);
        ms->Add(QStringLiteral("São Paulo"), 1);
        EXPECT_EQ(ms->Count(), repetir ? 2 : 1);
        EXPECT_EQ(ms->Chips().size(), ms->Count());
    }
}

TEST_F(Chips, RemovingTheMiddleChipShiftsTheNextAndKeepsTheOrder)
{
    ms->Add(QStringLiteral("SP"), QStringLiteral("1"));
    ms->Add(QStringLiteral("RJ"), QStringLiteral("2"));
    ms->Add(QStringLiteral("MG"), QStringLiteral("3"));
    QFrame *terceiro = ms->Chips().at(2);
    const int antesX = terceiro->x(), largura = ms->Chips().at(1)->width();
    QTest::mouseClick(rotulo(1, "Remover"), Qt::LeftButton);
    EXPECT_EQ(terceiro->x(), antesX - largura);
    EXPECT_EQ(chaves(), (QStringList{"1", "3"}));
    EXPECT_EQ(ms->RetornarListaLookup(), (QStringList{"SP", "MG"}));
    EXPECT_EQ(ms->Chips().size(), 2);
    EXPECT_EQ(ms->ScrollPosIni(), 3 * 43) << "the sum of widths is never reduced";
}

TEST_F(Chips, DeleteOnAChipRemovesIt)
{
    ms->Add(QStringLiteral("SP"), 1);
    ms->Add(QStringLiteral("RJ"), 2);
    QTest::keyClick(ms->Chips().at(0), Qt::Key_Delete);
    EXPECT_EQ(ms->RetornarListaLookup(), QStringList{QStringLiteral("RJ")});
    EXPECT_EQ(ms->Chips().at(0)->x(), 0);
}

TEST_F(Chips, ClearThenAddStartsAtTheLeft)
{
    ms->Add(QStringLiteral("SP"), 1);
    ms->Add(QStringLiteral("RJ"), 2);
    ms->Clear();
    EXPECT_EQ(ms->Count(), 0);
    ms->Add(QStringLiteral("MG"), 3);
    EXPECT_EQ(ms->Chips().at(0)->x(), 0);
    EXPECT_EQ(ms->ScrollPosIni(), 3 * 43);
}

TEST_F(Chips, AddingPastTheWidthScrollsToTheNewestAndRemovingScrollsBack)
{
    const int largura = ms->Faixa()->width();
    ASSERT_GT(largura, 100);
    int n = 0;
    while (ms->ScrollPosIni() <= largura + 60)
        ms->Add(QStringLiteral("Cidade %1").arg(n), n), ++n;
    QFrame *ultimo = ms->Chips().last(), *primeiro = ms->Chips().first();
    EXPECT_LE(ultimo->x() + ultimo->width(), largura) << "the newest chip shows whole";
    EXPECT_GT(ultimo->x() + ultimo->width(), largura - 20) << "by 20-px steps, no further";
    EXPECT_LT(primeiro->x(), 0);
    EXPECT_EQ(primeiro->x() % 20, 0);

    // Removing the newest brings the content back until the first chip shows.
    QTest::mouseClick(rotulo(n - 1, "Remover"), Qt::LeftButton);
    QTest::mouseClick(rotulo(n - 2, "Remover"), Qt::LeftButton);
    EXPECT_GE(ms->Chips().first()->x(), 0);
    EXPECT_LT(ms->Chips().first()->x(), 20);

    // The buttons scroll by hand as well.
    const int x = ms->Chips().first()->x();
    ms->ScrollLeft()->click();
    EXPECT_EQ(ms->Chips().first()->x(), x) << "nothing cut off at the left";
}

TEST_F(Chips, EnterInABlankEditMovesOnWithoutTheHost)
{
    struct Caso
    {
        const char *nome;
        QString texto;
        bool hostChamado;
    };
    const Caso casos[] = {
        {"empty", QString(), false},
        {"blanks only", QStringLiteral("   "), false},
        {"with text", QStringLiteral("SP"), true},
    };
    for (const Caso &c : casos) {
        bool chamado = false;
        ms->edtOnKeyDown = [&](QObject *Sender, quint16 &, Qt::KeyboardModifiers) {
            chamado = true;
            EXPECT_EQ(Sender, ms);
        };
        ms->EdPesquisa()->setText(c.texto);
        ms->SetEditFocus();
        QApplication::processEvents();
        QTest::keyClick(ms->EdPesquisa(), Qt::Key_Return);
        EXPECT_EQ(chamado, c.hostChamado) << c.nome;
        EXPECT_EQ(QApplication::focusWidget() == depois, !c.hostChamado) << c.nome;
    }
}

TEST_F(Chips, ADisabledControlsChipsIgnoreClicks)
{
    ms->ExibeSetLink = true;
    ms->Add(QStringLiteral("SP"), 1);
    int links = 0, desativado = 0;
    ms->OnClickLinkButton = [&](QObject *Sender) {
        ++links;
        EXPECT_EQ(Sender->parent(), ms->Chips().at(0));
    };
    const auto padrao = ms->OnDisable;
    ms->OnDisable = [&](QObject *Sender) {
        ++desativado;
        padrao(Sender);
    };
    ms->SetEnabled(false);
    EXPECT_EQ(desativado, 1);
    EXPECT_FALSE(ms->Chips().at(0)->isEnabled());
    QTest::mouseClick(rotulo(0, "Remover"), Qt::LeftButton);
    QTest::mouseClick(rotulo(0, "Link"), Qt::LeftButton);
    EXPECT_EQ(ms->Count(), 1);
    EXPECT_EQ(links, 0);

    ms->SetEnabled(true);
    EXPECT_TRUE(ms->Chips().at(0)->isEnabled());
    QTest::mouseClick(rotulo(0, "Link"), Qt::LeftButton);
    EXPECT_EQ(links, 1);
}

TEST_F(Chips, AnIndexOutOfRangeRaises)
{
    ms->Add(QStringLiteral("SP"), 7);
    EXPECT_EQ(ms->RetornaListaKeyItem(0).toInt(), 7);
    EXPECT_EQ(ms->RetornaListaLookupItem(0), QStringLiteral("SP"));
    EXPECT_THROW(ms->RetornaListaKeyItem(1), std::out_of_range);
    EXPECT_THROW(ms->RetornaListaLookupItem(-1), std::out_of_range);
}

} // namespace
