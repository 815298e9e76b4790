#include "ui/dialogs/TfOtr_Confirmacao.h"

#include "platform/widgets/TTeclas.h"
#include "ui/TPF_Interface.h"
#include "ui/dialogs/TDialogoComum.h"

#include <QCheckBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

TfOtr_Confirmacao::TfOtr_Confirmacao(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("fOtr_Confirmacao"));
    setWindowTitle(QStringLiteral("Confirmação"));
    resize(403, 112);
    auto *coluna = new QVBoxLayout(this);
    Lbl_Mensagem = new QLabel(this);
    Lbl_Mensagem->setObjectName(QStringLiteral("Lbl_Mensagem"));
    Lbl_Mensagem->setWordWrap(true);
    Lbl_Mensagem->setFont(TDialogoComum::Fonte(QStringLiteral("Tahoma"), 17));
    coluna->addWidget(Lbl_Mensagem);
    auto *linha = new QHBoxLayout;
    chk_Pedido = new QCheckBox(QStringLiteral("Excluir Pedido"), this);
    chk_Pedido->setObjectName(QStringLiteral("chk_Pedido"));
    chk_Conta = new QCheckBox(QStringLiteral("Excluir Conta"), this);
    chk_Conta->setObjectName(QStringLiteral("chk_Conta"));
    Btn_Confirmar = new QPushButton(QStringLiteral("Sim"), this);
    Btn_Confirmar->setObjectName(QStringLiteral("Btn_Confirmar"));
    Btn_Cancel = new QPushButton(QStringLiteral("Não"), this);
    Btn_Cancel->setObjectName(QStringLiteral("Btn_Cancel"));
    for (QPushButton *b : {Btn_Confirmar, Btn_Cancel}) {
        b->setFocusPolicy(Qt::NoFocus);
        b->setAutoDefault(false);
    }
    linha->addWidget(chk_Pedido);
    linha->addWidget(chk_Conta);
    linha->addStretch();
    linha->addWidget(Btn_Confirmar);
    linha->addWidget(Btn_Cancel);
    coluna->addLayout(linha);
    connect(Btn_Confirmar, &QPushButton::clicked, this, [this] { done(1); });
    connect(Btn_Cancel, &QPushButton::clicked, this, [this] { done(2); });
    TDialogoComum::InstalarTeclas(this, [this](quint16 &k, Qt::KeyboardModifiers m) { FormKeyDown(k, m); });
    TPF_Interface::SetupInterface(this);
}

void TfOtr_Confirmacao::showEvent(QShowEvent *e)
{
    chk_Pedido->setChecked(false);
    chk_Conta->setChecked(false);
    if (QScreen *tela = QGuiApplication::primaryScreen())
        move(tela->availableGeometry().center() - rect().center());
    QDialog::showEvent(e);
}

void TfOtr_Confirmacao::FormKeyDown(quint16 &Key, Qt::KeyboardModifiers Shift)
{
    if (Key == VK::F10)
        Btn_Confirmar->click();
    if (Key != 0)
        TPF_Interface::KeyDown(this, Key, Shift, false);
}
