#pragma once
// The base of the alert kinds' actions: an object per kind, created once per
// process, that registers its action with the alert service on creation.
// T_AlertConfigObrigatorio adds a check the service runs at its start.

#include "ui/mainwindow/alerts/TOtr_GlobalAlert.h"

#include "core/data/TAbsTransaction.h"

#include <QPointer>

class TAbsDataBase;
class TAbsQuery;

class T_AlertConfig
{
public:
    virtual ~T_AlertConfig();
    T_AlertConfig(const T_AlertConfig &) = delete;
    T_AlertConfig &operator=(const T_AlertConfig &) = delete;

    TAlertTipo Tipo() const { return FTipo; }
    const TOnClickEvent &Event() const { return FEvent; }

protected:
    // Registers with the service (a second object of the same kind raises);
    // takes the calling thread's default database when it has one.
    T_AlertConfig(TAlertTipo pTipo, TOnClickEvent pEvent);

    TAbsDataBase *FDB = nullptr;
    QPointer<TAbsTransaction> FTrans; // owned by the database
    TAbsQuery *FQuery = nullptr;      // owned by FTrans
    TAlertTipo FTipo;
    TOnClickEvent FEvent;
};

class T_AlertConfigObrigatorio : public T_AlertConfig
{
public:
    virtual void verificar() = 0;

protected:
    using T_AlertConfig::T_AlertConfig;
};
