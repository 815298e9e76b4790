// The program's entry: the process-wide objects in their start-up order, then
// the main block (read "Kelvor.ini", login, permission, main window, loop).
//
// Options: --base-demonstracao creates the demonstration base and its
// "Kelvor.ini" beside the executable on first run; --automacao lets a test
// drive the session through standard input and output.

#include "core/util/FusoHorarioProcesso.h"
#include "core/types/Exceptions.h"

#include "app/Automacao.h"
#include "app/BaseDemonstracao.h"

#include "access/TPF_ControleUsuario.h"
#include "access/TSysModulos.h"
#include "access/forms/TPermissaoPadrao.h"
#include "access/TOtr_Usuario.h"
#include "access/T_Login.h"
#include "access/forms/TfCad_UsuarioPerfil.h"
#include "access/forms/TfCad_Usuario.h"
#include "access/forms/TfCfg_Permissoes.h"
#include "access/forms/TfCfg_PermissoesPerfil.h"
#include "access/forms/TfRel_Usuario.h"
#include "access/forms/TfCad_UsuarioSenha.h"
#include "access/forms/TfLoginBase.h"
#include "ui/lookup/TConsultaGenerica.h"
#include "ui/dialogs/TDPIAwarenessManager.h"
#include "ui/dialogs/Tf_SeletorCorPadrao.h"
#include "core/config/GSysCfg.h"
#include "core/config/TSysCfg.h"
#include "core/config/TSysCfgLoader.h"
#include "core/data/TAbsDataBase.h"
#include "core/data/TBaseDadosPadrao.h"
#include "core/shell/TCIDados.h"
#include "core/shell/TOtr_Ambiente.h"
#include "core/shell/InternetStatus.h"
#include "core/shell/TProgramaPrincipal.h"
#include "core/shell/TProxyCfgIni.h"
#include "core/shell/T_SysControlleds.h"
#include "core/types/CarregaIniSistema.h"
#include "core/types/Constante.h"
#include "core/types/ConstanteEmbutida.h"
#include "core/types/FalhaArquivo.h"
#include "core/types/Exceptions.h"
#include "core/types/TDadosGerais.h"
#include "core/types/TPF_Versao.h"
#include "core/types/TipoComumInitialization.h"
#include "core/util/TPF_Criptografia.h"
#include "core/util/TPF_Geral.h"
#include "ui/TAplicacao.h"
#include "ui/TIconesFonte.h"
#include "ui/TPF_Interface.h"
#include "ui/TPF_Mensagem.h"
#include "ui/touch/TPF_InterfaceFMX.h"
#include "ui/TPF_Janela.h"
#include "ui/mainwindow/alerts/forms/TAlrt_Tipos.h"
#include "ui/main/TfMain.h"
#include "ui/mainwindow/forms/TfMain.h"
#include "ui/mainwindow/forms/TfMainDashboard2.h"
#include "ui/mainwindow/forms/TMenuDialogos.h"
#include "ui/mainwindow/home/TOtr_MostraAtualizacoes.h"
#include "ui/mainwindow/TOtr_MainControllerGenerica.h"
#include "ui/forms/TTemaInicial.h"
#include "ui/links/TSearchHandler.h"
#include "ui/links/T_DynamicLabelOpEsp.h"
#include "ui/forms/TelasFerramentas.h"
#include "ui/forms/TfOtr_SQLDML.h"

#include <QDir>
#include <QLibraryInfo>
#include <QLocale>
#include <QMainWindow>
#include <QScreen>
#include <QThread>
#include <QTranslator>

#include <cstdio>
#include <cstdlib>
#include <memory>

