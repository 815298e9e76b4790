#include "ui/mainwindow/T_MenuDinamicoGenerico.h"

#include "core/data/TAbsDataBase.h"
#include "core/data/TBaseDadosPadrao.h"
#include "core/types/TDadosGerais.h"
#include "core/util/TPF_Threads.h"
#include "ui/TMensagemAplicacao.h"
#include "ui/TPF_Interface.h"
#include "ui/mainwindow/TOtr_GlobalSearchMenu.h"
#include "ui/mainwindow/forms/T_MenuDinamico.h"

#include <QFont>
#include <QGuiApplication>
#include <QLabel>
#include <QScreen>
#include <QWidget>

#include <memory>

namespace {

const QChar kSino(0xF0F3);

std::unique_ptr<T_ConstruirMenuDinamico> gClassico;
std::unique_ptr<T_ConstruirMenuDinamicoDashboard> gDashboard;

bool Visivel(const QWidget *w)
{
    return w && !w->isHidden();
}

int Altura(const QWidget *w)
{
    return w ? w->height() : 0;
}

bool Aberto(const T_MenuDinamico *pMenu)
{
    return pMenu && pMenu->Items && pMenu->Items->MenuAberto();
}

} // namespace

std::function<QDateTime()> T_MenuDinamicoGenerico::Agora = [] { return QDateTime::currentDateTime(); };

std::function<void(std::function<void()>, int)> T_MenuDinamicoGenerico::ExecutarAposAtraso =
    [](std::function<void()> pAcao, int pAtrasoMs) { TPF_Threads::RunAfterDelayInUIThread(std::move(pAcao), pAtrasoMs); };

std::function<int(const QWidget *)> T_MenuDinamicoGenerico::AlturaMonitor = [](const QWidget *pForm) {
    QScreen *tela = pForm ? QGuiApplication::screenAt(pForm->frameGeometry().center()) : nullptr;
    if (!tela && pForm)
        tela = pForm->screen();
    if (!tela)
        tela = QGuiApplication::primaryScreen();
    return tela ? tela->geometry().height() : 0;
};

std::function<bool()> T_MenuDinamicoGenerico::PesquisaVisivel = [] {
    return TOtr_GlobalSearchMenu::getInstance()->PopupVisivel();
};

T_MenuDinamicoGenerico::~T_MenuDinamicoGenerico()
{
    TPF_Interface::rmvOnMessageListening({this, QStringLiteral("AppMessage"), {}});
    delete FNotify.data();
}

int T_MenuDinamicoGenerico::GetOpcaoMenuDinamico()
{
    TAbsDataBase *bd = TBaseDadosPadrao::BD();
    const auto *usuario = TDadosGerais::Instance()->UsuarioAtual();
    if (!bd || !usuario)
        return TOpc_Automatico;
    const QVariant opcao = bd->GetLookup(usuario->ID, QStringLiteral("FK_USUARIO"), QStringLiteral("SYS_CORES"),
                                         QStringLiteral("MENU_DINAMICO"));
    return opcao.isNull() ? TOpc_Automatico : opcao.toInt();
}

bool T_MenuDinamicoGenerico::Dinamico(int pOpcao, int pAlturaMonitor)
{
    return pOpcao == TOpc_Sim || (pOpcao == TOpc_Automatico && pAlturaMonitor < kAlturaMonitorFixo);
}

void T_MenuDinamicoGenerico::Construir(QWidget *pForm, QWidget *pBarraSuperior, QWidget *pBarraPesquisa)
{
    FForm = pForm;
    FBarraSuperior = pBarraSuperior;
    FBarraPesquisa = pBarraPesquisa;
    FNumberOfNotify = 0;
    CreateAlertNotify();
    AtivaDesativaMenuDinamico();
    FDataAbriu = QDateTime();
    FDataFechou = QDateTime();
}

void T_MenuDinamicoGenerico::CreateAlertNotify()
{
    FNotify = new QLabel(FBarraSuperior ? FBarraSuperior.data() : FForm.data());
    FNotify->setObjectName(QStringLiteral("Lbl_NotifyMenuDinamico"));
    QFont fonte(QStringLiteral("Font Awesome 5 Pro Solid"), 10);
    fonte.setBold(true);
    FNotify->setFont(fonte);
    FNotify->setStyleSheet(QStringLiteral("color: white; background: transparent;"));
    FNotify->setText(QString(kSino));
    FNotify->adjustSize();
    FNotify->move(170, FBarraSuperior ? qMax(0, FBarraSuperior->height() - FNotify->height()) : 0);
    FNotify->hide();
}

