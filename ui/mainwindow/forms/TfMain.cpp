#include "ui/mainwindow/forms/TfMain.h"

#include "core/config/GSysCfg.h"
#include "core/config/TSysCfg.h"
#include "core/config/TSysCfgGeral.h"
#include "core/types/TDadosGerais.h"
#include "core/types/TPF_Versao.h"
#include "ui/TFormClass.h"
#include "ui/TPF_Interface.h"
#include "ui/TPF_Mensagem.h"
#include "ui/mainwindow/TOtr_MainController.h"
#include "ui/mainwindow/TReplicacao.h"
#include "ui/mainwindow/TVariaveisForm.h"
#include "ui/mainwindow/T_MenuDinamicoGenerico.h"
#include "ui/mainwindow/forms/TDMRel_StatusCadastro.h"
#include "ui/mainwindow/forms/TfOtr_MinhaAgenda.h"
#include "ui/mainwindow/forms/TfOtr_TelaPendente.h"
#include "ui/mainwindow/forms/Tfrm_BarraModularMainController.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPushButton>
#include <QTabBar>
#include <QToolButton>
#include <QVBoxLayout>
#include <QWindow>

TfMain::TfMain(QWidget *parent) : TMain(parent)
{
    setObjectName(QStringLiteral("fMain"));
    setWindowTitle(QStringLiteral("Kelvor Server"));
    setWindowFlag(Qt::FramelessWindowHint);

    FTitulo = new QWidget(this);
    FTitulo->setObjectName(QStringLiteral("pnTituloPrincipal"));
    FTitulo->setAttribute(Qt::WA_StyledBackground);
    FTitulo->setStyleSheet(QStringLiteral("#pnTituloPrincipal { background: #1F3A5F; } "
                                          "#pnTituloPrincipal QLabel { color: white; font-family: Tahoma; "
                                          "font-weight: bold; font-size: 13px; }"));
    auto *titulo = new QHBoxLayout(FTitulo);
    titulo->setContentsMargins(4, 2, 4, 2);
    auto *nome = new QLabel(QStringLiteral("   .:: Kelvor Sistemas ::."), FTitulo);
    nome->setObjectName(QStringLiteral("lbl_Titulo"));
    titulo->addWidget(nome);
    titulo->addStretch();
    FLblVersao = new QLabel(FTitulo);
    FLblVersao->setObjectName(QStringLiteral("lbl_Versao"));
    titulo->addWidget(FLblVersao);
    titulo->addStretch();
    auto *minimizar = new QPushButton(QStringLiteral("Minimizar"), FTitulo);
    minimizar->setObjectName(QStringLiteral("Btn_Minimizar"));
    connect(minimizar, &QPushButton::clicked, this, [] { GMainController()->clickMinimize(nullptr); });
    titulo->addWidget(minimizar);
    FBtnFinalizar = new QPushButton(QStringLiteral("Finalizar Sistema"), FTitulo);
    FBtnFinalizar->setObjectName(QStringLiteral("Btn_Finalizar"));
    connect(FBtnFinalizar, &QPushButton::clicked, this, [this] { Finalizar(); });
    titulo->addWidget(FBtnFinalizar);
    FLayout->insertWidget(0, FTitulo);
    FTitulo->installEventFilter(this);
    FLblVersao->installEventFilter(this);

    FPnlReplicacao = new QLabel(QStringLiteral("Seu sistema Backup Cloud (replicação de dados) se encontra a 5 ou mais "
                                               "dias sem sincronização! Entre em contato com a Kelvor Sistemas!"),
                                this);
    FPnlReplicacao->setObjectName(QStringLiteral("Pnl_ReplicacaoDesconectada"));
    FPnlReplicacao->setAlignment(Qt::AlignCenter);
    FPnlReplicacao->setWordWrap(true);
    FPnlReplicacao->setStyleSheet(QStringLiteral("QLabel { background: #F08080; color: white; font-weight: bold; "
                                                 "padding: 4px; }"));
    FPnlReplicacao->hide();
    FLayout->addWidget(FPnlReplicacao);

    auto *status = new QWidget(this);
    status->setObjectName(QStringLiteral("RzPanel1"));
    auto *linha = new QHBoxLayout(status);
    linha->setContentsMargins(6, 2, 6, 2);
    FLblUsuario = new QLabel(status);
    FLblUsuario->setObjectName(QStringLiteral("Lbl_Usuario"));
    FLblUsuario->setTextInteractionFlags(Qt::TextSelectableByMouse);
    linha->addWidget(FLblUsuario);
    FLayout->addWidget(status);

    // The SQL statement tool has no entry in the menu table: it sits in the
    // bar of open screens (its screen lets only administrators in).
    if (TRegistroForms::Registrada(QStringLiteral("TfOtr_SQLDML"))) {
        auto *sql = new QToolButton(this);
        sql->setObjectName(QStringLiteral("Btn_SQLDML"));
        sql->setText(QStringLiteral("SQL DML"));
        connect(sql, &QToolButton::clicked, this, [this] {
            const QString classe = QStringLiteral("TfOtr_SQLDML");
            try {
                ShowForm(TVariaveisForm::Variavel(classe), TRegistroForms::Classe(classe));
            } catch (const std::exception &e) {
                TPF_Interface::ExceptionShow(this, e);
            }
        });
        FBarraModular->AdicionarBotao(sql);
    }
    TfOtr_TelaPendente::Instalar();
    TfOtr_MinhaAgenda::Registrar();
    TOtr_MainController::StatusCadastro = [] { TDMRel_StatusCadastro().Gerar(); };
    T_ConstruirMenuDinamico::ConstruirMenuDinamico(this, FTitulo, FBarraModular->PnTitulo(), FMainMenu);
}

