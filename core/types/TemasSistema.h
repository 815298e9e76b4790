#pragma once
// The built-in themes: 26 complete colour records indexed by the number a
// theme row stores in TEMA. Entries 0-12 are the classic themes (Tipo 0),
// entries 13-25 the dashboard themes (Tipo 3); 13 is the dashboard default.

#include "core/types/Registros.h"

class TTemasSistema
{
public:
    TTemasSistema() = delete;

    static constexpr int Quantidade = 26;
    static constexpr int DashboardPadrao = 13;

    // The entry at pIndice; an index outside the table gives entry 0.
    static const TCoresSistema &Tema(int pIndice);
    // Whether pIndice names a dashboard theme (false outside the table).
    static bool IsDashboard(int pIndice);
};

// The current theme: one process-wide record, written at login and read by
// every screen (main thread).
TCoresSistema &GCoresSistema();
