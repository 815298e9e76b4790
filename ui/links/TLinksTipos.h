#pragma once
// The callbacks a screen hands its link icons. Light: no widget headers.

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
