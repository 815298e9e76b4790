#include "registry/forms/TfCns_CEP.h"
#include "registry/TCns_CEP.h"
#include "registry/tests/BaseCEPTeste.h"
#include "ui_TfCns_CEP.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>
#include <QTimer>

#include <memory>

namespace {

class TfCns_CEPTest : public ::testing::Test
{
protected:
    void Abre(BaseCEPTeste::Layout pLayout)
    {
        Base = std::make_unique<BaseCEPTeste>(pLayout);
        Dlg = std::make_unique<TfCns_CEP>();
        Dlg->show();
        Dlg->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(Dlg.get()));
    }

    void TearDown() override
    {
        Dlg.reset();
        Base.reset();
    }

    Ui::TfCns_CEP *ui() { return Dlg->UI(); }
    int Linhas() { return ui()->Grd_Consulta->model()->rowCount(); }

    std::unique_ptr<BaseCEPTeste> Base;
    std::unique_ptr<TfCns_CEP> Dlg;
};

TEST_F(TfCns_CEPTest, NewLayoutOpensTheSimpleSearchAndTheGroupsCloseEachOther)
{
    Abre(BaseCEPTeste::Nova);
    EXPECT_EQ(Dlg->windowTitle(), QStringLiteral("Consulta CEP - (ESC) para sair"));
    EXPECT_EQ(Dlg->size(), QSize(984, 425));
    EXPECT_TRUE(ui()->GrpBx_Simplificada->Aberto());
    EXPECT_FALSE(ui()->GrpBx_Avancada->Aberto());
    EXPECT_EQ(ui()->GrpBx_Avancada->title(), QStringLiteral("+ Pesquisa Avançada"));
    EXPECT_EQ(ui()->CmbBx_UF->count(), 28);
    EXPECT_EQ(ui()->CmbBx_UF->itemText(0), QStringLiteral("EX"));
    EXPECT_EQ(ui()->CmbBx_UF->itemText(27), QStringLiteral("SP"));
    ui()->GrpBx_Avancada->Abrir();
    EXPECT_FALSE(ui()->GrpBx_Simplificada->Aberto());
    EXPECT_EQ(ui()->GrpBx_Simplificada->title(), QStringLiteral("+ Pesquisa Simplificada"));
    ui()->GrpBx_Avancada->Fechar();
    EXPECT_TRUE(ui()->GrpBx_Simplificada->Aberto());
}

TEST_F(TfCns_CEPTest, KeyWordsListTheStreetsAndEnterOnTheGridAcceptsTheRow)
{
    Abre(BaseCEPTeste::Nova);
    QTest::keyClicks(ui()->Edt_Consulta, QStringLiteral("londrina, parana"));
    EXPECT_EQ(ui()->Edt_Consulta->text(), QStringLiteral("LONDRINA, PARANA"));
    QTest::mouseClick(ui()->Btn_Pesquisar, Qt::LeftButton);
    ASSERT_EQ(Linhas(), 1);
    EXPECT_TRUE(Dlg->Consulta()->ChaveConsulta.isEmpty());
    EXPECT_EQ(Dlg->CEPAtual(), QStringLiteral("86020320"));
    const QImage tela = Dlg->grab().toImage();
    tela.save(QDir::temp().filePath(QStringLiteral("TfCns_CEP.png")));
    EXPECT_EQ(tela.width(), 984);
    QTest::keyClick(ui()->Grd_Consulta, Qt::Key_Return);
    EXPECT_EQ(Dlg->result(), QDialog::Accepted);
}

