#include "access/forms/TfLoginBase.h"

#include "access/forms/TfLoginEstilo.h"

#include "access/TLoginCredencialAutomatica.h"
#include "access/TOtr_KelvorRemoteUtils.h"
#include "access/TRegrasSenha.h"
#include "access/T_RecuperaSenha.h"
#include "access/forms/Tf_Login.h"
#include "access/forms/Tf_LoginDashboard2.h"
#include "core/shell/TOtr_Consulta.h"
#include "core/types/CarregaIniSistema.h"
#include "core/types/Exceptions.h"
#include "core/types/TDadosGerais.h"
#include "platform/widgets/TContainers.h"
#include "platform/widgets/TControle.h"
#include "platform/widgets/TTeclas.h"
#include "ui/TMudaCor.h"
#include "ui/TPF_Interface.h"
#include "ui/TPF_Mensagem.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QDesktopServices>
#include <QEvent>
#include <QFontDatabase>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QTabBar>

namespace {

const QString kSecaoTipoLogin = QStringLiteral("TIPO_LOGIN");
const QString kSecaoBanco = QStringLiteral("BANCO_DADOS");
const QString kIndice = QStringLiteral("INDEX");
const QChar kToggleOn(0xF205);
const QChar kToggleOff(0xF204);
// Without the icon font the glyphs above would show as empty boxes.
const QChar kCaixaMarcada(0x2611);
const QChar kCaixaVazia(0x2610);

const QEvent::Type kEventoLoginAutomatico = QEvent::Type(QEvent::User + TfLoginBase::MsgLoginAutomatico);

QStringList argumentosPosicionais()
{
    QStringList r;
    const QStringList todos = QCoreApplication::arguments().mid(1);
    for (const QString &a : todos)
        if (!a.startsWith(u'-'))
            r << a;
    return r;
}

class TFormLoginAdaptador : public IFormLogin
{
public:
    explicit TFormLoginAdaptador(bool pDashboard)
    {
        if (pDashboard)
            FForm = std::make_unique<Tf_LoginDashboard2>();
        else
            FForm = std::make_unique<Tf_Login>();
    }
    void SetLoginTipo(TLoginTipo pLoginTipo) override { FForm->vLoginTipo = pLoginTipo; }
    void SetCarregaCores(bool pCarregaCores) override { FForm->vCarregaCores = pCarregaCores; }
    void SetModoCodigo(bool pModoCodigo) override { FForm->SetModoCodigo(pModoCodigo); }
    int BaseSelecionada() const override { return FForm->Controle<QComboBox>("CmbBox_BaseDados")->currentIndex(); }
    bool Executar() override { return FForm->exec() == QDialog::Accepted; }

private:
    std::unique_ptr<TfLoginBase> FForm;
};

} // namespace

std::function<QStringList()> TfLoginBase::Argumentos = argumentosPosicionais;
std::function<void(const QUrl &)> TfLoginBase::AbrirLink = [](const QUrl &pUrl) { QDesktopServices::openUrl(pUrl); };

TfLoginBase::TfLoginBase(QWidget *parent, bool pDashboard) : QDialog(parent), FDashboard(pDashboard) {}

TfLoginBase::~TfLoginBase() = default;

QWidget *TfLoginBase::Widget(const char *pNome) const
{
    return findChild<QWidget *>(QString::fromLatin1(pNome));
}

void TfLoginBase::Ligar(const char *pNome, std::function<void()> pAcao)
{
    QWidget *w = Widget(pNome);
    if (!w)
        return;
    auto protegida = [this, pAcao](QObject *) { Protegido(pAcao); };
    if (TControle *c = ControleDe(w))
        c->OnClick = protegida;
    else if (auto *b = qobject_cast<QAbstractButton *>(w))
        connect(b, &QAbstractButton::clicked, this, [protegida, b] { protegida(b); });
}

void TfLoginBase::Protegido(const std::function<void()> &pAcao)
{
    TPF_Interface::ExecutaProtegido(this, pAcao);
}

