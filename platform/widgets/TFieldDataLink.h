#pragma once
// The tie of a data-aware control to one field: (data source, field name).
// The data source is any object that names a dataset (a dataset itself, or
// a controller's data source once its resolver is installed). The link
// follows the dataset's notifications and tells its control when to re-read
// the value and when the editing state changed.

#include "platform/dataset/TDataSet.h"

#include <QPointer>
#include <QString>

#include <functional>

class QObject;
class TDataSet;
class TField;

class TFieldDataLink : public TDataSetObserver
{
public:
    TFieldDataLink() = default;
    ~TFieldDataLink() override;
    TFieldDataLink(const TFieldDataLink &) = delete;
    TFieldDataLink &operator=(const TFieldDataLink &) = delete;

    QObject *DataSource() const { return FDataSource.data(); }
    void SetDataSource(QObject *pDataSource);
    const QString &FieldName() const { return FFieldName; }
    void SetFieldName(const QString &pFieldName);

    TDataSet *DataSet() const { return FDataSet.data(); }
    // The bound field of the open dataset; nullptr otherwise.
    TField *Field() const;
    bool Active() const;
    // The dataset is editing or inserting.
    bool Editing() const;
    // A value may be typed: the dataset is open and the field not read-only.
    bool CanModify() const;
    // Puts the dataset into edit mode when it browses; true when it edits.
    bool Edit();
    // Follows the data source again (its dataset may have been swapped).
    void Religar();

    // The value or the row changed: re-read. The state changed: recheck
    // read-only. The field asked for the focus.
    std::function<void()> OnDataChange;
    std::function<void()> OnStateChange;
    std::function<void()> OnFocusControl;

    // How a data source object names its dataset. By default a dataset is
    // its own data source; the controllers' data sources install theirs.
    static std::function<TDataSet *(QObject *pDataSource)> &ResolverDataSet();

    void DataSetEvent(TDataSet &dataSet, const TDataEventInfo &info) override;

private:
    void Soltar();
    void Avisar(const std::function<void()> &pHandler) const;

    QPointer<QObject> FDataSource;
    QPointer<TDataSet> FDataSet;
    QString FFieldName;
};