namespace {

// What the data layer and the start-up tasks need to know of the session.
void ligarServicos()
{
    // The key of the encrypted passwords is read (and its size checked) when a
    // password is opened, where a wrong setting is shown like any start-up error.
    TAbsDataBase::SetSenhaPadrao(ConstanteEmbutidaD());
    TAbsDataBase::SetDecifradorAES256(
        [](const QString &texto, const QString &chave) { return TPF_Criptografia::DescriptografarAES256(texto, chave); });
    TAbsDataBase::SetUsuarioLogadoProvider([] { return TDadosGerais::Instance()->UsuarioAtual()->ID; });
    TAbsDataBase::SetSysCfgProvider([] { return GSysCfg(); });
    // Every message of the areas below reaches the user through the facade.
    TSysCfgLoader::SetAvisoPadrao([](const QString &mensagem) { TPF_Mensagem::Aviso(mensagem); });
    TOtr_Ambiente::SetConfirmacaoPadrao([](const QString &pergunta) { return TPF_Mensagem::Confirmacao(pergunta); });
    TOtr_Ambiente::SetAvisoPadrao([](const QString &mensagem) { TPF_Mensagem::Toast(mensagem); });
    TOtr_Usuario::SetAviso([](const QString &mensagem) { TPF_Mensagem::Aviso(mensagem); });
    T_Login::TratadorExcecao = [](QObject *sender, const std::exception &e) { TPF_Interface::ExceptionShow(sender, e); };
    T_Login::AoCarregarCores = [] { TPF_InterfaceFMX::RecarregarCores(); };

    T_SysControlleds::HostConexaoAtual = [] { return TBaseDadosPadrao::BD()->IP(); };
    T_SysControlleds::IdentificadorInstalacao = [] {
        TCIDados *ci = TBaseDadosPadrao::BD()->DadosCI();
        return ci ? ci->GetCI() : QString();
    };

    TfLoginBase::Instalar();
    TfCad_UsuarioSenha::Registrar();
    TfCad_UsuarioPerfil::Registrar();
    TfCad_Usuario::Registrar();
    TfCfg_Permissoes::Registrar();
    TfCfg_PermissoesPerfil::Registrar();
    TfRel_Usuario::Registrar();
    TPF_ControleUsuarioTela::Instalar();
    RegistrarTelasFerramentas();
    TfOtr_SQLDML::PermissaoAdministrador = [] { return TPF_ControleUsuario::PermissaoAdministrador(); };
    TMenuDialogos::Instalar();
    // The once-per-version offer of the release notes; a scripted session has
    // nobody to answer it.
    TOtr_MainControllerGenerica::AoConcluirInicializacao = [] {
        if (!Automacao::Ativa())
            TOtr_MostraAtualizacoes::ShowAtualizacoes();
    };

    TPF_Geral::SetTrazerJanelaParaFrente(
        [](QObject *janela) { return TPF_Janela::ForceForegroundWindow(qobject_cast<QWidget *>(janela)); });
    TPF_Geral::SetProvedorTamanhoTela([] {
        QScreen *screen = QGuiApplication::primaryScreen();
        return screen ? screen->size() : QSize();
    });
}

// The product folder takes the exception log and the proxy file. When it
// cannot (KELVOR_DIR names a file, or a folder the user may not write), the
// user is told once, with the folder and the cause; the session goes on.
void avisarPastaSistema()
{
    const QString falha = FalhaPastaGravavel(PathSistema());
    if (falha.isEmpty())
        return;
    const QString mensagem =
        QStringLiteral("A pasta do sistema \"%1\" (KELVOR_DIR) não pode ser usada: %2. "
                       "O registro de erros e a configuração de proxy não serão gravados.")
            .arg(QDir::toNativeSeparators(QDir::cleanPath(PathSistema())), falha);
    std::fprintf(stderr, "%s\n", mensagem.toUtf8().constData());
    TPF_Mensagem::Aviso(mensagem);
}

[[noreturn]] void encerrar(int code)
{
    // The process ends at once: open connections are dropped by its end and
    // no shut-down step relies on objects being freed.
    std::fflush(stdout);
    std::fflush(stderr);
    std::_Exit(code);
}

} // namespace

