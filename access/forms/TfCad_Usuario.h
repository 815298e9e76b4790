#pragma once
// "Cadastro de Usuário": the registry of users. Page "Consulta" searches
// them through an advanced and a simplified panel (one open at a time, the
// choice remembered per machine); page "Principal" shows and edits one. A
// new user's password is checked here before the record controller hashes
// it; access codes are generated here and reach the database only as their
// hash, so a badge is printed while the plain code is known (or after the
// operator types it again).

#include <QHash>
#include <QVariant>
#include <QWidget>

#include <functional>
#include <memory>

namespace Ui {
class TfCad_Usuario;
}
class QLabel;
class QLineEdit;
class TAbsDataBase;
class TCad_Usuario;
class TCns_Usuario;

class TfCad_Usuario : public QWidget
{
public:
    explicit TfCad_Usuario(QWidget *parent = nullptr, TAbsDataBase *pBase = nullptr);
    ~TfCad_Usuario() override;

    TCad_Usuario *Cadastro() const { return FCadastro.get(); }
    TCns_Usuario *Consulta() const { return FConsulta.get(); }

    // Opens user pID for another screen; refused while one is being
    // inserted or edited. pTipo is not used.
    void getRegistro(int pID, QVariant &pTipo);

    void Btn_NovoClick();
    void Btn_EditarClick();
    void Btn_ExcluirClick();
    void Btn_GravarClick();
    void Btn_CancelarClick();
    void Btn_PesquisarClick();
    void Btn_PesquisarSimplificadaClick();
    void Btn_LimparPesquisaClick();
    void Btn_ResetarSenhaClick();
    void Btn_GerarCodigoClick();
    void Btn_GerarCrachaClick();
    // Hidden on the screen: new codes for every active user, then badges.
    void Btn_RegTodosCrachasClick();
    bool FormCloseQuery() const;

    // The badge of one user with its plain code (the badge report);
    // replaceable.
    using TImprimeCracha = std::function<void(int pUsuario, const QString &pCodigo)>;
    static TImprimeCracha &ImprimeCracha();
    // Asks the operator for the code behind a stored hash; an empty text
    // when cancelled. Replaceable.
    using TConfirmaCodigo = std::function<QString(const QString &pHash)>;
    static TConfirmaCodigo &ConfirmaCodigo();
    // The badges of all active users with their new codes; replaceable.
    using TImprimeTodos = std::function<void(const QHash<int, QString> &pCodigos)>;
    static TImprimeTodos &ImprimeTodos();
    // The password a reset gives (six digits): the setting
    // KELVOR_SENHA_RESET, by default the delivered 580264.
    static QString SenhaReset();
    // Decimal digits of a new GUID: a fresh access code.
    static QString NovoCodigo();

    static void Registrar();

protected:
    void closeEvent(QCloseEvent *e) override;
    void showEvent(QShowEvent *e) override;
    void resizeEvent(QResizeEvent *e) override;

private:
    bool Editando() const;
    bool Inserindo() const;
    bool TemRegistroConsulta() const;
    void ModoEdicao(bool pEditando);
    void MostraPrincipal();
    void PaginaMudou();
    void CarregaRegistro();
    void TipoMudou();
    void ConfirmacaoSaiu();
    void ConsultaFuncionario(QLineEdit *pEdit);
    void ConsultaPerfil(QLineEdit *pEdit);
    void LookupSaiu(QLineEdit *pEdit, QLabel *pLabel, const QString &pTabela, const QString &pCampo);
    void AplicaModoConsulta();
    void PainelMudou(bool pAvancadaAberta);
    QString CodigoCarregado() const { return FCodigoCarregado; }
    void FormKeyDown(QObject *Sender, quint16 &Key, Qt::KeyboardModifiers Shift);

    std::unique_ptr<Ui::TfCad_Usuario> ui;
    std::unique_ptr<TCad_Usuario> FCadastro;
    std::unique_ptr<TCns_Usuario> FConsulta;
    TAbsDataBase *FBase = nullptr;
    // NEW_CODIGO_VALIDACAO as loaded: a different value is a plain new code.
    QString FCodigoCarregado;
    bool FAjustandoPaineis = false;
};
