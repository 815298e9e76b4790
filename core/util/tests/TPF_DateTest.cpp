#include "core/types/ConfiguracaoTipos.h"
#include "core/types/TipoComum.h"
#include "core/util/TPF_Date.h"

#include <gtest/gtest.h>

TEST(TPF_Date, MonthBoundsMovedToWorkingDays)
{
    struct Case { QDate dia; bool uteis; QDate primeiro, ultimo; };
    const Case cases[] = {
        {QDate(2024, 6, 17), true, QDate(2024, 6, 3), QDate(2024, 6, 28)},  // 1 June Saturday, 30 Sunday
        {QDate(2024, 6, 17), false, QDate(2024, 6, 1), QDate(2024, 6, 30)},
        {QDate(2024, 3, 10), true, QDate(2024, 3, 1), QDate(2024, 3, 29)},  // 31 March Sunday
        {QDate(2024, 3, 10), false, QDate(2024, 3, 1), QDate(2024, 3, 31)},
        {QDate(2024, 9, 5), true, QDate(2024, 9, 2), QDate(2024, 9, 30)},   // 1 Sept Sunday
        {QDate(2024, 2, 29), false, QDate(2024, 2, 1), QDate(2024, 2, 29)},
        {QDate(2024, 8, 20), true, QDate(2024, 8, 1), QDate(2024, 8, 30)},  // 31 Aug Saturday
    };
    for (const auto &c : cases) {
        EXPECT_EQ(TPF_Date::FirstDayOfMonth(c.dia, c.uteis), c.primeiro) << c.dia.toString().toStdString();
        EXPECT_EQ(TPF_Date::LastDayOfMonth(c.dia, c.uteis), c.ultimo) << c.dia.toString().toStdString();
    }
    const QDateTime comHora(QDate(2024, 6, 17), QTime(14, 30));
    EXPECT_EQ(TPF_Date::FirstDayOfMonth(comHora, true), QDateTime(QDate(2024, 6, 3), QTime(14, 30)));
    EXPECT_EQ(TPF_Date::LastDayOfMonth(QDateTime(QDate(2024, 3, 10), QTime(8, 0)), true),
              QDateTime(QDate(2024, 3, 29), QTime(23, 59, 59, 999)));
}

TEST(TPF_Date, CountsAndPeriods)
{
    EXPECT_FALSE(TPF_Date::AnoBissexto(1900));
    EXPECT_TRUE(TPF_Date::AnoBissexto(2000));
    EXPECT_TRUE(TPF_Date::AnoBissexto(2024));
    EXPECT_FALSE(TPF_Date::AnoBissexto(2023));
    EXPECT_EQ(TPF_Date::MesQtdeDias(QDate(2024, 2, 10)), 29);
    EXPECT_EQ(TPF_Date::MesQtdeDias(QDate(2023, 2, 10)), 28);

    const QDate seg(2024, 6, 17), dom(2024, 6, 23);
    EXPECT_EQ(TPF_Date::DiasUteis(seg, dom, false), 5);
    EXPECT_EQ(TPF_Date::DiasUteis(seg, dom, true), 6);
    EXPECT_EQ(TPF_Date::DiasUteis(seg, seg, false), 0);
    EXPECT_EQ(TPF_Date::DiasUteis(dom, seg, false), 0);

    EXPECT_FALSE(TPF_Date::PeriodoValido(QDate(), seg));
    EXPECT_FALSE(TPF_Date::PeriodoValido(TPF_Date::DataBase(), seg));
    EXPECT_TRUE(TPF_Date::PeriodoValido(seg, seg));
    EXPECT_FALSE(TPF_Date::PeriodoValido(dom, seg));

    const QDateTime a(QDate(2024, 1, 1), QTime(12, 0));
    EXPECT_EQ(TPF_Date::PeriodoQtdeDias(a, QDateTime(QDate(2024, 1, 3), QTime(11, 0))), 1);
    EXPECT_EQ(TPF_Date::PeriodoQtdeDias(a, QDateTime(QDate(2023, 12, 30), QTime(13, 0))), -1);
    EXPECT_EQ(TPF_Date::RetornoData(QDate(2024, 1, 31), 30), QStringLiteral("01/03/2024"));

    EXPECT_TRUE(TPF_Date::FinalDeSemana(dom));
    EXPECT_FALSE(TPF_Date::FinalDeSemana(seg));
    EXPECT_EQ(TPF_Date::GetDiaDaSemana(dom), TDiaSemana::TDsm_Domingo);
    EXPECT_EQ(TPF_Date::GetDiaDaSemana(seg), TDiaSemana::TDsm_Segunda);
    EXPECT_EQ(TPF_Date::GetDiaDaSemana(QDate(2024, 6, 22)), TDiaSemana::TDsm_Sabado);
}

TEST(TPF_Date, DurationsAndMilliseconds)
{
    EXPECT_EQ(TPF_Date::FormatarTime(1.5), QStringLiteral("36:00:00"));
    EXPECT_EQ(TPF_Date::FormatarTime(45.0 / 1440), QStringLiteral("0:45:00"));
    EXPECT_EQ(TPF_Date::FormatarTime(2 + (3 * 3600 + 4 * 60 + 5) / 86400.0), QStringLiteral("51:04:05"));

    const qint64 umDia = 86400000;
    EXPECT_EQ(TPF_Date::BigIntToDateTime(umDia), QDateTime(QDate(1899, 12, 31), QTime(0, 0)));
    EXPECT_EQ(TPF_Date::BigIntToDateTime(-umDia), QDateTime(QDate(1899, 12, 31), QTime(0, 0)));
    const QDateTime t(QDate(2024, 5, 17), QTime(10, 11, 12, 345));
    EXPECT_EQ(TPF_Date::BigIntToDateTime(TPF_Date::DateTimeToBigInt(t)), t);
    EXPECT_EQ(TPF_Date::DateTimeToBigInt(QDateTime(QDate(1899, 12, 30), QTime(0, 0, 1))), 1000);
}

TEST(TPF_Date, DefaultSearchPeriods)
{
    const QDate hoje(2024, 6, 30);
    struct Case { TDataPadrao padrao; QDate ini, fim; };
    const Case cases[] = {
        {TDataPadrao::TSessenta, hoje.addDays(-60), hoje},
        {TDataPadrao::TTrintaDias, hoje.addDays(-30), hoje},
        {TDataPadrao::TCentOitenta, hoje.addDays(-180), hoje},
        {TDataPadrao::TEmBranco, QDate(), QDate()},
    };
    for (const auto &c : cases) {
        QDate ini(2000, 1, 1), fim(2000, 1, 1);
        TPF_Date::GetPeriodoPadrao(c.padrao, hoje, ini, fim);
        EXPECT_EQ(ini, c.ini);
        EXPECT_EQ(fim, c.fim);
    }
}
