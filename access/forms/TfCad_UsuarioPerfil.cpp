#include "access/forms/TfCad_UsuarioPerfil.h"

#include "access/TCad_UsuarioPerfil.h"
#include "access/TCns_Usuario.h"
#include "access/TCns_UsuarioPerfil.h"
#include "access/forms/TfLoginEstilo.h"
#include "core/data/TAbsDtSet.h"
#include "core/data/TAbsDtSrc.h"
#include "core/data/TAbsQuery.h"
#include "core/types/Exceptions.h"
#include "platform/dataset/TField.h"
#include "platform/widgets/TTeclas.h"
#include "ui/TFormClass.h"
#include "ui/TPF_Interface.h"
#include "ui/TPF_Mensagem.h"

#include "ui_TfCad_UsuarioPerfil.h"

#include <QCloseEvent>

namespace {

enum { PaginaConsulta = 0, PaginaPrincipal = 1 };

} // namespace

TfCad_UsuarioPerfil::TfCad_UsuarioPerfil(QWidget *parent, TAbsDataBase *pBase)
    : QWidget(parent), ui(std::make_unique<Ui::TfCad_UsuarioPerfil>())
{
    ui->setupUi(this);
    FCadastro.reset(TBase::Criar<TCad_UsuarioPerfil>(nullptr, pBase));
    FConsulta.reset(TBase::Criar<TCns_UsuarioPerfil>(nullptr, pBase));

    ui->DBEd_ID->SetDataSource(FCadastro->DataSource());
    ui->DBEd_ID->SetDataField(QStringLiteral("ID"));
    ui->DBEd_ID->SetReadOnly(true);
    ui->DBEd_Descricao->SetDataSource(FCadastro->DataSource());
    ui->DBEd_Descricao->SetDataField(QStringLiteral("DESCRICAO"));
    // Names are kept in upper case: the field converts what reaches it (the
    // edit writes each keystroke before its own display is upper-cased).
    TfLoginEstilo::Maiusculas(ui->DBEd_Descricao);
    FCadastro->Campo(QStringLiteral("DESCRICAO"))->OnSetText = [](TField &f, const QString &t) {
        f.SetValue(t.toUpper());
    };
    ui->DBGrd_Consulta->AddColumn(QStringLiteral("ID"), QStringLiteral("Código"), 80);
    ui->DBGrd_Consulta->AddColumn(QStringLiteral("DESCRICAO"), QStringLiteral("Descrição"), 400);
    ui->DBGrd_Consulta->SetDataSource(FConsulta->DataSource());

    auto proteger = [this](void (TfCad_UsuarioPerfil::*acao)()) {
        return [this, acao](QObject *) {
            try {
                (this->*acao)();
            } catch (const std::exception &e) {
                TPF_Interface::ExceptionShow(this, e);
            }
        };
    };
    ui->Btn_Novo->OnClick = proteger(&TfCad_UsuarioPerfil::Btn_NovoClick);
    ui->Btn_Editar->OnClick = proteger(&TfCad_UsuarioPerfil::Btn_EditarClick);
    ui->Btn_Excluir->OnClick = proteger(&TfCad_UsuarioPerfil::Btn_ExcluirClick);
    ui->Btn_Gravar->OnClick = proteger(&TfCad_UsuarioPerfil::Btn_GravarClick);
    ui->Btn_Cancelar->OnClick = proteger(&TfCad_UsuarioPerfil::Btn_CancelarClick);
    ui->Btn_Pesquisar->OnClick = proteger(&TfCad_UsuarioPerfil::Btn_PesquisarClick);
    ui->Btn_LimparPesquisa->OnClick = proteger(&TfCad_UsuarioPerfil::Btn_LimparPesquisaClick);
    ui->Pgc_Cadastro->OnChange = proteger(&TfCad_UsuarioPerfil::PaginaMudou);
    connect(ui->DBGrd_Consulta, &QAbstractItemView::doubleClicked, this, [this] { MostraPrincipal(); });

    TPF_Interface::RegistrarBotoes(this, {ui->Btn_Novo, ui->Btn_Editar, ui->Btn_Excluir, ui->Btn_Gravar,
                                          ui->Btn_Cancelar, ui->Btn_LimparPesquisa});
    TPF_Interface::SetKeyPreview(this, [this](QObject *s, quint16 &k, Qt::KeyboardModifiers m) { FormKeyDown(s, k, m); });
    TPF_Interface::SetCloseQuery(this, [this] { return FormCloseQuery(); });
    TPF_Interface::SetupInterface(this);
    ModoEdicao(false);
}

