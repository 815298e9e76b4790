#pragma once
// One order type (a row of TIPO_PEDIDO) as the loader read it.

#include "core/config/TSysCfgAncestralLista.h"
#include "core/types/ConfiguracaoTipos.h"
#include "core/types/TipoComum.h"

#include <QString>

// One order type (row of TIPO_PEDIDO): id, kind, description, invoice issuing,
// entry/exit ('E'/'S'), status, PIS/COFINS rates and CSTs, IPI CST, tax-reform
// calculation flag.
class TSysCfgTipoPedido : public TSysCfgAncestralLista
{
public:
    int TipoPedidoId = 0;
    TTipoPedidoTipo Tipo{};
    QString Descricao;
    bool FiscalNotaFiscalEmitir = false;
    QString EntradaSaida;
    TStatusTpPedido StatusTpPedido{};
    double PISAliquota = 0;
    QString PISCST;
    double COFINSAliquota = 0;
    QString COFINSCST;
    QString IPICST;
    TSimNao CbsIbsCalcula{};
};
