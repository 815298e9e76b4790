#pragma once
// The record controller of a system user (SYS_USUARIO), as far as the
// registry needs it: loading a user and changing its status. STATUS 0 is an
// active user, 1 an inactive one.

#include "core/entity/TBaseSistema.h"

class TCad_Usuario : public TBaseSistema
{
public:
    using TBaseSistema::TBaseSistema;

protected:
    void CreateBefore() override;
};
