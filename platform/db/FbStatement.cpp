#include "platform/db/FbStatement.h"
#include "platform/db/FbClient.h"
#include "platform/db/FbError.h"
#include "platform/db/FbSqlParser.h"
#include "platform/db/FbTransaction.h"
#include "platform/dataset/TDecimal.h"

#include <QDateTime>

#include <cstring>
#include <exception>

using namespace qsfb;

namespace {

constexpr int kCharsetOctets = 1;

const QDate &BaseDate()
{
    static const QDate base(1858, 11, 17);
    return base;
}

ISC_DATE EncodeDate(const QDate &d)
{
    return ISC_DATE(BaseDate().daysTo(d));
}

ISC_TIME EncodeTime(const QTime &t)
{
    return ISC_TIME(t.msecsSinceStartOfDay()) * 10;
}

QDate DecodeDate(ISC_DATE d)
{
    return BaseDate().addDays(d);
}

QTime DecodeTime(ISC_TIME t)
{
    return QTime::fromMSecsSinceStartOfDay(int(t / 10));
}

qint64 Pow10(int n)
{
    qint64 r = 1;
    while (n-- > 0)
        r *= 10;
    return r;
}

QString RightTrimmed(QString s)
{
    qsizetype n = s.size();
    while (n > 0 && s.at(n - 1) == QLatin1Char(' '))
        --n;
    s.truncate(n);
    return s;
}

[[noreturn]] void RaiseParam(const QString &name, int index, const QString &what)
{
    const QString label = name.isEmpty() ? QString::number(index + 1) : name;
    throw EFbError(QStringLiteral("Parâmetro [%1]: %2").arg(label, what), {}, 0);
}

// The unscaled integer of a value for a column with the given scale.
qint64 ToScaled(const QVariant &v, int scale, const QString &name, int index)
{
    const int places = -scale;
    if (v.metaType() == QMetaType::fromType<TDecimal>()) {
        bool ok = true;
        const TDecimal d = v.value<TDecimal>().Rescaled(places, &ok);
        if (!ok)
            RaiseParam(name, index, QStringLiteral("valor fora do limite"));
        return d.Unscaled();
    }
    switch (v.typeId()) {
    case QMetaType::Int:
    case QMetaType::LongLong:
    case QMetaType::UInt:
    case QMetaType::ULongLong:
    case QMetaType::Short:
    case QMetaType::UShort:
    case QMetaType::Long:
    case QMetaType::Bool:
        return v.toLongLong() * Pow10(places);
    case QMetaType::Double:
    case QMetaType::Float:
        return TDecimal::FromDouble(v.toDouble(), places).Unscaled();
    default: {
        bool ok = false;
        const TDecimal d = TDecimal::FromString(v.toString().trimmed(), &ok);
        bool ok2 = ok;
        const TDecimal r = ok ? d.Rescaled(places, &ok2) : TDecimal();
        if (!ok || !ok2)
            RaiseParam(name, index, QStringLiteral("valor numérico inválido: ") + v.toString());
        return r.Unscaled();
    }
    }
}

QDateTime ToDateTime(const QVariant &v)
{
    if (v.typeId() == QMetaType::QDate)
        return v.toDate().startOfDay();
    if (v.typeId() == QMetaType::QTime)
        return QDateTime(QDate(1899, 12, 30), v.toTime());
    if (v.typeId() == QMetaType::QString) {
        const QString s = v.toString().trimmed();
        QDateTime dt = QDateTime::fromString(s, Qt::ISODateWithMs);
        if (!dt.isValid())
            dt = QDateTime::fromString(s, QStringLiteral("dd/MM/yyyy HH:mm:ss"));
        if (!dt.isValid())
            dt = QDateTime::fromString(s, QStringLiteral("dd/MM/yyyy HH:mm"));
        if (!dt.isValid()) {
            QDate d = QDate::fromString(s, QStringLiteral("dd/MM/yyyy"));
            if (!d.isValid())
                d = QDate::fromString(s, Qt::ISODate);
            if (d.isValid())
                dt = d.startOfDay();
        }
        return dt;
    }
    return v.toDateTime();
}

} // namespace

