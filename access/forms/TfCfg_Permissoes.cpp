#include "access/forms/TfCfg_Permissoes.h"
#include "core/data/TAbsDtSrc.h"

#include "access/TCad_Usuario.h"
#include "access/TCad_UsuarioModulo.h"
#include "access/TCns_Usuario.h"
#include "access/TOtr_AtualizaUsuarioModulos.h"
#include "access/TOtr_CopiaPermissoes.h"
#include "access/forms/TConsultasAcesso.h"
#include "access/forms/TOtr_Permissoes.h"
#include "access/forms/TPainelPermissoes.h"
#include "access/forms/TfLoginEstilo.h"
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

#include "ui_TfCfg_Permissoes.h"

#include <QCloseEvent>
#include <QMenu>
#include <QTimer>

namespace {

enum { PgUsuConsulta = 0, PgUsuPrincipal = 1 };
const QString kIdUsuario = QStringLiteral("ID");

} // namespace

TfCfg_Permissoes::TfCfg_Permissoes(QWidget *parent, TAbsDataBase *pBase)
    : QWidget(parent), ui(std::make_unique<Ui::TfCfg_Permissoes>()), FBase(pBase)
{
    ui->setupUi(this);
    FCns_Usuario.reset(TBase::Criar<TCns_Usuario>(nullptr, pBase));
    FCad_Usuario.reset(TBase::Criar<TCad_Usuario>(nullptr, pBase));
    FCad_UsuarioModulo = TBase::Criar<TCad_UsuarioModulo>(FCad_Usuario.get());
    FOtr_Permissoes = new TOtr_Permissoes(this);
    FImpPermissao = new TfOtr_ImportarPermissao(this);
    FTimer = new QTimer(this);
    FTimer->setInterval(400);
    FTimer->setSingleShot(true);
    connect(FTimer, &QTimer::timeout, this, [this] { TPF_Interface::ExecutaProtegido(this, [this] { CarregaArvore(); }); });

    // Bound with the data-aware controls' own DataSource/DataField.
    QObject *src = FCad_Usuario->DataSource();
    ui->DBCbx_Tipo->addItems(TCad_Usuario::TextosTipo());
    ui->DBCbx_Tipo->Values = {QStringLiteral("0"), QStringLiteral("1")};
    ui->DBCbx_Tipo->SetDataSource(src);
    ui->DBCbx_Tipo->SetDataField(QStringLiteral("TIPO"));
    ui->DBEd_Nome->SetDataSource(src);
    ui->DBEd_Nome->SetDataField(QStringLiteral("NOME"));
    TfLoginEstilo::Maiusculas(ui->DBEd_Nome);
    FCad_Usuario->Campo(QStringLiteral("NOME"))->OnSetText = [](TField &f, const QString &t) { f.SetValue(t.toUpper()); };
    ui->DBTxt_Funcionario->SetDataSource(src);
    ui->DBTxt_Funcionario->SetDataField(QStringLiteral("LKP_FUNCIONARIO"));
    ui->DBEd_Perfil->SetDataSource(src);
    ui->DBEd_Perfil->SetDataField(QStringLiteral("FK_USUARIO_PERFIL"));
    ui->DBTxt_Perfil->SetDataSource(src);
    ui->DBTxt_Perfil->SetDataField(QStringLiteral("LKP_PERFIL"));
    ui->Ed_Codigo->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("\\d*")), this));
    ui->DBEd_Perfil->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("\\d*")), this));

    ui->DBGrd_Consulta->AddColumn(kIdUsuario, QStringLiteral("Código"), 80);
    ui->DBGrd_Consulta->AddColumn(QStringLiteral("NOME"), QStringLiteral("Nome"), 400);
    ui->DBGrd_Consulta->SetDataSource(FCns_Usuario->DataSource());

    TPainelPermissoes::Prepara(ui.get());
    TOtr_PermissoesArvore::LigaClique(ui->Tree_Permissoes, [this](QTreeWidgetItem *pNo, int pColuna) {
        TPF_Interface::ExecutaProtegido(this, [&] {
            FOtr_Permissoes->OnClickNextPermissao(ui->Tree_Permissoes, pNo, pColuna,
                                                  TUsuarioTipo(ui->DBCbx_Tipo->currentIndex()),
                                                  FCad_Usuario->DtSet()->State(), FCad_UsuarioModulo);
        });
    });

    auto acao = [this](void (TfCfg_Permissoes::*pAcao)()) {
        return [this, pAcao](QObject *) { TPF_Interface::ExecutaProtegido(this, [&] { (this->*pAcao)(); }); };
    };
    ui->Btn_Editar->OnClick = acao(&TfCfg_Permissoes::Btn_EditarClick);
    ui->Btn_Gravar->OnClick = acao(&TfCfg_Permissoes::Btn_GravarClick);
    ui->Btn_Cancelar->OnClick = acao(&TfCfg_Permissoes::Btn_CancelarClick);
    ui->Btn_Pesquisar->OnClick = acao(&TfCfg_Permissoes::Btn_PesquisarClick);
    ui->Btn_LimparPesquisa->OnClick = acao(&TfCfg_Permissoes::Btn_LimparPesquisaClick);
    ui->Btn_PermissoesPadrao->OnClick = acao(&TfCfg_Permissoes::Btn_PermissoesPadraoClick);
    ui->Btn_TrocarPerfil->OnClick = acao(&TfCfg_Permissoes::Btn_TrocarPerfilClick);
    ui->DBEd_Perfil->OnButtonClick = acao(&TfCfg_Permissoes::ConsultaPerfil);
    ui->Pgc_Permissoes->OnChange = acao(&TfCfg_Permissoes::PaginaMudou);
    ui->DBCbx_Tipo->OnChange = acao(&TfCfg_Permissoes::TipoMudou);
    auto *menu = new QMenu(ui->Btn_CopiarDe);
    menu->addAction(QStringLiteral("Usuário"), this, [this] { TPF_Interface::ExecutaProtegido(this, [this] { CopiarDeUsuario(); }); });
    menu->addAction(QStringLiteral("Perfil"), this, [this] { TPF_Interface::ExecutaProtegido(this, [this] { CopiarDePerfil(); }); });
    ui->Btn_CopiarDe->setMenu(menu);
    auto legenda = [this](TSysPermicao p) { return [this, p](QObject *) { TPF_Interface::ExecutaProtegido(this, [&] { Legenda(p); }); }; };
    ui->Img_Permitido->OnClick = ui->Lbl_Permitido->OnClick = legenda(TSysPermicao::SysPerc_Sim);
    ui->Img_Negado->OnClick = ui->Lbl_Negado->OnClick = legenda(TSysPermicao::SysPerc_Nao);
    ui->Img_ComLogin->OnClick = ui->Lbl_ComLogin->OnClick = legenda(TSysPermicao::SysPerc_Login);
    connect(ui->Ed_Filtro, &QLineEdit::textChanged, FTimer, qOverload<>(&QTimer::start));
    connect(ui->Cbx_Sistema, &QComboBox::currentIndexChanged, FTimer, qOverload<>(&QTimer::start));
    connect(ui->DBEd_Perfil, &QLineEdit::textChanged, this, [this] { PerfilMudou(); });
    connect(ui->DBGrd_Consulta, &QAbstractItemView::doubleClicked, this, [this] {
        ui->Pgc_Permissoes->setCurrentIndex(PgUsuPrincipal);
        ui->Tree_Permissoes->setEnabled(true);
    });

    TPF_Interface::RegistrarBotoes(this, {nullptr, ui->Btn_Editar, nullptr, ui->Btn_Gravar, ui->Btn_Cancelar,
                                          ui->Btn_LimparPesquisa});
    TPF_Interface::SetKeyPreview(this, [this](QObject *s, quint16 &k, Qt::KeyboardModifiers m) { FormKeyDown(s, k, m); });
    TPF_Interface::SetCloseQuery(this, [this] { return FormCloseQuery(); });
    ModoEdicao(false);
}

