#pragma once
// The question asked when an invoice is deleted: "Sim" (1) or "Não" (2),
// with the two options "Excluir Pedido" and "Excluir Conta" the caller reads
// afterwards. F10 answers "Sim".

#include <QDialog>

class QCheckBox;
class QLabel;
class QPushButton;

class TfOtr_Confirmacao : public QDialog
{
    Q_OBJECT
public:
    explicit TfOtr_Confirmacao(QWidget *parent = nullptr);

    QLabel *Lbl_Mensagem = nullptr;
    QCheckBox *chk_Pedido = nullptr;
    QCheckBox *chk_Conta = nullptr;
    QPushButton *Btn_Confirmar = nullptr;
    QPushButton *Btn_Cancel = nullptr;

    void FormKeyDown(quint16 &Key, Qt::KeyboardModifiers Shift);

protected:
    void showEvent(QShowEvent *e) override;
};
