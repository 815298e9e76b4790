#include "core/config/TSysCfgAncestral.h"

TSysCfgAncestral::TSysCfgAncestral() = default;

TSysCfgAncestral::~TSysCfgAncestral() = default;

void TSysCfgAncestral::CarregarSecao()
{
    if (FLoaded || !onLoad)
        return;
    onLoad(this);
    FLoaded = true;
}