TfCfg_Permissoes::~TfCfg_Permissoes()
{
    FTimer->stop();
    ui->DBGrd_Consulta->SetDataSource(nullptr);
    for (auto *c : {static_cast<QObject *>(ui->DBCbx_Tipo), static_cast<QObject *>(ui->DBTxt_Funcionario),
                    static_cast<QObject *>(ui->DBTxt_Perfil)})
        dynamic_cast<TControleDados *>(c)->SetDataSource(nullptr);
    ui->DBEd_Nome->SetDataSource(nullptr);
    ui->DBEd_Perfil->SetDataSource(nullptr);
}

QTreeWidget *TfCfg_Permissoes::Arvore() const
{
    return ui->Tree_Permissoes;
}

bool TfCfg_Permissoes::Editando() const
{
    const TDataSetState st = FCad_Usuario->DtSet()->State();
    return st == TDataSetState::dsEdit || st == TDataSetState::dsInsert;
}

bool TfCfg_Permissoes::TemRegistroConsulta() const
{
    TAbsQuery *q = FCns_Usuario->DtSet();
    return q->Active() && !q->IsEmpty();
}

int TfCfg_Permissoes::IdConsulta() const
{
    return FCns_Usuario->DtSet()->FieldByName(kIdUsuario)->AsInteger();
}

