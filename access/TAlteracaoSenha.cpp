#include "access/TAlteracaoSenha.h"

#include "access/TCad_Usuario.h"
#include "access/TOtr_Usuario.h"
#include "access/TRegrasSenha.h"
#include "core/data/TAbsDtSet.h"
#include "core/types/Exceptions.h"
#include "core/util/TPF_Criptografia.h"
#include "platform/dataset/TField.h"

namespace {
QString valor(TCad_Usuario &u, const char *c)
{
    return u.DtSet()->FieldByName(QString::fromLatin1(c))->AsString();
}
} // namespace

bool TAlteracaoSenha::SenhaConfere(TCad_Usuario &pUsuario, const QString &pSenha)
{
    if (pUsuario.DtSet()->IsEmpty() || pSenha.isEmpty())
        return false;
    const QString hash = valor(pUsuario, "NEW_SENHA");
    if (!hash.isEmpty())
        return TOtr_Usuario::HashSenha(pSenha, valor(pUsuario, "NEW_SALT")) == hash;
    const QString legada = valor(pUsuario, "SENHA");
    return !legada.isEmpty() && TPF_Criptografia::DesCriptografar(legada) == pSenha;
}

void TAlteracaoSenha::Validar(TCad_Usuario &pUsuario, const QString &pAntiga, const QString &pNova,
                              const QString &pConfirmacao, Campo &pCampo)
{
    pCampo = Campo::SenhaAntiga;
    if (!SenhaConfere(pUsuario, pAntiga))
        throw TExceptionValidacao(QStringLiteral("Senha Antiga não corresponde com a cadastrada !"));
    pCampo = Campo::NovaSenha;
    TRegrasSenha::Validar(pNova, pConfirmacao, QStringLiteral("Senha nova diferente da Confirmação !"));
}

void TAlteracaoSenha::AplicarNovaSenha(TCad_Usuario &pUsuario, const QString &pNova)
{
    TAbsDtSet *ds = pUsuario.DtSet();
    if (ds->State() != TDataSetState::dsEdit && ds->State() != TDataSetState::dsInsert)
        pUsuario.Editar();
    ds->FieldByName(QStringLiteral("NEW_SENHA"))->SetText(pNova);
}
