#include "ui/mainwindow/forms/TMainDashboard.h"

#include "access/TSysModulos.h"
#include "core/types/Constante.h"
#include "core/types/Exceptions.h"
#include "core/types/TIniFile.h"
#include "core/util/TPF_Geral.h"
#include "ui/TFormClass.h"
#include "ui/TPF_Interface.h"
#include "ui/TPF_Mensagem.h"
#include "ui/dialogs/TfOtr_SplashScreen.h"
#include "ui/mainwindow/alerts/forms/TAlertVisualQt.h"
#include "ui/mainwindow/TOtr_GlobalSearchMenu.h"
#include "ui/mainwindow/TOtr_JanelasMain.h"
#include "ui/mainwindow/TOtr_MainController.h"
#include "ui/mainwindow/T_MainValidaForm.h"
#include "ui/mainwindow/T_MenuDinamicoGenerico.h"
#include "ui/mainwindow/TfspTaskbarTabMgr.h"
#include "ui/mainwindow/forms/TMain.h"
#include "ui/mainwindow/forms/TPopupPesquisa.h"
#include "ui/mainwindow/forms/T_MenuDinamico.h"
#include "ui/mainwindow/forms/Tfrm_BarraModularMainController.h"

#include <QApplication>
#include <QCloseEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMouseEvent>
#include <QScopeGuard>
#include <QScreen>
#include <QTabBar>
#include <QTimer>
#include <QToolButton>

namespace {

const char *const kLigada = "PFFechamentoDashboard";

QColor corTemaDash(quint32 c)
{
    return TPF_Interface::Cor(c);
}

void corFonteDash(QWidget *w, const QColor &c)
{
    if (!w)
        return;
    QPalette p = w->palette();
    p.setColor(QPalette::WindowText, c);
    w->setPalette(p);
}

void corFundoDash(QWidget *w, const QColor &c)
{
    if (!w)
        return;
    QPalette p = w->palette();
    p.setColor(QPalette::Window, c);
    w->setPalette(p);
    w->setAutoFillBackground(true);
}

int abaDaCaptionDash(const QTabBar *pAbas, const QString &pCaption)
{
    for (int i = 0; i < pAbas->count(); ++i)
        if (pAbas->tabText(i).trimmed() == pCaption.trimmed())
            return i;
    return -1;
}

} // namespace

std::function<QScreen *(const QWidget *)> TMainDashboard::MonitorDaJanela = [](const QWidget *w) {
    QScreen *s = w ? w->screen() : nullptr;
    return s ? s : QGuiApplication::primaryScreen();
};

TMainDashboard::TMainDashboard(QWidget *parent) : QMainWindow(parent)
{
    setAttribute(Qt::WA_DeleteOnClose, false);
    setWindowFlag(Qt::FramelessWindowHint);
    InstalarPopupPesquisa();
    if (!TPF_Interface::FormPrincipal())
        TPF_Interface::SetFormPrincipal(this);
}

TfOtr_SplashScreen *TMainDashboard::Splash() const
{
    return qobject_cast<TfOtr_SplashScreen *>(FSplash.data());
}

TMainDashboard::~TMainDashboard()
{
    // No virtual calls from here: the concrete form is gone already.
    if (FAreaMdiLigada)
        disconnect(FAreaMdiLigada, nullptr, this, nullptr);
    if (FAbasLigadas)
        FAbasLigadas->blockSignals(true);
    delete FOverlay.data();
    delete FSplash.data();
    TOtr_GlobalSearchMenu::getInstance()->FreeAndNilSearchMenu();
    TOtr_GlobalSearchMenu::getInstance()->Limpar();
    TOtr_MainController *controller = GMainController();
    for (T_MenuDinamicoItem *item : ItensMenu())
        controller->FRecMenu.remove(item);
    controller->FEventos.clear();
    if (controller->FMainForm == this)
        controller->FMainForm = nullptr;
    if (TPF_Interface::FormPrincipal() == this)
        TPF_Interface::SetFormPrincipal(nullptr);
}

