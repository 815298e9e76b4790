// The controller on its own, against a main form that only records what it is
// asked: the after-show work, the use counter and the entries without a screen.

#include "core/types/Constante.h"
#include "core/types/Exceptions.h"
#include "core/types/Interfaces.h"
#include "core/types/TIniFile.h"
#include "ui/TDialogosMensagem.h"
#include "ui/mainwindow/TOtr_MainController.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTimer>

namespace {

class TMainFalso : public IMainFormMenus
{
public:
    void CriarDivisoria(const QStringList &) override {}
    QObject *CriarMenu(const QStringList &, const QString &, bool) override { return nullptr; }
    QObject *CriarMenu(const QStringList &, QPointer<QWidget> &, const TFormClass &, const QString &, bool) override
    {
        return nullptr;
    }
    void SetMenuItens() override
    {
        ++Registros;
        if (FalharRegistro)
            throw TExceptionValidacao(QStringLiteral("falhou o registro"));
    }
    IDashboard *getDashboard() override { return nullptr; }
    QWidget *getEdPesquisa() override { return nullptr; }
    QHash<QObject *, TMenuRec> *getRecMenu() override { return nullptr; }
    void PreencheTelasMaisAcessadas() override { ++Preenchimentos; }
    void ShowPedido(int) override {}

    int Registros = 0;
    int Preenchimentos = 0;
    bool FalharRegistro = false;
};

class ControllerTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(pasta.isValid());
        pathSalvo = PathSistema();
        SetPathSistema(pasta.path());
        dialogosSalvos = TDialogosMensagem::Atuais();
        TDialogosMensagem::Atuais().Aviso = [this](const QString &t, const QString &) { avisos << t; };
        mostrarSalvo = TOtr_MainControllerGenerica::MostrarExcecao;
        TOtr_MainControllerGenerica::MostrarExcecao = [this](const std::exception &e) {
            erros << ExceptionMessage(e);
        };
        temFormSalvo = TOtr_MainControllerGenerica::TemFormPrincipal;
        TOtr_MainControllerGenerica::TemFormPrincipal = [] { return true; };
        pastaSalva = TOtr_MainController::PastaAplicacao;
        iniciarSalvo = TOtr_MainController::IniciarPrograma;
        controller.Inicializar(&main);
    }
    void TearDown() override
    {
        TDialogosMensagem::Atuais() = dialogosSalvos;
        TOtr_MainControllerGenerica::MostrarExcecao = mostrarSalvo;
        TOtr_MainController::PastaAplicacao = pastaSalva;
        TOtr_MainControllerGenerica::TemFormPrincipal = temFormSalvo;
        TOtr_MainController::IniciarPrograma = iniciarSalvo;
        SetPathSistema(pathSalvo);
    }

    QObject *entrada(const QString &nome)
    {
        auto *o = new QObject(&dono);
        o->setObjectName(nome);
        return o;
    }

    QTemporaryDir pasta;
    QString pathSalvo;
    TDialogosMensagem dialogosSalvos;
    std::function<void(const std::exception &)> mostrarSalvo;
    std::function<QString()> pastaSalva;
    std::function<bool()> temFormSalvo;
    std::function<bool(const QString &)> iniciarSalvo;
    QStringList avisos, erros;
    QObject dono;
    TMainFalso main;
    TOtr_MainController controller;
};

TEST_F(ControllerTest, AFailingAfterShowStepIsShownAndTheWorkStillCountsAsDone)
{
    main.FalharRegistro = true;
    controller.InicializaAfterShow();
    EXPECT_EQ(erros, QStringList{QStringLiteral("falhou o registro")});
    EXPECT_TRUE(controller.FIniciado);
    EXPECT_FALSE(controller.FTimerInicializacao->isActive());
    // The work runs once: later ticks do nothing.
    controller.InicializaAfterShow();
    EXPECT_EQ(main.Registros, 1);
}

