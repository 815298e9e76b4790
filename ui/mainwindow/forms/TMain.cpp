#include "ui/mainwindow/forms/TMain.h"
#include "ui/mainwindow/home/forms/TfOtr_AtualizacaoMeuSistema.h"

#include "access/TPF_ControleUsuario.h"
#include "access/TSysModulos.h"
#include "core/entity/TBaseSistema.h"
#include "core/types/Constante.h"
#include "core/types/Exceptions.h"
#include "core/types/TIniFile.h"
#include "core/util/TPF_Geral.h"
#include "ui/TFormClass.h"
#include "ui/TPF_Interface.h"
#include "ui/TPF_Mensagem.h"
#include "ui/mainwindow/TOtr_MainController.h"
#include "ui/mainwindow/T_MainValidaForm.h"
#include "ui/mainwindow/T_MenuDinamicoGenerico.h"
#include "ui/mainwindow/alerts/forms/TAlertVisualQt.h"
#include "ui/mainwindow/forms/TPopupPesquisa.h"
#include "ui/mainwindow/forms/Tfrm_BarraModularMainController.h"

#include <QApplication>
#include <QCloseEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QScopeGuard>
#include <QScreen>
#include <QTabBar>
#include <QTabWidget>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

const char *const kFechamentoLigado = "PFFechamentoMain";

// A maximised child without frame, as every screen is shown.
void semMoldura(QMdiSubWindow *pJanela)
{
    pJanela->setWindowFlags(Qt::SubWindow | Qt::FramelessWindowHint);
}

} // namespace

std::function<bool(const QString &)> TMain::PermissaoModulo = [](const QString &pClassName) {
    return TPF_ControleUsuario::Permissao(pClassName, GSysModulos());
};

TMain::TMain(QWidget *parent) : QMainWindow(parent)
{
    setAttribute(Qt::WA_DeleteOnClose, false);
    auto *central = new QWidget(this);
    FLayout = new QVBoxLayout(central);
    FLayout->setContentsMargins(0, 0, 0, 0);
    FLayout->setSpacing(0);

    FMainMenu = new QMenuBar(central);
    FMainMenu->setObjectName(QStringLiteral("MainMenu"));
    FMainMenu->setNativeMenuBar(false);
    FLayout->addWidget(FMainMenu);

    FBarraModular = new Tfrm_BarraModularMainController(central, this);
    FLayout->addWidget(FBarraModular);

    FAreaMdi = new QMdiArea(central);
    FAreaMdi->setObjectName(QStringLiteral("AreaMdi"));
    FAreaMdi->setViewMode(QMdiArea::SubWindowView);
    FLayout->addWidget(FAreaMdi, 1);

    FPnlCarregandoTela = new QLabel(central);
    FPnlCarregandoTela->setObjectName(QStringLiteral("Pnl_CarregandoTela"));
    FPnlCarregandoTela->setAlignment(Qt::AlignCenter);
    FPnlCarregandoTela->setMinimumHeight(28);
    FPnlCarregandoTela->setStyleSheet(QStringLiteral("QLabel { background: #5BAEFF; color: white; "
                                                     "font-family: 'Segoe UI Semibold'; font-size: 13pt; }"));
    FPnlCarregandoTela->hide();
    FLayout->addWidget(FPnlCarregandoTela);
    setCentralWidget(central);

    connect(FAreaMdi, &QMdiArea::subWindowActivated, this, [this](QMdiSubWindow *w) { SetActive(w); });

    // The work area of the screen, from its top-left corner.
    if (QScreen *tela = QGuiApplication::primaryScreen())
        setGeometry(tela->availableGeometry());
    if (!TPF_Interface::FormPrincipal())
        TPF_Interface::SetFormPrincipal(this);
    InstalarPopupPesquisa();
    GMainController()->Inicializar(this);
}

TMain::~TMain()
{
    if (T_ConstruirMenuDinamico *barras = T_ConstruirMenuDinamico::getInstance(); barras && barras->Form() == this)
        T_ConstruirMenuDinamico::Liberar();
    // The area and the bar signal while the children are torn down, after
    // this part of the window is gone.
    disconnect(FAreaMdi, nullptr, this, nullptr);
    FBarraModular->SetTabCtrlz()->blockSignals(true);
    // The entries go while the bindings they are removed from still exist.
    LimparMenu(false);
    TOtr_GlobalSearchMenu::getInstance()->FreeAndNilSearchMenu();
    TOtr_GlobalSearchMenu::getInstance()->Limpar();
    if (GMainController()->FMainForm == this)
        GMainController()->FMainForm = nullptr;
    if (TPF_Interface::FormPrincipal() == this)
        TPF_Interface::SetFormPrincipal(nullptr);
}

