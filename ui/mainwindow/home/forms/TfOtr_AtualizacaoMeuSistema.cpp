#include "ui/mainwindow/home/forms/TfOtr_AtualizacaoMeuSistema.h"

#include "ui/forms/Tf_Log.h"
#include "ui/mainwindow/TOtr_GlobalSearchMenu.h"
#include "ui/mainwindow/home/forms/TArrastePainel.h"
#include "ui/mainwindow/home/forms/TCatalogoHome.h"
#include "ui/mainwindow/home/forms/TFrm_AtualizacaoItem.h"
#include "ui/mainwindow/home/forms/TOtr_AtualizacaoMeuSistema.h"

#include "ui_TfOtr_AtualizacaoMeuSistema.h"

#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QTimer>
#include <QToolButton>

namespace {

constexpr int kIntervaloMinimoSegundos = 600;
constexpr int kIntervaloTimerMs = 300000;

// A click on the caption under a button does what the button does.
class TCliqueRotulo : public QObject
{
public:
    TCliqueRotulo(QLabel *pRotulo, std::function<void()> pAcao) : QObject(pRotulo), FAcao(std::move(pAcao))
    {
        pRotulo->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *pAlvo, QEvent *pEvento) override
    {
        if (pEvento->type() == QEvent::MouseButtonRelease) {
            FAcao();
            return true;
        }
        return QObject::eventFilter(pAlvo, pEvento);
    }

private:
    std::function<void()> FAcao;
};

} // namespace

std::function<QDateTime()> TfOtr_AtualizacaoMeuSistema::Relogio;

TfOtr_AtualizacaoMeuSistema::TfOtr_AtualizacaoMeuSistema(QWidget *parent)
    : QWidget(parent), ui(std::make_unique<Ui::TfOtr_AtualizacaoMeuSistema>())
{
    ui->setupUi(this);
    setFont(QFont(QStringLiteral("Segoe UI Light")));
    FMenuVisible = new QMenu(this);
    connect(ui->Btn_Atualizar, &QToolButton::clicked, this, [this] { Btn_AtualizarClick(); });
    connect(ui->Btn_Exibir, &QToolButton::clicked, this, [this] { Btn_ExibirClick(); });
    connect(ui->Btn_ExibirTodos, &QToolButton::clicked, this, [this] { Btn_ExibirTodosClick(); });
    new TCliqueRotulo(ui->RzLabel2, [this] { Btn_AtualizarClick(); });
    new TCliqueRotulo(ui->RzLabel3, [this] { Btn_ExibirClick(); });
    new TCliqueRotulo(ui->RzLabel4, [this] { Btn_ExibirTodosClick(); });

    FOtr_Controle = new TOtr_AtualizacaoMeuSistema(this);
    FLog = new Tf_Log(this, QStringLiteral("Erros ao carregar Meu Sistema"));
    FOtr_Controle->FOnError = [this](QObject *pSender, const std::exception &e, const QString &pMensagem) {
        FLog->ShowError(pSender, e, pMensagem);
    };
    RegistrarCatalogoHome();
    FOtr_Controle->Popular(ui->Pn_Principal);
    if (FLog->NroErros() > 0) {
        FLog->show();
        FLog->raise();
    }
    for (int i = 0; i < FOtr_Controle->Count(); ++i)
        Hospedar(FOtr_Controle->Get(i));

    FFTimer = new QTimer(this);
    FFTimer->setInterval(kIntervaloTimerMs);
    connect(FFTimer, &QTimer::timeout, this, [this] { Atualizar(); });
    FFTimer->start();
}

TfOtr_AtualizacaoMeuSistema::~TfOtr_AtualizacaoMeuSistema()
{
    FormClose();
}

void TfOtr_AtualizacaoMeuSistema::Hospedar(TFrm_AtualizacaoItem *pWidget)
{
    auto *painel = new QFrame(ui->Pn_Principal);
    FPaineis << painel;
    painel->setFrameShape(QFrame::Box);
    painel->setAutoFillBackground(true);
    pWidget->setParent(painel);
    pWidget->move(0, 0);
    painel->resize(pWidget->TamanhoComprimento(), pWidget->TamanhoAltura());
    painel->move(pWidget->LeftLembrado(), pWidget->TopLembrado());
    painel->setVisible(pWidget->VisibleLembrado());
    pWidget->show();
    const QColor cor = pWidget->Cor();
    if (cor.isValid()) {
        QPalette p = painel->palette();
        p.setColor(QPalette::Window, cor);
        painel->setPalette(p);
    }
    auto *arraste = new TArrastePainel(painel, painel);
    arraste->Observar(pWidget);
    for (QLabel *rotulo : pWidget->findChildren<QLabel *>())
        arraste->Observar(rotulo);
    painel->raise();
}

