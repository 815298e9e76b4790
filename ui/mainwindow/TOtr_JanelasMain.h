#pragma once
// The window side of the main-window controller: what the taskbar tabs do to
// the screens they stand for, the closing passes of "Fechar sistema" and
// "Fazer Logoff", and minimising. Main thread only.

#include <QString>

#include <functional>

class IMainForm;
class IMainFormMenus;
class TfspTaskbarTabMgr;

class TOtr_JanelasMain
{
public:
    TOtr_JanelasMain() = delete;

    // The taskbar tabs of a main window, wired and activated (null when the
    // form is not a window).
    static TfspTaskbarTabMgr *CriarTaskbar(IMainFormMenus *pMain);
    // Activating a tab shows its screen, closing one closes it; thumbnails
    // and previews are painted from the screen.
    static void LigarTaskbar(TfspTaskbarTabMgr *pTaskbar, IMainForm *pMain);

    // Asks, then closes every screen that lets itself be closed (not the home
    // screens). True when the program ends.
    static bool Fechar(IMainForm *pMain, TfspTaskbarTabMgr *pTaskbar);
    // Closes every screen, the home screens last; when none is left deletes
    // the automatic login, starts the program anew and ends this one.
    static bool Logout(IMainForm *pMain, TfspTaskbarTabMgr *pTaskbar);
    static void Minimizar();

    // The home screens, by component name.
    static bool TelaInicial(const QString &pNome);
    static QString AvisoPendentes(int pQuantidade);

    // Replaceable services (tests record them): ending this process, and
    // starting the program again detached from it.
    static std::function<void()> EncerrarPrograma;
    static std::function<bool(const QString &pPrograma, const QString &pPasta)> IniciarPrograma;

private:
    static void PassagemFechamento(IMainForm *pMain, TfspTaskbarTabMgr *pTaskbar, bool pTelasIniciais);
    static bool Concluir(TfspTaskbarTabMgr *pTaskbar);
};
