#include "ui/main/TAlertas.h"

#include <memory>
#include <vector>

namespace {
TOtr_GlobalAlert *gAlertService = nullptr;
std::vector<std::unique_ptr<T_AlertConfig>> &alertas()
{
    static std::vector<std::unique_ptr<T_AlertConfig>> list;
    return list;
}
} // namespace

bool TOtr_GlobalAlert::isEnabled()
{
    return gAlertService != nullptr;
}

TOtr_GlobalAlert *TOtr_GlobalAlert::getInstance()
{
    if (!gAlertService)
        gAlertService = new TOtr_GlobalAlert(); // lives as long as the process
    return gAlertService;
}

void TOtr_GlobalAlert::Registrar(const QString &pTipo)
{
    FTipos << pTipo;
}

QStringList TOtr_GlobalAlert::Tipos() const
{
    return FTipos;
}

T_AlertConfig::T_AlertConfig(const QString &pTipo)
{
    TOtr_GlobalAlert::getInstance()->Registrar(pTipo);
}

void CriarAlertas()
{
    alertas().emplace_back(new TAlrt_Generico());
    alertas().emplace_back(new TAlrt_KelvorCliente());
    alertas().emplace_back(new TAlrt_NovoLayout());
    alertas().emplace_back(new TAlrt_NfeContingenciaErro());
    alertas().emplace_back(new TAlrt_Agenda());
    alertas().emplace_back(new TAlrt_NotificacaoPendente());
}
