#include "platform/dataset/TDataSet.h"

#include "platform/dataset/DataSetExceptions.h"
#include "platform/dataset/TFilterExpression.h"

#include <algorithm>
#include <limits>
#include <utility>

namespace {

// Restores a value when the scope ends, also on an exception.
template <typename T>
class TRestore
{
public:
    TRestore(T &ref, T value) : FRef(ref), FOld(ref) { FRef = value; }
    ~TRestore() { FRef = FOld; }

private:
    T &FRef;
    T FOld;
};

int CanonicalTypeId(TFieldType t)
{
    if (IsStringType(t))
        return QMetaType::QString;
    if (IsIntegerType(t))
        return QMetaType::Int;
    if (IsLargeIntType(t))
        return QMetaType::LongLong;
    if (IsFloatType(t))
        return QMetaType::Double;
    if (IsBcdType(t))
        return qMetaTypeId<TDecimal>();
    if (IsBinaryType(t))
        return QMetaType::QByteArray;
    switch (t) {
    case TFieldType::ftDate:
        return QMetaType::QDate;
    case TFieldType::ftTime:
        return QMetaType::QTime;
    case TFieldType::ftDateTime:
    case TFieldType::ftTimeStamp:
        return QMetaType::QDateTime;
    case TFieldType::ftBoolean:
        return QMetaType::Bool;
    default:
        return -1;
    }
}

QStringList SplitFieldList(const QString &names)
{
    QStringList out;
    for (const QString &part : names.split(u';', Qt::SkipEmptyParts)) {
        const QString t = part.trimmed();
        if (!t.isEmpty())
            out << t;
    }
    return out;
}

} // namespace

TDataSet::TDataSet(QObject *owner) : QObject(owner)
{
    TDecimal::RegisterMetaType();
}

TDataSet::~TDataSet()
{
    const auto observers = FObservers;
    for (TDataSetObserver *o : observers) {
        try {
            o->DataSetEvent(*this, TDataEventInfo{TDataEvent::Destroying});
        } catch (...) {
        }
    }
}

QString TDataSet::MsgNotEditing()
{
    return QStringLiteral("O conjunto de dados não está em modo de edição ou inserção.");
}

QString TDataSet::MsgUniDirectional()
{
    return QStringLiteral("Operação não permitida em um conjunto de dados unidirecional.");
}

// ---------------------------------------------------------------- structure

TField *TDataSet::FindField(const QString &name) const
{
    if (TField *f = FFieldMapExact.value(name, nullptr))
        return f;
    return FFieldMap.value(name.trimmed().toUpper(), nullptr);
}

TField *TDataSet::FieldByName(const QString &name) const
{
    TField *f = FindField(name);
    if (!f)
        throw EDatabaseError(QStringLiteral("Campo '%1' não encontrado.").arg(name));
    return f;
}

QStringList TDataSet::FieldNames() const
{
    QStringList names;
    for (const auto &f : FFields)
        names << f->FieldName();
    return names;
}

bool TDataSet::FieldsMatchDefs() const
{
    if (int(FFields.size()) != FFieldDefs.Count())
        return false;
    for (int i = 0; i < FFieldDefs.Count(); ++i) {
        const TFieldDef &d = FFieldDefs[i];
        const TField &f = *FFields[i];
        if (f.FieldName() != d.Name || f.DataType() != d.DataType || f.Size() != d.Size)
            return false;
    }
    return true;
}

void TDataSet::CreateFields()
{
    // Fields that still match their definitions are kept, with the handlers
    // and display properties that owners installed on them.
    if (FieldsMatchDefs() && !FFields.empty())
        return;
    FFields.clear();
    FFieldMap.clear();
    FFieldMapExact.clear();
    for (int i = 0; i < FFieldDefs.Count(); ++i) {
        FFields.push_back(std::make_unique<TField>(this, FFieldDefs[i], i));
        FFieldMap.insert(FFieldDefs[i].Name.trimmed().toUpper(), FFields.back().get());
        FFieldMapExact.insert(FFieldDefs[i].Name, FFields.back().get());
    }
    DataEvent(TDataEvent::LayoutChange);
}

// ---------------------------------------------------------------- open / close

void TDataSet::SetActive(bool value)
{
    if (value)
        Open();
    else
        Close();
}

void TDataSet::Open()
{
    if (Active())
        return;
    DoBeforeOpen();
    ClearRows();
    FFetchedAll = false;
    InternalOpen();
    OpenCursor();
}

void TDataSet::SyncStoreColumns()
{
    QList<TFieldType> types;
    types.reserve(FFields.size());
    for (const auto &f : FFields)
        types.append(f->DataType());
    if (!FRows.HasColumns(types))
        FRows.SetColumns(types);
}

