#include "core/util/TPF_GeralImpressao.h"

#include "core/types/Exceptions.h"

#include <QFileInfo>
#include <QProcess>

#include <mutex>

namespace {
std::mutex gImpressaoMutex;
QString gImpressaoComando = QStringLiteral("lp");
} // namespace

void TPF_GeralImpressao::SetComandoImpressao(const QString &pPrograma)
{
    std::lock_guard lock(gImpressaoMutex);
    gImpressaoComando = pPrograma;
}

QString TPF_GeralImpressao::ComandoImpressao()
{
    std::lock_guard lock(gImpressaoMutex);
    return gImpressaoComando;
}

void TPF_GeralImpressao::PrintPDF(const QString &AFileName, const QString &APrinterName)
{
    const QFileInfo arquivo(AFileName);
    if (!arquivo.isFile())
        throw TExceptionRecursoNaoDisponivel(
            QStringLiteral("Arquivo PDF não encontrado: \"%1\"").arg(AFileName));

    QStringList args;
    if (!APrinterName.trimmed().isEmpty())
        args << QStringLiteral("-d") << APrinterName.trimmed();
    // An absolute path never starts with "-", so lp cannot take it for an option.
    args << arquivo.absoluteFilePath();

    QProcess lp;
    lp.start(ComandoImpressao(), args);
    const bool iniciou = lp.waitForStarted();
    if (iniciou)
        lp.waitForFinished(-1);
    if (!iniciou || lp.exitStatus() != QProcess::NormalExit || lp.exitCode() != 0) {
        QString motivo = QString::fromLocal8Bit(lp.readAllStandardError()).trimmed();
        if (motivo.isEmpty())
            motivo = lp.errorString();
        throw TExceptionRecursoNaoDisponivel(
            QStringLiteral("Falha ao imprimir \"%1\" na impressora \"%2\": %3")
                .arg(arquivo.fileName(), APrinterName, motivo));
    }
}
