#include "core/data/TAbsDtSet.h"

#include "core/data/TAbsDataBase.h"
#include "core/data/TAbsQuery.h"
#include "core/data/TAbsTransaction.h"
#include "core/data/TCacheTBase.h"
#include "core/data/TPF_DataBase.h"
#include "core/types/Exceptions.h"
#include "platform/dataset/DataSetExceptions.h"

namespace {

bool AbsDtSetHasDecimalDigit(const QString &text)
{
    for (const QChar c : text)
        if (c.isDigit())
            return true;
    return false;
}

bool AbsDtSetIsNullOrZero(const TField *f)
{
    if (f->IsNull())
        return true;
    const QVariant v = f->Value();
    bool ok = false;
    const double d = v.toDouble(&ok);
    return ok && d == 0.0;
}

bool AbsDtSetIsEmptyKey(const QVariant &v)
{
    if (!v.isValid() || v.isNull())
        return true;
    switch (v.metaType().id()) {
    case QMetaType::QString:
        return v.toString().trimmed().isEmpty();
    case QMetaType::Int:
    case QMetaType::LongLong:
    case QMetaType::UInt:
    case QMetaType::ULongLong:
    case QMetaType::Double:
    case QMetaType::Float:
    case QMetaType::Short:
        return v.toDouble() == 0.0;
    default:
        return false;
    }
}

// Restores a handler member on scope exit.
struct AbsDtSetTStatusRestore
{
    TDtSetTemp *ds;
    ~AbsDtSetTStatusRestore()
    {
        try {
            ds->SetStatus(TDtSetStatus::DtSetSt_Browsing);
        } catch (...) {
        }
        ds->EnableControls();
    }
};

// A loaded row whose update changed nothing in the database is no longer
// there as it was read: the save must not pass for a success.
void ConfereAlteracao(qint64 pLinhas)
{
    if (pLinhas == 0)
        throw TExceptionValidacao(QStringLiteral(
            "O registro foi alterado ou excluído por outro usuário. Atualize os dados e tente novamente."));
}

// A row of a table without a key cannot be told from the others: its update
// or delete would change every row.
void ConfereComando(const TAbsDefTabela &pDef, const QString &pSQL, const char *pComando)
{
    if (pSQL.trimmed().isEmpty())
        throw TExceptionErroInterno(QStringLiteral("Não há comando %1 para a tabela %2: a definição da tabela "
                                                   "não tem chave primária.")
                                        .arg(QString::fromLatin1(pComando), pDef.TableName));
}

} // namespace

TAbsDtSet::TAbsDtSet(QObject *owner) : TDtSetTemp(owner) {}

TAbsDtSet::~TAbsDtSet()
{
    try {
        Close();
    } catch (...) {
    }
}

TAbsTransaction *TAbsDtSet::Trans() const
{
    if (FDefTabela.Transaction)
        return FDefTabela.Transaction;
    if (FDefTabela.DataBase)
        return FDefTabela.DataBase->Transaction();
    throw EDatabaseError(QStringLiteral("A tabela '%1' não tem banco de dados nem transação.")
                             .arg(FDefTabela.TableName));
}

TAbsDataBase *TAbsDtSet::DataBaseOf() const
{
    if (FDefTabela.Transaction && FDefTabela.Transaction->AbsDataBase())
        return FDefTabela.Transaction->AbsDataBase();
    return FDefTabela.DataBase;
}

TAbsQuery *TAbsDtSet::NewQuery(const QString &sql, bool byPosition)
{
    auto *q = new TAbsQuery(this);
    q->SetAbsDataBase(DataBaseOf());
    q->SetAbsTransaction(Trans());
    q->SetUniDirectional(true);
    q->SetParamBindMode(byPosition ? TFbParamBindMode::pbByNumber : TFbParamBindMode::pbByName);
    q->SQL().SetText(sql);
    return q;
}

void TAbsDtSet::FreeQueries()
{
    for (TAbsQuery **q : {&FQr_Select, &FQr_Insert, &FQr_Update, &FQr_Delete}) {
        delete *q;
        *q = nullptr;
    }
}

