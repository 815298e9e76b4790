#pragma once
// The record controller of an invoice address (NOTA_FISCAL_ENDERECO), as
// far as the address copy needs it: loaded by its key, edited and saved.

#include "core/entity/TBaseSistema.h"

class TCad_CadastroEnderecoFiscal : public TBaseSistema
{
public:
    using TBaseSistema::TBaseSistema;

protected:
    void CreateBefore() override;
};
