#include "access/forms/TPermissaoPadrao.h"

#include "access/TPF_ControleUsuario.h"
#include "access/forms/Tf_LoginSecundario.h"

#include "core/types/Exceptions.h"
#include "core/types/TDadosGerais.h"

#include "platform/dataset/TDataSet.h"
#include "platform/widgets/TControle.h"
#include "platform/widgets/TEdits.h"

#include "ui/TDialogosMensagem.h"
#include "ui/TPF_InterfaceServicos.h"
#include "ui/TPF_Mensagem.h"

#include <QWidget>

namespace {
const QList<TSysModulo> *gModulos = nullptr;
const QStringList *gModulosExcecoes = nullptr;

bool excecao(const QString &pClassName)
{
    const QString nome = pClassName.toUpper();
    for (const QString &classe : *gModulosExcecoes)
        if (classe.toUpper() == nome)
            return true;
    return false;
}
} // namespace

void TPermissaoPadrao::CopiarModulos(const QList<TSysModulo> &pModulos, const QStringList &pModulosExcecoes)
{
    gModulos = &pModulos;
    gModulosExcecoes = &pModulosExcecoes;
}

void TPermissaoPadrao::INICIALIZAR()
{
    gModulos = nullptr;
    gModulosExcecoes = nullptr;
}

bool TPermissaoPadrao::ModulosCarregados()
{
    return gModulos && gModulosExcecoes;
}

TPermissaoPadrao *TPermissaoPadrao::De(QObject *pForm)
{
    if (!pForm)
        return nullptr;
    for (QObject *filho : pForm->children())
        if (auto *p = dynamic_cast<TPermissaoPadrao *>(filho))
            return p;
    return nullptr;
}

void TPermissaoPadrao::Anexar(QWidget *pForm, QWidget *pBtn_Novo, QWidget *pBtn_Editar, QWidget *pBtn_Excluir,
                              const QString &pClassName)
{
    if (!pForm || !ModulosCarregados() || De(pForm))
        return;
    new TPermissaoPadrao(pForm, pBtn_Novo, pBtn_Editar, pBtn_Excluir, pClassName);
}

TPermissaoPadrao::TPermissaoPadrao(QObject *AOwner, QWidget *pBtn_Novo, QWidget *pBtn_Editar,
                                   QWidget *pBtn_Excluir, const QString &pClassName)
    : QObject(AOwner), FClassName(pClassName)
{
    if (!ModulosCarregados() || excecao(FClassName))
        return;
    try {
        TPF_ControleUsuario::ProcuraModulo(FClassName, *gModulos);
    } catch (...) {
        // A form whose module the list lacks works without rights checks.
        return;
    }
    Envolver(pBtn_Novo, FNovoOriginal, TPermissaoTipo::TPrmssTp_Novo);
    Envolver(pBtn_Editar, FEditarOriginal, TPermissaoTipo::TPrmssTp_Editar);
    Envolver(pBtn_Excluir, FExcluirOriginal, TPermissaoTipo::TPrmssTp_Excluir);
}

void TPermissaoPadrao::Envolver(QWidget *pBotao, TNotify &pOriginal, TPermissaoTipo pTipo)
{
    TControle *botao = ControleDe(pBotao);
    if (!botao)
        return;
    pOriginal = botao->OnClick;
    QPointer<TPermissaoPadrao> self(this);
    botao->OnClick = [self, &pOriginal, pTipo](QObject *Sender) {
        if (self)
            self->Clique(Sender, pOriginal, pTipo);
    };
}

void TPermissaoPadrao::Clique(QObject *Sender, const TNotify &pOriginal, TPermissaoTipo pTipo) const
{
    bool permitido = false;
    if (ModulosCarregados()) {
        try {
            const TSysModulo modulo = TPF_ControleUsuario::ProcuraModulo(FClassName, *gModulos);
            permitido = TPF_ControleUsuario::Permissao(TDadosGerais::Instance()->UsuarioAtual()->ID, modulo, true,
                                                       false, pTipo);
        } catch (const std::exception &e) {
            if (TPF_ControleUsuario::Aviso)
                TPF_ControleUsuario::Aviso(ExceptionMessage(e));
        }
    }
    if (!permitido) {
        if (TPF_ControleUsuario::Aviso)
            TPF_ControleUsuario::Aviso(QStringLiteral("ACESSO RESTRITO!"));
        return;
    }
    if (pOriginal)
        pOriginal(Sender);
}

// ---------------------------------------------------------------- lookup edits

void TPF_ControleUsuario::HabilitaButtonEditPermissao(TCustomEdit *pButtonEdit, TDataSet *pDataSet,
                                                      const TSysModulo &pPermissao, bool pEnabled)
{
    if (!pButtonEdit)
        return;
    pButtonEdit->SetHideButtonsOnReadOnly(false);
    if (!pDataSet || (pDataSet->State() != TDataSetState::dsInsert && pDataSet->State() != TDataSetState::dsEdit))
        return;
    switch (PermissaoTipo(pPermissao)) {
    case TSysPermicao::SysPerc_Sim:
        pButtonEdit->setEnabled(pEnabled);
        pButtonEdit->SetReadOnly(false);
        break;
    case TSysPermicao::SysPerc_Nao:
        pButtonEdit->setEnabled(false);
        pButtonEdit->SetReadOnly(false);
        break;
    case TSysPermicao::SysPerc_Login:
        pButtonEdit->setEnabled(pEnabled);
        pButtonEdit->SetReadOnly(true);
        break;
    case TSysPermicao::SysPerc_NaoSeAplica:
        break;
    }
}

void TPF_ControleUsuarioTela::Instalar()
{
    TPF_ControleUsuario::Aviso = [](const QString &texto) { TPF_Mensagem::Aviso(texto); };
    TPF_ControleUsuario::MensagemErro = [](const QString &texto) {
        TPF_Mensagem::MessageBox(texto, QString(), TDialogosMensagem::MB_ICONERROR);
    };
    // The form framework attaches the New/Edit/Delete wrappers when it creates
    // a screen and asks the user's rights before opening one.
    TPF_InterfaceServicos::AnexarPermissaoPadrao = &TPermissaoPadrao::Anexar;
    TPF_InterfaceServicos::ModulosCarregados = &TPermissaoPadrao::ModulosCarregados;
    TPF_InterfaceServicos::PermissaoClasse = &TPF_ControleUsuario::PermissaoClasse;
    // Rights that need another user's login get the real dialog.
    Tf_LoginSecundario::Instalar();
}
