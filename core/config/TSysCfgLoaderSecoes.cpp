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

void ligarSecaoGeralCfg(TSysCfgAncestral *pSecao, TSysCfgLoader *pLoader, THandlerGeral pHandler)
{
    pSecao->onLoad = [pLoader, pHandler](TSysCfgAncestral *pClass) { pHandler(pLoader, pClass); };
}

void ligarSecaoEmpresaCfg(TSysCfgAncestralLista *pSecao, TSysCfgLoader *pLoader, THandlerEmpresa pHandler)
{
    pSecao->onLoad = [pLoader, pHandler](TSysCfgAncestralLista *pClass, int pEmpresaId) {
        pHandler(pLoader, pClass, pEmpresaId);
    };
}

} // namespace

void TSysCfgLoaderSecoes::LigarSecoesGeraisIniciais(TSysCfgLoader *pLoader, TSysCfg *pSysCfg)
{
    TSysCfgGeral *g = pSysCfg->Geral();
    ligarSecaoGeralCfg(g->Modulos(), pLoader, &TSysCfgLoaderAreas::LoadModulos);
    ligarSecaoGeralCfg(g->OrdemProducao(), pLoader, &TSysCfgLoaderAreas::LoadOrdemProducao);
    ligarSecaoGeralCfg(g->SistemaFlex(), pLoader, &TSysCfgLoaderAreas::LoadSistemaFlex);
}

void TSysCfgLoaderSecoes::LigarSecoesGerais(TSysCfgLoader *pLoader, TSysCfg *pSysCfg)
{
    using A = TSysCfgLoaderAreas;
    using F = TSysCfgLoaderFiscal;
    using V = TSysCfgLoaderVenda;
    TSysCfgGeral *g = pSysCfg->Geral();

    TSysCfgGeralFiscal *fiscal = g->Fiscal();
    ligarSecaoGeralCfg(fiscal->NFE(), pLoader, &F::LoadNfe);
    ligarSecaoGeralCfg(fiscal, pLoader, &F::LoadFiscal);
    ligarSecaoGeralCfg(g->Mobile(), pLoader, &A::LoadMobile);
    ligarSecaoGeralCfg(g->OS(), pLoader, &A::LoadOS);
    TSysCfgGeralVenda *venda = g->Venda();
    ligarSecaoGeralCfg(venda->PDV(), pLoader, &V::LoadVendaPDV);
    ligarSecaoGeralCfg(venda, pLoader, &V::LoadVenda);
    ligarSecaoGeralCfg(g->AutoAtendimento(), pLoader, &V::LoadAutoAtendimento);
    ligarSecaoGeralCfg(g->Consignacao(), pLoader, &A::LoadConsignacao);
    ligarSecaoGeralCfg(g->Encomenda(), pLoader, &A::LoadEncomenda);
    ligarSecaoGeralCfg(g->Compra(), pLoader, &A::LoadCompra);
    ligarSecaoGeralCfg(g->Financeiro()->CtaReceber(), pLoader, &A::LoadCtaReceber);
    ligarSecaoGeralCfg(g->Financeiro()->CtaPagar(), pLoader, &A::LoadCtaPagar);
    ligarSecaoGeralCfg(g->ModeloCB(), pLoader, &A::LoadModeloCB);
    ligarSecaoGeralCfg(g->EKelvor(), pLoader, &A::LoadEKelvor);
    ligarSecaoGeralCfg(g->Ponto(), pLoader, &A::LoadPonto);
}

void TSysCfgLoaderSecoes::LigarSecoesEmpresa(TSysCfgLoader *pLoader, TSysCfgEmpresa *pEmpresa)
{
    using A = TSysCfgLoaderAreas;
    using F = TSysCfgLoaderFiscal;
    using I = TSysCfgLoaderIntegracao;
    using V = TSysCfgLoaderVenda;
    TSysCfgEmpresa *e = pEmpresa;

    ligarSecaoEmpresaCfg(e->Frete(), pLoader, &I::LoadFrete);
    ligarSecaoEmpresaCfg(e->FreteSigep(), pLoader, &I::LoadFreteSigep);
    ligarSecaoEmpresaCfg(e->FreteIntelipost(), pLoader, &I::LoadFreteIntelipost);
    ligarSecaoEmpresaCfg(e->FreteDLog(), pLoader, &I::LoadFreteDLog);
    ligarSecaoEmpresaCfg(e->Venda(), pLoader, &V::LoadVendaEmpresa);
    ligarSecaoEmpresaCfg(e->Mensalidade(), pLoader, &I::LoadMensalidadeEmpresa);
    ligarSecaoEmpresaCfg(e->AutXML(), pLoader, &F::LoadAutXMLEmpresa);
    TSysCfgEmpresaFiscal *fiscal = e->Fiscal();
    ligarSecaoEmpresaCfg(fiscal->NotaFiscal(), pLoader, &F::LoadNotaFiscalEmpresa);
    ligarSecaoEmpresaCfg(fiscal->NFSE(), pLoader, &F::LoadNFSEEmpresa);
    ligarSecaoEmpresaCfg(fiscal->NFe(), pLoader, &F::LoadNFeEmpresa);
    ligarSecaoEmpresaCfg(fiscal->MDFe(), pLoader, &F::LoadMDFeEmpresa);
    ligarSecaoEmpresaCfg(fiscal->NFCe(), pLoader, &F::LoadNFCeEmpresa);
    ligarSecaoEmpresaCfg(fiscal->SPED(), pLoader, &F::LoadSPEDEmpresa);
    ligarSecaoEmpresaCfg(fiscal->SAT(), pLoader, &F::LoadSATEmpresa);
    ligarSecaoEmpresaCfg(fiscal->SPEDPC(), pLoader, &F::LoadSPEDPCEmpresa);
    ligarSecaoEmpresaCfg(fiscal, pLoader, &F::LoadFiscalEmpresa);
    ligarSecaoEmpresaCfg(e->Impressao(), pLoader, &TSysCfgLoaderImpressao::LoadImpressaoEmpresa);
    ligarSecaoEmpresaCfg(e->Estoque(), pLoader, &A::LoadEstoqueEmpresa);
    ligarSecaoEmpresaCfg(e->IFood(), pLoader, &I::LoadIfoodEmpresa);
    ligarSecaoEmpresaCfg(e->SiteMercado(), pLoader, &I::LoadSiteMercadoEmpresa);
    ligarSecaoEmpresaCfg(e->WhatsApp(), pLoader, &I::LoadWhatsAppEmpresa);
    ligarSecaoEmpresaCfg(e->ProcessoVenda(), pLoader, &V::LoadProcessoVendaEmpresa);
}
