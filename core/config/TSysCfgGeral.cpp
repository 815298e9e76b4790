#include "core/config/TSysCfgGeral.h"
#include "core/config/TSysCfgGeralSecoes.h"

TSysCfgGeral::TSysCfgGeral()
    : FMobile(std::make_unique<TSysCfgMobile>())
    , FOS(std::make_unique<TSysCfgOS>())
    , FCfgDefault(std::make_unique<TSysCfgGeralDefault>())
    , FFiscal(std::make_unique<TSysCfgGeralFiscal>())
    , FVenda(std::make_unique<TSysCfgGeralVenda>())
    , FCompra(std::make_unique<TSysCfgGeralCompra>())
    , FFinanceiro(std::make_unique<TSysCfgGeralFinanceiro>())
    , FModeloCB(std::make_unique<TSysCfgGeralModeloCodigoBarra>())
    , FEKelvor(std::make_unique<TSysCfgEKelvor>())
    , FPonto(std::make_unique<TSysCfgPonto>())
    , FConsignacao(std::make_unique<TSysCfgConsignacao>())
    , FEncomenda(std::make_unique<TSysCfgGeralEncomenda>())
    , FOrdemProducao(std::make_unique<TSysCfgOrdemProducao>())
    , FSistemaFlex(std::make_unique<TSysCfgSistemaFlex>())
    , FModulos(std::make_unique<TSysCfgModulos>())
    , FAutoAtendimento(std::make_unique<TSysCfgGeralAutoAtendimento>())
{
}

TSysCfgGeral::~TSysCfgGeral() = default;

TSysCfgMobile *TSysCfgGeral::Mobile()
{
    FMobile->CarregarSecao();
    return FMobile.get();
}

TSysCfgOS *TSysCfgGeral::OS()
{
    FOS->CarregarSecao();
    return FOS.get();
}

TSysCfgGeralDefault *TSysCfgGeral::CfgDefault()
{
    return FCfgDefault.get();
}

TSysCfgGeralFiscal *TSysCfgGeral::Fiscal()
{
    FFiscal->CarregarSecao();
    return FFiscal.get();
}

TSysCfgGeralVenda *TSysCfgGeral::Venda()
{
    FVenda->CarregarSecao();
    return FVenda.get();
}

TSysCfgGeralCompra *TSysCfgGeral::Compra()
{
    FCompra->CarregarSecao();
    return FCompra.get();
}

TSysCfgGeralFinanceiro *TSysCfgGeral::Financeiro()
{
    return FFinanceiro.get();
}

TSysCfgGeralModeloCodigoBarra *TSysCfgGeral::ModeloCB()
{
    FModeloCB->CarregarSecao();
    return FModeloCB.get();
}

TSysCfgEKelvor *TSysCfgGeral::EKelvor()
{
    FEKelvor->CarregarSecao();
    return FEKelvor.get();
}

TSysCfgPonto *TSysCfgGeral::Ponto()
{
    FPonto->CarregarSecao();
    return FPonto.get();
}

TSysCfgConsignacao *TSysCfgGeral::Consignacao()
{
    FConsignacao->CarregarSecao();
    return FConsignacao.get();
}

TSysCfgGeralEncomenda *TSysCfgGeral::Encomenda()
{
    FEncomenda->CarregarSecao();
    return FEncomenda.get();
}

TSysCfgOrdemProducao *TSysCfgGeral::OrdemProducao()
{
    FOrdemProducao->CarregarSecao();
    return FOrdemProducao.get();
}

TSysCfgSistemaFlex *TSysCfgGeral::SistemaFlex()
{
    FSistemaFlex->CarregarSecao();
    return FSistemaFlex.get();
}

TSysCfgModulos *TSysCfgGeral::Modulos()
{
    FModulos->CarregarSecao();
    return FModulos.get();
}

TSysCfgGeralAutoAtendimento *TSysCfgGeral::AutoAtendimento()
{
    FAutoAtendimento->CarregarSecao();
    return FAutoAtendimento.get();
}

void TSysCfgGeral::RecarregarAutoAtendimento()
{
    FAutoAtendimento->MarcarNaoCarregado();
}
