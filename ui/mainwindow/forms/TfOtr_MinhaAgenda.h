#pragma once
// "Minha Agenda": the user's agenda, opened from the top bar or from a
// record with the appointment to show. Until the agenda itself exists the
// screen shows the appointment it was given.

#include <QWidget>

class QLabel;

class TfOtr_MinhaAgenda : public QWidget
{
public:
    explicit TfOtr_MinhaAgenda(QWidget *parent = nullptr);

    // The appointment to show: its company, client, schedule, order, invoice
    // and title (0 or empty where not given).
    void GetAgendamento(int pEmpresaID, int pClienteID, int pAgendamentoID, int pPedidoID, int pNotaFiscalID,
                        const QString &pTitulo);
    QString Texto() const;

    // Registers the screen under its class name.
    static void Registrar();

private:
    QLabel *FLblAgendamento = nullptr;
};
