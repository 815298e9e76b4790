#include "ui/dialogs/Tf_Toast.h"

#include "ui/TIconesFonte.h"
#include "ui/TPF_Interface.h"
#include "ui/dialogs/TDialogoComum.h"

#include <QApplication>
#include <QEvent>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QScreen>
#include <QTimer>
#include <QVBoxLayout>

namespace {

int gContador = 0;
QList<QPointer<Tf_Toast>> gToasts;
constexpr int kTempoPadrao = 6000;

QScreen *telaDoPrincipal()
{
    if (QWidget *principal = TPF_Interface::FormPrincipal(); principal && principal->screen())
        return principal->screen();
    return QGuiApplication::primaryScreen();
}

bool principalMinimizado()
{
    QWidget *principal = TPF_Interface::FormPrincipal();
    return principal && principal->isMinimized();
}

} // namespace

Tf_Toast *Tf_Toast::GetInstance()
{
    ++gContador;
    auto *t = new Tf_Toast();
    gToasts << t;
    return t;
}

int Tf_Toast::Contador()
{
    return gContador;
}

QList<Tf_Toast *> Tf_Toast::Abertos()
{
    QList<Tf_Toast *> lista;
    for (const QPointer<Tf_Toast> &t : std::as_const(gToasts))
        if (t)
            lista << t.data();
    return lista;
}

QString Tf_Toast::TextoDoAviso(const QString &pAviso)
{
    QString t = pAviso;
    t.replace(u'\r', u' ');
    t.remove(u'\n');
    return t;
}

Tf_Toast::Tf_Toast() : QWidget(nullptr, Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint)
{
    setObjectName(QStringLiteral("f_Toast"));
    setAttribute(Qt::WA_ShowWithoutActivating);
    setAutoFillBackground(true);
    QPalette fundo = palette();
    fundo.setColor(QPalette::Window, Qt::white);
    setPalette(fundo);
    resize(800, 40);

    // The four edge strips are the frame's border in the notice colour.
    auto *moldura = new QFrame(this);
    moldura->setObjectName(QStringLiteral("Pnl_Moldura"));
    auto *fora = new QVBoxLayout(this);
    fora->setContentsMargins(0, 0, 0, 0);
    fora->addWidget(moldura);
    auto *linha = new QHBoxLayout(moldura);
    linha->setContentsMargins(3, 3, 3, 3);
    linha->setSpacing(0);
    Lbl_IconeTitulo = new QLabel(TIconesFonte::Glifo(TIconesFonte::ExclamacaoCirculo), moldura);
    Lbl_IconeTitulo->setObjectName(QStringLiteral("Lbl_IconeTitulo"));
    Lbl_IconeTitulo->setFixedWidth(70);
    Lbl_IconeTitulo->setAlignment(Qt::AlignCenter);
    Lbl_IconeTitulo->setFont(TIconesFonte::Fonte(24));
    Lbl_Mensagem = new QLabel(moldura);
    Lbl_Mensagem->setObjectName(QStringLiteral("Lbl_Mensagem"));
    Lbl_Mensagem->setAlignment(Qt::AlignCenter);
    Lbl_Mensagem->setWordWrap(true);
    Lbl_Mensagem->setFont(TDialogoComum::Fonte(QStringLiteral("Segoe UI"), 16));
    Lbl_IconeFechar = new QLabel(TIconesFonte::Glifo(TIconesFonte::FecharJanela), moldura);
    Lbl_IconeFechar->setObjectName(QStringLiteral("Lbl_IconeFechar"));
    Lbl_IconeFechar->setFixedWidth(34);
    Lbl_IconeFechar->setAlignment(Qt::AlignCenter);
    Lbl_IconeFechar->setFont(TIconesFonte::Fonte(18));
    Lbl_IconeFechar->setCursor(Qt::PointingHandCursor);
    Lbl_IconeFechar->installEventFilter(this);
    linha->addWidget(Lbl_IconeTitulo);
    linha->addWidget(Lbl_Mensagem, 1);
    linha->addWidget(Lbl_IconeFechar);

    TDialogoComum::AplicarEstilo(this);
    FTimer = new QTimer(this);
    FTimer->setInterval(kTempoPadrao);
    FTimer->setSingleShot(true);
    connect(FTimer, &QTimer::timeout, this, [this] { TimerDisparou(); });
}

bool Tf_Toast::eventFilter(QObject *o, QEvent *e)
{
    if (o == Lbl_IconeFechar && e->type() == QEvent::MouseButtonRelease) {
        FecharClick();
        return true;
    }
    return QWidget::eventFilter(o, e);
}

void Tf_Toast::SetAviso(const QString &pAviso, int pTimer)
{
    const QColor cor = TDialogoComum::CorDoTema(TPF_Interface::CoresSistema().CorNotificacao);
    for (QLabel *l : {Lbl_IconeTitulo, Lbl_IconeFechar}) {
        QPalette p = l->palette();
        p.setColor(QPalette::WindowText, cor);
        l->setPalette(p);
    }
    findChild<QFrame *>(QStringLiteral("Pnl_Moldura"))
        ->setStyleSheet(QStringLiteral("#Pnl_Moldura { border: 3px solid %1; background: white; }").arg(cor.name()));
    if (pTimer != 0)
        FTimer->setInterval(pTimer);
    Lbl_Mensagem->setText(TextoDoAviso(pAviso));
    Posicionar();
    show();
    FTimer->start();
    QCoreApplication::processEvents();
}

void Tf_Toast::Posicionar()
{
    QScreen *tela = telaDoPrincipal();
    if (!tela)
        return;
    const QRect m = tela->geometry();
    const int largura = int(m.width() * 0.70);
    int topo = m.top() + m.height() - int(m.height() * 0.15);
    if (gContador > 1)
        topo = topo - gContador * 50 + 50;
    setGeometry(m.left() + (m.width() - largura) / 2, topo, largura, 40);
    QFont f = Lbl_Mensagem->font();
    if (m.width() <= 1280)
        f.setPointSize(8);
    else if (m.width() <= 1600)
        f.setPointSize(10);
    Lbl_Mensagem->setFont(f);
}

void Tf_Toast::FecharClick()
{
    hide();
}

void Tf_Toast::TimerDisparou()
{
    FTimer->stop();
    if (!principalMinimizado()) {
        gContador = qMax(0, gContador - 1);
        hide();
        gToasts.removeAll(this);
        deleteLater();
        return;
    }
    gContador = 0;
    const QList<QPointer<Tf_Toast>> todos = gToasts;
    gToasts.clear();
    for (auto it = todos.crbegin(); it != todos.crend(); ++it)
        if (Tf_Toast *t = it->data()) {
            t->hide();
            t->deleteLater();
        }
}
