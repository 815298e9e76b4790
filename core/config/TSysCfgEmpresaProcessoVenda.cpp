#include "core/config/TSysCfgEmpresaProcessoVenda.h"

TSysCfgEmpresaProcessoVenda::TSysCfgEmpresaProcessoVenda()
    : FImpressao(std::make_unique<TSysCfgEmpresaProcessoVendaImpressao>())
{
}

TSysCfgEmpresaProcessoVenda::~TSysCfgEmpresaProcessoVenda() = default;

TSysCfgEmpresaProcessoVendaImpressao *TSysCfgEmpresaProcessoVenda::Impressao()
{
    return FImpressao.get();
}

TSysCfgEmpresaProcessoVendaImpressao::TSysCfgEmpresaProcessoVendaImpressao()
    : FSeparacao(std::make_unique<TSysCfgEmpresaProcessoImpSeparacao>())
    , FConfDevolucao(std::make_unique<TSysCfgEmpresaProcessoImpConfDevolucao>())
    , FConferencia(std::make_unique<TSysCfgEmpresaProcessoImpConferencia>())
    , FConfEntrega(std::make_unique<TSysCfgEmpresaProcessoImpConfEntrega>())
    , FConfEntregaDevolucao(std::make_unique<TSysCfgEmpresaProcessoImpConfEntregaDevolucao>())
{
}

TSysCfgEmpresaProcessoVendaImpressao::~TSysCfgEmpresaProcessoVendaImpressao() = default;

TSysCfgEmpresaProcessoImpSeparacao *TSysCfgEmpresaProcessoVendaImpressao::Separacao()
{
    return FSeparacao.get();
}

TSysCfgEmpresaProcessoImpConfDevolucao *TSysCfgEmpresaProcessoVendaImpressao::ConfDevolucao()
{
    return FConfDevolucao.get();
}

TSysCfgEmpresaProcessoImpConferencia *TSysCfgEmpresaProcessoVendaImpressao::Conferencia()
{
    return FConferencia.get();
}

TSysCfgEmpresaProcessoImpConfEntrega *TSysCfgEmpresaProcessoVendaImpressao::ConfEntrega()
{
    return FConfEntrega.get();
}

TSysCfgEmpresaProcessoImpConfEntregaDevolucao *TSysCfgEmpresaProcessoVendaImpressao::ConfEntregaDevolucao()
{
    return FConfEntregaDevolucao.get();
}
