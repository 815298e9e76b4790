#include "core/config/TSysCfgEmpresaSecoes.h"

TSysCfgEmpresaFiscal::TSysCfgEmpresaFiscal()
    : FNotaFiscal(std::make_unique<TSysCfgEmpresaFiscalNotaFiscal>())
    , FSAT(std::make_unique<TSysCfgEmpresaFiscalSAT>())
    , FNFe(std::make_unique<TSysCfgEmpresaFiscalNFe>())
    , FMDFe(std::make_unique<TSysCfgEmpresaFiscalMDFe>())
    , FNFSE(std::make_unique<TSysCfgEmpresaFiscalServico>())
    , FNFCe(std::make_unique<TSysCfgEmpresaFiscalNFCe>())
    , FSPED(std::make_unique<TSysCfgEmpresaSPED>())
    , FSPEDPC(std::make_unique<TSysCfgEmpresaSPEDPC>())
{
}

TSysCfgEmpresaFiscal::~TSysCfgEmpresaFiscal() = default;

TSysCfgEmpresaFiscalNotaFiscal *TSysCfgEmpresaFiscal::NotaFiscal()
{
    FNotaFiscal->SetIdentificador(Identificador());
    FNotaFiscal->CarregarSecao();
    return FNotaFiscal.get();
}

TSysCfgEmpresaFiscalSAT *TSysCfgEmpresaFiscal::SAT()
{
    FSAT->SetIdentificador(Identificador());
    FSAT->CarregarSecao();
    return FSAT.get();
}

TSysCfgEmpresaFiscalNFe *TSysCfgEmpresaFiscal::NFe()
{
    FNFe->SetIdentificador(Identificador());
    FNFe->CarregarSecao();
    return FNFe.get();
}

TSysCfgEmpresaFiscalMDFe *TSysCfgEmpresaFiscal::MDFe()
{
    FMDFe->SetIdentificador(Identificador());
    FMDFe->CarregarSecao();
    return FMDFe.get();
}

TSysCfgEmpresaFiscalServico *TSysCfgEmpresaFiscal::NFSE()
{
    FNFSE->SetIdentificador(Identificador());
    FNFSE->CarregarSecao();
    return FNFSE.get();
}

TSysCfgEmpresaFiscalNFCe *TSysCfgEmpresaFiscal::NFCe()
{
    FNFCe->SetIdentificador(Identificador());
    FNFCe->CarregarSecao();
    return FNFCe.get();
}

TSysCfgEmpresaSPED *TSysCfgEmpresaFiscal::SPED()
{
    FSPED->SetIdentificador(Identificador());
    FSPED->CarregarSecao();
    return FSPED.get();
}

TSysCfgEmpresaSPEDPC *TSysCfgEmpresaFiscal::SPEDPC()
{
    FSPEDPC->SetIdentificador(Identificador());
    FSPEDPC->CarregarSecao();
    return FSPEDPC.get();
}
