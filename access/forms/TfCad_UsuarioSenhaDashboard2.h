#pragma once
// The password change of the dashboard user settings: checks the current
// password and the new one, puts the new one into the caller's user
// controller and closes with OK (1); the caller saves. "Cancelar" closes
// with 2. Borderless, with the login form's drop shadow.

#include <QDialog>

#include <memory>

namespace Ui {
class TfCad_UsuarioSenhaDashboard2;
}
class TCad_Usuario;

class TfCad_UsuarioSenhaDashboard2 : public QDialog
{
public:
    TfCad_UsuarioSenhaDashboard2(QWidget *AOwner, TCad_Usuario *pUsuario);
    ~TfCad_UsuarioSenhaDashboard2() override;

    void RzButton1Click();
    void Btn_CancelarClick();

protected:
    void showEvent(QShowEvent *e) override;

private:
    std::unique_ptr<Ui::TfCad_UsuarioSenhaDashboard2> ui;
    TCad_Usuario *FUsuario;
};
