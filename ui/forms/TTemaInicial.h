#pragma once
// The theme a session starts with, before anyone logs in: the one the last
// login recorded in the product folder's "Tema.ini", or the dashboard
// default. Login later replaces it with the user's own theme; a base with no
// theme row keeps this one, so no screen starts with an all-zero (black)
// colour record.

#include <QString>

struct TCoresSistema;

class TTemaInicial
{
public:
    TTemaInicial() = delete;

    // Whether this build may show the dashboard theme at all (the generic
    // build of an executable kind that has the dashboard home).
    static bool DashboardPermitido();

    // Fills pCores from the theme file pArquivo (read only when
    // pDashboardPermitido) and returns the table entry used.
    static int Carregar(TCoresSistema &pCores, const QString &pArquivo, bool pDashboardPermitido);
    // The start-up step: the process theme from the product folder's file.
    static int Aplicar();
};
