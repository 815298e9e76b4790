#pragma once
// The dataset of report modules: the settings of the data layer's memory
// table (no change log; the filter moves to the first row) without its
// listener lists.

#include "platform/dataset/TMemTable.h"

class TAbsRelDataset : public TMemTable
{
public:
    explicit TAbsRelDataset(QObject *owner = nullptr);
    ~TAbsRelDataset() override;

    void CreateDataSet() override;
    void SetFiltered(bool value) override;
};