void TAbsDtSet::CreateDataSet(const TAbsDefTabela &pDefTabela)
{
    FreeQueries();
    FDefTabela = pDefTabela;
    Close();
    // Created again: only the status columns stay from before.
    while (FieldDefs().Count() > 2)
        FieldDefs().Remove(FieldDefs().Count() - 1);
    TPF_DataBase::SetFieldInDtSet(FDefTabela, *this);
    for (const TAbsLookups &lookup : FDefTabela.FieldLookups) {
        for (const TAbsLookupsResult &r : lookup.LookupsResult) {
            if (FieldDefs().IndexOf(r.FieldResult) >= 0)
                continue;
            FieldDefs().Add(r.FieldResult, r.FieldResultType, r.FieldResultSize, false);
        }
    }
    if (OnBeforeCreateFields)
        OnBeforeCreateFields(*this);
    TDtSetTemp::CreateDataSet();

    for (const TAbsLookups &lookup : FDefTabela.FieldLookups) {
        if (TField *key = FindField(lookup.FieldKey))
            key->OnChange = [this](TField &f) { FieldOnChangeDefault(f); };
    }
    QStringList decimals;
    for (const TAbsNumeric &n : FDefTabela.FieldNumeric)
        if (n.CasasDecimais >= 1)
            decimals << n.FieldName.trimmed().toUpper();
    for (int i = 0; i < FieldCount(); ++i) {
        TField *f = Fields(i);
        const TFieldType t = f->DataType();
        if (t == TFieldType::ftDate || t == TFieldType::ftDateTime || t == TFieldType::ftTimeStamp) {
            // A date edit left with only its mask characters means no date.
            f->OnSetText = [](TField &field, const QString &text) {
                if (!AbsDtSetHasDecimalDigit(text))
                    field.Clear();
                else
                    field.SetAsString(text);
            };
        } else if (decimals.contains(f->FieldName().trimmed().toUpper())) {
            f->OnSetText = [](TField &field, const QString &text) {
                if (!AbsDtSetHasDecimalDigit(text))
                    field.SetAsInteger(0);
                else
                    field.SetValue(text);
            };
        }
    }
    SetLogChanges(false);
}

void TAbsDtSet::DoOnNewRecord()
{
    for (const QString &name : FDefTabela.DomainSimNao) {
        TField *f = nullptr;
        for (int i = 0; i < FieldCount() && !f; ++i)
            if (Fields(i)->FieldName() == name)
                f = Fields(i);
        if (f && IsStringType(f->DataType()))
            f->SetAsString(QStringLiteral("N"));
    }
    QStringList lookupKeys;
    for (const TAbsLookups &l : FDefTabela.FieldLookups)
        lookupKeys << l.FieldKey;
    for (int i = 0; i < FieldCount(); ++i) {
        TField *f = Fields(i);
        if (!IsNumericType(f->DataType()) || f->ReadOnly())
            continue;
        if (FDefTabela.ForeignKeys.contains(f->FieldName()) || lookupKeys.contains(f->FieldName()))
            continue; // foreign keys stay null
        f->SetValue(0);
    }
    TDtSetTemp::DoOnNewRecord();
}

int TAbsDtSet::CasasDecimais(const QString &FieldName)
{
    try {
        TAbsDataBase *db = DataBaseOf();
        if (!db)
            return 2;
        const int n = TCacheTBase::Of(db)->GetCasaDecimais(FDefTabela.TableName, FieldName);
        return n > 0 ? n : 2;
    } catch (...) {
        return 2;
    }
}

void TAbsDtSet::AssignParams(TAbsQuery *q, const QVariantList &values)
{
    try {
        for (int i = 0; i < values.size(); ++i) {
            const QVariant &v = values[i];
            QVariant bound = v;
            if (v.metaType().id() == QMetaType::QDate)
                bound = v.toDate().startOfDay();
            q->Params()[i].SetValue(bound);
        }
    } catch (...) {
        throw TExceptionErroInterno(
            QStringLiteral("Erro durante a atribuição dos parametros da \"LoadOfDB\""));
    }
}