void TMain::showEvent(QShowEvent *e)
{
    QMainWindow::showEvent(e);
    if (!e->spontaneous())
        FormShow();
}

void TMain::LimparMenu(bool pManterNiveis)
{
    // The old entries go, and their bindings with them.
    QHash<QObject *, TMenuRec> &recMenu = GMainController()->FRecMenu;
    for (const QPointer<QAction> &folha : std::as_const(FFolhas)) {
        FOnClick.remove(folha.data());
        recMenu.remove(folha.data());
    }
    qDeleteAll(FFolhas);
    FFolhas.clear();
    if (pManterNiveis)
        return;
    FNiveis.clear();
    const QList<QMenu *> menus = FMainMenu->findChildren<QMenu *>(Qt::FindDirectChildrenOnly);
    FMainMenu->clear();
    qDeleteAll(menus);
}

void TMain::RemoverNiveisVazios()
{
    // Deepest first: a parent may be left empty by its children going.
    QList<QMenu *> menus = FMainMenu->findChildren<QMenu *>();
    for (auto it = menus.crbegin(); it != menus.crend(); ++it)
        if ((*it)->actions().isEmpty())
            delete *it;
    for (auto it = FNiveis.begin(); it != FNiveis.end();)
        it = it.value() ? std::next(it) : FNiveis.erase(it);
}

void TMain::FormShow()
{
    // The levels stay and are found again by their captions; only a level
    // the new menu no longer mentions goes.
    LimparMenu(true);
    TOtr_MainController *controller = GMainController();
    controller->SetMenus(this);
    RemoverNiveisVazios();
    controller->ReRegistrarMenus();
    // The alert service starts a second after the window shows.
    QTimer::singleShot(1000, this, [this] {
        // The top bar's badge is both the counter and the shape behind it.
        QLabel *contador = findChild<QLabel *>(QStringLiteral("Lbl_MessageCount"));
        TAlertJanelasQt::IniciarServico(this, contador, contador);
    });
}

// --- screens -----------------------------------------------------------------

bool TMain::AbrirTelaMdi(QPointer<QWidget> &pFormVariavel, const TFormClass &pFormClass, QWidget *pCarregando)
{
    if (TPF_Geral::ManipulandoCampos())
        return false;
    const QString classe = pFormClass.ClassName();
    if (!GSysModulosExcecoes().contains(classe, Qt::CaseInsensitive) && !PermissaoModulo(classe)) {
        TPF_Mensagem::Aviso(QStringLiteral("ACESSO RESTRITO!"));
        return false;
    }
    pCarregando->show();
    pCarregando->raise();
    const auto esconder = qScopeGuard([pCarregando] { pCarregando->hide(); });
    // The panel paints before the slow creation.
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    TPF_Interface::CreateForm(pFormClass, pFormVariavel, Qt::WindowMaximized, TFormShow::FSw_MdiChild, nullptr);
    return pFormVariavel != nullptr;
}

void TMain::ShowForm(QPointer<QWidget> &pFormVariavel, const TFormClass &pFormClass)
{
    FPnlCarregandoTela->setText(QStringLiteral("Carregando tela... aguarde."));
    if (!AbrirTelaMdi(pFormVariavel, pFormClass, FPnlCarregandoTela))
        return;
    SetActiveClose(pFormVariavel);
    AddFormLista(pFormVariavel);
}

QString TMain::CaptionTela(const QWidget *pTela)
{
    return pTela ? pTela->windowTitle().trimmed() : QString();
}

QMdiSubWindow *TMain::MostrarTelaMdi(QWidget *pTela, QObject *pFiltro, const char *pMarca)
{
    auto *janela = pTela ? qobject_cast<QMdiSubWindow *>(pTela->parentWidget()) : nullptr;
    if (!janela)
        return nullptr;
    if (!janela->property(pMarca).toBool()) {
        janela->setProperty(pMarca, true);
        janela->installEventFilter(pFiltro);
        pTela->installEventFilter(pFiltro);
        semMoldura(janela);
    }
    // A screen hidden at its last closing comes back as it was.
    pTela->show();
    janela->showMaximized();
    return janela;
}

