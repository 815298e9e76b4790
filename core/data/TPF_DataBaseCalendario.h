#pragma once
// Business days of a company: neither Saturday nor Sunday nor one of its
// holidays (table FERIADO, rows of the company or of every company). The
// instalment generators and the tax-guide export move dates with it.

#include <QDate>
#include <QDateTime>

class TAbsTransaction;

class TPF_DataBaseCalendario
{
public:
    TPF_DataBaseCalendario() = delete;

    // The database of pTrans, or the calling thread's default database. A found
    // holiday stays in the connection's lookup cache; a plain day is asked
    // again on every call.
    static bool Feriado(const QDate &pData, int pEmpresa, TAbsTransaction *pTrans = nullptr);
    static bool DiaUtil(const QDate &pDate, int pEmpresa);
    // The first business day on or after pDataInicial + pDiasAContar (time kept).
    static QDateTime ProximoDiaUtil(int pDiasAContar, const QDateTime &pDataInicial, int pEmpresa,
                                    TAbsTransaction *pTrans = nullptr);
    static QDateTime ProximoDiaUtil(const QDateTime &pDataInicial, int pEmpresa, TAbsTransaction *pTrans = nullptr);
    static QDate ProximoDiaUtil(int pDiasAContar, const QDate &pDataInicial, int pEmpresa,
                                TAbsTransaction *pTrans = nullptr);
    // The last business day on or before pDataInicial - pDiasAContar.
    static QDateTime AnteriorDiaUtil(int pDiasAContar, const QDateTime &pDataInicial, int pEmpresa,
                                     TAbsTransaction *pTrans = nullptr);
    static QDate AnteriorDiaUtil(int pDiasAContar, const QDate &pDataInicial, int pEmpresa,
                                 TAbsTransaction *pTrans = nullptr);
    // The pDiaUtilDoMes-th business day of the month (0 counts as 1); a count
    // beyond the month runs into the next one; a negative count gives the last
    // day of the previous month.
    static QDate ProximoDiaUtilSequencial(int pDiaUtilDoMes, int pMes, int pAno, int pEmpresa,
                                          TAbsTransaction *pTrans = nullptr);

    // The condition of the holiday lookup for one day and company.
    static QString CondicaoFeriado(const QDate &pData, int pEmpresa);
};
