#include "core/data/TAbsSQL.h"
#include "core/data/TAbsDataBase.h"
#include "core/data/TAbsSQLDispatch.h"
#include "core/data/TAbsTransaction.h"

TAbsSQL::TAbsSQL(QObject *owner) : TAbsBoundQuery(owner), FSQLProxy(this)
{
    BindToOwner(owner);
}

TAbsSQL::~TAbsSQL() = default;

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
        TAbsTransaction *transaction = AbsTransaction();
        TAbsDataBase *db = transaction->AbsDataBase() ? transaction->AbsDataBase() : AbsDataBase();
        db->ExecuteSQL(transaction, pre, {});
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