void TDataSet::OpenCursor()
{
    CreateFields();
    SyncStoreColumns();
    // Rows appended before the fields existed are brought to their types.
    const QList<QList<QVariant>> early = std::exchange(FEarlyRows, {});
    for (QList<QVariant> values : early) {
        while (values.size() < int(FFields.size()))
            values.append(QVariant());
        for (int i = 0; i < int(FFields.size()); ++i) {
            const QVariant &v = values[i];
            if (!v.isNull() && v.metaType().id() != CanonicalTypeId(FFields[i]->DataType()))
                values[i] = FFields[i]->Coerce(v);
        }
        FRows.Append(NewRowId(), values);
    }
    ResolveSortKeys();
    CompileFilter();
    FState = TDataSetState::dsBrowse;
    RebuildView();
    EnsureRow(0);
    FCursor = FView.isEmpty() ? -1 : 0;
    FBof = true;
    FEof = FView.isEmpty();
    DataEvent(TDataEvent::ActiveChanged);
    DoAfterOpen();
    if (!FView.isEmpty())
        DoAfterScroll();
}

void TDataSet::Close()
{
    if (!Active())
        return;
    DoBeforeClose();
    FBuffer.clear();
    FModified = false;
    InternalClose();
    ClearRows();
    FState = TDataSetState::dsInactive;
    DataEvent(TDataEvent::ActiveChanged);
    DoAfterClose();
}

void TDataSet::InternalOpen() {}
bool TDataSet::FetchMoreRows() { return false; }
void TDataSet::InternalClose() {}

void TDataSet::ClearRows()
{
    FRows.Clear();
    FEarlyRows.clear();
    FPassedRows = 0;
    FView.clear();
    FCursor = -1;
    FBof = true;
    FEof = true;
}

void TDataSet::CheckActive() const
{
    if (!Active())
        throw EDatabaseError(QStringLiteral("Operação não permitida: o conjunto de dados está fechado."));
}

void TDataSet::AppendFetchedRow(QList<QVariant> values)
{
    const int n = FFields.empty() ? FFieldDefs.Count() : int(FFields.size());
    if (values.size() > n)
        values.resize(n);
    while (values.size() < n)
        values.append(QVariant());
    if (!FFields.empty() && Active()) {
        for (int i = 0; i < n; ++i) {
            const QVariant &v = values[i];
            if (!v.isNull() && v.metaType().id() != CanonicalTypeId(FFields[i]->DataType()))
                values[i] = FFields[i]->Coerce(v);
        }
    }
    if (!Active() || FFields.empty()) {
        FEarlyRows.append(std::move(values)); // stored when the dataset opens
        return;
    }
    FRows.Append(NewRowId(), values);
    AddToView(FRows.Count() - 1);
}

void TDataSet::CommitFetchedRow()
{
    if (Active())
        AddToView(FRows.Count() - 1);
}

void TDataSet::AddToView(int spos)
{
    const TRowValues row(FRows, spos);
    if (FFiltered && !Accepts(row))
        return;
    const int vpos = FSortKeys.isEmpty() ? int(FView.size()) : SortedInsertPos(row);
    if (vpos == FView.size())
        FView.append(spos);
    else
        FView.insert(vpos, spos);
    if (FCursor >= vpos && FCursor >= 0)
        ++FCursor;
    if (!FObservers.isEmpty())
        DataEvent(TDataEvent::RowInserted, vpos);
}

void TDataSet::FetchAll()
{
    while (!FFetchedAll) {
        if (!FetchMoreRows())
            FFetchedAll = true;
    }
}

bool TDataSet::EnsureRow(int viewPos)
{
    while (viewPos >= FView.size() && !FFetchedAll) {
        if (!FetchMoreRows())
            FFetchedAll = true;
    }
    return viewPos >= 0 && viewPos < FView.size();
}

// ---------------------------------------------------------------- values

bool TDataSet::CurrentValues(TRowValues &out) const
{
    switch (FState) {
    case TDataSetState::dsEdit:
    case TDataSetState::dsInsert:
        out = TRowValues(FBuffer);
        return true;
    case TDataSetState::dsFilter:
        if (FFilterRow) {
            out = *FFilterRow;
            return true;
        }
        break;
    default:
        break;
    }
    if (FCursor >= 0 && FCursor < FView.size()) {
        out = TRowValues(FRows, FView[FCursor]);
        return true;
    }
    return false;
}

QVariant TDataSet::FieldValue(int index) const
{
    TRowValues values(FBuffer);
    if (!CurrentValues(values))
        return {};
    return values.Value(index);
}

bool TDataSet::FieldIsNull(int index) const
{
    TRowValues values(FBuffer);
    return !CurrentValues(values) || values.IsNull(index);
}

