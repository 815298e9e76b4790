#include "ui/mainwindow/forms/TfOtr_TelaPendente.h"

#include "ui/mainwindow/TOtr_MainController.h"

#include <QLabel>
#include <QVBoxLayout>

const QString TfOtr_TelaPendente::Mensagem =
    QStringLiteral("A tela \"%1\" ainda não está disponível nesta versão do sistema.");

TfOtr_TelaPendente::TfOtr_TelaPendente(const QString &pClasse, const QString &pCaption, QWidget *parent)
    : QWidget(parent)
{
    setObjectName(pClasse.startsWith(u'T', Qt::CaseInsensitive) ? pClasse.mid(1) : pClasse);
    setWindowTitle(pCaption);
    auto *layout = new QVBoxLayout(this);
    auto *texto = new QLabel(Mensagem.arg(pCaption), this);
    texto->setObjectName(QStringLiteral("Lbl_Mensagem"));
    texto->setAlignment(Qt::AlignCenter);
    texto->setWordWrap(true);
    QFont fonte = texto->font();
    fonte.setPointSize(fonte.pointSize() + 3);
    texto->setFont(fonte);
    layout->addStretch();
    layout->addWidget(texto);
    layout->addStretch();
}

void TfOtr_TelaPendente::Instalar()
{
    TOtr_MainController::FabricaTelaPendente = [](const QString &pClasse, const QString &pCaption) -> QWidget * {
        return new TfOtr_TelaPendente(pClasse, pCaption);
    };
}
