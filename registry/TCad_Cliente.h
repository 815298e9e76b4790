#pragma once
// The client role of a party. The address rules check a client's billing
// address in full only when its owner is exactly this class.

#include "registry/TCad_Cadastro.h"

class TCad_Cliente : public TCad_Cadastro
{
public:
    using TCad_Cadastro::TCad_Cadastro;
};
