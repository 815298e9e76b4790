#include "core/config/TSysCfgGeralSecoes.h"

TSysCfgGeralFiscal::TSysCfgGeralFiscal()
    : FNFE(std::make_unique<TSysCfgGeralFiscalNFE>())
{
}

TSysCfgGeralFiscal::~TSysCfgGeralFiscal() = default;

TSysCfgGeralFiscalNFE *TSysCfgGeralFiscal::NFE()
{
    FNFE->CarregarSecao();
    return FNFE.get();
}

TSysCfgGeralVenda::TSysCfgGeralVenda()
    : FPDV(std::make_unique<TSysCfgGeralVendaPDV>())
{
}

TSysCfgGeralVenda::~TSysCfgGeralVenda() = default;

TSysCfgGeralVendaPDV *TSysCfgGeralVenda::PDV()
{
    FPDV->CarregarSecao();
    return FPDV.get();
}

TSysCfgGeralFinanceiro::TSysCfgGeralFinanceiro()
    : FCtaReceber(std::make_unique<TSysCfgGeralFinanceiroCtaReceber>())
    , FCtaPagar(std::make_unique<TSysCfgGeralFinanceiroCtaPagar>())
    , FCtaPagarComissao(std::make_unique<TSysCfgGeralFinanceiroCtaPagarComissao>())
{
}

TSysCfgGeralFinanceiro::~TSysCfgGeralFinanceiro() = default;

TSysCfgGeralFinanceiroCtaReceber *TSysCfgGeralFinanceiro::CtaReceber()
{
    FCtaReceber->CarregarSecao();
    return FCtaReceber.get();
}

TSysCfgGeralFinanceiroCtaPagar *TSysCfgGeralFinanceiro::CtaPagar()
{
    FCtaPagar->CarregarSecao();
    return FCtaPagar.get();
}

TSysCfgGeralFinanceiroCtaPagarComissao *TSysCfgGeralFinanceiro::CtaPagarComissao()
{
    return FCtaPagarComissao.get();
}

TSysCfgModulos::TSysCfgModulos()
    : FComodato(std::make_unique<TSysCfgModuloComodato>())
    , FWhatsApp(std::make_unique<TSysCfgModuloWhatsApp>())
    , FDashboard(std::make_unique<TSysCfgModuloDashboard>())
{
}

TSysCfgModulos::~TSysCfgModulos() = default;

TSysCfgModuloComodato *TSysCfgModulos::Comodato()
{
    return FComodato.get();
}

TSysCfgModuloWhatsApp *TSysCfgModulos::WhatsApp()
{
    return FWhatsApp.get();
}

TSysCfgModuloDashboard *TSysCfgModulos::Dashboard()
{
    return FDashboard.get();
}
