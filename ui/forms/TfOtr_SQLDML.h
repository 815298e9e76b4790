#pragma once
// The SQL statement tool "SQL DML": a memo for the text, buttons to open it
// as a query or execute it, to commit, roll back and save the grid as CSV.
// Every commit leaves a script-log row with the texts run since the last
// commit or rollback (also a commit chosen when the screen closes).
//
// The screen runs whatever SQL is typed, so it opens only for a logged
// administrator or after the super administrator's confirmation.

#include <QPointer>
#include <QWidget>

#include <functional>
#include <memory>

class TAbsDataBase;
class TOtr_SQLDML;
class TOtr_SysScriptLog;
class QCloseEvent;

namespace Ui {
class TfOtr_SQLDML;
}

class TfOtr_SQLDML : public QWidget
{
public:
    // pBase: the database (empty: the thread's default database).
    explicit TfOtr_SQLDML(QWidget *parent = nullptr, TAbsDataBase *pBase = nullptr);
    ~TfOtr_SQLDML() override;

    static const char *const ClasseForm; // "TfOtr_SQLDML"
    // Registers the screen; its factory builds it only for a user who may
    // use it (PodeAbrir), otherwise shows "ACESSO RESTRITO!" and builds nothing.
    static void Registrar();
    // A logged administrator, or a confirmation of the super administrator.
    static bool PodeAbrir();
    // The super administrator's confirmation; without one installed, only
    // administrators open the screen.
    static std::function<bool()> PermissaoAdministrador;
    // The open screen (empty when none).
    static QPointer<TfOtr_SQLDML> &Instancia();

    TOtr_SQLDML *Controlador() const { return fSQLDMLotr; }
    TOtr_SysScriptLog *ScriptLog() const { return FSysScript; }

    void Btn_AbrirClick();
    void Btn_ExecuteClick();
    void Btn_commitClick();
    void Btn_RollbackClick();
    // "Falha ao exportar o grid!" when the file cannot be written.
    void Btn_SalvarClick();
    // With an open transaction asks whether to commit (Yes, with its log
    // row) or roll back; the screen always closes.
    bool FormCloseQuery();

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    void GravarScript(const QString &pScript);

    std::unique_ptr<Ui::TfOtr_SQLDML> ui;
    TOtr_SysScriptLog *FSysScript = nullptr;
    TOtr_SQLDML *fSQLDMLotr = nullptr;
    bool FFechamentoDecidido = false;
};