void TMain::SetActiveClose(QPointer<QWidget> &pFormVariavel)
{
    if (QMdiSubWindow *janela = MostrarTelaMdi(pFormVariavel, this, kFechamentoLigado))
        FAreaMdi->setActiveSubWindow(janela);
}

void TMain::AddFormLista(QPointer<QWidget> &pFormVariavel)
{
    const QString caption = CaptionTela(pFormVariavel);
    if (!caption.isEmpty())
        FBarraModular->AddLista(pFormVariavel->windowTitle());
}

void TMain::RemoveLista(const QString &pCaption)
{
    FBarraModular->RemoveLista(pCaption);
}

void TMain::SetActive(QMdiSubWindow *pJanela)
{
    if (pJanela && pJanela->widget() && pJanela != FDashboardJanela)
        FBarraModular->SetActive(pJanela->widget()->windowTitle());
}

QTabBar *TMain::getTbCtrl() const
{
    return FBarraModular->SetTabCtrlz();
}

QMenu *TMain::PopupMaisAcessados() const
{
    return FBarraModular->PopMaisAcessados();
}

void TMain::MostrarMeuSistema()
{
    getDashboard();
    FDashboardJanela->showMaximized();
    FAreaMdi->setActiveSubWindow(FDashboardJanela);
}

void TMain::AtivarTela(const QString &pCaption)
{
    for (QMdiSubWindow *janela : FAreaMdi->subWindowList())
        if (janela->widget() && CaptionTela(janela->widget()) == pCaption.trimmed() && janela != FDashboardJanela) {
            janela->showMaximized();
            FAreaMdi->setActiveSubWindow(janela);
            return;
        }
}

bool TMain::eventFilter(QObject *o, QEvent *e)
{
    if (e->type() == QEvent::Close)
        if (auto *janela = qobject_cast<QMdiSubWindow *>(o))
            return FecharJanela(janela, e);
    if (e->type() == QEvent::Hide) {
        // A screen that closed itself (a dialog's own Cancel button) leaves
        // its window as a window closing does.
        auto *tela = qobject_cast<QWidget *>(o);
        auto *janela = tela ? qobject_cast<QMdiSubWindow *>(tela->parentWidget()) : nullptr;
        if (janela && tela->isHidden() && janela->isVisible() && janela->property(kFechamentoLigado).toBool()) {
            janela->hide();
            TelaFechada(tela);
            LiberarSeObrigatorio(janela);
        }
    }
    return QMainWindow::eventFilter(o, e);
}

void TMain::TelaFechada(QWidget *pTela)
{
    RemoveLista(CaptionTela(pTela));
    // The screen of the tab that is current now comes to the front, or the
    // home board when none is left.
    const int atual = getTbCtrl()->currentIndex();
    if (atual >= 0)
        AtivarTela(getTbCtrl()->tabText(atual));
    else if (TelasAbertas() == 0 && FDashboardJanela) {
        FDashboardJanela->showMaximized();
        FAreaMdi->setActiveSubWindow(FDashboardJanela);
    }
}

void TMain::LiberarSeObrigatorio(QMdiSubWindow *pJanela)
{
    // Freed, or kept hidden in its form variable for its next opening. The
    // window goes once its close has run to the end.
    QWidget *tela = pJanela->widget();
    if (!tela || !T_MainValidaForm::FormObrigatorioFechamento(tela))
        return;
    pJanela->removeEventFilter(this);
    tela->removeEventFilter(this);
    pJanela->deleteLater();
}

bool TMain::FecharJanela(QMdiSubWindow *pJanela, QEvent *e)
{
    e->ignore();
    if (TPF_Geral::ManipulandoCampos())
        return true;
    QWidget *tela = pJanela->widget();
    if (tela) {
        // The screen may refuse (unsaved work); a refused close changes nothing.
        QCloseEvent pergunta;
        QCoreApplication::sendEvent(tela, &pergunta);
        if (!pergunta.isAccepted())
            return true;
    }
    pJanela->hide();
    TelaFechada(tela);
    LiberarSeObrigatorio(pJanela);
    return true;
}

