#pragma once
// "Configuração de Permissões de Usuário": the rights of one user, its type
// and its profile binding, edited on the permission tree. A user bound to a
// profile is not edited here (the profile screen governs his rights); type
// "Administrador" grants every right. Long steps (missing rows, copies)
// show the progress strip and lock the screen while they run.

#include <QVariant>
#include <QWidget>

#include <memory>

namespace Ui {
class TfCfg_Permissoes;
}
class QTimer;
class QTreeWidget;
class TAbsDataBase;
class TCad_Usuario;
class TCad_UsuarioModulo;
class TCns_Usuario;
class TOtr_Permissoes;
class TfOtr_ImportarPermissao;
enum class TSysPermicao : int;

class TfCfg_Permissoes : public QWidget
{
public:
    // pBase: the database of the users (the default database when null).
    explicit TfCfg_Permissoes(QWidget *parent = nullptr, TAbsDataBase *pBase = nullptr);
    ~TfCfg_Permissoes() override;

    TCad_Usuario *Cadastro() const { return FCad_Usuario.get(); }
    TCad_UsuarioModulo *Modulos() const { return FCad_UsuarioModulo; }
    TCns_Usuario *Consulta() const { return FCns_Usuario.get(); }
    QTreeWidget *Arvore() const;
    // The filter timer: typing restarts it, its timeout reloads the tree.
    QTimer *Timer() const { return FTimer; }

    void Btn_EditarClick();
    void Btn_GravarClick();
    void Btn_CancelarClick();
    void Btn_PesquisarClick();
    void Btn_LimparPesquisaClick();
    void CopiarDeUsuario();
    void CopiarDePerfil();
    void Btn_PermissoesPadraoClick();
    void Btn_TrocarPerfilClick();
    void ConsultaPerfil();
    // The legend actions: every right shown takes that value.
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
    bool Administrador() const;
    void ModoEdicao(bool pEditando);
    void PaginaMudou();
    void CarregaRegistro(int pID);
    void CarregaArvore();
    void TipoMudou();
    void PerfilMudou();
    void Copiar(const std::function<void()> &pCopia);
    void FormKeyDown(QObject *Sender, quint16 &Key, Qt::KeyboardModifiers Shift);

    std::unique_ptr<Ui::TfCfg_Permissoes> ui;
    std::unique_ptr<TCns_Usuario> FCns_Usuario;
    std::unique_ptr<TCad_Usuario> FCad_Usuario;
    TCad_UsuarioModulo *FCad_UsuarioModulo = nullptr; // child of FCad_Usuario
    TOtr_Permissoes *FOtr_Permissoes = nullptr;
    TfOtr_ImportarPermissao *FImpPermissao = nullptr;
    QTimer *FTimer = nullptr;
    TAbsDataBase *FBase = nullptr;
};
