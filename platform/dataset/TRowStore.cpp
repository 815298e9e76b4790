#include "platform/dataset/TRowStore.h"

#include "platform/dataset/TDecimal.h"

#include <QDateTime>
#include <QHash>

#include <cstring>
#include <vector>

namespace {

constexpr quint32 kUtf16Flag = 0x80000000u;
constexpr qint64 kMSecsPerDay = 86400000;
// A block's arena is compacted when at least this much of it is dead text.
constexpr qsizetype kCompactBytes = 64 * 1024;

int SlotSize(TRowStore::TKind kind)
{
    switch (kind) {
    case TRowStore::TKind::Bool:
        return 1;
    case TRowStore::TKind::Int32:
    case TRowStore::TKind::Time:
        return 4;
    case TRowStore::TKind::Decimal:
        return 9;
    case TRowStore::TKind::Variant:
        return 0;
    default:
        return 8;
    }
}

TRowStore::TKind KindOf(TFieldType t)
{
    using K = TRowStore::TKind;
    if (IsStringType(t))
        return K::Text;
    if (IsIntegerType(t))
        return K::Int32;
    if (IsLargeIntType(t))
        return K::Int64;
    if (IsFloatType(t))
        return K::Double;
    if (IsBcdType(t))
        return K::Decimal;
    if (IsBinaryType(t))
        return K::Bytes;
    switch (t) {
    case TFieldType::ftDate:
        return K::Date;
    case TFieldType::ftTime:
        return K::Time;
    case TFieldType::ftDateTime:
    case TFieldType::ftTimeStamp:
        return K::DateTime;
    case TFieldType::ftBoolean:
        return K::Bool;
    default:
        return K::Variant;
    }
}

template <typename T>
T Load(const uchar *p)
{
    T v;
    std::memcpy(&v, p, sizeof v);
    return v;
}

template <typename T>
void Store(uchar *p, T v)
{
    std::memcpy(p, &v, sizeof v);
}

bool FitsLatin1(QStringView text)
{
    for (QChar c : text)
        if (c.unicode() > 0xff)
            return false;
    return true;
}

} // namespace

// A comparison reads a one-byte text through a reused buffer instead of a
// new string each time. Peeked values live only while one comparison runs,
// and no comparison holds more than a few, so the ring is never overwritten
// under a value still in use.
QString TRowStore::PeekLatin1(const char *data, qsizetype size) const
{
    QString &buffer = FPeek.Ring[FPeek.Next];
    FPeek.Next = (FPeek.Next + 1) % TPeekBuffers::kRing;
    if (buffer.size() < size)
        buffer.resize(size);
    QChar *out = buffer.data();
    for (qsizetype i = 0; i < size; ++i)
        out[i] = QChar(uchar(data[i]));
    return QString::fromRawData(out, size);
}

namespace {

// Memory of blocks no longer used, kept per thread for the next blocks: a
// query read again and again reuses pages already mapped instead of having
// the system hand out (and zero) fresh ones for every read.
class TBlockMemoryPool
{
public:
    static constexpr std::size_t kMaxBytes = 32u << 20;

    TBlockMemoryPool() { tAlive = true; }
    ~TBlockMemoryPool() { tAlive = false; }

    static TBlockMemoryPool *Instance()
    {
        thread_local TBlockMemoryPool pool;
        return tAlive ? &pool : nullptr;
    }

    template <typename T>
    void Give(std::vector<T> &buffer)
    {
        const std::size_t bytes = buffer.capacity() * sizeof(T);
        if (bytes == 0 || FBytes + bytes > kMaxBytes)
            return;
        buffer.clear();
        FBytes += bytes;
        List<T>().push_back(std::move(buffer));
    }

    // A kept buffer of at least the given capacity, and not much more (a
    // narrow table must not hold the buffers of a wide one); else empty.
    template <typename T>
    std::vector<T> Take(std::size_t capacity)
    {
        auto &list = List<T>();
        for (std::size_t i = list.size(); i-- > 0;) {
            const std::size_t kept = list[i].capacity();
            if (kept < capacity || kept > 2 * capacity + 4096)
                continue;
            std::vector<T> found = std::move(list[i]);
            list.erase(list.begin() + std::ptrdiff_t(i));
            FBytes -= found.capacity() * sizeof(T);
            return found;
        }
        return {};
    }

private:
    template <typename T>
    std::vector<std::vector<T>> &List();

