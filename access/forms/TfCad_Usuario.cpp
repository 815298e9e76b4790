#include "access/forms/TfCad_Usuario.h"

#include "access/TCad_Usuario.h"
#include "access/TCns_Usuario.h"
#include "access/TOtr_Usuario.h"
#include "access/forms/TConsultasAcesso.h"
#include "access/forms/TDMRel_UsuarioCartaoCodigo.h"
#include "access/forms/TfOtr_GerarCracha.h"
#include "core/data/TAbsTransaction.h"
#include "platform/widgets/TGroupBoxDinamico.h"
#include "access/forms/TfLoginEstilo.h"
#include "core/config/GSysCfg.h"
#include "core/config/TSysCfg.h"
#include "core/config/TSysCfgGeral.h"
#include "core/config/TSysCfgGeralSecoes.h"
#include "core/data/TAbsDataBase.h"
#include "core/data/TAbsDtSet.h"
#include "core/data/TAbsDtSrc.h"
#include "core/data/TAbsQuery.h"
#include "core/shell/TOtr_Consulta.h"
#include "core/types/Exceptions.h"
#include "core/types/TDadosGerais.h"
#include "core/types/TipoComum.h"
#include "core/util/TPF_Criptografia.h"
#include "core/util/TPF_Sistema.h"
#include "core/util/TPF_String.h"
#include "platform/dataset/TField.h"
#include "platform/widgets/TTeclas.h"
#include "ui/TFormClass.h"
#include "ui/TPF_Interface.h"
#include "ui/TPF_Mensagem.h"

#include "ui_TfCad_Usuario.h"

#include <QCloseEvent>
#include <QRegularExpression>
#include <QRegularExpressionValidator>

namespace {

enum { PgCadUsuConsulta = 0, PgCadUsuPrincipal = 1 };
const QString kIdCadUsu = QStringLiteral("ID");
const QString kCodigo = QStringLiteral("NEW_CODIGO_VALIDACAO");

QValidator *SoDigitos(QObject *pDono)
{
    return new QRegularExpressionValidator(QRegularExpression(QStringLiteral("\\d*")), pDono);
}

} // namespace

TfCad_Usuario::TImprimeCracha &TfCad_Usuario::ImprimeCracha()
{
    static TImprimeCracha f = [](int pUsuario, const QString &pCodigo) {
        TDMRel_UsuarioCartaoCodigo rel;
        rel.Usuario = pUsuario;
        rel.CodigoValidacao = pCodigo;
        rel.Gerar();
    };
    return f;
}

TfCad_Usuario::TConfirmaCodigo &TfCad_Usuario::ConfirmaCodigo()
{
    static TConfirmaCodigo f = [](const QString &pHash) {
        TfOtr_GerarCracha dialogo;
        dialogo.FCodigo = pHash;
        return dialogo.exec() == QDialog::Accepted ? dialogo.GetInfo().Codigo : QString();
    };
    return f;
}

TfCad_Usuario::TImprimeTodos &TfCad_Usuario::ImprimeTodos()
{
    static TImprimeTodos f = [](const QHash<int, QString> &pCodigos) {
        TDMRel_UsuarioCartaoCodigo rel;
        rel.CodigosValidacao = pCodigos;
        rel.GerarTodos();
    };
    return f;
}

QString TfCad_Usuario::SenhaReset()
{
    const QString senha = qEnvironmentVariable("KELVOR_SENHA_RESET", QStringLiteral("580264"));
    static const QRegularExpression kSeisDigitos(QStringLiteral("^\\d{6}$"));
    if (!kSeisDigitos.match(senha).hasMatch())
        throw TExceptionErroInterno(QStringLiteral("A configuração KELVOR_SENHA_RESET deve ter seis dígitos."));
    return senha;
}

QString TfCad_Usuario::NovoCodigo()
{
    return TPF_String::GetNumber(TPF_Sistema::GetUID());
}