void TMain::FecharTelaAtiva()
{
    QMdiSubWindow *janela = FAreaMdi->activeSubWindow();
    if (!janela || janela == FDashboardJanela || !janela->isVisible() || !janela->widget())
        return;
    QWidget *tela = janela->widget();
    // Shown again later from its first page, its records emptied (the
    // parameters screen keeps its own) and its search cleared.
    for (QTabWidget *paginas : tela->findChildren<QTabWidget *>())
        paginas->setCurrentIndex(0);
    if (tela->objectName() != u"fCfg_Parametro") {
        const QList<QObject *> componentes = tela->findChildren<QObject *>();
        for (auto it = componentes.crbegin(); it != componentes.crend(); ++it)
            if (auto *controle = dynamic_cast<TBaseSistema *>(*it)) {
                try {
                    controle->LoadFromDB({0});
                } catch (const std::exception &e) {
                    TPF_Interface::ExceptionShow(tela, e);
                }
            }
    }
    const QString nome = tela->objectName().toUpper();
    if (!nome.contains(QStringLiteral("FMOV_VENDAFINALIZA")) && !nome.contains(QStringLiteral("FCAD_NOVOSUPORTE"))) {
        QKeyEvent f4(QEvent::KeyPress, Qt::Key_F4, Qt::NoModifier);
        QCoreApplication::sendEvent(tela, &f4);
    }
    janela->close();
}

QMdiSubWindow *TMain::JanelaDashboard() const
{
    return FDashboardJanela;
}

int TMain::TelasAbertas() const
{
    return getTbCtrl()->count();
}

// --- menus -------------------------------------------------------------------

QMenu *TMain::Nivel(const QStringList &pCaminho)
{
    // The levels this window made are remembered by path; others are found
    // by caption, one level after the other.
    if (QMenu *conhecido = FNiveis.value(pCaminho))
        return conhecido;
    QMenu *atual = nullptr;
    for (qsizetype i = 0; i < pCaminho.size(); ++i) {
        const QString &caption = pCaminho.at(i);
        const QStringList chave = pCaminho.first(i + 1);
        QMenu *achado = FNiveis.value(chave);
        if (!achado) {
            const QList<QAction *> acoes = atual ? atual->actions() : FMainMenu->actions();
            for (QAction *a : acoes)
                if (a->menu() && a->text() == caption) {
                    achado = a->menu();
                    break;
                }
        }
        if (!achado) {
            achado = atual ? atual->addMenu(caption) : FMainMenu->addMenu(caption);
            achado->setTitle(caption);
        }
        FNiveis.insert(chave, achado);
        atual = achado;
    }
    return atual;
}

QAction *TMain::Folha(const QStringList &pCaminho, const QString &pMenu, bool pEnabled)
{
    QMenu *pai = Nivel(pCaminho.mid(0, pCaminho.size() - 1));
    QAction *acao = pai ? pai->addAction(pCaminho.constLast()) : FMainMenu->addAction(pCaminho.constLast());
    acao->setObjectName(pMenu);
    acao->setEnabled(pEnabled);
    TOtr_MainController *controller = GMainController();
    SetOnClick(acao, [controller](QObject *s) { controller->ClickMenu(s); });
    connect(acao, &QAction::triggered, this, [this, acao] { Clicar(acao); });
    FFolhas.append(acao);
    return acao;
}

void TMain::CriarDivisoria(const QStringList &pCaminho)
{
    if (QMenu *pai = Nivel(pCaminho.mid(0, pCaminho.size() - 1)))
        pai->addSeparator();
}

QObject *TMain::CriarMenu(const QStringList &pCaminho, const QString &pMenu, bool pEnabled)
{
    return Folha(pCaminho, pMenu, pEnabled);
}

QObject *TMain::CriarMenu(const QStringList &pCaminho, QPointer<QWidget> &pFormVariavel, const TFormClass &pFormClass,
                          const QString &pMenu, bool pEnabled)
{
    QAction *acao = Folha(pCaminho, pMenu, pEnabled);
    bool habilitado = pEnabled;
    QString caption = acao->text();
    GMainController()->RegistrarMenu(acao, pFormVariavel, pFormClass, habilitado, caption);
    acao->setEnabled(habilitado);
    acao->setText(caption);
    return acao;
}

