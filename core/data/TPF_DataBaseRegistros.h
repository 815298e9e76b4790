#pragma once
// Values read straight from a table for code that wants them as text, lists
// or JSON rather than as a dataset. pTabela may be any FROM expression and
// pCampo any select expression; both, like pWhere, are the program's own texts
// (constant names and conditions from the filter builders), never user input.

#include "core/types/ArrayTypes.h"

#include <QJsonArray>
#include <QString>
#include <QStringList>

class TAbsTransaction;

class TPF_DataBaseRegistros
{
public:
    TPF_DataBaseRegistros() = delete;

    // The non-blank values joined by "|", or by carriage returns with pEnter.
    static QString GetRegsInSQL(const QString &pTabela, const QString &pCampo, const QString &pWhere,
                                TAbsTransaction *pTrans = nullptr, bool pEnter = false);
    // Every value, empty ones included, in row order.
    static TDynamicStringArray GetArrayRegsInSQL(const QString &pTabela, const QString &pCampo,
                                                 const QString &pWhere, TAbsTransaction *pTrans = nullptr);
    static QStringList GetListRegsInSQL(const QString &pTabela, const QString &pCampo, const QString &pWhere,
                                        TAbsTransaction *pTrans = nullptr);
    static QList<QString> GetTListRegsInSQL(const QString &pTabela, const QString &pCampo, const QString &pWhere,
                                            TAbsTransaction *pTrans = nullptr);
    // Whole rows as objects; 64-bit integers and texts as strings, dates as
    // "yyyy\mm\dd", nulls as null.
    static QJsonArray getJsonArrayRegsInSQL(const QString &pTabela, const QString &pWhere, int pFirst, int pSkip,
                                            TAbsTransaction *pTrans = nullptr);

    // The statements the readers run.
    static QString SQLRegs(const QString &pTabela, const QString &pCampo, const QString &pWhere);
    static QString SQLJsonArrayRegs(const QString &pTabela, const QString &pWhere, int pFirst, int pSkip);
};
