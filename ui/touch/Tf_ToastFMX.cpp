#include "ui/touch/Tf_ToastFMX.h"

#include "core/types/TemasSistema.h"
#include "core/util/TPF_GeralCores.h"
#include "platform/fmx/TTemporizador.h"
#include "ui/TPF_Interface.h"

#include <QApplication>
#include <QGraphicsDropShadowEffect>
#include <QGuiApplication>
#include <QScreen>

namespace {
constexpr int kMargem = 5;
constexpr int kLateral = 8;
constexpr int kFechar = 44;
constexpr int kVizinho = 10;
} // namespace

QList<Tf_ToastFMX *> Tf_ToastFMX::Toasts()
{
    QList<Tf_ToastFMX *> lista;
    for (QWidget *w : QApplication::topLevelWidgets())
        if (auto *t = dynamic_cast<Tf_ToastFMX *>(w))
            lista << t;
    return lista;
}

Tf_ToastFMX *Tf_ToastFMX::GetInstance()
{
    for (Tf_ToastFMX *t : Toasts())
        if (!t->isVisible())
            return t;
    return new Tf_ToastFMX;
}

Tf_ToastFMX::Tf_ToastFMX()
    : TFmxForm(nullptr),
      Lyt_Root(new TFmxView(this)),
      Rec_Background(new TRectangle(Lyt_Root)),
      Rec_Lateral(new TRectangle(Rec_Background)),
      Txt_Mensagem(new TTextView(QString(), Rec_Background)),
      Txt_Fechar(new TButtonView(QString(QChar(GlyphFechar)), Rec_Background)),
      FTimer(TTemporizador::Criar(this))
{
    setObjectName(QStringLiteral("f_ToastFMX"));
    setWindowFlags(Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint | Qt::WindowDoesNotAcceptFocus);
    setAttribute(Qt::WA_TranslucentBackground);
    setAttribute(Qt::WA_ShowWithoutActivating);
    resize(860, Altura);
    Lyt_Root->setObjectName(QStringLiteral("Lyt_Root"));
    Rec_Background->setObjectName(QStringLiteral("Rec_Background"));
    Rec_Background->SetFundo(0xFFFFFFFF);
    Rec_Background->SetRaioCanto(11);
    auto *sombra = new QGraphicsDropShadowEffect(Rec_Background);
    sombra->setOffset(2, 2);
    sombra->setBlurRadius(8);
    sombra->setColor(QColor(0, 0, 0, 82));
    Rec_Background->setGraphicsEffect(sombra);
    Rec_Lateral->setObjectName(QStringLiteral("Rec_Lateral"));
    Rec_Lateral->SetRaioCanto(4);
    Txt_Mensagem->setObjectName(QStringLiteral("Txt_Mensagem"));
    Txt_Mensagem->SetCorTexto(0xFF2F343A);
    Txt_Mensagem->SetGravidade(Qt::AlignLeft | Qt::AlignVCenter);
    Txt_Mensagem->setAttribute(Qt::WA_TransparentForMouseEvents);
    QFont f = Txt_Mensagem->font();
    f.setPixelSize(15);
    Txt_Mensagem->setFont(f);
    Txt_Fechar->setObjectName(QStringLiteral("Txt_Fechar"));
    Txt_Fechar->setFocusPolicy(Qt::NoFocus);
    QFont glyph(QStringLiteral("ForkAwesome"));
    glyph.setPixelSize(22);
    Txt_Fechar->setFont(glyph);
    Txt_Fechar->OnClick = [this](QObject *) { Fechar(); };
    FTimer->AoDisparar = [this] { TempoEsgotado(); };
}

Tf_ToastFMX::~Tf_ToastFMX() = default;

void Tf_ToastFMX::resizeEvent(QResizeEvent *e)
{
    TFmxForm::resizeEvent(e);
    Lyt_Root->setGeometry(rect().adjusted(kMargem, kMargem, -kMargem, -kMargem));
    Rec_Background->setGeometry(Lyt_Root->rect());
    const QRect r = Rec_Background->rect();
    Rec_Lateral->setGeometry(0, 0, kLateral, r.height());
    Txt_Fechar->setGeometry(r.width() - kFechar, 0, kFechar, r.height());
    Txt_Mensagem->setGeometry(18, 0, r.width() - 18 - 8 - kFechar, r.height());
}

void Tf_ToastFMX::SetAviso(const QString &pAviso, int pTimer)
{
    const TAlphaColor cor = TPF_GeralCores::ColorToAlphaColor(TPF_GeralCores::ResolveCor(GCoresSistema().CorNotificacao));
    Rec_Lateral->SetFundo(cor);
    Txt_Fechar->SetCorTexto(cor);
    // A negative time would leave the toast open for good: only a positive one counts.
    if (pTimer > 0)
        FIntervalo = pTimer;
    Txt_Mensagem->SetText(QString(pAviso).replace(QLatin1Char('\r'), QLatin1Char(' ')).remove(QLatin1Char('\n')));
    if (isVisible())
        Posicionar();
    else
        show();
}

void Tf_ToastFMX::showEvent(QShowEvent *e)
{
    TFmxForm::showEvent(e);
    Posicionar();
}

void Tf_ToastFMX::Posicionar()
{
    QWidget *principal = TPF_Interface::FormPrincipal();
    QScreen *tela = principal && principal->screen() ? principal->screen() : QGuiApplication::primaryScreen();
    const QRect area = tela ? tela->availableGeometry() : QRect(0, 0, 1280, 800);
    const int largura = area.width() * 70 / 100;
    const int esquerda = area.left() + (area.width() - largura) / 2;
    int topo = area.top() + area.height() - area.height() * 15 / 100 - Altura;
    for (bool ocupado = true; ocupado;) {
        ocupado = false;
        for (Tf_ToastFMX *t : Toasts())
            if (t != this && t->isVisible() && qAbs(t->y() - topo) <= kVizinho) {
                topo -= Passo;
                ocupado = true;
                break;
            }
    }
    setGeometry(esquerda, topo, largura, Altura);
    raise();
    FTimer->Parar();
    FTimer->Iniciar(FIntervalo);
}

void Tf_ToastFMX::TempoEsgotado()
{
    QWidget *principal = TPF_Interface::FormPrincipal();
    if (principal && principal->isMinimized()) {
        const QList<Tf_ToastFMX *> todos = Toasts();
        for (auto it = todos.crbegin(); it != todos.crend(); ++it)
            (*it)->Fechar();
        return;
    }
    Fechar();
}

void Tf_ToastFMX::Fechar()
{
    FTimer->Parar();
    hide();
}
