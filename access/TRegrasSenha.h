#pragma once
// The rules of a new password, the same in the recovery and in both change
// dialogs: equal to its confirmation, 6 to 30 characters (at least 6 after
// trimming), not one character repeated. Each failure is a
// TExceptionValidacao.

#include <QString>

class TRegrasSenha
{
public:
    TRegrasSenha() = delete;

    // pMensagemDiferente: the text of the mismatch (it differs by screen).
    static void Validar(const QString &pNova, const QString &pConfirmacao, const QString &pMensagemDiferente);

    static QString MensagemTamanho() { return QStringLiteral("Senha deve possuir entre 6 a 30 caracteres !"); }
    static QString MensagemRepetida() { return QStringLiteral("Os caracteres da senha não podem ser todos iguais !"); }
};
