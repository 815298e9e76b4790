#pragma once
// The login form, a plain dialog for every layout until the classic and
// dashboard login screens arrive. The user picks a base of "Kelvor.ini" and
// logs in by user name and password or by access code (the switch button
// changes the mode). What is typed is upper-cased, as every login field
// does. A refused login shows its message, clears the fields and keeps the
// form open; "Cancelar" gives up. The last base and mode are remembered in
// "PESQUISA.INI".

#include "access/T_Login.h"

#include <QDialog>

class QComboBox;
class QLineEdit;
class QPushButton;
class QWidget;

class TfLogin : public QDialog
{
public:
    explicit TfLogin(QWidget *parent = nullptr);

    QComboBox *cbBase() const { return FBase; }
    QLineEdit *edUsuario() const { return FUsuario; }
    QLineEdit *edSenha() const { return FSenha; }
    QLineEdit *edCodigo() const { return FCodigo; }
    QPushButton *btnConfirmar() const { return FConfirmar; }
    QPushButton *btnCancelar() const { return FCancelar; }
    QPushButton *btnLoginChange() const { return FLoginChange; }

    TLoginTipo vLoginTipo = TLoginTipo::LgnTabela;
    bool vCarregaCores = true;

    bool ModoCodigo() const;
    void SetModoCodigo(bool pModoCodigo);

    // Logs in with what the form holds; accepts the form on success.
    void Confirmar();

    // Makes the login step show this form in every layout.
    static void Instalar();

    static QString MensagemUsuarioInvalido() { return QStringLiteral("Usuário e senha inválido, ou usuário inativo !"); }
    static QString MensagemCodigoInvalido() { return QStringLiteral("Código inválido, ou usuário inativo !"); }

protected:
    void showEvent(QShowEvent *event) override;
    void done(int r) override;

private:
    QComboBox *FBase;
    QWidget *FPainelUsuario;
    QWidget *FPainelCodigo;
    QLineEdit *FUsuario;
    QLineEdit *FSenha;
    QLineEdit *FCodigo;
    QPushButton *FLoginChange;
    QPushButton *FConfirmar;
    QPushButton *FCancelar;
    bool FMostrado = false;
};