TfCad_UsuarioPerfil::~TfCad_UsuarioPerfil()
{
    // The bound controls go before the datasets they read.
    ui->DBGrd_Consulta->SetDataSource(nullptr);
    ui->DBEd_ID->SetDataSource(nullptr);
    ui->DBEd_Descricao->SetDataSource(nullptr);
}

bool TfCad_UsuarioPerfil::Editando() const
{
    const TDataSetState st = FCadastro->DtSet()->State();
    return st == TDataSetState::dsEdit || st == TDataSetState::dsInsert;
}

bool TfCad_UsuarioPerfil::TemRegistroConsulta() const
{
    TAbsQuery *q = FConsulta->DtSet();
    return q->Active() && !q->IsEmpty();
}

void TfCad_UsuarioPerfil::ModoEdicao(bool pEditando)
{
    ui->Btn_Gravar->setEnabled(pEditando);
    ui->Btn_Cancelar->setEnabled(pEditando);
    ui->Btn_Novo->setEnabled(!pEditando);
    ui->Btn_Editar->setEnabled(!pEditando);
    ui->Btn_Excluir->setEnabled(!pEditando);
    ui->Pgc_Cadastro->setTabEnabled(PaginaConsulta, !pEditando);
    TPF_Interface::HabilitaCampos(ui->Tbs_Principal, pEditando);
    ui->DBEd_ID->SetReadOnly(true);
    if (pEditando) {
        MostraPrincipal();
        ui->DBEd_Descricao->setFocus();
    } else {
        MostraConsulta();
        ui->Ed_Pesquisa->clear();
    }
}

void TfCad_UsuarioPerfil::MostraPrincipal()
{
    // Showing the page that is already showing loads nothing by itself.
    if (ui->Pgc_Cadastro->currentIndex() == PaginaPrincipal)
        CarregaRegistro();
    else
        ui->Pgc_Cadastro->setCurrentIndex(PaginaPrincipal);
}

void TfCad_UsuarioPerfil::MostraConsulta()
{
    ui->Pgc_Cadastro->setCurrentIndex(PaginaConsulta);
}

void TfCad_UsuarioPerfil::PaginaMudou()
{
    if (ui->Pgc_Cadastro->currentIndex() == PaginaPrincipal)
        CarregaRegistro();
}

void TfCad_UsuarioPerfil::CarregaRegistro()
{
    if (TemRegistroConsulta())
        FCadastro->LoadFromDB({FConsulta->DtSet()->FieldByName(QStringLiteral("ID"))->Value()});
}

void TfCad_UsuarioPerfil::getRegistro(int pID, QVariant &pTipo)
{
    Q_UNUSED(pTipo);
    if (Editando())
        throw TExceptionValidacao(
            QStringLiteral("Conclua a inclusão ou a edição do Perfil de Usuário antes de abrir outro."));
    FConsulta->FID = pID;
    FConsulta->Abrir();
    MostraPrincipal();
}

void TfCad_UsuarioPerfil::Btn_NovoClick()
{
    FCadastro->Incluir();
    ModoEdicao(true);
}

void TfCad_UsuarioPerfil::Btn_EditarClick()
{
    if (!TemRegistroConsulta())
        return;
    CarregaRegistro();
    FCadastro->Editar();
    ModoEdicao(true);
}

