#include "core/util/TPF_GeralRtc.h"

#include "core/config/GSysCfg.h"
#include "core/config/TSysCfg.h"
#include "core/config/TSysCfgEmpresa.h"
#include "core/config/TSysCfgEmpresaSecoes.h"
#include "core/config/TSysCfgGeral.h"
#include "core/config/TSysCfgGeralSecoes.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace {

bool rtcTeste(bool nfce, bool nfe, const QDateTime &agora)
{
    return nfce && nfe && agora >= TPF_GeralRtc::InicioHomologacao();
}

// The environment ordinal of the tax authority's test environment.
constexpr int AmbienteHomologacao = 1;

} // namespace

QDateTime TPF_GeralRtc::InicioHomologacao() { return QDateTime(QDate(2025, 7, 1), QTime(0, 0)); }
QDateTime TPF_GeralRtc::InicioRtc() { return QDateTime(QDate(2025, 11, 1), QTime(0, 0)); }
QDateTime TPF_GeralRtc::InicioRtcNfe() { return QDateTime(QDate(2026, 1, 1), QTime(0, 0)); }
QDateTime TPF_GeralRtc::InicioFase2027() { return QDateTime(QDate(2027, 1, 1), QTime(0, 0)); }

bool TPF_GeralRtc::isEnabledRtc(bool pHomologacaoNFCe, bool pHomologacaoNFe, const QDateTime &pAgora)
{
    return rtcTeste(pHomologacaoNFCe, pHomologacaoNFe, pAgora) || pAgora >= InicioRtc();
}

bool TPF_GeralRtc::isEnabledRtcNfe(bool pHomologacaoNFCe, bool pHomologacaoNFe, const QDateTime &pAgora,
                                   const QString &pPastaPrograma)
{
    if (rtcTeste(pHomologacaoNFCe, pHomologacaoNFe, pAgora) || pAgora >= InicioRtcNfe())
        return true;
    return !pPastaPrograma.isEmpty() && QFileInfo::exists(QDir(pPastaPrograma).filePath(QStringLiteral("testeRTC.txt")));
}

void TPF_GeralRtc::AmbientesHomologacaoEmpresaPadrao(bool &pHomologacaoNFCe, bool &pHomologacaoNFe)
{
    pHomologacaoNFCe = false;
    pHomologacaoNFe = false;
    TSysCfg *cfg = GSysCfg();
    const int empresaId = cfg->Geral()->CfgDefault()->EmpresaId;
    // Without a default company there is nothing to ask; asking would create
    // and load an empty company 0 in the configuration.
    if (empresaId <= 0)
        return;
    TSysCfgEmpresaFiscal *fiscal = cfg->Empresa(empresaId)->Fiscal();
    pHomologacaoNFCe = fiscal->NFCe()->Ambiente == AmbienteHomologacao;
    pHomologacaoNFe = fiscal->NFe()->Ambiente == AmbienteHomologacao;
}

bool TPF_GeralRtc::isEnabledRtc(const QDateTime &pAgora)
{
    // Past the general start the settings need not be read at all.
    if (pAgora >= InicioRtc())
        return true;
    bool nfce = false;
    bool nfe = false;
    AmbientesHomologacaoEmpresaPadrao(nfce, nfe);
    return isEnabledRtc(nfce, nfe, pAgora);
}

bool TPF_GeralRtc::isEnabledRtcNfe(const QDateTime &pAgora)
{
    if (pAgora >= InicioRtcNfe())
        return true;
    bool nfce = false;
    bool nfe = false;
    AmbientesHomologacaoEmpresaPadrao(nfce, nfe);
    return isEnabledRtcNfe(nfce, nfe, pAgora, QCoreApplication::applicationDirPath());
}

bool TPF_GeralRtc::isEnabledRtc() { return isEnabledRtc(QDateTime::currentDateTime()); }
bool TPF_GeralRtc::isEnabledRtcNfe() { return isEnabledRtcNfe(QDateTime::currentDateTime()); }

bool TPF_GeralRtc::isEnabledRtc_fase2027(const QDateTime &pAgora)
{
    return pAgora >= InicioFase2027();
}
