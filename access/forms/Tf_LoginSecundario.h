#pragma once
// The secondary login dialogs: another user confirms an action by name and
// password or by access code, and the session's logged user stays as it
// was. The classic dialog and the dashboard one (borderless, with a drop
// shadow) share this behaviour; Instalar makes them the runner of the
// secondary login, in the layout the session uses.

#include "access/T_LoginSecundario.h"
#include "core/types/Registros.h"

#include <QDialog>
#include <QPointer>

#include <functional>

class QAbstractButton;
class TFrm_TecladoTouch;
class TPF_FMXBindContext;
class QLabel;
class QLineEdit;
class QPushButton;
class QWidget;

class Tf_LoginSecundario : public QDialog
{
    Q_OBJECT
public:
    explicit Tf_LoginSecundario(QWidget *parent = nullptr);

    // The authorising user (database mode), after an accepted run.
    int FIDUsuario = 0;
    // True: checked against SYS_USUARIO; false: against the three below.
    bool FLoginBaseDados = true;
    QString FUsuario;
    QString FSenha;
    QString FCodigo;

    QLineEdit *Ed_Nome;
    QLineEdit *Ed_Senha;
    QLineEdit *Ed_Codigo;
    QWidget *Pnl_Usuario;
    QWidget *Pnl_Codigo;
    QPushButton *Btn_Confirmar;
    QPushButton *Btn_Cancelar;
    QAbstractButton *Btn_LoginChange;
    QLabel *Lbl_Permissao;

    TLayoutLoginSecundario Layout() const { return FLayout; }
    bool Dashboard() const { return FLayout == TLayoutLoginSecundario::Dashboard; }
    bool ModoCodigo() const;
    void SetModoCodigo(bool pModoCodigo);
    void LoginChangeClick();
    void Btn_ConfirmarClick();
    void Btn_CancelarClick();

    // The three runs in the layout of the session.
    static int ExecutarUsuario(const QString &pCaption, const QString &pUsuario);
    static bool ExecutarCredenciais(const QString &pCaption, const QString &pUsuarioRequerido,
                                    const QString &pSenhaRequerida, const QString &pCodigoRequerido);
    static int ExecutarModulo(const TSysModulo &pModulo, const QString &pCaption, const QString &pUsuario);
    // How a prepared dialog is shown (modal; tests script it).
    static std::function<int(Tf_LoginSecundario &)> &Mostrar();
    // The dialog of a layout while one is open (null otherwise).
    static Tf_LoginSecundario *Aberto(TLayoutLoginSecundario pLayout);
    // Makes these dialogs the runner of the secondary login.
    static void Instalar();

protected:
    Tf_LoginSecundario(QWidget *parent, TLayoutLoginSecundario pLayout);
    // The touch layout's opening: the remembered mode, or the name and
    // password given on the command line, confirmed at once.
    virtual void AbrirTouch() {}
    void showEvent(QShowEvent *event) override;
    bool eventFilter(QObject *pObjeto, QEvent *pEvento) override;

private:
    enum class TRun { Usuario, Credenciais, Modulo };
    // Creates the layout's dialog, runs it, frees it; 0 when the layout's
    // dialog is already open.
    static int Rodar(TRun pRun, const QString &pCaption, const QString &pUsuario, const QString &pSenha,
                     const QString &pCodigo, const TSysModulo *pModulo);
    void Preparar(TRun pRun, const QString &pCaption, const QString &pUsuario, const QString &pSenha,
                  const QString &pCodigo, const TSysModulo *pModulo);
    void Recusar();
    QString LegendaTroca(bool pModoCodigo) const;
    bool ModoCodigoPermitido() const;
    void Montar();

    TLayoutLoginSecundario FLayout;
    bool FConfirmando = false;
};

class Tf_LoginSecundarioDashboard2 : public Tf_LoginSecundario
{
    Q_OBJECT
public:
    explicit Tf_LoginSecundarioDashboard2(QWidget *parent = nullptr);
};

// The touch layout: the on-screen keyboard under the fields, switched by
// the touch binding (letters for name and password, the pad for the code).
// Cancelling first lets the remote update swap pending program files.
class Tf_LoginSecundarioFMX : public Tf_LoginSecundario
{
    Q_OBJECT
public:
    explicit Tf_LoginSecundarioFMX(QWidget *parent = nullptr);
    TFrm_TecladoTouch *Frm_Teclado;
    TPF_FMXBindContext *FBindContext;

protected:
    void AbrirTouch() override;
};