    static thread_local bool tAlive;
    std::size_t FBytes = 0;
    std::vector<std::vector<uchar>> FRecords;
    std::vector<std::vector<char>> FArenas;
};

thread_local bool TBlockMemoryPool::tAlive = false;

template <>
std::vector<std::vector<uchar>> &TBlockMemoryPool::List<uchar>()
{
    return FRecords;
}

template <>
std::vector<std::vector<char>> &TBlockMemoryPool::List<char>()
{
    return FArenas;
}

} // namespace

struct TRowStore::TBlock
{
    TBlock() = default;
    TBlock(const TBlock &) = default;
    ~TBlock()
    {
        if (TBlockMemoryPool *pool = TBlockMemoryPool::Instance()) {
            pool->Give(Records);
            pool->Give(Arena);
        }
    }

    std::vector<uchar> Records;
    std::vector<char> Arena;
    qsizetype DeadBytes = 0;
    // Values without a compact form, by record-in-block * columns + column.
    QHash<quint32, QVariant> Others;
};

TRowStore::TRowStore() = default;
TRowStore::~TRowStore() = default;
TRowStore::TRowStore(const TRowStore &other) = default;
TRowStore &TRowStore::operator=(const TRowStore &other) = default;
TRowStore::TRowStore(TRowStore &&other) noexcept = default;
TRowStore &TRowStore::operator=(TRowStore &&other) noexcept = default;

void TRowStore::SetColumns(const QList<TFieldType> &types)
{
    FTypes = types;
    FColumns.clear();
    FBitmapBytes = (int(types.size()) + 7) / 8;
    int offset = 8 + 2 * FBitmapBytes;
    for (TFieldType t : types) {
        const TKind kind = KindOf(t);
        FColumns.append(TColumn{kind, quint16(offset)});
        offset += SlotSize(kind);
    }
    FWidth = offset;
    FBlocks.clear();
    FPositions.clear();
    FFreeSlots.clear();
    FSlotCount = 0;
}

void TRowStore::Clear()
{
    FBlocks.clear();
    FPositions.clear();
    FFreeSlots.clear();
    FSlotCount = 0;
}

void TRowStore::Reserve(int rows)
{
    FPositions.reserve(rows);
}

const TRowStore::TBlock &TRowStore::BlockOf(quint32 slot) const
{
    return *FBlocks.at(slot / kBlockRows);
}

TRowStore::TBlock &TRowStore::WritableBlock(quint32 slot)
{
    std::shared_ptr<TBlock> &block = FBlocks[slot / kBlockRows];
    // Shared with a copy (a snapshot): this block becomes our own first.
    if (block.use_count() > 1)
        block = std::make_shared<TBlock>(*block);
    return *block;
}

uchar *TRowStore::Record(TBlock &block, quint32 slot) const
{
    return block.Records.data() + std::size_t(slot % kBlockRows) * FWidth;
}

const uchar *TRowStore::Record(const TBlock &block, quint32 slot) const
{
    return block.Records.data() + std::size_t(slot % kBlockRows) * FWidth;
}

void TRowStore::MarkNull(uchar *record, int column, bool isNull) const
{
    uchar &b = record[8 + column / 8];
    const uchar bit = uchar(1u << (column % 8));
    b = isNull ? (b | bit) : (b & ~bit);
}

void TRowStore::MarkOther(uchar *record, int column, bool other) const
{
    uchar &b = record[8 + FBitmapBytes + column / 8];
    const uchar bit = uchar(1u << (column % 8));
    b = other ? (b | bit) : (b & ~bit);
}

