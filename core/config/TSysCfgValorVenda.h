#pragma once
// One price-table derivation (a row of PARAMETROS_VALOR_VENDA).

#include "core/config/TSysCfgAncestralLista.h"

// One price-table derivation: source and target price tables and the
// percentage.
class TSysCfgValorVenda : public TSysCfgAncestralLista
{
public:
    int ParametroValorVendaID = 0;
    int TabelaOrigemID = 0;
    int TabelaDestinoID = 0;
    double Percentual = 0;
};
