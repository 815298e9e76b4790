#pragma once
// The card-terminal integration used for client subscriptions; stored by ordinal.

enum class TIntegracaoClienteMensalidadeTEF : int
{
    TIntegracaoM_Paygo = 0,
    TIntegracaoM_Sitef = 1,
};
