#pragma once
// The callbacks a screen hands its link icons, and the simplified registries
// a new-record icon opens. Light: no widget headers.

#include "core/types/TipoComum.h"

#include <functional>

enum class TProdutoTipo : int;

// The screens' callbacks an icon calls (empty: not offered).
using T_AbrirAnaliseCliente = std::function<void(int pClienteID)>;
using T_AbrirRastreio = std::function<void()>;
using T_OperacaoCadastro = std::function<void(int pID, TTipoCadastro &pTipoCadastro)>;
using T_OperacaoProduto = std::function<void(int pID, TTipoProduto &pTipoCadastro)>;
using T_OperacaoProdutoTipo = std::function<void(int pID, TProdutoTipo &pProdutoTipo)>;
using T_ValidaCadastro = std::function<void()>;

// The simplified registries a new-record icon opens.
enum class TCadSimpTipoLkp : int
{
    TpLkp_RamoAtividade = 0,
    TpLkp_Regiao = 1,
    TpLkp_EmpresaGrupo = 2,
    TpLkp_Funcao = 3,
    TpLkp_Escola = 4,
    TpLkp_SerieEscolar = 5,
    TpLkp_ProdutoSubgrupo = 6,
    TpLkp_CentroCusto = 7,
    TpLkp_Operacao = 8,
    TpLkp_OperacaoCredito = 9,
    TpLkp_OperacaoDebito = 10,
    TpLkp_TipoPagamento = 11,
    TpLkp_PedidoSituacao = 12,
    TpLkp_GrupoFiscal = 13,
};