quint32 TRowStore::NewSlot(quint64 id)
{
    quint32 slot;
    if (!FFreeSlots.isEmpty()) {
        slot = FFreeSlots.takeLast();
    } else {
        slot = FSlotCount++;
        if (slot / kBlockRows >= quint32(FBlocks.size())) {
            auto block = std::make_shared<TBlock>();
            // The previous block tells how much text a block of rows holds.
            const std::size_t records = std::size_t(kBlockRows) * FWidth;
            const std::size_t arena =
                FBlocks.isEmpty() ? 0 : FBlocks.constLast()->Arena.size() + FBlocks.constLast()->Arena.size() / 8;
            if (TBlockMemoryPool *pool = TBlockMemoryPool::Instance()) {
                block->Records = pool->Take<uchar>(records);
                if (arena > 0)
                    block->Arena = pool->Take<char>(arena);
            }
            block->Records.resize(records);
            block->Arena.reserve(arena);
            FBlocks.append(std::move(block));
        }
    }
    TBlock &block = WritableBlock(slot);
    uchar *record = Record(block, slot);
    std::memset(record, 0, FWidth);
    Store<quint64>(record, id);
    std::memset(record + 8, 0xff, FBitmapBytes);
    return slot;
}

void TRowStore::FreeSlot(quint32 slot)
{
    TBlock &block = WritableBlock(slot);
    uchar *record = Record(block, slot);
    for (int c = 0; c < FColumns.size(); ++c)
        ClearValue(block, record, slot, c);
    FFreeSlots.append(slot);
    CompactIfWasteful(block, slot / kBlockRows);
}

void TRowStore::ClearValue(TBlock &block, uchar *record, quint32 slot, int column)
{
    const bool isNull = record[8 + column / 8] & (1u << (column % 8));
    const bool other = record[8 + FBitmapBytes + column / 8] & (1u << (column % 8));
    if (other) {
        block.Others.remove(quint32(slot % kBlockRows) * quint32(FColumns.size()) + quint32(column));
        MarkOther(record, column, false);
    } else if (!isNull) {
        const TColumn &c = FColumns[column];
        if (c.Kind == TKind::Text || c.Kind == TKind::Bytes) {
            const quint32 len = Load<quint32>(record + c.Offset + 4);
            block.DeadBytes += (len & ~kUtf16Flag) * ((len & kUtf16Flag) ? 2 : 1);
        }
    }
    MarkNull(record, column, true);
}

void TRowStore::PutArena(TBlock &block, uchar *slotData, const char *data, qsizetype bytes,
                         quint32 flags, int align)
{
    std::vector<char> &arena = block.Arena;
    std::size_t offset = arena.size();
    if (align > 1)
        offset = (offset + align - 1) / align * align;
    arena.resize(offset + bytes);
    if (bytes > 0)
        std::memcpy(arena.data() + offset, data, bytes);
    Store<quint32>(slotData, quint32(offset));
    Store<quint32>(slotData + 4, quint32(bytes / (flags & kUtf16Flag ? 2 : 1)) | flags);
}

void TRowStore::PutText(TBlock &block, uchar *record, int column, QStringView text)
{
    uchar *p = record + FColumns[column].Offset;
    if (FitsLatin1(text)) {
        // One byte per character: most of the system's texts are Latin-1.
        const qsizetype n = text.size();
        std::vector<char> &arena = block.Arena;
        const std::size_t offset = arena.size();
        arena.resize(offset + n);
        char *out = arena.data() + offset;
        for (qsizetype i = 0; i < n; ++i)
            out[i] = char(text[i].unicode());
        Store<quint32>(p, quint32(offset));
        Store<quint32>(p + 4, quint32(n));
    } else {
        PutArena(block, p, reinterpret_cast<const char *>(text.utf16()), text.size() * 2, kUtf16Flag, 2);
    }
}

void TRowStore::CompactIfWasteful(TBlock &block, quint32 blockIndex)
{
    if (block.DeadBytes < kCompactBytes || block.DeadBytes * 2 < qsizetype(block.Arena.size()))
        return;
    std::vector<char> fresh;
    fresh.reserve(block.Arena.size() - block.DeadBytes + 64);
    const quint32 first = blockIndex * kBlockRows;
    const quint32 last = qMin(FSlotCount, first + kBlockRows);
    for (quint32 slot = first; slot < last; ++slot) {
        uchar *record = Record(block, slot);
        for (int c = 0; c < FColumns.size(); ++c) {
            const TColumn &col = FColumns[c];
            if ((col.Kind != TKind::Text && col.Kind != TKind::Bytes)
                || (record[8 + c / 8] & (1u << (c % 8)))
                || (record[8 + FBitmapBytes + c / 8] & (1u << (c % 8))))
                continue;
            const quint32 offset = Load<quint32>(record + col.Offset);
            const quint32 len = Load<quint32>(record + col.Offset + 4);
            const bool wide = len & kUtf16Flag;
            const std::size_t bytes = std::size_t(len & ~kUtf16Flag) * (wide ? 2 : 1);
            std::size_t at = fresh.size();
            if (wide)
                at = (at + 1) / 2 * 2;
            fresh.resize(at + bytes);
            if (bytes > 0)
                std::memcpy(fresh.data() + at, block.Arena.data() + offset, bytes);
            Store<quint32>(record + col.Offset, quint32(at));
        }
    }
    block.Arena = std::move(fresh);
    block.DeadBytes = 0;
}

