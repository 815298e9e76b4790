#pragma once
// The per-machine interface memory "PESQUISA.INI" in the product folder: the
// last base and login mode of the login form, the lookups' remembered
// choices. Values are read and written one at a time, so peers of the family
// that share the file see each change at once.

#include <QString>

class TOtr_Consulta
{
public:
    TOtr_Consulta() = delete;

    static QString GetIniStr(const QString &Section, const QString &Ident, const QString &Default);
    // Creates the file (and the product folder) when missing.
    static void SetIniStr(const QString &Section, const QString &Ident, const QString &Valor);
    // Written "1"/"0"; a whole number other than 0 reads true ("S"/"N" as
    // well); anything else gives the default.
    static bool GetIniBool(const QString &pSecao, const QString &pChave, bool pDefault);
    static void SetIniBool(const QString &pSecao, const QString &pChave, bool pValor);
    // Creates the folder and, when there is no file, the file with
    // BANCO_DADOS/INDEX = 0.
    static void CriaPesquisaIni();
};
