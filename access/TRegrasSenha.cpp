#include "access/TRegrasSenha.h"

#include "core/types/Exceptions.h"

void TRegrasSenha::Validar(const QString &pNova, const QString &pConfirmacao, const QString &pMensagemDiferente)
{
    if (pNova != pConfirmacao)
        throw TExceptionValidacao(pMensagemDiferente);
    if (pNova.trimmed().size() < 6 || pNova.size() > 30)
        throw TExceptionValidacao(MensagemTamanho());
    if (pNova.count(pNova.front()) == pNova.size())
        throw TExceptionValidacao(MensagemRepetida());
}
