#include "ui/dialogs/TfOtr_SplashScreen.h"

#include "ui/TPF_Interface.h"
#include "ui/dialogs/TDialogoComum.h"

#include <QApplication>
#include <QLabel>
#include <QPixmap>
#include <QScreen>
#include <QVBoxLayout>
#include <QWindow>

namespace {
const QString kSegoeSplash = QStringLiteral("Segoe UI");

void textoBranco(QLabel *l)
{
    QPalette p = l->palette();
    p.setColor(QPalette::WindowText, Qt::white);
    l->setPalette(p);
    l->setAlignment(Qt::AlignCenter);
}
} // namespace

TfOtr_SplashScreen::TfOtr_SplashScreen(QWidget *parent) : QWidget(parent, Qt::Window | Qt::FramelessWindowHint)
{
    setObjectName(QStringLiteral("fOtr_SplashScreen"));
    setAutoFillBackground(true);
    QPalette fundo = palette();
    fundo.setColor(QPalette::Window, TDialogoComum::CorDoTema(TPF_Interface::CoresSistema().CorTitulo));
    setPalette(fundo);

    Pnl_Conteudo = new QWidget(this);
    Pnl_Conteudo->setObjectName(QStringLiteral("Pnl_Conteudo"));
    Pnl_Conteudo->setFixedHeight(64);
    auto *coluna = new QVBoxLayout(Pnl_Conteudo);
    coluna->setContentsMargins(0, 0, 0, 0);
    coluna->setSpacing(0);
    Lbl_Processo = new QLabel(QStringLiteral("Iniciando Sistema"), Pnl_Conteudo);
    Lbl_Processo->setObjectName(QStringLiteral("Lbl_Processo"));
    Lbl_Processo->setFont(TDialogoComum::Fonte(kSegoeSplash, 27));
    textoBranco(Lbl_Processo);
    Lbl_ProcessoTexto = new QLabel(QStringLiteral("Esse processo pode levar alguns segundos."), Pnl_Conteudo);
    Lbl_ProcessoTexto->setObjectName(QStringLiteral("Lbl_ProcessoTexto"));
    Lbl_ProcessoTexto->setFont(TDialogoComum::Fonte(kSegoeSplash, 20));
    textoBranco(Lbl_ProcessoTexto);
    coluna->addWidget(Lbl_Processo);
    coluna->addWidget(Lbl_ProcessoTexto);

    Image1 = new QLabel(this);
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->setAlignment(Qt::AlignCenter);
    const QPixmap logo(QStringLiteral(":/ui/logo.png"));
    if (!logo.isNull()) {
        Image1->setPixmap(logo.scaledToHeight(85, Qt::SmoothTransformation));
    } else {
        // No logo picture in this build: the product name in its place.
        Image1->setText(QStringLiteral("Quillon Server"));
        Image1->setFont(TDialogoComum::Fonte(kSegoeSplash, 34, true));
        textoBranco(Image1);
    }

    if (QScreen *tela = QGuiApplication::primaryScreen())
        setGeometry(tela->availableGeometry());
    show();
}

void TfOtr_SplashScreen::resizeEvent(QResizeEvent *)
{
    Pnl_Conteudo->setGeometry(0, qRound(height() / 2.0 - Pnl_Conteudo->height() / 2.0), width(), Pnl_Conteudo->height());
    Image1->setGeometry(0, height() - 85, width(), 85);
}

void TfOtr_SplashScreen::updateProgress(const QString &pTexto)
{
    Lbl_Processo->setText(pTexto);
    QCoreApplication::processEvents();
}
