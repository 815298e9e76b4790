#include "ui/touch/Tf_ProgressFMX.h"

#include "core/types/TemasSistema.h"
#include "core/util/TPF_GeralCores.h"
#include "platform/fmx/TFmxControles.h"
#include "platform/widgets/TTeclas.h"
#include "ui/dialogs/TProgressCircular.h"
#include "ui/touch/TPF_InterfaceFMX.h"

#include <QApplication>
#include <QBoxLayout>
#include <QGraphicsDropShadowEffect>
#include <QGraphicsOpacityEffect>
#include <QGuiApplication>
#include <QPropertyAnimation>
#include <QScreen>

#include <cmath>

namespace {
constexpr qreal kOpacidadeVeu = 0.46;
constexpr int kEntradaProgresso = 180;
constexpr int kLinhaMensagem = 27;
constexpr int kAlturaMinimaMensagem = 54;
constexpr int kAlturaRolagem = 156;

QFont fonteProgresso(const QString &pFamilia, int pTamanho)
{
    QFont f(pFamilia);
    f.setPixelSize(pTamanho);
    return f;
}

TAlphaColor opacaProgresso(quint32 pCor)
{
    return TPF_GeralCores::ColorToAlphaColor(TPF_GeralCores::ResolveCor(pCor));
}

QPropertyAnimation *fadeInProgresso(QWidget *pAlvo, qreal pAte, QObject *pDono)
{
    auto *efeito = new QGraphicsOpacityEffect(pAlvo);
    pAlvo->setGraphicsEffect(efeito);
    auto *a = new QPropertyAnimation(efeito, "opacity", pDono);
    a->setStartValue(0.0);
    a->setEndValue(pAte);
    a->setDuration(kEntradaProgresso);
    return a;
}
} // namespace

