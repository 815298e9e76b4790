#include "core/data/TAbsTable.h"

TAbsTable::TAbsTable(QObject *owner) : TAbsBoundQuery(owner) {}

void TAbsTable::SetTableName(const QString &name)
{
    if (Active())
        Close();
    Unprepare();
    FTableName = name;
    // A quoted identifier: the name can never change what the statement does.
    QString quoted = name.trimmed().toUpper();
    quoted.replace(QLatin1Char('"'), QLatin1String("\"\""));
    SetCommandText({QStringLiteral("select * from \"") + quoted + QLatin1Char('"')});
}

void TAbsTable::UpdateFieldDefs()
{
    CheckTransaction();
    Prepare();
    LoadFieldDefs();
}