void TfLoginBase::Inicializar()
{
    FNome = Controle<QLineEdit>("Ed_Nome");
    FSenha = Controle<QLineEdit>("Ed_Senha");
    FCodigo = Controle<QLineEdit>("Ed_Codigo");
    FBase = Controle<QComboBox>("CmbBox_BaseDados");
    FPaginas = Controle<TRzPageControl>("PgCtrl_Principal");
    for (const char *nome : {"Ed_Nome", "Ed_Senha", "Ed_Codigo", "Ed_RecuperaSenha", "Ed_CodigoRecuperacao",
                             "Ed_NovaSenha", "Ed_ConfirmaSenha"})
        TfLoginEstilo::Maiusculas(Controle<QLineEdit>(nome));
    if (QTabBar *abas = FPaginas->findChild<QTabBar *>())
        abas->hide();
    FPaginas->setDocumentMode(true);

    // 1. The bases in INI order, the last one used chosen; the list opens on
    // Ctrl+Alt+F or F12 only.
    const QList<TCfcDatabase> &bases = GCfcDatabases();
    for (int i = 0; i < bases.size(); ++i) {
        const QString alias = bases[i].Alias.trimmed();
        FBase->addItem(alias.isEmpty() ? NomeSecaoBase(i + 1) : alias);
    }
    T_Login::GetBaseDadosDefault(FBase);
    FBase->setEnabled(false);
    connect(FBase, &QComboBox::activated, this, [this] {
        if (FDashboard)
            CmbBox_BaseDadosExit();
    });

    // 3. The recovery and the rest of the handlers.
    FRecuperaSenha = new T_RecuperaSenha(this);
    Ligar("Btn_Confirmar", [this] { Btn_ConfirmarClick(); });
    Ligar("Btn_Cancelar", [this] { Btn_CancelarClick(); });
    Ligar(FDashboard ? "Lbl_LoginChange" : "Btn_LoginChange", [this] { LoginChangeClick(); });
    Ligar(FDashboard ? "Lbl_EsqueciSenha" : "Btn_EsqueciSenha", [this] { EsqueciSenhaClick(); });
    Ligar("Btn_ConfirmarRecuperacao", [this] { Btn_ConfirmarRecuperacaoClick(); });
    Ligar("Btn_VoltarRecuperacao", [this] { VoltarLoginClick(); });
    Ligar("Lbl_Reenviar", [this] { Lbl_ReenviarClick(); });
    Ligar("Btn_ConfirmarCodigoRecuperacao", [this] { Btn_ConfirmarCodigoRecuperacaoClick(); });
    Ligar("Btn_CancelarRecuperacao", [this] { VoltarLoginClick(); });
    Ligar("Btn_ConfirmaNovaSenha", [this] { Btn_ConfirmaNovaSenhaClick(); });
    Ligar("Btn_CancelaRecuperaNovaSenha", [this] { VoltarLoginClick(); });
    Ligar("Chk_LembrarSenha", [this] { Chk_LembrarSenhaClick(); });
    Ligar("Lbl_LembrarSenha", [this] { Chk_LembrarSenhaClick(); });
    for (const char *nome : {"Lbl_Link1", "Lbl_Link2", "Lbl_Link3", "Lbl_Link4", "Lbl_Link5", "Lbl_SaibaMais", "Lbl_Texto"}) {
        QWidget *w = Widget(nome);
        Ligar(nome, [this, w] { LinksClick(w); });
    }
    // The touch keyboard: a button that gets the focus is clicked.
    for (QAbstractButton *b : findChildren<QAbstractButton *>())
        if (TControle *c = ControleDe(b))
            c->OnEnter = [b](QObject *) {
                if (TDadosGerais::Instance()->TecladoTouch)
                    b->click();
            };
    TPF_Interface::SetKeyPreview(this, [this](QObject *s, quint16 &k, Qt::KeyboardModifiers m) { FormKeyDown(s, k, m); });

    if (!FonteIcones()) {
        // The link icons say what they open instead.
        if (QWidget *links = Widget("Pnl_Links"))
            links->layout()->setSpacing(6);
        for (int i = 1; i <= 5; ++i)
            if (auto *l = Controle<QLabel>(QStringLiteral("Lbl_Link%1").arg(i).toLatin1().constData())) {
                l->setText(l->toolTip());
                l->setStyleSheet(QStringLiteral("font-size: 8pt; text-decoration: underline;"));
            }
    }
    // The focused edit in the focus colour (the dashboard's look has its own).
    if (!FDashboard)
        new TMudaCor(this, true);
    IndicadoresEnvio(false);
    if (QWidget *logando = Widget("Pnl_Logando"))
        logando->hide();
    LabelCheckMarcar(false);
    SetModoCodigo(false);
    Estilizar();
    FPaginas->setCurrentWidget(Widget("TbSht_Login"));
}

