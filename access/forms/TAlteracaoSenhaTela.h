#pragma once
// The password-change step both change dialogs share: the checks, with the
// focus put on the field to correct when one fails, then the new password
// into the controller's row.

#include "access/TAlteracaoSenha.h"

#include <QLineEdit>

inline void AlterarSenhaNaTela(TCad_Usuario &pUsuario, QLineEdit *pAntiga, QLineEdit *pNova, QLineEdit *pConfirmacao)
{
    TAlteracaoSenha::Campo campo = TAlteracaoSenha::Campo::NovaSenha;
    try {
        TAlteracaoSenha::Validar(pUsuario, pAntiga->text(), pNova->text(), pConfirmacao->text(), campo);
    } catch (...) {
        (campo == TAlteracaoSenha::Campo::SenhaAntiga ? pAntiga : pNova)->setFocus();
        throw;
    }
    TAlteracaoSenha::AplicarNovaSenha(pUsuario, pNova->text());
}
