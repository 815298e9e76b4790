#include "core/data/TAbsTransaction.h"
#include "core/data/TBaseDadosPadrao.h"
#include "core/data/TPF_DataBaseCalendario.h"
#include "tests/support/DatabaseTest.h"

#include <gtest/gtest.h>

namespace {

// June 2024: 1-2 and 8-9 are weekends; the month starts on a Saturday.
class Calendario : public DatabaseTest
{
protected:
    void SetUp() override
    {
        DatabaseTest::SetUp();
        BD->Connection().ExecuteImmediate(QStringLiteral(
            "create table FERIADO (ID integer not null primary key, DIA smallint, MES smallint, ANO smallint, "
            "TIPO integer, FK_EMPRESA integer, DATA_HORA_IMPORTADO timestamp)"));
        Feriado(1, QDate(2024, 6, 4), 0, QVariant());      // every company
        Feriado(2, QDate(2024, 6, 5), 0, 1);               // company 1 only
        Feriado(3, QDate(2024, 6, 6), 2, QVariant());      // kind 2 keeps the day open
        Feriado(4, QDate(2024, 6, 7), 6, QVariant());      // kind 6 too
        Feriado(5, QDate(2024, 5, 31), 0, QVariant());     // Friday before
        Feriado(6, QDate(2024, 1, 1), 0, QVariant());
        T = BD->Transaction();
    }

    void Feriado(int id, const QDate &d, int tipo, const QVariant &empresa)
    {
        BD->ExecuteSQL(nullptr,
                       QStringLiteral("insert into FERIADO (ID, DIA, MES, ANO, TIPO, FK_EMPRESA, DATA_HORA_IMPORTADO) "
                                      "values (?, ?, ?, ?, ?, ?, current_timestamp)"),
                       {id, d.day(), d.month(), d.year(), tipo, empresa});
    }

    TAbsTransaction *T = nullptr;
};

TEST_F(Calendario, HolidaysByCompanyAndKind)
{
    using C = TPF_DataBaseCalendario;
    struct Case { QDate dia; int empresa; bool feriado; };
    const Case cases[] = {
        {QDate(2024, 6, 4), 1, true}, {QDate(2024, 6, 4), 2, true},   // every company
        {QDate(2024, 6, 5), 1, true}, {QDate(2024, 6, 5), 2, false},  // only its company
        {QDate(2024, 6, 6), 1, false}, {QDate(2024, 6, 7), 1, false}, // kinds 2 and 6
        {QDate(2024, 6, 10), 1, false}, {QDate(2023, 6, 4), 1, false}, // other day, other year
    };
    for (const auto &c : cases)
        EXPECT_EQ(C::Feriado(c.dia, c.empresa, T), c.feriado) << c.dia.toString().toStdString() << " " << c.empresa;
}

TEST_F(Calendario, NextAndPreviousBusinessDays)
{
    using C = TPF_DataBaseCalendario;
    struct Case { int dias; QDate inicio; int empresa; QDate proximo, anterior; };
    const Case cases[] = {
        {0, QDate(2024, 6, 1), 1, QDate(2024, 6, 3), QDate(2024, 5, 30)},   // Sat -> Mon; back past a holiday Friday
        {0, QDate(2024, 6, 4), 1, QDate(2024, 6, 6), QDate(2024, 6, 3)},    // 4th and (company 1) 5th are holidays
        {0, QDate(2024, 6, 4), 2, QDate(2024, 6, 5), QDate(2024, 6, 3)},
        {3, QDate(2024, 6, 3), 1, QDate(2024, 6, 6), QDate(2024, 5, 30)},   // count first, then skip
        {0, QDate(2024, 6, 10), 1, QDate(2024, 6, 10), QDate(2024, 6, 10)}, // a business day stays
    };
    for (const auto &c : cases) {
        EXPECT_EQ(C::ProximoDiaUtil(c.dias, c.inicio, c.empresa, T), c.proximo) << c.inicio.toString().toStdString();
        EXPECT_EQ(C::AnteriorDiaUtil(c.dias, c.inicio, c.empresa, T), c.anterior) << c.inicio.toString().toStdString();
    }
    const QDateTime comHora(QDate(2024, 6, 1), QTime(15, 45));
    EXPECT_EQ(C::ProximoDiaUtil(comHora, 1, T), QDateTime(QDate(2024, 6, 3), QTime(15, 45)));
    EXPECT_EQ(C::AnteriorDiaUtil(1, comHora, 1, T), QDateTime(QDate(2024, 5, 30), QTime(15, 45)));
}

TEST_F(Calendario, NthBusinessDayOfTheMonth)
{
    using C = TPF_DataBaseCalendario;
    struct Case { int n, mes, ano; QDate esperado; };
    const Case cases[] = {
        {1, 6, 2024, QDate(2024, 6, 3)},  {0, 6, 2024, QDate(2024, 6, 3)}, // 0 counts as 1
        {2, 6, 2024, QDate(2024, 6, 6)},  {3, 6, 2024, QDate(2024, 6, 7)},
        {1, 1, 2024, QDate(2024, 1, 2)},  // 1 January is a holiday; previous month is December 2023
        {25, 6, 2024, QDate(2024, 7, 9)}, // 18 in June, then into July
        {-1, 6, 2024, QDate(2024, 5, 31)},
    };
    for (const auto &c : cases)
        EXPECT_EQ(C::ProximoDiaUtilSequencial(c.n, c.mes, c.ano, 1, T), c.esperado) << c.n << "/" << c.mes;
}

TEST_F(Calendario, DefaultDatabaseAndTheLookupCache)
{
    // Without a transaction the thread's default database answers.
    TAbsDataBase *padrao = TBaseDadosPadrao::BD();
    ASSERT_TRUE(padrao->Conectar(Conexao()));
    EXPECT_FALSE(TPF_DataBaseCalendario::DiaUtil(QDate(2024, 6, 4), 3));
    EXPECT_FALSE(TPF_DataBaseCalendario::DiaUtil(QDate(2024, 6, 8), 3)); // Saturday
    EXPECT_TRUE(TPF_DataBaseCalendario::DiaUtil(QDate(2024, 6, 5), 3));

    // A plain day is asked again: a holiday added later is seen at once.
    Feriado(7, QDate(2024, 6, 11), 0, QVariant());
    EXPECT_FALSE(TPF_DataBaseCalendario::DiaUtil(QDate(2024, 6, 11), 3));
    padrao->Desconectar();
}

} // namespace
