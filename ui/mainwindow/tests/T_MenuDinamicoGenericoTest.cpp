// The auto-hiding top bars on a fresh embedded base: the option read from the
// user's theme row, the collapsing per monitor height, the delayed opening
// and closing driven by pointer moves on a fake clock, and the bell badge.

#include "core/data/TBaseDadosPadrao.h"
#include "core/types/TDadosGerais.h"
#include "tests/support/DatabaseTest.h"
#include "ui/TMensagemAplicacao.h"
#include "ui/TPF_Interface.h"
#include "ui/mainwindow/T_MenuDinamicoGenerico.h"
#include "ui/mainwindow/forms/T_MenuDinamico.h"

#include <QCoreApplication>
#include <QLabel>
#include <QMouseEvent>
#include <QVBoxLayout>
#include <QWidget>
#include <QWindow>

#include <gtest/gtest.h>

#include <deque>
#include <memory>

namespace {

constexpr int kUsuario = 7;

class TemporizadorDasBarras : public ITemporizadorMenu
{
public:
    explicit TemporizadorDasBarras(std::function<void()> pAoDisparar) : AoDisparar(std::move(pAoDisparar)) {}
    void Iniciar() override { Ativo_ = true; }
    void Parar() override { Ativo_ = false; }
    bool Ativo() const override { return Ativo_; }
    void Disparar()
    {
        if (Ativo_)
            AoDisparar();
    }
    std::function<void()> AoDisparar;
    bool Ativo_ = false;
};

class MenuDinamicoGenericoTest : public DatabaseTest
{
protected:
    void SetUp() override
    {
        DatabaseTest::SetUp();
        ASSERT_TRUE(TBaseDadosPadrao::BD()->Conectar(Conexao()));
        TBaseDadosPadrao::BD()->ExecuteSQL(
            nullptr, QStringLiteral("insert into SYS_USUARIO (ID, NOME, TIPO, STATUS) values (%1, 'ANA', 0, 0)")
                         .arg(kUsuario));
        usuarioSalvo = TDadosGerais::Instance()->UsuarioAtual()->ID;
        TDadosGerais::Instance()->UsuarioAtual()->ID = kUsuario;
        agoraSalvo = T_MenuDinamicoGenerico::Agora;
        atrasoSalvo = T_MenuDinamicoGenerico::ExecutarAposAtraso;
        monitorSalvo = T_MenuDinamicoGenerico::AlturaMonitor;
        pesquisaSalva = T_MenuDinamicoGenerico::PesquisaVisivel;
        agora = QDateTime(QDate(2026, 3, 2), QTime(10, 0));
        T_MenuDinamicoGenerico::Agora = [this] { return agora; };
        T_MenuDinamicoGenerico::ExecutarAposAtraso = [this](std::function<void()> a, int ms) {
            EXPECT_EQ(ms, 700);
            pendentes.push_back(std::move(a));
        };
        T_MenuDinamicoGenerico::AlturaMonitor = [this](const QWidget *) { return alturaMonitor; };
        T_MenuDinamicoGenerico::PesquisaVisivel = [this] { return pesquisaAberta; };

        form = std::make_unique<QWidget>();
        auto *layout = new QVBoxLayout(form.get());
        superior = novaBarra(QStringLiteral("Pnl_BarraSuperior"), 20);
        pesquisa = novaBarra(QStringLiteral("Pnl_PesquisaMenu"), 56);
        menus = novaBarra(QStringLiteral("Menu"), 30);
        mover = novaBarra(QStringLiteral("Pnl_MoverTela"), 8);
        for (QWidget *w : {mover, superior, pesquisa, menus})
            layout->addWidget(w);
    }
    void TearDown() override
    {
        T_ConstruirMenuDinamico::Liberar();
        T_ConstruirMenuDinamicoDashboard::Liberar();
        form.reset();
        T_MenuDinamicoGenerico::Agora = agoraSalvo;
        T_MenuDinamicoGenerico::ExecutarAposAtraso = atrasoSalvo;
        T_MenuDinamicoGenerico::AlturaMonitor = monitorSalvo;
        T_MenuDinamicoGenerico::PesquisaVisivel = pesquisaSalva;
        TDadosGerais::Instance()->UsuarioAtual()->ID = usuarioSalvo;
        TBaseDadosPadrao::BD()->Desconectar();
        DatabaseTest::TearDown();
    }
    QWidget *novaBarra(const QString &pNome, int pAltura)
    {
        auto *w = new QWidget(form.get());
        w->setObjectName(pNome);
        w->setFixedHeight(pAltura);
        return w;
    }
    // A user of his own per option: the lookup of the option is cached for
    // the whole run, as the option applies at the next start.
    void usuarioComOpcao(int pUsuario, const QVariant &pOpcao)
    {
        TAbsDataBase *bd = TBaseDadosPadrao::BD();
        bd->ExecuteSQL(nullptr, QStringLiteral("insert into SYS_USUARIO (ID, NOME, TIPO, STATUS) values (?, 'U', 0, 0)"),
                       {pUsuario});
        bd->ExecuteSQL(nullptr, QStringLiteral("insert into SYS_CORES (ID, FK_USUARIO, MENU_DINAMICO) values (?, ?, ?)"),
                       {pUsuario, pUsuario, pOpcao});
        TDadosGerais::Instance()->UsuarioAtual()->ID = pUsuario;
    }
    T_MenuDinamicoGenerico *classico()
    {
        T_ConstruirMenuDinamico::ConstruirMenuDinamico(form.get(), superior, pesquisa, menus);
        return T_ConstruirMenuDinamico::getInstance();
    }
    T_MenuDinamicoGenerico *dashboard()
    {
        principal = new T_MenuDinamico(form.get(), menus, QStringLiteral("Mn_Principal"));
        info = new T_MenuDinamico(form.get(), menus, QStringLiteral("Mn_InfoUsuario"));
        maisInfo = new T_MenuDinamico(form.get(), menus, QStringLiteral("Mn_MaisInfo"));
        T_ConstruirMenuDinamicoDashboard::ConstruirMenuDinamicoDashboard(form.get(), superior, pesquisa, menus, mover,
                                                                         principal, nullptr, info, maisInfo);
        return T_ConstruirMenuDinamicoDashboard::getInstance();
    }
    void mover_(T_MenuDinamicoGenerico *b, int y)
    {
        tagMSG msg;
        msg.message = WM_MOUSEMOVE;
        msg.pt = QPoint(300, y);
        bool handled = false;
        b->MonitorarMouse(msg, handled);
    }
    void avancar(int ms) { agora = agora.addMSecs(ms); }
    void rodarPendentes()
    {
        while (!pendentes.empty()) {
            auto a = std::move(pendentes.front());
            pendentes.pop_front();
            a();
        }
    }

