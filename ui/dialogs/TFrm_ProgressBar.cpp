#include "ui/dialogs/TFrm_ProgressBar.h"

#include "ui/TPF_Interface.h"
#include "ui/dialogs/TDialogoComum.h"

#include <QCoreApplication>
#include <QLabel>
#include <QProgressBar>
#include <QVBoxLayout>

TFrm_ProgressBar::TFrm_ProgressBar(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("Frm_ProgressBar"));
    setFixedHeight(40);
    auto *coluna = new QVBoxLayout(this);
    coluna->setContentsMargins(0, 0, 0, 0);
    coluna->setSpacing(0);
    Lbl_Status = new QLabel(QStringLiteral("Título"), this);
    Lbl_Status->setObjectName(QStringLiteral("Lbl_Status"));
    Lbl_Status->setFixedHeight(18);
    Lbl_Status->setAutoFillBackground(true);
    Lbl_Status->setFont(TDialogoComum::Fonte(QStringLiteral("Tahoma"), 15, true));
    ProgressBar = new QProgressBar(this);
    ProgressBar->setObjectName(QStringLiteral("ProgressBar"));
    ProgressBar->setFixedHeight(22);
    ProgressBar->setTextVisible(false);
    coluna->addWidget(Lbl_Status);
    coluna->addWidget(ProgressBar);
    hide();
}

void TFrm_ProgressBar::SetTitulo(const QString &pTitulo)
{
    Lbl_Status->setText(pTitulo);
}

void TFrm_ProgressBar::Colorir()
{
    const TCoresSistema &cores = TPF_Interface::CoresSistema();
    const bool dashboard = cores.Tipo == TSysTheme::TSysTheme_Dashboard2;
    QPalette p = Lbl_Status->palette();
    p.setColor(QPalette::Window, TDialogoComum::CorDoTema(dashboard ? cores.CorReadOnly : cores.CorNotificacao));
    p.setColor(QPalette::WindowText, TDialogoComum::CorDoTema(dashboard ? cores.CorFontLabelDestaque : cores.CorFontTitulo));
    Lbl_Status->setPalette(p);
    if (dashboard) {
        QPalette b = ProgressBar->palette();
        b.setColor(QPalette::Highlight, TDialogoComum::CorDoTema(cores.CorTitulo));
        ProgressBar->setPalette(b);
    }
}

void TFrm_ProgressBar::Progress(QObject *, const QString &pMensagem, int pPos, int pMax, TProgressOperacao pOperacao)
{
    Colorir();
    if (pOperacao != TProgressOperacao::ProgressOp_Atualizar && OnProgressStartEvent)
        OnProgressStartEvent(nullptr, pOperacao);
    switch (pOperacao) {
    case TProgressOperacao::ProgressOp_Atualizar:
        ProgressBar->setRange(0, qMax(pMax, 0));
        ProgressBar->setValue(qBound(0, pPos, qMax(pMax, 0)));
        Lbl_Status->setText(pMensagem);
        break;
    case TProgressOperacao::ProgressOp_Show:
        if (!pMensagem.isEmpty())
            Lbl_Status->setText(pMensagem);
        if (!isVisible())
            show();
        break;
    case TProgressOperacao::ProgressOp_Hide:
        if (isVisible())
            hide();
        break;
    }
    QCoreApplication::processEvents();
}
