#pragma once
// What the classic login form (Tf_Login) and the dashboard one
// (Tf_LoginDashboard2) have in common: their controls carry the same names
// and run the same handlers, so the behaviour lives here and each form adds
// its layout (.ui) and looks.
//
// The user logs in by name and password or by access code into one of the
// bases of "Kelvor.ini"; "Lembrar Senha" saves the remembered login, which
// the next opening uses without showing the fields; "Esqueci minha senha"
// leads through the three recovery pages (search and e-mail, code, new
// password). "X" closes with 7. The last mode and base are remembered in
// "PESQUISA.INI".
//
// A user name and password given as the first two positional arguments of
// the program log in at once (launchers use it); note that other local users
// can read a process's arguments.

#include "access/T_Login.h"

#include <QDialog>
#include <QUrl>

#include <functional>

class QComboBox;
class QLabel;
class QLineEdit;
class QWidget;
class T_RecuperaSenha;
class TRzPageControl;

class TfLoginBase : public QDialog
{
public:
    ~TfLoginBase() override;

    TLoginTipo vLoginTipo = TLoginTipo::LgnTabela;
    bool vCarregaCores = true;
    // The base the user logged into (-1 until then).
    int FIndexBase = -1;

    bool Dashboard() const { return FDashboard; }
    bool ModoCodigo() const;
    // Puts the form in a mode without the switch's clearing (the login step).
    void SetModoCodigo(bool pModoCodigo);

    // Handlers, named as the forms name them.
    void Btn_ConfirmarClick();
    void Btn_CancelarClick();
    void LoginChangeClick();
    void EsqueciSenhaClick();
    void Btn_ConfirmarRecuperacaoClick();
    void Lbl_ReenviarClick();
    void Btn_ConfirmarCodigoRecuperacaoClick();
    void Btn_ConfirmaNovaSenhaClick();
    void VoltarLoginClick();
    void Chk_LembrarSenhaClick();
    void LinksClick(QObject *Sender);
    void CmbBox_BaseDadosExit();
    void setLoginChangeCaption(const QString &pCaption);

    // The toggle's caption: the icon font's toggle glyphs (U+F205 on, U+F204
    // off), or check-box characters where the icon font is not installed.
    static QString GlifoLembrar(bool pMarcado);
    static bool FonteIcones();
    bool LabelCheckMarcado() const;
    void LabelCheckMarcar(bool pMarcado);

    T_RecuperaSenha *RecuperaSenha() const { return FRecuperaSenha; }
    // Finds a control by its name (tests, the scripted run).
    template <class T>
    T *Controle(const char *pNome) const
    {
        return findChild<T *>(QString::fromLatin1(pNome));
    }

    static constexpr int MsgLoginAutomatico = 1324;
    static QString MensagemUsuarioInvalido() { return QStringLiteral("Usuário e senha inválido, ou usuário inativo !"); }
    static QString MensagemCodigoInvalido() { return QStringLiteral("Código inválido, ou usuário inativo !"); }

    // The program's positional arguments (options beginning with "-" are
    // not counted); tests replace it.
    static std::function<QStringList()> Argumentos;
    // Opens a web address in the default browser; tests replace it.
    static std::function<void(const QUrl &)> AbrirLink;
    // Makes the login step show the classic or the dashboard form.
    static void Instalar();
    // The web address of link icon pIndice (1..5): settings KELVOR_LINK_1..5.
    static QUrl EnderecoLink(int pIndice);

protected:
    TfLoginBase(QWidget *parent, bool pDashboard);
    // Wires the named controls; the subclass calls it after its setupUi.
    void Inicializar();
    virtual void Estilizar() {}

    void showEvent(QShowEvent *event) override;
    bool event(QEvent *event) override;
    void done(int r) override;

    QLineEdit *FNome = nullptr;
    QLineEdit *FSenha = nullptr;
    QLineEdit *FCodigo = nullptr;
    QComboBox *FBase = nullptr;
    TRzPageControl *FPaginas = nullptr;

private:
    void FormKeyDown(QObject *Sender, quint16 &Key, Qt::KeyboardModifiers Shift);
    void LoginAutomatico();
    void LoginPorArgumentos();
    void EnviarCodigo(QWidget *pIndicador);
    void IndicadoresEnvio(bool pVisivel);
    void MostrarPagina(const char *pPagina, QLineEdit *pFoco);
    void FocarLogin();
    void Protegido(const std::function<void()> &pAcao);
    QWidget *Widget(const char *pNome) const;
    void Ligar(const char *pNome, std::function<void()> pAcao);

    bool FDashboard;
    bool FMostrado = false;
    T_RecuperaSenha *FRecuperaSenha = nullptr;
    QWidget *FIndicadorEnvio = nullptr;
};
