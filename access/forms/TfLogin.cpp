#include "access/forms/TfLogin.h"

#include "access/T_Login.h"
#include "core/types/CarregaIniSistema.h"
#include "core/types/Exceptions.h"
#include "ui/TPF_Interface.h"

#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

TfLogin::TfLogin(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("fLogin"));
    setWindowTitle(QStringLiteral("Login"));

    FBase = new QComboBox(this);
    FBase->setObjectName(QStringLiteral("cbBase"));
    const QList<TCfcDatabase> &bases = GCfcDatabases();
    for (int i = 0; i < bases.size(); ++i) {
        const QString alias = bases[i].Alias.trimmed();
        FBase->addItem(alias.isEmpty() ? NomeSecaoBase(i + 1) : alias);
    }
    if (GCfcBaseDefault() >= 1 && GCfcBaseDefault() <= bases.size())
        FBase->setCurrentIndex(GCfcBaseDefault() - 1);

    FUsuario = new QLineEdit(this);
    FUsuario->setObjectName(QStringLiteral("edUsuario"));
    FSenha = new QLineEdit(this);
    FSenha->setObjectName(QStringLiteral("edSenha"));
    FSenha->setEchoMode(QLineEdit::Password);

    FEntrar = new QPushButton(QStringLiteral("Entrar"), this);
    FEntrar->setObjectName(QStringLiteral("btnEntrar"));
    FEntrar->setDefault(true);
    FCancelar = new QPushButton(QStringLiteral("Cancelar"), this);
    FCancelar->setObjectName(QStringLiteral("btnCancelar"));

    auto *form = new QFormLayout();
    form->addRow(QStringLiteral("Base de dados:"), FBase);
    form->addRow(QStringLiteral("Usuário:"), FUsuario);
    form->addRow(QStringLiteral("Senha:"), FSenha);
    auto *buttons = new QHBoxLayout();
    buttons->addStretch();
    buttons->addWidget(FEntrar);
    buttons->addWidget(FCancelar);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addLayout(buttons);

    connect(FEntrar, &QPushButton::clicked, this, [this] { Entrar(); });
    connect(FCancelar, &QPushButton::clicked, this, &QDialog::reject);
}

void TfLogin::Entrar()
{
    try {
        T_Login::Entrar(FBase->currentIndex(), FUsuario->text(), FSenha->text());
        accept();
    } catch (const std::exception &e) {
        TPF_Interface::ExceptionShow(this, e);
        FSenha->clear();
        FSenha->setFocus();
    }
}

void TfLogin::Instalar()
{
    T_Login::MostrarFormLogin = [] {
        TfLogin form;
        return form.exec() == QDialog::Accepted;
    };
}
