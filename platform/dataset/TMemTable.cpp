#include "platform/dataset/TMemTable.h"

#include "platform/dataset/DataSetExceptions.h"

#include <QDataStream>
#include <QFile>
#include <QSaveFile>

namespace {

const quint32 kStreamMagic = 0x51534454; // "QSDT"
const quint32 kStreamVersion = 1;

} // namespace

TMemTable::TMemTable(QObject *owner) : TDataSet(owner) {}

TMemTable::~TMemTable()
{
    try {
        Close();
    } catch (...) {
    }
}

void TMemTable::CreateDataSet()
{
    Close();
    Open();
}

void TMemTable::EmptyDataSet()
{
    CheckActive();
    if (State() == TDataSetState::dsEdit || State() == TDataSetState::dsInsert)
        Cancel();
    TRowStore none = StoredRows();
    none.Clear();
    SetRowsAndRebuild(std::move(none), 0);
}

void TMemTable::RowChanged()
{
    if (FLogChanges)
        ++FChangeCount;
}

void TMemTable::CopyDataSet(TDataSet &source, int options)
{
    source.CheckBrowseMode();
    if (options & coStructure) {
        TFieldDefs defs;
        for (int i = 0; i < source.FieldCount(); ++i) {
            const TField *f = source.Fields(i);
            const TFieldDef *sd = source.FieldDefs().Find(f->FieldName());
            TFieldDef d = sd ? *sd : TFieldDef(f->FieldName(), f->DataType(), f->Size());
            defs.Add(d);
        }
        const bool same = Active() && defs == FieldDefs();
        if (!same || !(options & coAppend)) {
            Close();
            FieldDefs() = defs;
        }
    }
    if (!Active())
        Open();
    CheckBrowseMode();
    if (!(options & coAppend))
        EmptyDataSet();
    if (options & coRestart)
        source.First();

    // Field map: our field index for each source field, -1 when absent.
    QList<int> map;
    for (int i = 0; i < source.FieldCount(); ++i) {
        const TField *mine = FindField(source.Fields(i)->FieldName());
        map.append(mine ? mine->Index() : -1);
    }
    TRowStore rows = StoredRows();
    QList<QVariant> values(FieldCount());
    const auto copyHeldRows = [&](int from, int to) {
        for (int r = from; r < to; ++r) {
            values.fill(QVariant());
            for (int i = 0; i < map.size(); ++i) {
                if (map[i] < 0)
                    continue;
                const QVariant v = source.ValueAt(r, i);
                values[map[i]] = v.isNull() ? QVariant() : Fields(map[i])->Coerce(v);
            }
            rows.Append(NewRowId(), values);
        }
    };
    if (source.UniDirectional()) {
        // A forward-only source holds one batch at a time: copy what it
        // holds from its current row, then move on to its next batch.
        while (!source.IsEmpty() && source.CurrentRow() >= 0) {
            const int held = source.CachedRowCount();
            copyHeldRows(source.CurrentRow(), held);
            source.MoveBy(held - 1 - source.CurrentRow());
            if (source.MoveBy(1) == 0)
                break;
        }
    } else {
        const int start = source.IsEmpty() ? 0 : qMax(0, source.CurrentRow());
        const int count = source.RecordCount();
        rows.Reserve(rows.Count() + count - start);
        copyHeldRows(start, count);
    }
    const TBookmark here = GetBookmark();
    SetRowsAndRebuild(std::move(rows), 0);
    if (here != 0 && BookmarkValid(here))
        GotoBookmark(here);
    else
        First();
    if (!source.Eof())
        source.Last();
    source.Next();
}

void TMemTable::CopyFrom(const TMemTable &source)
{
    Close();
    FieldDefs() = source.FieldDefs();
    Open();
    TRowStore rows = source.StoredRows();
    for (int r = 0; r < rows.Count(); ++r)
        rows.SetId(r, NewRowId());
    SetRowsAndRebuild(std::move(rows), 0);
    DoAfterScroll();
}

