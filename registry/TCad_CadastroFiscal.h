#pragma once
// The fiscal profile of a party (CADASTRO_FISCAL), a detail of the party
// controller. LKP_CNAE_CODIGO takes the formatted activity code a company
// lookup finds.

#include "core/entity/TBaseSistema.h"

class TCad_CadastroFiscal : public TBaseSistema
{
public:
    using TBaseSistema::TBaseSistema;

protected:
    void CreateBefore() override;
    void CriaCamposExtras(TAbsDtSet &pDtSet) override;
};
