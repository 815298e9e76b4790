#include "ui/dialogs/TCartaoDashboard.h"

#include "ui/TIconesFonte.h"
#include "ui/dialogs/TDialogoComum.h"

#include <QDialog>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>

namespace {
const QString kSegoeCartao = QStringLiteral("Segoe UI");

int contarLinhas(const QString &pTexto)
{
    return int(pTexto.count(u'\n')) + 1;
}
} // namespace

TCartaoDashboard::TCartaoDashboard(QDialog *pForm, QSize pTamanho) : FForm(pForm), FTamanho(pTamanho)
{
    pForm->setWindowFlags(pForm->windowFlags() | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint);
    pForm->resize(pTamanho);
    pForm->setAutoFillBackground(true);
    QPalette fundo = pForm->palette();
    fundo.setColor(QPalette::Window, Qt::white);
    pForm->setPalette(fundo);

    auto *raiz = new QHBoxLayout(pForm);
    raiz->setContentsMargins(0, 0, 0, 0);
    raiz->setSpacing(0);

    Pnl_Cor = new QFrame(pForm);
    Pnl_Cor->setObjectName(QStringLiteral("Pnl_Cor"));
    Pnl_Cor->setFixedWidth(7);
    Pnl_Cor->setAutoFillBackground(true);
    raiz->addWidget(Pnl_Cor);

    Pnl_Principal = new QWidget(pForm);
    Pnl_Principal->setObjectName(QStringLiteral("Pnl_Principal"));
    raiz->addWidget(Pnl_Principal, 1);
    auto *coluna = new QVBoxLayout(Pnl_Principal);
    coluna->setContentsMargins(12, 6, 12, 6);
    coluna->setSpacing(4);

    Pnl_Titulo = new QWidget(Pnl_Principal);
    Pnl_Titulo->setObjectName(QStringLiteral("Pnl_Titulo"));
    Pnl_Titulo->setFixedHeight(57);
    auto *linhaTitulo = new QHBoxLayout(Pnl_Titulo);
    linhaTitulo->setContentsMargins(0, 0, 0, 0);
    linhaTitulo->setSpacing(10);
    Lbl_IconeTitulo = new QLabel(Pnl_Titulo);
    Lbl_IconeTitulo->setObjectName(QStringLiteral("Lbl_IconeTitulo"));
    Lbl_IconeTitulo->setFont(TIconesFonte::Fonte(45));
    Lbl_IconeTitulo->setAlignment(Qt::AlignCenter);
    Lbl_IconeTitulo->setMinimumWidth(52);
    Lbl_Titulo = new QLabel(Pnl_Titulo);
    Lbl_Titulo->setObjectName(QStringLiteral("Lbl_Titulo"));
    Lbl_Titulo->setFont(TDialogoComum::Fonte(kSegoeCartao, 32));
    linhaTitulo->addWidget(Lbl_IconeTitulo);
    linhaTitulo->addWidget(Lbl_Titulo, 1);
    coluna->addWidget(Pnl_Titulo);

    ScrollBox = new QScrollArea(Pnl_Principal);
    ScrollBox->setObjectName(QStringLiteral("ScrollBox"));
    ScrollBox->setFrameShape(QFrame::NoFrame);
    ScrollBox->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    ScrollBox->setWidgetResizable(false);
    ScrollBox->viewport()->setAutoFillBackground(false);
    Lbl_Mensagem = new QLabel;
    Lbl_Mensagem->setObjectName(QStringLiteral("Lbl_Mensagem"));
    Lbl_Mensagem->setFont(TDialogoComum::Fonte(kSegoeCartao, 21));
    Lbl_Mensagem->setWordWrap(true);
    Lbl_Mensagem->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    Lbl_Mensagem->setTextInteractionFlags(Qt::TextSelectableByMouse);
    ScrollBox->setWidget(Lbl_Mensagem);
    coluna->addWidget(ScrollBox, 1);

    Pnl_Bottom = new QWidget(Pnl_Principal);
    Pnl_Bottom->setObjectName(QStringLiteral("Pnl_Bottom"));
    Pnl_Bottom->setFixedHeight(49);
    auto *linhaBaixo = new QHBoxLayout(Pnl_Bottom);
    linhaBaixo->setContentsMargins(0, 4, 0, 4);
    Lbl_SubTitulo = new QLabel(Pnl_Bottom);
    Lbl_SubTitulo->setObjectName(QStringLiteral("Lbl_SubTitulo"));
    Lbl_SubTitulo->setFont(TDialogoComum::Fonte(kSegoeCartao, 13));
    ColunaSubTitulo = new QVBoxLayout;
    ColunaSubTitulo->setSpacing(2);
    ColunaSubTitulo->addStretch();
    ColunaSubTitulo->addWidget(Lbl_SubTitulo);
    ColunaSubTitulo->addStretch();
    linhaBaixo->addLayout(ColunaSubTitulo, 1);
    Botoes = new QHBoxLayout;
    Botoes->setSpacing(6);
    linhaBaixo->addLayout(Botoes);
    coluna->addWidget(Pnl_Bottom);
}

