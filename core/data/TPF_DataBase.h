#pragma once
// Class-level database helpers of the data layer (never instantiated):
//  - the text of the data-changing statements of one table (INSERT, UPDATE,
//    DELETE, UPDATE OR INSERT), the key filter of a table definition and
//    the condition joiner every filter text is built with;
//  - catalogue questions answered once per database and kept in the
//    process-wide TPFDataBaseMetadataCache;
//  - dataset and field helpers: field definitions from a table, a statement
//    or another dataset, record copy, field validation, decimal masks.
//
// Generated statements use a single carriage return as line break, upper-
// case table and column names, and parameters named after their columns.

#include "core/data/TAbsDefTabela.h"
#include "core/types/ArrayTypes.h"
#include "platform/dataset/TFieldType.h"

#include <QDateTime>
#include <QString>
#include <QStringList>

class TAbsDataBase;
class TAbsQuery;
class TAbsSQL;
class TAbsTransaction;
class TDataSet;
class TField;

class TPF_DataBase
{
public:
    TPF_DataBase() = delete;

    // The database a helper works on: pTrans's, else pDtBs, else the
    // default one; EArgumentNilException ("pDataBase") when there is none.
    static TAbsDataBase *BaseDaTransacao(TAbsTransaction *pTrans, TAbsDataBase *pDtBs = nullptr);

    // ---- statement text
    // Appends "(cond)" to an empty filter, else " and (cond)" or " or  (cond)".
    static void Filtro(QString &pFiltro, const QString &pCondicao, bool pAnd = true);
    // The text as a quoted SQL literal, its single quotes doubled.
    static QString LiteralTexto(const QString &pTexto);
    // The catalogue forms read the non-computed columns of pDtBs (required).
    static QString GetSQLInsert(TAbsDataBase *pDtBs, const QString &pTblName);
    static QString GetSQLInsert(const TAbsDefTabela &pDefTabela);
    static QString GetSQLUpdate(TAbsDataBase *pDtBs, const QString &pTblName, const QString &pWhere);
    // Leaves out the columns pNaoAdicionar holds (compared ignoring case).
    static QString GetSQLUpdate(TAbsDataBase *pDtBs, const QString &pTblName, const QString &pWhere,
                                const QStringList &pNaoAdicionar);
    // The definition forms select the row by its primary key; a definition
    // without keys raises TExceptionErroInterno (the statement would change
    // every row of the table).
    static QString GetSQLUpdate(const TAbsDefTabela &pDefTabela);
    static QString GetSQLDelete(const QString &pTblName, const QString &pWhere);
    static QString GetSQLDelete(const TAbsDefTabela &pDefTabela);
    static QString GetSQLFiltro(const TAbsDefTabela &pDefTabela);
    // The where argument has no effect: the database matches on the primary key.
    static QString GetSQLUpdateOrInsert(TAbsDataBase *pDtBs, const QString &pTblName,
                                        const QString &pWhere);
    // The same texts from a column list (what the forms above share).
    static QString BuildInsert(const QString &pTblName, const QStringList &pColumns);
    static QString BuildUpdate(const QString &pTblName, const QStringList &pColumns,
                               const QString &pWherePart);
    static QString BuildUpdateOrInsert(const QString &pTblName, const QStringList &pColumns);
    // Prepares the statement, then numeric non-key non-computed columns get 0,
    // 'S'/'N' columns "N" and foreign keys Null (later groups win). A column
    // without a parameter raises the parameter-not-found error.
    static void SetValoresPadroes(TAbsDataBase *pDtBs, TAbsQuery *pDataSet, const QString &pTblName);
    static void SetValoresPadroes(TAbsDataBase *pDtBs, TAbsSQL *pDataSet, const QString &pTblName);

    // ---- cached catalogue questions
    static void ClearMetadataCache(TAbsDataBase *pDataBase);
    // The key that two connections to the same server, port and alias share.
    static QString ConnectionKey(TAbsDataBase *pDataBase);
    static bool GetPrimaryKeyIs64(TAbsDataBase *pDtBs, const QString &pPrimaryKeyAndTableName);
    static TDynamicStringArray GetKeys(const QString &pTabela, TAbsTransaction *pTrans = nullptr);
    static QStringList GetKeysToTList(const QString &pTabela, TAbsTransaction *pTrans = nullptr);
    // pKeyNaoAdd nullptr: no exclusion; names compared exactly.
    static QStringList GetKeysToTList(const QString &pTabela, const QStringList *pKeyNaoAdd,
                                      TAbsTransaction *pTrans = nullptr);
    static bool TableExists(const QString &pTableName, TAbsTransaction *pTrans = nullptr);
    static bool FieldExists(const QString &pTableName, const QString &pFieldName,
                            TAbsTransaction *pTrans = nullptr);
    static void GetFieldsNumeric(TAbsDataBase *pDtBs, const QString &pTblName, QStringList &pStrLst,
                                 bool pSomenteNaoCalculado, bool pSomenteNaoChave,
                                 TAbsTransaction *pTrans = nullptr);
    static TDynamicStringArray GetDSimNao(const QString &pTabela, TAbsTransaction *pTrans = nullptr);
    static TDynamicStringArray GetFieldsDDecimal(const QString &pTableName,
                                                 TAbsTransaction *pTrans = nullptr);
    static void GetFieldsD_SIM_NAO(TAbsDataBase *pDtBs, const QString &pTblName, QStringList &pStrLst,
                                   bool pSomenteNaoCalculado);
    // Appends (does not clear) the columns of the table's foreign keys.
    static void getFieldsFk(TAbsDataBase *pDtBs, const QString &pTblName, QStringList &pStrLst);
    // The twelve decimal domains of the schema.
    static const QStringList &DomainsDecimal();

