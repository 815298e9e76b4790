#pragma once
// A dataset over rows cached in memory: cursor, edit states, events,
// filters, indexes, bookmarks and change notifications.
//
// Rows are stored in their natural order in a compact row store (see
// TRowStore); the visible rows are a list of positions into them, filtered
// and ordered by the current index. The store's blocks are shared by copies,
// so a snapshot of all rows (TakeSnapshot) costs a reference per block and a
// later edit copies only the block it touches. Values become QVariants only
// when they are read.
//
// Subclasses that get their rows from elsewhere override InternalOpen (fill
// FieldDefs, may append first rows), FetchMoreRows (append with
// AppendFetchedRow, or BeginFetchedRow/CommitFetchedRow to decode straight
// into the store; false once the source is exhausted) and InternalClose.

#include "platform/dataset/TDataSetObserver.h"
#include "platform/dataset/TField.h"
#include "platform/dataset/TFieldDef.h"
#include "platform/dataset/TRowStore.h"

#include <QList>
#include <QObject>
#include <QVariant>
#include <functional>
#include <memory>
#include <vector>

class TFilterExpression;

using TBookmark = quint64; // 0 = no bookmark
using TDataSetNotifyEvent = std::function<void(TDataSet &)>;
using TFilterRecordEvent = std::function<void(TDataSet &, bool &accept)>;

enum TLocateOption : int
{
    loCaseInsensitive = 1,
    loPartialKey = 2,
};

enum TFilterOption : int
{
    foCaseInsensitive = 1,
    foNoPartialCompare = 2,
};

// One ordering of the rows.
struct TIndexDef
{
    QString Name;
    QString Fields;          // "A;B"
    QString DescFields;      // fields sorted descending
    QString CaseInsFields;   // fields compared ignoring case
    bool Descending = false; // every field descending
    bool Unique = false;
};

// A copy of all rows and the cursor, restored exactly by RestoreSnapshot.
// The copy shares the dataset's row blocks until either side writes.
struct TDataSetSnapshot
{
    struct Row
    {
        quint64 Id = 0;
        QList<QVariant> Values;
    };
    // Every stored row, made into a Row when read.
    class TRows
    {
    public:
        class const_iterator
        {
        public:
            const_iterator(const TRowStore *store, int pos) : FStore(store), FPos(pos) {}
            Row operator*() const { return Row{FStore->Id(FPos), FStore->Values(FPos)}; }
            const_iterator &operator++()
            {
                ++FPos;
                return *this;
            }
            bool operator!=(const const_iterator &o) const { return FPos != o.FPos; }
            bool operator==(const const_iterator &o) const { return FPos == o.FPos; }

        private:
            const TRowStore *FStore;
            int FPos;
        };
        int size() const { return Store.Count(); }
        bool isEmpty() const { return Store.Count() == 0; }
        Row at(int pos) const { return *const_iterator(&Store, pos); }
        Row operator[](int pos) const { return at(pos); }
        const_iterator begin() const { return const_iterator(&Store, 0); }
        const_iterator end() const { return const_iterator(&Store, Store.Count()); }

        TRowStore Store;
    };
    TRows Rows;
    quint64 NextId = 1;
    TBookmark Current = 0;
    bool Valid = false;
};

class TDataSet : public QObject
{
public:
    explicit TDataSet(QObject *owner = nullptr);
    ~TDataSet() override;

    QObject *Owner() const { return parent(); }
    QString Name() const { return objectName(); }
    void SetName(const QString &name) { setObjectName(name); }

    // --- structure
    TFieldDefs &FieldDefs() { return FFieldDefs; }
    const TFieldDefs &FieldDefs() const { return FFieldDefs; }
    int FieldCount() const { return int(FFields.size()); }
    TField *Fields(int index) const { return FFields.at(index).get(); }
    // Raises EDatabaseError "Campo 'X' não encontrado" when absent.
    TField *FieldByName(const QString &name) const;
    TField *FindField(const QString &name) const;
    QStringList FieldNames() const;

    // --- open / close
    bool Active() const { return FState != TDataSetState::dsInactive; }
    void SetActive(bool value);
    void Open();
    void Close();
    TDataSetState State() const { return FState; }
    bool Modified() const { return FModified; }

    // Forward-only reading: the dataset keeps the current row and the rows
    // of the batch being read, never the rows passed. Moving back (First or
    // Prior after the first row, SetRecNo or GotoBookmark to an earlier row)
    // and searching (Locate, Lookup) raise EDatabaseError; RecordCount and
    // RecNo count the rows read so far. Set it before opening.
    bool UniDirectional() const { return FUniDirectional; }
    void SetUniDirectional(bool value) { FUniDirectional = value; }

    // --- navigation over the visible rows
    void First();
    void Last();
    void Next();
    void Prior();
    int MoveBy(int distance);
    bool Eof() const { return FEof; }
    bool Bof() const { return FBof; }
    bool IsEmpty() const;
    // 1-based position of the current row; 0 when there is none.
    int RecNo() const;
    void SetRecNo(int recNo);
    // Visible rows (fetches every row of the source first); a forward-only
    // dataset gives the rows read so far, up to the current one.
    int RecordCount();

