#include "ui/TAvisoPagina.h"

#include "core/entity/TBasePesquisaPaginada.h"
#include "core/entity/TBaseSelecaoCursor.h"
#include "ui/TPF_Interface.h"

#include <QFrame>
#include <QLabel>
#include <QVBoxLayout>

namespace {
QString corCss(quint32 pRgb)
{
    return QColor::fromRgb(pRgb & 0xFFFFFF).name();
}
} // namespace

TAvisoPaginaBase::TAvisoPaginaBase(QWidget *AOwner, const TPaginacaoEstado *pPaginacao)
    : QObject(AOwner), FForm(AOwner), FPaginacao(pPaginacao)
{
    if (!AOwner)
        return;
    const TCoresSistema &cores = TPF_Interface::CoresSistema();
    auto *painel = new QFrame(AOwner);
    painel->setObjectName(QStringLiteral("PFAvisoPagina"));
    painel->setFrameShape(QFrame::NoFrame);
    painel->setAutoFillBackground(true);
    painel->setStyleSheet(QStringLiteral("QFrame#PFAvisoPagina { background: %1; }").arg(corCss(cores.CorBotaoPrincipal)));
    painel->resize(180, 44);
    painel->hide();
    FLabel = new QLabel(QStringLiteral("Carregando..."), painel);
    FLabel->setAlignment(Qt::AlignCenter);
    FLabel->setStyleSheet(
        QStringLiteral("color: %1; background: transparent;").arg(corCss(cores.CorFonteBotaoPrincipal)));
    auto *layout = new QVBoxLayout(painel);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(FLabel);
    FPanel = painel;
    connect(this, &QObject::destroyed, painel, &QObject::deleteLater);
    Posicionar();
}

QWidget *TAvisoPaginaBase::Painel() const
{
    return FPanel;
}

void TAvisoPaginaBase::Posicionar()
{
    if (!FForm || !FPanel)
        return;
    const QRect cliente = FForm->contentsRect();
    FPanel->move(qMax(0, (cliente.width() - FPanel->width()) / 2),
                 qMax(0, cliente.height() - FPanel->height() - 48));
}

void TAvisoPaginaBase::Show()
{
    if (!FForm || !FPanel)
        return;
    Posicionar();
    FPanel->show();
    FPanel->raise();
    FPanel->repaint();
    FForm->repaint();
}

void TAvisoPaginaBase::Hide()
{
    if (!FPanel)
        return;
    FPanel->hide();
    FPanel->repaint();
}

void TAvisoPaginaBase::BeforeCarregarProximaPagina(QObject *)
{
    if (!FPaginacao->OnPrimeiraPagina())
        Show();
}

void TAvisoPaginaBase::AfterCarregarProximaPagina(QObject *)
{
    if (FPanel && (!FPaginacao->OnPrimeiraPagina() || FPanel->isVisible()))
        Hide();
}

TBasePesquisaPaginadaToast::TBasePesquisaPaginadaToast(QWidget *AOwner, TBasePesquisaPaginada *pPesquisa)
    : TAvisoPaginaBase(AOwner, pPesquisa)
{
    QPointer<TBasePesquisaPaginadaToast> self(this);
    pPesquisa->OnBeforeCarregarProximaPagina = [self](QObject *s) {
        if (self)
            self->BeforeCarregarProximaPagina(s);
    };
    pPesquisa->OnAfterCarregarProximaPagina = [self](QObject *s) {
        if (self)
            self->AfterCarregarProximaPagina(s);
    };
}

TBaseSelecaoPaginadaToast::TBaseSelecaoPaginadaToast(QWidget *AOwner, TBaseSelecaoPaginada *pSelecao)
    : TAvisoPaginaBase(AOwner, pSelecao)
{
    QPointer<TBaseSelecaoPaginadaToast> self(this);
    pSelecao->OnBeforeCarregarProximaPagina = [self](QObject *s) {
        if (self)
            self->BeforeCarregarProximaPagina(s);
    };
    pSelecao->OnAfterCarregarProximaPagina = [self](QObject *s) {
        if (self)
            self->AfterCarregarProximaPagina(s);
    };
}

void InstalarAvisosPagina()
{
    TBasePesquisaPaginada::SetFabricaAvisoPagina([](TBasePesquisaPaginada &pPesquisa, QObject *pForm) {
        if (auto *form = qobject_cast<QWidget *>(pForm))
            new TBasePesquisaPaginadaToast(form, &pPesquisa);
    });
    TBaseSelecaoPaginada::SetFabricaAvisoPagina([](TBaseSelecaoPaginada &pSelecao, QObject *pForm) {
        if (auto *form = qobject_cast<QWidget *>(pForm))
            new TBaseSelecaoPaginadaToast(form, &pSelecao);
    });
}