    // ---- dataset and field helpers
    static void SetFieldInDtSet(const TAbsDefTabela &pDefTabela, TDataSet &pDtSet);
    static void SetFieldInDtSet(const TDataSet &pDtSetOrigem, TDataSet &pDtSetDestino);
    static void SetFieldInDtSet(const TDataSet &pDtSetOrigem, TDataSet &pDtSetDestino,
                                const QStringList &NaoCopiar);
    static void SetFieldInSQL(bool pClear, const QString &pSQL, TDataSet &pDtSet,
                              bool pFieldReadOnlyActived, TAbsTransaction *FTrans = nullptr);
    static void SetFieldInSQL(const QString &pSQL, TDataSet &pDtSet, bool pFieldReadOnlyActived,
                              TAbsTransaction *FTrans = nullptr);
    static void SendDtSetToDtSet(TDataSet &pOrigem, TDataSet &pDestino);
    static void SendDtSetToDtSet(TDataSet &pOrigem, TDataSet &pDestino, const QStringList &NaoCopiar,
                                 bool HabilitaOnChange);
    static bool FieldValid(TField *Sender, bool pFocusControl);
    static bool FieldValid(TField *Sender, const QString &pMensagem, bool pFocusControl);
    static TFieldType FieldGetDataType(const TField *pField);
    static void SetExtendedFieldMask(TField *pNumericField);
    static int GetCasaDecimais(const QString &pTableName, const QString &pFieldName,
                               TAbsTransaction *pTrans = nullptr);
    static QString GetCasaDecimaisMascara(const QString &pTableName, const QString &pFieldName,
                                          TAbsTransaction *pTrans = nullptr);
    // Fills a combo's texts (column pField) and its parallel values (column
    // "ID"); pComponentName names the combo in the error message. The widget
    // side copies the two lists into the control.
    static void PopulaComboBox(QStringList &pItems, QStringList &pValues,
                               const QString &pComponentName, const QString &pTableName,
                               const QString &pField, const QString &pWhere, const QString &pOrder);

    // ---- filter clause builders (TPF_DataBaseFiltro.cpp): each appends one
    // parenthesised condition to pFiltro through Filtro. Dates are written
    // 'mm/dd/yyyy', numbers with ".", texts with doubled apostrophes.
    static void FiltraData(QString &pFiltro, const QString &pFieldDate, const QDate &pData,
                           TNumericoFiltro pTipoFiltro);
    static void FiltraData(QString &pFiltro, const QString &pFieldDate, const QDate &pDtInicial,
                           const QDate &pDtFinal);
    static void FiltraDataHora(QString &pFiltro, const QString &pFieldDate, const QDateTime &pData,
                               TNumericoFiltro pTipoFiltro);
    static void FiltraDataHora(QString &pFiltro, const QString &pFieldDate, const QDateTime &pDtInicial,
                               const QDateTime &pDtFinal);
    static void FiltraNro(QString &pFiltro, const QString &pFieldNro, const QString &pNumero,
                          TNumericoFiltro pTipoFiltro, bool pAnd = true);
    static void FiltraNro(QString &pFiltro, const QString &pFieldNro, double pNumero,
                          TNumericoFiltro pTipoFiltro, bool pAnd = true);
    static void FiltraNro(QString &pFiltro, const QString &pFieldNro, double pNroInicial, double pNroFinal);
    static void FiltraNros(QString &pFiltro, const QString &pFieldNro, const TArrayOfInteger &pValues,
                           bool pAnd = true);
    static void FiltraNros(QString &pFiltro, const QString &pFieldNro, const QList<int> *pValues,
                           bool pAnd = true);
    static void FiltraStr(QString &pFiltro, const QString &pFieldStr, const QString &pStr, bool pAnd = true);
    static void FiltraStr(QString &pFiltro, const QString &pFieldStr, const QString &pStr,
                          TStringFiltro pTipoFiltro, bool pAnd = true);
    static void FiltraStrParam(QString &pFiltro, const QString &pFieldStr, const QString &pStr,
                               const QString &pParam, bool pAnd = true);
    static void FiltroGenerico(QString &pFiltro, const QString &pFiltroGenerico);
    static void FiltroGenerico(QString &pFiltro, const QString &pFiltroGenerico, const QStringList &pValues,
                               const QList<TStringFiltro> &pTipoFiltro);
    static QString FloatToDBStr(double pValue);
    static QString RetornaSeqNumero(TDataSet &pDtSet, const QString &pFieldPK);
    static QString RetornaSeqNumero(TAbsSQL &pDtSet, const QString &pField);
    static QString RetornaSeqNumero(const QString &pSQL, const QString &pField);

private:
    static QString KeyFilter(const TAbsDefTabela &pDefTabela);
    static QString KeyFilterObrigatorio(const TAbsDefTabela &pDefTabela, const char *pComando);
};