void TRowStore::WriteValue(quint32 slot, int column, const QVariant &value)
{
    TBlock &block = WritableBlock(slot);
    uchar *record = Record(block, slot);
    ClearValue(block, record, slot, column);
    if (value.isNull())
        return;
    const TColumn &c = FColumns[column];
    uchar *p = record + c.Offset;
    const int type = value.metaType().id();
    static const int decimalId = qMetaTypeId<TDecimal>();
    bool stored = true;
    switch (c.Kind) {
    case TKind::Int32:
        if (type == QMetaType::Int)
            Store<qint32>(p, *static_cast<const int *>(value.constData()));
        else
            stored = false;
        break;
    case TKind::Bool:
        if (type == QMetaType::Bool)
            *p = *static_cast<const bool *>(value.constData()) ? 1 : 0;
        else
            stored = false;
        break;
    case TKind::Int64:
        if (type == QMetaType::LongLong)
            Store<qint64>(p, *static_cast<const qlonglong *>(value.constData()));
        else
            stored = false;
        break;
    case TKind::Double:
        if (type == QMetaType::Double)
            Store<double>(p, *static_cast<const double *>(value.constData()));
        else
            stored = false;
        break;
    case TKind::Decimal:
        if (type == decimalId) {
            const TDecimal &d = *static_cast<const TDecimal *>(value.constData());
            Store<qint64>(p, d.Unscaled());
            p[8] = uchar(d.Scale());
        } else {
            stored = false;
        }
        break;
    case TKind::Date:
        if (type == QMetaType::QDate)
            Store<qint64>(p, static_cast<const QDate *>(value.constData())->toJulianDay());
        else
            stored = false;
        break;
    case TKind::Time: {
        const QTime *t = type == QMetaType::QTime ? static_cast<const QTime *>(value.constData()) : nullptr;
        if (t && t->isValid())
            Store<qint32>(p, t->msecsSinceStartOfDay());
        else
            stored = false;
        break;
    }
    case TKind::DateTime: {
        const QDateTime *dt =
            type == QMetaType::QDateTime ? static_cast<const QDateTime *>(value.constData()) : nullptr;
        // Only local date-times have a compact form; the others keep their zone.
        if (dt && dt->isValid() && dt->timeSpec() == Qt::LocalTime && dt->date().isValid())
            Store<qint64>(p, dt->date().toJulianDay() * kMSecsPerDay + dt->time().msecsSinceStartOfDay());
        else
            stored = false;
        break;
    }
    case TKind::Text: {
        const QString *s = type == QMetaType::QString ? static_cast<const QString *>(value.constData()) : nullptr;
        if (s && !s->isNull())
            PutText(block, record, column, *s);
        else
            stored = false;
        break;
    }
    case TKind::Bytes: {
        const QByteArray *b =
            type == QMetaType::QByteArray ? static_cast<const QByteArray *>(value.constData()) : nullptr;
        if (b && !b->isNull())
            PutArena(block, p, b->constData(), b->size(), 0, 1);
        else
            stored = false;
        break;
    }
    case TKind::Variant:
        stored = false;
        break;
    }
    if (!stored) {
        block.Others.insert(quint32(slot % kBlockRows) * quint32(FColumns.size()) + quint32(column), value);
        MarkOther(record, column, true);
    }
    MarkNull(record, column, false);
}

quint64 TRowStore::Id(int pos) const
{
    const quint32 slot = FPositions.at(pos);
    return Load<quint64>(Record(BlockOf(slot), slot));
}