bool TfCfg_Permissoes::Administrador() const
{
    // The combo, not the field: its change reaches the field after the
    // screen's own handler ran.
    return ui->DBCbx_Tipo->currentIndex() == int(TUsuarioTipo::UsTp_Administrador);
}

void TfCfg_Permissoes::ModoEdicao(bool pEditando)
{
    for (QWidget *w : {static_cast<QWidget *>(ui->Btn_CopiarDe), static_cast<QWidget *>(ui->Btn_PermissoesPadrao),
                       static_cast<QWidget *>(ui->Btn_Gravar), static_cast<QWidget *>(ui->Btn_Cancelar),
                       static_cast<QWidget *>(ui->DBEd_Nome), static_cast<QWidget *>(ui->DBCbx_Tipo),
                       static_cast<QWidget *>(ui->Cbx_Sistema)})
        w->setEnabled(pEditando);
    ui->DBEd_Perfil->setEnabled(pEditando && !Administrador());
    ui->Btn_Editar->setEnabled(!pEditando);
    ui->Btn_TrocarPerfil->setEnabled(!pEditando);
    ui->Pgc_Permissoes->setTabEnabled(PgUsuConsulta, !pEditando);
    if (!pEditando) {
        ui->Pgc_Permissoes->setCurrentIndex(PgUsuConsulta);
        ui->Ed_Codigo->setFocus();
    }
}

void TfCfg_Permissoes::PaginaMudou()
{
    if (ui->Pgc_Permissoes->currentIndex() != PgUsuPrincipal || !TemRegistroConsulta() || Editando())
        return;
    CarregaRegistro(IdConsulta());
    CarregaArvore();
    ui->Ed_Filtro->setFocus();
    ui->Tree_Permissoes->setEnabled(true);
}

void TfCfg_Permissoes::CarregaRegistro(int pID)
{
    FCad_Usuario->LoadFromDBChildrens({pID});
}

void TfCfg_Permissoes::CarregaArvore()
{
    FTimer->stop();
    if (!FCad_Usuario->DtSet()->Active())
        return;
    TPainelPermissoes::CarregaArvore(ui.get(), FOtr_Permissoes, FCad_UsuarioModulo);
}

void TfCfg_Permissoes::Btn_EditarClick()
{
    if (!TemRegistroConsulta())
        return;
    const int id = IdConsulta();
    const QVariant perfil = FCns_Usuario->DtSet()->FieldByName(QStringLiteral("FK_USUARIO_PERFIL"))->Value();
    if (!perfil.isNull() && perfil.toInt() != 0)
        throw TExceptionValidacao(
            QStringLiteral("Este usuario esta vinculado a um perfil, por favor altere pelo menu de perfil."));
    TOtr_AtualizaUsuarioModulos atualiza(nullptr, FBase);
    atualiza.OnProgress = [this](QObject *s, const QString &m, int p, int x, TProgressOperacao o) {
        ui->Frm_Progress->Progress(s, m, p, x, o);
    };
    atualiza.Execute(id);
    CarregaRegistro(id);
    FCad_Usuario->Editar();
    ModoEdicao(true);
    ui->Pgc_Permissoes->setCurrentIndex(PgUsuPrincipal);
    CarregaArvore();
    ui->Tree_Permissoes->setEnabled(true);
    ui->Ed_Filtro->setFocus();
}

