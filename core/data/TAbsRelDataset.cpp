#include "core/data/TAbsRelDataset.h"

TAbsRelDataset::TAbsRelDataset(QObject *owner) : TMemTable(owner) {}

TAbsRelDataset::~TAbsRelDataset()
{
    try {
        Close();
    } catch (...) {
    }
}

void TAbsRelDataset::CreateDataSet()
{
    TMemTable::CreateDataSet();
    if (LogChanges())
        SetLogChanges(false);
}

void TAbsRelDataset::SetFiltered(bool value)
{
    TMemTable::SetFiltered(value);
    if (value && Active() && !IsEmpty())
        First();
}
