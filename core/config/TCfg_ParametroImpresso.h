#pragma once
// A company's print and fiscal-document parameters (PARAMETROS_IMPRESSO,
// one row per company), loaded by the company's id. The environment screen
// uses the document environments: NFE_AMBIENTE, NFCE_AMBIENTE,
// NFSE_AMBIENTE and MDFE_AMBIENTE (1 production, 2 test; the MDF-e also
// knows 3, the aggregated carrier's own environment).

#include "core/entity/TBaseSistema.h"

class TCfg_ParametroImpresso : public TBaseSistema
{
public:
    TCfg_ParametroImpresso(QObject *AOwner, TAbsDataBase *pBase = nullptr);

    // Loads the row of the company (LoadFromDB({pEmpresaId})).
    void CarregarEmpresa(int pEmpresaId);
    // Puts the record in edit; a company without its row gets one started.
    void EditarEmpresa(int pEmpresaId);
    bool EmEdicao() const;

protected:
    void CreateBefore() override;
};