void TDataSet::SetFieldValue(TField &field, const QVariant &value)
{
    if (FState != TDataSetState::dsEdit && FState != TDataSetState::dsInsert)
        throw EDatabaseError(MsgNotEditing());
    if (field.ReadOnly())
        throw EDatabaseError(
            QStringLiteral("O campo '%1' não pode ser modificado.").arg(field.FieldName()));
    const int i = field.Index();
    QVariant v = field.Coerce(value);
    QVariant old = FBuffer[i];
    FBuffer[i] = std::move(v);
    if (field.OnValidate) {
        try {
            field.OnValidate(field);
        } catch (...) {
            if (FState == TDataSetState::dsEdit || FState == TDataSetState::dsInsert)
                FBuffer[i] = std::move(old);
            throw;
        }
    }
    FModified = true;
    if (field.OnChange)
        field.OnChange(field);
    DataEvent(TDataEvent::FieldChange, CurrentRow(), &field);
}

// ---------------------------------------------------------------- navigation

bool TDataSet::IsEmpty() const
{
    auto *self = const_cast<TDataSet *>(this);
    if (!Active())
        return true;
    return !self->EnsureRow(0);
}

int TDataSet::RecNo() const
{
    if (FState == TDataSetState::dsInsert)
        return FPassedRows + FInsertPos + 1;
    return FCursor >= 0 ? FPassedRows + FCursor + 1 : 0;
}

int TDataSet::CurrentRow() const
{
    return FCursor;
}

void TDataSet::SetCursor(int viewPos)
{
    FCursor = viewPos;
    FBof = FView.isEmpty();
    FEof = FView.isEmpty();
    NotifyScroll();
}

void TDataSet::NotifyScroll()
{
    DataEvent(TDataEvent::DataSetScroll, FCursor);
}

void TDataSet::CheckForward(bool movesBack) const
{
    if (FUniDirectional && movesBack)
        throw EDatabaseError(MsgUniDirectional());
}

void TDataSet::DropRowsBefore(int viewPos)
{
    viewPos = qMin(viewPos, int(FView.size()));
    if (viewPos <= 0)
        return;
    // Rows are read in their natural order, so every stored row before the
    // first one kept (hidden ones too) has been passed.
    const int firstKept = viewPos < FView.size() ? FView[viewPos] : FRows.Count();
    FRows.RemoveFront(firstKept);
    FView.remove(0, viewPos);
    for (int &v : FView)
        v -= firstKept;
    // A current row among those forgotten gives way to the first row kept.
    FCursor = FCursor >= viewPos ? FCursor - viewPos : 0;
    FPassedRows += viewPos;
    DataEvent(TDataEvent::DataSetChange);
}

void TDataSet::ReadForwardTo(int rowNo)
{
    if (!FUniDirectional || !FSortKeys.isEmpty())
        return;
    while (rowNo - FPassedRows >= FView.size() && !FFetchedAll) {
        // Only the last row read may still be needed (it becomes current
        // when the source ends); the rows before it are passed.
        DropRowsBefore(int(FView.size()) - 1);
        if (!FetchMoreRows())
            FFetchedAll = true;
    }
}

void TDataSet::First()
{
    CheckBrowseMode();
    CheckForward(FPassedRows > 0 || FCursor > 0);
    DoBeforeScroll();
    EnsureRow(0);
    FCursor = FView.isEmpty() ? -1 : 0;
    FBof = true;
    FEof = FView.isEmpty();
    NotifyScroll();
    DoAfterScroll();
}

void TDataSet::Last()
{
    CheckBrowseMode();
    DoBeforeScroll();
    ReadForwardTo(std::numeric_limits<int>::max());
    FetchAll();
    FCursor = int(FView.size()) - 1;
    FEof = true;
    FBof = FView.isEmpty();
    NotifyScroll();
    DoAfterScroll();
}

void TDataSet::Next()
{
    MoveBy(1);
}

void TDataSet::Prior()
{
    MoveBy(-1);
}

int TDataSet::MoveBy(int distance)
{
    CheckBrowseMode();
    if (distance < 0)
        CheckForward(FPassedRows > 0 || FCursor > 0);
    if (distance == 0 || (distance > 0 && FEof) || (distance < 0 && FBof))
        return 0;
    DoBeforeScroll();
    // Counted from the source's first row: a forward-only reader forgets
    // the rows it passes.
    const int start = FPassedRows + FCursor;
    if (distance > 0) {
        FBof = false;
        ReadForwardTo(start + distance);
        const int target = start + distance - FPassedRows;
        if (EnsureRow(target)) {
            FCursor = target;
        } else {
            FCursor = int(FView.size()) - 1;
            FEof = true;
        }
    } else {
        FEof = false;
        const int target = FCursor + distance;
        if (target >= 0) {
            FCursor = target;
        } else {
            FCursor = FView.isEmpty() ? -1 : 0;
            FBof = true;
        }
    }
    const int moved = FPassedRows + FCursor - start;
    if (moved != 0)
        NotifyScroll();
    DoAfterScroll();
    return moved;
}

