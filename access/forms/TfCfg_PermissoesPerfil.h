#pragma once
// "Configuração de Permissões do Perfil de Usuário": the rights of one
// profile on the permission tree and the users bound to it. Saving a
// profile applies it again to every bound user (inactive ones too), so all
// of them hold the profile's rights; a user removed from it keeps the rights
// he had. Long steps show the progress strip and lock the screen.

#include <QWidget>

#include <functional>
#include <memory>

namespace Ui {
class TfCfg_PermissoesPerfil;
}
class QTimer;
class QTreeWidget;
class TAbsDataBase;
class TCad_Usuario;
class TCad_UsuarioPerfil;
class TCad_UsuarioPerfilModulos;
class TCns_Usuario;
class TCns_UsuarioPerfil;
class TOtr_PermissoesPerfil;
class TOtr_CopiaPermissoesPerfil;
class TfOtr_ImportarPermissao;
enum class TSysPermicao : int;

class TfCfg_PermissoesPerfil : public QWidget
{
public:
    explicit TfCfg_PermissoesPerfil(QWidget *parent = nullptr, TAbsDataBase *pBase = nullptr);
    ~TfCfg_PermissoesPerfil() override;

    TCad_UsuarioPerfil *Cadastro() const { return FCad_UsuarioPerfil.get(); }
    TCns_UsuarioPerfil *Consulta() const { return FCns_UsuarioPerfil.get(); }
    TCns_Usuario *Usuarios() const { return FCns_Usuario.get(); }
    QTreeWidget *Arvore() const;
    QTimer *Timer() const { return FTimer; }

    void Btn_EditarClick();
    void Btn_GravarClick();
    void Btn_CancelarClick();
    void Btn_PesquisarClick();
    void Btn_LimparPesquisaClick();
    void CopiarDePerfil();
    void CopiarDeUsuario();
    void Btn_PermissoesPadraoClick();
    void Btn_AdicionarUsuarioClick();
    void Btn_RemoverUsuarioClick();
    void Legenda(TSysPermicao pPermissao);
    bool FormCloseQuery() const;

    static void Registrar();

protected:
    void closeEvent(QCloseEvent *e) override;
    void showEvent(QShowEvent *e) override;

private:
    bool Editando() const;
    bool TemRegistroConsulta() const;
    int IdConsulta() const;
    int IdPerfil() const;
    void ModoEdicao(bool pEditando);
    void PaginaMudou();
    void CarregaArvore();
    void ListaUsuarios(int pPerfilID);
    void GravaUsuarios(int pPerfilID);
    void VinculaUsuario(int pUsuarioID, const QVariant &pPerfil);
    void Copiar(const std::function<void()> &pCopia);
    // A copy into this profile, set up with the screen's records and progress strip.
    void CopiaParaPerfil(const std::function<void(TOtr_CopiaPermissoesPerfil &)> &pExecuta);
    void FormKeyDown(QObject *Sender, quint16 &Key, Qt::KeyboardModifiers Shift);

    std::unique_ptr<Ui::TfCfg_PermissoesPerfil> ui;
    std::unique_ptr<TCns_UsuarioPerfil> FCns_UsuarioPerfil;
    std::unique_ptr<TCad_UsuarioPerfil> FCad_UsuarioPerfil;
    TCad_UsuarioPerfilModulos *FCad_UsuarioPerfilModulos = nullptr; // child of FCad_UsuarioPerfil
    std::unique_ptr<TCns_Usuario> FCns_Usuario;
    std::unique_ptr<TCad_Usuario> FCad_Usuario;
    TOtr_PermissoesPerfil *FOtr_Permissoes = nullptr;
    TfOtr_ImportarPermissao *FImpPermissao = nullptr;
    QTimer *FTimer = nullptr;
    TAbsDataBase *FBase = nullptr;
    int FPerfilUsuarios = 0; // the profile whose users the page lists
};
