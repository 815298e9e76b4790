#include "access/forms/TfCfg_PermissoesPerfil.h"
#include "core/data/TAbsDtSrc.h"

#include "access/TCad_Usuario.h"
#include "access/TCad_UsuarioModulo.h"
#include "access/TCad_UsuarioPerfil.h"
#include "access/TCns_Usuario.h"
#include "access/TCns_UsuarioPerfil.h"
#include "access/TOtr_AtualizaUsuarioModulos.h"
#include "access/TOtr_CopiaPermissoes.h"
#include "access/forms/TConsultasAcesso.h"
#include "access/forms/TOtr_Permissoes.h"
#include "access/forms/TPainelPermissoes.h"
#include "access/forms/TfOtr_ImportarPermissao.h"
#include "core/data/TAbsDtSet.h"
#include "core/data/TAbsQuery.h"
#include "core/types/Exceptions.h"
#include "core/types/TipoComum.h"
#include "platform/dataset/TField.h"
#include "platform/widgets/TTeclas.h"
#include "ui/TFormClass.h"
#include "ui/TPF_Interface.h"
#include "ui/TPF_Mensagem.h"
#include "ui/dialogs/TFrm_ProgressBar.h"

#include "ui_TfCfg_PermissoesPerfil.h"

#include <QCloseEvent>
#include <QMenu>
#include <QTimer>

namespace {

enum { PgPrfConsulta = 0, PgPrfPrincipal = 1, PgPrfUsuarios = 2 };
const QString kIdPerfil = QStringLiteral("ID");

} // namespace