int main(int argc, char **argv)
{
    // The process's scaling mode comes first, before any window exists (the
    // answer is ignored; Linux leaves the scaling to Qt).
    TDPIAwarenessManager::SetProcessDpiAwarenessUnawareGDI();
    FixarFusoHorarioProcesso();
    TAplicacao app(argc, argv);
    // The standard buttons of Qt's dialogs in Portuguese ("Sim", "Não").
    QTranslator traducaoQt;
    if (traducaoQt.load(QLocale(QLocale::Portuguese, QLocale::Brazil), QStringLiteral("qtbase"), QStringLiteral("_"),
                        QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(&traducaoQt);
    const QStringList args = QCoreApplication::arguments();

    // Process-wide objects, in the order later ones rely on.
    TPF_Versao::GetCurrentVersion();
    TBaseDadosPadrao::BD();
    TTipoComumInitialization();
    TDadosGerais::Instance();
    TPF_Interface::InstalarFontes();
    TIconesFonte::RegistrarFamilias();
    TTemaInicial::Aplicar();
    TPF_Interface::Inicializar();
    T_SysControlleds::Criar();
    ligarServicos();
    T_Login::INICIALIZAR();
    TPermissaoPadrao::INICIALIZAR();
    TConsultaGenerica::INICIALIZAR();
    T_DynamicLabelOpEsp::INICIALIZAR();
    TSearchHandler::Instalar();
    InicializarCacheCores();

    if (args.contains(QStringLiteral("--automacao")))
        Automacao::Iniciar();
    avisarPastaSistema();

    std::unique_ptr<QMainWindow> principal;
    TPassosProgramaPrincipal p;
    p.CarregaIniSistema = [&args] {
        if (args.contains(QStringLiteral("--base-demonstracao")))
            BaseDemonstracao::Preparar(QCoreApplication::applicationDirPath());
        CarregaIniSistema();
    };
    p.LoginTipo = [] { return TDadosGerais::Instance()->LoginTipoIni; };
    p.ExecutarLogin = [](int tipoPass) {
        Automacao::Informar(QStringLiteral("LOGIN"));
        // The login itself loads the configuration model.
        return T_Login::ExecutarLogin(TLoginTipo::LgnTabela, tipoPass);
    };
    p.CarregarConfiguracao = [] {
        // The web-service clients built from here on go through the
        // machine's proxy. A product folder that cannot take the file must
        // not stop the session: the failure is logged and clients go direct.
        try {
            TProxyCfgIni::AplicarProxy();
        } catch (const std::exception &e) {
            TPF_Interface::ExceptionSave(nullptr, e);
        }
    };
    p.ModulosCompilados = [] { return GSysModulos(); };
    p.FormsSemPermissao = [] { return GSysModulosExcecoes(); };
    // The rights wrappers keep references: they get the lists themselves.
    p.CopiarModulos = [](const QList<TSysModulo> &, const QStringList &) {
        TPermissaoPadrao::CopiarModulos(GSysModulos(), GSysModulosExcecoes());
    };
    p.VerificaModulosEmSegundoPlano = [](const QList<TSysModulo> &m) { TPF_ControleUsuario::VerificaModulos(m, true); };
    p.Permissao = [](const TSysModulo &m) { return TPF_ControleUsuario::Permissao(m); };
    p.DefinirTitulo = [](const QString &t) { TAplicacao::SetTitle(t); };
    p.TipoTema = [] { return TPF_Interface::CoresSistema().Tipo; };
    p.CriarFormPrincipal = [&principal](const QString &classe) {
        if (classe == QStringLiteral("TfMainDashboard2"))
            principal = std::make_unique<TfMainDashboard2>();
        else
            principal = std::make_unique<TfMain>();
        TPF_Interface::SetFormPrincipal(principal.get());
    };
    p.CriarAlertas = [] { CriarAlertas(); };
    p.MostrarExcecao = [](const std::exception &e) { TPF_Interface::ExceptionShow(nullptr, e); };
    p.LoopMensagens = [&principal, &app] {
        principal->show();
        Automacao::Informar(QStringLiteral("JANELA ") + TAplicacao::Title());
        app.exec();
    };
    p.RemoverFontes = [] {
        TConsultaGenerica::FINALIZAR();
        TPF_Interface::RemoverFontes();
    };

    int code = 0;
    try {
        code = TProgramaPrincipal::Executar(p);
    } catch (const std::exception &e) {
        // Nothing of the main block catches these (a missing "Kelvor.ini"):
        // the failure is shown and the process ends.
        TPF_Interface::ExceptionShow(nullptr, e);
        std::fprintf(stderr, "%s\n", ExceptionMessage(e).toUtf8().constData());
        code = 1;
    }
    // The internet probe ends with the process; waiting for its check would
    // only hold up the exit.
    encerrar(code);
}
