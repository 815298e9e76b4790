#pragma once
// Database events (names posted with POST_EVENT by triggers and procedures)
// heard on a TAbsDataBase. Every database creates one on itself and binds it
// to itself again after each successful connect, so a request to monitor
// made before the connection exists takes effect when it does. Alerts are
// delivered on the thread that created the alerter (its event loop).

#include "platform/db/FbEvents.h"

#include <QObject>
#include <QStringList>

#include <functional>

class TAbsDataBase;

using TAbsEventAlert = std::function<void(const QString &EventName)>;

class TAbsEvent : public QObject
{
public:
    // With a TAbsDataBase as owner, DB is that database.
    explicit TAbsEvent(QObject *owner = nullptr);
    ~TAbsEvent() override;

    TAbsDataBase *DB() const { return FDB; }
    void SetDB(TAbsDataBase *db);
    QStringList Events() const { return FEvent.Names(); }
    void SetEvents(const QStringList &names);
    bool Monitoring() const { return FMonitoringRequested; }
    void SetMonitoring(bool value);
    // The alerter is listening right now (monitoring asked, database connected).
    bool Active() const { return FEvent.IsActive(); }
    // The engine's first answer is in: events committed from now on are heard.
    bool Pronto() const { return FEvent.IsReady(); }

    TAbsEventAlert OnEvent;

private:
    void Activate();

    FbEventListener FEvent;
    TAbsDataBase *FDB = nullptr;
    bool FMonitoringRequested = false;
};
