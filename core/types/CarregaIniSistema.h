#pragma once
// The start-up reader of the installation file "Kelvor.ini": the global
// section goes to the session object, every [BASE_nn] section becomes one
// entry of the process's base list, the money mask is set and the first
// start-up event (SysCntrlldEv_LoadIni) is raised.

#include "core/types/Registros.h"

#include <QList>
#include <QString>

// The bases of the installation file, in section order (entry 0 is BASE_01).
QList<TCfcDatabase> &GCfcDatabases();
// The 1-based number of the base the login preselects (0: none).
int &GCfcBaseDefault();

// "Kelvor.ini" in the folder of the running executable (a file of that name
// in another letter case is taken too, as Windows peers may write it).
QString CaminhoIniSistema();
// "BASE_" and the number with at least two digits.
QString NomeSecaoBase(int pNumero);

// Reads the file beside the executable. Raises TExceptionErroInterno
// "Arquivo de configuração não localizado!" when it is missing (the short
// date format is set before that), and the decryption error of a password
// that cannot be opened.
void CarregaIniSistema();
void CarregaIniSistema(const QString &pCaminhoIni);