bool TfLoginBase::FonteIcones()
{
    const QStringList familias = QFontDatabase::families();
    return std::any_of(familias.begin(), familias.end(),
                       [](const QString &f) { return f.startsWith(QStringLiteral("Font Awesome")); });
}

QString TfLoginBase::GlifoLembrar(bool pMarcado)
{
    if (FonteIcones())
        return pMarcado ? kToggleOn : kToggleOff;
    return pMarcado ? kCaixaMarcada : kCaixaVazia;
}

// --------------------------------------------------------------- modes

bool TfLoginBase::ModoCodigo() const
{
    return !Widget("Pnl_Codigo")->isHidden();
}

void TfLoginBase::setLoginChangeCaption(const QString &pCaption)
{
    if (auto *b = Controle<QAbstractButton>("Btn_LoginChange"))
        b->setText(pCaption);
    if (auto *l = Controle<QLabel>("Lbl_LoginChange"))
        l->setText(pCaption);
}

void TfLoginBase::SetModoCodigo(bool pModoCodigo)
{
    Widget("Pnl_Usuario")->setHidden(pModoCodigo);
    Widget("Pnl_Codigo")->setHidden(!pModoCodigo);
    // The switch always names the other mode.
    if (FDashboard)
        setLoginChangeCaption(pModoCodigo ? QStringLiteral("Login por usuário") : QStringLiteral("Login por código"));
    else
        setLoginChangeCaption(pModoCodigo ? QStringLiteral("Login por Usuário") : QStringLiteral("Login por Código"));
}

void TfLoginBase::LoginChangeClick()
{
    const bool paraCodigo = !ModoCodigo();
    FNome->clear();
    if (paraCodigo || FDashboard)
        FSenha->clear();
    if (FDashboard)
        FCodigo->clear();
    SetModoCodigo(paraCodigo);
    (paraCodigo ? FCodigo : FNome)->setFocus();
}

bool TfLoginBase::LabelCheckMarcado() const
{
    return Widget("Chk_LembrarSenha")->toolTip() == QStringLiteral("1");
}

void TfLoginBase::LabelCheckMarcar(bool pMarcado)
{
    auto *chk = Controle<QLabel>("Chk_LembrarSenha");
    chk->setToolTip(pMarcado ? QStringLiteral("1") : QStringLiteral("0"));
    if (FonteIcones())
        chk->setText(pMarcado ? kToggleOn : kToggleOff);
    else
        chk->setText(pMarcado ? kCaixaMarcada : kCaixaVazia);
    chk->setAccessibleName(pMarcado ? QStringLiteral("Lembrar Senha: ligado") : QStringLiteral("Lembrar Senha: desligado"));
}

void TfLoginBase::Chk_LembrarSenhaClick()
{
    LabelCheckMarcar(!LabelCheckMarcado());
}

// ---------------------------------------------------------- showing

void TfLoginBase::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    if (FMostrado)
        return;
    FMostrado = true;
    FPaginas->setCurrentWidget(Widget("TbSht_Login"));
    if (FDashboard)
        CmbBox_BaseDadosExit();
    // The mode of the last login on this machine.
    if (!ModoCodigo() && TOtr_Consulta::GetIniStr(kSecaoTipoLogin, kIndice, QStringLiteral("0")) != QStringLiteral("0"))
        SetModoCodigo(true);
    FocarLogin();
    // Both logins without typing run once the dialog's loop is up.
    if (Argumentos().size() >= 2) {
        QMetaObject::invokeMethod(this, [this] { LoginPorArgumentos(); }, Qt::QueuedConnection);
    } else if (TLoginCredencialAutomatica::CredencialExiste()) {
        if (FDashboard) {
            Widget("Pnl_Login")->hide();
            Widget("Pnl_Logando")->show();
        }
        QCoreApplication::postEvent(this, new QEvent(kEventoLoginAutomatico));
    }
}

