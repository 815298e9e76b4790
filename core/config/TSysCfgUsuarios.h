#pragma once
// One user's settings: the user kind and, for a user who is not an
// administrator, the rights on every permission module keyed by the module
// name in upper case.

#include "core/config/SysCfgTipos.h"
#include "core/config/TSysCfgAncestralLista.h"

#include <QHash>
#include <QString>

class TSysCfgUsuarios : public TSysCfgAncestralLista
{
public:
    int UsuarioId = 0;
    TUsuarioTipo UsuarioTipo = TUsuarioTipo::UsTp_Usuario;
    QHash<QString, TRecPermissoes> PermissaoLista;
};
