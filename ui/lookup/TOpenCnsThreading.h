#pragma once
// Opens the queries of a report on a worker thread, so that the report
// viewer keeps painting its "please wait" screen meanwhile.
//
// The caller creates the thread (not started), hands it the connection
// data, the queries (SQL set) and one report dataset per query at the same
// position, the two callbacks, and starts it. The worker opens a private
// attachment of its own (never the per-thread default database) with a
// read-only transaction, runs every pre-statement of every query first,
// then opens each query and copies its rows into its report dataset, which
// is left read-only. In every case the queries are unbound and closed, the
// attachment is dropped and exactly one callback runs on the main thread:
// Finish after success, FinishError after a failure (FError and FErrorMsg
// then tell what happened; the error also went to the error reporter,
// never to a dialog). The thread object deletes itself afterwards.
//
// The caller must not touch the queries or datasets before a callback ran;
// both stay the caller's, and usable on the main thread afterwards.
//
// A query's pre-statement is written inside its SQL between
// "/*<executar_antes>" and "</executar_antes>*/"; a query whose SQL is
// blank is skipped and its dataset left as it was.

#include "core/data/TConexao.h"

#include <QList>
#include <QString>
#include <QThread>

#include <functional>

class TAbsQuery;
class TAbsRelDataset;

using TOpenCnsThreadingFinish = std::function<void()>;

class TOpenCnsThreading : public QThread
{
public:
    explicit TOpenCnsThreading(QObject *parent = nullptr);
    ~TOpenCnsThreading() override;

    TConexao FConexao;
    QList<TAbsQuery *> FListaOpen;
    QList<TAbsRelDataset *> FListaDataSet;
    TOpenCnsThreadingFinish FFinish;
    TOpenCnsThreadingFinish FFinishError;
    bool FError = false;
    QString FErrorMsg;

    // The callbacks, on the main thread.
    void Finish();
    void FinishError();

    // The pre-statement of a query's SQL; empty when it has none.
    static QString PreComando(const QString &pSQL);

protected:
    void run() override;

private:
    void Execute();
};
