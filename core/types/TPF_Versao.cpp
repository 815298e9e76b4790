#include "core/types/TPF_Versao.h"

#include "core/types/Exceptions.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QMutex>
#include <QProcess>

#ifndef QS_VERSAO_MAJOR
#define QS_VERSAO_MAJOR 1
#endif
#ifndef QS_VERSAO_MINOR
#define QS_VERSAO_MINOR 0
#endif
#ifndef QS_VERSAO_RELEASE
#define QS_VERSAO_RELEASE 0
#endif
#ifndef QS_VERSAO_BUILD
#define QS_VERSAO_BUILD 0
#endif

namespace {

QMutex gVersaoLock;
TVersaoSistema gVersao;
TVersaoExtendido gVersaoTexto;

QString versaoNormalised(const QString &path)
{
    return path.trimmed().toUpper();
}

bool versaoIsCurrent(const QString &pFileName)
{
    return versaoNormalised(pFileName) == versaoNormalised(TPF_Versao::CurrentExecutable());
}

TVersaoSistema builtInVersion()
{
    TVersaoSistema v;
    v.MajorVersion = QS_VERSAO_MAJOR;
    v.MinorVersion = QS_VERSAO_MINOR;
    v.Release = QS_VERSAO_RELEASE;
    v.Build = QS_VERSAO_BUILD;
    return v;
}

TVersaoExtendido builtInTexts()
{
    TVersaoExtendido t;
    t.CompanyName = QStringLiteral("Kelvor Sistemas");
    t.FileDescription = QStringLiteral("Quillon Server");
    t.FileVersion = TPF_Versao::GetVersion(builtInVersion());
    t.InternalName = QString::number(TPF_Versao::CodigoSistema(TTipoModuloSistemaTipo::TpMdlSis_QuillonServer));
    t.LegalCopyright = QStringLiteral("KelvorGenerico"); // the generic build of the family
    t.OriginalFilename = QStringLiteral("quillon-server");
    t.ProductName = QStringLiteral("Quillon Server");
    t.ProductVersion = t.FileVersion;
    return t;
}

QString runAapt(const QString &pAaptPath, const QString &pApkPath)
{
    QProcess p;
    p.start(pAaptPath, {QStringLiteral("dump"), QStringLiteral("badging"), pApkPath});
    if (!p.waitForFinished(-1))
        return QString();
    return QString::fromUtf8(p.readAllStandardOutput());
}

} // namespace

QString TPF_Versao::CurrentExecutable()
{
    const QString self = QFileInfo(QStringLiteral("/proc/self/exe")).canonicalFilePath();
    if (!self.isEmpty())
        return self;
    return QCoreApplication::instance() ? QCoreApplication::applicationFilePath() : QString();
}

TVersaoSistema TPF_Versao::GetEXEVersion(const QString &pFileName)
{
    {
        QMutexLocker lock(&gVersaoLock);
        if (gVersao.Cached && versaoIsCurrent(pFileName))
            return gVersao;
    }
    if (!QFileInfo::exists(pFileName))
        throw TExceptionValidacao(QStringLiteral("Arquivo não existe"));
    if (versaoIsCurrent(pFileName))
        return builtInVersion();
    return TVersaoSistema(); // no version resource
}

TVersaoExtendido TPF_Versao::GetEXEVersionInformation(const QString &pFileName)
{
    {
        QMutexLocker lock(&gVersaoLock);
        if (gVersaoTexto.Cached && versaoIsCurrent(pFileName))
            return gVersaoTexto;
    }
    if (versaoIsCurrent(pFileName))
        return builtInTexts();
    throw TExceptionErroInterno(
        QStringLiteral("O arquivo \"%1\" não possui informações de versão!").arg(pFileName));
}

TVersaoSistema TPF_Versao::GetCurrentVersion()
{
    QMutexLocker lock(&gVersaoLock);
    if (!gVersao.Cached) {
        gVersao = builtInVersion();
        gVersao.Cached = true;
    }
    return gVersao;
}

TVersaoExtendido TPF_Versao::GetCurrentVersionInformation()
{
    QMutexLocker lock(&gVersaoLock);
    if (!gVersaoTexto.Cached) {
        gVersaoTexto = builtInTexts();
        gVersaoTexto.Cached = true;
    }
    return gVersaoTexto;
}

QString TPF_Versao::GetVersion(const TVersaoSistema &pVersion)
{
    return QStringLiteral("%1.%2.%3.%4")
        .arg(pVersion.MajorVersion)
        .arg(pVersion.MinorVersion)
        .arg(pVersion.Release)
        .arg(pVersion.Build);
}

bool TPF_Versao::IsCurrentInternalName(TTipoModuloSistemaTipo pSistema)
{
    QString digits;
    for (QChar c : GetCurrentVersionInformation().InternalName)
        if (c.isDigit())
            digits += c;
    bool ok = false;
    const int code = digits.toInt(&ok);
    return ok && code != 0 && code == CodigoSistema(pSistema);
}

QString TPF_Versao::ValorAPK(const QString &pSaida, const QString &pChave)
{
    const int at = pSaida.indexOf(pChave);
    if (at < 0)
        return QString();
    const int start = at + int(pChave.size()) + 2; // skip the key and "='"
    const int end = pSaida.indexOf(u'\'', start);
    return end < 0 ? pSaida.mid(start) : pSaida.mid(start, end - start);
}

QString TPF_Versao::GetAPKVersionCode(const QString &pAaptPath, const QString &pApkPath)
{
    return ValorAPK(runAapt(pAaptPath, pApkPath), QStringLiteral("versionCode"));
}

QString TPF_Versao::GetAPKVersionName(const QString &pAaptPath, const QString &pApkPath)
{
    return ValorAPK(runAapt(pAaptPath, pApkPath), QStringLiteral("versionName"));
}

int TPF_Versao::CodigoSistema(TTipoModuloSistemaTipo pSistema)
{
    switch (pSistema) {
    case TTipoModuloSistemaTipo::TpMdlSis_QuillonServer:
        return 2801;
    case TTipoModuloSistemaTipo::TpMdlSis_PDV:
        return 201;
    default:
        return 0;
    }
}

QString TPF_Versao::NomeSistema(TTipoModuloSistemaTipo pSistema)
{
    switch (pSistema) {
    case TTipoModuloSistemaTipo::TpMdlSis_QuillonServer:
        return QStringLiteral("Quillon Server");
    case TTipoModuloSistemaTipo::TpMdlSis_PDV:
        return QStringLiteral("PDV");
    case TTipoModuloSistemaTipo::TpMdlSis_Retaguarda:
        return QStringLiteral("Retaguarda");
    default:
        return QString();
    }
}