QPushButton *TCartaoDashboard::NovoBotao(const QString &pNome, const QString &pTexto)
{
    auto *b = new QPushButton(pTexto, Pnl_Bottom);
    b->setObjectName(pNome);
    b->setFlat(true);
    b->setMinimumSize(110, 36);
    b->setMinimumWidth(qMax(110, b->sizeHint().width() + 16));
    b->setFont(TDialogoComum::Fonte(kSegoeCartao, 14));
    b->setCursor(Qt::PointingHandCursor);
    // Enter answers with the focused button.
    b->setAutoDefault(true);
    Botoes->addWidget(b);
    return b;
}

void TCartaoDashboard::SetIcone(char32_t pCodigo, const QColor &pCor)
{
    FCorIcone = pCor;
    Lbl_IconeTitulo->setText(TIconesFonte::Glifo(pCodigo));
    if (!TIconesFonte::FontePresente())
        Lbl_IconeTitulo->setFont(TDialogoComum::Fonte(kSegoeCartao, 40, true));
    QPalette p = Lbl_IconeTitulo->palette();
    p.setColor(QPalette::WindowText, pCor);
    Lbl_IconeTitulo->setPalette(p);
    QPalette barra = Pnl_Cor->palette();
    barra.setColor(QPalette::Window, pCor);
    Pnl_Cor->setPalette(barra);
}

void TCartaoDashboard::PintarBotao(QPushButton *pBotao, const QColor &pFundo, const QColor &pFonte)
{
    // White text on a light background (the silver of an unidentified
    // error) cannot be read: dark text there.
    const QColor fonte = (pFonte == QColor(Qt::white) && pFundo.lightness() > 170) ? QColor(Qt::black) : pFonte;
    pBotao->setStyleSheet(QStringLiteral("QPushButton { background-color: %1; color: %2; border: none; padding: 4px 14px; }"
                                         "QPushButton:focus { border: 2px solid %3; }")
                              .arg(pFundo.name(), fonte.name(), pFundo.darker(160).name()));
}

bool TCartaoDashboard::UsaFonte12(const QString &pTexto)
{
    return contarLinhas(pTexto) >= 4 || pTexto.size() >= 31;
}

bool TCartaoDashboard::UsaAltura300(const QString &pTexto)
{
    return contarLinhas(pTexto) >= 5 || pTexto.size() >= 71;
}

void TCartaoDashboard::Preencher(const QString &pTexto, const QString &pTitulo, const QString &pSubTitulo)
{
    Lbl_Titulo->setText(pTitulo);
    Lbl_SubTitulo->setText(pSubTitulo);
    Lbl_SubTitulo->setToolTip(pSubTitulo);
    TDialogoComum::AplicarEstilo(FForm);
    // Longer texts: the form's own font becomes 12 points (controls with a
    // font of their own keep it); long ones make the form 300 high.
    if (UsaFonte12(pTexto)) {
        QFont f = FForm->font();
        f.setPointSize(12);
        FForm->setFont(f);
    }
    FForm->resize(FTamanho.width(), UsaAltura300(pTexto) ? 300 : FTamanho.height());
    // The message sized to its text at the scroll box's width less 20; the
    // box scrolls when the text is taller.
    // The scroll box spans the card less the bar and the margins; its own
    // geometry is not laid out before the first showing.
    const QMargins m = Pnl_Principal->layout()->contentsMargins();
    const int largura = FForm->width() - Pnl_Cor->width() - m.left() - m.right() - 20;
    Lbl_Mensagem->setText(pTexto);
    Lbl_Mensagem->setFixedWidth(largura);
    Lbl_Mensagem->setFixedHeight(Lbl_Mensagem->heightForWidth(largura));
}

void TCartaoDashboard::AjustarTouch(int pLarguraBotoes)
{
    Pnl_Bottom->setFixedHeight(60);
    for (int i = 0; i < Botoes->count(); ++i)
        if (QWidget *w = Botoes->itemAt(i)->widget())
            w->setFixedWidth(pLarguraBotoes);
}
