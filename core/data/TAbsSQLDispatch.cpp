#include "core/data/TAbsSQLDispatch.h"
#include "platform/db/TFbQuery.h"

bool TAbsSQLDispatch::IsExecuteBlockComRetorno(const QString &sql)
{
    QString t = sql;
    qsizetype i = 0;
    while (i < t.size() && t.at(i).isSpace())
        ++i;
    t = t.mid(i).toUpper();
    return t.startsWith(QLatin1String("EXECUTE BLOCK")) && t.contains(QLatin1String("RETURNS"));
}

bool TAbsSQLDispatch::RetornaLinhas(TFbQuery &query)
{
    switch (query.CommandKind()) {
    case FbStatementKind::Select:
    case FbStatementKind::SelectForUpdate:
        return true;
    default:
        return IsExecuteBlockComRetorno(query.CommandTextString());
    }
}

void TAbsSQLDispatch::AbrirOuExecutar(TFbQuery &query)
{
    if (!query.Prepared())
        query.Prepare();
    switch (query.CommandKind()) {
    case FbStatementKind::Unknown:
    case FbStatementKind::Other:
        if (query.ReturnsRows())
            query.Open();
        else
            query.Execute();
        return;
    case FbStatementKind::Select:
    case FbStatementKind::SelectForUpdate:
        query.Open();
        return;
    case FbStatementKind::ExecuteBlock:
        if (IsExecuteBlockComRetorno(query.CommandTextString()))
            query.Open();
        else
            query.Execute();
        return;
    default:
        query.Execute();
        return;
    }
}

void TAbsSQLDispatch::ExecutarPreparado(TFbQuery &query)
{
    if (!query.Prepared())
        query.Prepare();
    query.Execute();
}

void TAbsSQLDispatch::AtualizarFieldDefs(TFbQuery &query)
{
    if (RetornaLinhas(query))
        query.LoadFieldDefs();
}
