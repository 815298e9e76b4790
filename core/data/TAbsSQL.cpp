#include "core/data/TAbsSQL.h"
#include "core/data/TAbsDataBase.h"
#include "core/data/TAbsQuery.h"
#include "core/data/TAbsSQLDispatch.h"
#include "core/data/TAbsTransaction.h"

TAbsSQL::TAbsSQL(QObject *owner) : TFbQuery(owner), FSQLProxy(this)
{
    TAbsDataBase *db = nullptr;
    TAbsTransaction *tr = nullptr;
    AbsBindOwner(owner, db, tr);
    if (tr)
        SetAbsTransaction(tr);
    else if (db)
        SetAbsDataBase(db);
}

TAbsSQL::~TAbsSQL() = default;

void TAbsSQL::SetAbsDataBase(TAbsDataBase *db)
{
    FAbsDataBase = db;
    SetConnection(db ? &db->Connection() : nullptr);
}

void TAbsSQL::SetAbsTransaction(TAbsTransaction *transaction)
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

void TAbsSQL::CheckTransaction() const
{
    if (!FAbsTransaction || !FAbsTransaction->InTransaction())
        AbsRaiseTransacaoNaoIniciada();
}

QString TAbsSQL::PreStatement(const QString &sql)
{
    static const QLatin1String open("/*<executar_antes>");
    static const QLatin1String close("</executar_antes>*/");
    const QString text = sql.trimmed();
    const qsizetype start = text.indexOf(open, 0, Qt::CaseInsensitive);
    if (start < 0)
        return QString();
    const qsizetype from = start + open.size();
    const qsizetype end = text.indexOf(close, from, Qt::CaseInsensitive);
    return end < 0 ? text.mid(from) : text.mid(from, end - from);
}

void TAbsSQL::ExecQuery()
{
    CheckTransaction();
    const QString pre = PreStatement(CommandTextString());
    if (!pre.trimmed().isEmpty()) {
        TAbsDataBase *db = FAbsTransaction->AbsDataBase() ? FAbsTransaction->AbsDataBase() : FAbsDataBase;
        db->ExecuteSQL(FAbsTransaction, pre, {});
    }
    if (Active())
        Close();
    TAbsSQLDispatch::AbrirOuExecutar(*this);
}

void TAbsSQL::ExecSQL()
{
    CheckTransaction();
    TAbsSQLDispatch::ExecutarPreparado(*this);
}

void TAbsSQL::Close()
{
    TFbQuery::Close();
    TFbQuery::Unprepare();
}

void TAbsSQL::Prepare()
{
    TFbQuery::Prepare();
    TAbsSQLDispatch::AtualizarFieldDefs(*this);
}
