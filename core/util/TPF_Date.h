#pragma once
// Calendar helpers: month bounds moved to working days, period tests and
// counts, durations as text and dates as milliseconds since 30/12/1899.
// Weekends are Saturday and Sunday; holidays are the business-day calendar's.

#include <QDate>
#include <QDateTime>
#include <QString>

enum class TDiaSemana : int;
enum class TDataPadrao : int;

class TPF_Date
{
public:
    TPF_Date() = delete;

    static bool AnoBissexto(int pAno);
    // Day 1 of the month, time kept; with pSoDiasUteis a weekend moves to Monday.
    static QDateTime FirstDayOfMonth(const QDateTime &pData, bool pSoDiasUteis);
    static QDate FirstDayOfMonth(const QDate &pData, bool pSoDiasUteis);
    // The month's last day at 23:59:59.999; with pSoDiasUteis a weekend moves
    // back to Friday.
    static QDateTime LastDayOfMonth(const QDateTime &pData, bool pSoDiasUteis);
    static QDate LastDayOfMonth(const QDate &pData, bool pSoDiasUteis);
    static qint16 MesQtdeDias(const QDate &pData);
    // Whole days from pDtIni to pDtFinal, truncated toward zero.
    static int PeriodoQtdeDias(const QDateTime &pDtIni, const QDateTime &pDtFinal);
    static QString RetornoData(const QDate &pDtIni, int pQtdeDias);
    // Neither date empty (null) and the start not after the end.
    static bool PeriodoValido(const QDate &pDtIni, const QDate &pDtFim);
    static bool FinalDeSemana(const QDate &pData);
    static TDiaSemana GetDiaDaSemana(const QDate &pData);
    // Days from pDtIni to pDtFim, both counted, without Sundays (and Saturdays
    // unless pSabadoUtil); 0 when pDtIni is not before pDtFim.
    static int DiasUteis(const QDate &pDtIni, const QDate &pDtFim, bool pSabadoUtil);
    // A duration in days (1.5 = 36 hours) as "h:nn:ss" with unbounded hours.
    static QString FormatarTime(double pValor);
    static QDateTime BigIntToDateTime(qint64 pValor);
    static qint64 DateTimeToBigInt(const QDateTime &pDateTime);

    // The default search period of the search screens for a setting value:
    // both dates null for TEmBranco.
    static void GetPeriodoPadrao(TDataPadrao pPadrao, const QDate &pHoje, QDate &pDataInicial, QDate &pDataFinal);
    // The same for the setting of the calling thread's configuration (the
    // general defaults' default search date).
    static void GetPeriodoPesquisaPadrao(const QDate &pHoje, QDate &pDataInicial, QDate &pDataFinal);
    // The tag that marks a date edit as a default-period field.
    static constexpr int TagPesquisaPadrao = -998;

    // The day-count epoch of stored date-time values.
    static QDate DataBase();
};