void TfCfg_Permissoes::Btn_GravarClick()
{
    TPainelPermissoes::MostraTudo(ui.get());
    FOtr_Permissoes->GravarTreeList(ui->Tree_Permissoes, FCad_UsuarioModulo);
    FCad_Usuario->Gravar();
    FCad_Usuario->SendToDB();
    ModoEdicao(false);
    FTimer->start();
    TPF_Mensagem::Aviso(
        QStringLiteral("Para que todas as configurações sejam aplicadas, é necessário reiniciar o sistema!"));
}

void TfCfg_Permissoes::Btn_CancelarClick()
{
    if (!TPF_Mensagem::Confirmacao(TConfirmacaoMsg::CnfrmcMsgCancelar, {QStringLiteral("do Usuario")}))
        return;
    FCad_Usuario->Cancelar();
    ModoEdicao(false);
}

void TfCfg_Permissoes::Btn_PesquisarClick()
{
    const QString codigo = ui->Ed_Codigo->text().trimmed();
    const QString nome = ui->Ed_Nome->text().trimmed();
    if (!codigo.isEmpty())
        FCns_Usuario->FID = codigo.toInt();
    if (!nome.isEmpty())
        FCns_Usuario->FNome = nome;
    FCns_Usuario->FStatus = 0;
    FCns_Usuario->Abrir();
    ui->Ed_Filtro->clear();
}

void TfCfg_Permissoes::Btn_LimparPesquisaClick()
{
    ui->Ed_Codigo->clear();
    ui->Ed_Nome->clear();
    FCns_Usuario->Fechar(true);
}

void TfCfg_Permissoes::Copiar(const std::function<void()> &pCopia)
{
    try {
        pCopia();
        FCad_UsuarioModulo->LoadFromDB({FCad_Usuario->DtSet()->FieldByName(kIdUsuario)->Value()});
        CarregaArvore();
        if (!Editando())
            FCad_Usuario->Editar();
    } catch (...) {
        FCad_Usuario->Cancelar();
        ModoEdicao(false);
        throw;
    }
}

void TfCfg_Permissoes::CopiarDeUsuario()
{
    const int id = FCad_Usuario->DtSet()->FieldByName(kIdUsuario)->AsInteger();
    const int origem = TConsultasAcesso::Usuario()(QStringLiteral("STATUS = 0 and ID <> %1").arg(id));
    if (origem == 0)
        return;
    Copiar([&] {
        TOtr_CopiaPermissoes copia;
        copia.OnProgress = [this](QObject *s, const QString &m, int p, int x, TProgressOperacao o) {
            ui->Frm_Progress->Progress(s, m, p, x, o);
        };
        copia.UsuarioID = id;
        copia.Cad_UsuarioAtual = FCad_Usuario.get();
        copia.Cad_ModuloAtual = FCad_UsuarioModulo;
        copia.UsuarioIDSelecionado = origem;
        copia.Executar();
    });
    ModoEdicao(true);
}

void TfCfg_Permissoes::CopiarDePerfil()
{
    if (Administrador())
        throw TExceptionValidacao(
            QStringLiteral("Não é possivel copiar permissões de perfil para um usuário Administrador!"));
    const int origem = TConsultasAcesso::PerfilUsuario()(QString());
    if (origem == 0)
        return;
    Copiar([&] {
        TOtr_CopiaPermissoes copia;
        copia.OnProgress = [this](QObject *s, const QString &m, int p, int x, TProgressOperacao o) {
            ui->Frm_Progress->Progress(s, m, p, x, o);
        };
        copia.UsuarioID = FCad_Usuario->DtSet()->FieldByName(kIdUsuario)->AsInteger();
        copia.Cad_UsuarioAtual = FCad_Usuario.get();
        copia.Cad_ModuloAtual = FCad_UsuarioModulo;
        copia.PerfilIDSelecionado = origem;
        copia.ExecutarPerfilToUsuario();
    });
}

void TfCfg_Permissoes::Btn_PermissoesPadraoClick()
{
    FImpPermissao->DataSetUsuario = FCad_UsuarioModulo->DtSet();
    if (FImpPermissao->exec() == QDialog::Accepted)
        CarregaArvore();
}

