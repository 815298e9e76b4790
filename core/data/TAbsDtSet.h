#pragma once
// A row-status dataset bound to one table: its columns come from the
// table's metadata, rows are loaded by key (LoadOfDB), lookup columns follow
// their key columns (FieldOnChangeDefault), and SendToDB writes every marked
// row with the table's insert, update and delete statements in one
// transaction. Every record controller owns one.
//
// A failed SendToDB rolls back and puts the memory rows back exactly as
// they were before the attempt (statuses, deleted rows, values), whoever
// the caller is. An update that changes no row of the database (the row was
// removed or re-keyed meanwhile, or never committed) fails the save with a
// user message; a delete whose row is already gone is accepted. A table
// without a key has no update or delete statement: a changed or deleted row
// of it fails the save before anything is sent.

#include "core/data/TAbsDefTabela.h"
#include "core/data/TDtSetTemp.h"

#include <QHash>
#include <QStringList>
#include <functional>

class TAbsDtSet;
class TAbsQuery;

using TSendRegEvent = std::function<void(TAbsDtSet &Sender, TRegStatus pRegstatus)>;
using TAbsDtSetNotifyEvent = std::function<void(TAbsDtSet &Sender)>;
// The master controller's dataset of a detail table, or nullptr.
using TMasterDataSetProvider = std::function<TDataSet *()>;

class TAbsDtSet : public TDtSetTemp
{
public:
    explicit TAbsDtSet(QObject *owner = nullptr);
    ~TAbsDtSet() override;

    const TAbsDefTabela &DefTabela() const { return FDefTabela; }

    // Builds the columns from the table's metadata and opens the empty table.
    void CreateDataSet(const TAbsDefTabela &pDefTabela);
    using TDtSetTemp::CreateDataSet;

    // Replaces the rows by those SQL_Select returns for the values, given to
    // its parameters by position. A single null, 0 or blank value empties
    // the table without a query.
    void LoadOfDB(const QVariantList &pKeyValue) override;
    // Merges the rows the select returns into the current rows, matched by
    // pKeyLocation; rows the select no longer returns are removed. The
    // entries of pSQlFieldReplace are removed from the select text first.
    virtual void ReLoadOfDB(const QVariantList &pKeyValue, const QString &pKeyLocation,
                            const QStringList *pSQlFieldReplace = nullptr);
    void ReloadSQLSelect(const QString &pSQL);
    // Writes every row whose "RegSt" is not 0; see the class comment.
    void SendToDB();
    // The change handler installed on every lookup key column.
    void FieldOnChangeDefault(TField &Sender);
    // The column's scale from the table metadata; 2 when it gives none.
    int CasasDecimais(const QString &FieldName) override;

    TSendRegEvent OnBeforeSendReg;
    // Also read and written as OnSendReg.
    TSendRegEvent OnAfterSendReg;
    TSendRegEvent &OnSendReg() { return OnAfterSendReg; }
    // The owner adds its own calculated or extra columns here.
    TAbsDtSetNotifyEvent OnBeforeCreateFields;
    // Set by a detail controller: the master's dataset, whose
    // FieldKeyMaster column fills FieldKeyDetail of new detail rows.
    TMasterDataSetProvider MasterDataSet;

protected:
    void DoOnNewRecord() override;

private:
    TAbsTransaction *Trans() const;
    TAbsDataBase *DataBaseOf() const;
    TAbsQuery *NewQuery(const QString &sql, bool byPosition);
    void FreeQueries();
    void AssignParams(TAbsQuery *q, const QVariantList &values);
    void SendRow(QList<QVariantList> &insertRows, QList<QVariantList> &updateRows,
                 QList<QVariantList> &deleteRows);
    QVariantList RowParams(TAbsQuery *q);
    static void RunParams(TAbsQuery *q, const QVariantList &values);

    TAbsDefTabela FDefTabela;
    TAbsQuery *FQr_Select = nullptr;
    TAbsQuery *FQr_Insert = nullptr;
    TAbsQuery *FQr_Update = nullptr;
    TAbsQuery *FQr_Delete = nullptr;
    QHash<TAbsQuery *, QList<TField *>> FMarkerFields; // during a save
};
