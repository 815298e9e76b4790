#pragma once
// The login form, a plain dialog until the users and login area brings the
// classic and dashboard login screens: the user picks a base of
// "Kelvor.ini", types login and password and enters. A refused login shows
// its message and the form stays open; Cancelar gives up.

#include <QDialog>

class QComboBox;
class QLineEdit;
class QPushButton;

class TfLogin : public QDialog
{
public:
    explicit TfLogin(QWidget *parent = nullptr);

    QComboBox *cbBase() const { return FBase; }
    QLineEdit *edUsuario() const { return FUsuario; }
    QLineEdit *edSenha() const { return FSenha; }
    QPushButton *btnEntrar() const { return FEntrar; }
    QPushButton *btnCancelar() const { return FCancelar; }

    // Tries to log in with what the form holds; accepts the form on success.
    void Entrar();

    // Makes T_Login show this form.
    static void Instalar();

private:
    QComboBox *FBase;
    QLineEdit *FUsuario;
    QLineEdit *FSenha;
    QPushButton *FEntrar;
    QPushButton *FCancelar;
};