TfCad_Usuario::TfCad_Usuario(QWidget *parent, TAbsDataBase *pBase)
    : QWidget(parent), ui(std::make_unique<Ui::TfCad_Usuario>()), FBase(pBase)
{
    ui->setupUi(this);
    FCadastro.reset(TBase::Criar<TCad_Usuario>(nullptr, pBase));
    FConsulta.reset(TBase::Criar<TCns_Usuario>(nullptr, pBase));

    // Bound with the data-aware controls' own DataSource/DataField.
    QObject *src = FCadastro->DataSource();
    auto ligar = [src](auto *pControle, const char *pCampo) {
        pControle->SetDataSource(src);
        pControle->SetDataField(QString::fromLatin1(pCampo));
    };
    ligar(ui->DBEd_ID, "ID");
    ligar(ui->DBEd_Nome, "NOME");
    ligar(ui->DBEd_Funcionario, "FK_FUNCIONARIO");
    ligar(ui->DBTxt_Funcionario, "LKP_FUNCIONARIO");
    ligar(ui->DBEd_Perfil, "FK_USUARIO_PERFIL");
    ligar(ui->DBTxt_Perfil, "LKP_PERFIL");
    ligar(ui->DBEd_CodigoValidacao, "NEW_CODIGO_VALIDACAO");
    ui->DBCbx_Tipo->addItems(TCad_Usuario::TextosTipo());
    ui->DBCbx_Tipo->Values = {QStringLiteral("0"), QStringLiteral("1")};
    ligar(ui->DBCbx_Tipo, "TIPO");
    ui->DBCbx_Status->addItems(TCad_Usuario::TextosStatus());
    ui->DBCbx_Status->Values = {QStringLiteral("0"), QStringLiteral("1")};
    ligar(ui->DBCbx_Status, "STATUS");
    ui->DBEd_ID->SetReadOnly(true);
    TfLoginEstilo::Maiusculas(ui->DBEd_Nome);
    FCadastro->Campo(QStringLiteral("NOME"))->OnSetText = [](TField &f, const QString &t) { f.SetValue(t.toUpper()); };
    for (QLineEdit *e : {static_cast<QLineEdit *>(ui->Ed_Senha), static_cast<QLineEdit *>(ui->Ed_Confirmacao),
                         static_cast<QLineEdit *>(ui->DBEd_CodigoValidacao)}) {
        e->setEchoMode(QLineEdit::Password);
        TfLoginEstilo::Maiusculas(e);
    }
    for (QLineEdit *e : {static_cast<QLineEdit *>(ui->Ed_Codigo), static_cast<QLineEdit *>(ui->Ed_Funcionario),
                         static_cast<QLineEdit *>(ui->Ed_Perfil), static_cast<QLineEdit *>(ui->DBEd_Funcionario),
                         static_cast<QLineEdit *>(ui->DBEd_Perfil)})
        e->setValidator(SoDigitos(this));
    ui->Cbx_Status->addItems(TCad_Usuario::TextosStatus());
    ui->Cbx_Status->addItem(QStringLiteral("Todos"));
    ui->Cbx_Status->setCurrentIndex(0);

    ui->DBGrd_Consulta->AddColumn(kIdCadUsu, QStringLiteral("Código"), 80);
    ui->DBGrd_Consulta->AddColumn(QStringLiteral("NOME"), QStringLiteral("Nome"), 400);
    ui->DBGrd_Consulta->AddColumn(QStringLiteral("STATUS"), QStringLiteral("Status"), 80);
    ui->DBGrd_Consulta->SetDataSource(FConsulta->DataSource());
    // The grid shows the status by name, not by its stored number.
    FConsulta->DtSet()->AddAfterOpen([](TAbsQuery *pQuery) {
        if (TField *status = pQuery->FindField(QStringLiteral("STATUS")))
            status->OnGetText = [](TField &f, QString &pTexto, bool) {
                pTexto = f.IsNull() ? QString() : TCad_Usuario::TextosStatus().value(f.AsInteger());
            };
    });

    ui->Gbx_PesquisaAvancada->CaptionAberto = QStringLiteral(" - Pesquisa Avançada");
    ui->Gbx_PesquisaAvancada->CaptionFechado = QStringLiteral(" + Pesquisa Avançada");
    ui->Gbx_PesquisaSimplificada->CaptionAberto = QStringLiteral(" - Pesquisa Simplificada");
    ui->Gbx_PesquisaSimplificada->CaptionFechado = QStringLiteral(" + Pesquisa Simplificada");
    ui->Gbx_PesquisaAvancada->OnOpen = [this](QObject *) { PainelMudou(true); };
    ui->Gbx_PesquisaAvancada->OnClose = [this](QObject *) { PainelMudou(false); };
    ui->Gbx_PesquisaSimplificada->OnOpen = [this](QObject *) { PainelMudou(false); };
    ui->Gbx_PesquisaSimplificada->OnClose = [this](QObject *) { PainelMudou(true); };

    auto acao = [this](void (TfCad_Usuario::*pAcao)()) {
        return [this, pAcao](QObject *) { TPF_Interface::ExecutaProtegido(this, [&] { (this->*pAcao)(); }); };
    };
    ui->Btn_Novo->OnClick = acao(&TfCad_Usuario::Btn_NovoClick);
    ui->Btn_Editar->OnClick = acao(&TfCad_Usuario::Btn_EditarClick);
    ui->Btn_Excluir->OnClick = acao(&TfCad_Usuario::Btn_ExcluirClick);
    ui->Btn_Gravar->OnClick = acao(&TfCad_Usuario::Btn_GravarClick);
    ui->Btn_Cancelar->OnClick = acao(&TfCad_Usuario::Btn_CancelarClick);
    ui->Btn_Pesquisar->OnClick = acao(&TfCad_Usuario::Btn_PesquisarClick);
    ui->Btn_PesquisarSimplificada->OnClick = acao(&TfCad_Usuario::Btn_PesquisarSimplificadaClick);
    ui->Btn_LimparPesquisa->OnClick = acao(&TfCad_Usuario::Btn_LimparPesquisaClick);
    ui->Btn_LimparPesquisaSimplificada->OnClick = acao(&TfCad_Usuario::Btn_LimparPesquisaClick);
    ui->Btn_ResetarSenha->OnClick = acao(&TfCad_Usuario::Btn_ResetarSenhaClick);
    ui->Btn_GerarCodigo->OnClick = acao(&TfCad_Usuario::Btn_GerarCodigoClick);
    ui->Btn_GerarCracha->OnClick = acao(&TfCad_Usuario::Btn_GerarCrachaClick);
    ui->Btn_RegTodosCrachas->OnClick = acao(&TfCad_Usuario::Btn_RegTodosCrachasClick);
    ui->Pgc_Cadastro->OnChange = acao(&TfCad_Usuario::PaginaMudou);
    ui->DBCbx_Tipo->OnChange = acao(&TfCad_Usuario::TipoMudou);
    ui->Ed_Confirmacao->OnExit = acao(&TfCad_Usuario::ConfirmacaoSaiu);
    ui->Ed_Funcionario->OnButtonClick = [this](QObject *) {
        TPF_Interface::ExecutaProtegido(this, [this] { ConsultaFuncionario(ui->Ed_Funcionario); });
    };
    ui->DBEd_Funcionario->OnButtonClick = [this](QObject *) {
        TPF_Interface::ExecutaProtegido(this, [this] { ConsultaFuncionario(ui->DBEd_Funcionario); });
    };
    ui->Ed_Perfil->OnButtonClick = [this](QObject *) {
        TPF_Interface::ExecutaProtegido(this, [this] { ConsultaPerfil(ui->Ed_Perfil); });
    };
    ui->DBEd_Perfil->OnButtonClick = [this](QObject *) {
        TPF_Interface::ExecutaProtegido(this, [this] { ConsultaPerfil(ui->DBEd_Perfil); });
    };
    ui->Ed_Funcionario->OnExit = [this](QObject *) {
        TPF_Interface::ExecutaProtegido(this, [this] {
            LookupSaiu(ui->Ed_Funcionario, ui->Lbl_LkpFuncionario, QStringLiteral("CADASTRO"),
                       QStringLiteral("RAZAO_SOCIAL"));
        });
    };
    ui->Ed_Perfil->OnExit = [this](QObject *) {
        TPF_Interface::ExecutaProtegido(this, [this] {
            LookupSaiu(ui->Ed_Perfil, ui->Lbl_LkpPerfil, QStringLiteral("SYS_USUARIO_PERFIL"),
                       QStringLiteral("DESCRICAO"));
        });
    };
    connect(ui->DBGrd_Consulta, &QAbstractItemView::doubleClicked, this, [this] { MostraPrincipal(); });

    TPF_Interface::RegistrarBotoes(this, {ui->Btn_Novo, ui->Btn_Editar, ui->Btn_Excluir, ui->Btn_Gravar,
                                          ui->Btn_Cancelar, ui->Btn_LimparPesquisa});
    TPF_Interface::SetKeyPreview(this, [this](QObject *s, quint16 &k, Qt::KeyboardModifiers m) { FormKeyDown(s, k, m); });
    TPF_Interface::SetCloseQuery(this, [this] { return FormCloseQuery(); });
    TPF_Interface::SetupInterface(this);
    ui->Gbx_PesquisaAvancada->Inicializar();
    ui->Gbx_PesquisaSimplificada->Inicializar();
    AplicaModoConsulta();
    ModoEdicao(false);
}

