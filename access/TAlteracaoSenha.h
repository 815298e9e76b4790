#pragma once
// The checks of a logged-in user's password change, shared by the classic
// and the dashboard change dialogs: the current password must be the
// user's (salted hash, or the legacy column of a user not yet moved), then
// the new-password rules. Each failure is a TExceptionValidacao; Campo says
// which field the user should correct.

#include <QString>

class TCad_Usuario;

class TAlteracaoSenha
{
public:
    TAlteracaoSenha() = delete;

    enum class Campo { SenhaAntiga, NovaSenha };
    // Raises TExceptionValidacao; pCampo is set to the field to focus.
    static void Validar(TCad_Usuario &pUsuario, const QString &pAntiga, const QString &pNova,
                        const QString &pConfirmacao, Campo &pCampo);
    // The user's current row holds pSenha as its password.
    static bool SenhaConfere(TCad_Usuario &pUsuario, const QString &pSenha);
    // Puts pNova into the controller's row (edit mode), hashed with the user's salt.
    static void AplicarNovaSenha(TCad_Usuario &pUsuario, const QString &pNova);
};
