#include "platform/db/TFbQuery.h"
#include "platform/db/FbConnection.h"
#include "platform/db/FbError.h"
#include "platform/db/FbSqlParser.h"
#include "platform/db/FbTransaction.h"

#include <ibase.h>

#include <cstring>

namespace {

TFieldDef FieldDefOf(const FbColumn &c, int bytesPerChar)
{
    TFieldDef d;
    d.Name = c.Name;
    d.Required = !c.Nullable;
    switch (c.SqlType) {
    case SQL_TEXT:
        d.DataType = c.CharSetId == 1 ? TFieldType::ftBytes : TFieldType::ftFixedChar;
        d.Size = c.CharSetId == 1 ? int(c.Length) : int(c.Length) / qMax(1, bytesPerChar);
        break;
    case SQL_VARYING:
        d.DataType = c.CharSetId == 1 ? TFieldType::ftVarBytes : TFieldType::ftString;
        d.Size = c.CharSetId == 1 ? int(c.Length) : int(c.Length) / qMax(1, bytesPerChar);
        break;
    case SQL_SHORT:
    case SQL_LONG:
    case SQL_INT64:
        if (c.Scale < 0) {
            d.DataType = TFieldType::ftBCD;
            d.Size = -c.Scale;
            d.Precision = c.SqlType == SQL_SHORT ? 4 : c.SqlType == SQL_LONG ? 9 : 18;
        } else {
            d.DataType = c.SqlType == SQL_SHORT ? TFieldType::ftSmallint
                         : c.SqlType == SQL_LONG ? TFieldType::ftInteger
                                                 : TFieldType::ftLargeint;
        }
        break;
    case SQL_FLOAT:
        d.DataType = TFieldType::ftSingle;
        break;
    case SQL_DOUBLE:
    case SQL_D_FLOAT:
        d.DataType = TFieldType::ftFloat;
        break;
    case SQL_TIMESTAMP:
        d.DataType = TFieldType::ftDateTime; // time stamps map to date-time
        break;
    case SQL_TYPE_DATE:
        d.DataType = TFieldType::ftDate;
        break;
    case SQL_TYPE_TIME:
        d.DataType = TFieldType::ftTime;
        break;
    case SQL_BOOLEAN:
        d.DataType = TFieldType::ftBoolean;
        break;
    case SQL_BLOB:
        d.DataType = c.SubType == 1 ? TFieldType::ftMemo : TFieldType::ftBlob;
        break;
    default:
        d.DataType = TFieldType::ftVariant;
        break;
    }
    return d;
}

// Firebird counts days from 1858-11-17.
const qint64 kFbDateJulianDay = 2400001;

template <typename T>
T LoadAt(const unsigned char *p)
{
    T v;
    std::memcpy(&v, p, sizeof v);
    return v;
}

qsizetype LengthWithoutTrailingBlanks(const char *data, qsizetype size)
{
    while (size > 0 && data[size - 1] == ' ')
        --size;
    return size;
}

bool AllAscii(const char *data, qsizetype size)
{
    for (qsizetype i = 0; i < size; ++i)
        if (static_cast<unsigned char>(data[i]) >= 0x80)
            return false;
    return true;
}

} // namespace

TFbQuery::TFbQuery(QObject *owner) : TDataSet(owner)
{
    FStatement.SetCursorEndingHandler([this]() { FetchAllPending(); });
}

TFbQuery::~TFbQuery()
{
    FStatement.SetCursorEndingHandler(nullptr);
}

void TFbQuery::SetConnection(FbConnection *connection)
{
    if (connection == FConnection)
        return;
    if (Active())
        Close();
    FStatement.SetConnection(connection);
    FConnection = connection;
}

void TFbQuery::SetCommandText(const QStringList &lines)
{
    FCommandText = lines;
    RebuildParams();
}

void TFbQuery::SetParamBindMode(TFbParamBindMode mode)
{
    if (mode == FBindMode)
        return;
    FBindMode = mode;
    RebuildParams();
}

