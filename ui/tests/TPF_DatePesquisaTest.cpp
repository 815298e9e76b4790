// The pair of search date edits filled with the default search period: the
// edits are tagged as default-period fields whatever the setting, what they
// held before is gone, and the dates are written in the edits' mask format.

#include "ui/TPF_DatePesquisa.h"

#include "core/config/GSysCfg.h"
#include "core/config/TSysCfg.h"
#include "core/config/TSysCfgGeral.h"
#include "core/config/TSysCfgGeralSecoes.h"
#include "core/types/ConfiguracaoTipos.h"
#include "core/util/TPF_Date.h"

#include <gtest/gtest.h>

#include <QLineEdit>

namespace {

class DatePesquisaTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        Anterior = GSysCfg()->Geral()->CfgDefault()->PesquisaDataPadrao;
        // The masked date edit of the search screens.
        Inicial.setInputMask(QStringLiteral("99/99/9999"));
        Final.setInputMask(QStringLiteral("99/99/9999"));
        Inicial.setText(QStringLiteral("01/01/2001"));
        Final.setText(QStringLiteral("02/02/2002"));
    }
    void TearDown() override { GSysCfg()->Geral()->CfgDefault()->PesquisaDataPadrao = Anterior; }

    void Preencher(TDataPadrao pPadrao, const QDate &pHoje)
    {
        GSysCfg()->Geral()->CfgDefault()->PesquisaDataPadrao = pPadrao;
        TPF_DatePesquisa::GetPesquisaPadrao(&Inicial, &Final, pHoje);
    }

    TDataPadrao Anterior{};
    QLineEdit Inicial;
    QLineEdit Final;
};

TEST_F(DatePesquisaTest, EditsGetTheConfiguredPeriodAndTheDefaultPeriodTag)
{
    const QDate hoje(2024, 3, 1);
    const struct
    {
        TDataPadrao Padrao;
        const char *Inicial;
    } casos[] = {
        {TDataPadrao::TSessenta, "01/01/2024"},
        {TDataPadrao::TTrintaDias, "31/01/2024"},
        {TDataPadrao::TCentOitenta, "03/09/2023"},
    };
    for (const auto &c : casos) {
        Preencher(c.Padrao, hoje);
        EXPECT_EQ(Inicial.text(), QLatin1String(c.Inicial)) << int(c.Padrao);
        EXPECT_EQ(Final.text(), QStringLiteral("01/03/2024")) << int(c.Padrao);
        EXPECT_EQ(Inicial.property("Tag").toInt(), TPF_Date::TagPesquisaPadrao);
        EXPECT_EQ(Final.property("Tag").toInt(), -998);
    }
}

TEST_F(DatePesquisaTest, ABlankDefaultLeavesBothEditsEmptyButTagged)
{
    Preencher(TDataPadrao::TEmBranco, QDate(2024, 3, 1));
    // What a cleared date mask shows: only its separators.
    EXPECT_EQ(Inicial.text(), QStringLiteral("//"));
    EXPECT_EQ(Final.text(), QStringLiteral("//"));
    EXPECT_FALSE(Inicial.hasAcceptableInput());
    EXPECT_EQ(Inicial.property("Tag").toInt(), -998);
    EXPECT_EQ(Final.property("Tag").toInt(), -998);

    // An edit without a mask is plainly empty.
    QLineEdit a, b;
    a.setText(QStringLiteral("x"));
    TPF_DatePesquisa::GetPesquisaPadrao(&a, &b);
    EXPECT_TRUE(a.text().isEmpty());
    EXPECT_TRUE(b.text().isEmpty());
    EXPECT_EQ(a.property("Tag").toInt(), -998);
}

TEST_F(DatePesquisaTest, TodayIsTheEndOfThePeriodByDefault)
{
    GSysCfg()->Geral()->CfgDefault()->PesquisaDataPadrao = TDataPadrao::TTrintaDias;
    TPF_DatePesquisa::GetPesquisaPadrao(&Inicial, &Final);
    const QDate hoje = QDate::currentDate();
    EXPECT_EQ(Final.text(), hoje.toString(QStringLiteral("dd/MM/yyyy")));
    EXPECT_EQ(Inicial.text(), hoje.addDays(-30).toString(QStringLiteral("dd/MM/yyyy")));
}

} // namespace