void TMainDashboard::FormCreate()
{
    FResizing = false;
    if (QScreen *tela = MonitorDaJanela(this))
        setGeometry(tela->availableGeometry());
    TPF_Interface::SetupInterface(this);
    CriarMenusDinamicos();

    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    auto *splash = new TfOtr_SplashScreen;
    splash->setAttribute(Qt::WA_DeleteOnClose);
    splash->show();
    FSplash = splash;

    FTimerCloseSplash = new QTimer(this);
    FTimerCloseSplash->setInterval(1500);
    connect(FTimerCloseSplash, &QTimer::timeout, this, [this] { TimerCloseSplashTimer(); });

    FAreaMdiLigada = AreaMdi();
    FAbasLigadas = getTabControl();
    connect(AreaMdi(), &QMdiArea::subWindowActivated, this, [this](QMdiSubWindow *w) {
        if (w && w->widget())
            TelaAtivada(w->widget());
    });
    LigarAbas();
    GMainController()->Inicializar(this);
    FCountEscurecida = 0;
}

void TMainDashboard::CriarMenusDinamicos()
{
    FMenuInfoUsuario = new T_MenuDinamico(this, getPnlInfoUsuario(), QStringLiteral("Mn_InfoUsuario"));
    FMenuInfoUsuario->SetTipo(TTipoMenu::TTpMn_Simples);
    FMenuMaisInfo = new T_MenuDinamico(this, getPnlMaisInfo(), QStringLiteral("Mn_MaisInfo"));
    FMenuMaisInfo->SetTipo(TTipoMenu::TTpMn_Simples);
    FMenuMaisInfo->SetAlinhamento(TAlinhamentoMenu::TAl_Direita);
    FMainMenu = new T_MenuDinamico(this, getPnlMenu(), QStringLiteral("Mn_Principal"));
    getPnlMenu()->setMinimumHeight(T_MenuDinamico::AlturaItem);
}

void TMainDashboard::showEvent(QShowEvent *e)
{
    QMainWindow::showEvent(e);
    if (!e->spontaneous() && FPrimeiroShow) {
        FPrimeiroShow = false;
        FormShow();
    }
}

void TMainDashboard::FormShow()
{
    QWidget *paineis[] = {getPnlMenu(), getPnlMaisInfo(), getPnlInfoUsuario(), getPnlTelaMaisAcessadas()};
    for (QWidget *p : paineis)
        p->setVisible(false);
    const auto mostrar = qScopeGuard([&paineis] {
        for (QWidget *p : paineis)
            p->setVisible(true);
    });
    if (TfOtr_SplashScreen *splash = Splash())
        splash->updateProgress(QStringLiteral("Criando Menus"));
    {
        setUpdatesEnabled(false);
        const auto redesenhar = qScopeGuard([this] {
            setUpdatesEnabled(true);
            update();
        });
        GMainController()->SetMenus(this);
    }
    CriarMenusFixos();

    const TCoresSistema &cores = TPF_Interface::CoresSistema();
    QTabBar *abas = getTabControl();
    abas->setProperty("BottomBarColor", corTemaDash(cores.CorDestaque));
    abas->setStyleSheet(QStringLiteral("QTabBar::tab { background: %1; color: %2; padding: 6px 14px; border: none; "
                                       "margin-right: 1px; }"
                                       "QTabBar::tab:selected { border-bottom: 3px solid %3; }"
                                       "QTabBar::tab:disabled { color: %4; }")
                            .arg(corTemaDash(cores.CorBotaoOutros).name(), corTemaDash(cores.CorFonteBotaoOutros).name(),
                                 corTemaDash(cores.CorDestaque).name(),
                                 corTemaDash(cores.CorFonteBotaoOutrosDesabilitado).name()));
    FTimerCloseSplash->start();
}

void TMainDashboard::TimerCloseSplashTimer()
{
    if (!GMainController()->FIniciado)
        return;
    FTimerCloseSplash->stop();
    // A dim and undim repaints the whole window under the leaving splash.
    EscurecerTela(true, false);
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    EscurecerTela(false, false);
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    if (FSplash)
        FSplash->close();
    // The bar's badge counts the unread alerts over the bell behind it.
    TAlertJanelasQt::IniciarServico(this, findChild<QLabel *>(QStringLiteral("Lbl_MessageCount")),
                                    findChild<QWidget *>(QStringLiteral("Lbl_Notificacoes")));
}

