#pragma once
// The checks the registry link icons make before they open a screen: a few
// screens hold data only a supervisor may reach, whatever the user's module
// rights, and the opening itself through the main window's menu table.

#include <QString>
#include <QVariant>

#include <functional>

class T_Validacao
{
public:
    // Raises TExceptionValidacao "Você não tem permissão para acessar esta
    // tela!" when pForm is one of the supervisor-only screens and the
    // supervisor login fails; true otherwise.
    bool ValidaSuperAdmin(const QString &pForm);
    static bool ExigeSupervisor(const QString &pForm);

    // The supervisor login (replaceable by tests).
    static std::function<bool()> &ConfirmarSupervisor();
};

// Opening a screen by class name from a link icon: the supervisor check,
// then every menu entry of that class opened through the main window and
// handed the key and value when it is a visible registry screen. A class
// without a menu entry (or without a main window) opens nothing.
class TAberturaRegistro
{
public:
    TAberturaRegistro() = delete;
    // pSomenteRegistro: skip entries whose screen is known not to load
    // records by key (an instance already open that is no registry screen).
    // Returns how many screens received the key.
    static int Abrir(const QString &pFormName, int pID, const QVariant &pValor, bool pSomenteRegistro);
};
