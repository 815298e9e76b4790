#pragma once
// The dialogs the menu shows on their own, modal, instead of as a screen
// (the environment switches): installed into the controller at start-up.

#include <QString>

class TMenuDialogos
{
public:
    TMenuDialogos() = delete;
    static void Instalar();
    // Shows the registered dialog of the class, modal; freed when closed.
    static void AbrirDialogo(const QString &pClasse);
};
