#include "platform/dataset/TField.h"
#include "platform/dataset/TMemTable.h"
#include "platform/widgets/TContainers.h"
#include "platform/widgets/TControlesDados.h"
#include "platform/widgets/TDBGrid.h"
#include "platform/widgets/TEdits.h"
#include "platform/widgets/TTeclas.h"

#include <QHeaderView>

#include <gtest/gtest.h>

#include <QApplication>
#include <QSignalSpy>
#include <QTest>

namespace {

class TabelaTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        tabela.FieldDefs().Add("ID", TFieldType::ftInteger);
        tabela.FieldDefs().Add("NOME", TFieldType::ftString, 40);
        tabela.FieldDefs().Add("ATIVO", TFieldType::ftString, 1);
        tabela.FieldDefs().Add("NASCIMENTO", TFieldType::ftDate);
        tabela.CreateDataSet();
        for (int i = 1; i <= 3; ++i) {
            tabela.Append();
            tabela.FieldByName("ID")->SetAsInteger(i);
            tabela.FieldByName("NOME")->SetAsString(QStringLiteral("Cliente %1").arg(i));
            tabela.FieldByName("ATIVO")->SetAsString(i == 2 ? QStringLiteral("N") : QStringLiteral("S"));
            tabela.Post();
        }
        tabela.First();
        form.resize(400, 300);
    }
    // Focus moves only inside the active window.
    void mostrar()
    {
        form.show();
        form.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
    }
    TMemTable tabela;
    QWidget form;
};

TEST(TControleTest, FindByNameIgnoresCaseAndTagsWorkOnAnyObject)
{
    QWidget form;
    auto *painel = new TPanel(&form);
    auto *edit = new TRzEdit(painel);
    edit->setObjectName(QStringLiteral("DBEd_Razao"));
    auto *plain = new QWidget(&form);
    plain->setObjectName(QStringLiteral("Outro"));
    EXPECT_EQ(EncontrarComponente(&form, QStringLiteral("dbed_RAZAO")), edit);
    EXPECT_EQ(EncontrarComponente<TRzEdit>(&form, QStringLiteral("DBED_RAZAO")), edit);
    EXPECT_EQ(EncontrarComponente<TRzEdit>(&form, QStringLiteral("outro")), nullptr);
    EXPECT_EQ(EncontrarComponente(&form, QStringLiteral("nada")), nullptr);

    SetTagDe(edit, -9999);
    SetTagDe(plain, 7);
    EXPECT_EQ(edit->Tag(), -9999);
    EXPECT_EQ(TagDe(plain), 7);
    EXPECT_TRUE(edit->inherits("TCustomEdit"));
    EXPECT_STREQ(edit->metaObject()->className(), "TRzEdit");
}

TEST(TControleTest, KeySlotsSwallowAndRefuseKeys)
{
    TRzEdit edit;
    std::vector<quint16> vistas;
    edit.OnKeyDown = [&](QObject *, quint16 &key, Qt::KeyboardModifiers) {
        vistas.push_back(key);
        if (key == VK::F2)
            key = 0;
    };
    edit.OnKeyPress = [](QObject *, QChar &c) {
        if (!c.isDigit())
            c = QChar();
    };
    QTest::keyClicks(&edit, QStringLiteral("1a2"));
    QTest::keyClick(&edit, Qt::Key_F2);
    EXPECT_EQ(edit.Text(), QStringLiteral("12"));
    ASSERT_FALSE(vistas.empty());
    EXPECT_EQ(vistas.back(), VK::F2);
}

TEST(TControleTest, ButtonClickRunsTheReplaceableSlot)
{
    TRzButton botao;
    int antigos = 0, novos = 0;
    botao.OnClick = [&](QObject *) { ++antigos; };
    // A wrapper saves the slot and chains it.
    TNotifyEvent salvo = botao.OnClick;
    botao.OnClick = [&, salvo](QObject *s) {
        ++novos;
        salvo(s);
    };
    botao.Click();
    QTest::mouseClick(&botao, Qt::LeftButton);
    EXPECT_EQ(novos, 2);
    EXPECT_EQ(antigos, 2);
}