void TfLoginBase::LoginPorArgumentos()
{
    const QStringList args = Argumentos();
    if (ModoCodigo())
        SetModoCodigo(false);
    FNome->setText(args.value(0).toUpper());
    FSenha->setText(args.value(1).toUpper());
    Btn_ConfirmarClick();
}

bool TfLoginBase::event(QEvent *event)
{
    if (event->type() == kEventoLoginAutomatico) {
        LoginAutomatico();
        return true;
    }
    return QDialog::event(event);
}

void TfLoginBase::LoginAutomatico()
{
    // Nothing can be clicked while the attempt runs ("X" included).
    setEnabled(false);
    const int indice = FBase->currentIndex();
    bool logado = false;
    try {
        logado = TLoginCredencialAutomatica::LoginAuto(FBase->currentText(), indice);
    } catch (...) {
        logado = false;
    }
    setEnabled(true);
    if (logado) {
        FIndexBase = indice;
        TDadosGerais::Instance()->IndexBase = indice;
        accept();
        return;
    }
    if (FDashboard) {
        Widget("Pnl_Logando")->hide();
        Widget("Pnl_Login")->show();
    }
    FNome->clear();
    FSenha->clear();
    FCodigo->clear();
    FocarLogin();
}

void TfLoginBase::FocarLogin()
{
    QLineEdit *alvo = ModoCodigo() ? FCodigo : FNome;
    alvo->setFocus();
}

void TfLoginBase::CmbBox_BaseDadosExit()
{
    if (!FDashboard)
        return;
    FBase->hide();
    if (auto *alias = Controle<QLabel>("Lbl_Alias")) {
        alias->setText(QStringLiteral("Alias: ") + FBase->currentText());
        alias->show();
    }
}

// ---------------------------------------------------------- keys

void TfLoginBase::FormKeyDown(QObject *Sender, quint16 &Key, Qt::KeyboardModifiers Shift)
{
    const Qt::KeyboardModifiers mods = Shift & (Qt::ControlModifier | Qt::AltModifier | Qt::ShiftModifier);
    if (Key == VK::F12 || (Key == quint16('F') && mods == (Qt::ControlModifier | Qt::AltModifier))) {
        Key = 0;
        FBase->setEnabled(true);
        if (FDashboard) {
            FBase->show();
            if (QWidget *alias = Widget("Lbl_Alias"))
                alias->hide();
        }
        FBase->setFocus();
        return;
    }
    if (Key == VK::Return && FPaginas->currentWidget() == Widget("TbSht_Login")) {
        QWidget *foco = QApplication::focusWidget();
        const bool pronto = ModoCodigo() ? (foco == FCodigo && !FCodigo->text().trimmed().isEmpty())
                                         : (foco == FSenha && !FSenha->text().trimmed().isEmpty());
        if (pronto) {
            Key = 0;
            Protegido([this] { Btn_ConfirmarClick(); });
            return;
        }
    }
    TPF_Interface::KeyDown(Sender, Key, Shift, true);
}

// ---------------------------------------------------------- login

