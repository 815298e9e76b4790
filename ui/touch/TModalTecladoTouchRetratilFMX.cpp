#include "ui/TIconesFonte.h"
#include "ui/touch/TModalTecladoTouchRetratilFMX.h"

#include "ui/touch/TFrm_TecladoTouch.h"

#include "core/types/Constante.h"
#include "core/types/Exceptions.h"
#include "core/types/TIniFile.h"

#include <QBoxLayout>
#include <QDir>
#include <QFileInfo>

namespace {
const QString kSecaoTeclado = QStringLiteral("TECLADO_TOUCH");
const QString kChaveTeclado = QStringLiteral("UTILIZA");
constexpr int kLarguraPainel = 400;
constexpr int kLarguraAba = 40;

QBoxLayout *caixaDoTeclado(QWidget *pContainer)
{
    return qobject_cast<QBoxLayout *>(pContainer->layout());
}

TButtonView *botaoGlifoTeclado(const QString &pNome, QChar pGlifo, int pTamanho, QWidget *pPai)
{
    auto *b = new TButtonView(QString(pGlifo), pPai);
    b->setObjectName(pNome);
    b->setFont(TIconesFonte::Fonte(pTamanho));
    b->SetGravidade(Qt::AlignCenter);
    b->setFocusPolicy(Qt::NoFocus);
    b->setCursor(Qt::PointingHandCursor);
    b->SetFundo(0xFFFFFFFF);
    return b;
}
} // namespace

TModalTecladoTouchRetratilFMX::TModalTecladoTouchRetratilFMX(QWidget *pParent) : TModalFullScreenFMX(pParent) {}

QString TModalTecladoTouchRetratilFMX::ArquivoUtilizaTeclado()
{
    return PathSistema() + QStringLiteral("UtilizaTecladoTouch.ini");
}

bool TModalTecladoTouchRetratilFMX::LerUtilizaTeclado()
{
    if (PathSistema().trimmed().isEmpty() || !QFileInfo::exists(ArquivoUtilizaTeclado()))
        return true;
    return TIniFile(ArquivoUtilizaTeclado()).ReadBool(kSecaoTeclado, kChaveTeclado, true);
}

void TModalTecladoTouchRetratilFMX::GravarUtilizaTeclado(bool pUtiliza)
{
    const QString pasta = PathSistema();
    if (pasta.trimmed().isEmpty())
        return;
    // A folder that cannot be created only costs the remembered choice.
    if (!QDir().mkpath(pasta))
        return;
    TIniFile(ArquivoUtilizaTeclado()).WriteBool(kSecaoTeclado, kChaveTeclado, pUtiliza);
}

void TModalTecladoTouchRetratilFMX::Loaded()
{
    if (!FTecladoInicializado)
        InicializarTeclado();
}

void TModalTecladoTouchRetratilFMX::InicializarTeclado()
{
    TViewGroup *container = ContainerTeclado();
    QWidget *card = CardEditorTeclado();
    if (!container)
        throw Exception(QStringLiteral("Container do teclado touch nao informado."));
    if (!card)
        throw Exception(QStringLiteral("Card editor do teclado touch nao informado."));
    QBoxLayout *caixa = caixaDoTeclado(container);
    if (card->parentWidget() != container || !caixa || caixa->indexOf(card) < 0)
        throw Exception(QStringLiteral("O card editor deve ser filho direto do container do teclado touch."));
    FTecladoContainer = container;
    FEditorCard = card;
    // The card's margins are spacers around it, so that they follow the
    // panel without touching the card's own layout.
    FMargemEsquerda = new QSpacerItem(5, 0, QSizePolicy::Fixed, QSizePolicy::Minimum);
    caixa->insertItem(caixa->indexOf(card), FMargemEsquerda);
    const int depois = caixa->indexOf(card) + 1;
    FMargemDireita = new QSpacerItem(5, 0, QSizePolicy::Fixed, QSizePolicy::Minimum);
    caixa->insertItem(depois, FMargemDireita);
    CriarAbaTeclado(depois + 1);
    CriarPainelTeclado(depois + 2);
    FTecladoDisponivel = true;
    FTecladoInicializado = true;
    AplicarEstadoTeclado(LerUtilizaTeclado());
}

void TModalTecladoTouchRetratilFMX::CriarPainelTeclado(int pIndice)
{
    FVw_Teclado = new TViewGroup(FTecladoContainer);
    FVw_Teclado->setObjectName(QStringLiteral("Vw_TecladoRetratil"));
    FVw_Teclado->SetStyleName(QStringLiteral("CorFrente"));
    FVw_Teclado->SetFundo(0xFFFFFFFF);
    FVw_Teclado->setFixedWidth(kLarguraPainel);
    auto *painel = new QVBoxLayout(FVw_Teclado);
    painel->setContentsMargins(1, 0, 0, 0);
    painel->setSpacing(0);

    FVw_TecladoCabecalho = new TViewGroup(FVw_Teclado);
    FVw_TecladoCabecalho->setObjectName(QStringLiteral("Vw_TecladoRetratilCabecalho"));
    FVw_TecladoCabecalho->SetStyleName(QStringLiteral("CorFrente"));
    FVw_TecladoCabecalho->SetFundo(0xFFFFFFFF);
    FVw_TecladoCabecalho->SetBorda(0xFFE7EEF4);
    FVw_TecladoCabecalho->setFixedHeight(52);
    auto *cabecalho = new QHBoxLayout(FVw_TecladoCabecalho);
    cabecalho->setContentsMargins(5, 5, 5, 5);
    cabecalho->addStretch();
    FBtn_OcultarTeclado =
        botaoGlifoTeclado(QStringLiteral("Btn_OcultarTecladoRetratil"), QChar(0xF054), 18, FVw_TecladoCabecalho);
    FBtn_OcultarTeclado->SetStyleName(QStringLiteral("CorBotaoInvertido"));
    FBtn_OcultarTeclado->setFixedSize(42, 42);
    FBtn_OcultarTeclado->SetRaioCanto(9);
    FBtn_OcultarTeclado->SetFundoDestaque(0xFFF4F7FA);
    FBtn_OcultarTeclado->SetBorda(0xFFE7EEF4);
    FBtn_OcultarTeclado->SetLarguraBorda(1);
    FBtn_OcultarTeclado->SetCorTexto(0xFF3066A9);
    FBtn_OcultarTeclado->setToolTip(QStringLiteral("Ocultar teclado touch"));
    FBtn_OcultarTeclado->OnClick = [this](QObject *) { RetrairTeclado(); };
    cabecalho->addWidget(FBtn_OcultarTeclado);
    painel->addWidget(FVw_TecladoCabecalho);

    FKeyboardFrame = CriarFrameTeclado(FVw_Teclado);
    FKeyboardFrame->setObjectName(QStringLiteral("Frm_TecladoRetratil"));
    painel->addStretch();
    painel->addWidget(FKeyboardFrame, 0, Qt::AlignCenter);
    painel->addStretch();
    caixaDoTeclado(FTecladoContainer)->insertWidget(pIndice, FVw_Teclado);
}