void TMain::SetOnClick(QObject *pMenu, std::function<void(QObject *)> pEvento)
{
    FOnClick.insert(pMenu, std::move(pEvento));
}

void TMain::Clicar(QObject *pMenu)
{
    try {
        if (const auto evento = FOnClick.value(pMenu))
            evento(pMenu);
    } catch (const std::exception &e) {
        TPF_Interface::ExceptionShow(this, e);
    }
}

void TMain::SetMenuItens()
{
    const TIniFile ini(ArquivoPesquisaIni());
    TOtr_MainController *controller = GMainController();
    for (const QPointer<QAction> &acao : std::as_const(FFolhas))
        if (acao && FOnClick.value(acao))
            SetOnClick(acao, controller->RegistrarEvento(acao, FOnClick.value(acao), ini));
}

void TMain::PreencheTelasMaisAcessadas()
{
    // Filled anew after each sort: the entries point into the sorted list.
    QMenu *popup = PopupMaisAcessados();
    popup->clear();
    TOtr_MainController *controller = GMainController();
    const int n = qMin<qsizetype>(10, controller->FEventos.size());
    for (int i = 0; i < n; ++i) {
        const TEventos &evento = controller->FEventos.at(i);
        auto *acao = qobject_cast<QAction *>(evento.FMenu.data());
        if (evento.FAcessos <= 0 || !acao)
            continue;
        QString caption;
        auto *pai = qobject_cast<QMenu *>(acao->parent());
        auto *avo = pai ? qobject_cast<QMenu *>(pai->parent()) : nullptr;
        if (avo && !avo->title().trimmed().isEmpty())
            caption += avo->title() + QStringLiteral(" ->");
        if (pai && !pai->title().trimmed().isEmpty())
            caption += pai->title() + QStringLiteral(" ->");
        caption += acao->text();
        QAction *item = popup->addAction(caption);
        item->setProperty("Tag", i);
        connect(item, &QAction::triggered, this, [this, item] {
            try {
                GMainController()->ShowClickBarraDinamica(item);
            } catch (const std::exception &e) {
                TPF_Interface::ExceptionShow(this, e);
            }
        });
    }
    if (auto *botao = FBarraModular->findChild<QToolButton *>(QStringLiteral("JvArrBtn_MaisAcessados")))
        botao->setEnabled(!popup->isEmpty());
}

QHash<QObject *, TMenuRec> *TMain::getRecMenu()
{
    return &GMainController()->FRecMenu;
}

IDashboard *TMain::getDashboard()
{
    if (!FDashboardJanela) {
        auto *meuSistema = new TfOtr_AtualizacaoMeuSistema;
        FDashboardJanela = FAreaMdi->addSubWindow(meuSistema);
        // Closed by a logout that a screen then refuses, it comes back.
        FDashboardJanela->setAttribute(Qt::WA_DeleteOnClose, false);
        semMoldura(FDashboardJanela);
        FDashboardJanela->showMaximized();
    }
    return dynamic_cast<IDashboard *>(FDashboardJanela->widget());
}

void TMain::CriarMenuRelatorioDinamico()
{
    // The dynamic reports add their entries here once their engine exists;
    // without SYS_RELATORIO there is nothing to add anyway.
}

void TMain::ShowPedido(int pPedidoID)
{
    GMainController()->ShowPedido(pPedidoID);
}

void TMain::closeEvent(QCloseEvent *e)
{
    const QList<QMdiSubWindow *> janelas = FAreaMdi->subWindowList();
    for (auto it = janelas.crbegin(); it != janelas.crend(); ++it) {
        (*it)->removeEventFilter(this);
        delete *it;
        QCoreApplication::processEvents();
    }
    if (!FAreaMdi->subWindowList().isEmpty()) {
        e->ignore();
        TPF_Interface::ExceptionShow(this, TExceptionValidacao(QStringLiteral("Não foi possivel fechar alguns dos formularios")));
        return;
    }
    e->accept();
}

void TMain::AtivaDesativaMenuDinamico()
{
    if (T_ConstruirMenuDinamico *barras = T_ConstruirMenuDinamico::getInstance(); barras && barras->Form() == this)
        barras->AtivaDesativaMenuDinamico();
}
