#pragma once
// The statement of the system: statements that change data (or run
// procedures). Like TAbsQuery it refuses to run outside a started
// transaction. ExecQuery first runs the statement's leading pre-statement
// block ("/*<executar_antes>...</executar_antes>*/") in the same transaction.

#include "core/data/TAbsSQLTextProxy.h"
#include "core/data/TAbsBoundQuery.h"

class TAbsSQL : public TAbsBoundQuery
{
public:
    explicit TAbsSQL(QObject *owner = nullptr);
    ~TAbsSQL() override;

    TAbsSQLTextProxy &SQL() { return FSQLProxy; }
    void SetSQL(const QStringList &lines) { FSQLProxy.Assign(lines); }

    void ExecQuery();
    void ExecSQL();
    void Open() { ExecQuery(); }
    void Close();
    void Prepare();

    // The statement between "/*<executar_antes>" and "</executar_antes>*/"
    // (markers matched ignoring case), empty when the text has none.
    static QString PreStatement(const QString &sql);

private:
    TAbsSQLTextProxy FSQLProxy;
};