void TfMain::FormShow()
{
    TSysCfg *cfg = GSysCfg();
    const int empresa = cfg && cfg->Geral() ? cfg->Geral()->CIEmpresaID : 0;
    FLblVersao->setText(QString::number(empresa) + QStringLiteral(" - Sistema Quillon Server (") +
                        TPF_Versao::GetVersion(TPF_Versao::GetCurrentVersion()) + u')');
    TDadosGerais *dados = TDadosGerais::Instance();
    FLblUsuario->setText(QStringLiteral(".:: Usuário: ") + dados->UsuarioAtual()->Nome + QStringLiteral(" - Alias: ") +
                         dados->DataBaseIniAlias + QStringLiteral(" - Path: ") +
                         QCoreApplication::applicationFilePath());
    TMain::FormShow();
    VerificarReplicacao();
}

void TfMain::VerificarReplicacao()
{
    FPnlReplicacao->setVisible(TReplicacao::Desconectada());
}

void TfMain::ShowPedido(int pPedidoID)
{
    const QString classe = QStringLiteral("TfMov_VendaPedido");
    QPointer<QWidget> &pedido = TVariaveisForm::Variavel(classe);
    ShowForm(pedido, TOtr_MainController::ClasseDaLinha(classe, QStringLiteral("Pedido de Vendas")));
    // Only the real order screen loads an order; the stand-in has nothing to load.
    if (pedido && !dynamic_cast<TfOtr_TelaPendente *>(pedido.data()))
        QMetaObject::invokeMethod(pedido, "GetPedido", Q_ARG(int, pPedidoID));
}

void TfMain::ShowPedidoCompra(int pPedidoID)
{
    GMainController()->ShowPedidoCompra(pPedidoID);
}

void TfMain::ShowPedidoDevolucao(int pPedidoID)
{
    GMainController()->ShowPedidoDevolucao(pPedidoID);
}

void TfMain::HabilitaControles(bool pEnabled)
{
    getTbCtrl()->setEnabled(pEnabled);
    if (auto *fechar = findChild<QToolButton *>(QStringLiteral("Btn_Fechar")))
        fechar->setEnabled(pEnabled);
    FBtnFinalizar->setEnabled(pEnabled);
}

void TfMain::Finalizar()
{
    if (!TPF_Mensagem::Confirmacao(QStringLiteral("Você deseja realmente finalizar o sistema?"), true))
        return;
    const QList<QMdiSubWindow *> janelas = AreaMdi()->subWindowList();
    for (auto it = janelas.crbegin(); it != janelas.crend(); ++it) {
        QMdiSubWindow *janela = *it;
        if (janela == JanelaDashboard() || !janela->isVisible())
            continue;
        janela->close();
        QCoreApplication::processEvents();
    }
    if (TelasAbertas() > 0) {
        TPF_Mensagem::Aviso(QStringLiteral("\nConclua as ") + QString::number(TelasAbertas()) +
                            QStringLiteral(" tarefas pendentes e tente novamente."));
        return;
    }
    close();
}

bool TfMain::eventFilter(QObject *o, QEvent *e)
{
    if (o == FTitulo && e->type() == QEvent::MouseButtonPress) {
        if (static_cast<QMouseEvent *>(e)->button() == Qt::LeftButton && windowHandle())
            windowHandle()->startSystemMove();
        AtivaDesativaMenuDinamico();
        return false;
    }
    if (o == FLblVersao && e->type() == QEvent::MouseButtonDblClick) {
        if (isMaximized())
            showNormal();
        else
            showMaximized();
        return true;
    }
    return TMain::eventFilter(o, e);
}
