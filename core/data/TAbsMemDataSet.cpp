#include "core/data/TAbsMemDataSet.h"

#include "core/types/Exceptions.h"

TAbsMemDataSet::TAbsMemDataSet(QObject *owner) : TMemTable(owner) {}

TAbsMemDataSet::~TAbsMemDataSet()
{
    try {
        Close();
    } catch (...) {
    }
}

void TAbsMemDataSet::CreateDataSet()
{
    TMemTable::CreateDataSet();
    if (LogChanges())
        SetLogChanges(false);
}

void TAbsMemDataSet::IndexAdd(const QString &pName, const QString &pFields, bool pDecrescente,
                              const QString &pFieldsDescrescente)
{
    TIndexDef def;
    def.Name = pName;
    def.Fields = pFields;
    def.Descending = pDecrescente;
    def.DescFields = pFieldsDescrescente;
    bool replaced = false;
    for (TIndexDef &d : IndexDefs()) {
        if (d.Name.compare(pName, Qt::CaseInsensitive) == 0) {
            d = def;
            replaced = true;
            break;
        }
    }
    if (!replaced)
        IndexDefs().append(def);
    SetIndexName(pName);
    NotifyIndexChange();
}

const TIndexDef *TAbsMemDataSet::IndexFind(const QString &pIndexName) const
{
    for (const TIndexDef &d : IndexDefs())
        if (d.Name.compare(pIndexName, Qt::CaseInsensitive) == 0)
            return &d;
    return nullptr;
}

void TAbsMemDataSet::ClearIndex()
{
    SetIndexName(QString());
    IndexDefs().clear();
    NotifyIndexChange();
}

void TAbsMemDataSet::SetPrecision(const QString &pFieldName, int pPrecision)
{
    if (!Active() && FieldCount() == 0)
        CreateFields(); // a closed table still answers for its defined fields
    TField *field = FieldByName(pFieldName.trimmed());
    const TFieldType t = field->DataType();
    if (t == TFieldType::ftFloat || t == TFieldType::ftCurrency || t == TFieldType::ftSingle
        || t == TFieldType::ftExtended) {
        field->SetPrecision(pPrecision);
        return;
    }
    if (IsBcdType(t)) {
        if (!Active()) {
            field->SetPrecision(pPrecision);
            const int i = FieldDefs().IndexOf(field->FieldName());
            if (i >= 0)
                FieldDefs()[i].Precision = pPrecision;
        }
        return;
    }
    throw TExceptionErroInterno(QStringLiteral("O campo \"%1\" nao suporta configuracao de precisao.")
                                    .arg(field->FieldName()));
}

void TAbsMemDataSet::AddAfterPost(const TOnAfterPOst &pEvent)
{
    if (pEvent)
        FListAfterPost.append(pEvent);
}

void TAbsMemDataSet::AddEventIndex(const TOnIndexChange &pEvent)
{
    if (pEvent)
        FListIndex.append(pEvent);
}

void TAbsMemDataSet::SetFiltered(bool value)
{
    TMemTable::SetFiltered(value);
    if (value && Active() && !IsEmpty())
        First();
}

void TAbsMemDataSet::DoAfterPost()
{
    TMemTable::DoAfterPost();
    const auto listeners = FListAfterPost;
    for (const TOnAfterPOst &listener : listeners) {
        try {
            listener(*this);
        } catch (...) {
            // A listener's failure must not undo or stop a post that happened.
        }
    }
}

void TAbsMemDataSet::NotifyIndexChange()
{
    // Last registered first; a listener that fails is dropped for good.
    for (int i = int(FListIndex.size()) - 1; i >= 0; --i) {
        try {
            const TOnIndexChange listener = FListIndex[i];
            listener(*this);
        } catch (...) {
            FListIndex.removeAt(i);
        }
    }
}
