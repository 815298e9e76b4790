#include "core/entity/TBaseSistemaTerceiroNivel.h"

#include "core/data/TAbsDataBase.h"
#include "core/data/TAbsDtSet.h"
#include "core/types/Exceptions.h"

namespace {

bool Navegando(const TAbsDtSet *ds)
{
    return ds && ds->Status() == TDtSetStatus::DtSetSt_Browsing;
}

} // namespace

TBaseSistema *TBaseSistemaTerceiroNivel::Mestre() const
{
    return dynamic_cast<TBaseSistema *>(Owner());
}

void TBaseSistemaTerceiroNivel::CreateAfter()
{
    TBaseSistema::CreateAfter();
    TAbsDtSet *ds = DtSet();
    // Handlers the subclass installed stay; ours run first.
    auto chain = [](TDataSetNotifyEvent &slot, TDataSetNotifyEvent ours) {
        TDataSetNotifyEvent previous = slot;
        slot = [ours, previous](TDataSet &d) {
            ours(d);
            if (previous)
                previous(d);
        };
    };
    chain(ds->OnNewRecord, [this](TDataSet &d) { DtSetNewRecord(d); });
    chain(ds->AfterDelete, [this](TDataSet &d) { DtSetAfterDelete(d); });
    chain(ds->BeforeInsert, [this](TDataSet &d) { DtSetBeforeInsert(d); });
    if (TBaseSistema *m = Mestre())
        m->DtSet()->AddAfterScrollListener([this](TDataSet &d) { MestreAfterScroll(d); });
}

void TBaseSistemaTerceiroNivel::MestreAfterScroll(TDataSet &)
{
    TBaseSistema *m = Mestre();
    TAbsDtSet *ds = DtSet();
    if (!m || !ds || !Navegando(m->DtSet()) || !Navegando(ds) || !ds->Active())
        return;
    TField *chave = m->DtSet()->FindField(DefTabela().FieldKeyMaster);
    const qint64 valor = chave && !chave->IsNull() ? chave->AsLargeInt() : 0;
    ds->SetFiltered(false);
    ds->SetFilter(QStringLiteral("(RegSt <> 3) and (") + DefTabela().FieldKeyDetail + u'=' + QString::number(valor) +
                  u')');
    ds->SetFiltered(true);
    ds->First();
}

void TBaseSistemaTerceiroNivel::ReaplicaFiltro()
{
    if (TBaseSistema *m = Mestre(); m && Navegando(DtSet()))
        MestreAfterScroll(*m->DtSet());
}

void TBaseSistemaTerceiroNivel::DtSetBeforeInsert(TDataSet &)
{
    if (!Navegando(DtSet()))
        return;
    TBaseSistema *m = Mestre();
    TAbsDtSet *mds = m->DtSet();
    TField *chave = mds->FindField(DefTabela().FieldKeyMaster);
    if (chave && !chave->IsNull() && chave->AsLargeInt() != 0)
        return;
    if (mds->State() != TDataSetState::dsEdit && mds->State() != TDataSetState::dsInsert) {
        if (mds->IsEmpty())
            m->Incluir();
        else
            m->Editar();
    }
    chave = mds->FieldByName(DefTabela().FieldKeyMaster);
    TAbsDataBase *db = DataBase();
    if (m->DefTabela().PrimaryKeyIs64)
        chave->SetAsLargeInt(db->GetAutoIncrementInt64(m->DefTabela().Generator));
    else
        chave->SetAsInteger(db->GetAutoIncrement(m->DefTabela().Generator, Transaction()));
    mds->ExecuteAfterScroll();
}

void TBaseSistemaTerceiroNivel::DtSetNewRecord(TDataSet &)
{
    if (!Navegando(DtSet()))
        return;
    TField *mestre = Mestre()->DtSet()->FindField(DefTabela().FieldKeyMaster);
    if (mestre)
        DtSet()->FieldByName(DefTabela().FieldKeyDetail)->SetValue(mestre->Value());
}

void TBaseSistemaTerceiroNivel::DtSetAfterDelete(TDataSet &)
{
    if (Navegando(DtSet()))
        ReaplicaFiltro();
}

void TBaseSistemaTerceiroNivel::LoadFromDB(const QVariantList &pKeyValue)
{
    try {
        TBaseSistema::LoadFromDB(pKeyValue);
    } catch (...) {
        ReaplicaFiltro();
        throw;
    }
    ReaplicaFiltro();
}

void TBaseSistemaTerceiroNivel::SendToDB()
{
    try {
        TBaseSistema::SendToDB();
    } catch (...) {
        ReaplicaFiltro();
        throw;
    }
    ReaplicaFiltro();
}
