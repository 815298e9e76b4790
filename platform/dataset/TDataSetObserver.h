#pragma once
// What a dataset tells the controls and grid models that follow it. They
// register with TDataSet::AddObserver; nothing here knows about widgets.

class TDataSet;
class TField;

enum class TDataEvent : int
{
    ActiveChanged,   // opened or closed
    DataSetChange,   // rows replaced wholesale (open, filter, index, empty, load, restore)
    DataSetScroll,   // the cursor moved to another row
    StateChange,     // browse / edit / insert changed
    RecordChange,    // the current record's buffer changed (cancel, post)
    FieldChange,     // Field changed its value in the edit buffer
    RowInserted,     // a row appeared at Row of the visible rows
    RowRemoved,      // the row at Row of the visible rows went away
    RowChanged,      // the row at Row was rewritten in place
    LayoutChange,    // fields or their display properties changed
    FocusControl,    // the control bound to Field should take the focus
    Destroying,      // the dataset is being destroyed: drop every pointer to it
};

struct TDataEventInfo
{
    TDataEvent Event;
    int Row = -1;             // visible row (0-based) for Row* events
    TField *Field = nullptr;  // for FieldChange
};

class TDataSetObserver
{
public:
    virtual ~TDataSetObserver() = default;
    // Called on the dataset's thread, never while controls are disabled
    // (EnableControls then sends one DataSetChange). Must not throw.
    virtual void DataSetEvent(TDataSet &dataSet, const TDataEventInfo &info) = 0;
};