void TDataSet::SetRecNo(int recNo)
{
    CheckBrowseMode();
    CheckForward(recNo - 1 - FPassedRows < FCursor);
    ReadForwardTo(recNo - 1);
    recNo -= FPassedRows;
    if (!EnsureRow(recNo - 1))
        return;
    DoBeforeScroll();
    FCursor = recNo - 1;
    FBof = false;
    FEof = false;
    NotifyScroll();
    DoAfterScroll();
}

int TDataSet::RecordCount()
{
    if (!Active())
        return 0;
    if (FUniDirectional)
        return FPassedRows + FCursor + 1;
    FetchAll();
    return int(FView.size());
}

// ---------------------------------------------------------------- editing

void TDataSet::CheckBrowseMode()
{
    CheckActive();
    if (FState == TDataSetState::dsEdit || FState == TDataSetState::dsInsert) {
        if (FModified)
            Post();
        else
            Cancel();
    }
}

void TDataSet::Insert()
{
    CheckActive();
    CheckBrowseMode();
    DoBeforeInsert();
    DoBeforeScroll();
    StartNewRecord(FCursor < 0 ? 0 : FCursor, false);
}

void TDataSet::Append()
{
    CheckActive();
    CheckBrowseMode();
    DoBeforeInsert();
    DoBeforeScroll();
    FetchAll();
    StartNewRecord(int(FView.size()), true);
}

void TDataSet::StartNewRecord(int insertPos, bool appending)
{
    FBuffer = QList<QVariant>(int(FFields.size()));
    FInsertPos = insertPos;
    FAppending = appending;
    FState = TDataSetState::dsInsert;
    FModified = false;
    DataEvent(TDataEvent::StateChange);
    try {
        DoOnNewRecord();
    } catch (...) {
        FBuffer.clear();
        FState = TDataSetState::dsBrowse;
        DataEvent(TDataEvent::StateChange);
        throw;
    }
    FModified = false;
    DoAfterInsert();
    DoAfterScroll();
}

void TDataSet::Edit()
{
    if (FState == TDataSetState::dsEdit || FState == TDataSetState::dsInsert)
        return;
    CheckActive();
    if (IsEmpty() || FCursor < 0) {
        Insert();
        return;
    }
    DoBeforeEdit();
    FBuffer = FRows.Values(FView[FCursor]);
    FState = TDataSetState::dsEdit;
    FModified = false;
    DataEvent(TDataEvent::StateChange);
    DoAfterEdit();
}

void TDataSet::Post()
{
    CheckActive();
    if (FState != TDataSetState::dsEdit && FState != TDataSetState::dsInsert)
        return;
    DoBeforePost();
    for (const auto &f : FFields) {
        if (f->Required() && f->FieldKind() == TFieldKind::fkData && FBuffer[f->Index()].isNull())
            throw EDatabaseError(
                QStringLiteral("O campo '%1' deve ser informado.").arg(f->DisplayLabel()));
    }
    const bool accepted = Accepts(TRowValues(FBuffer));
    // A row that no longer matches the filter stays current through AfterPost
    // (handlers read the row they posted) and leaves the view right after.
    if (FState == TDataSetState::dsInsert) {
        int spos = FRows.Count();
        if (!FAppending && FSortKeys.isEmpty() && FInsertPos < FView.size())
            spos = FView[FInsertPos];
        if (spos < FRows.Count()) {
            for (int &v : FView)
                if (v >= spos)
                    ++v;
        }
        FRows.Insert(spos, NewRowId(), FBuffer);
        const int vpos = FSortKeys.isEmpty() ? qBound(0, FInsertPos, int(FView.size()))
                                             : SortedInsertPos(TRowValues(FBuffer));
        FView.insert(vpos, spos);
        FCursor = vpos;
        DataEvent(TDataEvent::RowInserted, vpos);
    } else {
        const int spos = FView[FCursor];
        FRows.Replace(spos, FBuffer);
        if (accepted && !FSortKeys.isEmpty()) {
            const int old = FCursor;
            FView.removeAt(old);
            const int vpos = SortedInsertPos(TRowValues(FBuffer));
            FView.insert(vpos, spos);
            FCursor = vpos;
            if (vpos == old) {
                DataEvent(TDataEvent::RowChanged, vpos);
            } else {
                DataEvent(TDataEvent::RowRemoved, old);
                DataEvent(TDataEvent::RowInserted, vpos);
            }
        } else {
            DataEvent(TDataEvent::RowChanged, FCursor);
        }
    }
    const TBookmark posted = FRows.Id(FView[FCursor]);
    FBuffer.clear();
    FState = TDataSetState::dsBrowse;
    FModified = false;
    FBof = false;
    FEof = false;
    RowChanged();
    DataEvent(TDataEvent::StateChange);
    const auto hide = [this, accepted, posted] {
        if (accepted)
            return;
        const int pos = ViewPosOfBookmark(posted);
        if (pos < 0)
            return;
        FView.removeAt(pos);
        DataEvent(TDataEvent::RowRemoved, pos);
        if (FCursor > pos)
            --FCursor; // the current row moved up by one
        else if (FCursor == pos) {
            // The row after the hidden one becomes current.
            EnsureRow(pos);
            FCursor = qMin(pos, int(FView.size()) - 1);
        }
        FBof = FView.isEmpty();
        FEof = FView.isEmpty();
    };
    try {
        DoAfterPost();
    } catch (...) {
        hide();
        throw;
    }
    hide();
}

