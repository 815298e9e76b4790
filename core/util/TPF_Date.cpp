#include "core/util/TPF_Date.h"

#include "core/config/GSysCfg.h"
#include "core/config/TSysCfg.h"
#include "core/config/TSysCfgGeral.h"
#include "core/config/TSysCfgGeralSecoes.h"
#include "core/types/ConfiguracaoTipos.h"
#include "core/types/TipoComum.h"

#include <cmath>
#include <cstdlib>

namespace {

constexpr qint64 kDateMsPorDia = 86400000LL;

// Milliseconds since the epoch, on the wall clock (no time-zone shifts).
qint64 dateMsDesdeBase(const QDateTime &dt)
{
    return TPF_Date::DataBase().daysTo(dt.date()) * kDateMsPorDia + dt.time().msecsSinceStartOfDay();
}

} // namespace

QDate TPF_Date::DataBase()
{
    return QDate(1899, 12, 30);
}

bool TPF_Date::AnoBissexto(int pAno)
{
    return (pAno % 4 == 0 && pAno % 100 != 0) || pAno % 400 == 0;
}

QDate TPF_Date::FirstDayOfMonth(const QDate &pData, bool pSoDiasUteis)
{
    QDate d(pData.year(), pData.month(), 1);
    if (pSoDiasUteis) {
        if (d.dayOfWeek() == Qt::Sunday)
            d = d.addDays(1);
        else if (d.dayOfWeek() == Qt::Saturday)
            d = d.addDays(2);
    }
    return d;
}

QDateTime TPF_Date::FirstDayOfMonth(const QDateTime &pData, bool pSoDiasUteis)
{
    return QDateTime(FirstDayOfMonth(pData.date(), pSoDiasUteis), pData.time());
}

QDate TPF_Date::LastDayOfMonth(const QDate &pData, bool pSoDiasUteis)
{
    QDate d(pData.year(), pData.month(), pData.daysInMonth());
    if (pSoDiasUteis) {
        if (d.dayOfWeek() == Qt::Sunday)
            d = d.addDays(-2);
        else if (d.dayOfWeek() == Qt::Saturday)
            d = d.addDays(-1);
    }
    return d;
}

QDateTime TPF_Date::LastDayOfMonth(const QDateTime &pData, bool pSoDiasUteis)
{
    return QDateTime(LastDayOfMonth(pData.date(), pSoDiasUteis), QTime(23, 59, 59, 999));
}

qint16 TPF_Date::MesQtdeDias(const QDate &pData)
{
    return static_cast<qint16>(pData.daysInMonth());
}

int TPF_Date::PeriodoQtdeDias(const QDateTime &pDtIni, const QDateTime &pDtFinal)
{
    const qint64 diff = dateMsDesdeBase(pDtFinal) - dateMsDesdeBase(pDtIni);
    return static_cast<int>(diff / kDateMsPorDia); // C++ division truncates toward zero
}

QString TPF_Date::RetornoData(const QDate &pDtIni, int pQtdeDias)
{
    return pDtIni.addDays(pQtdeDias).toString(QStringLiteral("dd/MM/yyyy"));
}

bool TPF_Date::PeriodoValido(const QDate &pDtIni, const QDate &pDtFim)
{
    if (!pDtIni.isValid() || !pDtFim.isValid() || pDtIni == DataBase() || pDtFim == DataBase())
        return false;
    return pDtIni <= pDtFim;
}

bool TPF_Date::FinalDeSemana(const QDate &pData)
{
    return pData.dayOfWeek() == Qt::Saturday || pData.dayOfWeek() == Qt::Sunday;
}

TDiaSemana TPF_Date::GetDiaDaSemana(const QDate &pData)
{
    // ISO 1 = Monday .. 7 = Sunday; the enumeration starts on Sunday.
    return static_cast<TDiaSemana>(pData.dayOfWeek() % 7);
}

int TPF_Date::DiasUteis(const QDate &pDtIni, const QDate &pDtFim, bool pSabadoUtil)
{
    if (!pDtIni.isValid() || !pDtFim.isValid() || pDtIni >= pDtFim)
        return 0;
    int n = 0;
    for (QDate d = pDtIni; d <= pDtFim; d = d.addDays(1)) {
        const int dia = d.dayOfWeek();
        if (dia == Qt::Sunday || (dia == Qt::Saturday && !pSabadoUtil))
            continue;
        ++n;
    }
    return n;
}

QString TPF_Date::FormatarTime(double pValor)
{
    const qint64 ms = std::llround(std::fabs(pValor) * kDateMsPorDia);
    const qint64 dias = ms / kDateMsPorDia;
    const qint64 resto = ms % kDateMsPorDia;
    const qint64 horas = dias * 24 + resto / 3600000;
    const int minutos = static_cast<int>((resto / 60000) % 60);
    const int segundos = static_cast<int>((resto / 1000) % 60);
    return QStringLiteral("%1:%2:%3")
        .arg(horas)
        .arg(minutos, 2, 10, QLatin1Char('0'))
        .arg(segundos, 2, 10, QLatin1Char('0'));
}

QDateTime TPF_Date::BigIntToDateTime(qint64 pValor)
{
    const qint64 ms = pValor < 0 ? -pValor : pValor;
    return QDateTime(DataBase().addDays(ms / kDateMsPorDia),
                     QTime::fromMSecsSinceStartOfDay(static_cast<int>(ms % kDateMsPorDia)));
}

qint64 TPF_Date::DateTimeToBigInt(const QDateTime &pDateTime)
{
    return std::llabs(dateMsDesdeBase(pDateTime));
}

void TPF_Date::GetPeriodoPesquisaPadrao(const QDate &pHoje, QDate &pDataInicial, QDate &pDataFinal)
{
    GetPeriodoPadrao(GSysCfg()->Geral()->CfgDefault()->PesquisaDataPadrao, pHoje, pDataInicial, pDataFinal);
}

void TPF_Date::GetPeriodoPadrao(TDataPadrao pPadrao, const QDate &pHoje, QDate &pDataInicial, QDate &pDataFinal)
{
    pDataInicial = QDate();
    pDataFinal = QDate();
    switch (pPadrao) {
    case TDataPadrao::TSessenta:
        pDataInicial = pHoje.addDays(-60);
        pDataFinal = pHoje;
        break;
    case TDataPadrao::TTrintaDias:
        pDataInicial = pHoje.addDays(-30);
        pDataFinal = pHoje;
        break;
    case TDataPadrao::TCentOitenta:
        pDataInicial = pHoje.addDays(-180);
        pDataFinal = pHoje;
        break;
    case TDataPadrao::TEmBranco:
        break;
    }
}
