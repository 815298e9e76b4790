#pragma once
// The SQL statement tool's controller: runs the text a user typed as a query
// (rows for the grid) or as a statement, inside its own transaction, and
// leaves the user to commit or roll back. Running typed SQL is the purpose
// of the tool; who may open it is governed by the screen's permission.
//
// It also keeps the trace of the work since the last commit or rollback: each
// text run, headed by its marker line. A commit step hands the trace to
// GravarLog (the screen writes it to the script log) before the commit.

#include "core/entity/TBase.h"

#include <QString>

#include <functional>

class TAbsQuery;
class TAbsDtSrc;

enum class TPassoSQLDML
{
    Abrir,
    Executar,
    Commit,
    Rollback,
};

class TOtr_SQLDML : public TBase
{
public:
    TOtr_SQLDML(QObject *AOwner, TAbsDataBase *pBase = nullptr);
    ~TOtr_SQLDML() override;

    QString SQLTexto;

    TAbsQuery *Query() const { return FQuery; }
    TAbsDtSrc *DtSrc() const { return FDtSrc; }

    void Abrir();
    void Executar();
    void Commit();
    void Rollback();
    bool TransacaoAtiva() const;

    // No record fields.
    TField *Campo(const QString &pFieldName) override;

    // The trace step run before each button's action.
    void InsertLog(TPassoSQLDML pPasso, const QString &pTexto = QString());
    const QString &Log() const { return FLog; }
    std::function<void(const QString &pScript)> GravarLog;

private:
    void Preparar();

    TAbsQuery *FQuery = nullptr;
    TAbsDtSrc *FDtSrc = nullptr;
    QString FLog;
};
