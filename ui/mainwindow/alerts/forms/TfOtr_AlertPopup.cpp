#include "ui/mainwindow/alerts/forms/TfOtr_AlertPopup.h"

#include "ui/TPF_Interface.h"
#include "ui/mainwindow/alerts/TOtr_GlobalAlert.h"
#include "ui/mainwindow/alerts/forms/TAlertVisualQt.h"

#include "ui_TfOtr_AlertPopup.h"

#include <QGuiApplication>
#include <QScreen>
#include <QTimer>

TfOtr_AlertPopup::TfOtr_AlertPopup(TOtr_GlobalAlert *pServico, QWidget *pReferencia)
    : TAlertCommon(nullptr, false), FUi(std::make_unique<Ui::TfOtr_AlertPopup>()), FServico(pServico)
{
    FUi->setupUi(this);
    FDesabilitarEscurecimento = true;
    setAttribute(Qt::WA_ShowWithoutActivating);
    setWindowFlag(Qt::WindowDoesNotAcceptFocus);
    const QRect area = AreaDeTrabalho(pReferencia);
    FRemoverLista = true;
    FPosition = FServico->GetFreePosition();
    FServico->ShowingList().append(FPosition);
    setFixedSize(kLargura, kAltura);
    move(area.left() + area.width() - kLargura, TopoDaPosicao(area.top() + area.height(), FPosition));
    FCloseTimer = new QTimer(this);
    FCloseTimer->setSingleShot(true);
    FCloseTimer->setInterval(10000);
    connect(FCloseTimer, &QTimer::timeout, this, [this] { CloseTimerTimer(); });
    FCloseTimer->start();
    PintarFundo(this, CorTema());
    PintarFundo(FUi->ScrollBox, CorTema());
}

TfOtr_AlertPopup::~TfOtr_AlertPopup() = default;

int TfOtr_AlertPopup::TopoDaPosicao(int pFundo, int pPosicao)
{
    return pFundo - kAltura * pPosicao - kEspaco * pPosicao + kEspaco;
}

QWidget *TfOtr_AlertPopup::ScrollBox() const
{
    return FUi->ScrollBox;
}

void TfOtr_AlertPopup::CloseTimerTimer()
{
    FCloseTimer->stop();
    FRemoverLista = isVisible();
    Animation(true);
}

void TfOtr_AlertPopup::SetInvisible()
{
    hide();
    if (FRemoverLista && FServico)
        FServico->LiberarPosicao(FPosition);
    FRemoverLista = false;
}

void TfOtr_AlertPopup::Mostrar()
{
    show();
    raise();
    Animation(false);
}
