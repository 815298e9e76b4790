#include "ui/forms/TfOtr_SQLDML.h"
#include "ui_TfOtr_SQLDML.h"

#include "core/data/TOtr_SQLDML.h"
#include "core/data/TAbsDtSrc.h"
#include "core/shell/TOtr_SysScriptLog.h"
#include "core/types/Exceptions.h"
#include "core/types/TDadosGerais.h"
#include "platform/dataset/TField.h"
#include "ui/TFormClass.h"
#include "ui/TPF_Interface.h"
#include "ui/TPF_Mensagem.h"
#include "ui/dialogs/TDialogosArquivo.h"
#include "ui/forms/TEscritorCSV.h"

#include <QCloseEvent>
#include <QFontDatabase>

const char *const TfOtr_SQLDML::ClasseForm = "TfOtr_SQLDML";
std::function<bool()> TfOtr_SQLDML::PermissaoAdministrador;

namespace {

// "Courier New" where installed, else the system's fixed-pitch font.
QFont fonteMemo(const QFont &pBase)
{
    QFont f = pBase;
    f.setFamily(QStringLiteral("Courier New"));
    f.setStyleHint(QFont::TypeWriter);
    if (!QFontInfo(f).fixedPitch())
        f.setFamily(QFontDatabase::systemFont(QFontDatabase::FixedFont).family());
    f.setFixedPitch(true);
    return f;
}

} // namespace

QPointer<TfOtr_SQLDML> &TfOtr_SQLDML::Instancia()
{
    static QPointer<TfOtr_SQLDML> instancia;
    return instancia;
}

bool TfOtr_SQLDML::PodeAbrir()
{
    const TUsuarioVO *usuario = TDadosGerais::Exists() ? TDadosGerais::Instance()->UsuarioAtual() : nullptr;
    if (usuario && usuario->ID != 0 && usuario->Tipo == TUsuarioTipo::UsTp_Administrador)
        return true;
    return PermissaoAdministrador && PermissaoAdministrador();
}

void TfOtr_SQLDML::Registrar()
{
    TRegistroForms::Registrar(QString::fromLatin1(ClasseForm), []() -> QWidget * {
        if (!PodeAbrir()) {
            TPF_Mensagem::Aviso(QStringLiteral("ACESSO RESTRITO!"));
            return nullptr;
        }
        return new TfOtr_SQLDML();
    });
}

TfOtr_SQLDML::TfOtr_SQLDML(QWidget *parent, TAbsDataBase *pBase) : QWidget(parent), ui(new Ui::TfOtr_SQLDML)
{
    ui->setupUi(this);
    setAttribute(Qt::WA_DeleteOnClose);
    ui->Mm_SQLText->setFont(fonteMemo(ui->Mm_SQLText->font()));
    ui->Splitter1->setSizes({177, 300});
    ui->Splitter1->setStretchFactor(1, 1);

    fSQLDMLotr = TBase::Criar<TOtr_SQLDML>(this, pBase);
    FSysScript = TBase::Criar<TOtr_SysScriptLog>(this, pBase);
    fSQLDMLotr->GravarLog = [this](const QString &pScript) { GravarScript(pScript); };
    ui->DBGrid->SetDataSource(fSQLDMLotr->DtSrc());

    ui->Btn_Abrir->OnClick = [this](QObject *) { Btn_AbrirClick(); };
    ui->Btn_Execute->OnClick = [this](QObject *) { Btn_ExecuteClick(); };
    ui->Btn_commit->OnClick = [this](QObject *) { Btn_commitClick(); };
    ui->Btn_Rollback->OnClick = [this](QObject *) { Btn_RollbackClick(); };
    ui->Btn_Salvar->OnClick = [this](QObject *) { Btn_SalvarClick(); };
    TPF_Interface::SetCloseQuery(this, [this] { return FormCloseQuery(); });
    Instancia() = this;
}

TfOtr_SQLDML::~TfOtr_SQLDML()
{
    if (Instancia() == this)
        Instancia() = nullptr;
}

void TfOtr_SQLDML::GravarScript(const QString &pScript)
{
    FSysScript->Incluir();
    FSysScript->Campo(QStringLiteral("SCRIPT"))->SetValue(pScript);
    FSysScript->Gravar();
    FSysScript->SendToDB();
}

void TfOtr_SQLDML::Btn_AbrirClick()
{
    const QString texto = ui->Mm_SQLText->Text();
    fSQLDMLotr->SQLTexto = texto;
    fSQLDMLotr->InsertLog(TPassoSQLDML::Abrir, texto);
    fSQLDMLotr->Abrir();
}

void TfOtr_SQLDML::Btn_ExecuteClick()
{
    const QString texto = ui->Mm_SQLText->Text();
    fSQLDMLotr->SQLTexto = texto;
    fSQLDMLotr->InsertLog(TPassoSQLDML::Executar, texto);
    fSQLDMLotr->Executar();
}

void TfOtr_SQLDML::Btn_commitClick()
{
    fSQLDMLotr->InsertLog(TPassoSQLDML::Commit);
    fSQLDMLotr->Commit();
}

void TfOtr_SQLDML::Btn_RollbackClick()
{
    fSQLDMLotr->InsertLog(TPassoSQLDML::Rollback);
    fSQLDMLotr->Rollback();
}

void TfOtr_SQLDML::Btn_SalvarClick()
{
    const QString arquivo = TDialogosArquivo::Salvar()(this, QStringLiteral("Salvar como..."),
                                                       QStringLiteral("Csv (*.csv)"), QStringLiteral(".csv"));
    if (arquivo.isEmpty())
        return;
    if (!TEscritorCSV::Gravar(*ui->DBGrid, arquivo))
        throw Exception(QStringLiteral("Falha ao exportar o grid!"));
}

bool TfOtr_SQLDML::FormCloseQuery()
{
    if (fSQLDMLotr->TransacaoAtiva()) {
        if (TPF_Mensagem::Confirmacao(QStringLiteral("Transação Ativa! Deseja realizar \"Commit\"?"), true))
            Btn_commitClick();
        else
            Btn_RollbackClick();
    }
    FFechamentoDecidido = true;
    return true;
}

void TfOtr_SQLDML::closeEvent(QCloseEvent *event)
{
    // The Escape key asks through the framework first; the window's own
    // close button asks here.
    // A commit or rollback that fails keeps the screen open, with the
    // transaction, so the user can decide again.
    try {
        if (!FFechamentoDecidido)
            FormCloseQuery();
    } catch (const std::exception &e) {
        event->ignore();
        TPF_Interface::ExceptionShow(this, e);
        return;
    }
    event->accept();
}
