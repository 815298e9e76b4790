#pragma once
// The record controller of a user profile (SYS_USUARIO_PERFIL): a code and
// a name. Its rights rows are the detail TCad_UsuarioPerfilModulos.

#include "core/entity/TBaseSistema.h"

class TCad_UsuarioPerfil : public TBaseSistema
{
public:
    using TBaseSistema::TBaseSistema;

protected:
    void CreateBefore() override;
};