void TAbsDtSet::LoadOfDB(const QVariantList &pKeyValue)
{
    ClearIndex();
    DisableControls();
    if (pKeyValue.size() == 1 && AbsDtSetIsEmptyKey(pKeyValue[0])) {
        EmptyDataSet();
        MergeChangeLog();
        EnableControls();
        return;
    }
    {
        AbsDtSetTStatusRestore restore{this};
        if (!FQr_Select)
            FQr_Select = NewQuery(FDefTabela.SQL_Select, true);
        SetStatus(TDtSetStatus::DtSetSt_Loading);
        EmptyDataSet();
        TAbsTransaction *t = Trans();
        t->StartTransaction();
        try {
            FQr_Select->Close();
            if (FQr_Select->Params().Count() < pKeyValue.size())
                throw TExceptionErroInterno(
                    QStringLiteral("Erro durante a atribuição dos parametros da \"LoadOfDB\""));
            AssignParams(FQr_Select, pKeyValue);
            FQr_Select->Open();
            for (FQr_Select->First(); !FQr_Select->Eof(); FQr_Select->Next()) {
                Append();
                TPF_DataBase::SendDtSetToDtSet(*FQr_Select, *this);
                Post();
            }
            FQr_Select->Close();
            t->Commit();
        } catch (...) {
            try {
                FQr_Select->Close();
                t->Rollback();
            } catch (...) {
            }
            throw;
        }
    }
    if (OnLoadDataSet)
        OnLoadDataSet(*this);
}

void TAbsDtSet::ReLoadOfDB(const QVariantList &pKeyValue, const QString &pKeyLocation,
                           const QStringList *pSQlFieldReplace)
{
    ClearIndex();
    if (pKeyValue.size() == 1 && pKeyValue[0].isValid() && !pKeyValue[0].isNull()
        && pKeyValue[0].toString() == u"0") {
        EmptyDataSet();
        MergeChangeLog();
        return;
    }
    QString text = FDefTabela.SQL_Select;
    if (pSQlFieldReplace)
        for (const QString &entry : *pSQlFieldReplace)
            text.remove(entry, Qt::CaseInsensitive);
    // The reduced text is what runs, also when the query exists from an
    // earlier load.
    if (!FQr_Select)
        FQr_Select = NewQuery(text, true);
    else if (FQr_Select->SQL().Text() != text)
        FQr_Select->SQL().SetText(text);
    QStringList seen;
    DisableControls();
    AbsDtSetTStatusRestore restore{this};
    SetStatus(TDtSetStatus::DtSetSt_Loading);
    TAbsTransaction *t = Trans();
    t->StartTransaction();
    try {
        FQr_Select->Close();
        AssignParams(FQr_Select, pKeyValue);
        FQr_Select->Open();
        TField *src = FQr_Select->FieldByName(pKeyLocation);
        for (FQr_Select->First(); !FQr_Select->Eof(); FQr_Select->Next()) {
            seen << src->AsString();
            if (Locate(pKeyLocation, src->Value()))
                Edit();
            else
                Append();
            TPF_DataBase::SendDtSetToDtSet(*FQr_Select, *this);
            Post();
        }
        FQr_Select->Close();
        First();
        TField *key = FieldByName(pKeyLocation);
        while (!Eof()) {
            if (seen.contains(key->AsString()))
                Next();
            else
                Delete();
        }
        t->Commit();
    } catch (...) {
        try {
            FQr_Select->Close();
            t->Rollback();
        } catch (...) {
        }
        throw;
    }
}

void TAbsDtSet::ReloadSQLSelect(const QString &pSQL)
{
    FDefTabela.SQL_Select = pSQL;
    if (!FQr_Select)
        FQr_Select = NewQuery(pSQL, false);
    else
        FQr_Select->SQL().SetText(pSQL);
}

