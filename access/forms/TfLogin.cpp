#include "access/forms/TfLogin.h"

#include "core/shell/TOtr_Consulta.h"
#include "core/types/CarregaIniSistema.h"
#include "core/types/TDadosGerais.h"
#include "ui/TPF_Interface.h"
#include "ui/TPF_Mensagem.h"

#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

const QString kSecaoTipoLogin = QStringLiteral("TIPO_LOGIN");
const QString kSecaoBanco = QStringLiteral("BANCO_DADOS");
const QString kIndice = QStringLiteral("INDEX");

QLineEdit *campo(QWidget *parent, const char *nome, bool mascarado)
{
    auto *edit = new QLineEdit(parent);
    edit->setObjectName(QString::fromLatin1(nome));
    if (mascarado)
        edit->setEchoMode(QLineEdit::Password);
    // Every login field upper-cases what is typed.
    QObject::connect(edit, &QLineEdit::textEdited, edit, [edit](const QString &texto) {
        const QString maiusculo = texto.toUpper();
        if (maiusculo != texto) {
            const int cursor = edit->cursorPosition();
            edit->setText(maiusculo);
            edit->setCursorPosition(cursor);
        }
    });
    return edit;
}

class TFormLoginPadrao : public IFormLogin
{
public:
    void SetLoginTipo(TLoginTipo pLoginTipo) override { FForm.vLoginTipo = pLoginTipo; }
    void SetCarregaCores(bool pCarregaCores) override { FForm.vCarregaCores = pCarregaCores; }
    void SetModoCodigo(bool pModoCodigo) override { FForm.SetModoCodigo(pModoCodigo); }
    int BaseSelecionada() const override { return FForm.cbBase()->currentIndex(); }
    bool Executar() override { return FForm.exec() == QDialog::Accepted; }

private:
    TfLogin FForm;
};

} // namespace

TfLogin::TfLogin(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("fLogin"));
    setWindowTitle(QStringLiteral("Login"));

    FBase = new QComboBox(this);
    FBase->setObjectName(QStringLiteral("cbBase"));
    const QList<TCfcDatabase> &bases = GCfcDatabases();
    for (int i = 0; i < bases.size(); ++i) {
        const QString alias = bases[i].Alias.trimmed();
        FBase->addItem(alias.isEmpty() ? NomeSecaoBase(i + 1) : alias);
    }
    T_Login::GetBaseDadosDefault(FBase);

    FPainelUsuario = new QWidget(this);
    FPainelUsuario->setObjectName(QStringLiteral("pnlUsuario"));
    FUsuario = campo(FPainelUsuario, "edUsuario", false);
    FSenha = campo(FPainelUsuario, "edSenha", true);
    auto *formUsuario = new QFormLayout(FPainelUsuario);
    formUsuario->setContentsMargins(0, 0, 0, 0);
    formUsuario->addRow(QStringLiteral("Usuário:"), FUsuario);
    formUsuario->addRow(QStringLiteral("Senha:"), FSenha);

    FPainelCodigo = new QWidget(this);
    FPainelCodigo->setObjectName(QStringLiteral("pnlCodigo"));
    FCodigo = campo(FPainelCodigo, "edCodigo", true);
    auto *formCodigo = new QFormLayout(FPainelCodigo);
    formCodigo->setContentsMargins(0, 0, 0, 0);
    formCodigo->addRow(QStringLiteral("Código de Acesso:"), FCodigo);

    FLoginChange = new QPushButton(this);
    FLoginChange->setObjectName(QStringLiteral("btnLoginChange"));
    FLoginChange->setAutoDefault(false);
    FConfirmar = new QPushButton(QStringLiteral("Confirmar"), this);
    FConfirmar->setObjectName(QStringLiteral("btnConfirmar"));
    FConfirmar->setDefault(true);
    FCancelar = new QPushButton(QStringLiteral("Cancelar"), this);
    FCancelar->setObjectName(QStringLiteral("btnCancelar"));
    FCancelar->setAutoDefault(false);

    auto *formBase = new QFormLayout();
    formBase->addRow(QStringLiteral("Base de dados:"), FBase);
    auto *botoes = new QHBoxLayout();
    botoes->addWidget(FLoginChange);
    botoes->addStretch();
    botoes->addWidget(FConfirmar);
    botoes->addWidget(FCancelar);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(formBase);
    layout->addWidget(FPainelUsuario);
    layout->addWidget(FPainelCodigo);
    layout->addSpacing(8);
    layout->addLayout(botoes);
    resize(380, sizeHint().height());

    connect(FConfirmar, &QPushButton::clicked, this, [this] { Confirmar(); });
    connect(FCancelar, &QPushButton::clicked, this, [this] { done(7); });
    connect(FLoginChange, &QPushButton::clicked, this, [this] { SetModoCodigo(!ModoCodigo()); });
    SetModoCodigo(false);
}

