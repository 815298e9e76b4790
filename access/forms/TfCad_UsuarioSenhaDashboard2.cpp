#include "access/forms/TfCad_UsuarioSenhaDashboard2.h"

#include "access/TCad_Usuario.h"
#include "access/forms/TAlteracaoSenhaTela.h"
#include "access/forms/TfLoginEstilo.h"
#include "ui/TPF_Interface.h"

#include "ui_TfCad_UsuarioSenhaDashboard2.h"

#include <QGraphicsDropShadowEffect>

TfCad_UsuarioSenhaDashboard2::TfCad_UsuarioSenhaDashboard2(QWidget *AOwner, TCad_Usuario *pUsuario)
    : QDialog(AOwner), ui(std::make_unique<Ui::TfCad_UsuarioSenhaDashboard2>()), FUsuario(pUsuario)
{
    ui->setupUi(this);
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
    setAttribute(Qt::WA_TranslucentBackground);
    auto *sombra = new QGraphicsDropShadowEffect(ui->Pnl_Fundo);
    sombra->setBlurRadius(24);
    sombra->setOffset(0, 2);
    sombra->setColor(QColor(0, 0, 0, 90));
    ui->Pnl_Fundo->setGraphicsEffect(sombra);
    for (QLineEdit *e : {ui->Ed_SenhaAntiga, ui->Ed_NovaSenha, ui->Ed_ConfirmaSenha})
        TfLoginEstilo::Maiusculas(e);
    auto proteger = [this](std::function<void()> acao) {
        return [this, acao](QObject *) {
            try {
                acao();
            } catch (const std::exception &e) {
                TPF_Interface::ExceptionShow(this, e);
            }
        };
    };
    ui->RzButton1->OnClick = proteger([this] { RzButton1Click(); });
    ui->Btn_Cancelar->OnClick = proteger([this] { Btn_CancelarClick(); });
    TPF_Interface::SetupInterface(this);
    TfLoginEstilo::AplicarEstilo(this, TfLoginEstilo::CorTitulo(), 11);
    ui->Lbl_Titulo->setStyleSheet(QStringLiteral("font-size: 15pt; font-weight: 600; color: %1;")
                                      .arg(TfLoginEstilo::CorTitulo().name()));
}

TfCad_UsuarioSenhaDashboard2::~TfCad_UsuarioSenhaDashboard2() = default;

void TfCad_UsuarioSenhaDashboard2::showEvent(QShowEvent *e)
{
    QDialog::showEvent(e);
    ui->Ed_SenhaAntiga->setFocus();
}

void TfCad_UsuarioSenhaDashboard2::RzButton1Click()
{
    AlterarSenhaNaTela(*FUsuario, ui->Ed_SenhaAntiga, ui->Ed_NovaSenha, ui->Ed_ConfirmaSenha);
    done(1);
}

void TfCad_UsuarioSenhaDashboard2::Btn_CancelarClick()
{
    done(2);
}
