#include "ui/mainwindow/alerts/forms/TfOtr_AlertConfig.h"

#include "ui/TPF_Interface.h"
#include "ui/TPF_Mensagem.h"
#include "ui/mainwindow/alerts/TOtr_GlobalAlert.h"
#include "ui/mainwindow/alerts/forms/TAlertVisualQt.h"

#include "ui_TfOtr_AlertConfig.h"

#include <QCheckBox>
#include <QKeyEvent>

TfOtr_AlertConfig::TfOtr_AlertConfig(QWidget *AOwner, TOtr_GlobalAlert *pServico)
    : QDialog(AOwner), FUi(std::make_unique<Ui::TfOtr_AlertConfig>()),
      FServico(pServico ? pServico : TOtr_GlobalAlert::getInstance())
{
    FUi->setupUi(this);
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
    setWindowOpacity(250.0 / 255.0);
    TPF_Interface::SetupInterface(this);
    FUi->ChkBox_Active->setChecked(FServico->GetConfigGeral());
    FUi->ChkBox_Som->setChecked(FServico->SomAtivo());
    connect(FUi->ChkBox_Active, &QCheckBox::clicked, this, [this] { AtualizarGrupo(); });
    connect(FUi->ChkBox_Som, &QCheckBox::clicked, this, [this] { AtualizarGrupo(); });
    FServico->LoadCentral();
    int n = 0;
    for (const TAlertConfig &c : FServico->AlertListAll()) {
        if (!AlertTipoOferecido(c.FTipo, FServico->SistemaAtual()))
            continue;
        auto *item = new QCheckBox(c.FCaption, FUi->ChkGrp_Alertas);
        item->setObjectName(QStringLiteral("ChkItem_%1").arg(int(c.FTipo)));
        item->setToolTip(QString::number(int(c.FTipo)));
        item->setChecked(FServico->GetConfig(c.FTipo));
        FUi->Layout_Alertas->addWidget(item, n / 3, n % 3);
        ++n;
    }
    connect(FUi->Btn_Confirmar, &QPushButton::clicked, this, [this] {
        try {
            Btn_ConfirmarClick();
        } catch (const std::exception &ex) {
            TPF_Interface::ExceptionShow(this, ex);
        }
    });
    connect(FUi->Btn_Cancelar, &QPushButton::clicked, this, [this] { Btn_CancelarClick(); });
    AtualizarGrupo();
}

TfOtr_AlertConfig::~TfOtr_AlertConfig() = default;

void TfOtr_AlertConfig::AtualizarGrupo()
{
    FUi->ChkGrp_Alertas->setEnabled(FUi->ChkBox_Active->isChecked());
}

QList<QCheckBox *> TfOtr_AlertConfig::Itens() const
{
    return FUi->ChkGrp_Alertas->findChildren<QCheckBox *>();
}

QCheckBox *TfOtr_AlertConfig::ItemTipo(int pTipo) const
{
    for (QCheckBox *c : Itens())
        if (c->toolTip() == QString::number(pTipo))
            return c;
    return nullptr;
}

void TfOtr_AlertConfig::Btn_ConfirmarClick()
{
    const bool ativo = FUi->ChkBox_Active->isChecked();
    if (!ativo && !TPF_Mensagem::Confirmacao(QStringLiteral("Deseja realmente desativar TODOS os alertas?"), true))
        return;
    FServico->SetConfigGeral(ativo);
    FServico->SetSomAtivo(FUi->ChkBox_Som->isChecked());
    for (QCheckBox *c : Itens())
        FServico->SetConfig(TAlertTipo(c->toolTip().toInt()), c->isChecked() && ativo);
    accept();
}

void TfOtr_AlertConfig::Btn_CancelarClick()
{
    reject();
}

void TfOtr_AlertConfig::showEvent(QShowEvent *e)
{
    const QColor tema = CorTema();
    for (QWidget *w : {static_cast<QWidget *>(this), static_cast<QWidget *>(FUi->Pnl_Topo),
                       static_cast<QWidget *>(FUi->Pnl_Rodape), static_cast<QWidget *>(FUi->ChkGrp_Alertas)})
        PintarFundo(w, tema);
    const QString botao = QStringLiteral("QPushButton { background: %1; color: white; font-family: 'Segoe UI'; "
                                         "padding: 4px 14px; border: none; }")
                              .arg(ClarearCor(tema, 20).name());
    FUi->Btn_Confirmar->setStyleSheet(botao);
    FUi->Btn_Cancelar->setStyleSheet(botao);
    const QString branco = QStringLiteral("color: white; font-family: 'Segoe UI'; font-size: 8pt;");
    FUi->ChkBox_Active->setStyleSheet(branco);
    FUi->ChkBox_Som->setStyleSheet(QStringLiteral("color: white;"));
    FUi->ChkGrp_Alertas->setStyleSheet(QStringLiteral("QGroupBox, QCheckBox { ") + branco + QStringLiteral(" }"));
    resize(590, 260);
    if (QWidget *principal = TPF_Interface::FormPrincipal())
        move(principal->geometry().center() - rect().center());
    QDialog::showEvent(e);
}

void TfOtr_AlertConfig::keyPressEvent(QKeyEvent *e)
{
    if (e->key() == Qt::Key_Escape) {
        Btn_CancelarClick();
        return;
    }
    QDialog::keyPressEvent(e);
}