Tf_ProgressFMX::Tf_ProgressFMX(QWidget *pParent) : Tf_ProgressVCL(pParent)
{
    setObjectName(QStringLiteral("f_ProgressFMX"));
    setWindowFlags(Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint);
    setAttribute(Qt::WA_TranslucentBackground);
    setAutoFillBackground(false);
    setMinimumSize(0, 0);
    setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    setWindowTitle(QStringLiteral("Aguarde"));
    // The classic content stays built (the base owns it) but out of sight.
    Pnl_GeralNovo->hide();
    Pnl_CancelarNovo->hide();

    Lyt_Root = new QWidget(this);
    Lyt_Root->setObjectName(QStringLiteral("Lyt_Root"));
    layout()->addWidget(Lyt_Root);
    auto *raiz = new QGridLayout(Lyt_Root);
    raiz->setContentsMargins(0, 0, 0, 0);

    Vw_BlackBackground = new TFmxView(Lyt_Root);
    Vw_BlackBackground->setObjectName(QStringLiteral("Vw_BlackBackground"));
    Vw_BlackBackground->SetFundo(0xFF000000);
    raiz->addWidget(Vw_BlackBackground, 0, 0);

    Ll_Content = new TLinearLayout(Qt::Vertical, Lyt_Root);
    Ll_Content->setObjectName(QStringLiteral("Ll_Content"));
    Ll_Content->SetStyleName(QStringLiteral("CorFrente"));
    Ll_Content->SetFundo(0xFFFFFFFF);
    Ll_Content->SetRaioCanto(18);
    Ll_Content->setFixedWidth(560);
    Ll_Content->Layout()->setContentsMargins(24, 20, 24, 18);
    Ll_Content->Layout()->setSpacing(0);
    raiz->addWidget(Ll_Content, 0, 0, Qt::AlignCenter);

    Ll_Titulo = new TLinearLayout(Qt::Horizontal, Ll_Content);
    Ll_Titulo->setObjectName(QStringLiteral("Ll_Titulo"));
    Ll_Titulo->setFixedHeight(58);
    Txt_Titulo = new TTextView(QStringLiteral("Aguarde"), Ll_Titulo);
    Txt_Titulo->setObjectName(QStringLiteral("Txt_Titulo"));
    Txt_Titulo->setFont(fonteProgresso(QStringLiteral("Segoe UI Semibold"), 27));
    Txt_Titulo->SetGravidade(Qt::AlignCenter);
    Ll_Titulo->Layout()->addWidget(Txt_Titulo);
    Ll_Content->Layout()->addWidget(Ll_Titulo);

    Lyt_Indicador = new QWidget(Ll_Content);
    Lyt_Indicador->setObjectName(QStringLiteral("Lyt_Indicador"));
    Lyt_Indicador->setFixedHeight(150);
    auto *indicador = new QGridLayout(Lyt_Indicador);
    indicador->setContentsMargins(0, 0, 0, 0);
    Prg_Determinado = new TProgressPercentual(Lyt_Indicador);
    Prg_Determinado->setObjectName(QStringLiteral("Prg_Determinado"));
    Prg_Determinado->setFixedSize(132, 132);
    Prg_Determinado->LarguraArco = 11;
    Prg_Determinado->CorFundo = CorFmx(0xFFE3E8EF);
    Prg_Determinado->CorCaneta = CorFmx(0xFF2F80ED);
    indicador->addWidget(Prg_Determinado, 0, 0, Qt::AlignCenter);
    // The ring draws its own number; this label is what the tests and the
    // colours address (same text, drawn over it).
    Txt_Percentual = new TTextView(QStringLiteral("0%"), Lyt_Indicador);
    Txt_Percentual->setObjectName(QStringLiteral("Txt_Percentual"));
    // Inside the ring's hole (its own number is drawn underneath).
    Txt_Percentual->setFixedSize(86, 50);
    Txt_Percentual->setFont(fonteProgresso(QStringLiteral("Segoe UI Semibold"), 28));
    Txt_Percentual->SetGravidade(Qt::AlignCenter);
    Txt_Percentual->SetFundo(0xFFFFFFFF);
    indicador->addWidget(Txt_Percentual, 0, 0, Qt::AlignCenter);
    Ani_Indeterminado = new TProgressGiratorio(Lyt_Indicador);
    Ani_Indeterminado->setObjectName(QStringLiteral("Ani_Indeterminado"));
    Ani_Indeterminado->setFixedSize(72, 72);
    Ani_Indeterminado->hide();
    indicador->addWidget(Ani_Indeterminado, 0, 0, Qt::AlignCenter);
    Ll_Content->Layout()->addWidget(Lyt_Indicador);

    Vsv_Mensagem = new TVertScrollView(Ll_Content);
    Vsv_Mensagem->setObjectName(QStringLiteral("Vsv_Mensagem"));
    Vsv_Mensagem->setFrameShape(QFrame::NoFrame);
    Vsv_Mensagem->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    Vsv_Mensagem->setWidgetResizable(true);
    Txt_Mensagem = new TTextView(QString(), Vsv_Mensagem);
    Txt_Mensagem->setObjectName(QStringLiteral("Txt_Mensagem"));
    Txt_Mensagem->SetStyleName(QStringLiteral("CorFonte"));
    Txt_Mensagem->setFont(fonteProgresso(QStringLiteral("Segoe UI"), 20));
    Txt_Mensagem->SetGravidade(Qt::AlignCenter);
    Txt_Mensagem->SetQuebraLinha(true);
    Txt_Mensagem->SetFundo(0xFFFFFFFF);
    Vsv_Mensagem->setWidget(Txt_Mensagem);
    Ll_Content->Layout()->addWidget(Vsv_Mensagem);

    Ll_Botoes = new TLinearLayout(Qt::Horizontal, Ll_Content);
    Ll_Botoes->setObjectName(QStringLiteral("Ll_Botoes"));
    Ll_Botoes->setFixedHeight(72);
    Ll_Botoes->Layout()->setContentsMargins(0, 14, 0, 0);
    Btn_Cancelar = new TButtonView(QStringLiteral("Cancelar"), Ll_Botoes);
    Btn_Cancelar->setObjectName(QStringLiteral("Btn_CancelarFMX"));
    Btn_Cancelar->setFixedSize(176, 54);
    Btn_Cancelar->SetRaioCanto(10);
    Btn_Cancelar->SetCorTexto(0xFFFFFFFF);
    Btn_Cancelar->SetFundo(0xFF2F80ED);
    Btn_Cancelar->setFont(fonteProgresso(QStringLiteral("Segoe UI Semibold"), 19));
    Btn_Cancelar->SetGravidade(Qt::AlignCenter);
    Btn_Cancelar->setCursor(Qt::PointingHandCursor);
    Btn_Cancelar->OnClick = [this](QObject *) { Btn_CancelarFMXClick(); };
    Ll_Botoes->Layout()->addWidget(Btn_Cancelar, 0, Qt::AlignCenter);
    Ll_Botoes->hide();
    Ll_Content->Layout()->addWidget(Ll_Botoes);

    auto *sombra = new QGraphicsDropShadowEffect(Ll_Content);
    sombra->setOffset(2.5, 4.33);
    sombra->setBlurRadius(20);
    sombra->setColor(QColor(0, 0, 0, 102));
    Fa_BackGroundIn = fadeInProgresso(Vw_BlackBackground, kOpacidadeVeu, this);
    // A widget holds one effect: the card's fade wins over its shadow.
    Fa_ContentIn = fadeInProgresso(Ll_Content, 1.0, this);
    delete sombra;

    OnShow = [this](QObject *) { FormShow(); };
    TPF_InterfaceFMX::SetupInterfacePDV(this);
    AplicarCores();

    SetTitulo(QStringLiteral("Aguarde"));
    SetMensagem(QString());
    SetButtonCancelar(false);
    SetProgressBarVisivel(true);
}