TfCad_Usuario::~TfCad_Usuario()
{
    ui->DBGrd_Consulta->SetDataSource(nullptr);
    ui->DBEd_ID->SetDataSource(nullptr);
    ui->DBEd_Nome->SetDataSource(nullptr);
    ui->DBEd_Funcionario->SetDataSource(nullptr);
    ui->DBEd_Perfil->SetDataSource(nullptr);
    ui->DBEd_CodigoValidacao->SetDataSource(nullptr);
    ui->DBTxt_Funcionario->SetDataSource(nullptr);
    ui->DBTxt_Perfil->SetDataSource(nullptr);
    ui->DBCbx_Tipo->SetDataSource(nullptr);
    ui->DBCbx_Status->SetDataSource(nullptr);
}

bool TfCad_Usuario::Editando() const
{
    const TDataSetState st = FCadastro->DtSet()->State();
    return st == TDataSetState::dsEdit || st == TDataSetState::dsInsert;
}

bool TfCad_Usuario::Inserindo() const
{
    return FCadastro->DtSet()->State() == TDataSetState::dsInsert;
}

bool TfCad_Usuario::TemRegistroConsulta() const
{
    TAbsQuery *q = FConsulta->DtSet();
    return q->Active() && !q->IsEmpty();
}

void TfCad_Usuario::AplicaModoConsulta()
{
    TSysCfg *cfg = GSysCfg();
    const TModuloConsulta modo = cfg && cfg->Geral() ? cfg->Geral()->CfgDefault()->ModoConsulta
                                                     : TModuloConsulta::TMdCns_Simplificada;
    bool avancada = false;
    switch (modo) {
    case TModuloConsulta::TMdCns_Avancada:
        avancada = true;
        break;
    case TModuloConsulta::TMdCns_Automatico:
        avancada = TOtr_Consulta::GetIniBool(QStringLiteral("CadUser"), QStringLiteral("PesquisaAvancada"), false);
        break;
    default:
        break;
    }
    FAjustandoPaineis = true;
    ui->Gbx_PesquisaAvancada->SetAberto(avancada);
    ui->Gbx_PesquisaSimplificada->SetAberto(!avancada);
    FAjustandoPaineis = false;
}

