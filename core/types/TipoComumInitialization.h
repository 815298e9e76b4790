#pragma once
// Start-up state of the common types: the shortcut keys of the form framework.

#include <QtGlobal>

// The virtual-key codes of the record shortcuts (0: no shortcut).
struct TTeclasAtalho
{
    quint16 Novo = 113;    // F2
    quint16 Editar = 114;  // F3
    quint16 Excluir = 0;   // deleting has no shortcut
    quint16 Gravar = 121;  // F10
    quint16 Cancelar = 120; // F9
    quint16 Sair = 27;     // Escape
    quint16 LimparPesquisa = 115; // F4
};

const TTeclasAtalho &TeclasAtalho();

// Sets the short date format "dd/mm/yyyy" and the shortcut table; run once at
// start-up before anything reads them.
void TTipoComumInitialization();
