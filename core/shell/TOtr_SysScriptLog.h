#pragma once
// The script log: one SYS_SCRIPT row per batch of SQL a user committed with
// the SQL tool, stamped with the logged-in user and the time the row was
// started (not when it was saved). The caller fills SCRIPT.

#include "core/entity/TBaseSistema.h"

class TOtr_SysScriptLog : public TBaseSistema
{
public:
    TOtr_SysScriptLog(QObject *AOwner, TAbsDataBase *pBase = nullptr);

    // The clock of new rows (tests fix it).
    std::function<QDateTime()> Relogio;

protected:
    void CreateBefore() override;
    void CreateAfter() override;
};