void TFbQuery::RebuildParams()
{
    const FbParsedSql parsed = FbSqlParser::Parse(CommandTextString());
    FParams.Clear();
    int unnamed = 0;
    for (const QString &name : parsed.Names) {
        if (FBindMode == TFbParamBindMode::pbByNumber || name.isEmpty()) {
            FParams.Add(name.isEmpty() ? QStringLiteral("P%1").arg(++unnamed) : name);
            continue;
        }
        if (!FParams.FindParam(name))
            FParams.Add(name);
    }
}

void TFbQuery::CheckReady() const
{
    if (!FConnection || !FConnection->IsOpen())
        throw EFbError(QStringLiteral("Conexão não está aberta!"), {isc_bad_db_handle}, -901);
    if (!FTransaction || !FTransaction->IsActive())
        throw EFbError(QStringLiteral("Não foi iniciado a transação!"), {}, 0);
}

void TFbQuery::Prepare()
{
    if (FStatement.IsPrepared())
        return;
    CheckReady();
    if (FParams.Count() == 0)
        RebuildParams();
    FStatement.SetObjectName(Name());
    FStatement.Prepare(FTransaction, CommandTextString());
}

void TFbQuery::Unprepare() noexcept
{
    if (Active()) {
        try {
            Close();
        } catch (...) {
        }
    }
    FStatement.Unprepare();
}

void TFbQuery::LoadFieldDefs()
{
    FieldDefs().Clear();
    const int bytesPerChar = FConnection ? FConnection->Charset().MaxBytesPerChar() : 1;
    for (int i = 0; i < FStatement.ColumnCount(); ++i) {
        TFieldDef def = FieldDefOf(FStatement.Column(i), bytesPerChar);
        // Two columns of one name: later ones get a suffix, as names must be unique.
        QString name = def.Name;
        for (int n = 1; FieldDefs().IndexOf(name) >= 0; ++n)
            name = def.Name + QLatin1Char('_') + QString::number(n);
        def.Name = name;
        FieldDefs().Add(def);
    }
}

void TFbQuery::BindParams()
{
    const QStringList &names = FStatement.ParamNames();
    int unnamed = 0;
    for (int i = 0; i < FStatement.ParamCount(); ++i) {
        const QString &name = names.value(i);
        TFbParam *p = nullptr;
        if (FBindMode == TFbParamBindMode::pbByNumber) {
            if (i < FParams.Count())
                p = &FParams[i];
        } else if (name.isEmpty()) {
            p = FParams.FindParam(QStringLiteral("P%1").arg(++unnamed));
        } else {
            p = FParams.FindParam(name);
        }
        FStatement.SetParam(i, p ? p->Value() : QVariant());
    }
}

void TFbQuery::InternalOpen()
{
    FDecodeInPlace.clear();
    Prepare();
    BindParams();
    FStatement.Open(FTransaction);
    FCursorOpen = true;
    FRowsAffected = 0;
    LoadFieldDefs();
}

bool TFbQuery::FetchMoreRows()
{
    if (!FCursorOpen)
        return false;
    int fetched = 0;
    while (fetched < FFetchSize) {
        if (!FStatement.Fetch()) {
            FCursorOpen = false;
            break;
        }
        StoreFetchedRow();
        ++fetched;
    }
    return fetched > 0;
}

void TFbQuery::StoreFetchedRow()
{
    const int columns = qMin(FStatement.ColumnCount(), FieldCount());
    if (FDecodeInPlace.size() != columns) {
        // A column is decoded from the message only when its field has the
        // type the column was described with; others take the general way.
        FDecodeInPlace.clear();
        const int bytesPerChar = FConnection ? FConnection->Charset().MaxBytesPerChar() : 1;
        for (int i = 0; i < columns; ++i)
            FDecodeInPlace.append(Fields(i)->DataType()
                                  == FieldDefOf(FStatement.Column(i), bytesPerChar).DataType);
    }
    const unsigned char *buf = FStatement.RowBuffer();
    TRowStore::TWriter row = BeginFetchedRow();
    for (int i = 0; i < columns; ++i) {
        const FbColumn &c = FStatement.Column(i);
        if (LoadAt<short>(buf + c.NullOffset) != 0)
            continue; // Null: the row starts with every column Null
        if (!FDecodeInPlace[i] || !DecodeColumn(row, i, c, buf + c.Offset)) {
            QVariant v = FStatement.Value(i);
            if (!v.isNull() && FDecodeInPlace[i] == false)
                v = Fields(i)->Coerce(v);
            row.SetValue(i, v);
        }
    }
    CommitFetchedRow();
}

