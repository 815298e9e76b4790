#include "ui/mainwindow/home/forms/TfOtr_MostraAtualizacoes.h"

#include "ui/TPF_Interface.h"

#include "ui_TfOtr_MostraAtualizacoes.h"

#include <QGuiApplication>
#include <QPushButton>
#include <QScreen>

TfOtr_MostraAtualizacoes::TfOtr_MostraAtualizacoes(QWidget *AOwner)
    : QDialog(AOwner), FUi(std::make_unique<Ui::TfOtr_MostraAtualizacoes>())
{
    FUi->setupUi(this);
    // A title without buttons: the only ways out are the three answers.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    setFixedSize(400, 74);
    TPF_Interface::SetupInterface(this);
    if (QScreen *tela = QGuiApplication::primaryScreen())
        move(tela->availableGeometry().center() - rect().center());
    connect(FUi->Btn_Sim, &QPushButton::clicked, this, [this] { Btn_SimClick(); });
    connect(FUi->Btn_Nao, &QPushButton::clicked, this, [this] { Btn_NaoClick(); });
    connect(FUi->Btn_MaisTarde, &QPushButton::clicked, this, [this] { Btn_MaisTardeClick(); });
}

TfOtr_MostraAtualizacoes::~TfOtr_MostraAtualizacoes() = default;

void TfOtr_MostraAtualizacoes::Btn_SimClick()
{
    done(6);
}

void TfOtr_MostraAtualizacoes::Btn_NaoClick()
{
    done(7);
}

void TfOtr_MostraAtualizacoes::Btn_MaisTardeClick()
{
    done(2);
}