    // --- editing
    void Append();
    void Insert();
    void Edit();
    void Post();
    void Cancel();
    void Delete();
    // Posts a pending edit or insert, as before any navigation.
    void CheckBrowseMode();
    void CheckActive() const;

    // --- bookmarks
    TBookmark GetBookmark() const;
    void GotoBookmark(TBookmark bookmark);
    bool BookmarkValid(TBookmark bookmark) const;

    // --- filters
    const QString &Filter() const { return FFilterText; }
    // Raises EDatabaseError on a text that does not parse; nothing changes.
    void SetFilter(const QString &text);
    bool Filtered() const { return FFiltered; }
    virtual void SetFiltered(bool value);
    int FilterOptions() const { return FFilterOptions; }
    void SetFilterOptions(int options);
    // Evaluated for each candidate row while Filtered; set it before
    // switching the filter on, or call Refilter afterwards.
    TFilterRecordEvent OnFilterRecord;
    // Re-applies filter and index to every row.
    void Refilter();

    // --- indexes (ordering of the visible rows)
    QList<TIndexDef> &IndexDefs() { return FIndexDefs; }
    const QList<TIndexDef> &IndexDefs() const { return FIndexDefs; }
    const QString &IndexName() const { return FIndexName; }
    // Empty: natural order. Raises EDatabaseError for an unknown name.
    void SetIndexName(const QString &name);
    // "A;B" orders by those fields; "A:D;B" sorts A descending. Clears IndexName.
    QString IndexFieldNames() const { return FIndexFieldNames; }
    void SetIndexFieldNames(const QString &fields);

    // --- searching (visible rows)
    // keyFields "A;B", values one QVariant per field (a single QVariant for
    // one field). Moves to the first matching row in the current order.
    bool Locate(const QString &keyFields, const QVariant &keyValues, int options = 0);
    bool Locate(const QString &keyFields, const QVariantList &keyValues, int options = 0);
    // Value(s) of resultFields ("C" or "C;D" gives a QVariantList) of the
    // first row matching, without moving; a null QVariant when none.
    QVariant Lookup(const QString &keyFields, const QVariant &keyValues, const QString &resultFields);

    // --- controls
    void DisableControls();
    void EnableControls();
    bool ControlsDisabled() const { return FDisableCount > 0; }
    // Asks the control bound to the field to take the focus.
    void FocusControl(TField *field) { DataEvent(TDataEvent::FocusControl, CurrentRow(), field); }
    void AddObserver(TDataSetObserver *observer);
    void RemoveObserver(TDataSetObserver *observer);

    // --- grid access without moving the cursor (visible rows held, 0-based;
    // for a forward-only dataset those of the batch being read)
    int CachedRowCount() const { return int(FView.size()); }
    QVariant ValueAt(int row, int fieldIndex) const;
    TBookmark BookmarkAt(int row) const;
    // Visible row of the cursor, -1 when there is none.
    int CurrentRow() const;

    // --- snapshots: what a failed save restores
    TDataSetSnapshot TakeSnapshot();
    // Cancels a pending edit, puts every row back exactly (hidden ones
    // included) and returns to the row that was current.
    void RestoreSnapshot(const TDataSetSnapshot &snapshot);

    // Every stored row, hidden ones included, in natural order.
    int StoredRowCount() const { return FRows.Count(); }
    // Bytes the stored rows take (records, texts, positions).
    qsizetype StoredBytes() const { return FRows.BytesUsed(); }

    // --- events (replaceable handlers)
    TDataSetNotifyEvent BeforeOpen, AfterOpen, BeforeClose, AfterClose;
    TDataSetNotifyEvent BeforeInsert, AfterInsert, BeforeEdit, AfterEdit;
    TDataSetNotifyEvent BeforePost, AfterPost, BeforeCancel, AfterCancel;
    TDataSetNotifyEvent BeforeDelete, AfterDelete, BeforeScroll, AfterScroll;
    TDataSetNotifyEvent OnNewRecord;

    // Raised by Post/Delete paths and by fields; the message names the field.
    static QString MsgNotEditing();
    static QString MsgUniDirectional();

protected:
    // Source hooks.
    virtual void InternalOpen();
    virtual bool FetchMoreRows();
    virtual void InternalClose();
    // Appends a row read from the source: no events, nothing marked changed.
    // Values are coerced to the fields' types when there are fewer or more
    // values than fields the row is padded with nulls / cut.
    void AppendFetchedRow(QList<QVariant> values);
    // The fast way for an open source: fill the row the writer gives, in the
    // fields' canonical types, then CommitFetchedRow.
    TRowStore::TWriter BeginFetchedRow() { return FRows.AppendRow(NewRowId()); }
    void CommitFetchedRow();
    bool FetchedAll() const { return FFetchedAll; }
    void FetchAll();

