#pragma once
// The general in-memory table of the data layer: query controllers,
// selection lists, lookup dialogs, loaders and every record controller's
// row-status dataset sit on it. It never keeps a change log, and it tells
// listeners after each post and each change of index.

#include "platform/dataset/TMemTable.h"

#include <functional>

class TAbsMemDataSet;

using TOnAfterPOst = std::function<void(TAbsMemDataSet &)>;
using TOnIndexChange = std::function<void(TAbsMemDataSet &)>;

class TAbsMemDataSet : public TMemTable
{
public:
    explicit TAbsMemDataSet(QObject *owner = nullptr);
    ~TAbsMemDataSet() override;

    // Creates the table from its definitions with the change log off.
    void CreateDataSet() override;

    // Adds the index and makes it current, then tells the index listeners.
    // pFieldsDescrescente lists fields sorted descending even when
    // pDecrescente is false. An index of the same name is replaced.
    void IndexAdd(const QString &pName, const QString &pFields, bool pDecrescente,
                  const QString &pFieldsDescrescente);
    // nullptr when the table has no index of that name.
    const TIndexDef *IndexFind(const QString &pIndexName) const;
    // Natural order again, no index left; the listeners are told even when
    // there was none.
    void ClearIndex();

    // Float kinds take the precision; BCD kinds only while the table is
    // closed (silently unchanged while open); any other kind raises
    // TExceptionErroInterno. An unknown name raises the field lookup error.
    void SetPrecision(const QString &pFieldName, int pPrecision);

    // A listener that is empty is ignored; there is no removal.
    void AddAfterPost(const TOnAfterPOst &pEvent);
    void AddEventIndex(const TOnIndexChange &pEvent);

    // Turning the filter on moves to the first row when there is one.
    void SetFiltered(bool value) override;

protected:
    // The AfterPost event, then every after-post listener in registration
    // order; a listener's exception is swallowed and the next one runs.
    void DoAfterPost() override;

private:
    void NotifyIndexChange();

    QList<TOnAfterPOst> FListAfterPost;
    QList<TOnIndexChange> FListIndex;
};