void T_MenuDinamicoGenerico::AtivaDesativaMenuDinamico()
{
    AntesDeAplicar();
    const TMessageEvent ouvinte{this, QStringLiteral("AppMessage"),
                                [this](tagMSG &Msg, bool &Handled) { AppMessage(Msg, Handled); }};
    FModoDinamico = Dinamico(GetOpcaoMenuDinamico(), AlturaMonitor(FForm));
    if (FModoDinamico) {
        TPF_Interface::AddOnMessageListening(ouvinte);
        AplicarDinamico();
    } else {
        TPF_Interface::rmvOnMessageListening(ouvinte);
        AplicarFixo();
    }
    DepoisDeAplicar();
    ReavaliarNotify();
}

void T_MenuDinamicoGenerico::AppMessage(tagMSG &Msg, bool &Handled)
{
    MonitorarMouse(Msg, Handled);
}

void T_MenuDinamicoGenerico::AtualizarZonas(int pY)
{
    if (FManteveOnTop && pY > FAlturaAbrir)
        FManteveOnTop = false;
    if (FManteveOnBotton && pY <= FAlturaFechar)
        FManteveOnBotton = false;
}

void T_MenuDinamicoGenerico::MonitorarMouse(tagMSG &Msg, bool &)
{
    if (Msg.message != WM_MOUSEMOVE)
        return;
    const int y = Msg.pt.y();
    AtualizarZonas(y);
    FUltimaPosY = y;
    const QDateTime agora = Agora();
    const auto passou = [&agora](const QDateTime &pData, int pMs) {
        return !pData.isValid() || pData.msecsTo(agora) > pMs;
    };
    if (y < FAlturaAbrir && passou(FDataAbriu, kAtrasoMs) && !Visivel(FBarraPesquisa)) {
        FDataAbriu = agora;
        FManteveOnTop = true;
        Agendar(true);
    }
    if (y > FAlturaFechar && passou(FDataFechou, kIntervaloFecharMs) && Visivel(FBarraPesquisa) &&
        !PesquisaVisivel() && !MenuImpedeFechar()) {
        FDataFechou = agora;
        FManteveOnBotton = true;
        if (!MenuAdiaFechar())
            Agendar(false);
    }
}

void T_MenuDinamicoGenerico::Agendar(bool pAbrir)
{
    ExecutarAposAtraso(
        [this, pAbrir] {
            // The builder may have gone with its form while the delay ran.
            if (this != gClassico.get() && this != gDashboard.get())
                return;
            if (pAbrir ? FManteveOnTop : FManteveOnBotton)
                SemPintura([this, pAbrir] { pAbrir ? AbrirMenu() : FecharMenu(); });
        },
        kAtrasoMs);
}

void T_MenuDinamicoGenerico::SemPintura(const std::function<void()> &pAcao)
{
    const bool pintava = FForm && FForm->updatesEnabled();
    if (pintava)
        FForm->setUpdatesEnabled(false);
    pAcao();
    if (pintava && FForm)
        FForm->setUpdatesEnabled(true);
}

void T_MenuDinamicoGenerico::ShowAlertNotify(int pCount)
{
    FNumberOfNotify = pCount;
    ReavaliarNotify();
}

void T_MenuDinamicoGenerico::ReavaliarNotify()
{
    if (!FNotify)
        return;
    FNotify->setVisible(FNumberOfNotify >= 1 && FBarraPesquisa && FBarraPesquisa->isHidden());
    if (FNotify->isVisible())
        FNotify->raise();
}

// --- classic main form

T_ConstruirMenuDinamico *T_ConstruirMenuDinamico::getInstance()
{
    return gClassico.get();
}

void T_ConstruirMenuDinamico::ConstruirMenuDinamico(QWidget *pForm, QWidget *pBarraSuperior, QWidget *pBarraPesquisa,
                                                    QWidget *pBarraMenus)
{
    gClassico.reset();
    gClassico.reset(new T_ConstruirMenuDinamico);
    gClassico->FBarraMenus = pBarraMenus;
    gClassico->Construir(pForm, pBarraSuperior, pBarraPesquisa);
}

void T_ConstruirMenuDinamico::Liberar()
{
    gClassico.reset();
}

void T_ConstruirMenuDinamico::AplicarFixo()
{
    if (FBarraPesquisa)
        FBarraPesquisa->setVisible(true);
}

void T_ConstruirMenuDinamico::AplicarDinamico()
{
    const int superiorMaisMenus = Altura(FBarraSuperior) + Altura(FBarraMenus);
    FAlturaAbrir = static_cast<int>(1.1 * superiorMaisMenus);
    FAlturaFechar =
        static_cast<int>(1.3 * (superiorMaisMenus + Altura(FBarraPesquisa ? FBarraPesquisa->parentWidget() : nullptr)));
    if (FBarraPesquisa)
        FBarraPesquisa->setVisible(false);
}

void T_ConstruirMenuDinamico::AbrirMenu()
{
    if (FBarraPesquisa)
        FBarraPesquisa->setVisible(true);
    ReavaliarNotify();
}

