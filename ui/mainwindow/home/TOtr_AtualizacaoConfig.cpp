#include "ui/mainwindow/home/TOtr_AtualizacaoConfig.h"

#include "core/types/TDadosGerais.h"
#include "ui/mainwindow/home/TPF_DADOS.h"

TOtr_AtualizacaoConfig::TOtr_AtualizacaoConfig(int pUsuario, const QString &pUUID) : FUser(pUsuario), FUUID(pUUID) {}

int TOtr_AtualizacaoConfig::UsuarioLogado()
{
    if (!TDadosGerais::Exists())
        return 0;
    const TUsuarioVO *usuario = TDadosGerais::Instance()->UsuarioAtual();
    return usuario ? usuario->ID : 0;
}

QString TOtr_AtualizacaoConfig::getConfig(const QString &pParametro) const
{
    return TPF_DADOS::Get(FUUID, pParametro, FUser);
}

void TOtr_AtualizacaoConfig::setConfig(const QString &pParametro, const QString &pValor)
{
    TPF_DADOS::SetValor(FUUID, pParametro, pValor.toUpper(), FUser);
}
