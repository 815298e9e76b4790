// Dataset and field helpers of TPF_DataBase, and the default parameter
// values of generated statements.

#include "core/data/TAbsDataBase.h"
#include "core/data/TAbsQuery.h"
#include "core/data/TAbsSQL.h"
#include "core/data/TAbsTransaction.h"
#include "core/data/TBaseDadosPadrao.h"
#include "core/data/TCacheTBase.h"
#include "core/data/TPF_DataBase.h"
#include "core/types/Exceptions.h"
#include "core/types/TDadosGerais.h"
#include "platform/dataset/DataSetExceptions.h"
#include "platform/dataset/TDataSet.h"

#include <memory>

namespace {

int DtHelpDefaultCasasDecimais()
{
    return TDadosGerais::Instance()->CasasDecimaisControleInterno;
}

template <typename Q>
void DtHelpApplyDefaults(TAbsDataBase *pDtBs, Q *q, const QString &pTblName)
{
    q->Prepare();
    QStringList numeric;
    TPF_DataBase::GetFieldsNumeric(pDtBs, pTblName, numeric, true, true, nullptr);
    for (const QString &c : numeric)
        q->ParamByName(c).SetValue(0);
    QStringList simNao;
    TPF_DataBase::GetFieldsD_SIM_NAO(pDtBs, pTblName, simNao, true);
    for (const QString &c : simNao)
        q->ParamByName(c).SetValue(QStringLiteral("N"));
    QStringList fks;
    TPF_DataBase::getFieldsFk(pDtBs, pTblName, fks);
    for (const QString &c : fks)
        q->ParamByName(c).SetValue(QVariant());
}

void DtHelpAssignCopied(TField *src, TField *dst, bool viaVariantOnly)
{
    const QVariant v = src->Value();
    if (dst->DataType() == TFieldType::ftBoolean && !v.isNull()
        && v.metaType().id() == QMetaType::QString) {
        const QString t = v.toString().trimmed().toUpper();
        if (t == u"TRUE" || t == u"FALSE") {
            dst->SetAsBoolean(t == u"TRUE");
            return;
        }
    }
    if (!viaVariantOnly && dst->DataType() == TFieldType::ftLargeint && !v.isNull()) {
        dst->SetAsLargeInt(src->AsLargeInt());
        return;
    }
    dst->SetValue(v);
}

} // namespace

void TPF_DataBase::SetValoresPadroes(TAbsDataBase *pDtBs, TAbsQuery *pDataSet, const QString &pTblName)
{
    DtHelpApplyDefaults(pDtBs, pDataSet, pTblName);
}

void TPF_DataBase::SetValoresPadroes(TAbsDataBase *pDtBs, TAbsSQL *pDataSet, const QString &pTblName)
{
    DtHelpApplyDefaults(pDtBs, pDataSet, pTblName);
}

void TPF_DataBase::SetFieldInDtSet(const TDataSet &pDtSetOrigem, TDataSet &pDtSetDestino)
{
    for (const TFieldDef &d : pDtSetOrigem.FieldDefs().Items()) {
        TFieldDef copy(d.Name, d.DataType == TFieldType::ftTimeStamp ? TFieldType::ftDateTime : d.DataType,
                       d.Size, false);
        copy.Precision = d.Precision;
        pDtSetDestino.FieldDefs().Add(copy);
    }
}

void TPF_DataBase::SetFieldInDtSet(const TDataSet &pDtSetOrigem, TDataSet &pDtSetDestino,
                                   const QStringList &NaoCopiar)
{
    for (const TFieldDef &d : pDtSetOrigem.FieldDefs().Items()) {
        if (NaoCopiar.contains(d.Name.toUpper()))
            continue;
        TFieldDef copy(d.Name, d.DataType, d.Size, false);
        copy.Precision = d.Precision;
        pDtSetDestino.FieldDefs().Add(copy);
    }
}