void TRowStore::SetId(int pos, quint64 id)
{
    const quint32 slot = FPositions.at(pos);
    Store<quint64>(Record(WritableBlock(slot), slot), id);
}

void TRowStore::Insert(int pos, quint64 id, const QList<QVariant> &values)
{
    const quint32 slot = NewSlot(id);
    const int n = qMin(int(values.size()), int(FColumns.size()));
    for (int c = 0; c < n; ++c)
        if (!values[c].isNull())
            WriteValue(slot, c, values[c]);
    FPositions.insert(pos, slot);
}

void TRowStore::Replace(int pos, const QList<QVariant> &values)
{
    const quint32 slot = FPositions.at(pos);
    const int n = int(FColumns.size());
    for (int c = 0; c < n; ++c)
        WriteValue(slot, c, c < values.size() ? values[c] : QVariant());
    CompactIfWasteful(WritableBlock(slot), slot / kBlockRows);
}

void TRowStore::Remove(int pos)
{
    const quint32 slot = FPositions.at(pos);
    FPositions.remove(pos);
    FreeSlot(slot);
}

void TRowStore::RemoveFront(int count)
{
    count = qBound(0, count, Count());
    for (int i = 0; i < count; ++i)
        FreeSlot(FPositions.at(i));
    FPositions.remove(0, count);
}

bool TRowStore::IsNull(int pos, int column) const
{
    const quint32 slot = FPositions.at(pos);
    const uchar *record = Record(BlockOf(slot), slot);
    return record[8 + column / 8] & (1u << (column % 8));
}

QVariant TRowStore::Read(int pos, int column, bool own) const
{
    if (column < 0 || column >= FColumns.size())
        return {};
    const quint32 slot = FPositions.at(pos);
    const TBlock &block = *FBlocks.at(slot / kBlockRows);
    const uchar *record = block.Records.data() + std::size_t(slot % kBlockRows) * FWidth;
    if (record[8 + column / 8] & (1u << (column % 8)))
        return {};
    if (record[8 + FBitmapBytes + column / 8] & (1u << (column % 8)))
        return block.Others.value(quint32(slot % kBlockRows) * quint32(FColumns.size()) + quint32(column));
    const TColumn &c = FColumns[column];
    const uchar *p = record + c.Offset;
    switch (c.Kind) {
    case TKind::Int32:
        return QVariant(int(Load<qint32>(p)));
    case TKind::Bool:
        return QVariant(*p != 0);
    case TKind::Int64:
        return QVariant(qlonglong(Load<qint64>(p)));
    case TKind::Double:
        return QVariant(Load<double>(p));
    case TKind::Decimal:
        return QVariant::fromValue(TDecimal(Load<qint64>(p), p[8]));
    case TKind::Date:
        return QVariant(QDate::fromJulianDay(Load<qint64>(p)));
    case TKind::Time:
        return QVariant(QTime::fromMSecsSinceStartOfDay(Load<qint32>(p)));
    case TKind::DateTime: {
        const qint64 v = Load<qint64>(p);
        return QVariant(QDateTime(QDate::fromJulianDay(v / kMSecsPerDay),
                                  QTime::fromMSecsSinceStartOfDay(int(v % kMSecsPerDay))));
    }
    case TKind::Text: {
        const quint32 offset = Load<quint32>(p);
        const quint32 len = Load<quint32>(p + 4);
        const char *data = block.Arena.empty() ? "" : block.Arena.data() + offset;
        if (len & kUtf16Flag) {
            const auto *chars = reinterpret_cast<const QChar *>(data);
            const qsizetype n = len & ~kUtf16Flag;
            return QVariant(own ? QString(chars, n) : QString::fromRawData(chars, n));
        }
        if (own)
            return QVariant(QString::fromLatin1(data, len));
        return QVariant(PeekLatin1(data, len));
    }
    case TKind::Bytes: {
        const quint32 offset = Load<quint32>(p);
        const quint32 len = Load<quint32>(p + 4);
        const char *data = block.Arena.empty() ? "" : block.Arena.data() + offset;
        return QVariant(own ? QByteArray(data, len) : QByteArray::fromRawData(data, len));
    }
    case TKind::Variant:
        break;
    }
    return {};
}

