#pragma once
// The classic main window, "Kelvor Server": a title bar that moves the window
// (version line, minimise, "Finalizar Sistema"), the menu, the bar of open
// screens, the replication warning and the user line at the bottom.

#include "ui/mainwindow/forms/TMain.h"

class QLabel;
class QPushButton;

class TfMain : public TMain, public IMainKelvorServerForm
{
public:
    explicit TfMain(QWidget *parent = nullptr);

    void FormShow() override;
    void ShowPedido(int pPedidoID) override;
    void ShowPedidoCompra(int pPedidoID) override;
    void ShowPedidoDevolucao(int pPedidoID) override;

    // "Finalizar Sistema": asks, closes every screen that lets itself be
    // closed and the window when none is left.
    void Finalizar();
    void HabilitaControles(bool pEnabled);
    // Shows the replication warning when the changes table is 5 or more days
    // behind.
    void VerificarReplicacao();

    QLabel *LblVersao() const { return FLblVersao; }
    QLabel *LblUsuario() const { return FLblUsuario; }
    QLabel *PnlReplicacao() const { return FPnlReplicacao; }

protected:
    bool eventFilter(QObject *o, QEvent *e) override;

private:
    QWidget *FTitulo = nullptr;
    QLabel *FLblVersao = nullptr;
    QLabel *FLblUsuario = nullptr;
    QLabel *FPnlReplicacao = nullptr;
    QPushButton *FBtnFinalizar = nullptr;
};
