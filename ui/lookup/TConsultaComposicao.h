#pragma once
// The statement of a lookup search, composed from the definition and what
// the user typed in the dialog's editors. Kept apart from the dialog so that
// every filter kind can be checked without one.

#include "ui/lookup/uT_Consulta.h"

#include <QMap>

// What the dialog's editors hold at the moment of the search.
struct TEntradaFiltro
{
    int Indice = -1;       // the filter chosen in "Filtrar por:", -1 none
    QString Texto;         // text editor (already in capitals)
    QString Numero;        // number editor
    QString DataIni;       // date editors as shown ("  /  /    " when empty)
    QString DataFim;
    QString Mascarado;     // masked editor, literals included
    int TipoTexto = 0;     // match choice: 0 contains, 1 equals, 2 starts, 3 ends
    QString FiltroTexto;   // the "Filtrar por:" text (option filters)
    QString Opcao;         // the option chosen (option filters)
};

struct TComposicaoConsulta
{
    QString Where;          // the caller's condition and the typed one
    bool CondicaoDigitada = false;
    QString OutrosFiltros;  // the stock procedure's other-filters condition
    bool ExecutarAntes = false; // the statement has a pre-statement block
    QString SQL;            // the complete statement
};

// An SQL string literal: the text between quotes, its quotes doubled.
QString LiteralSQL(const QString &pTexto);

// Raises TExceptionValidacao for a half or reversed period.
TComposicaoConsulta ComporConsulta(const TConsultaDef &pDef, const TArrayOfConsultaFiltro &pFiltros,
                                   const QMap<QString, QString> &pCondicoesOpcao, const TEntradaFiltro &pEntrada);