void Tf_ProgressFMX::RegistrarProgressFMX()
{
    Tf_Progress::FabricaFMX() = [] { return new Tf_ProgressFMX; };
}

QString Tf_ProgressFMX::Titulo() const
{
    return Txt_Titulo->Text();
}

void Tf_ProgressFMX::SetTitulo(const QString &pTitulo)
{
    Txt_Titulo->SetText(pTitulo);
    Ll_Titulo->setVisible(!pTitulo.isEmpty());
}

QString Tf_ProgressFMX::Mensagem() const
{
    return Txt_Mensagem->Text();
}

void Tf_ProgressFMX::SetMensagem(const QString &pMensagem)
{
    Txt_Mensagem->SetText(pMensagem);
    Vsv_Mensagem->setVisible(!pMensagem.isEmpty());
    AjustarAlturaMensagem();
}

bool Tf_ProgressFMX::ButtonCancelar() const
{
    return Ll_Botoes->isVisibleTo(this);
}

void Tf_ProgressFMX::SetButtonCancelar(bool pVisivel)
{
    Ll_Botoes->setVisible(pVisivel);
}

void Tf_ProgressFMX::SetProgressBarVisivel(bool pVisivel)
{
    FProgressBarVisivel = pVisivel;
    Prg_Determinado->setVisible(pVisivel);
    Txt_Percentual->setVisible(pVisivel);
    Ani_Indeterminado->setVisible(!pVisivel);
}

int Tf_ProgressFMX::PercentualArredondado(int pPos, int pMax)
{
    if (pMax < 1)
        return 0;
    const double p = qBound(0.0, double(pPos) * 100.0 / pMax, 100.0);
    return int(std::nearbyint(p));
}

int Tf_ProgressFMX::AlturaMensagem(const QString &pMensagem)
{
    const int linhas = 1 + int(pMensagem.count(QLatin1Char('\n')));
    const int quebradas = (int(pMensagem.size()) + 47) / 48;
    return qMax(kAlturaMinimaMensagem, kLinhaMensagem * qMax(linhas, quebradas));
}

void Tf_ProgressFMX::AjustarAlturaMensagem()
{
    const int h = AlturaMensagem(Txt_Mensagem->Text());
    Txt_Mensagem->setMinimumHeight(h);
    Txt_Mensagem->setMaximumHeight(h);
    Vsv_Mensagem->setFixedHeight(qMin(h, kAlturaRolagem));
}