void TAbsDtSet::FieldOnChangeDefault(TField &Sender)
{
    if (Status() != TDtSetStatus::DtSetSt_Browsing)
        return;
    for (const TAbsLookups &lookup : FDefTabela.FieldLookups) {
        if (lookup.FieldKey.compare(Sender.FieldName(), Qt::CaseInsensitive) != 0)
            continue;
        if (Sender.IsNull()) {
            for (const TAbsLookupsResult &r : lookup.LookupsResult) {
                TField *f = FieldByName(r.FieldResult);
                if (!f->IsNull())
                    f->Clear();
            }
            continue;
        }
        QStringList names;
        for (const TAbsLookupsResult &r : lookup.LookupsResult)
            names << r.LookupField;
        TAbsDataBase *db = DataBaseOf();
        const QVariantList values = db->GetLookup(Sender.Value(), lookup.LookupKey, lookup.LookupTable, names,
                                                  lookup.LookupCondicao, FDefTabela.Transaction, true);
        for (int i = 0; i < lookup.LookupsResult.size(); ++i) {
            const TAbsLookupsResult &r = lookup.LookupsResult[i];
            const QVariant v = values.value(i);
            TField *f = FieldByName(r.FieldResult);
            if (v.isNull() && r.FieldResultRequired) {
                Sender.Clear(); // runs this handler again, which clears the results
                return;
            }
            const QVariant current = f->Value();
            if (current.isNull() != v.isNull() || (!v.isNull() && f->Coerce(v) != current))
                f->SetValue(v);
        }
    }
}

QVariantList TAbsDtSet::RowParams(TAbsQuery *q)
{
    QVariantList values;
    values.reserve(q->Params().Count());
    for (int i = 0; i < q->Params().Count(); ++i)
        values << FieldByName(q->Params()[i].Name())->Value();
    return values;
}

void TAbsDtSet::RunParams(TAbsQuery *q, const QVariantList &values)
{
    for (int i = 0; i < values.size(); ++i)
        q->Params()[i].SetValue(values[i]);
    q->ExecSQL();
}

void TAbsDtSet::SendRow(QList<QVariantList> &insertRows, QList<QVariantList> &updateRows,
                        QList<QVariantList> &deleteRows)
{
    const TRegStatus s = RegSt();
    if (OnBeforeSendReg)
        OnBeforeSendReg(*this, s);

    // A detail row takes its master's key when its own is null or 0.
    if (!FDefTabela.FieldKeyMaster.isEmpty() && !FDefTabela.FieldKeyDetail.isEmpty() && MasterDataSet) {
        TDataSet *master = MasterDataSet();
        TField *masterKey = master ? master->FindField(FDefTabela.FieldKeyMaster) : nullptr;
        TField *detailKey = FindField(FDefTabela.FieldKeyDetail);
        if (masterKey && detailKey && AbsDtSetIsNullOrZero(detailKey)) {
            Edit();
            detailKey->SetValue(masterKey->Value());
            Post();
        }
    }
    // A new row whose key is null or 0 takes the table's generator now.
    if (s == TRegStatus::RegSt_Inserting && !FDefTabela.GeneratorField.isEmpty()) {
        TField *key = FieldByName(FDefTabela.GeneratorField);
        if (AbsDtSetIsNullOrZero(key)) {
            if (State() != TDataSetState::dsEdit && State() != TDataSetState::dsInsert)
                Edit();
            TAbsDataBase *db = DataBaseOf();
            if (FDefTabela.PrimaryKeyIs64)
                key->SetAsLargeInt(db->GetAutoIncrementInt64(FDefTabela.Generator));
            else
                key->SetAsInteger(db->GetAutoIncrement(FDefTabela.Generator));
            Post();
        }
    }

    TAbsQuery *q = nullptr;
    QList<QVariantList> *batch = nullptr;
    switch (s) {
    case TRegStatus::RegSt_Inserting:
        q = FQr_Insert;
        batch = &insertRows;
        break;
    case TRegStatus::RegSt_Editing:
        q = FQr_Update;
        batch = &updateRows;
        break;
    case TRegStatus::RegSt_Deleting:
        q = FQr_Delete;
        batch = &deleteRows;
        break;
    case TRegStatus::RegSt_Browsing:
        break;
    }
    if (q) {
        if (OnBeforeSendReg || OnAfterSendReg) {
            if (!q->Prepared())
                q->Prepare();
            RunParams(q, RowParams(q));
            if (s == TRegStatus::RegSt_Editing)
                ConfereAlteracao(q->RowsAffected());
        } else {
            // One value per parameter marker, as the array execution binds them.
            QList<TField *> &fields = FMarkerFields[q];
            if (fields.isEmpty()) {
                for (const QString &name : q->Statement().ParamNames())
                    fields << FieldByName(name);
            }
            QVariantList values;
            values.reserve(fields.size());
            for (TField *f : fields)
                values << f->Value();
            batch->append(values);
        }
    }
    if (OnAfterSendReg)
        OnAfterSendReg(*this, s);

    if (s == TRegStatus::RegSt_Deleting) {
        Delete(); // really removed while sending
    } else {
        Edit();
        RegStF()->SetAsInteger(int(TRegStatus::RegSt_Browsing));
        Post();
    }
}

