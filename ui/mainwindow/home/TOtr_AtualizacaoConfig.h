#pragma once
// The settings of one home widget for the logged user: names and values are
// stored upper-cased under the widget class's UUID (see TPF_DADOS).

#include <QString>

class TOtr_AtualizacaoConfig
{
public:
    // pUsuario: the logged user's ID; pUUID: the owning widget class's UUID.
    TOtr_AtualizacaoConfig(int pUsuario, const QString &pUUID);
    // The user of the session, when there is one (else 0).
    static int UsuarioLogado();

    QString getConfig(const QString &pParametro) const;
    void setConfig(const QString &pParametro, const QString &pValor);

    int Usuario() const { return FUser; }
    const QString &UUID() const { return FUUID; }

private:
    int FUser = 0;
    QString FUUID;
};
