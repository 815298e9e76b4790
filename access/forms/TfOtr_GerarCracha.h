#pragma once
// "Confirmar Código Usuário": the operator types a user's access code again
// so that its badge can be printed; only a code whose hash equals the
// stored one is accepted ("Código invalido!" otherwise, and the dialog
// stays). Letters are taken in upper case.

#include <QDialog>

class TEdit;
class TRzButton;

struct TCrachaModalReturns
{
    QString Codigo;
};

class TfOtr_GerarCracha : public QDialog
{
public:
    explicit TfOtr_GerarCracha(QWidget *parent = nullptr);

    // The stored hash to check against.
    QString FCodigo;
    TCrachaModalReturns GetInfo() const { return FRetorno; }
    void SetInfo(const QString &pCodigo);

    void Btn_ConfirmarClick();
    void Btn_CancelarClick();

private:
    TEdit *Ed_Codigo = nullptr;
    TRzButton *Btn_Confirmar = nullptr;
    TRzButton *Btn_Cancelar = nullptr;
    TCrachaModalReturns FRetorno;
};
