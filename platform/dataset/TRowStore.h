#pragma once
// The rows of a dataset, kept in large contiguous blocks instead of one heap
// list per row.
//
// Each row is a fixed-width record inside a block of kBlockRows records: its
// id, a Null bit and an "other value" bit per column, then one fixed-width
// slot per column (numbers, dates, decimals in place; texts and bytes as an
// offset and length into the block's arena). Texts whose characters all fit
// in one byte are kept one byte per character. A value that has no compact
// form (a variant column, a date-time that is not local time, a value of
// another type than the column's) is kept as a QVariant beside the block.
//
// Positions (natural order) map to record slots, so inserting or removing a
// row in the middle moves 4 bytes per row, never the rows themselves. Copies
// share their blocks; a write copies only the block it touches, which makes
// a snapshot of every row cost a reference per block.
//
// Nothing here makes a QVariant or QString until a value is read.

#include "platform/dataset/TFieldType.h"

#include <QList>
#include <QString>
#include <QStringView>
#include <QVariant>

#include <memory>

class TRowStore
{
public:
    static constexpr int kBlockRows = 1024;

    TRowStore();
    ~TRowStore();
    TRowStore(const TRowStore &other);
    TRowStore &operator=(const TRowStore &other);
    TRowStore(TRowStore &&other) noexcept;
    TRowStore &operator=(TRowStore &&other) noexcept;

    // Drops every row and lays the records out for these column types.
    void SetColumns(const QList<TFieldType> &types);
    bool HasColumns(const QList<TFieldType> &types) const { return types == FTypes; }
    int ColumnCount() const { return int(FTypes.size()); }

    int Count() const { return int(FPositions.size()); }
    void Clear();
    void Reserve(int rows);

    quint64 Id(int pos) const;
    void SetId(int pos, quint64 id);

    // Values are expected in the columns' canonical types; any other value
    // is kept as given. Missing values are Null.
    void Insert(int pos, quint64 id, const QList<QVariant> &values);
    void Append(quint64 id, const QList<QVariant> &values) { Insert(Count(), id, values); }
    void Replace(int pos, const QList<QVariant> &values);
    void Remove(int pos);
    // Removes the first count rows (a forward-only reader's passed rows).
    void RemoveFront(int count);

    bool IsNull(int pos, int column) const;
    // A value of its own, for the caller to keep.
    QVariant Value(int pos, int column) const { return Read(pos, column, true); }
    // For comparing in place: a text or byte value may point into the store
    // (or a reused buffer) and is valid only until the store next changes
    // and a few more values have been peeked.
    QVariant Peek(int pos, int column) const { return Read(pos, column, false); }
    QList<QVariant> Values(int pos) const;

    // Bytes held: records, arenas and position map.
    qsizetype BytesUsed() const;

    // Fills one appended row in place, column by column; the row starts with
    // every column Null. Used by sources that decode their own messages.
    class TWriter
    {
    public:
        void SetNull(int column);
        void SetInt32(int column, qint32 value);
        void SetInt64(int column, qint64 value);
        void SetDouble(int column, double value);
        void SetBool(int column, bool value);
        void SetDecimal(int column, qint64 unscaled, int scale);
        void SetJulianDay(int column, qint64 julianDay);
        void SetTimeMSecs(int column, int msecs);
        void SetLocalDateTime(int column, qint64 julianDay, int msecs);
        // Bytes that are Latin-1 characters (ASCII included).
        void SetLatin1(int column, const char *data, qsizetype size);
        void SetText(int column, QStringView text);
        void SetBytes(int column, const char *data, qsizetype size);
        // Any value, stored compactly when it has the column's type.
        void SetValue(int column, const QVariant &value);

    private:
        friend class TRowStore;
        TWriter(TRowStore &store, quint32 slot);
        TRowStore &FStore;
        quint32 FSlot;
    };
    TWriter AppendRow(quint64 id);

    enum class TKind : quint8
    {
        Int32,
        Bool,
        Int64,
        Double,
        Decimal,
        Date,
        Time,
        DateTime,
        Text,
        Bytes,
        Variant,
    };

private:
    struct TBlock;
    struct TColumn
    {
        TKind Kind;
        quint16 Offset;
    };

    quint32 NewSlot(quint64 id);
    void FreeSlot(quint32 slot);
    TBlock &WritableBlock(quint32 slot);
    const TBlock &BlockOf(quint32 slot) const;
    uchar *Record(TBlock &block, quint32 slot) const;
    const uchar *Record(const TBlock &block, quint32 slot) const;
    void WriteValue(quint32 slot, int column, const QVariant &value);
    void ClearValue(TBlock &block, uchar *record, quint32 slot, int column);
    void MarkNull(uchar *record, int column, bool isNull) const;
    void MarkOther(uchar *record, int column, bool other) const;
    void PutArena(TBlock &block, uchar *slotData, const char *data, qsizetype bytes, quint32 flags,
                  int align);
    void PutText(TBlock &block, uchar *record, int column, QStringView text);
    void CompactIfWasteful(TBlock &block, quint32 blockIndex);
    QVariant Read(int pos, int column, bool own) const;
    QString PeekLatin1(const char *data, qsizetype size) const;

    // Buffers for peeked one-byte texts; a copy of the store starts with
    // its own.
    struct TPeekBuffers
    {
        static constexpr int kRing = 8;
        TPeekBuffers() = default;
        TPeekBuffers(const TPeekBuffers &) {}
        TPeekBuffers &operator=(const TPeekBuffers &) { return *this; }
        QString Ring[kRing];
        int Next = 0;
    };
    mutable TPeekBuffers FPeek;

    QList<TFieldType> FTypes;
    QList<TColumn> FColumns;
    int FBitmapBytes = 0;
    int FWidth = 0;
    QList<std::shared_ptr<TBlock>> FBlocks;
    QList<quint32> FPositions; // slot of each row, natural order
    QList<quint32> FFreeSlots;
    quint32 FSlotCount = 0;
};

// Read access to one row's values, wherever they are kept: an edit buffer or
// a row of a store.
class TRowValues
{
public:
    explicit TRowValues(const QList<QVariant> &values) : FList(&values) {}
    TRowValues(const TRowStore &store, int pos) : FStore(&store), FPos(pos) {}

    bool IsNull(int column) const;
    QVariant Value(int column) const;
    // See TRowStore::Peek.
    QVariant Peek(int column) const
    {
        if (FStore)
            return FStore->Peek(FPos, column);
        return column >= 0 && column < FList->size() ? FList->at(column) : QVariant();
    }

private:
    const QList<QVariant> *FList = nullptr;
    const TRowStore *FStore = nullptr;
    int FPos = -1;
};
