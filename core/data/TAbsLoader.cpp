#include "core/data/TAbsLoader.h"

#include "core/data/TAbsDataBase.h"
#include "core/data/TAbsQuery.h"
#include "core/data/TAbsSQL.h"
#include "core/data/TAbsTransaction.h"
#include "core/data/TBaseDadosPadrao.h"
#include "core/data/TDtSetTemp.h"
#include "core/data/TPF_DataBase.h"
#include "platform/dataset/DataSetExceptions.h"
#include "platform/dataset/TMemTable.h"

#include <memory>

namespace {

// Controls of the destination stay off while rows arrive; a row-status
// dataset reads as loading meanwhile, so its rows do not count as inserted.
// Both come back however the load ends.
class TCarregandoDtSet
{
public:
    TCarregandoDtSet(TDataSet &pDestino, TDtSetTemp *pTemp) : FDestino(pDestino), FTemp(pTemp)
    {
        FDestino.DisableControls();
        try {
            if (FTemp)
                FTemp->SetStatus(TDtSetStatus::DtSetSt_Loading);
        } catch (...) {
            Restaura();
            throw;
        }
    }
    ~TCarregandoDtSet() { Restaura(); }
    TCarregandoDtSet(const TCarregandoDtSet &) = delete;
    TCarregandoDtSet &operator=(const TCarregandoDtSet &) = delete;

private:
    void Restaura()
    {
        try {
            if (FTemp)
                FTemp->SetStatus(TDtSetStatus::DtSetSt_Browsing);
        } catch (...) {
        }
        FDestino.EnableControls();
    }

    TDataSet &FDestino;
    TDtSetTemp *FTemp;
};

} // namespace

void TAbsLoader::LoadToDtSet(const QString &pSQL, TDataSet &pDtSet, TAbsTransaction *pTrans)
{
    Load(TForma::SemParametros, pSQL, pDtSet, {}, pTrans);
}

void TAbsLoader::LoadToDtSet(const QString &pSQL, TDataSet &pDtSet, const QVariantList &pKeyValue,
                             TAbsTransaction *pTrans)
{
    Load(TForma::ComParametros, pSQL, pDtSet, pKeyValue, pTrans);
}

void TAbsLoader::LoadToDtSetPreparado(const QString &pSQL, TDataSet &pDtSet, TAbsTransaction *pTrans)
{
    Load(TForma::Preparado, pSQL, pDtSet, {}, pTrans);
}

void TAbsLoader::CopyRows(TDataSet &source, TDataSet &dest)
{
    // Memory tables take the rows in one bulk copy; a row-status dataset goes
    // row by row so that every row gets its status column.
    auto *mem = dynamic_cast<TMemTable *>(&dest);
    if (mem && !dynamic_cast<TDtSetTemp *>(&dest)) {
        const bool hasStructure = mem->Active() || mem->FieldDefs().Count() > 0;
        mem->CopyDataSet(source, hasStructure ? coAppend : (coStructure | coAppend));
        return;
    }
    if (!dest.Active())
        dest.Open();
    while (!source.Eof()) {
        dest.Append();
        TPF_DataBase::SendDtSetToDtSet(source, dest);
        dest.Post();
        source.Next();
    }
}

void TAbsLoader::Load(TForma forma, const QString &pSQL, TDataSet &pDtSet, const QVariantList &pKeyValue,
                      TAbsTransaction *pTrans)
{
    std::unique_ptr<TAbsTransaction> ownTrans;
    TAbsTransaction *t = pTrans;
    if (!t) {
        TAbsDataBase *db = TBaseDadosPadrao::BD();
        if (!db)
            throw EArgumentNilException(QStringLiteral("pTrans"));
        ownTrans.reset(db->GetNewAbsTransaction());
        t = ownTrans.get();
    }
    std::unique_ptr<TAbsQuery> q(t->GetNewAbsQuery());
    if (forma == TForma::SemParametros)
        q->SetUniDirectional(true);
    if (forma == TForma::ComParametros)
        q->SetParamBindMode(TFbParamBindMode::pbByNumber);

    auto *temp = dynamic_cast<TDtSetTemp *>(&pDtSet);
    const TCarregandoDtSet carregando(pDtSet, temp);

    t->StartTransaction();
    try {
        const QString pre = TAbsSQL::PreStatement(pSQL);
        if (!pre.trimmed().isEmpty()) {
            TAbsDataBase *db = t->AbsDataBase() ? t->AbsDataBase() : TBaseDadosPadrao::BD();
            db->ExecuteSQL(t, pre);
        }
        q->SQL().SetText(pSQL);
        if (forma == TForma::ComParametros) {
            for (int i = 0; i < pKeyValue.size() && i < q->Params().Count(); ++i)
                q->Params()[i].SetValue(pKeyValue[i]);
        }
        q->Open();
        if (forma != TForma::ComParametros && q->IsEmpty()) {
            q->Close();
            t->Rollback();
            return;
        }
        if (forma != TForma::Preparado && !pDtSet.Active()) {
            for (const TFieldDef &d : q->FieldDefs().Items()) {
                TFieldDef def = d;
                def.Name = d.Name.trimmed().toUpper();
                try {
                    pDtSet.FieldDefs().Add(def);
                } catch (const EDatabaseError &) {
                    // A column of that name exists already.
                }
            }
            if (auto *mem = dynamic_cast<TMemTable *>(&pDtSet))
                mem->CreateDataSet();
            else
                pDtSet.Open();
        }
        CopyRows(*q, pDtSet);
        q->Close();
        t->Commit();
    } catch (...) {
        try {
            q->Close();
            t->Rollback();
        } catch (...) {
        }
        throw;
    }
}

void TAbsLoader::LoadToDtSet(TDataSet &pOrigem, TDataSet &pDestino)
{
    const TCarregandoDtSet carregando(pDestino, dynamic_cast<TDtSetTemp *>(&pDestino));
    pOrigem.First();
    CopyRows(pOrigem, pDestino);
}
