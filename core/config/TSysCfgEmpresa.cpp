#include "core/config/TSysCfgEmpresa.h"
#include "core/config/TSysCfgEmpresaImpressao.h"
#include "core/config/TSysCfgEmpresaProcessoVenda.h"
#include "core/config/TSysCfgEmpresaSecoes.h"

TSysCfgEmpresa::TSysCfgEmpresa()
    : FVenda(std::make_unique<TSysCfgEmpresaVenda>())
    , FCompra(std::make_unique<TSysCfgEmpresaCompra>())
    , FFiscal(std::make_unique<TSysCfgEmpresaFiscal>())
    , FEstoque(std::make_unique<TSysCfgEmpresaEstoque>())
    , FIFood(std::make_unique<TSysCfgEmpresaIFood>())
    , FSiteMercado(std::make_unique<TSysCfgEmpresaSiteMercado>())
    , FWhatsApp(std::make_unique<TSysCfgEmpresaWhatsApp>())
    , FFrete(std::make_unique<TSysCfgEmpresaFrete>())
    , FFreteSigep(std::make_unique<TSysCfgEmpresaFreteSigep>())
    , FFreteIntelipost(std::make_unique<TSysCfgEmpresaFreteIntelipost>())
    , FFreteDLog(std::make_unique<TSysCfgEmpresaFreteDLog>())
    , FImpressao(std::make_unique<TSysCfgEmpresaImpressao>())
    , FProcessoVenda(std::make_unique<TSysCfgEmpresaProcessoVenda>())
    , FMensalidade(std::make_unique<TSysCfgEmpresaMensalidade>())
    , FAutXML(std::make_unique<TSysCfgEmpresaAutXML>())
{
}

TSysCfgEmpresa::~TSysCfgEmpresa() = default;

TSysCfgEmpresaVenda *TSysCfgEmpresa::Venda()
{
    FVenda->SetIdentificador(EmpresaId);
    FVenda->CarregarSecao();
    return FVenda.get();
}

TSysCfgEmpresaCompra *TSysCfgEmpresa::Compra()
{
    return FCompra.get();
}

TSysCfgEmpresaFiscal *TSysCfgEmpresa::Fiscal()
{
    FFiscal->SetIdentificador(EmpresaId);
    FFiscal->CarregarSecao();
    return FFiscal.get();
}

TSysCfgEmpresaEstoque *TSysCfgEmpresa::Estoque()
{
    FEstoque->SetIdentificador(EmpresaId);
    FEstoque->CarregarSecao();
    return FEstoque.get();
}

TSysCfgEmpresaIFood *TSysCfgEmpresa::IFood()
{
    FIFood->SetIdentificador(EmpresaId);
    FIFood->CarregarSecao();
    return FIFood.get();
}

TSysCfgEmpresaSiteMercado *TSysCfgEmpresa::SiteMercado()
{
    FSiteMercado->SetIdentificador(EmpresaId);
    FSiteMercado->CarregarSecao();
    return FSiteMercado.get();
}

TSysCfgEmpresaWhatsApp *TSysCfgEmpresa::WhatsApp()
{
    FWhatsApp->SetIdentificador(EmpresaId);
    FWhatsApp->CarregarSecao();
    return FWhatsApp.get();
}

TSysCfgEmpresaFrete *TSysCfgEmpresa::Frete()
{
    FFrete->SetIdentificador(EmpresaId);
    FFrete->CarregarSecao();
    return FFrete.get();
}

TSysCfgEmpresaFreteSigep *TSysCfgEmpresa::FreteSigep()
{
    FFreteSigep->SetIdentificador(EmpresaId);
    FFreteSigep->CarregarSecao();
    return FFreteSigep.get();
}

TSysCfgEmpresaFreteIntelipost *TSysCfgEmpresa::FreteIntelipost()
{
    FFreteIntelipost->SetIdentificador(EmpresaId);
    FFreteIntelipost->CarregarSecao();
    return FFreteIntelipost.get();
}

TSysCfgEmpresaFreteDLog *TSysCfgEmpresa::FreteDLog()
{
    FFreteDLog->SetIdentificador(EmpresaId);
    FFreteDLog->CarregarSecao();
    return FFreteDLog.get();
}

TSysCfgEmpresaImpressao *TSysCfgEmpresa::Impressao()
{
    FImpressao->SetIdentificador(EmpresaId);
    FImpressao->CarregarSecao();
    return FImpressao.get();
}

TSysCfgEmpresaProcessoVenda *TSysCfgEmpresa::ProcessoVenda()
{
    FProcessoVenda->SetIdentificador(EmpresaId);
    FProcessoVenda->CarregarSecao();
    return FProcessoVenda.get();
}

TSysCfgEmpresaMensalidade *TSysCfgEmpresa::Mensalidade()
{
    FMensalidade->SetIdentificador(EmpresaId);
    FMensalidade->CarregarSecao();
    return FMensalidade.get();
}

TSysCfgEmpresaAutXML *TSysCfgEmpresa::AutXML()
{
    FAutXML->SetIdentificador(EmpresaId);
    FAutXML->CarregarSecao();
    return FAutXML.get();
}
