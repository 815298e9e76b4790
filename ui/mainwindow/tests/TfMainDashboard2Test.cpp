// The dashboard main window on a fresh embedded base: its menus built from
// the menu table, screens opened from them and from the screen search, the
// tabs, the dimming, the user menu, the photo and the rebuild after a move.

#include "core/config/GSysCfg.h"
#include "core/config/TSysCfg.h"
#include "core/config/TSysCfgGeral.h"
#include "core/data/TBaseDadosPadrao.h"
#include "core/types/Constante.h"
#include "core/types/Exceptions.h"
#include "core/types/TDadosGerais.h"
#include "core/types/TIniFile.h"
#include "core/types/TemasSistema.h"
#include "tests/support/DatabaseTest.h"
#include "ui/TDialogosMensagem.h"
#include "ui/TFormClass.h"
#include "ui/TPF_Interface.h"
#include "ui/dialogs/TfOtr_SplashScreen.h"
#include "ui/mainwindow/TOtr_GlobalSearchMenu.h"
#include "ui/mainwindow/TOtr_JanelasMain.h"
#include "ui/mainwindow/TOtr_MainController.h"
#include "ui/mainwindow/forms/TMain.h"
#include "ui/mainwindow/forms/TPopupPesquisa.h"
#include "ui/mainwindow/forms/T_MenuDinamico.h"
#include "ui/mainwindow/forms/TfMainDashboard2.h"
#include "ui/mainwindow/forms/TfOtr_Dashboard.h"

#include <QBuffer>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMouseEvent>
#include <QScreen>
#include <QTabBar>
#include <QTemporaryDir>
#include <QTimer>

#include <gtest/gtest.h>

#include <memory>

namespace {

class TelaDashboard : public QWidget
{
public:
    explicit TelaDashboard(const QString &pTitulo) { setWindowTitle(pTitulo); }
};

class DashboardTest : public DatabaseTest
{
protected:
    void SetUp() override
    {
        DatabaseTest::SetUp();
        ASSERT_TRUE(TBaseDadosPadrao::BD()->Conectar(Conexao()));
        ASSERT_TRUE(pasta.isValid());
        pathSalvo = PathSistema();
        SetPathSistema(pasta.path());
        cores = TPF_Interface::CoresSistema();
        TPF_Interface::CoresSistema() = TTemasSistema::Tema(TTemasSistema::DashboardPadrao);
        TPF_Interface::CoresSistema().Tipo = TSysTheme::TSysTheme_Dashboard2;
        dialogosSalvos = TDialogosMensagem::Atuais();
        auto &d = TDialogosMensagem::Atuais();
        d.Aviso = [this](const QString &t, const QString &) { avisos << t; };
        d.Excecao = [this](QObject *, const std::exception &e) { erros << ExceptionMessage(e); };
        d.ExcecaoDashboard = d.Excecao;
        d.AvisoDashboard = d.Aviso;
        d.ErroDashboard = [this](const QString &t, const QString &) { erros << t; };
        d.ConfirmacaoDashboard = [this](const QString &t, const QString &, bool) {
            erros << t;
            return false;
        };
        permissaoSalva = TMain::PermissaoModulo;
        TMain::PermissaoModulo = [](const QString &) { return true; };
        tipoSalvo = TOtr_MainControllerGenerica::PermissaoModuloTipo;
        TOtr_MainControllerGenerica::PermissaoModuloTipo = [](const TSysModulo &) { return TSysPermicao::SysPerc_Sim; };
        for (const char *c : {"TfCad_Cliente", "TfCad_Fornecedor", "TfCad_Transportadora"})
            TRegistroForms::Registrar(QString::fromLatin1(c), [c] {
                const QString classe = QString::fromLatin1(c);
                return new TelaDashboard(classe == u"TfCad_Cliente"      ? QStringLiteral("Clientes")
                                         : classe == u"TfCad_Fornecedor" ? QStringLiteral("Fornecedores")
                                                                         : QStringLiteral("Transportadoras"));
            });
        TOtr_MainController *c = GMainController();
        c->FEventos.clear();
        c->FEventosRegistrados = false;
        c->FIniciado = false;
        usuarioSalvo = *TDadosGerais::Instance()->UsuarioAtual();
        TDadosGerais::Instance()->UsuarioAtual()->Nome = QStringLiteral("MARIA");
        TDadosGerais::Instance()->UsuarioAtual()->Funcionario = QVariant();
        avatarSalvo = TfMainDashboard2::BaixarAvatar;
        monitorSalvo = TMainDashboard::MonitorDaJanela;
    }
    void TearDown() override
    {
        main.reset();
        TfMainDashboard2::BaixarAvatar = avatarSalvo;
        TMainDashboard::MonitorDaJanela = monitorSalvo;
        *TDadosGerais::Instance()->UsuarioAtual() = usuarioSalvo;
        for (const char *c : {"TfCad_Cliente", "TfCad_Fornecedor", "TfCad_Transportadora"})
            TRegistroForms::Remover(QString::fromLatin1(c));
        TMain::PermissaoModulo = permissaoSalva;
        TOtr_MainControllerGenerica::PermissaoModuloTipo = tipoSalvo;
        TDialogosMensagem::Atuais() = dialogosSalvos;
        TPF_Interface::CoresSistema() = cores;
        SetPathSistema(pathSalvo);
        TBaseDadosPadrao::BD()->Desconectar();
        DatabaseTest::TearDown();
    }
    void abrir()
    {
        main = std::make_unique<TfMainDashboard2>();
        GMainController()->FTimerInicializacao->stop();
        TPF_Interface::SetFormPrincipal(main.get());
        main->show();
    }
    T_MenuDinamicoItem *item(const QString &pNome) const { return main->ItemPorNome(pNome); }
    QWidget *telaAtiva() const
    {
        QMdiSubWindow *j = main->AreaMdi()->activeSubWindow();
        return j ? j->widget() : nullptr;
    }
    QString contagem(const QString &nome) const
    {
        return TIniFile(ArquivoPesquisaIni()).ReadString(TOtr_MainController::SecaoPesquisa(), nome, QStringLiteral("-"));
    }

