#pragma once
// The process-wide hooks through which a host can replace the table-to-form
// and kind-to-form maps of the registry link icons. One instance lives from
// start-up (INICIALIZAR) to the end of the process, with both hooks empty:
// the built-in maps run whenever a hook is empty or answers a blank name.

#include "core/types/TipoComum.h"

#include <QString>

#include <functional>

class T_DynamicLabelOpEsp
{
public:
    using T_OnLinkDynamicLabel =
        std::function<void(TTipoLookup &pTipoLookup, QString &pTableLookup, int &pValue, QString &pResultTable)>;
    using T_OnDynamicLabel = std::function<void(TRelDinamicoTipoLkp &pTipoLookup, QString &pTableLookup, int &pValue,
                                                QString &pResultTable)>;

    T_OnLinkDynamicLabel OnLinkDynamicLabel;
    T_OnDynamicLabel OnDynamicLabel;

    // Creates the instance once (later calls keep it).
    static void INICIALIZAR();
    // The instance; nullptr before INICIALIZAR.
    static T_DynamicLabelOpEsp *Instancia();

    // The hook's answer, trimmed-blank counting as none (empty result).
    static QString PerguntarLink(TTipoLookup &pTipoLookup, QString &pTableLookup, int &pValue);
    static QString PerguntarDinamico(TRelDinamicoTipoLkp &pTipoLookup, QString &pTexto, int &pValue);
};
