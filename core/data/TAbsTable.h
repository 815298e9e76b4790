#pragma once
// A table of the database read for its column definitions: the metadata
// helpers bind one to a transaction, set StoreDefs and load its field
// definitions by name.

#include "platform/db/TFbQuery.h"

class TAbsDataBase;
class TAbsTransaction;

class TAbsTable : public TFbQuery
{
public:
    explicit TAbsTable(QObject *owner = nullptr);

    TAbsDataBase *AbsDataBase() const { return FAbsDataBase; }
    void SetAbsDataBase(TAbsDataBase *db);
    TAbsTransaction *AbsTransaction() const { return FAbsTransaction; }
    void SetAbsTransaction(TAbsTransaction *transaction);
    bool StoreDefs() const { return FStoreDefs; }
    void SetStoreDefs(bool value) { FStoreDefs = value; }

    const QString &TableName() const { return FTableName; }
    void SetTableName(const QString &name);
    // Loads the table's column definitions (the transaction must be started).
    void UpdateFieldDefs();

private:
    TAbsDataBase *FAbsDataBase = nullptr;
    TAbsTransaction *FAbsTransaction = nullptr;
    bool FStoreDefs = false;
    QString FTableName;
};