TEST(TControleTest, ButtonEditHidesItsButtonsWhileReadOnly)
{
    TRzButtonEdit edit;
    edit.SetHideButtonsOnReadOnly(true);
    int cliques = 0;
    edit.OnButtonClick = [&](QObject *) { ++cliques; };
    edit.show();
    EXPECT_TRUE(edit.ButtonVisible());
    edit.SetReadOnly(true);
    EXPECT_FALSE(edit.ButtonVisible());
    edit.ClickButton();
    EXPECT_EQ(cliques, 0);
    edit.SetReadOnly(false);
    EXPECT_TRUE(edit.ButtonVisible());
    edit.ClickButton();
    EXPECT_EQ(cliques, 1);
}

TEST_F(TabelaTest, DataEditFollowsTheCursorAndWritesOnExit)
{
    auto *edit = new TRzDBEdit(&form);
    auto *outro = new TRzEdit(&form);
    edit->SetDataSource(&tabela);
    edit->SetDataField(QStringLiteral("NOME"));
    mostrar();
    EXPECT_EQ(edit->Text(), QStringLiteral("Cliente 1"));
    tabela.Next();
    EXPECT_EQ(edit->Text(), QStringLiteral("Cliente 2"));

    edit->setFocus();
    edit->selectAll();
    QTest::keyClicks(edit, QStringLiteral("Maria"));
    EXPECT_EQ(tabela.State(), TDataSetState::dsEdit);
    outro->setFocus();
    EXPECT_EQ(tabela.FieldByName("NOME")->AsString(), QStringLiteral("Maria"));
    tabela.Post();
    EXPECT_EQ(edit->Text(), QStringLiteral("Maria"));

    // A read-only field cannot be typed into.
    tabela.FieldByName("ID")->SetReadOnly(true);
    edit->SetDataField(QStringLiteral("ID"));
    EXPECT_TRUE(edit->ReadOnly());
    tabela.Close();
    EXPECT_EQ(edit->Text(), QString());
}

TEST_F(TabelaTest, MaskedDataEditWritesAnEmptyDateAsNull)
{
    auto *edit = new TRzDBDateTimeEdit(&form);
    auto *outro = new TRzEdit(&form);
    edit->SetDataSource(&tabela);
    edit->SetDataField(QStringLiteral("NASCIMENTO"));
    mostrar();
    EXPECT_EQ(edit->Text().trimmed(), QStringLiteral("/  /"));
    edit->setFocus();
    edit->setCursorPosition(0);
    QTest::keyClicks(edit, QStringLiteral("05032001"));
    outro->setFocus();
    EXPECT_EQ(tabela.FieldByName("NASCIMENTO")->AsDate(), QDate(2001, 3, 5));
    edit->setFocus();
    edit->selectAll();
    QTest::keyClick(edit, Qt::Key_Delete);
    outro->setFocus();
    EXPECT_TRUE(tabela.FieldByName("NASCIMENTO")->IsNull());
}

TEST_F(TabelaTest, CheckBoxAndComboWriteTheirValues)
{
    auto *check = new TRzDBCheckBox(&form);
    check->SetDataSource(&tabela);
    check->SetDataField(QStringLiteral("ATIVO"));
    auto *combo = new TRzDBComboBox(&form);
    combo->addItems({QStringLiteral("Sim"), QStringLiteral("Não")});
    combo->Values = {QStringLiteral("S"), QStringLiteral("N")};
    combo->SetDataSource(&tabela);
    combo->SetDataField(QStringLiteral("ATIVO"));
    form.show();
    EXPECT_TRUE(check->Checked());
    EXPECT_EQ(combo->currentIndex(), 0);
    tabela.Next();
    EXPECT_FALSE(check->Checked());
    EXPECT_EQ(combo->currentIndex(), 1);
    QTest::mouseClick(check, Qt::LeftButton);
    EXPECT_EQ(tabela.FieldByName("ATIVO")->AsString(), QStringLiteral("S"));
    EXPECT_EQ(combo->currentIndex(), 0);
    tabela.Cancel();
    EXPECT_FALSE(check->Checked());
}