void TPF_DataBase::SetFieldInDtSet(const TAbsDefTabela &pDefTabela, TDataSet &pDtSet)
{
    TAbsDataBase *db = pDefTabela.DataBase;
    TAbsTransaction *t = pDefTabela.Transaction;
    if (!db && t)
        db = t->AbsDataBase();
    if (!db)
        throw EArgumentNilException(QStringLiteral("pDefTabela.DataBase"));
    if (!t)
        t = db->Transaction();
    std::unique_ptr<TAbsQuery> q(t->GetNewAbsQuery());
    t->StartTransaction();
    try {
        // The table's columns as the catalogue describes them; no row is read.
        q->SQL().SetText(QStringLiteral("select * from ") + pDefTabela.TableName);
        q->Prepare();
        q->LoadFieldDefs();
        SetFieldInDtSet(*q, pDtSet);
        t->Commit();
    } catch (...) {
        try {
            t->Rollback();
        } catch (...) {
        }
        throw;
    }
}

void TPF_DataBase::SetFieldInSQL(bool pClear, const QString &pSQL, TDataSet &pDtSet,
                                 bool pFieldReadOnlyActived, TAbsTransaction *FTrans)
{
    TAbsDataBase *db = TPF_DataBase::BaseDaTransacao(FTrans);
    std::unique_ptr<TAbsTransaction> t(db->GetNewAbsTransaction());
    std::unique_ptr<TAbsQuery> q(t->GetNewAbsQuery());
    t->StartTransaction();
    try {
        q->SQL().SetText(pSQL);
        q->Prepare();
        q->LoadFieldDefs();
        if (pClear)
            pDtSet.FieldDefs().Clear();
        for (const TFieldDef &d : q->FieldDefs().Items()) {
            TFieldDef copy = d;
            copy.Name = d.Name.trimmed().toUpper();
            if (!pFieldReadOnlyActived)
                copy.Attributes &= ~faReadonly;
            pDtSet.FieldDefs().Add(copy);
        }
    } catch (...) {
        try {
            q->Close();
            t->Rollback();
        } catch (...) {
        }
        throw;
    }
    // Nothing the statement did is kept.
    t->Rollback();
}

void TPF_DataBase::SetFieldInSQL(const QString &pSQL, TDataSet &pDtSet, bool pFieldReadOnlyActived,
                                 TAbsTransaction *FTrans)
{
    SetFieldInSQL(true, pSQL, pDtSet, pFieldReadOnlyActived, FTrans);
}

void TPF_DataBase::SendDtSetToDtSet(TDataSet &pOrigem, TDataSet &pDestino)
{
    for (int i = 0; i < pOrigem.FieldCount(); ++i) {
        TField *src = pOrigem.Fields(i);
        TField *dst = pDestino.FindField(src->FieldName());
        if (!dst)
            continue;
        DtHelpAssignCopied(src, dst, false);
    }
}

void TPF_DataBase::SendDtSetToDtSet(TDataSet &pOrigem, TDataSet &pDestino, const QStringList &NaoCopiar,
                                    bool HabilitaOnChange)
{
    for (int i = 0; i < pOrigem.FieldCount(); ++i) {
        TField *src = pOrigem.Fields(i);
        if (NaoCopiar.contains(src->FieldName().toUpper()))
            continue;
        TField *dst = pDestino.FindField(src->FieldName());
        if (!dst)
            continue;
        if (!HabilitaOnChange) {
            DtHelpAssignCopied(src, dst, false);
            continue;
        }
        // Assigned with the change handler detached, so that none runs.
        TField::TFieldNotifyEvent handler = std::move(dst->OnChange);
        dst->OnChange = nullptr;
        try {
            DtHelpAssignCopied(src, dst, true);
        } catch (...) {
            dst->OnChange = std::move(handler);
            throw;
        }
        dst->OnChange = std::move(handler);
    }
}

bool TPF_DataBase::FieldValid(TField *Sender, bool pFocusControl)
{
    if (Sender->IsNull())
        return false;
    const TFieldType t = Sender->DataType();
    bool valid = true;
    if (IsNumericType(t)) {
        valid = IsBcdType(t) ? Sender->AsBCD().Compare(TDecimal(0, 0)) > 0 : Sender->AsFloat() > 0;
    } else if (IsStringType(t)) {
        valid = !Sender->AsString().trimmed().isEmpty();
    } else if (t == TFieldType::ftDate || t == TFieldType::ftDateTime || t == TFieldType::ftTimeStamp) {
        const int year = Sender->AsDateTime().date().year();
        valid = year >= 1900 && year <= 2100;
    }
    if (!valid && pFocusControl)
        Sender->FocusControl();
    return valid;
}

