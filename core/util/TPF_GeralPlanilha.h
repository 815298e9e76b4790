#pragma once
// Spreadsheet export: a title row and then one row per record, every value in
// its text form, written as a real .xlsx workbook (libxlsxwriter). The file is
// written beside its destination and moved into place only when complete, so
// a failed export never leaves a half-written or truncated file.

#include <QList>
#include <QString>
#include <QStringList>

#include <functional>

class TDataSet;

class TPF_GeralPlanilha
{
public:
    TPF_GeralPlanilha() = delete;

    // Asks where to save; an empty answer means the user cancelled.
    using EscolherArquivo = std::function<QString()>;

    // Writes pTitulos in row 1 and pLinhas from row 2, fits the widths of the
    // columns A to AQ over the first 1000 rows and saves under pArquivo.
    // Rows may be longer than the titles. Raises TExceptionErroInterno
    // "Erro ao gerar planilha!" + CR + "Erro: " + the cause on failure.
    static void GravarPlanilha(const QString &pArquivo, const QString &pNomePlanilha,
                               const QStringList &pTitulos, const QList<QStringList> &pLinhas);

    // Reads every row of pDataSet (all fields in field order, as text), asks
    // pEscolher for the file and writes it; false when the user cancelled
    // (nothing written). The dataset's cursor ends on its first row.
    static bool GerarPlanilha(TDataSet &pDataSet, const QStringList &pTitulos, const QString &pNomePlanilha,
                              const EscolherArquivo &pEscolher);

    static QString MensagemErro(const QString &pCausa);
};