TEST_F(ControllerTest, TheAfterShowWorkWaitsForTheApplicationsMainForm)
{
    bool tem = false;
    int concluidos = 0;
    TOtr_MainControllerGenerica::TemFormPrincipal = [&tem] { return tem; };
    TOtr_MainControllerGenerica::AoConcluirInicializacao = [&] {
        EXPECT_TRUE(controller.FIniciado);
        ++concluidos;
    };
    controller.InicializaAfterShow();
    EXPECT_FALSE(controller.FIniciado);
    EXPECT_EQ(main.Registros, 0);
    EXPECT_EQ(concluidos, 0);
    tem = true;
    controller.InicializaAfterShow();
    EXPECT_TRUE(controller.FIniciado);
    EXPECT_EQ(main.Registros, 1);
    EXPECT_EQ(main.Preenchimentos, 1);
    controller.InicializaAfterShow();
    EXPECT_EQ(concluidos, 1);
    TOtr_MainControllerGenerica::AoConcluirInicializacao = nullptr;
}

TEST_F(ControllerTest, ThePointOfSaleProgramIsLookedUpBesideThisProgramNotInTheCurrentFolder)
{
    QTemporaryDir aplicacao, atual;
    QFile programa(QDir(aplicacao.path()).filePath(QStringLiteral("Quillon.exe")));
    ASSERT_TRUE(programa.open(QIODevice::WriteOnly));
    programa.close();
    const QString salvo = QDir::currentPath();
    QDir::setCurrent(atual.path());
    QStringList iniciados;
    TOtr_MainController::PastaAplicacao = [&aplicacao] { return aplicacao.path(); };
    TOtr_MainController::IniciarPrograma = [&iniciados](const QString &p) {
        iniciados << p;
        return true;
    };
    controller.ClickMenu(entrada(QStringLiteral("Mn_VenQuillon")));
    EXPECT_EQ(iniciados, QStringList{QDir(aplicacao.path()).filePath(QStringLiteral("Quillon.exe"))});
    EXPECT_TRUE(avisos.isEmpty());

    // Missing beside the program (even when the current folder has one).
    QFile::rename(programa.fileName(), QDir(atual.path()).filePath(QStringLiteral("Quillon.exe")));
    controller.ClickMenu(entrada(QStringLiteral("Mn_VenQuillon")));
    QDir::setCurrent(salvo);
    EXPECT_EQ(iniciados.size(), 1);
    EXPECT_EQ(avisos, QStringList{QStringLiteral("O Quillon não foi encontrado!")});
}

TEST_F(ControllerTest, TheUtilityProgramIsLookedUpAboveThisProgramNotAboveTheCurrentFolder)
{
    QTemporaryDir raiz, atual;
    ASSERT_TRUE(QDir(raiz.path()).mkdir(QStringLiteral("bin")));
    QDir(atual.path()).mkdir(QStringLiteral("sub"));
    const QString salvo = QDir::currentPath();
    QDir::setCurrent(QDir(atual.path()).filePath(QStringLiteral("sub")));
    const auto voltar = qScopeGuard([&salvo] { QDir::setCurrent(salvo); });
    // A copy above the current folder must not count.
    QFile(QDir(atual.path()).filePath(QStringLiteral("KelvorUtil.exe"))).open(QIODevice::WriteOnly);
    TOtr_MainController::PastaAplicacao = [&raiz] { return QDir(raiz.path()).filePath(QStringLiteral("bin")); };
    const auto iniciarSalvo2 = TOtr_MainController::IniciarProgramaParametros;
    const auto restaurar = qScopeGuard([&] { TOtr_MainController::IniciarProgramaParametros = iniciarSalvo2; });
    QStringList chamadas;
    TOtr_MainController::IniciarProgramaParametros = [&chamadas](const QString &p, const QStringList &a) {
        chamadas << p + u' ' + a.join(u' ');
        return true;
    };
    EXPECT_FALSE(controller.verificaKelvorUtil());
    EXPECT_THROW(controller.showKelvorUtil(0), TExceptionRecursoNaoDisponivel);
    EXPECT_TRUE(chamadas.isEmpty());

    const QString programa = QDir(raiz.path()).filePath(QStringLiteral("KelvorUtil.exe"));
    QFile(programa).open(QIODevice::WriteOnly);
    EXPECT_TRUE(controller.verificaKelvorUtil());
    for (int tag : {0, 1, 2, 3, -1})
        controller.showKelvorUtil(tag);
    EXPECT_EQ(chamadas, (QStringList{programa + QStringLiteral(" BACKUP"), programa + QStringLiteral(" RESTAURE"),
                                     programa + QStringLiteral(" UPLOAD")}));
}