FbStatement::FbStatement(FbConnection *connection)
{
    SetConnection(connection);
}

FbStatement::~FbStatement()
{
    Unprepare();
    if (FConnection)
        FConnection->RemoveClient(this);
}

void FbStatement::SetConnection(FbConnection *connection)
{
    if (connection == FConnection)
        return;
    Unprepare();
    if (FConnection)
        FConnection->RemoveClient(this);
    FConnection = connection;
    if (FConnection)
        FConnection->AddClient(this);
}

void FbStatement::ConnectionClosing() noexcept
{
    Unprepare();
}

void FbStatement::Detach() noexcept
{
    CloseCursor();
    if (FInMeta) {
        FInMeta->release();
        FInMeta = nullptr;
    }
    if (FOutMeta) {
        FOutMeta->release();
        FOutMeta = nullptr;
    }
    if (FStatement) {
        try {
            Status st;
            FStatement->free(&st);
        } catch (...) {
            FStatement->release();
        }
        FStatement = nullptr;
    }
}

void FbStatement::Unprepare() noexcept
{
    Detach();
    FParams.clear();
    FParamNames.clear();
    FParamValues.clear();
    FColumns.clear();
    FKind = FbStatementKind::Unknown;
    FFbType = 0;
    FHasRow = false;
    FEof = true;
}

FbStatementKind FbStatement::KindOf(unsigned fbType, const QString &sql)
{
    const QStringList w = FbSqlParser::LeadingWords(sql, 3);
    const QString first = w.value(0);
    if (first == QLatin1String("EXECUTE") && w.value(1) == QLatin1String("BLOCK"))
        return FbStatementKind::ExecuteBlock;
    switch (fbType) {
    case isc_info_sql_stmt_select:
        return FbStatementKind::Select;
    case isc_info_sql_stmt_select_for_upd:
        return FbStatementKind::SelectForUpdate;
    case isc_info_sql_stmt_insert:
        if (first == QLatin1String("UPDATE"))
            return FbStatementKind::Merge;
        return FbStatementKind::Insert;
    case isc_info_sql_stmt_update:
        if (first == QLatin1String("UPDATE") && w.value(1) == QLatin1String("OR"))
            return FbStatementKind::Merge;
        if (first == QLatin1String("MERGE"))
            return FbStatementKind::Merge;
        return FbStatementKind::Update;
    case isc_info_sql_stmt_delete:
        return FbStatementKind::Delete;
    case isc_info_sql_stmt_exec_procedure:
        return FbStatementKind::ExecProcedure;
    case isc_info_sql_stmt_ddl:
        if (first == QLatin1String("CREATE"))
            return FbStatementKind::Create;
        if (first == QLatin1String("ALTER"))
            return FbStatementKind::Alter;
        if (first == QLatin1String("DROP"))
            return FbStatementKind::Drop;
        return FbStatementKind::OtherDdl;
    case isc_info_sql_stmt_start_trans:
        return FbStatementKind::StartTransaction;
    case isc_info_sql_stmt_commit:
        return FbStatementKind::Commit;
    case isc_info_sql_stmt_rollback:
        return FbStatementKind::Rollback;
    case isc_info_sql_stmt_savepoint:
        return FbStatementKind::Savepoint;
    case isc_info_sql_stmt_set_generator:
        return FbStatementKind::OtherDdl;
    default:
        break;
    }
    if (first == QLatin1String("MERGE"))
        return FbStatementKind::Merge;
    return fbType == 0 ? FbStatementKind::Unknown : FbStatementKind::Other;
}

bool FbStatement::HasCursor() const
{
    return FFbType == isc_info_sql_stmt_select || FFbType == isc_info_sql_stmt_select_for_upd;
}