void TDataSet::Cancel()
{
    if (FState != TDataSetState::dsEdit && FState != TDataSetState::dsInsert)
        return;
    DoBeforeCancel();
    FBuffer.clear();
    FState = TDataSetState::dsBrowse;
    FModified = false;
    if (FCursor >= FView.size())
        FCursor = int(FView.size()) - 1;
    DataEvent(TDataEvent::StateChange);
    DataEvent(TDataEvent::RecordChange, FCursor);
    DoAfterCancel();
}

void TDataSet::Delete()
{
    CheckActive();
    if (FState == TDataSetState::dsInsert) {
        Cancel();
        return;
    }
    if (IsEmpty() || FCursor < 0)
        throw EDatabaseError(QStringLiteral("Não há registro para excluir."));
    if (FState == TDataSetState::dsEdit) {
        // The pending changes of the row being deleted are dropped.
        FBuffer.clear();
        FState = TDataSetState::dsBrowse;
        FModified = false;
    }
    DoBeforeDelete();
    DoBeforeScroll();
    InternalDelete();
    FState = TDataSetState::dsBrowse;
    if (FCursor >= FView.size()) {
        EnsureRow(FCursor);
        if (FCursor >= FView.size())
            FCursor = int(FView.size()) - 1;
    }
    FBof = FView.isEmpty();
    FEof = FView.isEmpty();
    RowChanged();
    DoAfterDelete();
    DoAfterScroll();
}

void TDataSet::InternalDelete()
{
    RemoveCurrentRow();
}

void TDataSet::RemoveCurrentRow()
{
    if (FCursor < 0 || FCursor >= FView.size())
        return;
    const int spos = FView[FCursor];
    FRows.Remove(spos);
    FView.removeAt(FCursor);
    for (int &v : FView)
        if (v > spos)
            --v;
    DataEvent(TDataEvent::RowRemoved, FCursor);
    if (FCursor >= FView.size()) {
        EnsureRow(FCursor);
        if (FCursor >= FView.size())
            FCursor = int(FView.size()) - 1;
    }
}

// ---------------------------------------------------------------- bookmarks

TBookmark TDataSet::GetBookmark() const
{
    if (FCursor < 0 || FCursor >= FView.size())
        return 0;
    return FRows.Id(FView[FCursor]);
}

int TDataSet::ViewPosOfBookmark(TBookmark bookmark) const
{
    if (bookmark == 0)
        return -1;
    // The current row first: the common case of returning to where we were.
    if (FCursor >= 0 && FCursor < FView.size() && FRows.Id(FView[FCursor]) == bookmark)
        return FCursor;
    for (int i = 0; i < FView.size(); ++i)
        if (FRows.Id(FView[i]) == bookmark)
            return i;
    return -1;
}

bool TDataSet::BookmarkValid(TBookmark bookmark) const
{
    return ViewPosOfBookmark(bookmark) >= 0;
}

void TDataSet::GotoBookmark(TBookmark bookmark)
{
    CheckBrowseMode();
    const int pos = ViewPosOfBookmark(bookmark);
    if (pos < 0)
        throw EDatabaseError(QStringLiteral("Registro não encontrado."));
    CheckForward(pos < FCursor);
    DoBeforeScroll();
    SetCursor(pos);
    FBof = false;
    FEof = false;
    DoAfterScroll();
}

QVariant TDataSet::ValueAt(int row, int fieldIndex) const
{
    if (row < 0 || row >= FView.size())
        return {};
    return FRows.Value(FView[row], fieldIndex);
}

TBookmark TDataSet::BookmarkAt(int row) const
{
    if (row < 0 || row >= FView.size())
        return 0;
    return FRows.Id(FView[row]);
}

// ---------------------------------------------------------------- filter and index

void TDataSet::CompileFilter()
{
    FFilterExpr.reset();
    if (FFilterText.trimmed().isEmpty() || FFields.empty())
        return;
    FFilterExpr = std::make_unique<TFilterExpression>(
        FFilterText, [this](const QString &n) { return FindField(n); });
}

void TDataSet::SetFilter(const QString &text)
{
    if (text == FFilterText && (FFilterExpr || text.trimmed().isEmpty() || FFields.empty()))
        return;
    if (Active())
        CheckBrowseMode();
    std::unique_ptr<TFilterExpression> compiled;
    if (!text.trimmed().isEmpty() && !FFields.empty())
        compiled = std::make_unique<TFilterExpression>(
            text, [this](const QString &n) { return FindField(n); });
    FFilterText = text;
    FFilterExpr = std::move(compiled);
    if (Active() && FFiltered)
        Refilter();
}

