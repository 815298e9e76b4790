#include "access/forms/TfOtr_GerarCracha.h"

#include "access/TOtr_Usuario.h"
#include "access/forms/TfLoginEstilo.h"
#include "core/types/Exceptions.h"
#include "platform/widgets/TContainers.h"
#include "platform/widgets/TControlesDados.h"
#include "platform/widgets/TEdits.h"
#include "ui/TPF_Interface.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

TfOtr_GerarCracha::TfOtr_GerarCracha(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("TfOtr_GerarCracha"));
    setWindowTitle(QStringLiteral("Confirmar Código Usuário"));
    auto *lay = new QVBoxLayout(this);
    auto *rotulo = new TLabel(this);
    rotulo->setText(QStringLiteral("Código Usuário"));
    Ed_Codigo = new TEdit(this);
    Ed_Codigo->setObjectName(QStringLiteral("Ed_Codigo"));
    Ed_Codigo->setEchoMode(QLineEdit::Password);
    TfLoginEstilo::Maiusculas(Ed_Codigo);
    Btn_Confirmar = new TRzButton(this);
    Btn_Confirmar->setObjectName(QStringLiteral("Btn_Confirmar"));
    Btn_Confirmar->setText(QStringLiteral("Confirmar [F10]"));
    Btn_Cancelar = new TRzButton(this);
    Btn_Cancelar->setObjectName(QStringLiteral("Btn_Cancelar"));
    Btn_Cancelar->setText(QStringLiteral("Cancelar [F9]"));
    auto *botoes = new QHBoxLayout;
    botoes->addWidget(Btn_Confirmar);
    botoes->addWidget(Btn_Cancelar);
    lay->addWidget(rotulo);
    lay->addWidget(Ed_Codigo);
    lay->addLayout(botoes);
    Btn_Confirmar->OnClick = [this](QObject *) {
        try {
            Btn_ConfirmarClick();
        } catch (const std::exception &e) {
            TPF_Interface::ExceptionShow(this, e);
        }
    };
    Btn_Cancelar->OnClick = [this](QObject *) { Btn_CancelarClick(); };
    TPF_Interface::RegistrarBotoes(this, {nullptr, nullptr, nullptr, Btn_Confirmar, Btn_Cancelar, nullptr});
    TPF_Interface::SetupInterface(this);
}

void TfOtr_GerarCracha::SetInfo(const QString &pCodigo)
{
    Ed_Codigo->setText(pCodigo);
}

void TfOtr_GerarCracha::Btn_ConfirmarClick()
{
    const QString digitado = Ed_Codigo->text().toUpper();
    if (TOtr_Usuario::HashCodigo(digitado) != FCodigo)
        throw TExceptionValidacao(QStringLiteral("Código invalido!"));
    FRetorno.Codigo = digitado;
    accept();
}

void TfOtr_GerarCracha::Btn_CancelarClick()
{
    FRetorno = {};
    reject();
}
