#pragma once
// The logged-in user's password change (classic layout): "Editar [F3]"
// opens the three password fields, "Gravar [F10]" checks the current
// password and the new-password rules and saves through the user
// controller, "Cancelar [F9]" gives up. Escape closes, but not while editing.

#include <QDialog>

#include <memory>

namespace Ui {
class TfCad_UsuarioSenha;
}
class TCad_Usuario;
class TAbsDataBase;

class TfCad_UsuarioSenha : public QDialog
{
public:
    // pBase: the database of the user (the default database when null).
    explicit TfCad_UsuarioSenha(QWidget *parent = nullptr, TAbsDataBase *pBase = nullptr);
    ~TfCad_UsuarioSenha() override;

    TCad_Usuario *Usuario() const { return FUsuario.get(); }

    void Btn_EditarClick();
    void Btn_GravarClick();
    void Btn_CancelarClick();
    bool FormCloseQuery() const;

    // Registers the screen by class name (menus, permission checks).
    static void Registrar();

protected:
    void closeEvent(QCloseEvent *e) override;
    void reject() override;

private:
    void HabilitaForm(bool pEnabled);
    void LimpaEdits();
    void CarregaUsuario();
    void FormKeyDown(QObject *Sender, quint16 &Key, Qt::KeyboardModifiers Shift);

    std::unique_ptr<Ui::TfCad_UsuarioSenha> ui;
    std::unique_ptr<TCad_Usuario> FUsuario;
};
