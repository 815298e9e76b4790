// The classic main window on a fresh embedded base: the menu built from the
// table, screens opened from it behind their permission checks, the use
// counter, the replication warning and finishing the system.

#include "core/config/GSysCfg.h"
#include "core/config/TSysCfg.h"
#include "core/config/TSysCfgGeral.h"
#include "core/config/TSysCfgGeralSecoes.h"
#include "core/types/Constante.h"
#include "core/types/Exceptions.h"
#include "core/types/TIniFile.h"
#include "core/data/TBaseDadosPadrao.h"
#include "core/entity/TBase.h"
#include "core/entity/TBaseSistema.h"
#include "core/util/Crc32.h"
#include "core/util/TPF_Geral.h"
#include "tests/support/DatabaseTest.h"
#include "ui/TDialogosMensagem.h"
#include "ui/TFormClass.h"
#include "ui/TPF_Interface.h"
#include "ui/mainwindow/TMenuTabela.h"
#include "ui/mainwindow/TOtr_MainController.h"
#include "ui/mainwindow/TReplicacao.h"
#include "ui/mainwindow/T_Navegador.h"
#include "ui/mainwindow/TVariaveisForm.h"
#include "ui/mainwindow/T_MenuDinamicoGenerico.h"
#include "ui/mainwindow/forms/TDMRel_StatusCadastro.h"
#include "access/TLoginCredencialAutomatica.h"
#include "ui/mainwindow/TOtr_JanelasMain.h"
#include "ui/mainwindow/TfspTaskbarTabMgr.h"
#include "ui/mainwindow/TOtr_GlobalSearchMenu.h"
#include "ui/mainwindow/forms/TPopupPesquisa.h"
#include "ui/mainwindow/forms/TfMain.h"
#include "ui/mainwindow/forms/TfOtr_MinhaAgenda.h"
#include "ui/mainwindow/forms/Tfrm_BarraModularMainController.h"

#include <QAction>
#include <QScopeGuard>
#include <QCloseEvent>
#include <QComboBox>
#include <QCoreApplication>
#include <QMouseEvent>
#include <QToolButton>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QTabBar>
#include <QTemporaryDir>
#include <QTextDocument>
#include <QTimer>

#include <gtest/gtest.h>

#include <deque>
#include <memory>
#include <stdexcept>

namespace {

// A record controller that notes what it was asked to load.
class TControleTeste : public TBaseSistema
{
public:
    using TBaseSistema::TBaseSistema;
    void LoadFromDB(const QVariantList &pKeyValue) override { Cargas << pKeyValue; }
    QList<QVariantList> Cargas;

protected:
    void CreateBefore() override
    {
        TBaseSistema::CreateBefore();
        DefTabela().TableName = QStringLiteral("SYS_USUARIO");
        DefTabela().SQL_Select = QStringLiteral("select * from SYS_USUARIO where ID = ?");
    }
};

// A screen that may refuse to close (unsaved work).
class TelaTeste : public QWidget
{
public:
    explicit TelaTeste(const QString &pTitulo) { setWindowTitle(pTitulo); }
    bool Recusar = false;

protected:
    void closeEvent(QCloseEvent *e) override
    {
        if (Recusar)
            e->ignore();
        else
            e->accept();
    }
};

QStringList folhas(const QMenuBar *pMenu)
{
    QStringList nomes;
    for (const QAction *a : pMenu->findChildren<QAction *>())
        if (a->objectName().startsWith(QStringLiteral("Mn_")))
            nomes << a->objectName();
    return nomes;
}

// Every submenu title appears once under its parent.
bool niveisUnicos(const QList<QAction *> &pAcoes)
{
    QStringList titulos;
    for (QAction *a : pAcoes) {
        if (!a->menu())
            continue;
        if (titulos.contains(a->text()) || !niveisUnicos(a->menu()->actions()))
            return false;
        titulos << a->text();
    }
    return true;
}

class MainWindowTest : public DatabaseTest
{
protected:
    void SetUp() override
    {
        DatabaseTest::SetUp();
        // A full-height monitor: the top bars stay fixed, every control of the bar shows.
        T_MenuDinamicoGenerico::AlturaMonitor = [](const QWidget *) { return 1080; };
        // The window's checks work on the program's default database.
        ASSERT_TRUE(TBaseDadosPadrao::BD()->Conectar(Conexao()));
        ASSERT_TRUE(pasta.isValid());
        pathSalvo = PathSistema();
        SetPathSistema(pasta.path());
        dialogosSalvos = TDialogosMensagem::Atuais();
        auto &d = TDialogosMensagem::Atuais();
        d.Aviso = [this](const QString &t, const QString &) { avisos << t; };
        d.Excecao = [this](QObject *, const std::exception &e) { erros << ExceptionMessage(e); };
        d.MessageBox = [this](const QString &t, const QString &, int) {
            perguntas << t;
            if (respostas.empty())
                return int(TDialogosMensagem::IDNO);
            const int r = respostas.front();
            respostas.pop_front();
            return r;
        };
        permissaoSalva = TMain::PermissaoModulo;
        TMain::PermissaoModulo = [this](const QString &c) {
            pedidas << c;
            return !recusadas.contains(c);
        };
        adminSalvo = TOtr_MainController::PermissaoAdministrador;
        TOtr_MainController::PermissaoAdministrador = [this] {
            ++administrador;
            return administradorConfirma;
        };
        tipoSalvo = TOtr_MainControllerGenerica::PermissaoModuloTipo;
        TOtr_MainControllerGenerica::PermissaoModuloTipo = [this](const TSysModulo &m) {
            return negados.contains(QString(m.MODULO)) ? TSysPermicao::SysPerc_Nao : TSysPermicao::SysPerc_Sim;
        };
        TRegistroForms::Registrar(QStringLiteral("TfCad_Cliente"), [] { return new TelaTeste(QStringLiteral("Clientes")); });
        TRegistroForms::Registrar(QStringLiteral("TfRel_CadCliente"),
                                  [] { return new TelaTeste(QStringLiteral("Relatório de Clientes")); });
        TRegistroForms::Registrar(QStringLiteral("TfRel_Visualizador"),
                                  [] { return new TelaTeste(QStringLiteral("Visualizador")); });
        TRegistroForms::Registrar(QStringLiteral("TfCad_Produto"), [] { return new TelaTeste(QStringLiteral("Produtos")); });
        TRegistroForms::Registrar(QStringLiteral("TfCad_Falha"), []() -> QWidget * {
            throw std::runtime_error("falhou ao criar");
        });
        // The controller is the process's: each test starts it afresh.
        TOtr_MainController *c = GMainController();
        c->FEventos.clear();
        c->FEventosRegistrados = false;
        c->FIniciado = false;
        encerrarSalvo = TOtr_JanelasMain::EncerrarPrograma;
        iniciarSalvo = TOtr_JanelasMain::IniciarPrograma;
        TOtr_JanelasMain::EncerrarPrograma = [this] { ++encerrado; };
        TOtr_JanelasMain::IniciarPrograma = [this](const QString &p, const QString &) {
            iniciados << p;
            credencialNoReinicio = TLoginCredencialAutomatica::CredencialExiste();
            return true;
        };
        main = std::make_unique<TfMain>();
        // The after-show work runs when a test asks for it, not on a slow run's timer.
        c->FTimerInicializacao->stop();
        TPF_Interface::SetFormPrincipal(main.get());
        main->show();
    }
    void TearDown() override
    {
        main.reset();
        T_MenuDinamicoGenerico::AlturaMonitor = monitorSalvo;
        TOtr_JanelasMain::EncerrarPrograma = encerrarSalvo;
        TOtr_JanelasMain::IniciarPrograma = iniciarSalvo;
        TPF_Interface::CoresSistema().ModeloNavegacao = TNavegacao::TNav_Aba;
        for (const char *c : {"TfCad_Cliente", "TfRel_CadCliente", "TfRel_Visualizador", "TfCad_Produto", "TfCad_Falha"})
            TRegistroForms::Remover(QString::fromLatin1(c));
        TPF_Geral::SetManipulandoCampos(false);
        TMain::PermissaoModulo = permissaoSalva;
        TOtr_MainController::PermissaoAdministrador = adminSalvo;
        TOtr_MainControllerGenerica::PermissaoModuloTipo = tipoSalvo;
        TDialogosMensagem::Atuais() = dialogosSalvos;
        SetPathSistema(pathSalvo);
        TBaseDadosPadrao::BD()->Desconectar();
        DatabaseTest::TearDown();
    }

