#include "core/data/TabsUpdateSQL.h"
#include "platform/db/TFbQuery.h"

void TabsUpdateSQL::ApplyRefreshMode()
{
    if (FDataSet)
        FDataSet->SetRefreshMode(TFbRefreshMode::rmAll);
}

void TabsUpdateSQL::AttachTo(TFbQuery *dataSet)
{
    FDataSet = dataSet;
    if (!FFetchRowSQL.isEmpty())
        ApplyRefreshMode();
}

QStringList TabsUpdateSQL::RefreshSQL()
{
    ApplyRefreshMode();
    return FFetchRowSQL;
}

void TabsUpdateSQL::SetRefreshSQL(const QStringList &lines)
{
    FFetchRowSQL = lines;
    ApplyRefreshMode();
}