void TfCad_Usuario::PainelMudou(bool pAvancadaAberta)
{
    if (FAjustandoPaineis)
        return;
    FAjustandoPaineis = true;
    ui->Gbx_PesquisaAvancada->SetAberto(pAvancadaAberta);
    ui->Gbx_PesquisaSimplificada->SetAberto(!pAvancadaAberta);
    FAjustandoPaineis = false;
    TOtr_Consulta::SetIniBool(QStringLiteral("CadUser"), QStringLiteral("PesquisaAvancada"), pAvancadaAberta);
}

void TfCad_Usuario::ModoEdicao(bool pEditando)
{
    for (QWidget *w : {static_cast<QWidget *>(ui->Btn_Gravar), static_cast<QWidget *>(ui->Btn_Cancelar)})
        w->setEnabled(pEditando);
    for (QWidget *w : {static_cast<QWidget *>(ui->Btn_Novo), static_cast<QWidget *>(ui->Btn_Editar),
                       static_cast<QWidget *>(ui->Btn_Excluir), static_cast<QWidget *>(ui->Btn_RegTodosCrachas)})
        w->setEnabled(!pEditando);
    ui->Pgc_Cadastro->setTabEnabled(PgCadUsuConsulta, !pEditando);
    TPF_Interface::HabilitaCampos(ui->Tbs_Principal, pEditando);
    ui->DBEd_ID->SetReadOnly(true);
    ui->Btn_GerarCodigo->setEnabled(pEditando);
    ui->Btn_GerarCracha->setEnabled(pEditando);
    ui->DBEd_Funcionario->setEnabled(pEditando);
    ui->DBEd_CodigoValidacao->setEnabled(pEditando);
    ui->Btn_ResetarSenha->setEnabled(!pEditando);
    ui->DBEd_Perfil->setEnabled(pEditando && ui->DBCbx_Tipo->currentIndex() == int(TUsuarioTipo::UsTp_Usuario));
    ui->Cbx_Status->setCurrentIndex(0);
    const bool inserindo = pEditando && Inserindo();
    ui->Ed_Senha->setEnabled(inserindo);
    ui->Ed_Confirmacao->setEnabled(inserindo);
    if (inserindo) {
        ui->Ed_Senha->clear();
        ui->Ed_Confirmacao->clear();
    }
    if (pEditando) {
        if (ui->Pgc_Cadastro->currentIndex() != PgCadUsuPrincipal)
            ui->Pgc_Cadastro->setCurrentIndex(PgCadUsuPrincipal);
        ui->DBEd_Nome->setFocus();
    } else {
        ui->Pgc_Cadastro->setCurrentIndex(PgCadUsuConsulta);
        ui->Ed_Nome->clear();
        ui->Ed_Codigo->clear();
    }
}