    std::unique_ptr<TfMainDashboard2> main;
    QTemporaryDir pasta;
    QString pathSalvo;
    TCoresSistema cores;
    TDialogosMensagem dialogosSalvos;
    std::function<bool(const QString &)> permissaoSalva;
    std::function<TSysPermicao(const TSysModulo &)> tipoSalvo;
    TUsuarioVO usuarioSalvo;
    decltype(TfMainDashboard2::BaixarAvatar) avatarSalvo;
    decltype(TMainDashboard::MonitorDaJanela) monitorSalvo;
    QStringList avisos, erros;
};

TEST_F(DashboardTest, TheMenuTableBecomesTheBarAndAnEntryOpensItsScreenInATab)
{
    abrir();
    T_MenuDinamicoItem *clientes = item(QStringLiteral("Mn_CadClientes"));
    ASSERT_NE(clientes, nullptr);
    EXPECT_EQ(main->ItemPorCaminho({QStringLiteral("Cadastros"), QStringLiteral("Cadastros"), QStringLiteral("Clientes")}),
              clientes);
    EXPECT_EQ(clientes->MenuPrincipal(), main->MainMenu());
    EXPECT_EQ(main->MainMenu()->objectName(), QStringLiteral("Mn_Principal"));
    EXPECT_TRUE(main->getRecMenu()->contains(clientes));
    GMainController()->InicializaAfterShow();
    clientes->ItemClick();
    ASSERT_NE(telaAtiva(), nullptr);
    EXPECT_EQ(telaAtiva()->windowTitle(), QStringLiteral("Clientes"));
    EXPECT_EQ(main->getTbCtrl()->count(), 1);
    EXPECT_EQ(main->getTbCtrl()->tabText(0), QStringLiteral("Clientes"));
    EXPECT_EQ(contagem(QStringLiteral("Mn_CadClientes")), QStringLiteral("1"));
    EXPECT_TRUE(erros.isEmpty()) << erros.join(u'\n').toStdString();
    EXPECT_EQ(main->windowTitle(), QStringLiteral("Kelvor Server"));
    EXPECT_EQ(main->Componente("Lbl_Usuario")->property("text").toString(), QStringLiteral("Maria"));
}

TEST_F(DashboardTest, TheSearchListsTheMainMenuAndOpensAScreenThroughItsCounter)
{
    abrir();
    GMainController()->InicializaAfterShow();
    TOtr_GlobalSearchMenu *busca = TOtr_GlobalSearchMenu::getInstance();
    ASSERT_NE(dynamic_cast<TPopupPesquisa *>(busca->GetMenuCentral()), nullptr);
    EXPECT_EQ(busca->GetMenuCentral()->objectName(), QStringLiteral("fOtr_SearchMenuCentralDashboard2"));
    bool achouClientes = false;
    for (const TEventoPesquisa &e : busca->Eventos) {
        EXPECT_NE(e.FMenu->objectName(), QStringLiteral("Mn_UsuarioPainelAviso"));
        achouClientes = achouClientes || e.Caminho == u"CADASTROS ->CADASTROS ->CLIENTES";
    }
    EXPECT_TRUE(achouClientes);
    auto *popup = dynamic_cast<TPopupPesquisa *>(busca->GetMenuCentral());
    busca->OpenCentral(QStringLiteral("cadastros clientes"));
    ASSERT_FALSE(popup->LinhasVisiveis().isEmpty());
    EXPECT_EQ(popup->Linhas().at(0).Nivel4->text(), QStringLiteral("Clientes"));
    popup->AbrirLinha(0);
    ASSERT_NE(telaAtiva(), nullptr);
    EXPECT_EQ(telaAtiva()->windowTitle(), QStringLiteral("Clientes"));
    EXPECT_EQ(contagem(QStringLiteral("Mn_CadClientes")), QStringLiteral("1"));
}

TEST_F(DashboardTest, ASecondDimmingIsRefusedAndOneReleaseUndims)
{
    abrir();
    EXPECT_TRUE(main->EscurecerTela(true, false));
    ASSERT_NE(main->Overlay(), nullptr);
    EXPECT_EQ(main->Overlay()->palette().color(QPalette::Window), QColor(0, 0, 0, 160));
    EXPECT_FALSE(main->Overlay()->isEnabled()); // clicks on it do nothing
    EXPECT_EQ(main->Overlay()->geometry(), main->rect());
    EXPECT_FALSE(main->EscurecerTela(true, false));
    EXPECT_EQ(main->CountEscurecida(), 1);
    EXPECT_TRUE(main->EscurecerTela(false, false));
    EXPECT_EQ(main->Overlay(), nullptr);
    // A release nobody asked for must not let two dialogs dim at once.
    EXPECT_TRUE(main->EscurecerTela(false, false));
    EXPECT_TRUE(main->EscurecerTela(true, true));
    EXPECT_TRUE(main->Overlay()->isEnabled());
    EXPECT_FALSE(main->EscurecerTela(true, true));
    EXPECT_TRUE(main->EscurecerTela(false, false));
    EXPECT_EQ(main->Overlay(), nullptr);
}

TEST_F(DashboardTest, ClosingTheLastTabShowsMeuSistema)
{
    abrir();
    item(QStringLiteral("Mn_CadClientes"))->ItemClick();
    ASSERT_EQ(main->getTbCtrl()->count(), 1);
    EXPECT_FALSE(main->getPnDashBoardBar()->isVisible());
    emit main->getTbCtrl()->tabCloseRequested(0);
    EXPECT_EQ(main->getTbCtrl()->count(), 0);
    EXPECT_EQ(main->getTbCtrl()->currentIndex(), -1);
    ASSERT_NE(telaAtiva(), nullptr);
    EXPECT_EQ(telaAtiva()->windowTitle(), QStringLiteral("Meu Sistema"));
    EXPECT_EQ(telaAtiva()->objectName(), QStringLiteral("fOtr_Dashboard"));
    EXPECT_TRUE(main->getPnDashBoardBar()->isVisible());
}

TEST_F(DashboardTest, AMiddleClickLeftOfTheCurrentTabKeepsItsScreen)
{
    abrir();
    for (const char *nome : {"Mn_CadClientes", "Mn_CadFornecedor", "Mn_CadTransportadora"})
        item(QString::fromLatin1(nome))->ItemClick();
    QTabBar *abas = main->getTbCtrl();
    ASSERT_EQ(abas->count(), 3);
    EXPECT_EQ(abas->currentIndex(), 2);
    const QPoint centro = abas->tabRect(0).center();
    QMouseEvent meio(QEvent::MouseButtonPress, centro, abas->mapToGlobal(centro), Qt::MiddleButton, Qt::MiddleButton,
                     Qt::NoModifier);
    QCoreApplication::sendEvent(abas, &meio);
    ASSERT_EQ(abas->count(), 2);
    EXPECT_EQ(abas->currentIndex(), 1);
    EXPECT_EQ(abas->tabText(1), QStringLiteral("Transportadoras"));
    EXPECT_EQ(telaAtiva()->windowTitle(), QStringLiteral("Transportadoras"));
}

TEST_F(DashboardTest, TheUserMenuHoldsItsFixedEntriesAndTheProfileNeedsAnEmployee)
{
    abrir();
    for (const char *nome : {"Mn_UsuarioPainelAviso", "Mn_Minimizar", "Mn_Sair", "Mn_FecharSistema"}) {
        T_MenuDinamicoItem *i = item(QString::fromLatin1(nome));
        ASSERT_NE(i, nullptr) << nome;
        EXPECT_EQ(i->MenuPrincipal(), main->MenuInfoUsuario());
    }
    T_MenuDinamicoItem *perfil = main->ItemPorCaminho({QStringLiteral("Usuario"), QStringLiteral("Perfil")});
    ASSERT_NE(perfil, nullptr);
    perfil->ItemClick();
    EXPECT_EQ(avisos, QStringList{QStringLiteral(
                          "Usuário sem funcionário cadastrado!\rVincule com um funcionário para acessar o perfil!")});
    // The settings menu: links with their tags, no Chinese module unless set.
    T_MenuDinamicoItem *sintegra = main->ItemPorCaminho(
        {QStringLiteral("Configuração"), QStringLiteral("Links Úteis"), QStringLiteral("SINTEGRA")});
    ASSERT_NE(sintegra, nullptr);
    EXPECT_EQ(sintegra->Tag, 2);
    EXPECT_EQ(main->ItemPorCaminho({QStringLiteral("Configuração"), QStringLiteral("Modulo Chines")}), nullptr);
}

TEST_F(DashboardTest, TheChineseModuleSettingAddsItsEntries)
{
    TSysCfgGeral *geral = GSysCfg()->Geral();
    const bool antes = geral->ChinesModulo;
    geral->ChinesModulo = true;
    abrir();
    geral->ChinesModulo = antes;
    T_MenuDinamicoItem *vendas = main->ItemPorCaminho({QStringLiteral("Configuração"), QStringLiteral("Modulo Chines"),
                                                       QStringLiteral("发票 - Nota Fiscal"), QStringLiteral("销售 - Vendas")});
    ASSERT_NE(vendas, nullptr);
    EXPECT_EQ(vendas->Tag, 3);
}

TEST_F(DashboardTest, AMoveToAnotherMonitorRebuildsTheMenusAndTheSearchList)
{
    abrir();
    GMainController()->InicializaAfterShow();
    QScreen *tela = TMainDashboard::MonitorDaJanela(main.get());
    ASSERT_NE(tela, nullptr);
    QPointer<T_MenuDinamicoItem> antes = item(QStringLiteral("Mn_CadClientes"));
    // Dropped at the corner of the same monitor's work area: nothing changes.
    main->setGeometry(tela->availableGeometry());
    main->AposMover(tela->availableGeometry(), tela->name());
    EXPECT_EQ(item(QStringLiteral("Mn_CadClientes")), antes.data());
    EXPECT_FALSE(main->Resizing());
    // Dropped on another monitor: every menu and the search list are new.
    main->AposMover(QRect(1920, 0, 1920, 1040), QStringLiteral("outro monitor"));
    EXPECT_TRUE(antes.isNull());
    T_MenuDinamicoItem *depois = item(QStringLiteral("Mn_CadClientes"));
    ASSERT_NE(depois, nullptr);
    EXPECT_TRUE(main->getRecMenu()->contains(depois));
    EXPECT_NE(main->ItemPorNome(QStringLiteral("Mn_Sair")), nullptr);
    bool naBusca = false;
    for (const TEventoPesquisa &e : TOtr_GlobalSearchMenu::getInstance()->Eventos)
        naBusca = naBusca || e.FMenu == depois;
    EXPECT_TRUE(naBusca);
    // The rebuilt entry still opens its screen and counts.
    depois->ItemClick();
    EXPECT_EQ(telaAtiva()->windowTitle(), QStringLiteral("Clientes"));
    EXPECT_EQ(contagem(QStringLiteral("Mn_CadClientes")), QStringLiteral("1"));
}

TEST_F(DashboardTest, TheSplashStaysUntilTheAfterShowWorkEnds)
{
    abrir();
    QPointer<TfOtr_SplashScreen> splash = main->Splash();
    ASSERT_FALSE(splash.isNull());
    EXPECT_TRUE(main->TimerCloseSplash()->isActive());
    main->TimerCloseSplashTimer();
    EXPECT_TRUE(splash && splash->isVisible());
    GMainController()->InicializaAfterShow();
    main->TimerCloseSplashTimer();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(splash.isNull() || !splash->isVisible());
    EXPECT_FALSE(main->TimerCloseSplash()->isActive());
    EXPECT_EQ(main->Overlay(), nullptr);
}

TEST_F(DashboardTest, OfflineTheWindowShowsWithTheDesignedAvatar)
{
    TBaseDadosPadrao::BD()->ExecuteSQL(nullptr, QStringLiteral("insert into CADASTRO (ID, FANTASIA, STATUS) values (7, 'MARIA', 1)"));
    TDadosGerais::Instance()->UsuarioAtual()->Funcionario = 7;
    int pedidos = 0;
    TfMainDashboard2::BaixarAvatar = [&pedidos](QObject *, std::function<void(const QImage &)>) {
        ++pedidos;
        throw std::runtime_error("Host desconhecido");
    };
    abrir();
    EXPECT_EQ(pedidos, 1);
    EXPECT_TRUE(main->isVisible());
    EXPECT_TRUE(main->AvatarProjetado());
    EXPECT_TRUE(erros.isEmpty());
    // An answer that comes later replaces the designed avatar.
    std::function<void(const QImage &)> pronto;
    TfMainDashboard2::BaixarAvatar = [&pronto](QObject *, std::function<void(const QImage &)> p) { pronto = p; };
    main->CarregarFoto();
    EXPECT_TRUE(main->AvatarProjetado());
    QImage figura(8, 8, QImage::Format_RGB32);
    figura.fill(Qt::red);
    pronto(figura);
    EXPECT_FALSE(main->AvatarProjetado());
}

TEST_F(DashboardTest, AUserWithAPhotoNeverAsksForAnAvatar)
{
    QImage figura(8, 8, QImage::Format_RGB32);
    figura.fill(Qt::blue);
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    figura.save(&buffer, "PNG");
    TBaseDadosPadrao::BD()->ExecuteSQL(nullptr, QStringLiteral("insert into CADASTRO (ID, FANTASIA, STATUS) values (8, 'JOAO', 1)"));
    TBaseDadosPadrao::BD()->ExecuteSQL(nullptr, QStringLiteral("update CADASTRO set FOTO = ? where ID = 8"), {png});
    TDadosGerais::Instance()->UsuarioAtual()->Funcionario = 8;
    int pedidos = 0;
    TfMainDashboard2::BaixarAvatar = [&pedidos](QObject *, std::function<void(const QImage &)>) { ++pedidos; };
    abrir();
    EXPECT_EQ(pedidos, 0);
    EXPECT_FALSE(main->AvatarProjetado());
}

} // namespace