TfCfg_PermissoesPerfil::TfCfg_PermissoesPerfil(QWidget *parent, TAbsDataBase *pBase)
    : QWidget(parent), ui(std::make_unique<Ui::TfCfg_PermissoesPerfil>()), FBase(pBase)
{
    ui->setupUi(this);
    FCns_UsuarioPerfil.reset(TBase::Criar<TCns_UsuarioPerfil>(nullptr, pBase));
    FCad_UsuarioPerfil.reset(TBase::Criar<TCad_UsuarioPerfil>(nullptr, pBase));
    FCad_UsuarioPerfilModulos = TBase::Criar<TCad_UsuarioPerfilModulos>(FCad_UsuarioPerfil.get());
    FCns_Usuario.reset(TBase::Criar<TCns_Usuario>(nullptr, pBase));
    FCad_Usuario.reset(TBase::Criar<TCad_Usuario>(nullptr, pBase));
    FOtr_Permissoes = new TOtr_PermissoesPerfil(this);
    FImpPermissao = new TfOtr_ImportarPermissao(this);
    FTimer = new QTimer(this);
    FTimer->setInterval(400);
    FTimer->setSingleShot(true);
    connect(FTimer, &QTimer::timeout, this, [this] { TPF_Interface::ExecutaProtegido(this, [this] { CarregaArvore(); }); });

    // Bound with the data-aware controls' own DataSource/DataField.
    ui->DBTxt_Descricao->SetDataSource(FCad_UsuarioPerfil->DataSource());
    ui->DBTxt_Descricao->SetDataField(QStringLiteral("DESCRICAO"));
    ui->Ed_Codigo->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("\\d*")), this));
    ui->DBGrd_Consulta->AddColumn(kIdPerfil, QStringLiteral("Código"), 80);
    ui->DBGrd_Consulta->AddColumn(QStringLiteral("DESCRICAO"), QStringLiteral("Descrição"), 400);
    ui->DBGrd_Consulta->SetDataSource(FCns_UsuarioPerfil->DataSource());
    ui->DBGrd_Usuarios->AddColumn(kIdPerfil, QStringLiteral("ID"), 80);
    ui->DBGrd_Usuarios->AddColumn(QStringLiteral("NOME"), QStringLiteral("Usuário"), 400);
    ui->DBGrd_Usuarios->SetDataSource(FCns_Usuario->DataSource());

    TPainelPermissoes::Prepara(ui.get());
    TOtr_PermissoesArvore::LigaClique(ui->Tree_Permissoes, [this](QTreeWidgetItem *pNo, int pColuna) {
        TPF_Interface::ExecutaProtegido(this, [&] {
            FOtr_Permissoes->OnClickNextPermissao(ui->Tree_Permissoes, pNo, pColuna,
                                                  FCad_UsuarioPerfil->DtSet()->State(), FCad_UsuarioPerfilModulos);
        });
    });

    auto acao = [this](void (TfCfg_PermissoesPerfil::*pAcao)()) {
        return [this, pAcao](QObject *) { TPF_Interface::ExecutaProtegido(this, [&] { (this->*pAcao)(); }); };
    };
    ui->Btn_Editar->OnClick = acao(&TfCfg_PermissoesPerfil::Btn_EditarClick);
    ui->Btn_Gravar->OnClick = acao(&TfCfg_PermissoesPerfil::Btn_GravarClick);
    ui->Btn_Cancelar->OnClick = acao(&TfCfg_PermissoesPerfil::Btn_CancelarClick);
    ui->Btn_Pesquisar->OnClick = acao(&TfCfg_PermissoesPerfil::Btn_PesquisarClick);
    ui->Btn_LimparPesquisa->OnClick = acao(&TfCfg_PermissoesPerfil::Btn_LimparPesquisaClick);
    ui->Btn_PermissoesPadrao->OnClick = acao(&TfCfg_PermissoesPerfil::Btn_PermissoesPadraoClick);
    ui->Btn_AdicionarUsuario->OnClick = acao(&TfCfg_PermissoesPerfil::Btn_AdicionarUsuarioClick);
    ui->Btn_RemoverUsuario->OnClick = acao(&TfCfg_PermissoesPerfil::Btn_RemoverUsuarioClick);
    ui->Pgc_Permissoes->OnChange = acao(&TfCfg_PermissoesPerfil::PaginaMudou);
    auto *menu = new QMenu(ui->Btn_CopiarDe);
    menu->addAction(QStringLiteral("Perfil"), this, [this] { TPF_Interface::ExecutaProtegido(this, [this] { CopiarDePerfil(); }); });
    menu->addAction(QStringLiteral("Usuário"), this, [this] { TPF_Interface::ExecutaProtegido(this, [this] { CopiarDeUsuario(); }); });
    ui->Btn_CopiarDe->setMenu(menu);
    // The profile screen acts on a double click of the legend.
    auto legenda = [this](TSysPermicao p) { return [this, p](QObject *) { TPF_Interface::ExecutaProtegido(this, [&] { Legenda(p); }); }; };
    ui->Img_Permitido->OnDblClick = ui->Lbl_Permitido->OnDblClick = legenda(TSysPermicao::SysPerc_Sim);
    ui->Img_Negado->OnDblClick = ui->Lbl_Negado->OnDblClick = legenda(TSysPermicao::SysPerc_Nao);
    ui->Img_ComLogin->OnDblClick = ui->Lbl_ComLogin->OnDblClick = legenda(TSysPermicao::SysPerc_Login);
    connect(ui->Ed_Filtro, &QLineEdit::textChanged, FTimer, qOverload<>(&QTimer::start));
    connect(ui->Cbx_Sistema, &QComboBox::currentIndexChanged, FTimer, qOverload<>(&QTimer::start));
    connect(ui->DBGrd_Consulta, &QAbstractItemView::doubleClicked, this, [this] {
        ui->Pgc_Permissoes->setCurrentIndex(PgPrfPrincipal);
        ui->Tree_Permissoes->setEnabled(true);
    });
    ui->DBGrd_Usuarios->OnKeyDown = [this](QObject *, quint16 &Key, Qt::KeyboardModifiers) {
        if (Key == VK::Delete) {
            Key = 0;
            TPF_Interface::ExecutaProtegido(this, [this] { Btn_RemoverUsuarioClick(); });
        }
    };

    TPF_Interface::RegistrarBotoes(this, {nullptr, ui->Btn_Editar, nullptr, ui->Btn_Gravar, ui->Btn_Cancelar,
                                          ui->Btn_LimparPesquisa});
    TPF_Interface::SetKeyPreview(this, [this](QObject *s, quint16 &k, Qt::KeyboardModifiers m) { FormKeyDown(s, k, m); });
    TPF_Interface::SetCloseQuery(this, [this] { return FormCloseQuery(); });
    TPF_Interface::SetupInterface(this);
    ModoEdicao(false);
}