void TMemTable::SaveToStream(QIODevice &device) const
{
    CheckActive();
    QDataStream out(&device);
    out.setVersion(QDataStream::Qt_6_0);
    out << kStreamMagic << kStreamVersion;
    const TFieldDefs &defs = FieldDefs();
    out << qint32(defs.Count());
    for (const TFieldDef &d : defs.Items()) {
        out << d.Name << qint32(d.DataType) << qint32(d.Size) << qint32(d.Precision) << d.Required
            << qint32(d.Attributes) << qint32(d.FieldKind);
    }
    const TRowStore &rows = StoredRows();
    out << qint32(rows.Count());
    for (int r = 0; r < rows.Count(); ++r) {
        for (int i = 0; i < defs.Count(); ++i) {
            const QVariant v = rows.Value(r, i);
            out << bool(!v.isNull());
            if (!v.isNull())
                out << v;
        }
    }
    if (out.status() != QDataStream::Ok)
        throw EDatabaseError(QStringLiteral("Não foi possível gravar os dados do conjunto."));
}

void TMemTable::LoadFromStream(QIODevice &device)
{
    const auto bad = [] {
        return EDatabaseError(QStringLiteral("Os dados lidos não são de um conjunto de dados válido."));
    };
    QDataStream in(&device);
    in.setVersion(QDataStream::Qt_6_0);
    quint32 magic = 0;
    quint32 version = 0;
    in >> magic >> version;
    if (in.status() != QDataStream::Ok || magic != kStreamMagic || version != kStreamVersion)
        throw bad();
    qint32 defCount = 0;
    in >> defCount;
    if (defCount < 0 || defCount > 10000)
        throw bad();
    TFieldDefs defs;
    for (int i = 0; i < defCount; ++i) {
        TFieldDef d;
        qint32 type = 0, size = 0, precision = 0, attrs = 0, kind = 0;
        in >> d.Name >> type >> size >> precision >> d.Required >> attrs >> kind;
        if (in.status() != QDataStream::Ok || type < 0
            || type > int(TFieldType::ftSingle) || kind < 0 || kind > 2)
            throw bad();
        d.DataType = TFieldType(type);
        d.Size = size;
        d.Precision = precision;
        d.Attributes = attrs;
        d.FieldKind = TFieldKind(kind);
        try {
            defs.Add(d);
        } catch (const EDatabaseError &) {
            throw bad();
        }
    }
    qint32 rowCount = 0;
    in >> rowCount;
    if (in.status() != QDataStream::Ok || rowCount < 0)
        throw bad();
    QList<QList<QVariant>> rows;
    rows.reserve(qMin(rowCount, 1 << 20));
    for (int r = 0; r < rowCount; ++r) {
        QList<QVariant> values(defCount);
        for (int i = 0; i < defCount; ++i) {
            bool present = false;
            in >> present;
            if (present)
                in >> values[i];
        }
        if (in.status() != QDataStream::Ok)
            throw bad();
        rows.append(std::move(values));
    }
    // Only now, with everything read, is the table replaced.
    Close();
    FieldDefs() = defs;
    Open();
    TRowStore store = StoredRows();
    store.Clear();
    store.Reserve(int(rows.size()));
    for (QList<QVariant> &values : rows) {
        for (int i = 0; i < defCount; ++i)
            if (!values[i].isNull())
                values[i] = Fields(i)->Coerce(values[i]);
        store.Append(NewRowId(), values);
    }
    SetRowsAndRebuild(std::move(store), 0);
    DoAfterScroll();
}

void TMemTable::SaveToFile(const QString &fileName) const
{
    // Written beside and renamed over, so a failure never leaves half a file.
    QSaveFile file(fileName);
    if (!file.open(QIODevice::WriteOnly))
        throw EDatabaseError(QStringLiteral("Não foi possível criar o arquivo '%1'.").arg(fileName));
    SaveToStream(file);
    if (!file.commit())
        throw EDatabaseError(QStringLiteral("Não foi possível gravar o arquivo '%1'.").arg(fileName));
}

void TMemTable::LoadFromFile(const QString &fileName)
{
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly))
        throw EDatabaseError(QStringLiteral("Não foi possível abrir o arquivo '%1'.").arg(fileName));
    LoadFromStream(file);
}