    std::unique_ptr<QWidget> form;
    QWidget *superior = nullptr;
    QWidget *pesquisa = nullptr;
    QWidget *menus = nullptr;
    QWidget *mover = nullptr;
    T_MenuDinamico *principal = nullptr;
    T_MenuDinamico *info = nullptr;
    T_MenuDinamico *maisInfo = nullptr;
    QDateTime agora;
    std::deque<std::function<void()>> pendentes;
    int alturaMonitor = 768;
    bool pesquisaAberta = false;
    int usuarioSalvo = 0;
    decltype(T_MenuDinamicoGenerico::Agora) agoraSalvo;
    decltype(T_MenuDinamicoGenerico::ExecutarAposAtraso) atrasoSalvo;
    decltype(T_MenuDinamicoGenerico::AlturaMonitor) monitorSalvo;
    decltype(T_MenuDinamicoGenerico::PesquisaVisivel) pesquisaSalva;
};

TEST_F(MenuDinamicoGenericoTest, OpcaoLidaDaLinhaDoUsuarioSemLinhaOuNulaEAutomatico)
{
    EXPECT_EQ(T_MenuDinamicoGenerico::GetOpcaoMenuDinamico(), T_MenuDinamicoGenerico::TOpc_Automatico);
    usuarioComOpcao(20, QVariant());
    EXPECT_EQ(T_MenuDinamicoGenerico::GetOpcaoMenuDinamico(), T_MenuDinamicoGenerico::TOpc_Automatico);
    usuarioComOpcao(21, 2);
    EXPECT_EQ(T_MenuDinamicoGenerico::GetOpcaoMenuDinamico(), T_MenuDinamicoGenerico::TOpc_Nao);
    usuarioComOpcao(22, 1);
    EXPECT_EQ(T_MenuDinamicoGenerico::GetOpcaoMenuDinamico(), T_MenuDinamicoGenerico::TOpc_Sim);
}

TEST_F(MenuDinamicoGenericoTest, TabelaDeOpcaoEMonitor)
{
    const struct
    {
        int opcao, altura;
        bool dinamico;
    } casos[] = {
        {1, 1080, true}, {1, 2160, true}, {1, 768, true}, {2, 768, false}, {2, 1080, false},
        {0, 1080, false}, {0, 1079, true}, {0, 768, true}, {5, 768, false}, {-1, 600, false},
    };
    for (const auto &c : casos)
        EXPECT_EQ(T_MenuDinamicoGenerico::Dinamico(c.opcao, c.altura), c.dinamico) << c.opcao << " " << c.altura;
}

TEST_F(MenuDinamicoGenericoTest, SemLinhaAutomaticoRecolheSoEmMonitorBaixoEAlternaAoMudarDeMonitor)
{
    form->show();
    T_MenuDinamicoGenerico *b = classico();
    EXPECT_TRUE(b->ModoDinamico());
    EXPECT_TRUE(pesquisa->isHidden());
    EXPECT_EQ(b->AlturaAbrir(), static_cast<int>(1.1 * (20 + 30)));
    const int listeners = TPF_Interface::OnMessageListeningCount();

    alturaMonitor = 1080;
    b->AtivaDesativaMenuDinamico();
    EXPECT_FALSE(b->ModoDinamico());
    EXPECT_FALSE(pesquisa->isHidden());
    EXPECT_EQ(TPF_Interface::OnMessageListeningCount(), listeners - 1);

    alturaMonitor = 768;
    b->AtivaDesativaMenuDinamico();
    b->AtivaDesativaMenuDinamico();
    EXPECT_EQ(TPF_Interface::OnMessageListeningCount(), listeners); // listed once
    T_ConstruirMenuDinamico::Liberar();
    EXPECT_EQ(TPF_Interface::OnMessageListeningCount(), listeners - 1);
}

TEST_F(MenuDinamicoGenericoTest, SimRecolheEmQualquerMonitorNaoNunca)
{
    usuarioComOpcao(30, 1);
    alturaMonitor = 2160;
    EXPECT_TRUE(classico()->ModoDinamico());
    usuarioComOpcao(31, 2);
    alturaMonitor = 600;
    EXPECT_FALSE(classico()->ModoDinamico());
    EXPECT_FALSE(pesquisa->isHidden());
}

TEST_F(MenuDinamicoGenericoTest, TopoTocadoEDeixadoAntesDe700msNaoAbre)
{
    form->show();
    T_MenuDinamicoGenerico *b = classico();
    mover_(b, 2);
    ASSERT_EQ(pendentes.size(), 1u);
    mover_(b, 2); // one opening per 700 ms
    EXPECT_EQ(pendentes.size(), 1u);
    mover_(b, 400);
    rodarPendentes();
    EXPECT_TRUE(pesquisa->isHidden());

    avancar(701);
    mover_(b, 2);
    rodarPendentes();
    EXPECT_FALSE(pesquisa->isHidden());
}

TEST_F(MenuDinamicoGenericoTest, FechaAbaixoDaLinhaSoSemPopupDePesquisa)
{
    form->show();
    T_MenuDinamicoGenerico *b = classico();
    b->AbrirMenu();
    pesquisaAberta = true;
    mover_(b, 500);
    EXPECT_TRUE(pendentes.empty());
    pesquisaAberta = false;
    mover_(b, 500);
    rodarPendentes();
    EXPECT_TRUE(pesquisa->isHidden());

    // Back above the line before the delay ran: stays open.
    b->AbrirMenu();
    avancar(600);
    mover_(b, 500);
    mover_(b, 10);
    rodarPendentes();
    EXPECT_FALSE(pesquisa->isHidden());
}

TEST_F(MenuDinamicoGenericoTest, DashboardTrocaABarraPelaFaixaENaoFechaComMenuAberto)
{
    form->show();
    T_MenuDinamicoGenerico *b = dashboard();
    EXPECT_TRUE(superior->isVisible());
    EXPECT_TRUE(pesquisa->isHidden());
    EXPECT_EQ(b->AlturaAbrir(), static_cast<int>(1.1 * 20));
    EXPECT_EQ(b->AlturaFechar(), static_cast<int>(1.1 * (20 + 56 + 30)));

    mover_(b, 5);
    rodarPendentes();
    EXPECT_TRUE(pesquisa->isVisible());
    EXPECT_TRUE(superior->isHidden());

    // A drop-down of the main menu is open: the bars stay.
    auto fabricaSalva = T_MenuDinamicoItem::FabricaTemporizador;
    T_MenuDinamicoItem::FabricaTemporizador = [](QObject *, int, std::function<void()> f) {
        return std::unique_ptr<ITemporizadorMenu>(new TemporizadorDasBarras(std::move(f)));
    };
    principal->SetMonitor(QRect(0, 0, 1366, 768), QRect(0, 0, 1366, 728));
    auto *cadastros = new T_MenuDinamicoItem(form.get());
    cadastros->SetCaption(QStringLiteral("Cadastros"));
    principal->Items->Add(cadastros);
    auto *clientes = new T_MenuDinamicoItem(form.get());
    clientes->SetCaption(QStringLiteral("Clientes"));
    cadastros->Add(clientes);
    cadastros->OnMouseEnter(cadastros->PanelPrincipal());
    static_cast<TemporizadorDasBarras *>(cadastros->TimerAbrir())->Disparar();
    T_MenuDinamicoItem::FabricaTemporizador = fabricaSalva;
    ASSERT_TRUE(principal->Items->MenuAberto());
    mover_(b, 500);
    EXPECT_TRUE(pendentes.empty());
    cadastros->PanelItens()->hide();
    avancar(600);
    mover_(b, 500);
    rodarPendentes();
    EXPECT_TRUE(superior->isVisible());
    EXPECT_TRUE(pesquisa->isHidden());

    alturaMonitor = 1080;
    b->AtivaDesativaMenuDinamico();
    EXPECT_TRUE(superior->isHidden());
    EXPECT_TRUE(pesquisa->isVisible());
}

TEST_F(MenuDinamicoGenericoTest, SinoSoComAlertasEBarrasRecolhidas)
{
    form->show();
    T_MenuDinamicoGenerico *b = classico();
    ASSERT_TRUE(b->Notify());
    EXPECT_EQ(b->Notify()->text(), QString(QChar(0xF0F3)));
    EXPECT_TRUE(b->Notify()->isHidden());
    b->ShowAlertNotify(3);
    EXPECT_TRUE(b->Notify()->isVisible());
    b->AbrirMenu();
    EXPECT_TRUE(b->Notify()->isHidden());
    b->FecharMenu();
    EXPECT_TRUE(b->Notify()->isVisible());
    b->ShowAlertNotify(0);
    EXPECT_TRUE(b->Notify()->isHidden());
}

TEST_F(MenuDinamicoGenericoTest, MovimentoNaJanelaChegaAoOuvinte)
{
    TPF_Interface::Inicializar();
    form->show();
    T_MenuDinamicoGenerico *b = classico();
    ASSERT_TRUE(form->windowHandle());
    QMouseEvent ev(QEvent::MouseMove, QPointF(5, 3), QPointF(40, 3), QPointF(40, 3), Qt::NoButton, Qt::NoButton,
                   Qt::NoModifier);
    QCoreApplication::sendEvent(form->windowHandle(), &ev);
    EXPECT_EQ(b->UltimaPosY(), 3);
    EXPECT_EQ(pendentes.size(), 1u);
}

} // namespace
