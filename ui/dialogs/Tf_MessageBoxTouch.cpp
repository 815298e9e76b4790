#include "ui/dialogs/Tf_MessageBoxTouch.h"

#include "ui/TIconesFonte.h"
#include "ui/dialogs/TDialogoComum.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>

namespace {
QPointer<Tf_MessageBoxTouch> gMessageBoxTouch;
constexpr int kAlturaDesenho = 188;
} // namespace

std::function<int(QDialog *)> &Tf_MessageBoxTouch::Executar()
{
    static std::function<int(QDialog *)> f = [](QDialog *d) { return d->exec(); };
    return f;
}

Tf_MessageBoxTouch *Tf_MessageBoxTouch::GetInstance()
{
    if (!gMessageBoxTouch)
        gMessageBoxTouch = new Tf_MessageBoxTouch();
    return gMessageBoxTouch;
}

int Tf_MessageBoxTouch::AlturaPara(const QString &pText)
{
    const int quociente = int(pText.size() / 42);
    return quociente > 2 ? kAlturaDesenho + 20 * (quociente - 2) : kAlturaDesenho;
}

Tf_MessageBoxTouch::Tf_MessageBoxTouch() : TModal(nullptr)
{
    setObjectName(QStringLiteral("f_MessageBoxTouch"));
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::CustomizeWindowHint | Qt::WindowStaysOnTopHint);
    setWindowTitle(QStringLiteral("Mensagem"));
    setFixedWidth(446);
    setFixedHeight(kAlturaDesenho);
    auto *coluna = new QVBoxLayout(this);
    coluna->setContentsMargins(8, 8, 8, 0);
    auto *topo = new QHBoxLayout;
    Img_Icone = new QLabel(this);
    Img_Icone->setObjectName(QStringLiteral("Img_Icone"));
    Img_Icone->setFixedSize(64, 64);
    Img_Icone->setAlignment(Qt::AlignCenter);
    Img_Icone->setFont(TIconesFonte::Fonte(52));
    Img_Icone->setText(TIconesFonte::Glifo(TIconesFonte::InterrogacaoCirculo));
    QPalette azul = Img_Icone->palette();
    azul.setColor(QPalette::WindowText, TDialogoComum::CorDestaqueSistema());
    Img_Icone->setPalette(azul);
    topo->addWidget(Img_Icone, 0, Qt::AlignTop);
    Lbl_Mensagem = new QLabel(this);
    Lbl_Mensagem->setObjectName(QStringLiteral("Lbl_Mensagem"));
    Lbl_Mensagem->setWordWrap(true);
    Lbl_Mensagem->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    Lbl_Mensagem->setFont(TDialogoComum::Fonte(QStringLiteral("Tahoma"), 16));
    topo->addWidget(Lbl_Mensagem, 1);
    coluna->addLayout(topo, 1);
    auto *baixo = new QWidget(this);
    baixo->setFixedHeight(85);
    auto *linha = new QHBoxLayout(baixo);
    linha->setContentsMargins(0, 0, 0, 0);
    Btn_Nao = new QPushButton(QStringLiteral("Não"), baixo);
    Btn_Nao->setObjectName(QStringLiteral("Btn_Nao"));
    Btn_Sim = new QPushButton(QStringLiteral("Sim"), baixo);
    Btn_Sim->setObjectName(QStringLiteral("Btn_Sim"));
    for (QPushButton *b : {Btn_Nao, Btn_Sim}) {
        b->setFixedSize(105, 78);
        b->setFont(TDialogoComum::Fonte(QStringLiteral("Tahoma"), 18, true));
        b->setAutoDefault(true);
    }
    linha->addStretch();
    linha->addWidget(Btn_Nao);
    linha->addSpacing(12);
    linha->addWidget(Btn_Sim);
    linha->addStretch();
    coluna->addWidget(baixo);
    connect(Btn_Sim, &QPushButton::clicked, this, [this] { done(6); });
    connect(Btn_Nao, &QPushButton::clicked, this, [this] { done(7); });
    TDialogoComum::AplicarEstilo(this);
}

int Tf_MessageBoxTouch::SetMessageBox(const QString &pText, const QString &pCaption)
{
    setWindowTitle(pCaption);
    Lbl_Mensagem->setText(pText);
    setFixedHeight(AlturaPara(pText));
    TDialogoComum::CentralizarNoPrincipal(this);
    Btn_Sim->setFocus();
    const int r = Executar()(this);
    // Closed by the window manager: as "Não".
    return r == 6 ? 6 : 7;
}