bool TfLogin::ModoCodigo() const
{
    return !FPainelCodigo->isHidden();
}

void TfLogin::SetModoCodigo(bool pModoCodigo)
{
    FPainelUsuario->setHidden(pModoCodigo);
    FPainelCodigo->setHidden(!pModoCodigo);
    FUsuario->clear();
    if (pModoCodigo) {
        FSenha->clear();
        FLoginChange->setText(QStringLiteral("Login por Usuário"));
        FCodigo->setFocus();
    } else {
        FCodigo->clear();
        FLoginChange->setText(QStringLiteral("Login por Código"));
        FUsuario->setFocus();
    }
}

void TfLogin::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    if (FMostrado)
        return;
    FMostrado = true;
    // The mode of the last login on this machine.
    if (!ModoCodigo() && TOtr_Consulta::GetIniStr(kSecaoTipoLogin, kIndice, QStringLiteral("0")) != QStringLiteral("0"))
        SetModoCodigo(true);
    (ModoCodigo() ? FCodigo : FUsuario)->setFocus();
}

void TfLogin::Confirmar()
{
    const bool modoCodigo = ModoCodigo();
    if (!modoCodigo) {
        if (FUsuario->text().isEmpty())
            return FUsuario->setFocus();
        if (FSenha->text().isEmpty())
            return FSenha->setFocus();
    } else if (FCodigo->text().isEmpty()) {
        return FCodigo->setFocus();
    }

    TUsuarioVO *atual = TDadosGerais::Instance()->UsuarioAtual();
    atual->ID = 0;
    atual->Nome = FUsuario->text();
    atual->Senha = FSenha->text();
    atual->Codigo = FCodigo->text();
    const TLoginTipoPass tipoPass = modoCodigo ? TLoginTipoPass::TpPassCodigo : TLoginTipoPass::TpPass_User;
    const int indiceBase = FBase->currentIndex();

    bool logado = false;
    try {
        logado = T_Login::Login(tipoPass, vLoginTipo, FUsuario->text(), FSenha->text(), indiceBase);
    } catch (const std::exception &e) {
        // A base that does not connect, an old user without a mapping: the
        // application's handler shows it and the form stays open.
        TPF_Interface::ExceptionShow(this, e);
        return;
    }
    TOtr_Consulta::SetIniStr(kSecaoTipoLogin, kIndice, modoCodigo ? QStringLiteral("1") : QStringLiteral("0"));
    if (logado) {
        TDadosGerais::Instance()->IndexBase = indiceBase;
        accept();
        return;
    }
    FUsuario->clear();
    FSenha->clear();
    FCodigo->clear();
    (modoCodigo ? FCodigo : FUsuario)->setFocus();
    TPF_Mensagem::Aviso(modoCodigo ? MensagemCodigoInvalido() : MensagemUsuarioInvalido());
}

void TfLogin::done(int r)
{
    if (r == QDialog::Accepted && FBase->currentIndex() >= 0)
        TOtr_Consulta::SetIniStr(kSecaoBanco, kIndice, QString::number(FBase->currentIndex()));
    QDialog::done(r);
}

void TfLogin::Instalar()
{
    T_Login::FabricaFormLogin = [](bool) -> std::unique_ptr<IFormLogin> { return std::make_unique<TFormLoginPadrao>(); };
}
