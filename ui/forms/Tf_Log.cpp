#include "ui/forms/Tf_Log.h"
#include "ui_Tf_Log.h"

#include "core/types/Exceptions.h"
#include "ui/TPF_Interface.h"
#include "ui/dialogs/TDialogosArquivo.h"
#include "ui/forms/T_PrinterFactory.h"

#include <QSaveFile>
#include <QScopeGuard>
#include <QWidget>

std::function<QDateTime()> Tf_Log::Relogio;

Tf_Log::Tf_Log(QObject *AOwner, const QString &pMensagem)
    : QDialog(qobject_cast<QWidget *>(AOwner)), ui(new Ui::Tf_Log)
{
    ui->setupUi(this);
    setWindowFlag(Qt::WindowStaysOnTopHint, true);
    setAttribute(Qt::WA_DeleteOnClose);
    ui->Mm_Log->SetText(pMensagem);
    ui->Btn_Salvar->OnClick = [this](QObject *) { Btn_SalvarClick(); };
    ui->Btn_Imprimir->OnClick = [this](QObject *) { Btn_ImprimirClick(); };
    ui->Btn_Sair->OnClick = [this](QObject *) { close(); };
    // Enter must not close the window through a default button.
    for (QPushButton *b : {static_cast<QPushButton *>(ui->Btn_Salvar), static_cast<QPushButton *>(ui->Btn_Imprimir),
                           static_cast<QPushButton *>(ui->Btn_Sair)})
        b->setAutoDefault(false);
}

Tf_Log::~Tf_Log() = default;

QString Tf_Log::Texto() const
{
    return ui->Mm_Log->Text();
}

void Tf_Log::ShowError(QObject *, const std::exception *E, const QString &pMensagem)
{
    const QDateTime agora = Relogio ? Relogio() : QDateTime::currentDateTime();
    QStringList linhas;
    linhas << QStringLiteral("Data/Hora: ") + agora.toString(QStringLiteral("dd/MM/yyyy hh:mm:ss"));
    if (E) {
        linhas << QStringLiteral("Ocorreu o seguinte erro: ") + ExceptionClassName(*E);
        linhas << ExceptionMessage(*E);
    }
    if (!pMensagem.isEmpty())
        linhas << pMensagem;
    linhas << QString(70, QLatin1Char('-'));
    for (const QString &l : std::as_const(linhas))
        ui->Mm_Log->appendPlainText(l);
    ++FNroErros;
}

void Tf_Log::ShowResume(QObject *, const QString &) {}

TAbsErrorEvent Tf_Log::EventoErro()
{
    QPointer<Tf_Log> janela(this);
    return [janela](QObject *pSender, const std::exception &E, const QString &pMensagem) {
        if (janela)
            janela->ShowError(pSender, &E, pMensagem);
    };
}

void Tf_Log::ShowLog(const QString &pLog, QObject *pParent)
{
    auto *janela = new Tf_Log(pParent, pLog);
    QPointer<Tf_Log> guarda(janela);
    const auto libera = qScopeGuard([&guarda] { delete guarda.data(); });
    janela->exec();
}

void Tf_Log::showEvent(QShowEvent *event)
{
    if (!FPreparada) {
        FPreparada = true;
        TPF_Interface::SetupInterface(this);
        if (QWidget *tela = parentWidget() ? parentWidget()->window() : nullptr; tela && tela->isVisible())
            move(tela->geometry().center() - rect().center());
    }
    QDialog::showEvent(event);
}

void Tf_Log::Btn_SalvarClick()
{
    const QString arquivo = TDialogosArquivo::Salvar()(this, QStringLiteral("Selecione o local aonde sera salvo o log"),
                                                       QStringLiteral("Arquivo Log (*.log)"), QStringLiteral(".log"));
    if (arquivo.isEmpty())
        return;
    QSaveFile f(arquivo);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Text)
        || f.write((Texto() + QLatin1Char('\n')).toUtf8()) < 0 || !f.commit())
        throw Exception(QStringLiteral("Não foi possível gravar o arquivo \"%1\": %2").arg(arquivo, f.errorString()));
}

void Tf_Log::Btn_ImprimirClick()
{
    std::unique_ptr<T_Printer> impressora = T_PrinterFactory::getPrinter(TPrinterModelo::TPrMd_RDPrint);
    impressora->SetPreview(true);
    impressora->Abrir();
    const QStringList linhas = Texto().split(QLatin1Char('\n'));
    for (int i = 0; i < linhas.size(); ++i)
        impressora->Imp(i + 1, 1, linhas.at(i));
    impressora->Fechar();
}