bool TFbQuery::DecodeColumn(TRowStore::TWriter &row, int i, const FbColumn &c, const unsigned char *p)
{
    constexpr unsigned kOctets = 1;
    switch (c.SqlType) {
    case SQL_TEXT:
    case SQL_VARYING: {
        const char *data = reinterpret_cast<const char *>(c.SqlType == SQL_VARYING ? p + 2 : p);
        const qsizetype size = c.SqlType == SQL_VARYING ? qsizetype(LoadAt<quint16>(p)) : qsizetype(c.Length);
        if (c.CharSetId == kOctets) {
            row.SetBytes(i, data, size);
            return true;
        }
        const qsizetype n = LengthWithoutTrailingBlanks(data, size);
        // ASCII reads the same in every character set; anything else is
        // converted once, by the connection's character set.
        if (AllAscii(data, n))
            row.SetLatin1(i, data, n);
        else
            row.SetText(i, FConnection->Charset().Decode(data, n));
        return true;
    }
    case SQL_SHORT:
    case SQL_LONG:
    case SQL_INT64: {
        const qint64 x = c.SqlType == SQL_SHORT  ? LoadAt<qint16>(p)
                         : c.SqlType == SQL_LONG ? LoadAt<qint32>(p)
                                                 : LoadAt<qint64>(p);
        if (c.Scale < 0)
            row.SetDecimal(i, x, -c.Scale);
        else if (c.SqlType == SQL_INT64)
            row.SetInt64(i, x);
        else
            row.SetInt32(i, qint32(x));
        return true;
    }
    case SQL_FLOAT:
        row.SetDouble(i, double(LoadAt<float>(p)));
        return true;
    case SQL_DOUBLE:
    case SQL_D_FLOAT:
        row.SetDouble(i, LoadAt<double>(p));
        return true;
    case SQL_TIMESTAMP: {
        const ISC_TIMESTAMP ts = LoadAt<ISC_TIMESTAMP>(p);
        row.SetLocalDateTime(i, kFbDateJulianDay + ts.timestamp_date, int(ts.timestamp_time / 10));
        return true;
    }
    case SQL_TYPE_DATE:
        row.SetJulianDay(i, kFbDateJulianDay + LoadAt<ISC_DATE>(p));
        return true;
    case SQL_TYPE_TIME:
        row.SetTimeMSecs(i, int(LoadAt<ISC_TIME>(p) / 10));
        return true;
    case SQL_BOOLEAN:
        row.SetBool(i, *p != 0);
        return true;
    default:
        return false; // blobs are read from the server; rare types too
    }
}

void TFbQuery::FetchAllPending()
{
    try {
        while (FCursorOpen && FetchMoreRows()) {
        }
    } catch (...) {
        // Half a result must not pass for the whole one: the query closes and
        // the failure goes to whoever ended the transaction.
        FCursorOpen = false;
        try {
            Close();
        } catch (...) {
        }
        throw;
    }
    FCursorOpen = false;
}

void TFbQuery::InternalClose()
{
    FCursorOpen = false;
    FStatement.CloseCursor();
}

void TFbQuery::Execute()
{
    CheckReady();
    Prepare();
    BindParams();
    FStatement.Execute(FTransaction);
    FRowsAffected = FStatement.RowsAffected();
}

void TFbQuery::ExecuteArray(const QList<QVariantList> &rows)
{
    CheckReady();
    Prepare();
    // Asking the server for each row's count would double the round trips.
    FRowsAffected = FStatement.ExecuteArray(FTransaction, rows);
}
