#pragma once
// The data source of every controller and form binding: the one object a
// screen binds its controls to, while the controller decides which dataset
// stands behind it (a paged search swaps its query for its memory table, for
// example).

#include "platform/dataset/TDataSet.h"

#include <QObject>
#include <QPointer>

#include <functional>

class TAbsDtSrc : public QObject
{
public:
    explicit TAbsDtSrc(QObject *owner = nullptr) : QObject(owner) {}

    TDataSet *DataSet() const { return FDataSet.data(); }
    void SetDataSet(TDataSet *pDataSet)
    {
        if (FDataSet == pDataSet)
            return;
        FDataSet = pDataSet;
        if (OnDataSetChange)
            OnDataSetChange(*this);
    }
    bool Enabled() const { return FEnabled; }
    void SetEnabled(bool value) { FEnabled = value; }

    // Bound controls re-read the dataset they show.
    std::function<void(TAbsDtSrc &)> OnDataSetChange;

private:
    QPointer<TDataSet> FDataSet;
    bool FEnabled = true;
};
