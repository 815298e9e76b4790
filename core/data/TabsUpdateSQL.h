#pragma once
// The update object of a dataset: the statements that write its changes and
// the one that reads a written row back (RefreshSQL). With a refresh text the
// attached dataset refreshes every written row.

#include <QObject>
#include <QStringList>

class TFbQuery;

class TabsUpdateSQL : public QObject
{
public:
    explicit TabsUpdateSQL(QObject *owner = nullptr) : QObject(owner) {}

    QStringList InsertSQL, ModifySQL, DeleteSQL;

    // Attaches to a dataset (nullptr detaches).
    void AttachTo(TFbQuery *dataSet);
    TFbQuery *DataSet() const { return FDataSet; }

    // Reading or writing the refresh text sets the attached dataset's refresh
    // mode to rmAll, as the text is meant to be used.
    QStringList RefreshSQL();
    void SetRefreshSQL(const QStringList &lines);
    const QStringList &FetchRowSQL() const { return FFetchRowSQL; }

private:
    void ApplyRefreshMode();

    TFbQuery *FDataSet = nullptr;
    QStringList FFetchRowSQL;
};
