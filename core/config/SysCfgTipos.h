#pragma once
// Small types of the configuration model.

#include "core/types/TipoComum.h"

#include <set>

// A company's lines of business, in the order of its CHK_ columns.
enum class TEmpresaRamoAtividade : int
{
    EmpRmAtv_Varejo = 0,
    EmpRmAtv_Atacado = 1,
    EmpRmAtv_Industria = 2,
    EmpRmAtv_PrestadorServico = 3,
    EmpRmAtv_Importador = 4,
    EmpRmAtv_Exportador = 5,
    EmpRmAtv_DepositoFechado = 6,
};
using TEmpresaRamoAtividades = std::set<TEmpresaRamoAtividade>;

// A user's four rights on one permission module.
struct TRecPermissoes
{
    TSysPermicao Acesso = TSysPermicao::SysPerc_Nao;
    TSysPermicao Novo = TSysPermicao::SysPerc_Nao;
    TSysPermicao Editar = TSysPermicao::SysPerc_Nao;
    TSysPermicao Excluir = TSysPermicao::SysPerc_Nao;
};