QList<QFrame *> TfOtr_AtualizacaoMeuSistema::Paineis() const
{
    QList<QFrame *> paineis;
    for (const QPointer<QFrame> &painel : FPaineis)
        if (painel)
            paineis << painel;
    return paineis;
}

TFrm_AtualizacaoItem *TfOtr_AtualizacaoMeuSistema::WidgetDoPainel(const QFrame *pPainel)
{
    return pPainel ? pPainel->findChild<TFrm_AtualizacaoItem *>(QString(), Qt::FindDirectChildrenOnly) : nullptr;
}

QDateTime TfOtr_AtualizacaoMeuSistema::Agora() const
{
    return Relogio ? Relogio() : QDateTime::currentDateTime();
}

void TfOtr_AtualizacaoMeuSistema::Atualizar()
{
    const QDateTime agora = Agora();
    if (FUltimaAtualizacao.isValid() && FUltimaAtualizacao.addSecs(kIntervaloMinimoSegundos) > agora)
        return;
    FUltimaAtualizacao = agora;
    ++FAtualizacoes;
    for (QFrame *painel : Paineis())
        if (!painel->isHidden())
            if (TFrm_AtualizacaoItem *w = WidgetDoPainel(painel))
                w->Atualizar();
}

void TfOtr_AtualizacaoMeuSistema::Forcar()
{
    FUltimaAtualizacao = QDateTime();
    Atualizar();
}

void TfOtr_AtualizacaoMeuSistema::Btn_AtualizarClick()
{
    Forcar();
}

void TfOtr_AtualizacaoMeuSistema::MontarMenu()
{
    FMenuVisible->clear();
    for (QFrame *painel : Paineis()) {
        TFrm_AtualizacaoItem *w = WidgetDoPainel(painel);
        if (!w)
            continue;
        QAction *item = FMenuVisible->addAction(w->GetDescricao());
        item->setCheckable(true);
        item->setChecked(!painel->isHidden());
        QPointer<QFrame> alvo = painel;
        connect(item, &QAction::triggered, this, [this, alvo] { AlternarPainel(alvo); });
    }
}

void TfOtr_AtualizacaoMeuSistema::Btn_ExibirClick()
{
    MontarMenu();
    FMenuVisible->popup(ui->Btn_Exibir->mapToGlobal(QPoint(0, ui->Btn_Exibir->height())));
}

void TfOtr_AtualizacaoMeuSistema::AlternarPainel(QFrame *pPainel)
{
    if (!pPainel || !Paineis().contains(pPainel))
        return;
    pPainel->raise();
    pPainel->setVisible(pPainel->isHidden());
    Forcar();
    // Open again, so several widgets can be switched in a row.
    QTimer::singleShot(0, this, [this] { Btn_ExibirClick(); });
}

void TfOtr_AtualizacaoMeuSistema::Btn_ExibirTodosClick()
{
    for (QFrame *painel : Paineis()) {
        painel->setVisible(true);
        TFrm_AtualizacaoItem *w = WidgetDoPainel(painel);
        if (!w)
            continue;
        painel->resize(w->TamanhoComprimento(), w->TamanhoAltura());
        painel->move(w->GetDefaultLeft(), w->GetDefaultTop());
        painel->setVisible(w->GetVisiblePadrao());
        w->SetCorPadrao();
    }
    Forcar();
}

void TfOtr_AtualizacaoMeuSistema::FormActivate()
{
    FFTimer->start();
}

void TfOtr_AtualizacaoMeuSistema::FormDeactivate()
{
    FFTimer->stop();
}

void TfOtr_AtualizacaoMeuSistema::FormClose()
{
    if (FOtr_Controle)
        FOtr_Controle->Clear();
}

bool TfOtr_AtualizacaoMeuSistema::event(QEvent *pEvento)
{
    if (pEvento->type() == QEvent::WindowActivate)
        FormActivate();
    else if (pEvento->type() == QEvent::WindowDeactivate)
        FormDeactivate();
    return QWidget::event(pEvento);
}

void TfOtr_AtualizacaoMeuSistema::keyPressEvent(QKeyEvent *pEvento)
{
    const QString texto = pEvento->text();
    if (pEvento->key() == Qt::Key_Escape || texto.isEmpty() || !texto.at(0).isPrint()) {
        QWidget::keyPressEvent(pEvento);
        return;
    }
    TOtr_GlobalSearchMenu *busca = TOtr_GlobalSearchMenu::getInstance();
    if (busca && !busca->Eventos.isEmpty())
        busca->OpenCentral(texto);
}