static QList<FbColumn> ReadColumns(Firebird::IMessageMetadata *meta)
{
    QList<FbColumn> cols;
    Status st;
    const unsigned n = meta->getCount(&st);
    cols.reserve(n);
    for (unsigned i = 0; i < n; ++i) {
        FbColumn c;
        c.Name = QString::fromUtf8(meta->getAlias(&st, i));
        c.Field = QString::fromUtf8(meta->getField(&st, i));
        c.Relation = QString::fromUtf8(meta->getRelation(&st, i));
        if (c.Name.isEmpty())
            c.Name = c.Field;
        c.SqlType = meta->getType(&st, i) & ~1u;
        c.SubType = meta->getSubType(&st, i);
        c.Scale = meta->getScale(&st, i);
        c.Length = meta->getLength(&st, i);
        c.CharSetId = meta->getCharSet(&st, i);
        c.Nullable = meta->isNullable(&st, i);
        c.Offset = meta->getOffset(&st, i);
        c.NullOffset = meta->getNullOffset(&st, i);
        cols.append(c);
    }
    return cols;
}

void FbStatement::Prepare(FbTransaction *transaction, const QString &sql)
{
    Unprepare();
    if (!FConnection || !FConnection->IsOpen())
        throw EFbError(QStringLiteral("Conexão não está aberta!"), {isc_bad_db_handle}, -901);
    if (!transaction || !transaction->IsActive())
        throw EFbError(QStringLiteral("Não foi iniciado a transação!"), {}, 0);
    FSql = sql;
    const FbParsedSql parsed = FbSqlParser::Parse(sql);
    const QByteArray text = FConnection->Charset().Encode(parsed.Text);
    FConnection->Trace(QStringLiteral("FbStatement"), FObjectName, QStringLiteral("Prepare ") + sql);
    try {
        Status st;
        FStatement = FConnection->Attachment()->prepare(&st, transaction->Handle(), unsigned(text.size()),
                                                        text.constData(), unsigned(FConnection->SqlDialect()),
                                                        Firebird::IStatement::PREPARE_PREFETCH_METADATA);
        FFbType = FStatement->getType(&st);

        // Text parameters travel as VARCHAR, so values shorter than a CHAR
        // column need no padding.
        // The statement's own layout is used whenever it can be: a layout of
        // ours makes the engine convert every message.
        Firebird::IMessageMetadata *in = FStatement->getInputMetadata(&st);
        const unsigned nIn = in->getCount(&st);
        bool hasChar = false;
        for (unsigned i = 0; i < nIn; ++i)
            hasChar = hasChar || (in->getType(&st, i) & ~1u) == SQL_TEXT;
        if (hasChar) {
            Ref<Firebird::IMessageMetadata> own(in);
            Ref<Firebird::IMetadataBuilder> builder(in->getBuilder(&st));
            for (unsigned i = 0; i < nIn; ++i)
                if ((in->getType(&st, i) & ~1u) == SQL_TEXT)
                    builder->setType(&st, i, SQL_VARYING);
            FInMeta = builder->getMetadata(&st);
        } else {
            FInMeta = in;
        }
        FOutMeta = FStatement->getOutputMetadata(&st);
        FParams = ReadColumns(FInMeta);
        FColumns = ReadColumns(FOutMeta);
        FInBuffer = QByteArray(int(FInMeta->getMessageLength(&st)), '\0');
        FOutBuffer = QByteArray(int(FOutMeta->getMessageLength(&st)), '\0');
    } catch (const Firebird::FbException &e) {
        Unprepare();
        RaiseFb(e);
    }
    FKind = KindOf(FFbType, sql);
    FParamNames = parsed.Names;
    while (FParamNames.size() < FParams.size())
        FParamNames.append(QString());
    FParamValues = QList<QVariant>(FParams.size());
}

