#pragma once
// Writes what a grid shows to a CSV file: one title line, then one line per
// row with the display texts of the visible columns, fields separated by
// ";" and quoted when they hold the separator, a quote or a line break.
// The grid's cursor is back on its row afterwards.

#include <QString>

class TDBGrid;

class TEscritorCSV
{
public:
    TEscritorCSV() = delete;

    // False when the grid has no open dataset or the file cannot be written
    // (nothing is left half-written).
    static bool Gravar(TDBGrid &pGrid, const QString &pArquivo);
    // One field as written.
    static QString Campo(const QString &pTexto);
};
