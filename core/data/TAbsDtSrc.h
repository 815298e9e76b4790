#pragma once
// The data source of every controller and form binding: it names the dataset
// that data-aware controls follow.

#include <QObject>
#include "platform/dataset/TDataSet.h"

#include <QPointer>

class TDataSet;

class TAbsDtSrc : public QObject
{
public:
    explicit TAbsDtSrc(QObject *owner = nullptr) : QObject(owner) {}

    TDataSet *DataSet() const { return FDataSet; }
    void SetDataSet(TDataSet *dataSet) { FDataSet = dataSet; }
    bool Enabled() const { return FEnabled; }
    void SetEnabled(bool value) { FEnabled = value; }

private:
    QPointer<TDataSet> FDataSet;
    bool FEnabled = true;
};