void TfCad_UsuarioPerfil::Btn_ExcluirClick()
{
    if (!TemRegistroConsulta())
        return;
    MostraPrincipal();
    if (!TPF_Mensagem::Confirmacao(TConfirmacaoMsg::CnfrmcMsgExcluir, {QStringLiteral("o Perfil de Usuário")}))
        return;
    try {
        FCadastro->Excluir();
        FCadastro->SendToDB();
    } catch (...) {
        FCadastro->Cancelar();
        FConsulta->Fechar(true);
        MostraConsulta();
        TPF_Mensagem::Aviso(QStringLiteral("Não foi possível excluir o Perfil de Usuário"));
        return;
    }
    FConsulta->Fechar(true);
    MostraConsulta();
}

void TfCad_UsuarioPerfil::Btn_GravarClick()
{
    if (ui->DBEd_Descricao->text().trimmed().isEmpty()) {
        ui->DBEd_Descricao->setFocus();
        throw TExceptionValidacao(QStringLiteral("Digite uma descrição para o Perfil de Usuário"));
    }
    FCadastro->Gravar();
    FCadastro->SendToDB();
    FConsulta->Fechar(true);
    FConsulta->FID = FCadastro->DtSet()->FieldByName(QStringLiteral("ID"))->AsInteger();
    FConsulta->Abrir();
    ModoEdicao(false);
}

void TfCad_UsuarioPerfil::Btn_CancelarClick()
{
    if (!TPF_Mensagem::Confirmacao(TConfirmacaoMsg::CnfrmcMsgCancelar, {QStringLiteral("do Perfil de Usuário")}))
        return;
    FCadastro->Cancelar();
    ModoEdicao(false);
}

void TfCad_UsuarioPerfil::Btn_PesquisarClick()
{
    const QString texto = ui->Ed_Pesquisa->text().trimmed();
    if (!texto.isEmpty())
        FUltimaPesquisa = texto;
    FConsulta->FFiltroPadrao = FUltimaPesquisa;
    FConsulta->Abrir();
    if (TCns_Usuario::TermosConsulta(texto).size() == 1 && TemRegistroConsulta() &&
        FConsulta->DtSet()->FieldByName(QStringLiteral("ID"))->AsString() == texto)
        MostraPrincipal();
}

void TfCad_UsuarioPerfil::Btn_LimparPesquisaClick()
{
    ui->Ed_Pesquisa->clear();
    FUltimaPesquisa.clear();
    FConsulta->Fechar(true);
    ui->Ed_Pesquisa->setFocus();
}

bool TfCad_UsuarioPerfil::FormCloseQuery() const
{
    return !Editando();
}

void TfCad_UsuarioPerfil::closeEvent(QCloseEvent *e)
{
    if (!FormCloseQuery()) {
        e->ignore();
        return;
    }
    QWidget::closeEvent(e);
}

void TfCad_UsuarioPerfil::FormKeyDown(QObject *Sender, quint16 &Key, Qt::KeyboardModifiers Shift)
{
    auto proteger = [this](void (TfCad_UsuarioPerfil::*acao)()) {
        TPF_Interface::ExecutaProtegido(this, [&] { (this->*acao)(); });
    };
    if (Key == VK::F4 && ui->Pgc_Cadastro->currentIndex() == PaginaConsulta) {
        Key = 0;
        proteger(&TfCad_UsuarioPerfil::Btn_LimparPesquisaClick);
        return;
    }
    // The framework hands the form as the sender: the focus tells the box.
    if (Key == VK::Return && (Sender == ui->Ed_Pesquisa || focusWidget() == ui->Ed_Pesquisa)) {
        Key = 0;
        proteger(&TfCad_UsuarioPerfil::Btn_PesquisarClick);
        return;
    }
    TPF_Interface::KeyDown(Sender, Key, Shift, ui->Btn_Novo, ui->Btn_Editar, ui->Btn_Excluir, ui->Btn_Gravar,
                           ui->Btn_Cancelar);
}

void TfCad_UsuarioPerfil::Registrar()
{
    TRegistroForms::Registrar<TfCad_UsuarioPerfil>(QStringLiteral("TfCad_UsuarioPerfil"));
}
