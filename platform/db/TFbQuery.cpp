#include "platform/db/TFbQuery.h"
#include "platform/db/FbConnection.h"
#include "platform/db/FbError.h"
#include "platform/db/FbSqlParser.h"
#include "platform/db/FbTransaction.h"

#include <ibase.h>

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
    const int columns = FStatement.ColumnCount();
    while (fetched < FFetchSize) {
        if (!FStatement.Fetch()) {
            FCursorOpen = false;
            break;
        }
        QList<QVariant> row;
        row.reserve(columns);
        for (int i = 0; i < columns; ++i)
            row.append(FStatement.Value(i));
        AppendFetchedRow(std::move(row));
        ++fetched;
    }
    return fetched > 0;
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
    qint64 executed = 0;
    for (const QVariantList &row : rows) {
        const int n = qMin(int(row.size()), FStatement.ParamCount());
        for (int i = 0; i < n; ++i)
            FStatement.SetParam(i, row.at(i));
        FStatement.Execute(FTransaction);
        ++executed;
    }
    // Asking the server for each row's count would double the round trips.
    FRowsAffected = executed;
}
