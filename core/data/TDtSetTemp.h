#pragma once
// A memory dataset whose rows carry their edit status in the hidden column
// "RegSt" (0 unchanged, 1 new, 2 changed, 3 deleted) and an optional row
// identity in "RegSt_UUID". User edits only mark rows; deleted rows stay,
// hidden by the filter that the dataset's mode chooses, until a save writes
// them. Selection lists and the dynamic-field controller use it directly;
// TAbsDtSet binds it to a table.

#include "core/data/TAbsMemDataSet.h"

#include <QVariantList>
#include <functional>

enum class TRegStatus : int
{
    RegSt_Browsing = 0,  // unchanged since load or since written
    RegSt_Inserting = 1, // new row
    RegSt_Editing = 2,   // loaded row changed
    RegSt_Deleting = 3,  // deleted in memory, to be deleted in the database
};

enum class TDtSetStatus : int
{
    DtSetSt_Browsing = 0, // user editing, business hooks on
    DtSetSt_Loading = 1,  // rows being loaded: all rows visible, new rows are 0
    DtSetSt_Sending = 2,  // rows being written: only marked rows visible
    DtSetSt_Handling = 3, // program-driven editing, business hooks off
};

enum class TPostEventTipo : int
{
    TPostEvent_Atualizacao = 0,
    TPostEvent_Delete = 1,
};

enum class TOperadorMatematico : int
{
    Soma = 0,
    Subtrai = 1,
};

class TDtSetTemp;

using TCalcRegEvent = std::function<void(TOperadorMatematico pOperador)>;
using TPostRegEvent = std::function<void(TDataSet &pDataSet, const QString &pUUID,
                                         TPostEventTipo pRegStatus)>;
using TRegEvent = std::function<void(TDataSet &pDataSet)>;

class TDtSetTemp : public TAbsMemDataSet
{
public:
    static constexpr const char *RegStField = "RegSt";
    static constexpr const char *RegStUUIDField = "RegSt_UUID";

    explicit TDtSetTemp(QObject *owner = nullptr);
    ~TDtSetTemp() override;

    TDtSetStatus Status() const { return FStatus; }
    // Sets the mode and the row filter: deleted rows hidden while browsing
    // or handling, every row while loading, only marked rows while sending.
    void SetStatus(TDtSetStatus value);

    // Empties the table, then tells OnEmptyDataSet.
    void EmptyDataSet() override;

    void AddAfterScrollListener(const TDataSetNotifyEvent &pAfterScroll);
    // The after-scroll step (event and listeners) without moving.
    void ExecuteAfterScroll() { DoAfterScroll(); }

    // Here only tells OnLoadDataSet; a table-bound dataset loads its rows.
    virtual void LoadOfDB(const QVariantList &pKeyValue);
    // Decimal places of a column; 2 here.
    virtual int CasasDecimais(const QString &FieldName);
    void LoadFromStreamEspecial(QIODevice &) {}

    // "RegSt" of the current row (0 when there is none).
    TRegStatus RegSt() const;
    // The status columns (looked up once per open).
    TField *RegStF() const;
    TField *RegStUUIDF() const;

    // Business hooks: act only in DtSetSt_Browsing.
    TCalcRegEvent OnCalcReg;
    // A new row gets a "RegSt_UUID" only while this is assigned.
    TPostRegEvent OnPostReg;
    TRegEvent OnEmptyDataSet;
    TRegEvent OnLoadDataSet;

protected:
    void DoOnNewRecord() override;
    void DoBeforeEdit() override;
    void DoAfterEdit() override;
    void DoBeforeDelete() override;
    void DoAfterPost() override;
    void DoBeforeCancel() override;
    void DoAfterCancel() override;
    void DoAfterScroll() override;
    void DoAfterOpen() override;
    void InternalDelete() override;

    bool HooksOn() const { return FStatus == TDtSetStatus::DtSetSt_Browsing; }
    bool Tracking() const
    {
        return FStatus == TDtSetStatus::DtSetSt_Browsing || FStatus == TDtSetStatus::DtSetSt_Handling;
    }

private:
    TDtSetStatus FStatus = TDtSetStatus::DtSetSt_Browsing;
    QList<TDataSetNotifyEvent> FAfterScrollListener;
    TDataSetState vDtSetStatusBeforeCancel = TDataSetState::dsBrowse;
    mutable TField *FRegStF = nullptr;
    mutable TField *FRegStUUIDF = nullptr;
};
