#pragma once
// Silent printing of a PDF file on a named printer through the desktop's
// print system (CUPS "lp"). The file name and the printer go to lp as
// separate arguments, never through a shell.

#include <QString>

class TPF_GeralImpressao
{
public:
    TPF_GeralImpressao() = delete;

    // Prints the whole document without a dialog. Raises
    // TExceptionRecursoNaoDisponivel when the file is missing or the print
    // system refuses the job, with the print system's own words.
    static void PrintPDF(const QString &AFileName, const QString &APrinterName);

    // The print command ("lp" unless changed), for installations that use
    // another one.
    static void SetComandoImpressao(const QString &pPrograma);
    static QString ComandoImpressao();
};
