#pragma once
// Web pages of the program open in the user's default browser (there is no
// embedded one). Only http and https addresses are opened; anything else
// could start a local program or read a file.

#include <QString>

#include <functional>

class T_Navegador
{
public:
    T_Navegador() = delete;

    // pTitulo names the page for the user; false when the address was refused
    // or the browser could not be started.
    static bool SetBrowserForm(const QString &pTitulo, const QString &pUrl);
    static bool EnderecoPermitido(const QString &pUrl);

    // Opens an address (the desktop's default browser); tests replace it.
    static std::function<bool(const QString &pUrl)> Abrir;
};