    // Removes the current visible row for good (Delete calls it; subclasses
    // may mark instead of removing).
    virtual void InternalDelete();
    // Removes the current visible row from storage, no events.
    void RemoveCurrentRow();

    // Event steps; overrides call the inherited one where the handler runs.
    virtual void DoBeforeOpen();
    virtual void DoAfterOpen();
    virtual void DoBeforeClose();
    virtual void DoAfterClose();
    virtual void DoBeforeInsert();
    virtual void DoAfterInsert();
    virtual void DoBeforeEdit();
    virtual void DoAfterEdit();
    virtual void DoBeforePost();
    virtual void DoAfterPost();
    virtual void DoBeforeCancel();
    virtual void DoAfterCancel();
    virtual void DoBeforeDelete();
    virtual void DoAfterDelete();
    virtual void DoBeforeScroll();
    virtual void DoAfterScroll();
    virtual void DoOnNewRecord();

    // Whole-table helpers for subclasses (memory tables).
    void ClearRows();                      // all rows gone, cursor reset
    TRowStore &StoredRows() { return FRows; }
    const TRowStore &StoredRows() const { return FRows; }
    quint64 NewRowId() { return FNextId++; }
    void SetRowsAndRebuild(TRowStore rows, quint64 nextId); // then First
    void CreateFields();                   // fields from FieldDefs
    void OpenCursor();                     // active + first rows + events
    void DataEvent(TDataEvent event, int row = -1, TField *field = nullptr);
    // Called by a successful post or delete (memory tables count changes).
    virtual void RowChanged() {}

private:
    friend class TField;
    friend class TFilterExpression;

    QVariant FieldValue(int index) const;
    bool FieldIsNull(int index) const;
    void SetFieldValue(TField &field, const QVariant &value);
    // The row fields read now: the edit buffer, the row a filter is
    // deciding on or the current row; false when there is none.
    bool CurrentValues(TRowValues &out) const;
    void AddToView(int storePos);
    void SyncStoreColumns();

    bool EnsureRow(int viewPos);
    // Insert and Append past their checks and before-events: a blank buffer
    // at insertPos, insert state, OnNewRecord (undone if it throws), then
    // the after-events.
    void StartNewRecord(int insertPos, bool appending);
    void SetCursor(int viewPos);
    void ResyncAfterChange(int viewPos);
    void RebuildView();
    bool Accepts(const TRowValues &values);
    int SortedInsertPos(const TRowValues &values) const;
    int CompareRows(const TRowValues &a, const TRowValues &b) const;
    void ApplyIndexSpec(const QString &fields, const QString &desc, const QString &caseIns,
                        bool allDesc);
    int ViewPosOfBookmark(TBookmark bookmark) const;
    int StoragePosOfId(quint64 id, int hint) const;
    QList<int> ResolveFields(const QString &names) const;
    bool RowMatches(const TRowValues &values, const QList<int> &fields,
                    const QVariantList &keys, int options) const;
    void NotifyScroll();
    // Forward-only: raises when the move would go back past the first row.
    void CheckForward(bool movesBack) const;
    // Forward-only: forgets the visible rows before viewPos and the stored
    // rows before them.
    void DropRowsBefore(int viewPos);
    // Forward-only: reads on until the row rowNo (from 0, counted from the
    // source's first row) is held or the source ends.
    void ReadForwardTo(int rowNo);

    struct TSortKey
    {
        int Field;
        bool Descending;
        bool CaseInsensitive;
    };

    TFieldDefs FFieldDefs;
    std::vector<std::unique_ptr<TField>> FFields;
    QHash<QString, TField *> FFieldMap;      // by upper-case name
    QHash<QString, TField *> FFieldMapExact; // by name as defined (no allocation)

    TRowStore FRows;    // natural order, hidden rows too
    QList<QList<QVariant>> FEarlyRows; // appended before the fields existed
    QList<int> FView;   // visible rows: positions into FRows
    quint64 FNextId = 1;
    int FCursor = -1;   // position in FView
    bool FBof = true;
    bool FEof = true;
    bool FFetchedAll = true;
    bool FUniDirectional = false;
    int FPassedRows = 0; // forward-only: visible rows already forgotten

    TDataSetState FState = TDataSetState::dsInactive;
    QList<QVariant> FBuffer;     // edit or insert buffer
    int FInsertPos = -1;         // view position the new row goes before
    bool FAppending = false;
    bool FModified = false;
    const TRowValues *FFilterRow = nullptr;

    QString FFilterText;
    bool FFiltered = false;
    int FFilterOptions = 0;
    std::unique_ptr<TFilterExpression> FFilterExpr;

    QList<TIndexDef> FIndexDefs;
    QString FIndexName;
    QString FIndexFieldNames;
    QList<TSortKey> FSortKeys;
    QString FSortFields;
    QString FSortDesc;
    QString FSortCaseIns;
    bool FSortAllDesc = false;
    void ResolveSortKeys();
    void CompileFilter();
    bool FieldsMatchDefs() const;

    int FDisableCount = 0;
    bool FPendingNotify = false;
    QList<TDataSetObserver *> FObservers;
};