QWidget *TModalTecladoTouchRetratilFMX::CriarFrameTeclado(QWidget *pPainel)
{
    auto *teclado = new TFrm_TecladoTouch(pPainel);
    teclado->setFixedSize(kLarguraPainel, kLarguraPainel);
    return teclado;
}

void TModalTecladoTouchRetratilFMX::CriarAbaTeclado(int pIndice)
{
    FVw_AbaTeclado = new TViewGroup(FTecladoContainer);
    FVw_AbaTeclado->setObjectName(QStringLiteral("Vw_AbaTecladoRetratil"));
    FVw_AbaTeclado->SetStyleName(QStringLiteral("CorFundo"));
    FVw_AbaTeclado->SetFundo(0xFFF3F3F3);
    FVw_AbaTeclado->setFixedWidth(kLarguraAba);
    FVw_AbaTeclado->hide();
    auto *aba = new QVBoxLayout(FVw_AbaTeclado);
    aba->setContentsMargins(1, 0, 0, 0);
    FBtn_ExibirTeclado = botaoGlifoTeclado(QStringLiteral("Btn_ExibirTecladoRetratil"), QChar(0xF11C), 28, FVw_AbaTeclado);
    FBtn_ExibirTeclado->SetStyleName(QStringLiteral("CorFrente"));
    FBtn_ExibirTeclado->setFixedSize(39, 138);
    FBtn_ExibirTeclado->SetRaioCanto(12);
    FBtn_ExibirTeclado->SetFundoDestaque(0xFF25568F);
    FBtn_ExibirTeclado->SetCorTexto(0xFF5B5B5B);
    FBtn_ExibirTeclado->setToolTip(QStringLiteral("Exibir teclado touch"));
    FBtn_ExibirTeclado->OnClick = [this](QObject *) { ExpandirTeclado(); };
    aba->addWidget(FBtn_ExibirTeclado, 0, Qt::AlignCenter);
    caixaDoTeclado(FTecladoContainer)->insertWidget(pIndice, FVw_AbaTeclado);
}

void TModalTecladoTouchRetratilFMX::SetMargensCard(int pEsquerda, int pDireita)
{
    FMargemEsquerda->changeSize(pEsquerda, 0, QSizePolicy::Fixed, QSizePolicy::Minimum);
    FMargemDireita->changeSize(pDireita, 0, QSizePolicy::Fixed, QSizePolicy::Minimum);
    FTecladoContainer->layout()->invalidate();
}

int TModalTecladoTouchRetratilFMX::MargemEsquerdaCard() const
{
    return FMargemEsquerda ? FMargemEsquerda->sizeHint().width() : 0;
}

int TModalTecladoTouchRetratilFMX::MargemDireitaCard() const
{
    return FMargemDireita ? FMargemDireita->sizeHint().width() : 0;
}

void TModalTecladoTouchRetratilFMX::AplicarEstadoTeclado(bool pVisivel)
{
    if (!FTecladoInicializado)
        return;
    FTecladoVisivel = FTecladoDisponivel && pVisivel;
    FVw_Teclado->setVisible(FTecladoVisivel);
    FVw_AbaTeclado->setVisible(FTecladoDisponivel && !pVisivel);
    if (FTecladoDisponivel && !pVisivel)
        SetMargensCard(140, 100);
    else
        SetMargensCard(5, 5);
}

void TModalTecladoTouchRetratilFMX::DefinirTecladoDisponivel(bool ADisponivel)
{
    if (!FTecladoInicializado)
        return;
    FTecladoDisponivel = ADisponivel;
    AplicarEstadoTeclado(ADisponivel && LerUtilizaTeclado());
}

void TModalTecladoTouchRetratilFMX::ExpandirTeclado()
{
    AplicarEstadoTeclado(true);
    GravarUtilizaTeclado(true);
}

void TModalTecladoTouchRetratilFMX::RetrairTeclado()
{
    AplicarEstadoTeclado(false);
    GravarUtilizaTeclado(false);
}

void TModalTecladoTouchRetratilFMX::AoConcluirAbertura()
{
    TModalFullScreenFMX::AoConcluirAbertura();
    // Once the content covers the screen the veil gives way to white.
    SetPreenchimento(0xFFFFFFFF);
}

void TModalTecladoTouchRetratilFMX::AoIniciarFechamento()
{
    SetPreenchimento(0x1E000000);
    TModalFullScreenFMX::AoIniciarFechamento();
}
