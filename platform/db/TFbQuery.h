#pragma once
// A dataset over one SQL statement of an FbConnection, run in an
// FbTransaction: our stand-in for the toolkit's query component. Rows come
// from the server in batches of FetchSize as the cursor moves on; before the
// transaction that holds the cursor ends, every remaining row is fetched, so
// a committed query never loses rows. When that fetch fails, the query is
// closed and the commit or rollback raises the failure.
//
// Parameters are created from the SQL text when it changes (":NAME" and "?"),
// by name (one entry per distinct name) or by position (one entry per
// marker). Changing the text unprepares the statement.

#include "platform/dataset/TDataSet.h"
#include "platform/db/FbStatement.h"
#include "platform/db/TFbParams.h"

#include <QStringList>

#include <memory>

class FbConnection;
class FbTransaction;

// When the row of a posted change is read back from the server.
enum class TFbRefreshMode
{
    rmManual,
    rmOnDemand,
    rmAll,
};

enum class TFbParamBindMode
{
    pbByName,
    pbByNumber,
};

class TFbQuery : public TDataSet
{
public:
    explicit TFbQuery(QObject *owner = nullptr);
    ~TFbQuery() override;

    void SetConnection(FbConnection *connection);
    FbConnection *Connection() const { return FConnection; }
    void SetTransaction(FbTransaction *transaction) { FTransaction = transaction; }
    FbTransaction *Transaction() const { return FTransaction; }

    // The command text, line by line.
    const QStringList &CommandText() const { return FCommandText; }
    QString CommandTextString() const { return FCommandText.join(QLatin1Char('\n')); }
    void SetCommandText(const QStringList &lines);

    TFbParams &Params() { return FParams; }
    TFbParam &ParamByName(const QString &name) { return FParams.ParamByName(name); }
    TFbParamBindMode ParamBindMode() const { return FBindMode; }
    void SetParamBindMode(TFbParamBindMode mode);

    int FetchSize() const { return FFetchSize; }
    void SetFetchSize(int rows) { FFetchSize = rows > 0 ? rows : 1; }
    TFbRefreshMode RefreshMode() const { return FRefreshMode; }
    void SetRefreshMode(TFbRefreshMode mode) { FRefreshMode = mode; }

    void Prepare();
    void Unprepare() noexcept;
    bool Prepared() const { return FStatement.IsPrepared(); }
    // The statement's kind after prepare (Unknown before).
    FbStatementKind CommandKind() const { return FStatement.Kind(); }
    // The prepared statement gives rows (cursor or output row).
    bool ReturnsRows() const { return FStatement.ReturnsRows(); }

    // Opens the result (a row-returning statement).
    void OpenCursorQuery() { Open(); }
    // Runs a statement that returns no rows (prepare when needed).
    void Execute();
    qint64 RowsAffected() const { return FRowsAffected; }
    // Array execution: the prepared statement runs once per row of values
    // (by position) in the current transaction. Firebird 3 has no batch
    // interface, so this is the loop done once, without re-preparing or
    // rebuilding parameters between rows. Stops at the first failure.
    // RowsAffected then tells how many rows were executed.
    void ExecuteArray(const QList<QVariantList> &rows);

    // Loads the field definitions from the prepared statement's columns.
    void LoadFieldDefs();

    // The underlying statement (for the data layer's own use).
    FbStatement &Statement() { return FStatement; }

protected:
    void InternalOpen() override;
    bool FetchMoreRows() override;
    void InternalClose() override;

private:
    void RebuildParams();
    void BindParams();
    void FetchAllPending();
    void StoreFetchedRow();
    bool DecodeColumn(TRowStore::TWriter &row, int column, const FbColumn &c, const unsigned char *data);
    void CheckReady() const;

    FbConnection *FConnection = nullptr;
    FbTransaction *FTransaction = nullptr;
    FbStatement FStatement;
    QStringList FCommandText;
    TFbParams FParams;
    TFbParamBindMode FBindMode = TFbParamBindMode::pbByName;
    int FFetchSize = 500;
    TFbRefreshMode FRefreshMode = TFbRefreshMode::rmOnDemand;
    bool FCursorOpen = false;
    qint64 FRowsAffected = 0;
    QList<bool> FDecodeInPlace; // per column, decided at the first row
};
