#pragma once
// The program version. The numbers and texts of this program are fixed when
// it is built (they play the part of a version resource); other executables
// carry none, so their numbers read 0.0.0.0. A running major version of 2099
// marks a developer build: nothing is sent to the error-report service.

#include "core/types/TipoComum.h"

#include <QString>

struct TVersaoSistema
{
    int MajorVersion = 0;
    int MinorVersion = 0;
    int Release = 0;
    int Build = 0;
    bool Cached = false;
};

struct TVersaoExtendido
{
    QString CompanyName;
    QString FileDescription;
    QString FileVersion;
    QString InternalName;
    QString LegalCopyright;
    QString LegalTradeMarks;
    QString OriginalFilename;
    QString ProductName;
    QString ProductVersion;
    QString Comments;
    QString Author;
    bool Cached = false;
};

class TPF_Versao
{
public:
    TPF_Versao() = delete;

    // Raises TExceptionValidacao "Arquivo não existe" for a missing file.
    static TVersaoSistema GetEXEVersion(const QString &pFileName);
    // Raises TExceptionErroInterno for a file without version texts.
    static TVersaoExtendido GetEXEVersionInformation(const QString &pFileName);
    static TVersaoSistema GetCurrentVersion();
    static TVersaoExtendido GetCurrentVersionInformation();
    static QString GetVersion(const TVersaoSistema &pVersion);
    static bool IsCurrentInternalName(TTipoModuloSistemaTipo pSistema);
    static QString GetAPKVersionCode(const QString &pAaptPath, const QString &pApkPath);
    static QString GetAPKVersionName(const QString &pAaptPath, const QString &pApkPath);
    // The value of versionCode/versionName in the output of "aapt dump badging".
    static QString ValorAPK(const QString &pSaida, const QString &pChave);

    // The path of the running executable.
    static QString CurrentExecutable();
    // The number carried in the internal name of each program of the family
    // (this program 2801, the point of sale 201; 0 for unknown ones) and the
    // program's display name.
    static int CodigoSistema(TTipoModuloSistemaTipo pSistema);
    static QString NomeSistema(TTipoModuloSistemaTipo pSistema);
};