TfCfg_PermissoesPerfil::~TfCfg_PermissoesPerfil()
{
    FTimer->stop();
    ui->DBGrd_Consulta->SetDataSource(nullptr);
    ui->DBGrd_Usuarios->SetDataSource(nullptr);
    ui->DBTxt_Descricao->SetDataSource(nullptr);
}

QTreeWidget *TfCfg_PermissoesPerfil::Arvore() const
{
    return ui->Tree_Permissoes;
}

bool TfCfg_PermissoesPerfil::Editando() const
{
    const TDataSetState st = FCad_UsuarioPerfil->DtSet()->State();
    return st == TDataSetState::dsEdit || st == TDataSetState::dsInsert;
}

bool TfCfg_PermissoesPerfil::TemRegistroConsulta() const
{
    TAbsQuery *q = FCns_UsuarioPerfil->DtSet();
    return q->Active() && !q->IsEmpty();
}

int TfCfg_PermissoesPerfil::IdConsulta() const
{
    return FCns_UsuarioPerfil->DtSet()->FieldByName(kIdPerfil)->AsInteger();
}

int TfCfg_PermissoesPerfil::IdPerfil() const
{
    return FCad_UsuarioPerfil->DtSet()->FieldByName(kIdPerfil)->AsInteger();
}

void TfCfg_PermissoesPerfil::ModoEdicao(bool pEditando)
{
    for (QWidget *w : {static_cast<QWidget *>(ui->Btn_CopiarDe), static_cast<QWidget *>(ui->Btn_PermissoesPadrao),
                       static_cast<QWidget *>(ui->Btn_Gravar), static_cast<QWidget *>(ui->Btn_Cancelar),
                       static_cast<QWidget *>(ui->Tree_Permissoes), static_cast<QWidget *>(ui->Cbx_Sistema)})
        w->setEnabled(pEditando);
    ui->Btn_Editar->setEnabled(!pEditando);
    ui->Pgc_Permissoes->setTabEnabled(PgPrfConsulta, !pEditando);
    if (pEditando) {
        ui->Ed_Filtro->setFocus();
    } else {
        ui->Pgc_Permissoes->setCurrentIndex(PgPrfConsulta);
        ui->Ed_Codigo->setFocus();
    }
}

void TfCfg_PermissoesPerfil::PaginaMudou()
{
    if (!TemRegistroConsulta() || Editando())
        return;
    if (ui->Pgc_Permissoes->currentIndex() == PgPrfUsuarios) {
        ListaUsuarios(IdConsulta());
        return;
    }
    if (ui->Pgc_Permissoes->currentIndex() != PgPrfPrincipal)
        return;
    FCad_UsuarioPerfil->LoadFromDBChildrens({IdConsulta()});
    CarregaArvore();
    ui->Ed_Filtro->setFocus();
    ui->Tree_Permissoes->setEnabled(true);
}

void TfCfg_PermissoesPerfil::CarregaArvore()
{
    FTimer->stop();
    if (!FCad_UsuarioPerfil->DtSet()->Active())
        return;
    TPainelPermissoes::CarregaArvore(ui.get(), FOtr_Permissoes, FCad_UsuarioPerfilModulos);
}

void TfCfg_PermissoesPerfil::ListaUsuarios(int pPerfilID)
{
    FCns_Usuario->Fechar(true);
    FPerfilUsuarios = pPerfilID;
    FCns_Usuario->FPerfilID = pPerfilID;
    FCns_Usuario->Abrir();
}

void TfCfg_PermissoesPerfil::Btn_EditarClick()
{
    if (!TemRegistroConsulta())
        return;
    const int id = IdConsulta();
    // The panel stays locked from the missing rows to the loaded tree.
    ui->Pnl_Main->setEnabled(false);
    try {
        TOtr_AtualizaPerfilModulos atualiza(nullptr, FBase);
        atualiza.OnProgress = [this](QObject *s, const QString &m, int p, int x, TProgressOperacao o) {
            ui->Frm_Progress->Progress(s, m, p, x, o);
            ui->Pnl_Main->setEnabled(false);
        };
        atualiza.Execute(id);
        FCad_UsuarioPerfil->LoadFromDBChildrens({id});
        FCad_UsuarioPerfil->Editar();
        ui->Pgc_Permissoes->setCurrentIndex(PgPrfPrincipal);
        CarregaArvore();
        ModoEdicao(true);
    } catch (...) {
        ui->Pnl_Main->setEnabled(true);
        throw;
    }
    ui->Pnl_Main->setEnabled(true);
}

