#pragma once
// A prepared statement with named (":NAME") or positional ("?") parameters,
// typed result columns and blobs. Values travel as QVariant (a null QVariant
// is SQL NULL):
//   CHAR/VARCHAR       QString, trailing blanks trimmed (OCTETS: QByteArray)
//   SMALLINT/INTEGER   int;  BIGINT qlonglong
//   NUMERIC/DECIMAL    TDecimal when scaled (exact), else the integer above
//   FLOAT/DOUBLE       double
//   TIMESTAMP          QDateTime (local);  DATE QDate;  TIME QTime
//   BOOLEAN            bool
//   BLOB SUB_TYPE TEXT QString;  other blobs QByteArray
// Firebird 3 has no batch interface: running one statement for many rows is
// one Execute per row inside the caller's transaction (see ExecuteArray).

#include "platform/db/FbConnection.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <functional>
#include <memory>

namespace Firebird {
class IStatement;
class IResultSet;
class IMessageMetadata;
}
class FbTransaction;
namespace qsfb {
class Status;
}

enum class FbStatementKind
{
    Unknown,
    Select,
    SelectForUpdate,
    Insert,
    Update,
    Delete,
    Merge,           // MERGE and UPDATE OR INSERT
    ExecProcedure,   // EXECUTE PROCEDURE
    ExecuteBlock,
    Create,
    Alter,
    Drop,
    OtherDdl,        // RECREATE, COMMENT, GRANT, REVOKE, SET GENERATOR ...
    StartTransaction,
    Commit,
    Rollback,
    Savepoint,
    Other,
};

struct FbColumn
{
    QString Name;      // alias as the statement names the column
    QString Field;     // underlying column name, when any
    QString Relation;  // underlying table, when any
    unsigned SqlType = 0; // SQL_* without the nullable bit
    int SubType = 0;
    int Scale = 0;
    unsigned Length = 0;  // bytes in the message
    unsigned CharSetId = 0;
    bool Nullable = true;
    unsigned Offset = 0;
    unsigned NullOffset = 0;
};

class FbStatement : public FbConnectionClient
{
public:
    explicit FbStatement(FbConnection *connection = nullptr);
    ~FbStatement() override;
    FbStatement(const FbStatement &) = delete;
    FbStatement &operator=(const FbStatement &) = delete;

    void SetConnection(FbConnection *connection);
    FbConnection *Connection() const { return FConnection; }
    // Shown by the trace hook as the object name.
    void SetObjectName(const QString &name) { FObjectName = name; }

    // Parses the text for parameters and prepares it in the transaction.
    void Prepare(FbTransaction *transaction, const QString &sql);
    void Unprepare() noexcept;
    bool IsPrepared() const { return FStatement != nullptr; }
    const QString &Sql() const { return FSql; }
    FbStatementKind Kind() const { return FKind; }
    // True when the server runs the statement as a cursor (SELECT, selectable
    // procedures and EXECUTE BLOCK that suspends).
    bool HasCursor() const;
    // The statement gives result columns (cursor or one output row).
    bool ReturnsRows() const { return !FColumns.isEmpty(); }

    // Parameters, in text order. Several occurrences of one name are several
    // positions sharing that name; SetParam by name sets all of them.
    int ParamCount() const { return int(FParams.size()); }
    const QStringList &ParamNames() const { return FParamNames; }
    int ParamIndex(const QString &name) const;
    const FbColumn &ParamInfo(int index) const { return FParams.at(index); }
    void SetParam(int index, const QVariant &value);
    bool SetParam(const QString &name, const QVariant &value);
    QVariant Param(int index) const { return FParamValues.value(index); }
    void ClearParams();

    // Runs the statement. A statement with output columns but no cursor
    // (EXECUTE PROCEDURE with returns, INSERT ... RETURNING) leaves its one
    // row ready for Fetch.
    void Execute(FbTransaction *transaction);
    // Opens the cursor of a row-returning statement (or executes one without
    // cursor, see Execute); rows come with Fetch.
    void Open(FbTransaction *transaction);
    // The next row into the current values; false at the end.
    bool Fetch();
    void CloseCursor() noexcept;
    bool IsOpen() const { return FResultSet != nullptr || FPendingRow; }
    bool Eof() const { return FEof; }
    // Runs the prepared statement once per row of values (by position), in
    // the caller's transaction; stops at the first failure, which is raised.
    // Each value is converted once, straight into the message. Returns the
    // rows executed; executed (when given) counts them also on a failure.
    qint64 ExecuteArray(FbTransaction *transaction, const QList<QVariantList> &rows,
                        qint64 *executed = nullptr);

    int ColumnCount() const { return int(FColumns.size()); }
    const FbColumn &Column(int index) const { return FColumns.at(index); }
    int ColumnIndex(const QString &name) const;
    QVariant Value(int index) const;
    QVariant Value(const QString &name) const;
    bool IsNull(int index) const;
    // The message of the row last fetched, for callers that decode the
    // columns themselves (Column(i).Offset and NullOffset); null before any.
    const unsigned char *RowBuffer() const
    {
        return FHasRow ? reinterpret_cast<const unsigned char *>(FOutBuffer.constData()) : nullptr;
    }
    // Rows changed by the last execute (insert, update, delete).
    qint64 RowsAffected() const;

    void ConnectionClosing() noexcept override;

    // Before the transaction that holds an open cursor ends, the cursor is
    // closed. A handler set here runs first (e.g. to keep every remaining row).
    void SetCursorEndingHandler(std::function<void()> handler) { FCursorEnding = std::move(handler); }
    // Called by FbTransaction. The cursor is closed in any case; a failure of
    // the handler is raised afterwards.
    void TransactionEnding();

private:
    void BuildInputBuffer(FbTransaction *transaction);
    void WriteParam(const FbColumn &column, const QVariant &value, unsigned char *buffer,
                    FbTransaction *transaction, int index);
    QVariant ReadValue(const FbColumn &column, const unsigned char *buffer) const;
    QByteArray ReadBlob(const void *blobId) const;
    void WriteBlob(FbTransaction *transaction, const QByteArray &data, void *blobId);
    void TraceExecute(const QString &action) const;
    void Detach() noexcept;
    static FbStatementKind KindOf(unsigned fbType, const QString &sql);

    FbConnection *FConnection = nullptr;
    FbTransaction *FCursorTransaction = nullptr;
    Firebird::IStatement *FStatement = nullptr;
    Firebird::IResultSet *FResultSet = nullptr;
    Firebird::IMessageMetadata *FInMeta = nullptr;
    Firebird::IMessageMetadata *FOutMeta = nullptr;
    QString FSql;
    QString FObjectName;
    FbStatementKind FKind = FbStatementKind::Unknown;
    unsigned FFbType = 0;
    QList<FbColumn> FParams;
    QStringList FParamNames;
    QList<QVariant> FParamValues;
    QList<FbColumn> FColumns;
    QByteArray FInBuffer;
    QByteArray FOutBuffer;
    bool FPendingRow = false;
    bool FHasRow = false;
    bool FEof = true;
    std::function<void()> FCursorEnding;
    // One status object for every fetch of the statement: a new one per row
    // would cost an allocation each.
    std::unique_ptr<qsfb::Status> FFetchStatus;
};
