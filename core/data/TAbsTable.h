#pragma once
// A table of the database read for its column definitions: the metadata
// helpers bind one to a transaction, set StoreDefs and load its field
// definitions by name.

#include "core/data/TAbsBoundQuery.h"

class TAbsTable : public TAbsBoundQuery
{
public:
    explicit TAbsTable(QObject *owner = nullptr);

    bool StoreDefs() const { return FStoreDefs; }
    void SetStoreDefs(bool value) { FStoreDefs = value; }

    const QString &TableName() const { return FTableName; }
    void SetTableName(const QString &name);
    // Loads the table's column definitions (the transaction must be started).
    void UpdateFieldDefs();

private:
    bool FStoreDefs = false;
    QString FTableName;
};