bool TPF_DataBase::FieldValid(TField *Sender, const QString &pMensagem, bool pFocusControl)
{
    const bool valid = FieldValid(Sender, pFocusControl);
    if (!valid && !pMensagem.isEmpty())
        throw TExceptionValidacao(pMensagem);
    return valid;
}

TFieldType TPF_DataBase::FieldGetDataType(const TField *pField)
{
    const TFieldType t = pField->DataType();
    if (t == TFieldType::ftLargeint)
        return TFieldType::ftFloat;
    if (t == TFieldType::ftUnknown)
        throw TExceptionErroInterno(QStringLiteral("Erro durante a definição do \"Data Type\"\r"
                                                   "\"Data Type\" Desconhecido\r")
                                    + pField->ClassName() + u'\r');
    return t;
}

void TPF_DataBase::SetExtendedFieldMask(TField *pNumericField)
{
    int n = DtHelpDefaultCasasDecimais();
    if (n <= 0)
        n = 2;
    const QString zeros(n, u'0');
    pNumericField->SetEditFormat(QStringLiteral("0.") + zeros);
    pNumericField->SetDisplayFormat(QStringLiteral(",0.") + zeros);
}

int TPF_DataBase::GetCasaDecimais(const QString &pTableName, const QString &pFieldName,
                                  TAbsTransaction *pTrans)
{
    if (pTableName.trimmed().isEmpty() || pFieldName.trimmed().isEmpty())
        return DtHelpDefaultCasasDecimais();
    try {
        return TCacheTBase::Of(TPF_DataBase::BaseDaTransacao(pTrans))->GetCasaDecimais(pTableName, pFieldName);
    } catch (...) {
        return DtHelpDefaultCasasDecimais();
    }
}

QString TPF_DataBase::GetCasaDecimaisMascara(const QString &pTableName, const QString &pFieldName,
                                             TAbsTransaction *pTrans)
{
    return QStringLiteral(",0.") + QString(qMax(0, GetCasaDecimais(pTableName, pFieldName, pTrans)), u'0');
}

void TPF_DataBase::PopulaComboBox(QStringList &pItems, QStringList &pValues, const QString &pComponentName,
                                  const QString &pTableName, const QString &pField, const QString &pWhere,
                                  const QString &pOrder)
{
    TAbsDataBase *db = TBaseDadosPadrao::BD();
    if (!db)
        throw TExceptionErroInterno(QStringLiteral("Não foi possivel carregar o Combobox: ") + pComponentName
                                    + QStringLiteral("\r\nBanco de dados não disponível."));
    std::unique_ptr<TAbsTransaction> t(db->GetNewAbsTransaction());
    std::unique_ptr<TAbsQuery> q(t->GetNewAbsQuery());
    try {
        t->StartTransaction();
        QString sql = QStringLiteral("Select * FROM ") + pTableName;
        if (!pWhere.isEmpty())
            sql += QChar(13) + QStringLiteral("Where ") + pWhere;
        if (!pOrder.isEmpty())
            sql += QChar(13) + QStringLiteral(" Order by ") + pOrder;
        q->SQL().SetText(sql);
        q->Prepare();
        q->Open();
        QStringList items;
        QStringList values;
        for (q->First(); !q->Eof(); q->Next()) {
            items << q->FieldByName(pField)->AsString();
            values << q->FieldByName(QStringLiteral("ID"))->AsString();
        }
        q->Close();
        t->Commit();
        pItems = items;
        pValues = values;
    } catch (const std::exception &e) {
        try {
            q->Close();
            t->Rollback();
        } catch (...) {
        }
        throw TExceptionErroInterno(QStringLiteral("Não foi possivel carregar o Combobox: ") + pComponentName
                                    + QStringLiteral("\r\n") + ExceptionMessage(e));
    }
}
