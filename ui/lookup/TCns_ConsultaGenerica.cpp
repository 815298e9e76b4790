#include "ui/lookup/TCns_ConsultaGenerica.h"

void TCns_ConsultaGenerica::LimpaFiltro()
{
    FSQL.clear();
    FFiltro.clear();
}

void TCns_ConsultaGenericaPaginada::LimpaFiltro()
{
    FSQL.clear();
    FFiltro.clear();
}
