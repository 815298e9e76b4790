#include "core/data/TAbsTable.h"
#include "core/data/TAbsDataBase.h"
#include "core/data/TAbsQuery.h"
#include "core/data/TAbsTransaction.h"

TAbsTable::TAbsTable(QObject *owner) : TFbQuery(owner) {}

void TAbsTable::SetAbsDataBase(TAbsDataBase *db)
{
    FAbsDataBase = db;
    SetConnection(db ? &db->Connection() : nullptr);
}

void TAbsTable::SetAbsTransaction(TAbsTransaction *transaction)
{
    if (!transaction) {
        FAbsTransaction = nullptr;
        SetTransaction(nullptr);
        return;
    }
    FAbsTransaction = transaction;
    SetTransaction(&transaction->InternalTransaction());
    if (transaction->AbsDataBase())
        SetAbsDataBase(transaction->AbsDataBase());
}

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
    if (!FAbsTransaction || !FAbsTransaction->InTransaction())
        AbsRaiseTransacaoNaoIniciada();
    Prepare();
    LoadFieldDefs();
}