void TfLoginBase::Btn_ConfirmarClick()
{
    const bool modoCodigo = ModoCodigo();
    if (!modoCodigo) {
        if (FNome->text().isEmpty())
            return FNome->setFocus();
        if (FSenha->text().isEmpty())
            return FSenha->setFocus();
    } else if (FCodigo->text().isEmpty()) {
        return FCodigo->setFocus();
    }

    TUsuarioVO *atual = TDadosGerais::Instance()->UsuarioAtual();
    atual->ID = 0;
    atual->Nome = FNome->text();
    atual->Senha = FSenha->text();
    atual->Codigo = FCodigo->text();
    const TLoginTipoPass tipoPass = modoCodigo ? TLoginTipoPass::TpPassCodigo : TLoginTipoPass::TpPass_User;
    const int indiceBase = FBase->currentIndex();

    bool logado = false;
    try {
        logado = T_Login::Login(tipoPass, vLoginTipo, FNome->text(), FSenha->text(), indiceBase);
    } catch (const std::exception &e) {
        // A base that does not connect: the handler shows it, the form stays.
        TPF_Interface::ExceptionShow(this, e);
        return;
    }
    TOtr_Consulta::SetIniStr(kSecaoTipoLogin, kIndice, modoCodigo ? QStringLiteral("1") : QStringLiteral("0"));
    if (logado) {
        FIndexBase = indiceBase;
        TDadosGerais::Instance()->IndexBase = indiceBase;
        if (LabelCheckMarcado()) {
            // The user is in: a credential that cannot be saved is reported
            // and the login still goes on.
            try {
                const QString alias = GCfcDatabases().value(FIndexBase).Alias;
                if (modoCodigo)
                    TLoginCredencialAutomatica::Salvar(alias, FCodigo->text(), FCodigo->text(), tipoPass);
                else
                    TLoginCredencialAutomatica::Salvar(alias, FNome->text(), FSenha->text(), tipoPass);
            } catch (const std::exception &e) {
                TPF_Interface::ExceptionShow(this, e);
            }
        }
        TOtr_KelvorRemoteUtils::Execute();
        accept();
        return;
    }
    FNome->clear();
    FSenha->clear();
    FCodigo->clear();
    (modoCodigo ? FCodigo : FNome)->setFocus();
    TPF_Mensagem::Aviso(modoCodigo ? MensagemCodigoInvalido() : MensagemUsuarioInvalido());
}

void TfLoginBase::Btn_CancelarClick()
{
    TOtr_KelvorRemoteUtils::RenameEXE(this);
    done(7);
}

void TfLoginBase::done(int r)
{
    if (r == QDialog::Accepted && FBase->currentIndex() >= 0)
        TOtr_Consulta::SetIniStr(kSecaoBanco, kIndice, QString::number(FBase->currentIndex()));
    QDialog::done(r);
}

// ---------------------------------------------------------- recovery

void TfLoginBase::MostrarPagina(const char *pPagina, QLineEdit *pFoco)
{
    FPaginas->setCurrentWidget(Widget(pPagina));
    if (pFoco) {
        pFoco->clear();
        pFoco->setFocus();
    }
}

void TfLoginBase::EsqueciSenhaClick()
{
    // Nobody is logged in yet: the base is opened with the database account.
    const TCfcDatabase base = GCfcDatabases().value(FBase->currentIndex());
    const QString senha = base.Senha.trimmed().isEmpty() ? T_Login::SenhaBancoPadrao() : base.Senha;
    if (!T_Login::ConexaoBD(FBase->currentIndex(), T_Login::UsuarioBanco(), senha))
        return;
    MostrarPagina("TbSht_RecuperaSenha", Controle<QLineEdit>("Ed_RecuperaSenha"));
}

void TfLoginBase::IndicadoresEnvio(bool pVisivel)
{
    for (const char *nome : {"Pnl_EnviandoEmail", "Pnl_EnviandoEmailCodigo"})
        if (QWidget *w = Widget(nome))
            w->setVisible(pVisivel && w == FIndicadorEnvio);
    for (const char *nome : {"Btn_ConfirmarRecuperacao", "Lbl_Reenviar", "Btn_ConfirmarCodigoRecuperacao"})
        if (QWidget *w = Widget(nome))
            w->setEnabled(!pVisivel);
}

