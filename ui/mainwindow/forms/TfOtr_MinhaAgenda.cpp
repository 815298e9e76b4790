#include "ui/mainwindow/forms/TfOtr_MinhaAgenda.h"

#include "ui/TFormClass.h"

#include <QLabel>
#include <QVBoxLayout>

TfOtr_MinhaAgenda::TfOtr_MinhaAgenda(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("fOtr_MinhaAgenda"));
    setWindowTitle(QStringLiteral("Minha Agenda"));
    auto *layout = new QVBoxLayout(this);
    FLblAgendamento = new QLabel(QStringLiteral("Nenhum agendamento selecionado."), this);
    FLblAgendamento->setObjectName(QStringLiteral("Lbl_Agendamento"));
    FLblAgendamento->setTextInteractionFlags(Qt::TextSelectableByMouse);
    layout->addWidget(FLblAgendamento);
    layout->addStretch();
}

void TfOtr_MinhaAgenda::GetAgendamento(int pEmpresaID, int pClienteID, int pAgendamentoID, int pPedidoID,
                                       int pNotaFiscalID, const QString &pTitulo)
{
    FLblAgendamento->setText(QStringLiteral("Empresa: %1\nCliente: %2\nAgendamento: %3\nPedido: %4\n"
                                            "Nota fiscal: %5\nTítulo: %6")
                                 .arg(pEmpresaID)
                                 .arg(pClienteID)
                                 .arg(pAgendamentoID)
                                 .arg(pPedidoID)
                                 .arg(pNotaFiscalID)
                                 .arg(pTitulo));
}

QString TfOtr_MinhaAgenda::Texto() const
{
    return FLblAgendamento->text();
}

void TfOtr_MinhaAgenda::Registrar()
{
    if (!TRegistroForms::Registrada(QStringLiteral("TfOtr_MinhaAgenda")))
        TRegistroForms::Registrar<TfOtr_MinhaAgenda>(QStringLiteral("TfOtr_MinhaAgenda"));
}