TEST_F(ControllerTest, TheCounterStoresACountOnlyAfterTheEntrysHandlerReturned)
{
    const TIniFile ini(ArquivoPesquisaIni());
    bool recusar = true;
    QObject *menu = entrada(QStringLiteral("Mn_CadClientes"));
    controller.RegistrarEvento(menu, [&recusar](QObject *) {
        if (recusar)
            throw TExceptionValidacao(TOtr_MainController::SemPermissao);
    }, ini);
    EXPECT_THROW(controller.ShowClickGenerico(menu), TExceptionValidacao);
    EXPECT_EQ(controller.FEventos.at(0).FAcessos, 0);
    EXPECT_EQ(TIniFile(ArquivoPesquisaIni()).ReadString(TOtr_MainController::SecaoPesquisa(),
                                                          QStringLiteral("Mn_CadClientes"), QStringLiteral("-")),
              QStringLiteral("-"));
    recusar = false;
    controller.ShowClickGenerico(menu);
    controller.ShowClickGenerico(menu);
    EXPECT_EQ(controller.FEventos.at(0).FAcessos, 2);
    EXPECT_EQ(TIniFile(ArquivoPesquisaIni()).ReadString(TOtr_MainController::SecaoPesquisa(),
                                                          QStringLiteral("Mn_CadClientes"), QString()),
              QStringLiteral("2"));
    // The count is read back by the next registration (the next start).
    TOtr_MainController outro;
    outro.RegistrarEvento(entrada(QStringLiteral("Mn_CadClientes")), [](QObject *) {},
                          TIniFile(ArquivoPesquisaIni()));
    EXPECT_EQ(outro.FEventos.at(0).FAcessos, 2);
    // A sender that is not registered runs nothing.
    controller.ShowClickGenerico(entrada(QStringLiteral("Mn_Outro")));
    EXPECT_EQ(controller.FEventos.size(), 1);
}

TEST_F(ControllerTest, SortingByCountKeepsTheOrderOfEqualCounts)
{
    const TIniFile ini(ArquivoPesquisaIni());
    const QList<std::pair<QString, int>> entradas{
        {QStringLiteral("Mn_A"), 1}, {QStringLiteral("Mn_B"), 3}, {QStringLiteral("Mn_C"), 1}, {QStringLiteral("Mn_D"), 3}};
    for (const auto &[nome, acessos] : entradas) {
        controller.RegistrarEvento(entrada(nome), [](QObject *) {}, ini);
        controller.FEventos.last().FAcessos = acessos;
    }
    controller.OrdernarLista();
    QStringList ordem;
    for (const TEventos &e : std::as_const(controller.FEventos))
        ordem << e.FNome;
    EXPECT_EQ(ordem, (QStringList{QStringLiteral("Mn_B"), QStringLiteral("Mn_D"), QStringLiteral("Mn_A"),
                                  QStringLiteral("Mn_C")}));
    EXPECT_EQ(main.Preenchimentos, 1);
}

TEST_F(ControllerTest, TheAdministratorListHoldsTheTwelveEntriesInOrder)
{
    ASSERT_EQ(controller.FPermissaoAdministrador.size(), 12);
    EXPECT_EQ(controller.FPermissaoAdministrador.first(), QStringLiteral("Mn_CadCredenciadoraCartao"));
    EXPECT_EQ(controller.FPermissaoAdministrador.last(), QStringLiteral("Mn_CadSituacaoTrib"));
}

TEST(ModuloMenu, TheModuleOfAnEntryIsItsClassSaveForThreeEntries)
{
    const TFormClass cliente(QStringLiteral("TfCad_Cliente"));
    const struct
    {
        const char *menu;
        const char *modulo;
    } casos[] = {
        {"Mn_ControleEntrega", "FuncControleEntrega"},
        {"Mn_ControleEntregaProcesso", "FuncControleEntrega"},
        {"Mn_GradeProduto", "TfCad_ProdutoGrade"},
        {"Mn_CadClientes", "TfCad_Cliente"},
    };
    for (const auto &c : casos)
        EXPECT_EQ(TOtr_MainController::NomeModuloMenu(QString::fromLatin1(c.menu), cliente), QString::fromLatin1(c.modulo))
            << c.menu;
}

} // namespace
