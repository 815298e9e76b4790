#include "core/data/TPF_DataBaseCalendario.h"

#include "core/data/TAbsDataBase.h"
#include "core/data/TAbsTransaction.h"
#include "core/data/TBaseDadosPadrao.h"
#include "core/util/TPF_Date.h"

namespace {

bool calendarioFimDeSemana(const QDate &d)
{
    return d.dayOfWeek() == Qt::Saturday || d.dayOfWeek() == Qt::Sunday;
}

bool calendarioNaoUtil(const QDate &d, int empresa, TAbsTransaction *trans)
{
    return calendarioFimDeSemana(d) || TPF_DataBaseCalendario::Feriado(d, empresa, trans);
}

} // namespace

QString TPF_DataBaseCalendario::CondicaoFeriado(const QDate &pData, int pEmpresa)
{
    // Holiday kinds 2 and 6 do not stop work.
    return QStringLiteral("(DIA =") + QString::number(pData.day()) + QStringLiteral(" AND MES=")
           + QString::number(pData.month()) + QStringLiteral(" AND ANO=") + QString::number(pData.year())
           + QStringLiteral(")") + QStringLiteral("AND (TIPO NOT IN( ") + QStringLiteral("2") + QStringLiteral(",")
           + QStringLiteral("6") + QStringLiteral("))") + QStringLiteral("AND (FK_EMPRESA = ")
           + QString::number(pEmpresa) + QStringLiteral(" OR FK_EMPRESA IS NULL) order by DATA_HORA_IMPORTADO desc");
}

bool TPF_DataBaseCalendario::Feriado(const QDate &pData, int pEmpresa, TAbsTransaction *pTrans)
{
    TAbsDataBase *db = pTrans ? pTrans->AbsDataBase() : TBaseDadosPadrao::BD();
    const QVariant id = db->GetLookup(QStringLiteral("1"), QStringLiteral("1"), QStringLiteral("FERIADO"),
                                      QStringLiteral("FIRST 1 ID"), CondicaoFeriado(pData, pEmpresa), nullptr, true);
    return !id.isNull();
}

bool TPF_DataBaseCalendario::DiaUtil(const QDate &pDate, int pEmpresa)
{
    if (calendarioFimDeSemana(pDate))
        return false;
    return !Feriado(pDate, pEmpresa, nullptr);
}

QDate TPF_DataBaseCalendario::ProximoDiaUtil(int pDiasAContar, const QDate &pDataInicial, int pEmpresa,
                                             TAbsTransaction *pTrans)
{
    QDate d = pDataInicial.addDays(pDiasAContar);
    while (calendarioNaoUtil(d, pEmpresa, pTrans))
        d = d.addDays(1);
    return d;
}

QDateTime TPF_DataBaseCalendario::ProximoDiaUtil(int pDiasAContar, const QDateTime &pDataInicial, int pEmpresa,
                                                 TAbsTransaction *pTrans)
{
    return QDateTime(ProximoDiaUtil(pDiasAContar, pDataInicial.date(), pEmpresa, pTrans), pDataInicial.time());
}

QDateTime TPF_DataBaseCalendario::ProximoDiaUtil(const QDateTime &pDataInicial, int pEmpresa, TAbsTransaction *pTrans)
{
    return ProximoDiaUtil(0, pDataInicial, pEmpresa, pTrans);
}

QDate TPF_DataBaseCalendario::AnteriorDiaUtil(int pDiasAContar, const QDate &pDataInicial, int pEmpresa,
                                              TAbsTransaction *pTrans)
{
    QDate d = pDataInicial.addDays(-pDiasAContar);
    while (calendarioNaoUtil(d, pEmpresa, pTrans))
        d = d.addDays(-1);
    return d;
}

QDateTime TPF_DataBaseCalendario::AnteriorDiaUtil(int pDiasAContar, const QDateTime &pDataInicial, int pEmpresa,
                                                  TAbsTransaction *pTrans)
{
    return QDateTime(AnteriorDiaUtil(pDiasAContar, pDataInicial.date(), pEmpresa, pTrans), pDataInicial.time());
}

QDate TPF_DataBaseCalendario::ProximoDiaUtilSequencial(int pDiaUtilDoMes, int pMes, int pAno, int pEmpresa,
                                                       TAbsTransaction *pTrans)
{
    const int k = pDiaUtilDoMes == 0 ? 1 : pDiaUtilDoMes;
    QDate d = TPF_Date::LastDayOfMonth(QDate(pAno, pMes, 1).addDays(-1), false);
    for (int i = 0; i < k; ++i) {
        d = d.addDays(1);
        while (calendarioNaoUtil(d, pEmpresa, pTrans))
            d = d.addDays(1);
    }
    return d;
}