// --- dimming -------------------------------------------------------------------

bool TMainDashboard::EscurecerTela(bool pBoolean, bool pOverlayClicavel)
{
    if (pBoolean && FCountEscurecida > 0)
        return false;
    // A release without a request leaves the count at zero, so the next
    // request still dims.
    FCountEscurecida = pBoolean ? FCountEscurecida + 1 : qMax(0, FCountEscurecida - 1);
    setUpdatesEnabled(false);
    const auto redesenhar = qScopeGuard([this] {
        setUpdatesEnabled(true);
        update();
    });
    if (pBoolean) {
        if (!FOverlay) {
            auto *overlay = new QWidget(this);
            overlay->setObjectName(QStringLiteral("fEscurecer"));
            corFundoDash(overlay, QColor(0, 0, 0, 160));
            // A disabled overlay swallows the clicks meant for the window behind.
            overlay->setEnabled(pOverlayClicavel);
            overlay->setGeometry(rect());
            overlay->show();
            overlay->raise();
            FOverlay = overlay;
        }
    } else if (FCountEscurecida < 1 && FOverlay) {
        delete FOverlay.data();
        FOverlay = nullptr;
    }
    return true;
}

void TMainDashboard::resizeEvent(QResizeEvent *e)
{
    QMainWindow::resizeEvent(e);
    if (FOverlay)
        FOverlay->setGeometry(rect());
}

// --- screens -------------------------------------------------------------------

void TMainDashboard::ShowForm(QPointer<QWidget> &pFormVariavel, const TFormClass &pFormClass)
{
    if (!TMain::AbrirTelaMdi(pFormVariavel, pFormClass, getPnlCarregandoTela()))
        return;
    SetActiveClose(pFormVariavel);
    AddFormLista(pFormVariavel);
}

void TMainDashboard::SetActiveClose(QPointer<QWidget> &pFormVariavel)
{
    if (QMdiSubWindow *janela = TMain::MostrarTelaMdi(pFormVariavel, this, kLigada))
        AreaMdi()->setActiveSubWindow(janela);
}

void TMainDashboard::AddFormLista(QPointer<QWidget> &pFormVariavel)
{
    const QString caption = TMain::CaptionTela(pFormVariavel);
    if (caption.isEmpty())
        return;
    QTabBar *abas = getTabControl();
    if (abaDaCaptionDash(abas, caption) >= 0)
        return;
    const int nova = abas->addTab(pFormVariavel->windowTitle());
    TOtr_MainController *controller = GMainController();
    if (controller->FActTaskBar)
        for (QMdiSubWindow *janela : AreaMdi()->subWindowList())
            if (janela->widget() && janela->widget()->windowTitle() == pFormVariavel->windowTitle()) {
                controller->FActTaskBar->AddTab(janela->widget(), pFormVariavel->windowTitle());
                break;
            }
    abas->setCurrentIndex(nova);
    AtualizarBotoesFechar();
}

void TMainDashboard::TelaAtivada(QWidget *pTela)
{
    if (!pTela || TOtr_JanelasMain::TelaInicial(pTela->objectName()))
        return;
    const QString caption = TMain::CaptionTela(pTela);
    QTabBar *abas = getTabControl();
    const int i = abaDaCaptionDash(abas, caption);
    if (i >= 0 && abas->currentIndex() != i) {
        const QSignalBlocker bloqueio(abas);
        abas->setCurrentIndex(i);
        AtualizarBotoesFechar();
    }
    if (TfspTaskbarTabMgr *taskbar = GMainController()->FActTaskBar)
        if (TfspTaskbarTab *tab = taskbar->TabDaCaption(caption))
            taskbar->ActivateTab(taskbar->IndexOf(tab));
}

void TMainDashboard::AtualizarBotoesFechar()
{
    // Only the current tab shows its close button.
    QTabBar *abas = getTabControl();
    for (int i = 0; i < abas->count(); ++i)
        if (QWidget *botao = abas->tabButton(i, QTabBar::RightSide))
            botao->setVisible(i == abas->currentIndex());
}

