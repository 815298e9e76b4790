#pragma once
// The pair of date edits every search screen and report filter shows,
// filled with the company's default search period. The date edits are line
// edits with a date mask; the value travels as "dd/MM/yyyy" text so the mask
// keeps the text the screens compare against.

#include <QDate>

class QLineEdit;

class TPF_DatePesquisa
{
public:
    TPF_DatePesquisa() = delete;

    // Tags both edits as default-period fields (the calendar link shows its
    // default-period button for them), clears them and writes the period of
    // the configured default search date; a blank default leaves them empty.
    static void GetPesquisaPadrao(QLineEdit *pDataInicial, QLineEdit *pDataFinal);
    // The same on a given day (the one above uses today).
    static void GetPesquisaPadrao(QLineEdit *pDataInicial, QLineEdit *pDataFinal, const QDate &pHoje);
};
