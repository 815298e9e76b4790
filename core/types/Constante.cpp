#include "core/types/Constante.h"

#include <QDir>
#include <QMutex>
#include <QStandardPaths>

namespace {

QMutex gConstanteMutex;

QString withDelimiter(QString path)
{
    if (!path.isEmpty() && !path.endsWith(u'/'))
        path += u'/';
    return path;
}

QString defaultPathSistema()
{
    const QString fromEnv = qEnvironmentVariable("KELVOR_DIR");
    if (!fromEnv.trimmed().isEmpty())
        return withDelimiter(QDir::cleanPath(fromEnv.trimmed()));
    QString base = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    if (base.isEmpty())
        base = QDir::homePath();
    return withDelimiter(base + QStringLiteral("/KELVOR"));
}

QString &pathSistemaSlot()
{
    static QString path = defaultPathSistema();
    return path;
}

QString &mascaraSlot()
{
    static QString mask = QStringLiteral(",0.00");
    return mask;
}

} // namespace

const QString &PathSistema()
{
    QMutexLocker lock(&gConstanteMutex);
    return pathSistemaSlot();
}

void SetPathSistema(const QString &pPath)
{
    QMutexLocker lock(&gConstanteMutex);
    pathSistemaSlot() = withDelimiter(QDir::cleanPath(pPath));
}

QString ArquivoLogExcecao()
{
    return PathSistema() + QStringLiteral("kelvor.log");
}

QString ArquivoPesquisaIni()
{
    return PathSistema() + QStringLiteral("PESQUISA.INI");
}

QString MascaraValor()
{
    QMutexLocker lock(&gConstanteMutex);
    return mascaraSlot();
}

void SetMascaraValor(const QString &pMascara)
{
    QMutexLocker lock(&gConstanteMutex);
    mascaraSlot() = pMascara;
}
