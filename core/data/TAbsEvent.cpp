#include "core/data/TAbsEvent.h"
#include "core/data/TAbsDataBase.h"

TAbsEvent::TAbsEvent(QObject *owner) : QObject(owner)
{
    FEvent.SetHandler([this](const QString &name, int) {
        if (OnEvent)
            OnEvent(name);
    });
    if (auto *db = dynamic_cast<TAbsDataBase *>(owner))
        FDB = db;
}

TAbsEvent::~TAbsEvent()
{
    FEvent.Stop();
}

void TAbsEvent::Activate()
{
    if (FMonitoringRequested && FDB && FDB->Connected() && !FEvent.IsActive())
        FEvent.Start();
}

void TAbsEvent::SetDB(TAbsDataBase *db)
{
    FEvent.Stop();
    FDB = db;
    FEvent.SetConnection(db ? &db->Connection() : nullptr);
    Activate();
}

void TAbsEvent::SetEvents(const QStringList &names)
{
    // FbEventListener pauses and resumes an active listener around the change.
    FEvent.SetNames(names);
}

void TAbsEvent::SetMonitoring(bool value)
{
    FMonitoringRequested = value;
    if (value)
        Activate();
    else
        FEvent.Stop();
}
