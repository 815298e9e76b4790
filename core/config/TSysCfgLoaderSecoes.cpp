#include "core/config/TSysCfgLoaderSecoes.h"

#include "core/config/TSysCfg.h"
#include "core/config/TSysCfgEmpresa.h"
#include "core/config/TSysCfgEmpresaImpressao.h"
#include "core/config/TSysCfgEmpresaProcessoVenda.h"
#include "core/config/TSysCfgEmpresaSecoes.h"
#include "core/config/TSysCfgGeral.h"
#include "core/config/TSysCfgGeralSecoes.h"
#include "core/config/TSysCfgLoaderAreas.h"
#include "core/config/TSysCfgLoaderFiscal.h"
#include "core/config/TSysCfgLoaderImpressao.h"
#include "core/config/TSysCfgLoaderIntegracao.h"
#include "core/config/TSysCfgLoaderVenda.h"

namespace {

using THandlerGeral = void (*)(TSysCfgLoader *, TSysCfgAncestral *);
using THandlerEmpresa = void (*)(TSysCfgLoader *, TSysCfgAncestralLista *, int);

void ligarGeral(TSysCfgAncestral *pSecao, TSysCfgLoader *pLoader, THandlerGeral pHandler)
{
    pSecao->onLoad = [pLoader, pHandler](TSysCfgAncestral *pClass) { pHandler(pLoader, pClass); };
}

void ligarEmpresa(TSysCfgAncestralLista *pSecao, TSysCfgLoader *pLoader, THandlerEmpresa pHandler)
{
    pSecao->onLoad = [pLoader, pHandler](TSysCfgAncestralLista *pClass, int pEmpresaId) {
        pHandler(pLoader, pClass, pEmpresaId);
    };
}

} // namespace

void TSysCfgLoaderSecoes::LigarSecoesGeraisIniciais(TSysCfgLoader *pLoader, TSysCfg *pSysCfg)
{
    TSysCfgGeral *g = pSysCfg->Geral();
    ligarGeral(g->Modulos(), pLoader, &TSysCfgLoaderAreas::LoadModulos);
    ligarGeral(g->OrdemProducao(), pLoader, &TSysCfgLoaderAreas::LoadOrdemProducao);
    ligarGeral(g->SistemaFlex(), pLoader, &TSysCfgLoaderAreas::LoadSistemaFlex);
}

void TSysCfgLoaderSecoes::LigarSecoesGerais(TSysCfgLoader *pLoader, TSysCfg *pSysCfg)
{
    using A = TSysCfgLoaderAreas;
    using F = TSysCfgLoaderFiscal;
    using V = TSysCfgLoaderVenda;
    TSysCfgGeral *g = pSysCfg->Geral();

    TSysCfgGeralFiscal *fiscal = g->Fiscal();
    ligarGeral(fiscal->NFE(), pLoader, &F::LoadNfe);
    ligarGeral(fiscal, pLoader, &F::LoadFiscal);
    ligarGeral(g->Mobile(), pLoader, &A::LoadMobile);
    ligarGeral(g->OS(), pLoader, &A::LoadOS);
    TSysCfgGeralVenda *venda = g->Venda();
    ligarGeral(venda->PDV(), pLoader, &V::LoadVendaPDV);
    ligarGeral(venda, pLoader, &V::LoadVenda);
    ligarGeral(g->AutoAtendimento(), pLoader, &V::LoadAutoAtendimento);
    ligarGeral(g->Consignacao(), pLoader, &A::LoadConsignacao);
    ligarGeral(g->Encomenda(), pLoader, &A::LoadEncomenda);
    ligarGeral(g->Compra(), pLoader, &A::LoadCompra);
    ligarGeral(g->Financeiro()->CtaReceber(), pLoader, &A::LoadCtaReceber);
    ligarGeral(g->Financeiro()->CtaPagar(), pLoader, &A::LoadCtaPagar);
    ligarGeral(g->ModeloCB(), pLoader, &A::LoadModeloCB);
    ligarGeral(g->EKelvor(), pLoader, &A::LoadEKelvor);
    ligarGeral(g->Ponto(), pLoader, &A::LoadPonto);
}

void TSysCfgLoaderSecoes::LigarSecoesEmpresa(TSysCfgLoader *pLoader, TSysCfgEmpresa *pEmpresa)
{
    using A = TSysCfgLoaderAreas;
    using F = TSysCfgLoaderFiscal;
    using I = TSysCfgLoaderIntegracao;
    using V = TSysCfgLoaderVenda;
    TSysCfgEmpresa *e = pEmpresa;

    ligarEmpresa(e->Frete(), pLoader, &I::LoadFrete);
    ligarEmpresa(e->FreteSigep(), pLoader, &I::LoadFreteSigep);
    ligarEmpresa(e->FreteIntelipost(), pLoader, &I::LoadFreteIntelipost);
    ligarEmpresa(e->FreteDLog(), pLoader, &I::LoadFreteDLog);
    ligarEmpresa(e->Venda(), pLoader, &V::LoadVendaEmpresa);
    ligarEmpresa(e->Mensalidade(), pLoader, &I::LoadMensalidadeEmpresa);
    ligarEmpresa(e->AutXML(), pLoader, &F::LoadAutXMLEmpresa);
    TSysCfgEmpresaFiscal *fiscal = e->Fiscal();
    ligarEmpresa(fiscal->NotaFiscal(), pLoader, &F::LoadNotaFiscalEmpresa);
    ligarEmpresa(fiscal->NFSE(), pLoader, &F::LoadNFSEEmpresa);
    ligarEmpresa(fiscal->NFe(), pLoader, &F::LoadNFeEmpresa);
    ligarEmpresa(fiscal->MDFe(), pLoader, &F::LoadMDFeEmpresa);
    ligarEmpresa(fiscal->NFCe(), pLoader, &F::LoadNFCeEmpresa);
    ligarEmpresa(fiscal->SPED(), pLoader, &F::LoadSPEDEmpresa);
    ligarEmpresa(fiscal->SAT(), pLoader, &F::LoadSATEmpresa);
    ligarEmpresa(fiscal->SPEDPC(), pLoader, &F::LoadSPEDPCEmpresa);
    ligarEmpresa(fiscal, pLoader, &F::LoadFiscalEmpresa);
    ligarEmpresa(e->Impressao(), pLoader, &TSysCfgLoaderImpressao::LoadImpressaoEmpresa);
    ligarEmpresa(e->Estoque(), pLoader, &A::LoadEstoqueEmpresa);
    ligarEmpresa(e->IFood(), pLoader, &I::LoadIfoodEmpresa);
    ligarEmpresa(e->SiteMercado(), pLoader, &I::LoadSiteMercadoEmpresa);
    ligarEmpresa(e->WhatsApp(), pLoader, &I::LoadWhatsAppEmpresa);
    ligarEmpresa(e->ProcessoVenda(), pLoader, &V::LoadProcessoVendaEmpresa);
}