int FbStatement::ParamIndex(const QString &name) const
{
    for (int i = 0; i < FParamNames.size(); ++i)
        if (FParamNames.at(i).compare(name, Qt::CaseInsensitive) == 0)
            return i;
    return -1;
}

void FbStatement::SetParam(int index, const QVariant &value)
{
    if (index < 0 || index >= FParamValues.size())
        throw EFbError(QStringLiteral("Parâmetro %1 não existe no comando!").arg(index + 1), {}, 0);
    FParamValues[index] = value;
}

bool FbStatement::SetParam(const QString &name, const QVariant &value)
{
    bool found = false;
    for (int i = 0; i < FParamNames.size(); ++i)
        if (FParamNames.at(i).compare(name, Qt::CaseInsensitive) == 0) {
            FParamValues[i] = value;
            found = true;
        }
    return found;
}

void FbStatement::ClearParams()
{
    for (QVariant &v : FParamValues)
        v = QVariant();
}

void FbStatement::WriteBlob(FbTransaction *transaction, const QByteArray &data, void *blobId)
{
    Status st;
    Firebird::IBlob *blob = FConnection->Attachment()->createBlob(&st, transaction->Handle(),
                                                                 static_cast<ISC_QUAD *>(blobId), 0, nullptr);
    try {
        qsizetype pos = 0;
        while (pos < data.size()) {
            const unsigned chunk = unsigned(qMin<qsizetype>(data.size() - pos, 32768));
            blob->putSegment(&st, chunk, data.constData() + pos);
            pos += chunk;
        }
        blob->close(&st);
    } catch (...) {
        try {
            Status st2;
            blob->cancel(&st2);
        } catch (...) {
            blob->release();
        }
        throw;
    }
}