void TDataSet::SetFiltered(bool value)
{
    if (Active())
        CheckBrowseMode();
    if (FFiltered == value)
        return;
    FFiltered = value;
    if (Active())
        Refilter();
}

void TDataSet::SetFilterOptions(int options)
{
    if (FFilterOptions == options)
        return;
    FFilterOptions = options;
    if (Active() && FFiltered)
        Refilter();
}

bool TDataSet::Accepts(const TRowValues &values)
{
    if (!FFiltered)
        return true;
    if (FFilterExpr && !FFilterExpr->Evaluate(values, FFilterOptions & foCaseInsensitive))
        return false;
    if (OnFilterRecord) {
        TRestore<const TRowValues *> row(FFilterRow, &values);
        TRestore<TDataSetState> state(FState, TDataSetState::dsFilter);
        bool accept = true;
        OnFilterRecord(*this, accept);
        return accept;
    }
    return true;
}

void TDataSet::RebuildView()
{
    if (!FSortKeys.isEmpty())
        FetchAll();
    FView.clear();
    FView.reserve(FRows.Count());
    for (int i = 0; i < FRows.Count(); ++i)
        if (!FFiltered || Accepts(TRowValues(FRows, i)))
            FView.append(i);
    if (!FSortKeys.isEmpty()) {
        std::stable_sort(FView.begin(), FView.end(), [this](int a, int b) {
            return CompareRows(TRowValues(FRows, a), TRowValues(FRows, b)) < 0;
        });
    }
}

void TDataSet::Refilter()
{
    if (!Active())
        return;
    CheckBrowseMode();
    const TBookmark current = GetBookmark();
    RebuildView();
    EnsureRow(0);
    const int pos = ViewPosOfBookmark(current);
    FCursor = pos >= 0 ? pos : (FView.isEmpty() ? -1 : 0);
    FBof = FView.isEmpty() || FCursor == 0;
    FEof = FView.isEmpty();
    DataEvent(TDataEvent::DataSetChange);
}

int TDataSet::CompareRows(const TRowValues &a, const TRowValues &b) const
{
    for (const TSortKey &k : FSortKeys) {
        int c = CompareVariants(a.Peek(k.Field), b.Peek(k.Field), k.CaseInsensitive);
        if (c != 0)
            return k.Descending ? -c : c;
    }
    return 0;
}

int TDataSet::SortedInsertPos(const TRowValues &values) const
{
    auto it = std::upper_bound(FView.begin(), FView.end(), 0, [&](int, int v) {
        return CompareRows(values, TRowValues(FRows, v)) < 0;
    });
    return int(it - FView.begin());
}

void TDataSet::ResolveSortKeys()
{
    FSortKeys.clear();
    if (FFields.empty())
        return;
    const QStringList desc = SplitFieldList(FSortDesc);
    const QStringList ci = SplitFieldList(FSortCaseIns);
    for (const QString &spec : SplitFieldList(FSortFields)) {
        QString name = spec;
        bool d = FSortAllDesc;
        bool c = false;
        const int colon = spec.indexOf(u':');
        if (colon >= 0) {
            name = spec.left(colon).trimmed();
            const QString opts = spec.mid(colon + 1).toUpper();
            d = d || opts.contains(u'D');
            c = opts.contains(u'N');
        }
        TField *f = FieldByName(name);
        if (desc.contains(name, Qt::CaseInsensitive))
            d = true;
        if (ci.contains(name, Qt::CaseInsensitive))
            c = true;
        FSortKeys.append(TSortKey{f->Index(), d, c});
    }
}

void TDataSet::ApplyIndexSpec(const QString &fields, const QString &desc, const QString &caseIns,
                              bool allDesc)
{
    if (Active())
        CheckBrowseMode();
    const QString oldFields = FSortFields;
    const QString oldDesc = FSortDesc;
    const QString oldCi = FSortCaseIns;
    const bool oldAll = FSortAllDesc;
    FSortFields = fields;
    FSortDesc = desc;
    FSortCaseIns = caseIns;
    FSortAllDesc = allDesc;
    try {
        ResolveSortKeys();
    } catch (...) {
        FSortFields = oldFields;
        FSortDesc = oldDesc;
        FSortCaseIns = oldCi;
        FSortAllDesc = oldAll;
        ResolveSortKeys();
        throw;
    }
    if (Active())
        Refilter();
}

void TDataSet::SetIndexName(const QString &name)
{
    if (name.trimmed().isEmpty()) {
        FIndexName.clear();
        FIndexFieldNames.clear();
        ApplyIndexSpec(QString(), QString(), QString(), false);
        return;
    }
    for (const TIndexDef &d : FIndexDefs) {
        if (d.Name.compare(name.trimmed(), Qt::CaseInsensitive) == 0) {
            ApplyIndexSpec(d.Fields, d.DescFields, d.CaseInsFields, d.Descending);
            FIndexName = d.Name;
            FIndexFieldNames.clear();
            return;
        }
    }
    throw EDatabaseError(QStringLiteral("Índice '%1' não encontrado.").arg(name));
}

