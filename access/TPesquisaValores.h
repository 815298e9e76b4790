#pragma once
// A search whose filter carries bound values: RetornaFiltro writes "?" where
// a value goes and appends the value to FValores, and the opening binds them
// in order. Outside text thus never becomes statement text.

#include "core/entity/TBasePesquisaCursor.h"

#include <QVariantList>

class TPesquisaValores : public TBasePesquisa
{
public:
    using TBasePesquisa::TBasePesquisa;

protected:
    void VincularParametros() override;

    // The values of the filter's parameters, in order (filled by RetornaFiltro).
    QVariantList FValores;
};