void FbStatement::WriteParam(const FbColumn &c, const QVariant &v, unsigned char *buf, FbTransaction *transaction,
                             int index)
{
    short *nullFlag = reinterpret_cast<short *>(buf + c.NullOffset);
    if (v.isNull() || !v.isValid()) {
        *nullFlag = -1;
        return;
    }
    *nullFlag = 0;
    unsigned char *p = buf + c.Offset;
    const QString &name = FParamNames.at(index);
    switch (c.SqlType) {
    case SQL_VARYING:
    case SQL_TEXT: {
        if (v.typeId() == QMetaType::QString) {
            // Plain ASCII is the same in every character set: straight in.
            const QString &text = *static_cast<const QString *>(v.constData());
            const qsizetype n = text.size();
            if (unsigned(n) <= c.Length) {
                const QChar *chars = text.constData();
                qsizetype i = 0;
                while (i < n && chars[i].unicode() < 0x80) {
                    p[2 + i] = static_cast<unsigned char>(chars[i].unicode());
                    ++i;
                }
                if (i == n) {
                    const quint16 len = quint16(n);
                    std::memcpy(p, &len, 2);
                    break;
                }
            }
        }
        QByteArray bytes;
        if (v.typeId() == QMetaType::QByteArray)
            bytes = v.toByteArray();
        else if (v.typeId() == QMetaType::QDateTime)
            bytes = v.toDateTime().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss.zzz")).toLatin1();
        else if (v.typeId() == QMetaType::Bool)
            bytes = v.toBool() ? "S" : "N";
        else
            bytes = FConnection->Charset().Encode(v.toString());
        if (unsigned(bytes.size()) > c.Length)
            RaiseParam(name, index,
                       QStringLiteral("valor maior que o tamanho do campo (%1 bytes, máximo %2)")
                           .arg(bytes.size())
                           .arg(c.Length));
        const quint16 len = quint16(bytes.size());
        std::memcpy(p, &len, 2);
        std::memcpy(p + 2, bytes.constData(), size_t(len));
        break;
    }
    case SQL_SHORT: {
        const qint64 x = ToScaled(v, c.Scale, name, index);
        if (x < -32768 || x > 32767)
            RaiseParam(name, index, QStringLiteral("valor fora do limite"));
        const qint16 s = qint16(x);
        std::memcpy(p, &s, 2);
        break;
    }
    case SQL_LONG: {
        const qint64 x = ToScaled(v, c.Scale, name, index);
        if (x < INT_MIN || x > INT_MAX)
            RaiseParam(name, index, QStringLiteral("valor fora do limite"));
        const qint32 s = qint32(x);
        std::memcpy(p, &s, 4);
        break;
    }
    case SQL_INT64: {
        const qint64 x = ToScaled(v, c.Scale, name, index);
        std::memcpy(p, &x, 8);
        break;
    }
    case SQL_FLOAT: {
        bool ok = true;
        const float f = v.metaType() == QMetaType::fromType<TDecimal>() ? float(v.value<TDecimal>().ToDouble())
                                                                         : v.toFloat(&ok);
        if (!ok)
            RaiseParam(name, index, QStringLiteral("valor numérico inválido: ") + v.toString());
        std::memcpy(p, &f, 4);
        break;
    }
    case SQL_DOUBLE:
    case SQL_D_FLOAT: {
        bool ok = true;
        const double d = v.metaType() == QMetaType::fromType<TDecimal>() ? v.value<TDecimal>().ToDouble()
                                                                          : v.toDouble(&ok);
        if (!ok)
            RaiseParam(name, index, QStringLiteral("valor numérico inválido: ") + v.toString());
        std::memcpy(p, &d, 8);
        break;
    }
    case SQL_TIMESTAMP: {
        const QDateTime dt = ToDateTime(v);
        if (!dt.isValid())
            RaiseParam(name, index, QStringLiteral("data/hora inválida: ") + v.toString());
        const ISC_TIMESTAMP ts{EncodeDate(dt.date()), EncodeTime(dt.time())};
        std::memcpy(p, &ts, sizeof ts);
        break;
    }
    case SQL_TYPE_DATE: {
        const QDate d = v.typeId() == QMetaType::QDate ? v.toDate() : ToDateTime(v).date();
        if (!d.isValid())
            RaiseParam(name, index, QStringLiteral("data inválida: ") + v.toString());
        const ISC_DATE x = EncodeDate(d);
        std::memcpy(p, &x, sizeof x);
        break;
    }
    case SQL_TYPE_TIME: {
        QTime t = v.typeId() == QMetaType::QTime ? v.toTime() : ToDateTime(v).time();
        if (v.typeId() == QMetaType::QString && !t.isValid())
            t = QTime::fromString(v.toString().trimmed(), Qt::ISODateWithMs);
        if (!t.isValid())
            RaiseParam(name, index, QStringLiteral("hora inválida: ") + v.toString());
        const ISC_TIME x = EncodeTime(t);
        std::memcpy(p, &x, sizeof x);
        break;
    }
    case SQL_BOOLEAN: {
        bool b;
        if (v.typeId() == QMetaType::QString) {
            const QString s = v.toString().trimmed().toUpper();
            b = s == QLatin1String("S") || s == QLatin1String("T") || s == QLatin1String("TRUE") || s == QLatin1String("1");
        } else {
            b = v.toBool();
        }
        const FB_BOOLEAN x = b ? FB_TRUE : FB_FALSE;
        std::memcpy(p, &x, sizeof x);
        break;
    }
    case SQL_BLOB: {
        QByteArray bytes;
        if (v.typeId() == QMetaType::QByteArray)
            bytes = v.toByteArray();
        else
            bytes = FConnection->Charset().Encode(v.toString());
        WriteBlob(transaction, bytes, p);
        break;
    }
    case SQL_NULL:
        break; // only the flag matters ("? is null")
    default:
        RaiseParam(name, index, QStringLiteral("tipo de dado não suportado (%1)").arg(c.SqlType));
    }
}

void FbStatement::BuildInputBuffer(FbTransaction *transaction)
{
    unsigned char *buf = reinterpret_cast<unsigned char *>(FInBuffer.data());
    for (int i = 0; i < FParams.size(); ++i)
        WriteParam(FParams.at(i), FParamValues.at(i), buf, transaction, i);
}

