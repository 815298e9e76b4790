#include "ui/touch/TDialogoModalFMX.h"

#include <QBoxLayout>
#include <QCloseEvent>
#include <QGraphicsOpacityEffect>
#include <QGuiApplication>
#include <QParallelAnimationGroup>
#include <QPropertyAnimation>
#include <QScreen>

bool TDialogoModalFMX::Animar = true;

namespace {
constexpr qreal kOpacidadeFundo = 0.46;
constexpr int kEntrada = 180;
constexpr int kSaida = 160;
} // namespace

TDialogoModalFMX::TDialogoModalFMX(int pRespostaPadrao, QWidget *pParent)
    : TFmxForm(pParent),
      Vw_BlackBackground(new TFmxView(this)),
      Ll_Content(new TLinearLayout(Qt::Vertical, this)),
      FRespostaPadrao(pRespostaPadrao),
      FResult(pRespostaPadrao),
      FOpacidadeFundo(new QGraphicsOpacityEffect(Vw_BlackBackground)),
      FOpacidadeCartao(new QGraphicsOpacityEffect(Ll_Content))
{
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint);
    setAttribute(Qt::WA_TranslucentBackground);
    setWindowTitle(QStringLiteral("Mensagem"));
    Vw_BlackBackground->setObjectName(QStringLiteral("Vw_BlackBackground"));
    Vw_BlackBackground->SetFundo(0xFF000000);
    Vw_BlackBackground->setGraphicsEffect(FOpacidadeFundo);
    FOpacidadeFundo->setOpacity(0);
    Ll_Content->setObjectName(QStringLiteral("Ll_Content"));
    Ll_Content->SetFundo(0xFFFFFFFF);
    Ll_Content->SetRaioCanto(14);
    Ll_Content->setGraphicsEffect(FOpacidadeCartao);
    FOpacidadeCartao->setOpacity(0);
}

void TDialogoModalFMX::CobrirTela()
{
    if (QScreen *tela = QGuiApplication::primaryScreen())
        setGeometry(tela->geometry());
}

void TDialogoModalFMX::DimensionarAreaTexto(TVertScrollView *pArea, TTextView *pTexto, int pLarguraMaxima,
                                            int pEstimativa, int pAlturaMaxima)
{
    constexpr int kBarra = 14;
    const int largura = qMin(pTexto->sizeHint().width() + kBarra, pLarguraMaxima);
    pArea->setMinimumWidth(largura);
    pTexto->setMinimumHeight(pEstimativa);
    const int necessaria = qMax(pEstimativa, pTexto->heightForWidth(largura - kBarra));
    pArea->setFixedHeight(qMin(necessaria, pAlturaMaxima));
    // A bar only for a text that does not fit (never one left over from a
    // narrower layout).
    pArea->setVerticalScrollBarPolicy(necessaria > pAlturaMaxima ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff);
}

void TDialogoModalFMX::resizeEvent(QResizeEvent *e)
{
    TFmxForm::resizeEvent(e);
    Vw_BlackBackground->setGeometry(rect());
    Ll_Content->adjustSize();
    const QSize cartao = Ll_Content->size().boundedTo(Ll_Content->maximumSize()).expandedTo(Ll_Content->minimumSize());
    Ll_Content->setGeometry(QRect(QPoint((width() - cartao.width()) / 2, (height() - cartao.height()) / 2), cartao));
}

void TDialogoModalFMX::Fade(QGraphicsOpacityEffect *pEfeito, qreal pDe, qreal pPara, int pDuracao,
                            QParallelAnimationGroup *pGrupo)
{
    auto *a = new QPropertyAnimation(pEfeito, "opacity", pGrupo);
    a->setStartValue(pDe);
    a->setEndValue(pPara);
    a->setDuration(pDuracao);
    pGrupo->addAnimation(a);
}

void TDialogoModalFMX::Abrir()
{
    CobrirTela();
    FClosing = false;
    FConcluido = false;
    FResult = FRespostaPadrao;
    setResult(0);
    FOpacidadeFundo->setOpacity(0);
    FOpacidadeCartao->setOpacity(0);
    DimensionarTexto();
    resizeEvent(nullptr);
    if (!Animar) {
        FOpacidadeFundo->setOpacity(kOpacidadeFundo);
        FOpacidadeCartao->setOpacity(1);
        return;
    }
    auto *grupo = new QParallelAnimationGroup(this);
    Fade(FOpacidadeFundo, 0, kOpacidadeFundo, kEntrada, grupo);
    Fade(FOpacidadeCartao, 0, 1, kEntrada, grupo);
    grupo->start(QAbstractAnimation::DeleteWhenStopped);
}

void TDialogoModalFMX::showEvent(QShowEvent *e)
{
    TFmxForm::showEvent(e);
    Abrir();
}

void TDialogoModalFMX::Responder(int pResposta)
{
    if (FClosing)
        return;
    FClosing = true;
    FResult = pResposta;
    if (!Animar) {
        ConcluirFechamento();
        return;
    }
    auto *grupo = new QParallelAnimationGroup(this);
    Fade(FOpacidadeFundo, FOpacidadeFundo->opacity(), 0, kSaida, grupo);
    Fade(FOpacidadeCartao, FOpacidadeCartao->opacity(), 0, kSaida, grupo);
    connect(grupo, &QAbstractAnimation::finished, this, [this] { ConcluirFechamento(); });
    grupo->start(QAbstractAnimation::DeleteWhenStopped);
}

void TDialogoModalFMX::ConcluirFechamento()
{
    if (FConcluido)
        return;
    FConcluido = true;
    done(FResult);
}

void TDialogoModalFMX::closeEvent(QCloseEvent *e)
{
    if (FConcluido) {
        TFmxForm::closeEvent(e);
        return;
    }
    // The window's own close request closes through the fade, with the
    // default answer.
    e->ignore();
    Responder(FRespostaPadrao);
}
