#pragma once
// One company of the base: identity and tax data filled by the loader, and
// the holder of the company sections, all keyed by the company id.

#include "core/config/TSysCfgAncestralLista.h"
#include "core/config/SysCfgTipos.h"
#include "core/types/ConfiguracaoTipos.h"
#include "core/types/TipoComum.h"

#include <QString>

#include <memory>

class TSysCfgEmpresaAutXML;
class TSysCfgEmpresaCompra;
class TSysCfgEmpresaEstoque;
class TSysCfgEmpresaFiscal;
class TSysCfgEmpresaFrete;
class TSysCfgEmpresaFreteDLog;
class TSysCfgEmpresaFreteIntelipost;
class TSysCfgEmpresaFreteSigep;
class TSysCfgEmpresaIFood;
class TSysCfgEmpresaImpressao;
class TSysCfgEmpresaMensalidade;
class TSysCfgEmpresaProcessoVenda;
class TSysCfgEmpresaSiteMercado;
class TSysCfgEmpresaVenda;
class TSysCfgEmpresaWhatsApp;

// One company: identity and tax data and the holder of the company sections.
class TSysCfgEmpresa : public TSysCfgAncestralLista
{
public:
    TSysCfgEmpresa();
    ~TSysCfgEmpresa() override;
    TSysCfgEmpresa(const TSysCfgEmpresa &) = delete;
    TSysCfgEmpresa &operator=(const TSysCfgEmpresa &) = delete;

    int EmpresaId = 0;
    QString RazaoSocial;
    QString Fantasia;
    QString EMail;
    TEmpresaRamoAtividades RamoAtividade;
    QString UF;
    int CodigoMunicipio = 0;
    QString CNPJ;
    QString IE;
    TCadRegimeApuracaoICMS RegimeApuracaoICMS{};
    int CRT = 0; // ordinal of TTrbtCRT
    int RegimeISS = 0; // ordinal of TRegimeTributario_ISSQN
    QString SuframaInscricao;
    QString MunicipioInscricao;
    int NfseRegimeEspecial = 0; // ordinal of TNfseRegimeEspecial
    TSimNao IncentivadorCultural{};
    TModeloLayoutPDV LayoutPDV{};
    bool LayoutUsaTouch = false;
    bool ForcarTemaParametros = false;
    bool ValidarComanda = false;

    TSysCfgEmpresaVenda *Venda(); // loads on first read
    TSysCfgEmpresaCompra *Compra();
    TSysCfgEmpresaFiscal *Fiscal(); // loads on first read
    TSysCfgEmpresaEstoque *Estoque(); // loads on first read
    TSysCfgEmpresaIFood *IFood(); // loads on first read
    TSysCfgEmpresaSiteMercado *SiteMercado(); // loads on first read
    TSysCfgEmpresaWhatsApp *WhatsApp(); // loads on first read
    TSysCfgEmpresaFrete *Frete(); // loads on first read
    TSysCfgEmpresaFreteSigep *FreteSigep(); // loads on first read
    TSysCfgEmpresaFreteIntelipost *FreteIntelipost(); // loads on first read
    TSysCfgEmpresaFreteDLog *FreteDLog(); // loads on first read
    TSysCfgEmpresaImpressao *Impressao(); // loads on first read
    TSysCfgEmpresaProcessoVenda *ProcessoVenda(); // loads on first read
    TSysCfgEmpresaMensalidade *Mensalidade(); // loads on first read
    TSysCfgEmpresaAutXML *AutXML(); // loads on first read

private:
    std::unique_ptr<TSysCfgEmpresaVenda> FVenda;
    std::unique_ptr<TSysCfgEmpresaCompra> FCompra;
    std::unique_ptr<TSysCfgEmpresaFiscal> FFiscal;
    std::unique_ptr<TSysCfgEmpresaEstoque> FEstoque;
    std::unique_ptr<TSysCfgEmpresaIFood> FIFood;
    std::unique_ptr<TSysCfgEmpresaSiteMercado> FSiteMercado;
    std::unique_ptr<TSysCfgEmpresaWhatsApp> FWhatsApp;
    std::unique_ptr<TSysCfgEmpresaFrete> FFrete;
    std::unique_ptr<TSysCfgEmpresaFreteSigep> FFreteSigep;
    std::unique_ptr<TSysCfgEmpresaFreteIntelipost> FFreteIntelipost;
    std::unique_ptr<TSysCfgEmpresaFreteDLog> FFreteDLog;
    std::unique_ptr<TSysCfgEmpresaImpressao> FImpressao;
    std::unique_ptr<TSysCfgEmpresaProcessoVenda> FProcessoVenda;
    std::unique_ptr<TSysCfgEmpresaMensalidade> FMensalidade;
    std::unique_ptr<TSysCfgEmpresaAutXML> FAutXML;
};