void FbStatement::TraceExecute(const QString &action) const
{
    if (!FConnection || !FConnection->TraceHook())
        return;
    QString msg = action + QLatin1Char(' ') + FSql;
    for (int i = 0; i < FParams.size(); ++i) {
        const QString &name = FParamNames.value(i);
        const QString label = name.isEmpty() ? QString::number(i + 1) : name;
        QString value;
        if (FbIsSecretName(name))
            value = QStringLiteral("***");
        else if (FParamValues.at(i).isNull())
            value = QStringLiteral("<NULL>");
        else if (FParamValues.at(i).typeId() == QMetaType::QByteArray)
            value = QStringLiteral("<BLOB %1 bytes>").arg(FParamValues.at(i).toByteArray().size());
        else
            value = FParamValues.at(i).toString();
        msg += QStringLiteral("\n  %1=%2").arg(label, value);
    }
    FConnection->Trace(QStringLiteral("FbStatement"), FObjectName, msg);
}

void FbStatement::Execute(FbTransaction *transaction)
{
    if (!FStatement)
        throw EFbError(QStringLiteral("Comando não preparado!"), {}, 0);
    if (!transaction || !transaction->IsActive())
        throw EFbError(QStringLiteral("Não foi iniciado a transação!"), {}, 0);
    if (HasCursor()) { // a SELECT run for its effects: open and drop the cursor
        Open(transaction);
        CloseCursor();
        return;
    }
    CloseCursor();
    TraceExecute(QStringLiteral("Execute"));
    try {
        BuildInputBuffer(transaction);
        Status st;
        const bool outputs = !FColumns.isEmpty();
        FStatement->execute(&st, transaction->Handle(), FInMeta, FInBuffer.data(), outputs ? FOutMeta : nullptr,
                            outputs ? FOutBuffer.data() : nullptr);
        FCursorTransaction = transaction;
        FPendingRow = outputs;
        FEof = !outputs;
    } catch (const Firebird::FbException &e) {
        RaiseFb(e);
    }
}

void FbStatement::Open(FbTransaction *transaction)
{
    if (!FStatement)
        throw EFbError(QStringLiteral("Comando não preparado!"), {}, 0);
    if (!transaction || !transaction->IsActive())
        throw EFbError(QStringLiteral("Não foi iniciado a transação!"), {}, 0);
    if (!HasCursor()) {
        Execute(transaction);
        return;
    }
    CloseCursor();
    TraceExecute(QStringLiteral("Open"));
    try {
        BuildInputBuffer(transaction);
        Status st;
        FResultSet = FStatement->openCursor(&st, transaction->Handle(), FInMeta, FInBuffer.data(), FOutMeta, 0);
    } catch (const Firebird::FbException &e) {
        RaiseFb(e);
    }
    FCursorTransaction = transaction;
    transaction->AddCursor(this);
    FEof = false;
}

bool FbStatement::Fetch()
{
    FHasRow = false;
    if (FPendingRow) {
        FPendingRow = false;
        FHasRow = true;
        return true;
    }
    if (!FResultSet) {
        FEof = true;
        return false;
    }
    try {
        if (!FFetchStatus)
            FFetchStatus = std::make_unique<Status>();
        if (FResultSet->fetchNext(&*FFetchStatus, FOutBuffer.data()) == Firebird::IStatus::RESULT_OK) {
            FHasRow = true;
            return true;
        }
    } catch (const Firebird::FbException &e) {
        CloseCursor();
        RaiseFb(e);
    }
    CloseCursor();
    FEof = true;
    return false;
}

void FbStatement::CloseCursor() noexcept
{
    FPendingRow = false;
    if (FResultSet) {
        try {
            Status st;
            FResultSet->close(&st);
        } catch (...) {
            FResultSet->release();
        }
        FResultSet = nullptr;
        if (FCursorTransaction)
            FCursorTransaction->RemoveCursor(this);
    }
    FEof = true;
}

