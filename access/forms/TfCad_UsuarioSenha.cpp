#include "access/forms/TfCad_UsuarioSenha.h"

#include "access/TCad_Usuario.h"
#include "access/forms/TAlteracaoSenhaTela.h"
#include "access/forms/TfLoginEstilo.h"
#include "core/data/TAbsDtSet.h"
#include "core/types/Exceptions.h"
#include "core/types/TDadosGerais.h"
#include "platform/dataset/TField.h"
#include "platform/widgets/TControle.h"
#include "platform/widgets/TTeclas.h"
#include "ui/TFormClass.h"
#include "ui/TPF_Interface.h"
#include "ui/TPF_Mensagem.h"

#include "ui_TfCad_UsuarioSenha.h"

#include <QCloseEvent>

namespace {

bool editando(TCad_Usuario *u)
{
    const TDataSetState st = u->DtSet()->State();
    return st == TDataSetState::dsEdit || st == TDataSetState::dsInsert;
}

} // namespace

TfCad_UsuarioSenha::TfCad_UsuarioSenha(QWidget *parent, TAbsDataBase *pBase)
    : QDialog(parent), ui(std::make_unique<Ui::TfCad_UsuarioSenha>())
{
    ui->setupUi(this);
    setWindowFlag(Qt::Tool);
    for (QLineEdit *e : {ui->Ed_SenhaAntiga, ui->Ed_NovaSenha, ui->Ed_ConfirmaSenha})
        TfLoginEstilo::Maiusculas(e);
    FUsuario.reset(TBase::Criar<TCad_Usuario>(nullptr, pBase));
    auto proteger = [this](std::function<void()> acao) {
        return [this, acao](QObject *) {
            try {
                acao();
            } catch (const std::exception &e) {
                TPF_Interface::ExceptionShow(this, e);
            }
        };
    };
    ui->Btn_Editar->OnClick = proteger([this] { Btn_EditarClick(); });
    ui->Btn_Gravar->OnClick = proteger([this] { Btn_GravarClick(); });
    ui->Btn_Cancelar->OnClick = proteger([this] { Btn_CancelarClick(); });
    TPF_Interface::SetKeyPreview(this, [this](QObject *s, quint16 &k, Qt::KeyboardModifiers m) { FormKeyDown(s, k, m); });
    TPF_Interface::SetCloseQuery(this, [this] { return FormCloseQuery(); });
    HabilitaForm(false);
    CarregaUsuario();
    TPF_Interface::SetupInterface(this);
    TfLoginEstilo::AplicarEstilo(this, TfLoginEstilo::CorTitulo(), 10);
}

TfCad_UsuarioSenha::~TfCad_UsuarioSenha() = default;

void TfCad_UsuarioSenha::CarregaUsuario()
{
    FUsuario->LoadFromDB({TDadosGerais::Instance()->UsuarioAtual()->OldID});
    TAbsDtSet *ds = FUsuario->DtSet();
    const bool vazio = ds->IsEmpty();
    ui->DBEd_ID->setText(vazio ? QString() : ds->FieldByName(QStringLiteral("ID"))->AsString());
    ui->DBEd_Nome->setText(vazio ? QString() : ds->FieldByName(QStringLiteral("NOME"))->AsString());
}

void TfCad_UsuarioSenha::LimpaEdits()
{
    ui->Ed_SenhaAntiga->clear();
    ui->Ed_NovaSenha->clear();
    ui->Ed_ConfirmaSenha->clear();
}

void TfCad_UsuarioSenha::HabilitaForm(bool pEnabled)
{
    ui->Btn_Editar->setEnabled(!pEnabled);
    ui->Btn_Gravar->setEnabled(pEnabled);
    ui->Btn_Cancelar->setEnabled(pEnabled);
    ui->DBEd_Nome->setEnabled(false);
    ui->DBEd_ID->setEnabled(false);
    for (QLineEdit *e : {ui->Ed_SenhaAntiga, ui->Ed_NovaSenha, ui->Ed_ConfirmaSenha})
        e->setEnabled(pEnabled);
    LimpaEdits();
}

void TfCad_UsuarioSenha::Btn_EditarClick()
{
    if (FUsuario->DtSet()->IsEmpty())
        return;
    HabilitaForm(true);
    FUsuario->Editar();
    ui->Ed_SenhaAntiga->setFocus();
}

void TfCad_UsuarioSenha::Btn_GravarClick()
{
    AlterarSenhaNaTela(*FUsuario, ui->Ed_SenhaAntiga, ui->Ed_NovaSenha, ui->Ed_ConfirmaSenha);
    FUsuario->Gravar();
    FUsuario->SendToDB();
    CarregaUsuario();
    HabilitaForm(false);
    TPF_Mensagem::Aviso(QStringLiteral("Senha alterada com sucesso!"));
}

void TfCad_UsuarioSenha::Btn_CancelarClick()
{
    FUsuario->Cancelar();
    CarregaUsuario();
    HabilitaForm(false);
}

bool TfCad_UsuarioSenha::FormCloseQuery() const
{
    return !editando(FUsuario.get());
}

void TfCad_UsuarioSenha::closeEvent(QCloseEvent *e)
{
    if (!FormCloseQuery()) {
        e->ignore();
        return;
    }
    QDialog::closeEvent(e);
}

void TfCad_UsuarioSenha::reject()
{
    if (FormCloseQuery())
        QDialog::reject();
}

void TfCad_UsuarioSenha::FormKeyDown(QObject *Sender, quint16 &Key, Qt::KeyboardModifiers Shift)
{
    if (Key == VK::Escape) {
        Key = 0;
        close();
        return;
    }
    TPF_Interface::KeyDown(Sender, Key, Shift, nullptr, ui->Btn_Editar, nullptr, ui->Btn_Gravar, ui->Btn_Cancelar);
}

void TfCad_UsuarioSenha::Registrar()
{
    TRegistroForms::Registrar<TfCad_UsuarioSenha>(QStringLiteral("TfCad_UsuarioSenha"));
}