TEST_F(TabelaTest, MemoLabelAndImageShowTheField)
{
    auto *memo = new TRzDBMemo(&form);
    memo->SetDataSource(&tabela);
    memo->SetDataField(QStringLiteral("NOME"));
    auto *rotulo = new TRzDBLabel(&form);
    rotulo->SetDataSource(&tabela);
    rotulo->SetDataField(QStringLiteral("NOME"));
    EXPECT_EQ(memo->Text(), QStringLiteral("Cliente 1"));
    EXPECT_EQ(rotulo->text(), QStringLiteral("Cliente 1"));
    tabela.Last();
    EXPECT_EQ(rotulo->text(), QStringLiteral("Cliente 3"));
    memo->SetText(QStringLiteral("Linha 1\nLinha 2"));
    EXPECT_EQ(tabela.State(), TDataSetState::dsEdit);
    EXPECT_TRUE(memo->UpdateRecord());
    EXPECT_EQ(tabela.FieldByName("NOME")->AsString(), QStringLiteral("Linha 1\nLinha 2"));
}

TEST_F(TabelaTest, GridShowsColumnsAndFollowsTheCursorBothWays)
{
    auto *grid = new TDBGrid(&form);
    grid->AddColumn(QStringLiteral("ID"), QStringLiteral("Código"), 60);
    grid->AddColumn(QStringLiteral("NOME"), QStringLiteral("Nome"), 200);
    TColumn &oculta = grid->AddColumn(QStringLiteral("ATIVO"));
    oculta.Visible = false;
    grid->ColumnsChanged();
    grid->SetDataSource(&tabela);
    form.show();
    TDataSetModel *m = grid->Modelo();
    EXPECT_EQ(m->rowCount(), 3);
    EXPECT_EQ(m->headerData(0, Qt::Horizontal, Qt::DisplayRole).toString(), QStringLiteral("Código"));
    EXPECT_EQ(m->data(m->index(1, 1), Qt::DisplayRole).toString(), QStringLiteral("Cliente 2"));
    EXPECT_TRUE(grid->isColumnHidden(2));
    EXPECT_EQ(grid->columnWidth(1), 200);

    tabela.Last();
    EXPECT_EQ(grid->currentIndex().row(), 2);
    grid->setCurrentIndex(m->index(0, 1));
    EXPECT_EQ(tabela.RecNo(), 1);

    QStringList clicados;
    grid->OnTitleClick = [&](TDBGrid &, const TColumn &c) { clicados << c.FieldName; };
    emit grid->horizontalHeader()->sectionClicked(1);
    EXPECT_EQ(clicados, QStringList{QStringLiteral("NOME")});

    tabela.Append();
    tabela.FieldByName("ID")->SetAsInteger(4);
    tabela.Post();
    EXPECT_EQ(m->rowCount(), 4);
}

TEST(TPageControlTest, PagesAreNamedAndTheActiveOneIsKept)
{
    TRzPageControl pc;
    pc.AddPage(QStringLiteral("Tab_Geral"), QStringLiteral("Geral"));
    pc.AddPage(QStringLiteral("Tab_Outros"), QStringLiteral("Outros"));
    int mudancas = 0;
    pc.OnChange = [&](QObject *) { ++mudancas; };
    pc.SetActivePageIndex(1);
    EXPECT_EQ(pc.ActivePageIndex(), 1);
    EXPECT_EQ(mudancas, 1);
    EXPECT_NE(EncontrarComponente(&pc, QStringLiteral("tab_outros")), nullptr);
}

} // namespace
