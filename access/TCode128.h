#pragma once
// Code 128 with automatic encoding: a text of digits goes in set C (two
// digits a symbol), a trailing odd digit and any other text in set B.
// Modulos gives the bar and space widths in modules, bars first, ending with
// the stop; an empty text gives an empty pattern (no barcode).

#include <QList>
#include <QString>

class TCode128
{
public:
    TCode128() = delete;
    // The symbol values, start and check included, stop excluded. Raises
    // TExceptionValidacao for a character outside set B.
    static QList<int> Simbolos(const QString &pTexto);
    static QString Modulos(const QString &pTexto);
    static const char *Padrao(int pValor);
};