void FbStatement::TransactionEnding()
{
    std::exception_ptr failure;
    if (FCursorEnding) {
        try {
            FCursorEnding();
        } catch (...) {
            failure = std::current_exception();
        }
    }
    const bool keepRow = FHasRow && !failure;
    CloseCursor();
    FHasRow = keepRow; // the values already fetched stay readable
    if (failure)
        std::rethrow_exception(failure);
}

qint64 FbStatement::ExecuteArray(FbTransaction *transaction, const QList<QVariantList> &rows,
                                 qint64 *executed)
{
    qint64 done = 0;
    if (executed)
        *executed = 0;
    if (!FStatement)
        throw EFbError(QStringLiteral("Comando não preparado!"), {}, 0);
    if (!transaction || !transaction->IsActive())
        throw EFbError(QStringLiteral("Não foi iniciado a transação!"), {}, 0);
    const auto count = [&] {
        ++done;
        if (executed)
            *executed = done;
    };
    if (HasCursor() || !FColumns.isEmpty()) {
        // Rows come back: each execution goes the ordinary way.
        for (const QVariantList &row : rows) {
            for (int i = 0; i < row.size() && i < FParamValues.size(); ++i)
                FParamValues[i] = row.at(i);
            Execute(transaction);
            count();
        }
        return done;
    }
    CloseCursor();
    FCursorTransaction = transaction;
    unsigned char *buf = reinterpret_cast<unsigned char *>(FInBuffer.data());
    const bool traced = FConnection && FConnection->TraceHook();
    const int params = int(FParams.size());
    Status st;
    for (const QVariantList &row : rows) {
        const int given = qMin(int(row.size()), params);
        if (traced) {
            for (int i = 0; i < given; ++i)
                FParamValues[i] = row.at(i);
            TraceExecute(QStringLiteral("Execute"));
        }
        // A row with fewer values keeps the earlier values of the rest.
        for (int i = 0; i < params; ++i)
            WriteParam(FParams.at(i), i < given ? row.at(i) : FParamValues.at(i), buf, transaction, i);
        try {
            FStatement->execute(&st, transaction->Handle(), FInMeta, buf, nullptr, nullptr);
        } catch (const Firebird::FbException &e) {
            RaiseFb(e);
        }
        count();
    }
    if (!rows.isEmpty()) {
        const QVariantList &last = rows.constLast();
        for (int i = 0; i < qMin(int(last.size()), params); ++i)
            FParamValues[i] = last.at(i);
    }
    return done;
}

int FbStatement::ColumnIndex(const QString &name) const
{
    for (int i = 0; i < FColumns.size(); ++i)
        if (FColumns.at(i).Name.compare(name, Qt::CaseInsensitive) == 0)
            return i;
    return -1;
}

bool FbStatement::IsNull(int index) const
{
    if (!FHasRow)
        return true;
    const FbColumn &c = FColumns.at(index);
    short flag;
    std::memcpy(&flag, FOutBuffer.constData() + c.NullOffset, 2);
    return flag != 0;
}

QVariant FbStatement::Value(int index) const
{
    if (index < 0 || index >= FColumns.size())
        throw EFbError(QStringLiteral("Coluna %1 não existe no resultado!").arg(index), {}, 0);
    if (IsNull(index))
        return QVariant();
    return ReadValue(FColumns.at(index), reinterpret_cast<const unsigned char *>(FOutBuffer.constData()));
}

QVariant FbStatement::Value(const QString &name) const
{
    const int i = ColumnIndex(name);
    if (i < 0)
        throw EFbError(QStringLiteral("Coluna '%1' não encontrada!").arg(name), {}, 0);
    return Value(i);
}