QList<QVariant> TRowStore::Values(int pos) const
{
    QList<QVariant> out;
    out.reserve(FColumns.size());
    for (int c = 0; c < FColumns.size(); ++c)
        out.append(Read(pos, c, true));
    return out;
}

qsizetype TRowStore::BytesUsed() const
{
    qsizetype bytes = FPositions.capacity() * qsizetype(sizeof(quint32));
    for (const auto &block : FBlocks) {
        bytes += qsizetype(block->Records.capacity() + block->Arena.capacity());
        bytes += block->Others.size() * qsizetype(sizeof(QVariant) + 16);
    }
    return bytes;
}

TRowStore::TWriter TRowStore::AppendRow(quint64 id)
{
    const quint32 slot = NewSlot(id);
    FPositions.append(slot);
    return TWriter(*this, slot);
}

// ---------------------------------------------------------------- writer

TRowStore::TWriter::TWriter(TRowStore &store, quint32 slot) : FStore(store), FSlot(slot) {}

namespace {
template <typename T>
void PutFixed(uchar *record, int offset, T v)
{
    Store<T>(record + offset, v);
}
} // namespace

// The appended row is fresh (every column Null, no text yet), so the setters
// write straight into the record and only clear the Null bit.
#define QS_FIXED_SETTER(Name, Type)                                                            \
    void TRowStore::TWriter::Name(int column, Type value)                                       \
    {                                                                                           \
        uchar *record = FStore.Record(FStore.WritableBlock(FSlot), FSlot);                      \
        PutFixed(record, FStore.FColumns[column].Offset, value);                                \
        FStore.MarkNull(record, column, false);                                                 \
    }

QS_FIXED_SETTER(SetInt32, qint32)
QS_FIXED_SETTER(SetInt64, qint64)
QS_FIXED_SETTER(SetDouble, double)
QS_FIXED_SETTER(SetJulianDay, qint64)
QS_FIXED_SETTER(SetTimeMSecs, qint32)
#undef QS_FIXED_SETTER

void TRowStore::TWriter::SetNull(int column)
{
    FStore.WriteValue(FSlot, column, QVariant());
}

void TRowStore::TWriter::SetBool(int column, bool value)
{
    uchar *record = FStore.Record(FStore.WritableBlock(FSlot), FSlot);
    record[FStore.FColumns[column].Offset] = value ? 1 : 0;
    FStore.MarkNull(record, column, false);
}

void TRowStore::TWriter::SetDecimal(int column, qint64 unscaled, int scale)
{
    uchar *record = FStore.Record(FStore.WritableBlock(FSlot), FSlot);
    uchar *p = record + FStore.FColumns[column].Offset;
    Store<qint64>(p, unscaled);
    p[8] = uchar(scale);
    FStore.MarkNull(record, column, false);
}

void TRowStore::TWriter::SetLocalDateTime(int column, qint64 julianDay, int msecs)
{
    SetInt64(column, julianDay * kMSecsPerDay + msecs);
}

void TRowStore::TWriter::SetLatin1(int column, const char *data, qsizetype size)
{
    TBlock &block = FStore.WritableBlock(FSlot);
    uchar *record = FStore.Record(block, FSlot);
    FStore.PutArena(block, record + FStore.FColumns[column].Offset, data, size, 0, 1);
    FStore.MarkNull(record, column, false);
}

void TRowStore::TWriter::SetText(int column, QStringView text)
{
    TBlock &block = FStore.WritableBlock(FSlot);
    uchar *record = FStore.Record(block, FSlot);
    FStore.PutText(block, record, column, text);
    FStore.MarkNull(record, column, false);
}

void TRowStore::TWriter::SetBytes(int column, const char *data, qsizetype size)
{
    SetLatin1(column, data, size);
}

void TRowStore::TWriter::SetValue(int column, const QVariant &value)
{
    FStore.WriteValue(FSlot, column, value);
}

// ---------------------------------------------------------------- row values

bool TRowValues::IsNull(int column) const
{
    if (FList)
        return column < 0 || column >= FList->size() || FList->at(column).isNull();
    return column < 0 || column >= FStore->ColumnCount() || FStore->IsNull(FPos, column);
}

QVariant TRowValues::Value(int column) const
{
    if (FList)
        return column >= 0 && column < FList->size() ? FList->at(column) : QVariant();
    return FStore->Value(FPos, column);
}