void Tf_ProgressFMX::Progress(QObject *, const QString &pMensagem, int pPos, int pMax, TProgressOperacao pOperacao)
{
    switch (pOperacao) {
    case TProgressOperacao::ProgressOp_Show:
        show();
        break;
    case TProgressOperacao::ProgressOp_Hide:
        close();
        break;
    case TProgressOperacao::ProgressOp_Atualizar: {
        const int p = PercentualArredondado(pPos, pMax);
        Prg_Determinado->SetPosicao(p);
        Txt_Percentual->SetText(QString::number(p) + QLatin1Char('%'));
        SetMensagem(pMensagem);
        break;
    }
    }
    QCoreApplication::processEvents();
}

bool Tf_ProgressFMX::TemaCarregado(const TCoresSistema &pTema)
{
    return pTema.CorCard != 0 || pTema.CorTitulo != 0 || pTema.CorFont != 0 || pTema.CorFundo != 0;
}

void Tf_ProgressFMX::AplicarCores()
{
    const TCoresSistema &tema = GCoresSistema();
    // Before a theme is loaded every colour reads 0 (black): the card would
    // be black on black. The designed colours stay until there is a theme.
    if (!TemaCarregado(tema))
        return;
    const bool dashboard2 = tema.Tipo == TSysTheme::TSysTheme_Dashboard2;
    Ll_Content->SetFundo(opacaProgresso(tema.CorCard));
    const TAlphaColor titulo = opacaProgresso(tema.CorTitulo);
    Txt_Titulo->SetCorTexto(titulo);
    Txt_Percentual->SetCorTexto(titulo);
    Prg_Determinado->CorCaneta = CorFmx(titulo);
    Txt_Mensagem->SetCorTexto(opacaProgresso(tema.CorFont));
    const TAlphaColor botao = opacaProgresso(tema.CorBotaoPrincipal);
    Btn_Cancelar->SetFundo(botao);
    Btn_Cancelar->SetBorda(botao);
    Btn_Cancelar->SetFundoDestaque(TPF_GeralCores::EscureceAlphaColor(botao, 20));
    Btn_Cancelar->SetCorTexto(dashboard2 ? opacaProgresso(tema.CorFonteBotaoPrincipal)
                                         : TPF_InterfaceFMX::GetCor(QStringLiteral("CorFonteTitulo")));
    Prg_Determinado->CorFundo = CorFmx(opacaProgresso(dashboard2 ? tema.CorReadOnly : tema.CorFundo));
    Txt_Percentual->SetFundo(opacaProgresso(tema.CorCard));
    Txt_Mensagem->SetFundo(opacaProgresso(tema.CorCard));
}

void Tf_ProgressFMX::CobrirMonitor()
{
    QScreen *tela = nullptr;
    if (QWidget *principal = QApplication::activeWindow(); principal && principal != this)
        tela = principal->screen();
    if (!tela)
        tela = QGuiApplication::primaryScreen();
    if (tela)
        setGeometry(tela->availableGeometry());
}

void Tf_ProgressFMX::FormShow()
{
    AplicarCores();
    CobrirMonitor();
    AjustarAlturaMensagem();
    Fa_BackGroundIn->start();
    Fa_ContentIn->start();
    Ani_Indeterminado->setVisible(!FProgressBarVisivel);
}

void Tf_ProgressFMX::DispararCancelamento()
{
    if (OnCancel)
        OnCancel(this);
}

void Tf_ProgressFMX::Btn_CancelarFMXClick()
{
    if (Ll_Botoes->isVisible())
        DispararCancelamento();
}

void Tf_ProgressFMX::FormKeyDown(QObject *, quint16 &Key, Qt::KeyboardModifiers)
{
    if (Key != VK::Escape)
        return;
    if (ButtonCancelar())
        DispararCancelamento();
    Key = 0;
}