void TfCfg_Permissoes::Btn_TrocarPerfilClick()
{
    if (!FCad_Usuario->DtSet()->Active() || FCad_Usuario->DtSet()->IsEmpty())
        return;
    const QVariant funcionario = FCad_Usuario->DtSet()->FieldByName(QStringLiteral("FK_FUNCIONARIO"))->Value();
    if (funcionario.isNull() || funcionario.toInt() == 0)
        throw TExceptionValidacao(QStringLiteral("Campo Funcionario não pode estar em branco!"));
    if (!Editando())
        FCad_Usuario->Editar();
    const int perfil = TConsultasAcesso::PerfilUsuario()(QString());
    if (perfil == 0) {
        FCad_Usuario->Cancelar();
        return;
    }
    try {
        FCad_Usuario->DtSet()->FieldByName(QStringLiteral("FK_USUARIO_PERFIL"))->SetValue(perfil);
        FCad_Usuario->Gravar();
        FCad_Usuario->SendToDB();
    } catch (...) {
        FCad_Usuario->Cancelar();
        throw;
    }
    FCad_UsuarioModulo->LoadFromDB({FCad_Usuario->DtSet()->FieldByName(kIdUsuario)->Value()});
    CarregaArvore();
}

void TfCfg_Permissoes::ConsultaPerfil()
{
    if (!Editando() || Administrador())
        return;
    const int perfil = TConsultasAcesso::PerfilUsuario()(QString());
    if (perfil == 0)
        return;
    FCad_Usuario->DtSet()->FieldByName(QStringLiteral("FK_USUARIO_PERFIL"))->SetValue(perfil);
    if (ui->DBEd_Perfil->hasFocus())
        ui->DBEd_Perfil->nextInFocusChain()->setFocus();
}

void TfCfg_Permissoes::TipoMudou()
{
    if (!Editando())
        return;
    const auto tipo = TUsuarioTipo(ui->DBCbx_Tipo->currentIndex());
    const bool admin = tipo == TUsuarioTipo::UsTp_Administrador;
    ui->DBEd_Perfil->setEnabled(!admin);
    FOtr_Permissoes->SetAllPermissoes(tipo, FCad_UsuarioModulo->DtSet());
    CarregaArvore();
}

void TfCfg_Permissoes::PerfilMudou()
{
    ui->Tree_Permissoes->setEnabled(!Administrador());
}

void TfCfg_Permissoes::Legenda(TSysPermicao pPermissao)
{
    if (!Editando() || !ui->DBEd_Perfil->text().trimmed().isEmpty())
        return;
    if (pPermissao != TSysPermicao::SysPerc_Sim && Administrador())
        return;
    FOtr_Permissoes->SetPermissaoTreeList(ui->Tree_Permissoes, pPermissao, FCad_UsuarioModulo);
}

bool TfCfg_Permissoes::FormCloseQuery() const
{
    return !Editando() && ui->Pnl_Main->isEnabled();
}

void TfCfg_Permissoes::closeEvent(QCloseEvent *e)
{
    if (!FormCloseQuery()) {
        e->ignore();
        return;
    }
    QWidget::closeEvent(e);
}

void TfCfg_Permissoes::showEvent(QShowEvent *e)
{
    QWidget::showEvent(e);
    if (!Editando())
        ModoEdicao(false);
}

void TfCfg_Permissoes::FormKeyDown(QObject *Sender, quint16 &Key, Qt::KeyboardModifiers Shift)
{
    if (Key == VK::F4 && ui->Pgc_Permissoes->currentIndex() == PgUsuConsulta) {
        Key = 0;
        TPF_Interface::ExecutaProtegido(this, [this] { Btn_LimparPesquisaClick(); });
        return;
    }
    if (Key == VK::F5 && focusWidget() == ui->DBEd_Perfil) {
        Key = 0;
        TPF_Interface::ExecutaProtegido(this, [this] { ConsultaPerfil(); });
        return;
    }
    TPF_Interface::KeyDown(Sender, Key, Shift, nullptr, ui->Btn_Editar, nullptr, ui->Btn_Gravar, ui->Btn_Cancelar);
}

void TfCfg_Permissoes::Registrar()
{
    TRegistroForms::Registrar<TfCfg_Permissoes>(QStringLiteral("TfCfg_Permissoes"));
}