void TMainDashboard::LigarAbas()
{
    QTabBar *abas = getTabControl();
    abas->setMovable(true);
    abas->setTabsClosable(true);
    abas->setExpanding(false);
    abas->setDocumentMode(true);
    abas->installEventFilter(this);
    connect(abas, &QTabBar::currentChanged, this, [this](int i) { TbCtrl_FormsChange(i); });
    connect(abas, &QTabBar::tabCloseRequested, this, [this](int i) {
        QTabBar *abas = getTabControl();
        if (i != abas->currentIndex())
            abas->setCurrentIndex(i);
        FecharTelaAtiva();
        if (abas->count() == 0)
            MostrarDashboard();
    });
}

void TMainDashboard::TbCtrl_FormsChange(int pIndice)
{
    if (TPF_Geral::ManipulandoCampos())
        return;
    QTabBar *abas = getTabControl();
    AtualizarBotoesFechar();
    if (abas->count() == 0)
        return;
    QMdiArea *area = AreaMdi();
    area->setUpdatesEnabled(false);
    const auto redesenhar = qScopeGuard([area] { area->setUpdatesEnabled(true); });
    AtivarTela(abas->tabText(pIndice < 0 ? 0 : pIndice));
    corFonteDash(getLblDashBoard(), corTemaDash(TPF_Interface::CoresSistema().CorFonteTituloDesabilitado));
    getPnDashBoardBar()->setVisible(false);
}

void TMainDashboard::AtivarTela(const QString &pCaption)
{
    for (QMdiSubWindow *janela : AreaMdi()->subWindowList())
        if (janela->widget() && TMain::CaptionTela(janela->widget()) == pCaption.trimmed()
            && !TOtr_JanelasMain::TelaInicial(janela->widget()->objectName())) {
            janela->show();
            janela->showMaximized();
            AreaMdi()->setActiveSubWindow(janela);
            return;
        }
}

void TMainDashboard::MostrarDashboard()
{
    QMdiArea *area = AreaMdi();
    area->setUpdatesEnabled(false);
    {
        const auto redesenhar = qScopeGuard([area] { area->setUpdatesEnabled(true); });
        if (auto *home = dynamic_cast<QWidget *>(getDashboard()))
            if (auto *janela = qobject_cast<QMdiSubWindow *>(home->parentWidget())) {
                home->show();
                janela->showMaximized();
                area->setActiveSubWindow(janela);
            }
    }
    corFonteDash(getLblDashBoard(), corTemaDash(TPF_Interface::CoresSistema().CorDestaque));
    getPnDashBoardBar()->setVisible(true);
    const QSignalBlocker bloqueio(getTabControl());
    getTabControl()->setCurrentIndex(-1);
}

void TMainDashboard::FecharTelaAtiva()
{
    QMdiSubWindow *janela = AreaMdi()->activeSubWindow();
    // The tab's screen, when the area's active one is the home screen.
    QTabBar *abas = getTabControl();
    if ((!janela || !janela->widget() || TOtr_JanelasMain::TelaInicial(janela->widget()->objectName()))
        && abas->currentIndex() >= 0) {
        const QString caption = abas->tabText(abas->currentIndex()).trimmed();
        janela = nullptr;
        for (QMdiSubWindow *j : AreaMdi()->subWindowList())
            if (j->widget() && TMain::CaptionTela(j->widget()) == caption)
                janela = j;
    }
    if (!janela || !janela->widget() || TOtr_JanelasMain::TelaInicial(janela->widget()->objectName()))
        return;
    QWidget *tela = janela->widget();
    const QString nome = tela->objectName().toUpper();
    if (!nome.contains(QStringLiteral("FMOV_VENDAFINALIZA")) && !nome.contains(QStringLiteral("FCAD_NOVOSUPORTE"))) {
        QKeyEvent f4(QEvent::KeyPress, Qt::Key_F4, Qt::NoModifier);
        QCoreApplication::sendEvent(tela, &f4);
    }
    janela->close();
}

