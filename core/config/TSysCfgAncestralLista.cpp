#include "core/config/TSysCfgAncestralLista.h"

TSysCfgAncestralLista::TSysCfgAncestralLista() = default;

TSysCfgAncestralLista::~TSysCfgAncestralLista() = default;

void TSysCfgAncestralLista::CarregarSecao()
{
    if (FLoaded || !onLoad)
        return;
    onLoad(this, FIdentificador);
    FLoaded = true;
}