void TfCfg_PermissoesPerfil::GravaUsuarios(int pPerfilID)
{
    // Every bound user, whatever his status, is saved again: his save
    // applies the profile, so he ends with the profile's rights.
    TCns_Usuario vinculados(nullptr, FBase);
    vinculados.FPerfilID = pPerfilID;
    vinculados.Abrir();
    QList<int> ids;
    for (vinculados.DtSet()->First(); !vinculados.DtSet()->Eof(); vinculados.DtSet()->Next())
        ids << vinculados.DtSet()->FieldByName(kIdPerfil)->AsInteger();
    vinculados.Fechar(true);
    for (int id : ids) {
        FCad_Usuario->LoadFromDB({id});
        FCad_Usuario->SendToDB();
    }
}

void TfCfg_PermissoesPerfil::Btn_GravarClick()
{
    TPainelPermissoes::MostraTudo(ui.get());
    const int id = IdPerfil();
    try {
        FOtr_Permissoes->GravarTreeList(ui->Tree_Permissoes, FCad_UsuarioPerfilModulos);
        FCad_UsuarioPerfil->Gravar();
        FCad_UsuarioPerfil->SendToDB();
    } catch (...) {
        GravaUsuarios(id);
        throw;
    }
    GravaUsuarios(id);
    ModoEdicao(false);
    TPF_Mensagem::Aviso(
        QStringLiteral("Para que todas as configurações sejam aplicadas, é necessário reiniciar o sistema!"));
}

void TfCfg_PermissoesPerfil::Btn_CancelarClick()
{
    if (!TPF_Mensagem::Confirmacao(TConfirmacaoMsg::CnfrmcMsgCancelar, {QStringLiteral("do Perfil de Usuário")}))
        return;
    FCad_UsuarioPerfil->Cancelar();
    ModoEdicao(false);
}

void TfCfg_PermissoesPerfil::Btn_PesquisarClick()
{
    const QString codigo = ui->Ed_Codigo->text().trimmed();
    const QString descricao = ui->Ed_Nome->text().trimmed();
    if (!codigo.isEmpty())
        FCns_UsuarioPerfil->FID = codigo.toInt();
    if (!descricao.isEmpty())
        FCns_UsuarioPerfil->FDescricao = descricao;
    FCns_UsuarioPerfil->Abrir();
    ui->Ed_Filtro->clear();
}

void TfCfg_PermissoesPerfil::Btn_LimparPesquisaClick()
{
    ui->Ed_Codigo->clear();
    ui->Ed_Nome->clear();
    FCns_UsuarioPerfil->Fechar(true);
}

void TfCfg_PermissoesPerfil::Copiar(const std::function<void()> &pCopia)
{
    try {
        pCopia();
        FCad_UsuarioPerfilModulos->LoadFromDB({IdPerfil()});
        CarregaArvore();
        if (!Editando())
            FCad_UsuarioPerfil->Editar();
    } catch (...) {
        FCad_UsuarioPerfil->Cancelar();
        ModoEdicao(false);
        throw;
    }
}

void TfCfg_PermissoesPerfil::CopiaParaPerfil(const std::function<void(TOtr_CopiaPermissoesPerfil &)> &pExecuta)
{
    Copiar([&] {
        TOtr_CopiaPermissoesPerfil copia;
        copia.OnProgress = [this](QObject *s, const QString &m, int p, int x, TProgressOperacao o) {
            ui->Frm_Progress->Progress(s, m, p, x, o);
        };
        copia.PerfilID = IdPerfil();
        copia.Cad_PerfilAtual = FCad_UsuarioPerfil.get();
        copia.Cad_ModuloPerfilAtual = FCad_UsuarioPerfilModulos;
        pExecuta(copia);
    });
}

void TfCfg_PermissoesPerfil::CopiarDePerfil()
{
    const int origem = TConsultasAcesso::PerfilUsuario()(QStringLiteral("ID <> %1").arg(IdPerfil()));
    if (origem == 0)
        return;
    CopiaParaPerfil([origem](TOtr_CopiaPermissoesPerfil &pCopia) {
        pCopia.PerfilIDSelecionado = origem;
        pCopia.Executar();
    });
}