void TMainDashboard::FecharAbaMeio(int pIndice)
{
    if (TPF_Geral::ManipulandoCampos())
        return;
    QTabBar *abas = getTabControl();
    if (pIndice < 0 || pIndice >= abas->count())
        return;
    setUpdatesEnabled(false);
    const auto redesenhar = qScopeGuard([this] { setUpdatesEnabled(true); });
    const int b = abas->currentIndex();
    abas->setCurrentIndex(pIndice);
    FecharTelaAtiva();
    if (abas->count() == 0) {
        MostrarDashboard();
        return;
    }
    const int alvo = Tfrm_BarraModularMainController::IndiceAposFecharMeio(b, pIndice, abas->count());
    if (alvo >= 0 && alvo < abas->count())
        abas->setCurrentIndex(alvo);
}

bool TMainDashboard::eventFilter(QObject *o, QEvent *e)
{
    if (o == getTabControl() && e->type() == QEvent::MouseButtonPress) {
        auto *m = static_cast<QMouseEvent *>(e);
        if (m->button() == Qt::MiddleButton) {
            FecharAbaMeio(getTabControl()->tabAt(m->position().toPoint()));
            return true;
        }
        return false;
    }
    if (e->type() == QEvent::Close)
        if (auto *janela = qobject_cast<QMdiSubWindow *>(o))
            return FecharJanela(janela, e);
    if (e->type() == QEvent::Hide) {
        // A screen that closed itself leaves its window as a closing does.
        auto *tela = qobject_cast<QWidget *>(o);
        auto *janela = tela ? qobject_cast<QMdiSubWindow *>(tela->parentWidget()) : nullptr;
        if (janela && tela->isHidden() && janela->isVisible() && janela->property(kLigada).toBool()) {
            janela->hide();
            TelaFechada(tela);
            if (T_MainValidaForm::FormObrigatorioFechamento(tela)) {
                janela->removeEventFilter(this);
                tela->removeEventFilter(this);
                janela->deleteLater();
            }
        }
    }
    return QMainWindow::eventFilter(o, e);
}

bool TMainDashboard::FecharJanela(QMdiSubWindow *pJanela, QEvent *e)
{
    e->ignore();
    if (TPF_Geral::ManipulandoCampos())
        return true;
    QWidget *tela = pJanela->widget();
    if (tela) {
        QCloseEvent pergunta;
        QCoreApplication::sendEvent(tela, &pergunta);
        if (!pergunta.isAccepted())
            return true;
    }
    pJanela->hide();
    TelaFechada(tela);
    if (tela && T_MainValidaForm::FormObrigatorioFechamento(tela)) {
        pJanela->removeEventFilter(this);
        tela->removeEventFilter(this);
        pJanela->deleteLater();
    }
    return true;
}

void TMainDashboard::TelaFechada(QWidget *pTela)
{
    const QString caption = TMain::CaptionTela(pTela);
    QTabBar *abas = getTabControl();
    if (const int i = abaDaCaptionDash(abas, caption); i >= 0)
        abas->removeTab(i);
    if (abas->count() == 0)
        abas->setCurrentIndex(-1);
    if (TfspTaskbarTabMgr *taskbar = GMainController()->FActTaskBar)
        if (TfspTaskbarTab *tab = taskbar->TabDaCaption(caption))
            taskbar->RemoveTab(tab);
    if (abas->count() == 0)
        MostrarDashboard();
    else
        AtivarTela(abas->tabText(abas->currentIndex()));
}

void TMainDashboard::closeEvent(QCloseEvent *e)
{
    const QList<QMdiSubWindow *> janelas = AreaMdi()->subWindowList();
    for (auto it = janelas.crbegin(); it != janelas.crend(); ++it) {
        (*it)->removeEventFilter(this);
        delete *it;
        QCoreApplication::processEvents();
    }
    if (!AreaMdi()->subWindowList().isEmpty()) {
        e->ignore();
        TPF_Interface::ExceptionShow(this, TExceptionValidacao(QStringLiteral("Não foi possivel fechar alguns dos formularios")));
        return;
    }
    e->accept();
}

// --- menus -----------------------------------------------------------------------

QList<T_MenuDinamicoItem *> TMainDashboard::ItensMenu() const
{
    QList<T_MenuDinamicoItem *> itens;
    for (QObject *o : children())
        if (auto *item = dynamic_cast<T_MenuDinamicoItem *>(o))
            itens.append(item);
    return itens;
}