void TfCad_Usuario::MostraPrincipal()
{
    if (ui->Pgc_Cadastro->currentIndex() == PgCadUsuPrincipal)
        PaginaMudou();
    else
        ui->Pgc_Cadastro->setCurrentIndex(PgCadUsuPrincipal);
}

void TfCad_Usuario::PaginaMudou()
{
    if (ui->Pgc_Cadastro->currentIndex() != PgCadUsuPrincipal)
        return;
    if (TemRegistroConsulta() && !Editando()) {
        CarregaRegistro();
        ui->Ed_Senha->setText(QStringLiteral("********"));
        ui->Ed_Confirmacao->setText(QStringLiteral("********"));
    }
    ui->Btn_GerarCracha->setEnabled(!Inserindo());
}

void TfCad_Usuario::CarregaRegistro()
{
    FCadastro->LoadFromDB({FConsulta->DtSet()->FieldByName(kIdCadUsu)->Value()});
    FCodigoCarregado = FCadastro->DtSet()->FieldByName(kCodigo)->AsString();
}

void TfCad_Usuario::getRegistro(int pID, QVariant &pTipo)
{
    Q_UNUSED(pTipo);
    if (Editando())
        throw TExceptionValidacao(QStringLiteral("Não é possivel abrir este usuário,\rpois já existe um cadastro de "
                                                 "usuário sendo incluido ou editado"));
    FConsulta->FID = pID;
    FConsulta->Abrir();
    MostraPrincipal();
    AplicaModoConsulta();
}

void TfCad_Usuario::Btn_NovoClick()
{
    FCadastro->Incluir();
    FCodigoCarregado.clear();
    ModoEdicao(true);
    ui->DBEd_Nome->setFocus();
}

void TfCad_Usuario::Btn_EditarClick()
{
    if (!TemRegistroConsulta())
        return;
    CarregaRegistro();
    FCadastro->Editar();
    ModoEdicao(true);
    ui->DBEd_Nome->setFocus();
    TipoMudou();
}

void TfCad_Usuario::TipoMudou()
{
    const bool usuario = ui->DBCbx_Tipo->currentIndex() == int(TUsuarioTipo::UsTp_Usuario);
    ui->DBEd_Perfil->setEnabled(Editando() && usuario);
    if (!usuario && Editando())
        FCadastro->DtSet()->FieldByName(QStringLiteral("FK_USUARIO_PERFIL"))->Clear();
}

void TfCad_Usuario::Btn_ExcluirClick()
{
    if (!TemRegistroConsulta())
        return;
    MostraPrincipal();
    if (!TPF_Mensagem::Confirmacao(TConfirmacaoMsg::CnfrmcMsgExcluir, {QStringLiteral("o Usuário")}))
        return;
    try {
        FCadastro->Excluir();
        FCadastro->SendToDB();
    } catch (...) {
        FCadastro->Cancelar();
        FConsulta->Fechar(true);
        ui->Pgc_Cadastro->setCurrentIndex(PgCadUsuConsulta);
        TPF_Mensagem::Aviso(QStringLiteral("Não foi possivel excluir o Usuário"));
        return;
    }
    FConsulta->Fechar(true);
    ui->Pgc_Cadastro->setCurrentIndex(PgCadUsuConsulta);
}

