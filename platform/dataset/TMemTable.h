#pragma once
// A table held only in memory: created from its field definitions, filled
// by the program, copied from other datasets and saved to / loaded from a
// stream. Closing it discards its rows.

#include "platform/dataset/TDataSet.h"

class QIODevice;

enum TCopyOption : int
{
    coStructure = 1, // take the source's field definitions
    coAppend = 2,    // keep the rows already here
    coRestart = 4,   // copy from the source's first row, not its current one
};

class TMemTable : public TDataSet
{
public:
    explicit TMemTable(QObject *owner = nullptr);
    ~TMemTable() override;

    // Opens an empty table with the current field definitions.
    virtual void CreateDataSet();
    // Removes every row, hidden ones included; the table stays open.
    virtual void EmptyDataSet();

    // Change log: while on, posts and deletes are counted until merged.
    bool LogChanges() const { return FLogChanges; }
    void SetLogChanges(bool value) { FLogChanges = value; }
    int ChangeCount() const { return FChangeCount; }
    void MergeChangeLog() { FChangeCount = 0; }

    // Copies the rows of source from its current row (or its first with
    // coRestart) to its end, matching fields by name; the source ends past
    // its last row. coStructure takes the source's field definitions (the
    // table is re-created, and keeps its rows only with coAppend when the
    // structure is unchanged). Hidden rows of the source are not copied.
    void CopyDataSet(TDataSet &source, int options = coAppend);
    // Copies every stored row of another memory table, hidden rows included,
    // with its definitions: the cheap way to clone a table.
    void CopyFrom(const TMemTable &source);

    // Definitions and every stored row (hidden ones too). Raises
    // EDatabaseError when the table is closed or the device fails.
    void SaveToStream(QIODevice &device) const;
    // Replaces definitions and rows; on a damaged or foreign stream raises
    // EDatabaseError and leaves the table as it was.
    void LoadFromStream(QIODevice &device);
    void SaveToFile(const QString &fileName) const;
    void LoadFromFile(const QString &fileName);

protected:
    void RowChanged() override;

private:
    bool FLogChanges = true;
    int FChangeCount = 0;
};