void TfCfg_PermissoesPerfil::CopiarDeUsuario()
{
    const int origem = TConsultasAcesso::Usuario()(QStringLiteral("STATUS = 0"));
    if (origem == 0)
        return;
    CopiaParaPerfil([origem](TOtr_CopiaPermissoesPerfil &pCopia) {
        pCopia.UsuarioIDSelecionado = origem;
        pCopia.ExecutarUsuarioToPerfil();
    });
}

void TfCfg_PermissoesPerfil::Btn_PermissoesPadraoClick()
{
    FImpPermissao->DataSetUsuario = FCad_UsuarioPerfilModulos->DtSet();
    if (FImpPermissao->exec() == QDialog::Accepted)
        CarregaArvore();
}

void TfCfg_PermissoesPerfil::VinculaUsuario(int pUsuarioID, const QVariant &pPerfil)
{
    FCad_Usuario->LoadFromDB({pUsuarioID});
    FCad_Usuario->Editar();
    try {
        FCad_Usuario->DtSet()->FieldByName(QStringLiteral("FK_USUARIO_PERFIL"))->SetValue(pPerfil);
        FCad_Usuario->Gravar();
        FCad_Usuario->SendToDB();
    } catch (...) {
        FCad_Usuario->Cancelar();
        throw;
    }
}

void TfCfg_PermissoesPerfil::Btn_AdicionarUsuarioClick()
{
    if (!TemRegistroConsulta())
        return;
    const int perfil = IdConsulta();
    const int usuario = TConsultasAcesso::Usuario()(QStringLiteral("STATUS = 0 and TIPO <> 1"));
    if (usuario == 0)
        return;
    VinculaUsuario(usuario, perfil);
    ListaUsuarios(perfil);
}

void TfCfg_PermissoesPerfil::Btn_RemoverUsuarioClick()
{
    TAbsQuery *q = FCns_Usuario->DtSet();
    if (!q->Active() || q->IsEmpty())
        return;
    const int usuario = q->FieldByName(kIdPerfil)->AsInteger();
    if (!TPF_Mensagem::Confirmacao(QStringLiteral("Confirmar a remoção do usuário: ") + QString::number(usuario) +
                                   QStringLiteral(" - ") + q->FieldByName(QStringLiteral("NOME"))->AsString()))
        return;
    const int perfil = FPerfilUsuarios;
    VinculaUsuario(usuario, QVariant());
    ListaUsuarios(perfil);
}

void TfCfg_PermissoesPerfil::Legenda(TSysPermicao pPermissao)
{
    if (!Editando())
        return;
    FOtr_Permissoes->SetPermissaoTreeList(ui->Tree_Permissoes, pPermissao, FCad_UsuarioPerfilModulos);
}

bool TfCfg_PermissoesPerfil::FormCloseQuery() const
{
    return !Editando() && ui->Pnl_Main->isEnabled();
}

void TfCfg_PermissoesPerfil::closeEvent(QCloseEvent *e)
{
    if (!FormCloseQuery()) {
        e->ignore();
        return;
    }
    QWidget::closeEvent(e);
}

void TfCfg_PermissoesPerfil::showEvent(QShowEvent *e)
{
    QWidget::showEvent(e);
    if (!Editando())
        ModoEdicao(false);
}

void TfCfg_PermissoesPerfil::FormKeyDown(QObject *Sender, quint16 &Key, Qt::KeyboardModifiers Shift)
{
    if (Key == VK::F4 && ui->Pgc_Permissoes->currentIndex() == PgPrfConsulta) {
        Key = 0;
        TPF_Interface::ExecutaProtegido(this, [this] { Btn_LimparPesquisaClick(); });
        return;
    }
    TPF_Interface::KeyDown(Sender, Key, Shift, nullptr, ui->Btn_Editar, nullptr, ui->Btn_Gravar, ui->Btn_Cancelar);
}

void TfCfg_PermissoesPerfil::Registrar()
{
    TRegistroForms::Registrar<TfCfg_PermissoesPerfil>(QStringLiteral("TfCfg_PermissoesPerfil"));
}
