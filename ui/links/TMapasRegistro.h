#pragma once
// What the registry link icons share: the family member index of a system
// ID, the restaurant edition's product screens by meal kind and the screens
// of the report-filter lookup kinds.

#include "core/types/TipoComum.h"

#include <QString>
#include <QVariant>

class TMapasRegistro
{
public:
    TMapasRegistro() = delete;

    // The position of the system ID in the family's system table; 255 for
    // an ID the table does not hold.
    static quint8 IndiceSistema(int pIDSistema);
    // The product screen of a meal kind in the restaurant edition (empty:
    // keep the general product screen). pMassaEBorda: the record-label
    // icons also know the dough and crust products.
    static QString FormPorRefeicao(int pTipoRefeicao, bool pMassaEBorda);
    // The screen of a lookup kind that needs nothing but the kind; may set
    // pValorTipo (to 0, to the edit's text or to 1) as the kind asks. Empty
    // for a kind without a fixed screen.
    static QString FormPorTipo(TRelDinamicoTipoLkp pTipo, const QString &pTexto, QVariant &pValorTipo);
};
