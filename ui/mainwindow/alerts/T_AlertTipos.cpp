#include "ui/mainwindow/alerts/T_AlertTipos.h"

#include "core/data/TAbsQuery.h"
#include "core/data/TBaseDadosPadrao.h"

T_AlertConfig::T_AlertConfig(TAlertTipo pTipo, TOnClickEvent pEvent) : FTipo(pTipo), FEvent(std::move(pEvent))
{
    try {
        FDB = TBaseDadosPadrao::BD();
    } catch (...) {
        FDB = nullptr; // a thread without a default database: the actions need none
    }
    if (FDB) {
        FTrans = FDB->GetNewAbsTransaction();
        FQuery = FTrans->GetNewAbsQuery();
    }
    try {
        TOtr_GlobalAlert::getInstance()->AddAlertClass(FTipo, this);
    } catch (...) {
        delete FTrans.data();
        throw;
    }
}

T_AlertConfig::~T_AlertConfig()
{
    if (TOtr_GlobalAlert::isEnabled())
        TOtr_GlobalAlert::getInstance()->RemoveAlertClass(this);
    delete FTrans.data();
}