void TDataSet::SetIndexFieldNames(const QString &fields)
{
    ApplyIndexSpec(fields, QString(), QString(), false);
    FIndexFieldNames = fields;
    FIndexName.clear();
}

// ---------------------------------------------------------------- locate

QList<int> TDataSet::ResolveFields(const QString &names) const
{
    QList<int> out;
    for (const QString &n : SplitFieldList(names))
        out.append(FieldByName(n)->Index());
    return out;
}

bool TDataSet::RowMatches(const TRowValues &values, const QList<int> &fields,
                          const QVariantList &keys, int options) const
{
    const bool ci = options & loCaseInsensitive;
    for (int i = 0; i < fields.size(); ++i) {
        const QVariant v = values.Peek(fields[i]);
        const QVariant &k = keys[i];
        if (k.isNull() || v.isNull()) {
            if (k.isNull() != v.isNull())
                return false;
            continue;
        }
        if ((options & loPartialKey) && k.metaType().id() == QMetaType::QString
            && v.metaType().id() == QMetaType::QString) {
            if (!v.toString().startsWith(k.toString(), ci ? Qt::CaseInsensitive : Qt::CaseSensitive))
                return false;
            continue;
        }
        if (CompareVariants(v, k, ci) != 0)
            return false;
    }
    return true;
}

bool TDataSet::Locate(const QString &keyFields, const QVariant &keyValues, int options)
{
    if (keyValues.metaType().id() == QMetaType::QVariantList)
        return Locate(keyFields, keyValues.toList(), options);
    return Locate(keyFields, QVariantList{keyValues}, options);
}

bool TDataSet::Locate(const QString &keyFields, const QVariantList &keyValues, int options)
{
    CheckBrowseMode();
    CheckForward(true); // a search starts from the first row
    const QList<int> fields = ResolveFields(keyFields);
    if (fields.size() != keyValues.size())
        throw EDatabaseError(
            QStringLiteral("Quantidade de valores diferente da de campos em '%1'.").arg(keyFields));
    QVariantList keys;
    keys.reserve(keyValues.size());
    for (int i = 0; i < fields.size(); ++i) {
        const QVariant &k = keyValues[i];
        if (k.isNull() || ((options & loPartialKey) && IsStringType(FFields[fields[i]]->DataType()))) {
            keys.append(k);
            continue;
        }
        try {
            keys.append(FFields[fields[i]]->Coerce(k));
        } catch (const EDatabaseError &) {
            return false; // a value the column cannot hold matches no row
        }
    }
    FetchAll();

    int found = -1;
    // With the current index leading on the key fields, a binary search.
    bool indexed = !(options & loPartialKey) && FSortKeys.size() >= fields.size();
    for (int i = 0; indexed && i < fields.size(); ++i) {
        const TSortKey &k = FSortKeys[i];
        const bool ci = options & loCaseInsensitive;
        if (k.Field != fields[i]
            || (IsStringType(FFields[fields[i]]->DataType()) && k.CaseInsensitive != ci))
            indexed = false;
    }
    if (indexed) {
        auto cmp = [&](int v, int) {
            const TRowValues row(FRows, v);
            for (int i = 0; i < fields.size(); ++i) {
                int c = CompareVariants(row.Peek(fields[i]), keys[i], FSortKeys[i].CaseInsensitive);
                if (c != 0)
                    return FSortKeys[i].Descending ? c > 0 : c < 0;
            }
            return false;
        };
        auto it = std::lower_bound(FView.begin(), FView.end(), 0, cmp);
        if (it != FView.end() && RowMatches(TRowValues(FRows, *it), fields, keys, options))
            found = int(it - FView.begin());
    } else {
        for (int i = 0; i < FView.size(); ++i) {
            if (RowMatches(TRowValues(FRows, FView[i]), fields, keys, options)) {
                found = i;
                break;
            }
        }
    }
    if (found < 0)
        return false;
    DoBeforeScroll();
    SetCursor(found);
    FBof = false;
    FEof = false;
    DoAfterScroll();
    return true;
}

QVariant TDataSet::Lookup(const QString &keyFields, const QVariant &keyValues,
                          const QString &resultFields)
{
    CheckActive();
    CheckForward(true);
    const QList<int> fields = ResolveFields(keyFields);
    QVariantList keys = keyValues.metaType().id() == QMetaType::QVariantList ? keyValues.toList()
                                                                             : QVariantList{keyValues};
    if (fields.size() != keys.size())
        throw EDatabaseError(
            QStringLiteral("Quantidade de valores diferente da de campos em '%1'.").arg(keyFields));
    for (int i = 0; i < fields.size(); ++i) {
        if (keys[i].isNull())
            continue;
        try {
            keys[i] = FFields[fields[i]]->Coerce(keys[i]);
        } catch (const EDatabaseError &) {
            return {};
        }
    }
    const QList<int> results = ResolveFields(resultFields);
    FetchAll();
    for (int i = 0; i < FView.size(); ++i) {
        const TRowValues row(FRows, FView[i]);
        if (!RowMatches(row, fields, keys, 0))
            continue;
        if (results.size() == 1)
            return row.Value(results[0]);
        QVariantList out;
        for (int r : results)
            out.append(row.Value(r));
        return out;
    }
    return {};
}

