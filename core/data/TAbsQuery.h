#pragma once
// The query of the system: statements that return rows. It binds to the
// system's database and transaction objects and refuses to run outside a
// started transaction ("Não foi iniciado a transação!"). Its SQL goes through
// a text proxy that unprepares it whenever the text changes.

#include "core/data/TAbsSQLTextProxy.h"
#include "core/data/TAbsBoundQuery.h"

#include <functional>

class TAbsQuery;

using TOnAfterOpen = std::function<void(TAbsQuery *)>;

class TAbsQuery : public TAbsBoundQuery
{
public:
    // An owner that shares its transaction (IAbsTransactionOwner) or a
    // TAbsTransaction binds the query at once; any other owner leaves it unbound.
    explicit TAbsQuery(QObject *owner = nullptr);
    ~TAbsQuery() override;

    TAbsSQLTextProxy &SQL() { return FSQLProxy; }
    void SetSQL(const QStringList &lines) { FSQLProxy.Assign(lines); }

    // Opens when not active (dispatch by statement kind); then, whenever the
    // query is active, every after-open listener runs, in order; a listener's
    // error is swallowed and the next one runs.
    void Open();
    void ExecSQL();
    void Prepare();
    void AddAfterOpen(TOnAfterOpen pOpenEvent) { FListAfterOpen.append(std::move(pOpenEvent)); }

private:
    QList<TOnAfterOpen> FListAfterOpen;
    TAbsSQLTextProxy FSQLProxy;
};
