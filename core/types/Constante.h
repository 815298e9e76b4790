#pragma once
// Process-wide constants set once at start-up: the product folder and the
// files that live in it, and the money display mask.
//
// The product folder is a setting: the environment variable KELVOR_DIR when
// set, else a per-user folder ("KELVOR" under the user's data folder). It
// always ends with a path delimiter.

#include <QString>

const QString &PathSistema();
// Changes the product folder (tests, installations with a folder of their own).
void SetPathSistema(const QString &pPath);
// The exception log of the form framework.
QString ArquivoLogExcecao();
// The lookup dialogs' memory file.
QString ArquivoPesquisaIni();

// Display mask of money values; the start-up INI reader rewrites it.
QString MascaraValor();
void SetMascaraValor(const QString &pMascara);
