#include "ui/touch/TModalFullScreenFMX.h"

#include "core/types/Exceptions.h"
#include "platform/fmx/TTemporizador.h"
#include "ui/touch/TPF_InterfaceFMX.h"

#include <QEasingCurve>
#include <QGraphicsEffect>
#include <QGuiApplication>
#include <QLayout>
#include <QPainter>
#include <QPropertyAnimation>
#include <QScreen>
#include <QVBoxLayout>

int TModalFullScreenFMX::DuracaoAbertura = 200;
int TModalFullScreenFMX::DuracaoFechamento = 180;

namespace {
constexpr TAlphaColor kVeuModal = 0x1E000000;
}

TModalFullScreenFMX::TModalFullScreenFMX(QWidget *pParent) : TFmxForm(pParent), FPreenchimento(kVeuModal)
{
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint);
    setAttribute(Qt::WA_TranslucentBackground);
}

TModalFullScreenFMX::~TModalFullScreenFMX()
{
    StopAnimations();
}

void TModalFullScreenFMX::SetPreenchimento(TAlphaColor pCor)
{
    FPreenchimento = pCor;
    update();
}

void TModalFullScreenFMX::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setCompositionMode(QPainter::CompositionMode_Source);
    p.fillRect(rect(), CorFmx(FPreenchimento));
}

QWidget *TModalFullScreenFMX::FindAnimatedContent()
{
    if (FAnimatedContent)
        return FAnimatedContent;
    const QString nome = NomeConteudoAnimado();
    auto *conteudo = findChild<QWidget *>(nome);
    if (!conteudo)
        throw Exception(QStringLiteral("Controle \"%1\" nao encontrado para animacao.").arg(nome));
    return conteudo;
}

void TModalFullScreenFMX::PrepareAnimationHost()
{
    if (FAnimationHost)
        return;
    QWidget *conteudo = FindAnimatedContent();
    FAnimatedContent = conteudo;
    QWidget *pai = conteudo->parentWidget();
    if (!pai)
        throw Exception(QStringLiteral("O controle \"%1\" nao possui um Parent valido.").arg(conteudo->objectName()));
    const QRect bounds = conteudo->geometry();
    // The host takes the content's place; it is positioned by hand (a layout
    // would undo every step of the slide).
    if (pai->layout())
        pai->layout()->removeWidget(conteudo);
    FAnimationHost = new QWidget(pai);
    FAnimationHost->setGeometry(bounds);
    auto *encaixe = new QVBoxLayout(FAnimationHost);
    encaixe->setContentsMargins(0, 0, 0, 0);
    encaixe->addWidget(conteudo);
    conteudo->show();
    FAnimationHost->show();
    FAnimationHost->raise();
    CreateAnimations();
}

QWidget *TModalFullScreenFMX::AnimationHost()
{
    PrepareAnimationHost();
    return FAnimationHost;
}

void TModalFullScreenFMX::CreateAnimations()
{
    if (!FOpenAnimation) {
        FOpenAnimation = new QPropertyAnimation(FAnimationHost, "pos", FAnimationHost);
        FOpenAnimation->setEasingCurve(QEasingCurve::OutQuad);
        connect(FOpenAnimation, &QAbstractAnimation::finished, this, [this] { OpenAnimationFinish(); });
    }
    if (!FCloseAnimation) {
        FCloseAnimation = new QPropertyAnimation(FAnimationHost, "pos", FAnimationHost);
        FCloseAnimation->setEasingCurve(QEasingCurve::InQuad);
        connect(FCloseAnimation, &QAbstractAnimation::finished, this, [this] { CloseAnimationFinish(); });
    }
}

void TModalFullScreenFMX::FitToScreen()
{
    setWindowState(Qt::WindowNoState);
    if (QScreen *tela = QGuiApplication::primaryScreen())
        setGeometry(tela->geometry());
    QWidget *host = AnimationHost();
    host->setGeometry(QRect(host->x(), 0, width(), height()));
    host->show();
    host->raise();
}

void TModalFullScreenFMX::resizeEvent(QResizeEvent *e)
{
    TFmxForm::resizeEvent(e);
    if (FAnimationHost)
        FAnimationHost->resize(size());
}

