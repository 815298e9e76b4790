#pragma once
// The demonstration base a newcomer starts on: on first run, beside the
// executable, an embedded database built from the schema with one company
// and one administrator, and a "Kelvor.ini" that points at it.

#include <QString>

namespace BaseDemonstracao {

inline const char *const Usuario = "ADMIN";
inline const char *const Senha = "quillon";

// Creates the base and the INI file in pPasta unless a "Kelvor.ini" is
// there already (an installation pointing at another base is never touched). The base is
// built as ArquivoEmConstrucao and renamed to ArquivoBase only when complete;
// a file left under the first name by a run that was stopped is removed.
// Raises TExceptionErroInterno naming the folder and the cause when the
// folder cannot take the files.
void Preparar(const QString &pPasta);

QString ArquivoBase(const QString &pPasta);
QString ArquivoEmConstrucao(const QString &pPasta);
// Beside the base: the schema digest it was built from. A base whose digest
// differs from this program's (or that has none) is set aside under a dated
// ".anterior" name and built again, as long as the INI still points at it.
QString ArquivoAssinatura(const QString &pPasta);

} // namespace BaseDemonstracao