    QAction *acao(const QString &nome) const { return main->getMainMenu()->findChild<QAction *>(nome); }
    void clicar(const QString &nome)
    {
        QAction *a = acao(nome);
        ASSERT_TRUE(a) << nome.toStdString();
        a->trigger();
    }
    QWidget *telaAtiva() const
    {
        QMdiSubWindow *j = main->AreaMdi()->activeSubWindow();
        return j ? j->widget() : nullptr;
    }
    QString contagem(const QString &nome) const
    {
        return TIniFile(ArquivoPesquisaIni()).ReadString(TOtr_MainController::SecaoPesquisa(), nome, QStringLiteral("-"));
    }

    QTemporaryDir pasta;
    QString pathSalvo;
    TDialogosMensagem dialogosSalvos;
    std::function<bool(const QString &)> permissaoSalva;
    decltype(T_MenuDinamicoGenerico::AlturaMonitor) monitorSalvo = T_MenuDinamicoGenerico::AlturaMonitor;
    std::function<bool()> adminSalvo;
    std::function<TSysPermicao(const TSysModulo &)> tipoSalvo;
    QStringList avisos, erros, perguntas, pedidas, recusadas, negados;
    std::deque<int> respostas;
    std::function<void()> encerrarSalvo;
    std::function<bool(const QString &, const QString &)> iniciarSalvo;
    int encerrado = 0;
    QStringList iniciados;
    bool credencialNoReinicio = true;
    int administrador = 0;
    bool administradorConfirma = true;
    std::unique_ptr<TfMain> main;
};

TEST_F(MainWindowTest, EveryShowBuildsTheSame311EntriesUnderTheFourteenTopMenus)
{
    for (int vez = 1; vez <= 2; ++vez) {
        if (vez == 2)
            main->FormShow();
        const QStringList nomes = folhas(main->getMainMenu());
        EXPECT_EQ(nomes.size(), 311) << "show " << vez;
        EXPECT_EQ(QSet<QString>(nomes.begin(), nomes.end()).size(), 311);
        QStringList topo;
        for (QAction *a : main->getMainMenu()->actions())
            topo << a->text();
        EXPECT_EQ(topo, (QStringList{"Cadastros", "Estoque", "Cozinha", "Vendas", "Fiscal", "Contas a Receber",
                                     "Contas a Pagar", "Contas Corrente", "Impressos", "Etiquetas", "Relatórios",
                                     "Exportar", "Configurações", "Ajuda"}));
        EXPECT_TRUE(niveisUnicos(main->getMainMenu()->actions()));
        EXPECT_EQ(main->getRecMenu()->size(), 299);
    }
    EXPECT_EQ(TabelaMenu().size(), 311u);
    // A leaf sits where its row puts it.
    QAction *cidade = acao(QStringLiteral("Mn_RelCadClienteCidadeRegiao"));
    ASSERT_TRUE(cidade);
    auto *pai = qobject_cast<QMenu *>(cidade->parent());
    ASSERT_TRUE(pai);
    EXPECT_EQ(pai->title(), QStringLiteral("Cadastros"));
    EXPECT_EQ(qobject_cast<QMenu *>(pai->parent())->title(), QStringLiteral("Cadastros"));
    EXPECT_EQ(cidade->text(), QStringLiteral("Cliente - Cidade e Região"));
}

TEST_F(MainWindowTest, ARefusedModuleDisablesItsEntryWhichStaysBoundAndTheModuleCodeMayFollowTheCaption)
{
    negados << QStringLiteral("TfCad_Fornecedor");
    TSysCfgGeral *geral = GSysCfg()->Geral();
    const bool codigo = geral->CodigoMenuUtiliza;
    geral->CodigoMenuUtiliza = true;
    main->FormShow();
    geral->CodigoMenuUtiliza = codigo;
    QAction *fornecedor = acao(QStringLiteral("Mn_CadFornecedor"));
    ASSERT_TRUE(fornecedor);
    EXPECT_FALSE(fornecedor->isEnabled());
    EXPECT_TRUE(main->getRecMenu()->contains(fornecedor));
    EXPECT_TRUE(acao(QStringLiteral("Mn_CadClientes"))->isEnabled());
    const QString crc = QStringLiteral("%1").arg(Crc32String("TFCAD_CLIENTE"), 8, 16, QLatin1Char('0')).toUpper();
    EXPECT_EQ(acao(QStringLiteral("Mn_CadClientes"))->text(), QStringLiteral("Clientes (") + crc + u')');
    EXPECT_EQ(acao(QStringLiteral("Mn_VenQuillon"))->text(), QStringLiteral("Quillon")); // no screen, no code
}

TEST_F(MainWindowTest, ShowFormChecksTheClassOpensOneInstanceAndHidesTheLoadingPanel)
{
    QPointer<QWidget> &cliente = TVariaveisForm::Variavel(QStringLiteral("TfCad_Cliente"));
    // Refused: a warning and nothing created.
    recusadas << QStringLiteral("TfCad_Cliente");
    main->ShowForm(cliente, TRegistroForms::Classe(QStringLiteral("TfCad_Cliente")));
    EXPECT_EQ(avisos, QStringList{QStringLiteral("ACESSO RESTRITO!")});
    EXPECT_FALSE(cliente);
    EXPECT_EQ(main->TelasAbertas(), 0);
    // Allowed: opened once, the second request shows the same one.
    recusadas.clear();
    main->ShowForm(cliente, TRegistroForms::Classe(QStringLiteral("TfCad_Cliente")));
    QWidget *primeira = cliente;
    ASSERT_TRUE(primeira);
    main->ShowForm(cliente, TRegistroForms::Classe(QStringLiteral("TfCad_Cliente")));
    EXPECT_EQ(cliente.data(), primeira);
    EXPECT_EQ(main->TelasAbertas(), 1);
    EXPECT_EQ(main->getTbCtrl()->tabText(0), QStringLiteral("Clientes"));
    EXPECT_FALSE(main->getPnlCarregandoTela()->isVisible());

    // An exempt class is never asked for.
    pedidas.clear();
    QPointer<QWidget> visualizador;
    main->ShowForm(visualizador, TRegistroForms::Classe(QStringLiteral("TfRel_Visualizador")));
    EXPECT_TRUE(visualizador);
    EXPECT_TRUE(pedidas.isEmpty());

    // While the layout is being customised nothing opens.
    TPF_Geral::SetManipulandoCampos(true);
    QPointer<QWidget> outro;
    main->ShowForm(outro, TRegistroForms::Classe(QStringLiteral("TfRel_CadCliente")));
    TPF_Geral::SetManipulandoCampos(false);
    EXPECT_FALSE(outro);

    // A screen whose creation fails leaves the variable empty and the panel hidden.
    QPointer<QWidget> falha;
    EXPECT_THROW(main->ShowForm(falha, TRegistroForms::Classe(QStringLiteral("TfCad_Falha"))), std::runtime_error);
    EXPECT_FALSE(falha);
    EXPECT_FALSE(main->getPnlCarregandoTela()->isVisible());
}

TEST_F(MainWindowTest, ARowWithoutItsScreenOpensAStandInUnderItsOwnPermissionAndName)
{
    clicar(QStringLiteral("Mn_CadFornecedor"));
    EXPECT_EQ(pedidas, QStringList{QStringLiteral("TfCad_Fornecedor")});
    QWidget *tela = telaAtiva();
    ASSERT_TRUE(tela);
    EXPECT_EQ(tela->objectName(), QStringLiteral("fCad_Fornecedor"));
    EXPECT_EQ(tela->windowTitle(), QStringLiteral("Fornecedores"));
    EXPECT_EQ(TRegistroForms::ClasseDoForm(tela), QStringLiteral("TfCad_Fornecedor"));
    EXPECT_EQ(main->getTbCtrl()->tabText(0), QStringLiteral("Fornecedores"));

    recusadas << QStringLiteral("TfCad_Transportadora");
    clicar(QStringLiteral("Mn_CadTransportadora"));
    EXPECT_EQ(avisos, QStringList{QStringLiteral("ACESSO RESTRITO!")});
    EXPECT_EQ(main->TelasAbertas(), 1);
}

TEST_F(MainWindowTest, TheTwelveAdministratorEntriesAskOnEveryClickAndARefusalOpensNothing)
{
    const QStringList lista = GMainController()->FPermissaoAdministrador;
    for (const QString &nome : lista) {
        const int antes = administrador;
        const QStringList pedidasAntes = pedidas;
        clicar(nome);
        clicar(nome); // also when the screen is open already
        EXPECT_EQ(administrador - antes, 2) << nome.toStdString();
        if (nome == u"Mn_CfgTransfLayoutDinamico")
            EXPECT_EQ(pedidas, pedidasAntes) << "the layout transfer never reaches a screen";
    }
    const int abertas = main->TelasAbertas();
    EXPECT_EQ(abertas, 11);

    administradorConfirma = false;
    erros.clear();
    const QStringList recusas{QStringLiteral("Mn_CadCEST"), QStringLiteral("Mn_CfgTransfLayoutDinamico")};
    for (const QString &nome : recusas)
        clicar(nome);
    EXPECT_EQ(erros, QStringList({TOtr_MainController::SemPermissao, TOtr_MainController::SemPermissao}));
    EXPECT_EQ(main->TelasAbertas(), abertas);
}

TEST_F(MainWindowTest, FiscalEntriesRefuseWithoutTheirDocumentModel)
{
    TSysCfgGeralFiscal *fiscal = GSysCfg()->Geral()->Fiscal();
    const bool modelo55 = fiscal->NotaFiscalModelo55;
    const bool modelo65 = fiscal->NotaFiscalConsumidor65;
    fiscal->NotaFiscalModelo55 = false;
    fiscal->NotaFiscalConsumidor65 = false;
    clicar(QStringLiteral("Mn_FisInutilizacao"));
    clicar(QStringLiteral("Mn_FisEnvioContingencia"));
    EXPECT_EQ(erros, QStringList({TOtr_MainController::SemPermissao, TOtr_MainController::SemPermissao}));
    EXPECT_EQ(main->TelasAbertas(), 0);
    fiscal->NotaFiscalConsumidor65 = true; // contingency needs either model
    clicar(QStringLiteral("Mn_FisEnvioContingencia"));
    EXPECT_EQ(main->TelasAbertas(), 1);
    fiscal->NotaFiscalModelo55 = modelo55;
    fiscal->NotaFiscalConsumidor65 = modelo65;
}

TEST_F(MainWindowTest, TheTwoClientReportEntriesShareOneScreen)
{
    clicar(QStringLiteral("Mn_RelCadCliente"));
    QWidget *primeira = telaAtiva();
    clicar(QStringLiteral("Mn_RelCadClienteCidadeRegiao"));
    EXPECT_EQ(telaAtiva(), primeira);
    EXPECT_EQ(main->TelasAbertas(), 1);
    EXPECT_EQ(main->AreaMdi()->subWindowList().size(), 1);
}

TEST_F(MainWindowTest, ClicksAreCountedAndTheTopTenShowTheirPath)
{
    GMainController()->InicializaAfterShow();
    EXPECT_TRUE(GMainController()->FIniciado);
    EXPECT_EQ(GMainController()->FEventos.size(), 311);
    EXPECT_TRUE(main->PopupMaisAcessados()->isEmpty());

    clicar(QStringLiteral("Mn_VenPedVenda"));
    clicar(QStringLiteral("Mn_VenPedVenda"));
    clicar(QStringLiteral("Mn_RelVendGeral"));
    EXPECT_EQ(contagem(QStringLiteral("Mn_VenPedVenda")), QStringLiteral("2"));
    EXPECT_EQ(contagem(QStringLiteral("Mn_RelVendGeral")), QStringLiteral("1"));
    // A refused administrator confirmation leaves the count as it was.
    administradorConfirma = false;
    clicar(QStringLiteral("Mn_CadCEST"));
    EXPECT_EQ(contagem(QStringLiteral("Mn_CadCEST")), QStringLiteral("-"));

    GMainController()->OrdernarLista();
    QStringList itens;
    for (QAction *a : main->PopupMaisAcessados()->actions())
        itens << a->text();
    EXPECT_EQ(itens, (QStringList{QStringLiteral("Vendas ->Pedido de Vendas"),
                                  QStringLiteral("Relatórios ->Vendas ->Geral")}));
    // An entry of the popup runs its menu entry through the counter.
    main->PopupMaisAcessados()->actions().constLast()->trigger();
    EXPECT_EQ(contagem(QStringLiteral("Mn_RelVendGeral")), QStringLiteral("2"));
}

TEST_F(MainWindowTest, ARebuiltMenuIsRegisteredAgainAndKeepsItsCounts)
{
    GMainController()->InicializaAfterShow();
    clicar(QStringLiteral("Mn_VenPedVenda"));
    clicar(QStringLiteral("Mn_VenPedVenda"));
    main->FormShow(); // a second show
    const QList<TEventos> &eventos = GMainController()->FEventos;
    EXPECT_EQ(eventos.size(), 311);
    for (const TEventos &e : eventos)
        EXPECT_TRUE(e.FMenu) << e.FNome.toStdString();
    EXPECT_EQ(eventos.first().FNome, QStringLiteral("Mn_VenPedVenda"));
    EXPECT_EQ(eventos.first().FAcessos, 2);
    clicar(QStringLiteral("Mn_VenPedVenda"));
    EXPECT_EQ(contagem(QStringLiteral("Mn_VenPedVenda")), QStringLiteral("3"));
    EXPECT_EQ(GMainController()->FEventos.first().FAcessos, 3);
}

TEST_F(MainWindowTest, TheReplicationWarningShowsWhenTheOldestChangeIsFiveDaysOld)
{
    BD->Connection().ExecuteImmediate(
        QStringLiteral("create table CHANGE_SATELITE (ID integer not null primary key, DATE_TIME timestamp)"));
    // The window asked at its show, before the table existed: a new session.
    TAbsDataBase *bd = TBaseDadosPadrao::BD();
    bd->Desconectar();
    ASSERT_TRUE(bd->Conectar(Conexao()));
    const struct
    {
        const char *linhas;
        bool aviso;
    } casos[] = {
        {"", false},
        {"insert into CHANGE_SATELITE values (1, dateadd(-1 day to current_timestamp))", false},
        {"insert into CHANGE_SATELITE values (2, dateadd(-6 day to current_timestamp))", true},
    };
    for (const auto &c : casos) {
        if (*c.linhas)
            bd->ExecuteSQL(nullptr, QString::fromLatin1(c.linhas));
        bd->CacheInvalidate(QStringLiteral("CHANGE_SATELITE"));
        main->VerificarReplicacao();
        EXPECT_EQ(main->PnlReplicacao()->isVisible(), c.aviso) << c.linhas;
    }
}

TEST_F(MainWindowTest, TheReplicationStatusPageNeedsTheTablesAndARealCompany)
{
    QStringList abertos;
    const auto abrirSalvo = T_Navegador::Abrir;
    const auto voltar = qScopeGuard([&] {
        T_Navegador::Abrir = abrirSalvo;
        qunsetenv("KELVOR_REPLICACAO_URL");
    });
    T_Navegador::Abrir = [&abertos](const QString &pUrl) {
        abertos << pUrl;
        return true;
    };
    qputenv("KELVOR_REPLICACAO_URL", "http://127.0.0.1:9/");
    TSysCfgGeral *geral = GSysCfg()->Geral();
    const int ciSalvo = geral->CIEmpresaID;
    const auto voltarCi = qScopeGuard([&] { geral->CIEmpresaID = ciSalvo; });

    geral->CIEmpresaID = 4321;
    try {
        GMainController()->clickShowStatusReplicacao();
        ADD_FAILURE() << "a base without replication tables was accepted";
    } catch (const TExceptionValidacao &) {
        ADD_FAILURE() << "the wrong kind of error";
    } catch (const Exception &e) {
        EXPECT_EQ(e.Message(), QStringLiteral("Não foram encontradas as tabelas de replicação na base conectada."));
    }

    BD->Connection().ExecuteImmediate(
        QStringLiteral("create table CHANGE_CENTRAL (ID integer not null primary key, DATE_TIME timestamp)"));
    // What the base has is read once per session: a new one sees the table.
    TBaseDadosPadrao::BD()->Desconectar();
    ASSERT_TRUE(TBaseDadosPadrao::BD()->Conectar(Conexao()));
    for (int demonstracao : {9999, 12345, 54321}) {
        geral->CIEmpresaID = demonstracao;
        EXPECT_THROW(GMainController()->clickShowStatusReplicacao(), TExceptionValidacao) << demonstracao;
    }
    EXPECT_TRUE(abertos.isEmpty());
    geral->CIEmpresaID = 4321;
    GMainController()->clickShowStatusReplicacao();
    EXPECT_EQ(abertos, QStringList{QStringLiteral("http://127.0.0.1:9/index.php?class=replicacao%5Ccliente%5Ccns%5C"
                                                  "consultaReplicacaoCliente&method=onShow&CI=4321")});
}

TEST_F(MainWindowTest, FinishingAsksAndStopsWhileAScreenRefusesToClose)
{
    clicar(QStringLiteral("Mn_CadClientes"));
    clicar(QStringLiteral("Mn_CadFornecedor"));
    auto *cliente = dynamic_cast<TelaTeste *>(TVariaveisForm::Variavel(QStringLiteral("TfCad_Cliente")).data());
    ASSERT_TRUE(cliente);
    cliente->Recusar = true;

    main->Finalizar(); // answered No
    EXPECT_EQ(perguntas, QStringList{QStringLiteral("Você deseja realmente finalizar o sistema?")});
    EXPECT_EQ(main->TelasAbertas(), 2);

    respostas = {TDialogosMensagem::IDYES};
    main->Finalizar();
    EXPECT_EQ(avisos, QStringList{QStringLiteral("\nConclua as 1 tarefas pendentes e tente novamente.")});
    EXPECT_TRUE(main->isVisible());
    EXPECT_EQ(main->TelasAbertas(), 1);

    cliente->Recusar = false;
    respostas = {TDialogosMensagem::IDYES};
    main->Finalizar();
    EXPECT_FALSE(main->isVisible());
}

TEST_F(MainWindowTest, AClosedScreenIsKeptForItsNextOpeningAndTheHomeBoardComesBack)
{
    GMainController()->InicializaAfterShow(); // the home board
    clicar(QStringLiteral("Mn_CadClientes"));
    QPointer<QWidget> cliente = TVariaveisForm::Variavel(QStringLiteral("TfCad_Cliente"));
    ASSERT_TRUE(cliente);
    auto *controle = TBase::Criar<TControleTeste>(cliente, TBaseDadosPadrao::BD());
    main->FecharTelaAtiva();
    EXPECT_EQ(controle->Cargas, QList<QVariantList>{QVariantList{0}}); // its record emptied
    EXPECT_EQ(main->TelasAbertas(), 0);
    EXPECT_TRUE(cliente);
    ASSERT_TRUE(main->JanelaDashboard());
    EXPECT_EQ(main->AreaMdi()->activeSubWindow(), main->JanelaDashboard());
    clicar(QStringLiteral("Mn_CadClientes"));
    EXPECT_EQ(TVariaveisForm::Variavel(QStringLiteral("TfCad_Cliente")).data(), cliente.data());
    EXPECT_EQ(main->TelasAbertas(), 1);
    EXPECT_TRUE(cliente->isVisible());
}

TEST_F(MainWindowTest, TheRegistryStatusEntryCountsEachRoleByStatusInAPreview)
{
    TAbsDataBase *bd = TBaseDadosPadrao::BD();
    const char *linhas[] = {
        "insert into CADASTRO (ID, FANTASIA, CHK_CLIENTE, STATUS) values (1, 'A', 'S', 1)",
        "insert into CADASTRO (ID, FANTASIA, CHK_CLIENTE, STATUS) values (2, 'B', 'S', 2)",
        "insert into CADASTRO (ID, FANTASIA, CHK_CLIENTE, CHK_FORNECEDOR, STATUS) values (3, 'C', 'S', 'S', 1)",
        "insert into CADASTRO (ID, FANTASIA, CHK_FORNECEDOR) values (4, 'D', 'S')",
    };
    for (const char *l : linhas)
        bd->ExecuteSQL(nullptr, QString::fromLatin1(l));
    const QList<TStatusPapel> contagem = TDMRel_StatusCadastro::Contar();
    ASSERT_GE(contagem.size(), 2);
    EXPECT_EQ(contagem.at(0).Papel, QStringLiteral("Clientes"));
    EXPECT_EQ((QList<int>{contagem.at(0).Ativos, contagem.at(0).Inativos, contagem.at(0).SemStatus}), (QList<int>{2, 1, 0}));
    EXPECT_EQ(contagem.at(1).Papel, QStringLiteral("Fornecedores"));
    EXPECT_EQ((QList<int>{contagem.at(1).Ativos, contagem.at(1).Inativos, contagem.at(1).SemStatus}), (QList<int>{1, 0, 1}));

    const auto salvo = TDMRel_StatusCadastro::Visualizar;
    QString texto;
    TDMRel_StatusCadastro::Visualizar = [&texto](QTextDocument &d) { texto = d.toPlainText(); };
    clicar(QStringLiteral("Mn_RelCadStatusCadastro"));
    TDMRel_StatusCadastro::Visualizar = salvo;
    EXPECT_TRUE(texto.startsWith(TDMRel_StatusCadastro::Titulo)) << texto.toStdString();
    EXPECT_TRUE(erros.isEmpty());
    EXPECT_EQ(main->TelasAbertas(), 0);
}

// --- the top bar, the taskbar tabs, closing and logout -------------------------

namespace {

QWidget *abrir(TfMain &pMain, const QString &pClasse)
{
    QPointer<QWidget> &v = TVariaveisForm::Variavel(pClasse);
    pMain.ShowForm(v, TRegistroForms::Classe(pClasse));
    return v;
}

void cliqueMeio(QTabBar *pAbas, int pIndice)
{
    const QPoint p = pAbas->tabRect(pIndice).center();
    QMouseEvent e(QEvent::MouseButtonPress, p, pAbas->mapToGlobal(p), Qt::MiddleButton, Qt::MiddleButton, Qt::NoModifier);
    QCoreApplication::sendEvent(pAbas, &e);
}

QStringList abas(const QTabBar *pAbas)
{
    QStringList l;
    for (int i = 0; i < pAbas->count(); ++i)
        l << pAbas->tabText(i);
    return l;
}

} // namespace

TEST_F(MainWindowTest, EveryOpenScreenHasOneTabAndOneTaskbarTabKeptInStepByTrimmedCaption)
{
    TfspTaskbarTabMgr *taskbar = GMainController()->FActTaskBar;
    ASSERT_TRUE(taskbar);
    EXPECT_FALSE(taskbar->Active()); // no taskbar tabs on this desktop
    for (const char *c : {"TfCad_Cliente", "TfCad_Produto", "TfRel_CadCliente"})
        ASSERT_TRUE(abrir(*main, QString::fromLatin1(c)));
    EXPECT_EQ(abas(main->getTbCtrl()), (QStringList{"Clientes", "Produtos", "Relatório de Clientes"}));
    EXPECT_EQ(taskbar->TabCount(), 3);
    EXPECT_EQ(main->getTbCtrl()->currentIndex(), 2);

    Tfrm_BarraModularMainController *barra = main->BarraModular();
    barra->AddLista(QStringLiteral("  Clientes "));
    EXPECT_EQ(main->TelasAbertas(), 3);
    EXPECT_EQ(barra->Combo()->count(), 3);
    // A caption without a screen of exactly that caption gets no taskbar tab.
    barra->AddLista(QStringLiteral("Sem Tela"));
    EXPECT_EQ(main->TelasAbertas(), 4);
    EXPECT_EQ(taskbar->TabCount(), 3);
    barra->RemoveLista(QStringLiteral("Sem Tela "));
    EXPECT_EQ(main->TelasAbertas(), 3);

    // Clicking a tab shows its screen; the close button sits on the current tab.
    main->getTbCtrl()->setCurrentIndex(0);
    EXPECT_EQ(telaAtiva()->windowTitle(), QStringLiteral("Clientes"));
    EXPECT_TRUE(main->getTbCtrl()->tabButton(0, QTabBar::RightSide)->isVisibleTo(main->getTbCtrl()));
    EXPECT_FALSE(main->getTbCtrl()->tabButton(1, QTabBar::RightSide)->isVisibleTo(main->getTbCtrl()));
    emit main->getTbCtrl()->tabCloseRequested(0);
    EXPECT_EQ(abas(main->getTbCtrl()), (QStringList{"Produtos", "Relatório de Clientes"}));
    EXPECT_EQ(taskbar->TabCount(), 2);

    // Placing fields: a tab change is undone without a word.
    const int antes = main->getTbCtrl()->currentIndex();
    QWidget *ativa = telaAtiva();
    TPF_Geral::SetManipulandoCampos(true);
    main->getTbCtrl()->setCurrentIndex(antes == 0 ? 1 : 0);
    cliqueMeio(main->getTbCtrl(), 0);
    TPF_Geral::SetManipulandoCampos(false);
    EXPECT_EQ(main->getTbCtrl()->currentIndex(), antes);
    EXPECT_EQ(telaAtiva(), ativa);
    EXPECT_EQ(main->TelasAbertas(), 2);
    EXPECT_TRUE(avisos.isEmpty());
}

TEST_F(MainWindowTest, AMiddleClickClosesThatTabAndKeepsTheRightNeighbourCurrent)
{
    const struct
    {
        int b, d, restantes, esperado;
    } casos[] = {{2, 0, 2, 1}, {1, 1, 1, 0}, {1, 1, 2, 1}, {0, 2, 2, 0}, {2, 2, 2, 1}, {0, 0, 0, -1}};
    for (const auto &c : casos)
        EXPECT_EQ(Tfrm_BarraModularMainController::IndiceAposFecharMeio(c.b, c.d, c.restantes), c.esperado)
            << c.b << " " << c.d << " " << c.restantes;

    for (const char *c : {"TfCad_Cliente", "TfCad_Produto", "TfRel_CadCliente"})
        abrir(*main, QString::fromLatin1(c));
    QTabBar *t = main->getTbCtrl();
    // The last tab, current, closed: the new last one is current.
    cliqueMeio(t, 2);
    EXPECT_EQ(abas(t), (QStringList{"Clientes", "Produtos"}));
    EXPECT_EQ(t->currentIndex(), 1);
    EXPECT_EQ(telaAtiva()->windowTitle(), QStringLiteral("Produtos"));
    // A tab left of the current one: the current screen stays current.
    cliqueMeio(t, 0);
    EXPECT_EQ(abas(t), QStringList{"Produtos"});
    EXPECT_EQ(t->currentIndex(), 0);
    EXPECT_EQ(GMainController()->FActTaskBar->TabCount(), 1);
}

TEST_F(MainWindowTest, InListModeOnlyTheSortedListAndFecharShowAndTheLastCloseHidesFechar)
{
    main.reset();
    TPF_Interface::CoresSistema().ModeloNavegacao = TNavegacao::TNav_Lista;
    main = std::make_unique<TfMain>();
    TPF_Interface::SetFormPrincipal(main.get());
    main->show();
    Tfrm_BarraModularMainController *barra = main->BarraModular();
    auto *fechar = barra->findChild<QToolButton *>(QStringLiteral("Btn_Fechar"));
    ASSERT_TRUE(fechar);
    EXPECT_TRUE(barra->Combo()->isVisible());
    EXPECT_FALSE(main->getTbCtrl()->isVisible());
    EXPECT_FALSE(fechar->isVisible());

    abrir(*main, QStringLiteral("TfCad_Produto"));
    abrir(*main, QStringLiteral("TfCad_Cliente"));
    QStringList itens;
    for (int i = 0; i < barra->Combo()->count(); ++i)
        itens << barra->Combo()->itemText(i);
    EXPECT_EQ(itens, (QStringList{"Clientes", "Produtos"}));
    barra->Combo()->setCurrentIndex(1);
    barra->CmbBox_FormsChange();
    EXPECT_EQ(telaAtiva()->windowTitle(), QStringLiteral("Produtos"));
    EXPECT_TRUE(fechar->isVisible());
    fechar->click();
    EXPECT_TRUE(fechar->isVisible());
    fechar->click();
    EXPECT_EQ(barra->Combo()->count(), 0);
    EXPECT_FALSE(fechar->isVisible());
    EXPECT_EQ(main->getTbCtrl()->currentIndex(), -1);
}

TEST_F(MainWindowTest, ReportsViewersAndDuplicatesAreFreedWhenClosedOrdinaryScreensKept)
{
    const struct
    {
        const char *classe;
        const char *titulo; // replaces the screen's own when set
        bool liberada;
    } casos[] = {
        {"TfRel_Visualizador", nullptr, true},
        {"TfCad_Cliente", "Clientes #c2", true},
        {"TfCad_Produto", nullptr, false},
    };
    for (const auto &c : casos) {
        const QString classe = QString::fromLatin1(c.classe);
        QPointer<QWidget> tela = abrir(*main, classe);
        ASSERT_TRUE(tela);
        if (c.titulo) {
            main->BarraModular()->RemoveLista(tela->windowTitle());
            tela->setWindowTitle(QString::fromUtf8(c.titulo));
            QPointer<QWidget> &v = TVariaveisForm::Variavel(classe);
            main->AddFormLista(v);
        }
        main->FecharTelaAtiva();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_EQ(tela.isNull(), c.liberada) << c.classe;
        EXPECT_EQ(TVariaveisForm::Variavel(classe).isNull(), c.liberada) << c.classe;
        EXPECT_EQ(main->TelasAbertas(), 0);
        // Opened again: a new screen or the kept one, listed once more.
        QWidget *de_novo = abrir(*main, classe);
        ASSERT_TRUE(de_novo);
        EXPECT_EQ(de_novo == tela.data(), !c.liberada) << c.classe;
        main->FecharTelaAtiva();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    // A screen that closes itself (its own button) follows the same rule.
    QPointer<QWidget> visualizador = abrir(*main, QStringLiteral("TfRel_Visualizador"));
    ASSERT_TRUE(visualizador);
    visualizador->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(visualizador.isNull());
    EXPECT_EQ(main->TelasAbertas(), 0);
}

TEST_F(MainWindowTest, FecharSistemaEndsAfterTheQuestionOrKeepsARefusingScreenOpen)
{
    GMainController()->InicializaAfterShow(); // the home board, never closed here
    // No screen: the question, then the end.
    respostas = {TDialogosMensagem::IDYES};
    GMainController()->clickFechar(nullptr);
    EXPECT_EQ(perguntas, QStringList{QStringLiteral("Você deseja realmente finalizar o sistema?")});
    EXPECT_EQ(encerrado, 1);

    abrir(*main, QStringLiteral("TfCad_Produto"));
    auto *cliente = dynamic_cast<TelaTeste *>(abrir(*main, QStringLiteral("TfCad_Cliente")));
    ASSERT_TRUE(cliente);
    cliente->Recusar = true;
    GMainController()->clickFechar(nullptr); // answered No
    EXPECT_EQ(main->TelasAbertas(), 2);
    respostas = {TDialogosMensagem::IDYES};
    GMainController()->clickFechar(nullptr);
    EXPECT_EQ(avisos, QStringList{QStringLiteral("\nConclua as 1 tarefas pendentes e tente novamente.")});
    EXPECT_EQ(encerrado, 1);
    EXPECT_EQ(abas(main->getTbCtrl()), QStringList{"Clientes"});
    EXPECT_TRUE(cliente->isVisible());
    EXPECT_TRUE(main->AreaMdi()->updatesEnabled());
    EXPECT_TRUE(main->JanelaDashboard()->isVisible());
}

TEST_F(MainWindowTest, LogoutAsksNothingDeletesTheAutomaticLoginBeforeTheRestartAndClosesHomeLast)
{
    GMainController()->InicializaAfterShow();
    ASSERT_TRUE(main->JanelaDashboard());
    ASSERT_TRUE(TLoginCredencialAutomatica::Salvar(QStringLiteral("BASE"), QStringLiteral("ANA"), QStringLiteral("x"),
                                                   TLoginTipoPass::TpPass_User));
    ASSERT_TRUE(TLoginCredencialAutomatica::CredencialExiste());
    auto *cliente = dynamic_cast<TelaTeste *>(abrir(*main, QStringLiteral("TfCad_Cliente")));
    abrir(*main, QStringLiteral("TfCad_Produto"));
    cliente->Recusar = true;
    auto *sair = main->BarraModular()->findChild<QToolButton *>(QStringLiteral("JvArwBtn_Logout"));
    ASSERT_TRUE(sair);
    EXPECT_EQ(sair->toolTip(), QStringLiteral("Fazer Logoff"));

    sair->click();
    EXPECT_TRUE(perguntas.isEmpty());
    EXPECT_EQ(avisos, QStringList{QStringLiteral("\nConclua as 1 tarefas pendentes e tente novamente.")});
    EXPECT_TRUE(iniciados.isEmpty());
    EXPECT_TRUE(TLoginCredencialAutomatica::CredencialExiste());

    cliente->Recusar = false;
    sair->click();
    EXPECT_EQ(main->TelasAbertas(), 0);
    QPointer<QMdiSubWindow> inicio = main->JanelaDashboard(); // closed last, after the screens
    EXPECT_TRUE(inicio.isNull() || !inicio->isVisible());
    EXPECT_EQ(iniciados, QStringList{QCoreApplication::applicationFilePath()});
    EXPECT_FALSE(credencialNoReinicio);
    EXPECT_EQ(encerrado, 1);
}

TEST_F(MainWindowTest, TheThemeButtonRefusesWithoutItsModulePermission)
{
    recusadas << QStringLiteral("TfCfg_CoresSistema");
    auto *tema = main->BarraModular()->findChild<QToolButton *>(QStringLiteral("JvArwBtn_CorSistema"));
    ASSERT_TRUE(tema);
    tema->click();
    EXPECT_EQ(erros, QStringList{QStringLiteral("Acesso não permitido!")});
}

TEST_F(MainWindowTest, TheAgendaButtonOpensTheAgendaWhichShowsTheAppointmentAndIsFreedOnClose)
{
    auto *botao = main->BarraModular()->findChild<QToolButton *>(QStringLiteral("JvArwBtn_MinhaAgenda"));
    ASSERT_TRUE(botao);
    botao->click();
    EXPECT_EQ(pedidas.constLast(), QStringLiteral("TfOtr_MinhaAgenda"));
    QPointer<QWidget> agenda = TVariaveisForm::Variavel(QStringLiteral("TfOtr_MinhaAgenda"));
    auto *tela = dynamic_cast<TfOtr_MinhaAgenda *>(agenda.data());
    ASSERT_TRUE(tela);
    EXPECT_EQ(abas(main->getTbCtrl()), QStringList{"Minha Agenda"});
    tela->GetAgendamento(1, 22, 333, 4, 5, QStringLiteral("Visita"));
    EXPECT_TRUE(tela->Texto().contains(QStringLiteral("Agendamento: 333")));
    EXPECT_TRUE(tela->Texto().contains(QStringLiteral("Título: Visita")));
    main->FecharTelaAtiva();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(agenda.isNull());
}

} // namespace

namespace {

TEST_F(MainWindowTest, TheTopBarSearchEditOpensTheSearchWhichOpensAScreenThroughItsEntry)
{
    GMainController()->InicializaAfterShow();
    auto *edit = main->findChild<QWidget *>(QStringLiteral("Ed_Pesquisa"));
    ASSERT_NE(edit, nullptr);
    QMouseEvent press(QEvent::MouseButtonPress, QPointF(5, 5), edit->mapToGlobal(QPointF(5, 5)), Qt::LeftButton,
                      Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(edit, &press);
    auto *popup = dynamic_cast<TPopupPesquisa *>(TOtr_GlobalSearchMenu::getInstance()->GetMenuCentral());
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->objectName(), QStringLiteral("fOtr_SearchMenuCentral"));
    EXPECT_TRUE(popup->isVisible());
    EXPECT_EQ(popup->TipoPesquisa(), TTipoPesquisa::TpPsq_MaisAcessadas);
    popup->setEdPesquisaText(QStringLiteral("cadastros, clientes"));
    popup->MostrarTelasPesquisadas();
    ASSERT_FALSE(popup->LinhasVisiveis().isEmpty());
    EXPECT_EQ(popup->Linhas().at(0).Nivel4->text(), QStringLiteral("Clientes"));
    popup->AbrirLinha(0);
    ASSERT_NE(telaAtiva(), nullptr);
    EXPECT_EQ(telaAtiva()->windowTitle(), QStringLiteral("Clientes"));
    EXPECT_EQ(contagem(QStringLiteral("Mn_CadClientes")), QStringLiteral("1"));
    EXPECT_FALSE(popup->isVisible());
    // A label holding the whole term is bold.
    popup->setEdPesquisaText(QStringLiteral("clientes"));
    popup->MostrarTelasPesquisadas();
    ASSERT_FALSE(popup->LinhasVisiveis().isEmpty());
    EXPECT_TRUE(popup->Linhas().at(0).Nivel4->text().contains(QStringLiteral("Clientes")));
    EXPECT_TRUE(popup->Linhas().at(0).Nivel4->font().bold());
}

} // namespace
