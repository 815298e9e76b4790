#include "access/forms/Tf_LoginDashboard2.h"

#include "access/T_Login.h"
#include "access/forms/TfLoginEstilo.h"
#include "core/util/TPF_Sistema.h"
#include "ui/TPF_Interface.h"

#include "ui_Tf_LoginDashboard2.h"

#include <QGraphicsDropShadowEffect>
#include <QGuiApplication>
#include <QScreen>

Tf_LoginDashboard2::Tf_LoginDashboard2(QWidget *parent)
    : TfLoginBase(parent, true), ui(std::make_unique<Ui::Tf_LoginDashboard2>())
{
    ui->setupUi(this);
    Inicializar();
}

Tf_LoginDashboard2::~Tf_LoginDashboard2() = default;

QString Tf_LoginDashboard2::NomeProduto()
{
    const QString configurado = qEnvironmentVariable("KELVOR_NOME_PRODUTO");
    return configurado.isEmpty() ? TPF_Sistema::getNomeSistema() : configurado;
}

void Tf_LoginDashboard2::Estilizar()
{
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
    setAttribute(Qt::WA_TranslucentBackground);
    setFixedSize(792, 524);
    if (QScreen *tela = QGuiApplication::primaryScreen())
        move(tela->availableGeometry().center() - rect().center());
    auto *sombra = new QGraphicsDropShadowEffect(ui->Pnl_Fundo);
    sombra->setBlurRadius(24);
    sombra->setOffset(0, 2);
    sombra->setColor(QColor(0, 0, 0, 90));
    ui->Pnl_Fundo->setGraphicsEffect(sombra);

    TPF_Interface::SetupInterface(this);
    const QColor cor = TfLoginEstilo::CorTitulo();
    TfLoginEstilo::AplicarEstilo(this, cor, 14);
    TfLoginEstilo::PintarLateral(ui->Pnl_Lateral, cor);
    ui->Lbl_BemVindo->setStyleSheet(QStringLiteral("font-size: 20pt; font-weight: 600;"));
    ui->Lbl_NomeProduto->setText(NomeProduto());
    ui->Lbl_NomeProduto->setStyleSheet(QStringLiteral("font-size: 12pt;"));
    // The image chosen at start-up among the vertical promotional ones.
    TfLoginEstilo::CarregarImagem(ui->Img_Propaganda, QStringLiteral("KELVOR_PROPAGANDA_VERTICAL_%1")
                                                          .arg(T_Login::PropagandaIndice() + 1)
                                                          .toLatin1()
                                                          .constData());
}