void TfCad_Usuario::Btn_GravarClick()
{
    if (Inserindo()) {
        const QString senha = ui->Ed_Senha->text();
        if (ui->Ed_Confirmacao->text() != senha)
            throw TExceptionValidacao(QStringLiteral("A Senha e a Confirmação devem ser iguais.\rPor favor, verifique."));
        if (senha.trimmed().size() < 6 || senha.size() > 30) {
            ui->Ed_Senha->setFocus();
            throw TExceptionValidacao(
                QStringLiteral("Senha deve possuir entre 6 a 30 caracteres.\rPor favor, verifique."));
        }
        if (senha.count(senha.front()) == senha.size()) {
            ui->Ed_Senha->setFocus();
            throw TExceptionValidacao(
                QStringLiteral("Os caracteres da senha não podem ser todos iguais.\rPor favor, verifique."));
        }
        FCadastro->DtSet()->FieldByName(QStringLiteral("NEW_SENHA"))->SetText(senha);
    }
    if (ui->DBEd_Nome->text().trimmed().isEmpty())
        throw TExceptionValidacao(QStringLiteral("Nome de usuário não pode estar em branco!"));
    if (!Inserindo() && FCadastro->DtSet()->FieldByName(kCodigo)->AsString() != FCodigoCarregado &&
        TPF_Mensagem::Confirmacao(QStringLiteral("Deseja gerar o crachá com o novo codigo de validação?")))
        Btn_GerarCrachaClick();
    FCadastro->Gravar();
    FCadastro->SendToDB();
    const int id = FCadastro->DtSet()->FieldByName(kIdCadUsu)->AsInteger();
    FConsulta->Fechar(true);
    FConsulta->FID = id;
    FConsulta->Abrir();
    ModoEdicao(false);
}

void TfCad_Usuario::Btn_CancelarClick()
{
    if (!TPF_Mensagem::Confirmacao(TConfirmacaoMsg::CnfrmcMsgCancelar, {QStringLiteral("do Usuário")}))
        return;
    FCadastro->Cancelar();
    ModoEdicao(false);
}

void TfCad_Usuario::ConfirmacaoSaiu()
{
    if (!ui->Ed_Confirmacao->isEnabled() || ui->Ed_Confirmacao->text() == ui->Ed_Senha->text())
        return;
    TPF_Mensagem::Aviso(QStringLiteral("A Senha de Confimação é diferente da Senha"));
    ui->Ed_Senha->setFocus();
}

void TfCad_Usuario::Btn_ResetarSenhaClick()
{
    if (!TemRegistroConsulta())
        return;
    const TUsuarioVO *logado = TDadosGerais::Instance()->UsuarioAtual();
    if (!logado || logado->Tipo != TUsuarioTipo::UsTp_Administrador)
        throw TExceptionValidacao(QStringLiteral("Acesso restrito !"));
    const QString senha = SenhaReset();
    // A failure cancels the edit and is shown as itself: naming another
    // field would send the operator after the wrong cause.
    try {
        CarregaRegistro();
        FCadastro->Editar();
        TAbsDtSet *ds = FCadastro->DtSet();
        TField *salt = ds->FieldByName(QStringLiteral("NEW_SALT"));
        if (salt->AsString().isEmpty()) {
            salt->SetValue(TPF_Criptografia::GerarSalt());
            ds->FieldByName(QStringLiteral("NEW_TIPO_SENHA"))->SetValue(1);
        }
        ds->FieldByName(QStringLiteral("NEW_SENHA"))->SetValue(TOtr_Usuario::HashSenha(senha, salt->AsString()));
        FCadastro->Gravar();
        FCadastro->SendToDB();
    } catch (...) {
        if (Editando())
            FCadastro->Cancelar();
        throw;
    }
    TPF_Mensagem::Aviso(QStringLiteral("A senha foi resetada para ") + senha + QStringLiteral(" !"));
}

void TfCad_Usuario::Btn_GerarCodigoClick()
{
    FCadastro->DtSet()->FieldByName(kCodigo)->SetValue(NovoCodigo());
}

void TfCad_Usuario::Btn_GerarCrachaClick()
{
    TAbsDtSet *ds = FCadastro->DtSet();
    if (!ds->Active() || ds->IsEmpty())
        throw TExceptionValidacao(QStringLiteral("Selecione um usuário!"));
    const QString codigo = ds->FieldByName(kCodigo)->AsString();
    if (codigo.isEmpty())
        throw TExceptionValidacao(QStringLiteral("Digite um código de Usuário!"));
    const int id = ds->FieldByName(kIdCadUsu)->AsInteger();
    if (codigo != FCodigoCarregado) {
        ImprimeCracha()(id, codigo);
        return;
    }
    const QString digitado = ConfirmaCodigo()(codigo);
    if (!digitado.isEmpty())
        ImprimeCracha()(id, digitado);
}