void TAbsDtSet::SendToDB()
{
    CheckBrowseMode();
    // Every row as it is now: a failed save puts them all back.
    const TDataSetSnapshot before = TakeSnapshot();
    TAbsTransaction *t = Trans();
    bool failed = false;
    DisableControls();
    try {
        SetStatus(TDtSetStatus::DtSetSt_Sending);
        // Before anything is sent: every marked row has its statement (only a
        // table without a key lacks one).
        if (FDefTabela.SQL_Update.trimmed().isEmpty() || FDefTabela.SQL_Delete.trimmed().isEmpty()) {
            for (First(); !Eof(); Next()) {
                if (RegSt() == TRegStatus::RegSt_Editing)
                    ConfereComando(FDefTabela, FDefTabela.SQL_Update, "UPDATE");
                else if (RegSt() == TRegStatus::RegSt_Deleting)
                    ConfereComando(FDefTabela, FDefTabela.SQL_Delete, "DELETE");
            }
        }
        t->StartTransaction();
        try {
            if (!FQr_Insert)
                FQr_Insert = NewQuery(FDefTabela.SQL_Insert, false);
            if (!FQr_Update)
                FQr_Update = NewQuery(FDefTabela.SQL_Update, false);
            if (!FQr_Delete)
                FQr_Delete = NewQuery(FDefTabela.SQL_Delete, false);
            FMarkerFields.clear();
            QList<QVariantList> inserts;
            QList<QVariantList> updates;
            QList<QVariantList> deletes;
            try {
                const bool anyMarked = !IsEmpty();
                if (anyMarked) {
                    for (TAbsQuery *q : {FQr_Insert, FQr_Update, FQr_Delete})
                        if (!q->SQL().Text().trimmed().isEmpty())
                            q->Prepare();
                }
                while (!IsEmpty()) {
                    First();
                    SendRow(inserts, updates, deletes);
                }
                // Inserts, then updates, then deletes: one prepared statement
                // each. Every update must find its row; a delete whose row is
                // gone already has nothing left to do.
                if (!inserts.isEmpty())
                    FQr_Insert->ExecuteArray(inserts);
                for (const QVariantList &row : std::as_const(updates)) {
                    FQr_Update->ExecuteArray({row});
                    ConfereAlteracao(FQr_Update->Statement().RowsAffected());
                }
                if (!deletes.isEmpty())
                    FQr_Delete->ExecuteArray(deletes);
            } catch (...) {
                for (TAbsQuery *q : {FQr_Insert, FQr_Update, FQr_Delete})
                    q->Unprepare();
                throw;
            }
            for (TAbsQuery *q : {FQr_Insert, FQr_Update, FQr_Delete})
                q->Unprepare();
            t->Commit();
        } catch (...) {
            try {
                t->Rollback();
            } catch (...) {
            }
            throw;
        }
    } catch (...) {
        failed = true;
        try {
            if (TAbsDataBase *db = DataBaseOf())
                db->CacheInvalidate(FDefTabela.TableName);
        } catch (...) {
        }
        try {
            if (State() == TDataSetState::dsEdit || State() == TDataSetState::dsInsert)
                Cancel();
        } catch (...) {
        }
        SetStatus(TDtSetStatus::DtSetSt_Browsing);
        RestoreSnapshot(before);
        EnableControls();
        throw;
    }
    if (!failed) {
        if (TAbsDataBase *db = DataBaseOf())
            db->CacheInvalidate(FDefTabela.TableName);
        SetStatus(TDtSetStatus::DtSetSt_Browsing);
        EnableControls();
    }
}