// ---------------------------------------------------------------- controls

void TDataSet::DisableControls()
{
    ++FDisableCount;
}

void TDataSet::EnableControls()
{
    if (FDisableCount == 0)
        return;
    if (--FDisableCount == 0 && FPendingNotify) {
        FPendingNotify = false;
        DataEvent(TDataEvent::DataSetChange);
    }
}

void TDataSet::AddObserver(TDataSetObserver *observer)
{
    if (observer && !FObservers.contains(observer))
        FObservers.append(observer);
}

void TDataSet::RemoveObserver(TDataSetObserver *observer)
{
    FObservers.removeAll(observer);
}

void TDataSet::DataEvent(TDataEvent event, int row, TField *field)
{
    if (FObservers.isEmpty())
        return;
    if (FDisableCount > 0) {
        FPendingNotify = true;
        return;
    }
    const TDataEventInfo info{event, row, field};
    const auto observers = FObservers;
    for (TDataSetObserver *o : observers)
        if (FObservers.contains(o))
            o->DataSetEvent(*this, info);
}

// ---------------------------------------------------------------- snapshots

TDataSetSnapshot TDataSet::TakeSnapshot()
{
    TDataSetSnapshot s;
    s.Rows.Store = FRows;
    s.NextId = FNextId;
    s.Current = GetBookmark();
    s.Valid = true;
    return s;
}

void TDataSet::RestoreSnapshot(const TDataSetSnapshot &snapshot)
{
    if (!snapshot.Valid)
        return;
    CheckActive();
    if (FState == TDataSetState::dsEdit || FState == TDataSetState::dsInsert) {
        FBuffer.clear();
        FState = TDataSetState::dsBrowse;
        FModified = false;
        DataEvent(TDataEvent::StateChange);
    }
    FRows = snapshot.Rows.Store;
    FNextId = qMax(FNextId, snapshot.NextId);
    RebuildView();
    const int pos = ViewPosOfBookmark(snapshot.Current);
    FCursor = pos >= 0 ? pos : (FView.isEmpty() ? -1 : 0);
    FBof = FView.isEmpty();
    FEof = FView.isEmpty();
    DataEvent(TDataEvent::DataSetChange);
}

void TDataSet::SetRowsAndRebuild(TRowStore rows, quint64 nextId)
{
    FRows = std::move(rows);
    if (FRows.Count() == 0)
        SyncStoreColumns();
    FNextId = qMax(FNextId, nextId);
    FFetchedAll = true;
    RebuildView();
    FCursor = FView.isEmpty() ? -1 : 0;
    FBof = true;
    FEof = FView.isEmpty();
    DataEvent(TDataEvent::DataSetChange);
}

// ---------------------------------------------------------------- events

#define QS_FIRE(handler) \
    if (handler)         \
    handler(*this)

void TDataSet::DoBeforeOpen() { QS_FIRE(BeforeOpen); }
void TDataSet::DoAfterOpen() { QS_FIRE(AfterOpen); }
void TDataSet::DoBeforeClose() { QS_FIRE(BeforeClose); }
void TDataSet::DoAfterClose() { QS_FIRE(AfterClose); }
void TDataSet::DoBeforeInsert() { QS_FIRE(BeforeInsert); }
void TDataSet::DoAfterInsert() { QS_FIRE(AfterInsert); }
void TDataSet::DoBeforeEdit() { QS_FIRE(BeforeEdit); }
void TDataSet::DoAfterEdit() { QS_FIRE(AfterEdit); }
void TDataSet::DoBeforePost() { QS_FIRE(BeforePost); }
void TDataSet::DoAfterPost() { QS_FIRE(AfterPost); }
void TDataSet::DoBeforeCancel() { QS_FIRE(BeforeCancel); }
void TDataSet::DoAfterCancel() { QS_FIRE(AfterCancel); }
void TDataSet::DoBeforeDelete() { QS_FIRE(BeforeDelete); }
void TDataSet::DoAfterDelete() { QS_FIRE(AfterDelete); }
void TDataSet::DoBeforeScroll() { QS_FIRE(BeforeScroll); }
void TDataSet::DoAfterScroll() { QS_FIRE(AfterScroll); }
void TDataSet::DoOnNewRecord() { QS_FIRE(OnNewRecord); }

#undef QS_FIRE