void TfCad_Usuario::Btn_RegTodosCrachasClick()
{
    if (!TPF_Mensagem::Confirmacao(
            QStringLiteral("Serão gerados novos códigos de validação para todos os usuários.\rApós este procedimento, "
                           "os códigos antigos não poderão mais ser utilizados.\r\rDeseja realmente regerar todos os "
                           "crachás?")))
        return;
    QList<int> ativos;
    {
        TCns_Usuario consulta(nullptr, FBase);
        consulta.FStatus = 0;
        consulta.Abrir();
        for (consulta.DtSet()->First(); !consulta.DtSet()->Eof(); consulta.DtSet()->Next())
            ativos << consulta.DtSet()->FieldByName(kIdCadUsu)->AsInteger();
        consulta.Fechar(true);
    }
    // Every new code goes in one transaction and the badges print only after
    // it committed: a failure half-way keeps every old code working instead
    // of leaving earlier users with codes nobody can print any more.
    QHash<int, QString> codigos;
    TAbsTransaction *tr = FCadastro->Transaction();
    int atual = 0;
    tr->StartTransaction();
    try {
        for (int id : ativos) {
            atual = id;
            FCadastro->LoadFromDB({id});
            FCadastro->Editar();
            const QString codigo = NovoCodigo();
            FCadastro->DtSet()->FieldByName(kCodigo)->SetValue(codigo);
            FCadastro->Gravar();
            FCadastro->SendToDB();
            codigos.insert(id, codigo);
        }
        tr->Commit();
    } catch (...) {
        if (Editando())
            FCadastro->Cancelar();
        tr->Rollback();
        FConsulta->Fechar(true);
        ui->Pgc_Cadastro->setCurrentIndex(PgCadUsuConsulta);
        throw TExceptionValidacao(QStringLiteral("Não foi possível gerar o crachá ID ") + QString::number(atual) +
                                  QStringLiteral(". Verifique as configurações do Cadastro de Usuário!"));
    }
    FConsulta->Fechar(true);
    ui->Pgc_Cadastro->setCurrentIndex(PgCadUsuConsulta);
    ImprimeTodos()(codigos);
}

void TfCad_Usuario::Btn_PesquisarClick()
{
    auto inteiro = [](QLineEdit *e) { return e->text().trimmed(); };
    if (!inteiro(ui->Ed_Codigo).isEmpty())
        FConsulta->FID = inteiro(ui->Ed_Codigo).toInt();
    if (!ui->Ed_Nome->text().trimmed().isEmpty())
        FConsulta->FNome = ui->Ed_Nome->text().trimmed();
    if (!inteiro(ui->Ed_Funcionario).isEmpty())
        FConsulta->FFuncionario = inteiro(ui->Ed_Funcionario).toInt();
    if (!inteiro(ui->Ed_Perfil).isEmpty())
        FConsulta->FPerfilID = inteiro(ui->Ed_Perfil).toInt();
    FConsulta->FStatus = ui->Cbx_Status->currentIndex();
    FConsulta->Abrir();
}

void TfCad_Usuario::Btn_PesquisarSimplificadaClick()
{
    const QString texto = ui->Ed_Consulta->text().trimmed();
    const TArrayOfString termos = TCns_Usuario::TermosConsulta(texto);
    FConsulta->FChaveConsulta = texto.isEmpty() ? TArrayOfString() : termos;
    FConsulta->Abrir();
    if (termos.size() == 1 && TemRegistroConsulta() &&
        FConsulta->DtSet()->FieldByName(kIdCadUsu)->AsString() == texto)
        MostraPrincipal();
}

void TfCad_Usuario::Btn_LimparPesquisaClick()
{
    ui->Lbl_LkpFuncionario->clear();
    ui->Lbl_LkpPerfil->clear();
    for (QLineEdit *e : {static_cast<QLineEdit *>(ui->Ed_Consulta), static_cast<QLineEdit *>(ui->Ed_Codigo),
                         static_cast<QLineEdit *>(ui->Ed_Nome), static_cast<QLineEdit *>(ui->Ed_Funcionario),
                         static_cast<QLineEdit *>(ui->Ed_Perfil)})
        e->clear();
    ui->Cbx_Status->setCurrentIndex(0);
    FConsulta->Fechar(true);
    ui->Ed_Codigo->setFocus();
}

