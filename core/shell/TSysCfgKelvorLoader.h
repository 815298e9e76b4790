#pragma once
// Loads the logged user's function, department, support grade and job kind
// (TSysCfgKelvor) with one statement on the loader's own transaction. Built
// on the configuration loaders' base, so a missing or unreadable column
// gives its default instead of stopping the load; a failing statement
// raises.

#include "core/config/TSysCfgLoaderDefault.h"

#include <QStringList>

class TAbsSQL;
class TSysCfgKelvor;

class TSysCfgKelvorLoader : public TSysCfgLoaderDefault
{
public:
    // Without owner and database it works on the calling thread's default
    // database.
    TSysCfgKelvorLoader(QObject *AOwner, TAbsDataBase *pBase = nullptr);
    ~TSysCfgKelvorLoader() override;

    void AfterConstruction() override;

    // Fills pSysCfg->Usuario() for the session's logged user.
    void Load(TSysCfgKelvor *pSysCfg);

    static QStringList SQLUsuario();

private:
    TAbsSQL *FSQLUsuario = nullptr;
};