TEST_F(TfCns_CEPTest, EnterOnAnEmptyGridKeepsTheDialogAndF4ClearsEverything)
{
    Abre(BaseCEPTeste::Nova);
    ui()->Edt_Consulta->setText(QStringLiteral("NAO EXISTE"));
    QTest::mouseClick(ui()->Btn_Pesquisar, Qt::LeftButton);
    EXPECT_EQ(Linhas(), 0);
    QTest::keyClick(ui()->Grd_Consulta, Qt::Key_Return);
    EXPECT_TRUE(Dlg->isVisible());
    ui()->Edt_Consulta->clear();
    QTest::mouseClick(ui()->Btn_Pesquisar, Qt::LeftButton);
    EXPECT_EQ(Linhas(), 5); // empty inputs list every row
    ui()->Edt_Cidade->setText(QStringLiteral("X"));
    ui()->CmbBx_UF->setCurrentIndex(3);
    QTest::keyClick(Dlg.get(), Qt::Key_F4);
    EXPECT_EQ(Linhas(), 0);
    EXPECT_TRUE(ui()->Edt_Cidade->text().isEmpty());
    EXPECT_EQ(ui()->CmbBx_UF->currentIndex(), -1);
    QTest::keyClick(Dlg.get(), Qt::Key_Escape);
    EXPECT_EQ(Dlg->result(), QDialog::Rejected);
}

TEST_F(TfCns_CEPTest, OldLayoutOffersOnlyTheAdvancedSearch)
{
    Abre(BaseCEPTeste::Antiga);
    EXPECT_FALSE(ui()->GrpBx_Simplificada->isVisible());
    EXPECT_TRUE(ui()->GrpBx_Avancada->Aberto());
    EXPECT_EQ(QApplication::focusWidget(), ui()->Edt_Logradouro);
    ui()->CmbBx_UF->setCurrentText(QStringLiteral("PR"));
    QTest::keyClicks(ui()->Edt_Logradouro, QStringLiteral("ayr"));
    QTest::mouseClick(ui()->Btn_PesquisarAvancada, Qt::LeftButton);
    EXPECT_EQ(Linhas(), 1);
    EXPECT_EQ(Dlg->CEPAtual(), QStringLiteral("86050000"));
    EXPECT_EQ(QApplication::focusWidget(), ui()->Grd_Consulta);
    ui()->CmbBx_UF->setCurrentText(QStringLiteral("SP"));
    QTest::mouseClick(ui()->Btn_PesquisarAvancada, Qt::LeftButton);
    EXPECT_EQ(Linhas(), 0); // the street stays typed: AYRTON SENNA is not in SP
    QTest::mouseClick(ui()->Btn_LimparPesquisaAvancada, Qt::LeftButton);
    ui()->CmbBx_UF->setCurrentText(QStringLiteral("AC"));
    QTest::mouseClick(ui()->Btn_PesquisarAvancada, Qt::LeftButton);
    EXPECT_EQ(Linhas(), 0);
    EXPECT_EQ(QApplication::focusWidget(), ui()->CmbBx_UF);
    ui()->GrpBx_Avancada->Fechar();
    EXPECT_FALSE(ui()->GrpBx_Simplificada->Aberto()); // no coupling here
}

TEST_F(TfCns_CEPTest, ConsultaReturnsTheAcceptedCodeOrNothingWhenCancelled)
{
    Base = std::make_unique<BaseCEPTeste>(BaseCEPTeste::Nova);
    QTimer::singleShot(0, [] {
        auto *d = dynamic_cast<TfCns_CEP *>(QApplication::activeModalWidget());
        ASSERT_NE(d, nullptr);
        d->UI()->Edt_Consulta->setText(QStringLiteral("PRACA"));
        d->PesquisarSimplificada();
        QTest::keyClick(d->UI()->Grd_Consulta, Qt::Key_Enter);
    });
    EXPECT_EQ(TCns_CepLogradouro::Consulta(), QStringLiteral("01001000"));
    QTimer::singleShot(0, [] {
        auto *d = dynamic_cast<TfCns_CEP *>(QApplication::activeModalWidget());
        ASSERT_NE(d, nullptr);
        d->PesquisarSimplificada();
        QTest::keyClick(d, Qt::Key_Escape);
    });
    EXPECT_TRUE(TCns_CepLogradouro::Consulta().isEmpty());
}

} // namespace
