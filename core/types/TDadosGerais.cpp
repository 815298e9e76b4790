#include "core/types/TDadosGerais.h"

#include "core/types/Constante.h"
#include "core/types/Exceptions.h"
#include "core/types/TPF_Versao.h"

#include <QMutex>

namespace {
QMutex gDadosGeraisMutex;
TDadosGerais *gDadosGeraisInstance = nullptr;
} // namespace

TDadosGerais::TDadosGerais()
{
    {
        QMutexLocker lock(&gDadosGeraisMutex);
        if (gDadosGeraisInstance)
            throw TExceptionErroInterno(QStringLiteral("Violação de Padrão Singleton"));
        gDadosGeraisInstance = this;
    }
    FEmpresa = std::make_unique<TEmpresaVO>();
    FUsuarioAtual = std::make_unique<TUsuarioVO>();
    PathTerminalIni = PathSistema() + QStringLiteral("TERMINAL.INI");
    PathDadosPAFIni = PathSistema() + QStringLiteral("DadosPAF.ini");
    GeralCasasDecimais = 2;
    CasasDecimaisControleInterno = 0;
}

TDadosGerais::~TDadosGerais()
{
    QMutexLocker lock(&gDadosGeraisMutex);
    if (gDadosGeraisInstance == this)
        gDadosGeraisInstance = nullptr;
}

TDadosGerais *TDadosGerais::Instance()
{
    {
        QMutexLocker lock(&gDadosGeraisMutex);
        if (gDadosGeraisInstance)
            return gDadosGeraisInstance;
    }
    // Never freed: it lives as long as the process.
    return new TDadosGerais();
}

bool TDadosGerais::Exists()
{
    QMutexLocker lock(&gDadosGeraisMutex);
    return gDadosGeraisInstance != nullptr;
}

void TDadosGerais::SetSistemaTouchNew(bool pValue)
{
    FSistemaTouchNew = pValue && TPF_Versao::IsCurrentInternalName(TTipoModuloSistemaTipo::TpMdlSis_PDV);
}
