#pragma once
// The main block: from the application's start to the process's end. Each
// step is handed in by the program's entry, so the sequence itself can be run
// and checked without windows or a database:
//
//   read "Kelvor.ini" -> login -> (cancelled: end) -> configuration ->
//   permission modules -> own permission -> (refused: "ACESSO RESTRITO!", end)
//   -> title, main window, alerts -> message loop -> remove fonts -> exit 0.

#include "core/types/Registros.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <exception>
#include <functional>

struct TPassosProgramaPrincipal
{
    std::function<void()> CarregaIniSistema;
    std::function<bool(int pLoginTipo)> ExecutarLogin;
    std::function<int()> LoginTipo; // the login type of the installation file
    std::function<void()> CarregarConfiguracao;
    std::function<QList<TSysModulo>()> ModulosCompilados;
    std::function<QStringList()> FormsSemPermissao;
    std::function<void(const QList<TSysModulo> &, const QStringList &)> CopiarModulos;
    std::function<void(const QList<TSysModulo> &)> VerificaModulosEmSegundoPlano;
    std::function<bool(const TSysModulo &)> Permissao;
    std::function<void(const QString &)> DefinirTitulo;
    std::function<TSysTheme()> TipoTema;
    // Creates the main window of the given class name ("TfMain" or "TfMainDashboard2").
    std::function<void(const QString &pClasse)> CriarFormPrincipal;
    std::function<void()> CriarAlertas;
    std::function<void(const std::exception &)> MostrarExcecao;
    std::function<void()> LoopMensagens;
    std::function<void()> RemoverFontes;
};

class TProgramaPrincipal
{
public:
    TProgramaPrincipal() = delete;

    // The application title, with its trailing blank.
    static QString TituloAplicacao() { return QStringLiteral("Quillon Server "); }
    // The main window class for a theme type.
    static QString ClasseFormPrincipal(TSysTheme pTipo);
    // This program's own permission module.
    static TSysModulo ModuloSistema();

    // Runs the main block and gives the process's exit code (always 0; a
    // missing installation file raises before the login, as at any start).
    static int Executar(const TPassosProgramaPrincipal &pPassos);
};
