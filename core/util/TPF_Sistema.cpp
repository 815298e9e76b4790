#include "core/util/TPF_Sistema.h"

#include "core/types/FormatSettings.h"
#include "core/types/TPF_Versao.h"
#include "platform/dataset/TField.h"

#include <QDir>
#include <QFileInfo>
#include <QHostAddress>
#include <QHostInfo>
#include <QLocale>
#include <QSysInfo>
#include <QUuid>

#include <pwd.h>
#include <unistd.h>

QString TPF_Sistema::GeNomeComputador()
{
    try {
        return QSysInfo::machineHostName().left(15);
    } catch (...) {
        return QString();
    }
}

QString TPF_Sistema::GetUsuarioWindows()
{
    struct passwd pwd;
    struct passwd *result = nullptr;
    char buffer[4096];
    if (getpwuid_r(geteuid(), &pwd, buffer, sizeof buffer, &result) == 0 && result)
        return QString::fromLocal8Bit(result->pw_name).left(256);
    return qEnvironmentVariable("USER").left(256);
}

QString TPF_Sistema::GetIP()
{
    const QHostInfo info = QHostInfo::fromName(QHostInfo::localHostName());
    for (const QHostAddress &address : info.addresses())
        if (address.protocol() == QAbstractSocket::IPv4Protocol)
            return address.toString();
    return QString();
}

QString TPF_Sistema::GetUID(bool pChaves)
{
    const QUuid uid = QUuid::createUuid();
    if (uid.isNull())
        return QString();
    return uid.toString(pChaves ? QUuid::WithBraces : QUuid::WithoutBraces).toUpper();
}

QString TPF_Sistema::GetTempDir()
{
    QString dir = QDir::tempPath();
    if (!dir.endsWith(u'/'))
        dir += u'/';
    return dir;
}

quint8 TPF_Sistema::getSistema()
{
    QString digits;
    for (QChar c : TPF_Versao::GetCurrentVersionInformation().InternalName)
        if (c.isDigit())
            digits += c;
    bool ok = false;
    const int code = digits.toInt(&ok);
    if (!ok || code == 0)
        return 255;
    for (int i = 0; i < 66; ++i)
        if (TPF_Versao::CodigoSistema(static_cast<TTipoModuloSistemaTipo>(i)) == code)
            return quint8(i);
    return 255;
}

QString TPF_Sistema::getNomeSistema()
{
    const quint8 sistema = getSistema();
    if (sistema == 255)
        return QFileInfo(TPF_Versao::CurrentExecutable()).completeBaseName();
    return TPF_Versao::NomeSistema(static_cast<TTipoModuloSistemaTipo>(sistema));
}

bool TPF_Sistema::SetFormatSettingPtBR()
{
    TConfiguracaoFormato &fs = FormatSettings();
    fs.DecimalSeparator = u',';
    fs.ThousandSeparator = u'.';
    fs.DateSeparator = u'/';
    fs.ShortDateFormat = QStringLiteral("dd/MM/yyyy");
    fs.LongDateFormat = QStringLiteral("dd 'de' mmmm 'de' yyyy");
    fs.TimeSeparator = u':';
    fs.ShortTimeFormat = QStringLiteral("hh:nn:ss");
    fs.LongTimeFormat = QStringLiteral("hh:nn:ss");
    fs.CurrencyString = QStringLiteral("R$");
    fs.CurrencyFormat = 0;
    fs.UpdateFormatSettings = false;
    // The datasets read and write texts with the same settings.
    TFormatSettings &campos = TFormatSettings::Default();
    campos.DecimalSeparator = fs.DecimalSeparator;
    campos.ThousandSeparator = fs.ThousandSeparator;
    campos.ShortDateFormat = fs.ShortDateFormat;
    QLocale::setDefault(QLocale(QLocale::Portuguese, QLocale::Brazil));
    return true;
}
