#pragma once
// Kinds and states of the finance registers as they are stored (ordinals are
// the stored values).

#include <set>

// CONTA_CORRENTE.TIPO_CONTA
enum class TCtaCorrenteTipo : int
{
    CCTp_Banco = 0,
    CCTp_Caixa = 1,
    CCTp_Cheque = 2,
};
using TCtaCorrenteTipos = std::set<TCtaCorrenteTipo>;

// CONTA_CORRENTE.STATUS
enum class TContaCorrenteStatus : int
{
    CcSt_Ativo = 0,
    CcSt_Inativo = 1,
};

// CONTA.ORIGEM
enum class TContaOrigem : int
{
    CtaOr_CtaReceber = 0,
    CtaOr_CtaPagar = 1,
};