void TModalFullScreenFMX::showEvent(QShowEvent *e)
{
    // The designed show handler runs inside FormShow, after the slide is set.
    QDialog::showEvent(e);
    FormShow(this);
}

void TModalFullScreenFMX::FormShow(QObject *Sender)
{
    StopAnimations();
    FClosingWithAnimation = false;
    FCloseModalResult = 0;
    FitToScreen();
    FAnimationHost->move(width(), 0);
    raise();
    activateWindow();
    if (!FOpenAnimationTimer) {
        FOpenAnimationTimer = TTemporizador::Criar(this);
        // Starting on the next turn of the loop lets the form appear first.
        FOpenAnimationTimer->AoDisparar = [this] { StartOpenAnimation(); };
    }
    FOpenAnimationTimer->Iniciar(1);
    TPF_InterfaceFMX::SetupInterfacePDV(this);
    if (OnShow)
        OnShow(Sender);
}

void TModalFullScreenFMX::Deslizar(QPropertyAnimation *pAnimacao, int pParaX, int pDuracao)
{
    PrepareAnimationHost();
    FOpenAnimation->stop();
    FCloseAnimation->stop();
    DisableEffects();
    FAnimationHost->setAttribute(Qt::WA_TransparentForMouseEvents, true);
    pAnimacao->setStartValue(FAnimationHost->pos());
    pAnimacao->setEndValue(QPoint(pParaX, FAnimationHost->y()));
    pAnimacao->setDuration(qMax(0, pDuracao));
    if (pDuracao <= 0) {
        FAnimationHost->move(pParaX, FAnimationHost->y());
        emit pAnimacao->finished();
        return;
    }
    pAnimacao->start();
}

void TModalFullScreenFMX::StartOpenAnimation()
{
    if (FClosingWithAnimation)
        return;
    Deslizar(FOpenAnimation, 0, DuracaoAbertura);
}

void TModalFullScreenFMX::OpenAnimationFinish()
{
    FOpenAnimation->stop();
    FAnimationHost->move(0, FAnimationHost->y());
    FAnimationHost->setAttribute(Qt::WA_TransparentForMouseEvents, false);
    RestoreEffects();
    AoConcluirAbertura();
}

void TModalFullScreenFMX::FecharComAnimacao(int AModalResult)
{
    if (FClosingWithAnimation)
        return;
    FClosingWithAnimation = true;
    FCloseModalResult = AModalResult;
    AoIniciarFechamento();
    if (FOpenAnimationTimer)
        FOpenAnimationTimer->Parar();
    if (FOpenAnimation)
        FOpenAnimation->stop();
    FitToScreen();
    StartCloseAnimation();
}

void TModalFullScreenFMX::StartCloseAnimation()
{
    Deslizar(FCloseAnimation, width(), DuracaoFechamento);
}

void TModalFullScreenFMX::CloseAnimationFinish()
{
    FCloseAnimation->stop();
    FAnimationHost->setAttribute(Qt::WA_TransparentForMouseEvents, false);
    RestoreEffects();
    SolicitarFechamento(FCloseModalResult);
}

void TModalFullScreenFMX::SolicitarFechamento(int AModalResult)
{
    if (OnCloseRequest)
        OnCloseRequest(this, AModalResult);
    else
        done(AModalResult);
}

void TModalFullScreenFMX::DisableEffects()
{
    if (!FDisabledEffects.isEmpty())
        return;
    // Effects already off are not listed, so they stay off afterwards.
    for (QGraphicsEffect *efeito : findChildren<QGraphicsEffect *>())
        if (efeito->isEnabled()) {
            efeito->setEnabled(false);
            FDisabledEffects.append(efeito);
        }
}

void TModalFullScreenFMX::RestoreEffects()
{
    for (const QPointer<QGraphicsEffect> &efeito : std::as_const(FDisabledEffects))
        if (efeito)
            efeito->setEnabled(true);
    FDisabledEffects.clear();
}

void TModalFullScreenFMX::StopAnimations()
{
    if (FOpenAnimationTimer)
        FOpenAnimationTimer->Parar();
    if (FOpenAnimation)
        FOpenAnimation->stop();
    if (FCloseAnimation)
        FCloseAnimation->stop();
}