T_MenuDinamicoItem *TMainDashboard::ItemPorNome(const QString &pNome) const
{
    for (T_MenuDinamicoItem *item : ItensMenu())
        if (item->objectName() == pNome)
            return item;
    return nullptr;
}

T_MenuDinamicoItem *TMainDashboard::ItemPorCaminho(const QStringList &pCaminho) const
{
    for (T_MenuDinamico *menu : {FMainMenu, FMenuInfoUsuario, FMenuMaisInfo, FMenuMaisAcessadas}) {
        T_MenuDinamicoItem *item = menu ? menu->Items : nullptr;
        for (const QString &caption : pCaminho)
            item = item ? item->Find(caption) : nullptr;
        if (item)
            return item;
    }
    return nullptr;
}

T_MenuDinamicoItem *TMainDashboard::CaminhoItem(T_MenuDinamico *pMenu, const QStringList &pCaminho)
{
    T_MenuDinamicoItem *atual = pMenu->Items;
    for (qsizetype i = 0; i + 1 < pCaminho.size(); ++i) {
        T_MenuDinamicoItem *achado = atual->Find(pCaminho.at(i));
        if (!achado) {
            achado = new T_MenuDinamicoItem(this);
            achado->SetCaption(pCaminho.at(i));
            atual->Add(achado);
        }
        atual = achado;
    }
    // Every leaf is an entry of its own; a repeated caption shows "+".
    auto *folha = new T_MenuDinamicoItem(this);
    folha->SetCaption(pCaminho.isEmpty() ? QString() : pCaminho.constLast());
    atual->Add(folha);
    return folha;
}

QObject *TMainDashboard::CriarMenu(const QStringList &pCaminho, const QString &pMenu, bool pEnabled)
{
    T_MenuDinamicoItem *folha = CaminhoItem(FMainMenu, pCaminho);
    folha->setObjectName(pMenu);
    TOtr_MainController *controller = GMainController();
    folha->SetOnClick([controller](QObject *s) { controller->ClickMenu(s); });
    folha->SetEnabled(pEnabled);
    return folha;
}

QObject *TMainDashboard::CriarMenu(const QStringList &pCaminho, QPointer<QWidget> &pFormVariavel,
                                   const TFormClass &pFormClass, const QString &pMenu, bool pEnabled)
{
    auto *folha = static_cast<T_MenuDinamicoItem *>(CriarMenu(pCaminho, pMenu, pEnabled));
    bool habilitado = pEnabled;
    QString caption = folha->Caption();
    GMainController()->RegistrarMenu(folha, pFormVariavel, pFormClass, habilitado, caption);
    folha->SetEnabled(habilitado);
    folha->SetCaption(caption);
    return folha;
}

void TMainDashboard::SetMenuItens()
{
    TOtr_MainController *controller = GMainController();
    controller->FEventos.clear();
    const TIniFile ini(ArquivoPesquisaIni());
    for (T_MenuDinamicoItem *item : ItensMenu()) {
        if (item->MenuPrincipal() != FMainMenu || !item->OnClick())
            continue;
        // The entry's own handler stays behind the counter, however often
        // the entries are registered.
        if (!FEventosProprios.contains(item))
            FEventosProprios.insert(item, item->OnClick());
        const std::function<void(QObject *)> proprio = FEventosProprios.value(item);
        item->SetOnClick(controller->RegistrarEvento(item, proprio, ini));
    }
}

QHash<QObject *, TMenuRec> *TMainDashboard::getRecMenu()
{
    return &GMainController()->FRecMenu;
}