void T_ConstruirMenuDinamico::FecharMenu()
{
    if (FBarraPesquisa)
        FBarraPesquisa->setVisible(false);
    ReavaliarNotify();
}

// --- dashboard main form

T_ConstruirMenuDinamicoDashboard *T_ConstruirMenuDinamicoDashboard::getInstance()
{
    return gDashboard.get();
}

void T_ConstruirMenuDinamicoDashboard::ConstruirMenuDinamicoDashboard(
    QWidget *pForm, QWidget *pBarraSuperior, QWidget *pBarraPesquisa, QWidget *pBarraMenus, QWidget *pBarraMoverTela,
    T_MenuDinamico *pMainMenu, T_MenuDinamico *pMenuMaisAcessadas, T_MenuDinamico *pMenuInfoUsuario,
    T_MenuDinamico *pMenuMaisInfo)
{
    gDashboard.reset();
    gDashboard.reset(new T_ConstruirMenuDinamicoDashboard);
    T_ConstruirMenuDinamicoDashboard *d = gDashboard.get();
    d->FBarraMenus = pBarraMenus;
    d->FBarraMoverTela = pBarraMoverTela;
    d->FMainMenu = pMainMenu;
    d->FMenuMaisAcessadas = pMenuMaisAcessadas;
    d->FMenuInfoUsuario = pMenuInfoUsuario;
    d->FMenuMaisInfo = pMenuMaisInfo;
    d->Construir(pForm, pBarraSuperior, pBarraPesquisa);
}

void T_ConstruirMenuDinamicoDashboard::Liberar()
{
    gDashboard.reset();
}

void T_ConstruirMenuDinamicoDashboard::AntesDeAplicar()
{
    // The form rebuilds its menus (monitor change): take the current ones.
    if (!FForm)
        return;
    const auto menu = [this](const char *pNome) {
        return FForm->findChild<T_MenuDinamico *>(QLatin1String(pNome));
    };
    FMenuMaisAcessadas = menu("Mn_MaisAcessadas");
    if (T_MenuDinamico *m = menu("Mn_Principal"))
        FMainMenu = m;
    if (T_MenuDinamico *m = menu("Mn_MaisInfo"))
        FMenuMaisInfo = m;
    if (T_MenuDinamico *m = menu("Mn_InfoUsuario"))
        FMenuInfoUsuario = m;
}

void T_ConstruirMenuDinamicoDashboard::AplicarFixo()
{
    if (FBarraSuperior)
        FBarraSuperior->setVisible(false);
    if (FBarraPesquisa)
        FBarraPesquisa->setVisible(true);
}

void T_ConstruirMenuDinamicoDashboard::AplicarDinamico()
{
    if (FBarraSuperior)
        FBarraSuperior->setVisible(true);
    FAlturaAbrir = static_cast<int>(1.1 * Altura(FBarraSuperior));
    FAlturaFechar = static_cast<int>(1.1 * (Altura(FBarraSuperior) + Altura(FBarraPesquisa) + Altura(FBarraMenus)));
    if (FBarraPesquisa)
        FBarraPesquisa->setVisible(false);
}

void T_ConstruirMenuDinamicoDashboard::DepoisDeAplicar()
{
    MoverTelaAoTopo();
    FManteveOnTop = false;
    FManteveOnBotton = false;
    FUltimaPosY = 0;
    FDataAbriu = QDateTime();
    FDataFechou = QDateTime();
}

void T_ConstruirMenuDinamicoDashboard::AtualizarZonas(int pY)
{
    FManteveOnTop = pY <= FAlturaAbrir;
    FManteveOnBotton = pY > FAlturaAbrir;
}

bool T_ConstruirMenuDinamicoDashboard::MenuImpedeFechar() const
{
    // Without its menus the form is still being built: nothing may close.
    if (!FMainMenu || !FMenuInfoUsuario || !FMenuMaisInfo)
        return true;
    return Aberto(FMainMenu) || Aberto(FMenuInfoUsuario) || Aberto(FMenuMaisInfo);
}

bool T_ConstruirMenuDinamicoDashboard::MenuAdiaFechar() const
{
    return Aberto(FMenuMaisAcessadas);
}

void T_ConstruirMenuDinamicoDashboard::MoverTelaAoTopo()
{
    if (FBarraMoverTela)
        FBarraMoverTela->raise();
}

void T_ConstruirMenuDinamicoDashboard::AbrirMenu()
{
    if (FBarraPesquisa)
        FBarraPesquisa->setVisible(true);
    if (FBarraSuperior)
        FBarraSuperior->setVisible(false);
    MoverTelaAoTopo();
    ReavaliarNotify();
}

void T_ConstruirMenuDinamicoDashboard::FecharMenu()
{
    if (FBarraSuperior)
        FBarraSuperior->setVisible(true);
    if (FBarraPesquisa)
        FBarraPesquisa->setVisible(false);
    MoverTelaAoTopo();
    ReavaliarNotify();
}
