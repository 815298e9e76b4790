#pragma once
// The table of a paged search. The paged search controller loads the next
// page from an after-scroll listener, so the listeners are muted while a
// page is being appended, or the load would re-enter itself.

#include "core/data/TAbsMemDataSet.h"

class TAbsDataSetPaginado : public TAbsMemDataSet
{
public:
    explicit TAbsDataSetPaginado(QObject *owner = nullptr);

    // Callers bracket every page append with the pair; extra EndLoading
    // calls never take the count below 0.
    void BeginLoading() { ++FLoadingCount; }
    void EndLoading()
    {
        if (FLoadingCount > 0)
            --FLoadingCount;
    }
    bool Loading() const { return FLoadingCount > 0; }

    // An empty listener is ignored.
    void AddAfterScrollListener(const TDataSetNotifyEvent &pAfterScroll);

protected:
    // The AfterScroll event always fires; the listeners only when not
    // loading, in registration order, each one's exception swallowed.
    void DoAfterScroll() override;

private:
    QList<TDataSetNotifyEvent> FAfterScrollListener;
    int FLoadingCount = 0;
};