QByteArray FbStatement::ReadBlob(const void *blobId) const
{
    QByteArray out;
    if (!FCursorTransaction || !FCursorTransaction->IsActive())
        throw EFbError(QStringLiteral("Não foi iniciado a transação!"), {}, 0);
    try {
        Status st;
        ISC_QUAD id;
        std::memcpy(&id, blobId, sizeof id);
        Firebird::IBlob *blob = FConnection->Attachment()->openBlob(&st, FCursorTransaction->Handle(), &id, 0, nullptr);
        char chunk[32768];
        for (;;) {
            unsigned got = 0;
            const int r = blob->getSegment(&st, sizeof chunk, chunk, &got);
            if (r == Firebird::IStatus::RESULT_OK || r == Firebird::IStatus::RESULT_SEGMENT)
                out.append(chunk, got);
            else
                break;
        }
        blob->close(&st);
    } catch (const Firebird::FbException &e) {
        RaiseFb(e);
    }
    return out;
}

QVariant FbStatement::ReadValue(const FbColumn &c, const unsigned char *buf) const
{
    const unsigned char *p = buf + c.Offset;
    switch (c.SqlType) {
    case SQL_TEXT: {
        if (c.CharSetId == kCharsetOctets)
            return QByteArray(reinterpret_cast<const char *>(p), c.Length);
        return RightTrimmed(FConnection->Charset().Decode(reinterpret_cast<const char *>(p), c.Length));
    }
    case SQL_VARYING: {
        quint16 len;
        std::memcpy(&len, p, 2);
        if (c.CharSetId == kCharsetOctets)
            return QByteArray(reinterpret_cast<const char *>(p + 2), len);
        return RightTrimmed(FConnection->Charset().Decode(reinterpret_cast<const char *>(p + 2), len));
    }
    case SQL_SHORT: {
        qint16 x;
        std::memcpy(&x, p, 2);
        if (c.Scale < 0)
            return QVariant::fromValue(TDecimal(x, -c.Scale));
        return int(x);
    }
    case SQL_LONG: {
        qint32 x;
        std::memcpy(&x, p, 4);
        if (c.Scale < 0)
            return QVariant::fromValue(TDecimal(x, -c.Scale));
        return int(x);
    }
    case SQL_INT64: {
        qint64 x;
        std::memcpy(&x, p, 8);
        if (c.Scale < 0)
            return QVariant::fromValue(TDecimal(x, -c.Scale));
        return qlonglong(x);
    }
    case SQL_FLOAT: {
        float f;
        std::memcpy(&f, p, 4);
        return double(f);
    }
    case SQL_DOUBLE:
    case SQL_D_FLOAT: {
        double d;
        std::memcpy(&d, p, 8);
        return d;
    }
    case SQL_TIMESTAMP: {
        ISC_TIMESTAMP ts;
        std::memcpy(&ts, p, sizeof ts);
        return QDateTime(DecodeDate(ts.timestamp_date), DecodeTime(ts.timestamp_time));
    }
    case SQL_TYPE_DATE: {
        ISC_DATE d;
        std::memcpy(&d, p, sizeof d);
        return DecodeDate(d);
    }
    case SQL_TYPE_TIME: {
        ISC_TIME t;
        std::memcpy(&t, p, sizeof t);
        return DecodeTime(t);
    }
    case SQL_BOOLEAN:
        return *p != 0;
    case SQL_BLOB: {
        const QByteArray bytes = ReadBlob(p);
        if (c.SubType == 1)
            return FConnection->Charset().Decode(bytes);
        return bytes;
    }
    case SQL_NULL:
        return QVariant();
    default:
        throw EFbError(QStringLiteral("Tipo de coluna não suportado (%1) em %2").arg(c.SqlType).arg(c.Name), {}, 0);
    }
}

qint64 FbStatement::RowsAffected() const
{
    if (!FStatement)
        return 0;
    try {
        Status st;
        return qint64(FStatement->getAffectedRecords(&st));
    } catch (...) {
        return -1;
    }
}
