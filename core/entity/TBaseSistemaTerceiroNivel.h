#pragma once
// A detail of a detail (item lots, item fuel data, meal options...): its
// dataset holds the rows of every loaded master row and shows only those of
// the master's current row, following the master's cursor. New rows take the
// master's key, and a master row without a key gets one from the master's
// generator before a row is added under it.
//
// Created, like any detail, with its master record controller as owner; the
// definition names FieldKeyMaster (the master's key column) and
// FieldKeyDetail (this table's column that holds it).

#include "core/entity/TBaseSistema.h"

class TBaseSistemaTerceiroNivel : public TBaseSistema
{
public:
    using TBaseSistema::TBaseSistema;

    void LoadFromDB(const QVariantList &pKeyValue) override;
    void SendToDB() override;

    TBaseSistema *Mestre() const;

protected:
    void CreateAfter() override;
    virtual void MestreAfterScroll(TDataSet &DataSet);
    virtual void DtSetBeforeInsert(TDataSet &DataSet);
    virtual void DtSetNewRecord(TDataSet &DataSet);
    virtual void DtSetAfterDelete(TDataSet &DataSet);

private:
    void ReaplicaFiltro();
};
