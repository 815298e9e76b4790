#pragma once
// "Cadastro de Perfil de Usuário": the profiles users can be bound to. Page
// "Consulta" searches them (code or name, several terms at once), page
// "Principal" shows and edits one. While a profile is being inserted or
// edited the search page and the other record buttons are locked and the
// screen cannot be closed.

#include <QVariant>
#include <QWidget>

#include <memory>

namespace Ui {
class TfCad_UsuarioPerfil;
}
class TAbsDataBase;
class TCad_UsuarioPerfil;
class TCns_UsuarioPerfil;

class TfCad_UsuarioPerfil : public QWidget
{
public:
    // pBase: the database of the profiles (the default database when null).
    explicit TfCad_UsuarioPerfil(QWidget *parent = nullptr, TAbsDataBase *pBase = nullptr);
    ~TfCad_UsuarioPerfil() override;

    TCad_UsuarioPerfil *Cadastro() const { return FCadastro.get(); }
    TCns_UsuarioPerfil *Consulta() const { return FConsulta.get(); }

    // Opens profile pID for another screen; refused while one is being
    // inserted or edited. pTipo is not used.
    void getRegistro(int pID, QVariant &pTipo);

    void Btn_NovoClick();
    void Btn_EditarClick();
    void Btn_ExcluirClick();
    void Btn_GravarClick();
    void Btn_CancelarClick();
    void Btn_PesquisarClick();
    void Btn_LimparPesquisaClick();
    bool FormCloseQuery() const;

    // Registers the screen by class name (menus, permission checks).
    static void Registrar();

protected:
    void closeEvent(QCloseEvent *e) override;

private:
    bool Editando() const;
    bool TemRegistroConsulta() const;
    void ModoEdicao(bool pEditando);
    void MostraPrincipal();
    void MostraConsulta();
    void PaginaMudou();
    void CarregaRegistro();
    void FormKeyDown(QObject *Sender, quint16 &Key, Qt::KeyboardModifiers Shift);

    std::unique_ptr<Ui::TfCad_UsuarioPerfil> ui;
    std::unique_ptr<TCad_UsuarioPerfil> FCadastro;
    std::unique_ptr<TCns_UsuarioPerfil> FConsulta;
    // The terms of the last search: a search with the box emptied repeats them.
    QString FUltimaPesquisa;
};