void TfLoginBase::EnviarCodigo(QWidget *pIndicador)
{
    const QString entrada = Controle<QLineEdit>("Ed_RecuperaSenha")->text();
    if (entrada.trimmed().isEmpty())
        throw TExceptionValidacao(QStringLiteral("É necessário informar um email, cpf, cnpj ou usuário para continuar."));
    FRecuperaSenha->LocalizarCadastro(entrada.trimmed());
    TEventosEmailsSegundoPlano eventos;
    eventos.Contexto = this;
    eventos.OnFinalizado = [this] {
        IndicadoresEnvio(false);
        TPF_Mensagem::Aviso(
            QStringLiteral("Um email com codigo de recuperacao foi enviado. Verifique sua caixa de entrada."));
        MostrarPagina("TbSht_RecuperaSenhaCodigo", Controle<QLineEdit>("Ed_CodigoRecuperacao"));
    };
    eventos.OnErro = [this](const QString &pErro) {
        IndicadoresEnvio(false);
        TPF_Mensagem::Aviso(QStringLiteral("Ocorreu um erro ao enviar o email:\n") + pErro);
    };
    FIndicadorEnvio = pIndicador;
    IndicadoresEnvio(true);
    try {
        FRecuperaSenha->EnviarEmail(eventos);
    } catch (...) {
        IndicadoresEnvio(false);
        throw;
    }
}

void TfLoginBase::Btn_ConfirmarRecuperacaoClick()
{
    EnviarCodigo(Widget("Pnl_EnviandoEmail"));
}

void TfLoginBase::Lbl_ReenviarClick()
{
    EnviarCodigo(Widget("Pnl_EnviandoEmailCodigo"));
}

void TfLoginBase::Btn_ConfirmarCodigoRecuperacaoClick()
{
    auto *codigo = Controle<QLineEdit>("Ed_CodigoRecuperacao");
    if (!FRecuperaSenha->ValidaCodigo(codigo->text())) {
        codigo->setFocus();
        throw TExceptionValidacao(QStringLiteral("Código inválido!"));
    }
    Controle<QLineEdit>("Ed_ConfirmaSenha")->clear();
    MostrarPagina("TbSht_RecuperaSenhaRedefinir", Controle<QLineEdit>("Ed_NovaSenha"));
}

void TfLoginBase::Btn_ConfirmaNovaSenhaClick()
{
    auto *nova = Controle<QLineEdit>("Ed_NovaSenha");
    try {
        TRegrasSenha::Validar(nova->text(), Controle<QLineEdit>("Ed_ConfirmaSenha")->text(),
                              QStringLiteral("Nova Senha diferente da Confirmação!"));
    } catch (...) {
        nova->setFocus();
        throw;
    }
    FRecuperaSenha->AlteraSenha(nova->text());
    nova->clear();
    Controle<QLineEdit>("Ed_ConfirmaSenha")->clear();
    TPF_Mensagem::Aviso(QStringLiteral("Senha alterada com sucesso!"));
    VoltarLoginClick();
}

void TfLoginBase::VoltarLoginClick()
{
    FPaginas->setCurrentWidget(Widget("TbSht_Login"));
    FocarLogin();
}

// ---------------------------------------------------------- links

QUrl TfLoginBase::EnderecoLink(int pIndice)
{
    static const char *const padrao[] = {"https://www.kelvor.com.br", "https://www.instagram.com/kelvorsistemas",
                                         "https://www.facebook.com/kelvorsistemas",
                                         "https://www.youtube.com/@kelvorsistemas", "https://wa.me/5500000000000"};
    if (pIndice < 1 || pIndice > 5)
        return {};
    const QString configurado = qEnvironmentVariable(QStringLiteral("KELVOR_LINK_%1").arg(pIndice).toLatin1().constData());
    return QUrl(configurado.isEmpty() ? QString::fromLatin1(padrao[pIndice - 1]) : configurado);
}

void TfLoginBase::LinksClick(QObject *Sender)
{
    const QString nome = Sender ? Sender->objectName() : QString();
    QUrl url;
    if (nome.startsWith(QStringLiteral("Lbl_Link")))
        url = EnderecoLink(nome.mid(8).toInt());
    else
        url = QUrl(Sender ? Sender->property("Endereco").toString() : QString());
    if (url.isValid() && !url.isEmpty() && (url.scheme() == QStringLiteral("https") || url.scheme() == QStringLiteral("http")))
        AbrirLink(url);
}

void TfLoginBase::Instalar()
{
    T_Login::FabricaFormLogin = [](bool pDashboard) -> std::unique_ptr<IFormLogin> {
        return std::make_unique<TFormLoginAdaptador>(pDashboard);
    };
}
