#include "core/data/TAbsDataSetPaginado.h"

TAbsDataSetPaginado::TAbsDataSetPaginado(QObject *owner) : TAbsMemDataSet(owner) {}

void TAbsDataSetPaginado::AddAfterScrollListener(const TDataSetNotifyEvent &pAfterScroll)
{
    if (pAfterScroll)
        FAfterScrollListener.append(pAfterScroll);
}

void TAbsDataSetPaginado::DoAfterScroll()
{
    TAbsMemDataSet::DoAfterScroll();
    if (Loading())
        return;
    const auto listeners = FAfterScrollListener;
    for (const TDataSetNotifyEvent &listener : listeners) {
        try {
            listener(*this);
        } catch (...) {
            // One failing page loader must not keep the others from running.
        }
    }
}