void TfCad_Usuario::ConsultaFuncionario(QLineEdit *pEdit)
{
    QString where;
    TSysCfg *cfg = GSysCfg();
    if (cfg && cfg->Geral() && !cfg->Geral()->MultiEmpresa && cfg->Geral()->CfgDefault()->EmpresaId != 0)
        where = QStringLiteral(" cad.fk_empresa = %1").arg(cfg->Geral()->CfgDefault()->EmpresaId);
    const int id = TConsultasAcesso::Funcionario()(where);
    if (id == 0)
        return;
    if (pEdit == ui->DBEd_Funcionario)
        FCadastro->DtSet()->FieldByName(QStringLiteral("FK_FUNCIONARIO"))->SetValue(id);
    else
        pEdit->setText(QString::number(id));
    if (pEdit->hasFocus())
        pEdit->nextInFocusChain()->setFocus();
}

void TfCad_Usuario::ConsultaPerfil(QLineEdit *pEdit)
{
    const int id = TConsultasAcesso::PerfilUsuario()(QString());
    if (id == 0)
        return;
    if (pEdit == ui->DBEd_Perfil)
        FCadastro->DtSet()->FieldByName(QStringLiteral("FK_USUARIO_PERFIL"))->SetValue(id);
    else
        pEdit->setText(QString::number(id));
    if (pEdit->hasFocus())
        pEdit->nextInFocusChain()->setFocus();
}

void TfCad_Usuario::LookupSaiu(QLineEdit *pEdit, QLabel *pLabel, const QString &pTabela, const QString &pCampo)
{
    const QString texto = pEdit->text().trimmed();
    if (texto.isEmpty()) {
        pLabel->clear();
        return;
    }
    TAbsDataBase *bd = FCadastro->DataBase();
    const QVariant v = bd->GetLookup(texto.toInt(), kIdCadUsu, pTabela, pCampo, QString(), nullptr, false);
    if (v.isNull()) {
        pLabel->clear();
        pEdit->clear();
    } else {
        pLabel->setText(v.toString());
    }
}

bool TfCad_Usuario::FormCloseQuery() const
{
    return !Editando();
}

void TfCad_Usuario::closeEvent(QCloseEvent *e)
{
    if (!FormCloseQuery()) {
        e->ignore();
        return;
    }
    QWidget::closeEvent(e);
}

void TfCad_Usuario::showEvent(QShowEvent *e)
{
    QWidget::showEvent(e);
    if (!Editando()) {
        ModoEdicao(false);
        ui->Ed_Codigo->setFocus();
        ui->Cbx_Status->setCurrentIndex(0);
    }
}

void TfCad_Usuario::resizeEvent(QResizeEvent *e)
{
    QWidget::resizeEvent(e);
    AplicaModoConsulta();
}

void TfCad_Usuario::FormKeyDown(QObject *Sender, quint16 &Key, Qt::KeyboardModifiers Shift)
{
    if (Key == VK::F4 && ui->Pgc_Cadastro->currentIndex() == PgCadUsuConsulta) {
        Key = 0;
        TPF_Interface::ExecutaProtegido(this, [this] { Btn_LimparPesquisaClick(); });
        return;
    }
    if (Key == VK::Return && focusWidget() == ui->Ed_Consulta) {
        Key = 0;
        TPF_Interface::ExecutaProtegido(this, [this] { Btn_PesquisarSimplificadaClick(); });
        return;
    }
    if (Key == VK::F5 && (focusWidget() == ui->Ed_Funcionario || focusWidget() == ui->DBEd_Funcionario)) {
        Key = 0;
        auto *e = static_cast<QLineEdit *>(focusWidget());
        TPF_Interface::ExecutaProtegido(this, [this, e] { ConsultaFuncionario(e); });
        return;
    }
    if (Key == VK::F5 && (focusWidget() == ui->Ed_Perfil || focusWidget() == ui->DBEd_Perfil)) {
        Key = 0;
        auto *e = static_cast<QLineEdit *>(focusWidget());
        TPF_Interface::ExecutaProtegido(this, [this, e] { ConsultaPerfil(e); });
        return;
    }
    TPF_Interface::KeyDown(Sender, Key, Shift, ui->Btn_Novo, ui->Btn_Editar, ui->Btn_Excluir, ui->Btn_Gravar,
                           ui->Btn_Cancelar);
}

void TfCad_Usuario::Registrar()
{
    TRegistroForms::Registrar<TfCad_Usuario>(QStringLiteral("TfCad_Usuario"));
}
