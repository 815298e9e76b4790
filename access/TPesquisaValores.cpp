#include "access/TPesquisaValores.h"

#include "core/data/TAbsQuery.h"
#include "core/data/TAbsTransaction.h"

void TPesquisaValores::Abrir()
{
    // As the base class does, with the filter's values bound in between.
    Fechar(false);
    SetInLoading(true);
    FQuery->DisableControls();
    auto fim = [this] {
        LimpaFiltro();
        FQuery->EnableControls();
        SetInLoading(false);
    };
    try {
        Transaction()->StartTransaction();
        try {
            FQuery->SQL().SetText(RetornaSQL());
            for (int i = 0; i < FValores.size(); ++i)
                FQuery->Params()[i].SetValue(FValores.at(i));
            FQuery->Open();
            AfterOpenDtSet();
        } catch (...) {
            try {
                Transaction()->Rollback();
            } catch (...) {
            }
            throw;
        }
    } catch (...) {
        fim();
        throw;
    }
    fim();
}