void TMainDashboard::PreencheTelasMaisAcessadas()
{
    if (FMenuMaisAcessadas) {
        for (T_MenuDinamicoItem *item : ItensMenu())
            if (item->MenuPrincipal() == FMenuMaisAcessadas)
                delete item;
        delete FMenuMaisAcessadas;
    }
    FMenuMaisAcessadas = new T_MenuDinamico(this, getPnlTelaMaisAcessadas(), QStringLiteral("Mn_MaisAcessadas"));
    FMenuMaisAcessadas->SetTipo(TTipoMenu::TTpMn_Simples);
    FMenuMaisAcessadas->SetLargura(500);
    auto *grupo = new T_MenuDinamicoItem(this);
    FMenuMaisAcessadas->Items->Add(grupo);
    TOtr_MainController *controller = GMainController();
    const int n = int(qMin<qsizetype>(10, controller->FEventos.size()));
    for (int i = 0; i < n; ++i) {
        const TEventos &evento = controller->FEventos.at(i);
        auto *origem = dynamic_cast<T_MenuDinamicoItem *>(evento.FMenu.data());
        if (evento.FAcessos <= 0 || !origem)
            continue;
        QString caption;
        T_MenuDinamicoItem *pai = origem->Pai();
        T_MenuDinamicoItem *avo = pai ? pai->Pai() : nullptr;
        if (avo && !avo->Caption().trimmed().isEmpty())
            caption += avo->Caption() + QStringLiteral(" ->");
        if (pai && !pai->Caption().trimmed().isEmpty())
            caption += pai->Caption() + QStringLiteral(" ->");
        caption += origem->Caption();
        auto *item = new T_MenuDinamicoItem(this);
        item->SetCaption(caption);
        item->Tag = i;
        item->setProperty("Tag", i);
        grupo->Add(item);
        item->SetOnClick([this](QObject *s) {
            try {
                GMainController()->ShowClickBarraDinamica(s);
            } catch (const std::exception &e) {
                TPF_Interface::ExceptionShow(this, e);
            }
        });
    }
}

void TMainDashboard::CriarMenuRelatorioDinamico()
{
    // The dynamic reports add their entries to the main menu once their
    // engine exists; without SYS_RELATORIO there is nothing to add anyway.
}

// --- moving --------------------------------------------------------------------

void TMainDashboard::AposMover(const QRect &pAreaAntes, const QString &pMonitorAntes)
{
    Q_UNUSED(pAreaAntes);
    QScreen *tela = MonitorDaJanela(this);
    const QRect area = tela ? tela->availableGeometry() : geometry();
    const auto terminar = qScopeGuard([this] {
        getPnlMenu()->setVisible(true);
        FResizing = false;
    });
    if (geometry().topLeft() == area.topLeft() && tela && tela->name() == pMonitorAntes)
        return;
    getPnlMenu()->setVisible(false);
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    setGeometry(area);
    ReconstruirMenus();
}

void TMainDashboard::ReconstruirMenus()
{
    setUpdatesEnabled(false);
    const auto redesenhar = qScopeGuard([this] {
        setUpdatesEnabled(true);
        update();
    });
    TOtr_MainController *controller = GMainController();
    for (T_MenuDinamicoItem *item : ItensMenu())
        if (item->MenuPrincipal() == FMenuInfoUsuario || item->MenuPrincipal() == FMenuMaisInfo
            || item->MenuPrincipal() == FMainMenu
            || (item->MenuPrincipal() && item->MenuPrincipal()->objectName() == u"Mn_MaisAcessadas")) {
            controller->FRecMenu.remove(item);
            delete item;
        }
    FEventosProprios.clear();
    delete FMenuInfoUsuario;
    delete FMenuMaisInfo;
    delete FMainMenu;
    delete FMenuMaisAcessadas;
    FMenuMaisAcessadas = nullptr;
    CriarMenusDinamicos();

    controller->FRecMenu.clear();
    controller->SetMenus(this);
    CriarMenusFixos();
    CriarMenuRelatorioDinamico();
    SetMenuItens();
    controller->OrdernarLista();
    AtivaDesativaMenuDinamico();

    TOtr_GlobalSearchMenu *busca = TOtr_GlobalSearchMenu::getInstance();
    busca->FreeAndNilSearchMenu();
    busca->GetMenuCentral();
    busca->SetMenuItens();
}

void TMainDashboard::AtivaDesativaMenuDinamico()
{
    if (T_ConstruirMenuDinamicoDashboard *barras = T_ConstruirMenuDinamicoDashboard::getInstance();
        barras && barras->Form() == this)
        barras->AtivaDesativaMenuDinamico();
}
