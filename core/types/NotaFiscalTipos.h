#pragma once
// The invoice status stored by ordinal in NOTA_FISCAL.STATUS; append only.

enum class TNotaFiscalStatus : int
{
    NtSt_Aguardando = 0,
    NtSt_Impresso = 1,
    NtSt_Cancelada = 2,
    NtSt_Inutilizada = 3,
    NtSt_Denegado = 4,
    NtSt_NaoConfirmado = 5,
    NtSt_ContingenciaNaoEnviada = 6,
};
