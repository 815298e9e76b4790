#include "ui/mainwindow/forms/Tfrm_BarraModularMainController.h"

#include "core/config/GSysCfg.h"
#include "core/config/TSysCfg.h"
#include "core/config/TSysCfgGeral.h"
#include "core/types/Exceptions.h"
#include "core/util/TPF_Geral.h"
#include "ui/IMainForm.h"
#include "ui/TFormClass.h"
#include "ui/TPF_Interface.h"
#include "ui/mainwindow/TOtr_MainController.h"
#include "ui/mainwindow/TReplicacao.h"
#include "ui/mainwindow/TVariaveisForm.h"
#include "ui/mainwindow/T_Navegador.h"
#include "ui/mainwindow/TfspTaskbarTabMgr.h"
#include "ui/mainwindow/forms/TMain.h"

#include <QApplication>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMouseEvent>
#include <QScopeGuard>
#include <QScreen>
#include <QTabBar>
#include <QToolButton>
#include <QUrl>
#include <QVBoxLayout>

namespace {

bool iguais(const QString &a, const QString &b)
{
    return a.trimmed() == b.trimmed();
}

bool programaUtilitario()
{
    return QCoreApplication::applicationName().compare(QStringLiteral("KelvorUtil"), Qt::CaseInsensitive) == 0;
}

QRect areaTela(const QWidget *pWidget)
{
    QScreen *tela = pWidget->screen() ? pWidget->screen() : QGuiApplication::primaryScreen();
    return tela ? tela->availableGeometry() : QRect(0, 0, 1920, 1080);
}

struct TEntrada
{
    const char *Caption;
    int Tag;
    bool Visivel = true;
};

} // namespace

Tfrm_BarraModularMainController::Tfrm_BarraModularMainController(QWidget *AOwner, IMainForm *pMain)
    : QWidget(AOwner), FMain(pMain)
{
    setObjectName(QStringLiteral("frm_BarraModular"));
    setAttribute(Qt::WA_StyledBackground);
    FModoLista = TPF_Interface::CoresSistema().ModeloNavegacao == TNavegacao::TNav_Lista;
    auto *coluna = new QVBoxLayout(this);
    coluna->setContentsMargins(0, 0, 0, 0);
    coluna->setSpacing(0);

    pnTitulo = new QWidget(this);
    pnTitulo->setObjectName(QStringLiteral("pnTitulo"));
    FLinha = new QHBoxLayout(pnTitulo);
    FLinha->setContentsMargins(4, 2, 4, 2);
    FLinha->setSpacing(2);
    coluna->addWidget(pnTitulo);

    CmbBox_Forms = new QComboBox(pnTitulo);
    CmbBox_Forms->setObjectName(QStringLiteral("CmbBox_Forms"));
    CmbBox_Forms->setToolTip(QStringLiteral("Telas abertas"));
    FLinha->addWidget(CmbBox_Forms);
    Btn_Fechar = Botao(QStringLiteral("Btn_Fechar"), QStringLiteral("Fechar"), QStringLiteral("Fecha a tela ativa"));
    connect(Btn_Fechar, &QToolButton::clicked, this, [this] { Proteger([this] { Btn_FecharClick(); }); });
    FLinha->addWidget(Btn_Fechar);
    Ed_Pesquisa = new QLineEdit(pnTitulo);
    Ed_Pesquisa->setObjectName(QStringLiteral("Ed_Pesquisa"));
    Ed_Pesquisa->setPlaceholderText(QStringLiteral("Digite aqui para pesquisar"));
    Ed_Pesquisa->setFixedWidth(areaTela(this).width() < 1366 ? 200 : 260);
    Ed_Pesquisa->installEventFilter(this);
    FLinha->addWidget(Ed_Pesquisa);
    FPosExtras = FLinha->count();
    CriarBotoes();

    TbCtrl_Forms = new QTabBar(this);
    TbCtrl_Forms->setObjectName(QStringLiteral("TbCtrl_Forms"));
    TbCtrl_Forms->setTabsClosable(true);
    TbCtrl_Forms->setMovable(true);
    TbCtrl_Forms->setExpanding(false);
    TbCtrl_Forms->setDocumentMode(true);
    TbCtrl_Forms->setElideMode(Qt::ElideNone);
    TbCtrl_Forms->setUsesScrollButtons(true);
    // The current tab in bold over the highlight bar's colour.
    TbCtrl_Forms->setStyleSheet(QStringLiteral(
        "QTabBar::tab { padding: 4px 12px; margin-right: 2px; background: #E6E9EE; color: #333333; "
        "border: 1px solid #C5CAD3; border-bottom: none; border-top-left-radius: 4px; border-top-right-radius: 4px; }"
        "QTabBar::tab:hover { background: #F2F4F7; }"
        "QTabBar::tab:selected { background: white; color: black; font-weight: bold; "
        "border-bottom: 3px solid #F09B14; }"));
    TbCtrl_Forms->installEventFilter(this);
    coluna->addWidget(TbCtrl_Forms);
    connect(TbCtrl_Forms, &QTabBar::currentChanged, this, [this](int i) { TbCtrl_FormsChange(i); });
    connect(TbCtrl_Forms, &QTabBar::tabCloseRequested, this, [this](int i) {
        // The close button sits on the current tab only.
        if (i == TbCtrl_Forms->currentIndex())
            Proteger([this] { Btn_FecharClick(); });
    });
    connect(CmbBox_Forms, &QComboBox::activated, this, [this] { Proteger([this] { CmbBox_FormsChange(); }); });

    CmbBox_Forms->setVisible(FModoLista);
    Btn_Fechar->setVisible(false);
    TbCtrl_Forms->setVisible(!FModoLista);
    // Narrow screens get the short caption (the button has no picture to
    // stand alone, and an empty button would not be found).
    if (areaTela(this).width() < 1920)
        JvArrowBtn_AcessoRemoto->setText(QStringLiteral("Remoto"));
    // Below 1366 px the row must fit without widening the window.
    if (areaTela(this).width() < 1366)
        if (auto *suporte = findChild<QToolButton *>(QStringLiteral("JvArwBtn_Suporte")))
            suporte->setText(QStringLiteral("Suporte"));
    if (!programaUtilitario()) {
        TSysCfg *cfg = GSysCfg();
        JvArwBtn_Modulos->setVisible(cfg && cfg->Geral() && cfg->Geral()->ChinesModulo);
    }
    JvArwBtn_ReplicacaoStatus->setVisible(!programaUtilitario() && TReplicacao::Replica());
    TPF_Interface::SetupInterface(this);
}

// --- buttons -----------------------------------------------------------------

QToolButton *Tfrm_BarraModularMainController::Botao(const QString &pNome, const QString &pCaption,
                                                    const QString &pHint, QMenu *pMenu)
{
    auto *b = new QToolButton(pnTitulo);
    b->setObjectName(pNome);
    b->setText(pCaption);
    b->setToolTip(pHint);
    b->setAutoRaise(true);
    b->setToolButtonStyle(Qt::ToolButtonTextOnly);
    if (pMenu) {
        b->setMenu(pMenu);
        b->setPopupMode(QToolButton::InstantPopup);
    }
    return b;
}

QMenu *Tfrm_BarraModularMainController::Popup(const QString &pNome)
{
    auto *m = new QMenu(this);
    m->setObjectName(pNome);
    return m;
}

void Tfrm_BarraModularMainController::Proteger(const std::function<void()> &pAcao)
{
    TPF_Interface::ExecutaProtegido(this, pAcao);
}

void Tfrm_BarraModularMainController::CriarBotoes()
{
    TOtr_MainController *c = GMainController();
    const auto porTag = [this](QMenu *pMenu, std::initializer_list<TEntrada> pEntradas, auto pAcao) {
        for (const TEntrada &e : pEntradas) {
            QAction *a = pMenu->addAction(QString::fromUtf8(e.Caption));
            a->setProperty("Tag", e.Tag);
            a->setVisible(e.Visivel);
            connect(a, &QAction::triggered, this, [this, pAcao, tag = e.Tag] { Proteger([&] { pAcao(tag); }); });
        }
    };
    const auto clique = [this](QToolButton *b, std::function<void()> pAcao) {
        connect(b, &QToolButton::clicked, this, [this, pAcao] { Proteger(pAcao); });
    };

    QMenu *links = Popup(QStringLiteral("PopMen_Link"));
    porTag(links,
           {{"Consulta Nfe (Validade Jurídica)", 0},
            {"Nota Fiscal Paulista", 1},
            {"Sintegra - Cadastro de Inscrições Estaduais e CNPJ", 2},
            {"Consulta Nacional ao CNPJ", 3},
            {"Consulta ao CPF", 4},
            {"Consulta aos Optantes pelo Simples Nacional", 7},
            {"Acesso a Nfe da Prefeitura de S.P.", 8},
            {"Prest. de Serviços de Outros Municipios (fora de SP)", 9},
            {"Pesquisa de CEP e Endereços", 10},
            {"Kelvor Sistemas  - Ultimas Atualizações", 12},
            {"Consultas da Anvisa", 13, false},
            {"SNGPC", 14, false}},
           [c](int t) { c->showLinkUteis(t); });
    FLinha->addWidget(Botao(QStringLiteral("JvArwBtn_Link"), QStringLiteral("Links Uteis"), QStringLiteral("Links Úteis"), links));

    QMenu *chines = Popup(QStringLiteral("PopMen_Chines"));
    const auto chinesAcao = [this, c](int t) {
        if (!programaUtilitario())
            c->showModuloChines(t);
    };
    QMenu *cadastro = chines->addMenu(QStringLiteral("Cadastro"));
    porTag(cadastro, {{"Cliente", 1}, {"Produto", 2}}, chinesAcao);
    QMenu *nota = chines->addMenu(QStringLiteral("Nota Fiscal"));
    porTag(nota, {{"Vendas", 3}}, chinesAcao);
    JvArwBtn_Modulos = Botao(QStringLiteral("JvArwBtn_Modulos"), QStringLiteral("Módulos"),
                             QStringLiteral("Módulos do Sistema"), chines);
    JvArwBtn_Modulos->setVisible(false);
    FLinha->addWidget(JvArwBtn_Modulos);

    QMenu *backup = Popup(QStringLiteral("PopMen_Back"));
    porTag(backup, {{"Backup", 0}, {"Restaurar", 1}, {"Upload", 2}}, [c](int t) { c->showKelvorUtil(t); });
    FLinha->addWidget(Botao(QStringLiteral("JvArwBtn_Util"), QStringLiteral("Backup"), QStringLiteral("BackUp do Sistema"), backup));

    PopMn_MaisAcessados = Popup(QStringLiteral("PopMn_MaisAcessados"));
    FLinha->addWidget(Botao(QStringLiteral("JvArrBtn_MaisAcessados"), QStringLiteral("Favoritos"),
                            QStringLiteral("Favoritos (TOP 10)"), PopMn_MaisAcessados));

    QToolButton *tema = Botao(QStringLiteral("JvArwBtn_CorSistema"), QStringLiteral("Tema"), QStringLiteral("Tema por Usuário"));
    clique(tema, [this] { JvArwBtn_CorSistemaClick(); });
    FLinha->addWidget(tema);

    QMenu *outras = Popup(QStringLiteral("PopMen_OutrasSolucoes"));
    porTag(outras,
           {{"Kelvor PDV", 1}, {"Kelvor Food", 2}, {"Kelvor Mobile", 3}, {"Kelvor Loja Virtual", 5},
            {"Kelvor Ponto", 6}, {"Kelvor Util", 7}, {"Kelvor Nuvem", 8}},
           [c](int t) { c->showOutrasSolucoes(t); });
    FLinha->addWidget(Botao(QStringLiteral("JvArrowButton1"), QStringLiteral("Outras Soluções"),
                            QStringLiteral("Outras Soluções"), outras));

    QToolButton *meuSistema = Botao(QStringLiteral("JvArwBtn_MeuSistema"), QStringLiteral("Meu Sistema"),
                                    QStringLiteral("Meu Sistema"));
    clique(meuSistema, [this] { JvArwBtn_MeuSistemaClick(); });
    FLinha->addWidget(meuSistema);

    QToolButton *agenda = Botao(QStringLiteral("JvArwBtn_MinhaAgenda"), QStringLiteral("Agenda"), QStringLiteral("Minha Agenda"));
    clique(agenda, [this] { ShowAgenda(); });
    FLinha->addWidget(agenda);

    JvArwBtn_ReplicacaoStatus = Botao(QStringLiteral("JvArwBtn_ReplicacaoStatus"), QStringLiteral("Replicação"),
                                      QStringLiteral("Status da Replicação"));
    clique(JvArwBtn_ReplicacaoStatus, [c] { c->clickShowStatusReplicacao(); });
    FLinha->addWidget(JvArwBtn_ReplicacaoStatus);

    QToolButton *assinatura = Botao(QStringLiteral("JvArwBtn_GerarAssinatura"), QStringLiteral("Assinatura"),
                                    QStringLiteral("Gerar Assinatura E-mail"));
    assinatura->setVisible(false);
    clique(assinatura, [] { JvArwBtn_GerarAssinaturaClick(); });
    FLinha->addWidget(assinatura);

    QToolButton *logout = Botao(QStringLiteral("JvArwBtn_Logout"), QStringLiteral("Sair"), QStringLiteral("Fazer Logoff"));
    clique(logout, [c] { c->clickLogout(nullptr); });
    FLinha->addWidget(logout);

    FLinha->addStretch(1);

    auto *alertas = new QWidget(pnTitulo);
    alertas->setObjectName(QStringLiteral("RzPanel1"));
    auto *linhaAlerta = new QHBoxLayout(alertas);
    linhaAlerta->setContentsMargins(0, 0, 0, 0);
    linhaAlerta->setSpacing(0);
    QToolButton *alerta = Botao(QStringLiteral("JvArwBtn_Alerta"), QStringLiteral("Alertas"), QStringLiteral("Alertas"));
    clique(alerta, [this] { ShowAlerta(); });
    linhaAlerta->addWidget(alerta);
    // The unread count: a red badge, hidden until the alert service counts.
    Lbl_MessageCount = new QLabel(alertas);
    Lbl_MessageCount->setObjectName(QStringLiteral("Lbl_MessageCount"));
    Lbl_MessageCount->setStyleSheet(QStringLiteral("QLabel { background: #D9342B; color: white; border-radius: 7px; "
                                                   "padding: 0 4px; font-weight: bold; }"));
    Lbl_MessageCount->setCursor(Qt::PointingHandCursor);
    Lbl_MessageCount->installEventFilter(this);
    Lbl_MessageCount->hide();
    linhaAlerta->addWidget(Lbl_MessageCount);
    FLinha->addWidget(alertas);

    JvArrowBtn_AcessoRemoto = Botao(QStringLiteral("JvArrowBtn_AcessoRemoto"), QStringLiteral("Acesso Remoto Kelvor"),
                                    QStringLiteral("Acesso Remoto Kelvor"));
    clique(JvArrowBtn_AcessoRemoto, [c] { c->clickAcessoRemoto(); });
    FLinha->addWidget(JvArrowBtn_AcessoRemoto);
    QToolButton *ajuda = Botao(QStringLiteral("JvArwBtn_Ajuda"), QStringLiteral("Ajuda"), QStringLiteral("Manual do Sistema"));
    clique(ajuda, [c] { c->OpenAjuda(); });
    FLinha->addWidget(ajuda);
    QToolButton *suporte = Botao(QStringLiteral("JvArwBtn_Suporte"), QStringLiteral("Clique Aqui Para Suporte!"),
                                 QStringLiteral("Suporte Técnico"));
    clique(suporte, [c] { c->OpenSuporte(); });
    FLinha->addWidget(suporte);
}

void Tfrm_BarraModularMainController::AdicionarBotao(QToolButton *pBotao)
{
    pBotao->setParent(pnTitulo);
    pBotao->setAutoRaise(true);
    FLinha->insertWidget(FPosExtras++, pBotao);
}

// --- the lists of open screens -------------------------------------------------

TfspTaskbarTabMgr *Tfrm_BarraModularMainController::Taskbar() const
{
    return GMainController()->FActTaskBar;
}

void Tfrm_BarraModularMainController::AddLista(const QString &pCaption)
{
    bool noCombo = false;
    for (int i = 0; i < CmbBox_Forms->count(); ++i)
        noCombo = noCombo || iguais(CmbBox_Forms->itemText(i), pCaption);
    if (!noCombo) {
        // Sorted as the list shows it.
        int pos = 0;
        while (pos < CmbBox_Forms->count() && QString::localeAwareCompare(CmbBox_Forms->itemText(pos), pCaption) <= 0)
            ++pos;
        CmbBox_Forms->insertItem(pos, pCaption);
        CmbBox_Forms->setCurrentIndex(pos);
    }
    for (int i = 0; i < TbCtrl_Forms->count(); ++i)
        if (iguais(TbCtrl_Forms->tabText(i), pCaption))
            return;
    const QSignalBlocker bloqueio(TbCtrl_Forms);
    const int nova = TbCtrl_Forms->addTab(pCaption);
    // The taskbar tab stands for the screen of exactly that caption.
    if (FMain && FMain->AreaMdi() && Taskbar())
        for (QMdiSubWindow *janela : FMain->AreaMdi()->subWindowList())
            if (janela->widget() && janela->widget()->windowTitle() == pCaption) {
                Taskbar()->AddTab(janela->widget(), pCaption);
                break;
            }
    TbCtrl_Forms->setCurrentIndex(nova);
    FIndiceAnterior = nova;
    AtualizarFecharAbas();
}

void Tfrm_BarraModularMainController::RemoveLista(const QString &pCaption)
{
    for (int i = 0; i < CmbBox_Forms->count(); ++i)
        if (iguais(CmbBox_Forms->itemText(i), pCaption)) {
            CmbBox_Forms->removeItem(i);
            break;
        }
    if (CmbBox_Forms->count() == 0)
        Btn_Fechar->setVisible(false);
    {
        const QSignalBlocker bloqueio(TbCtrl_Forms);
        for (int i = 0; i < TbCtrl_Forms->count(); ++i)
            if (iguais(TbCtrl_Forms->tabText(i), pCaption)) {
                TbCtrl_Forms->removeTab(i);
                break;
            }
        if (TbCtrl_Forms->count() == 0)
            TbCtrl_Forms->setCurrentIndex(-1);
        FIndiceAnterior = TbCtrl_Forms->currentIndex();
    }
    if (TfspTaskbarTabMgr *taskbar = Taskbar())
        if (TfspTaskbarTab *tab = taskbar->TabDaCaption(pCaption))
            taskbar->RemoveTab(tab);
    AtualizarFecharAbas();
}

void Tfrm_BarraModularMainController::SetActive(const QString &pCaption)
{
    for (int i = 0; i < CmbBox_Forms->count(); ++i)
        if (iguais(CmbBox_Forms->itemText(i), pCaption))
            CmbBox_Forms->setCurrentIndex(i);
    {
        const QSignalBlocker bloqueio(TbCtrl_Forms);
        for (int i = 0; i < TbCtrl_Forms->count(); ++i)
            if (iguais(TbCtrl_Forms->tabText(i), pCaption))
                TbCtrl_Forms->setCurrentIndex(i);
        FIndiceAnterior = TbCtrl_Forms->currentIndex();
    }
    if (TfspTaskbarTabMgr *taskbar = Taskbar())
        if (TfspTaskbarTab *tab = taskbar->TabDaCaption(pCaption))
            tab->Activate();
    AtualizarFecharAbas();
}

void Tfrm_BarraModularMainController::ShowActive(const QString &pCaption)
{
    if (auto *main = dynamic_cast<TMain *>(FMain))
        main->AtivarTela(pCaption);
    Btn_Fechar->setVisible(FModoLista);
}

void Tfrm_BarraModularMainController::AtualizarFecharAbas()
{
    for (int i = 0; i < TbCtrl_Forms->count(); ++i)
        if (QWidget *b = TbCtrl_Forms->tabButton(i, QTabBar::RightSide))
            b->setVisible(i == TbCtrl_Forms->currentIndex());
}

void Tfrm_BarraModularMainController::TbCtrl_FormsChange(int pIndice)
{
    if (TPF_Geral::ManipulandoCampos()) {
        // Placing fields: the tabs stay as they were, silently.
        const QSignalBlocker bloqueio(TbCtrl_Forms);
        TbCtrl_Forms->setCurrentIndex(FIndiceAnterior);
        return;
    }
    FIndiceAnterior = pIndice;
    AtualizarFecharAbas();
    QWidget *area = FMain ? FMain->AreaMdi() : nullptr;
    if (area)
        area->setUpdatesEnabled(false);
    const auto redesenho = qScopeGuard([area] {
        if (area) {
            area->setUpdatesEnabled(true);
            area->update();
        }
    });
    if (TbCtrl_Forms->count() > 0)
        Proteger([this, pIndice] { ShowActive(TbCtrl_Forms->tabText(pIndice < 0 ? 0 : pIndice)); });
}

int Tfrm_BarraModularMainController::IndiceAposFecharMeio(int b, int d, int pRestantes)
{
    return d < b || (d == b && b == pRestantes) ? b - 1 : b;
}

void Tfrm_BarraModularMainController::FecharAbaMeio(int pIndice)
{
    if (pIndice < 0 || pIndice >= TbCtrl_Forms->count())
        return;
    QWidget *principal = window();
    principal->setUpdatesEnabled(false);
    const auto redesenho = qScopeGuard([principal] { principal->setUpdatesEnabled(true); });
    const int b = TbCtrl_Forms->currentIndex();
    TbCtrl_Forms->setCurrentIndex(pIndice);
    Btn_FecharClick();
    const int alvo = IndiceAposFecharMeio(b, pIndice, TbCtrl_Forms->count());
    if (alvo >= 0 && alvo < TbCtrl_Forms->count())
        TbCtrl_Forms->setCurrentIndex(alvo);
}

bool Tfrm_BarraModularMainController::eventFilter(QObject *o, QEvent *e)
{
    if (o == TbCtrl_Forms && e->type() == QEvent::MouseButtonPress) {
        if (TPF_Geral::ManipulandoCampos())
            return true;
        auto *m = static_cast<QMouseEvent *>(e);
        if (m->button() == Qt::MiddleButton) {
            const int d = TbCtrl_Forms->tabAt(m->position().toPoint());
            if (d >= 0)
                Proteger([this, d] { FecharAbaMeio(d); });
            return true;
        }
    }
    if (o == Ed_Pesquisa && e->type() == QEvent::MouseButtonPress)
        Proteger([] { GMainController()->ShowSearchMenu(); });
    if (o == Lbl_MessageCount && e->type() == QEvent::MouseButtonPress)
        Proteger([this] { ShowAlerta(); });
    return QWidget::eventFilter(o, e);
}

void Tfrm_BarraModularMainController::resizeEvent(QResizeEvent *e)
{
    QWidget::resizeEvent(e);
    const QRect area = areaTela(this);
    CmbBox_Forms->setFixedWidth(area.height() < 602 || area.width() < 802 ? 280 : 380);
}

// --- handlers ------------------------------------------------------------------

void Tfrm_BarraModularMainController::Btn_FecharClick()
{
    if (auto *main = dynamic_cast<TMain *>(FMain))
        main->FecharTelaAtiva();
}

void Tfrm_BarraModularMainController::CmbBox_FormsChange()
{
    if (CmbBox_Forms->count() > 0)
        ShowActive(CmbBox_Forms->currentText());
}

void Tfrm_BarraModularMainController::ShowAgenda()
{
    const QString classe = QStringLiteral("TfOtr_MinhaAgenda");
    FMain->ShowForm(TVariaveisForm::Variavel(classe), TOtr_MainController::ClasseDaLinha(classe, QStringLiteral("Minha Agenda")));
}

void Tfrm_BarraModularMainController::ShowAlerta()
{
    GMainController()->AbrirCentralAlertas();
}

void Tfrm_BarraModularMainController::JvArwBtn_MeuSistemaClick()
{
    if (programaUtilitario())
        return;
    if (auto *main = dynamic_cast<TMain *>(FMain))
        main->MostrarMeuSistema();
    const QSignalBlocker bloqueio(TbCtrl_Forms);
    TbCtrl_Forms->setCurrentIndex(-1);
    FIndiceAnterior = -1;
    CmbBox_Forms->setCurrentIndex(-1);
    Btn_Fechar->setVisible(false);
    AtualizarFecharAbas();
}

void Tfrm_BarraModularMainController::JvArwBtn_CorSistemaClick()
{
    const QString classe = QStringLiteral("TfCfg_CoresSistema");
    if (!TMain::PermissaoModulo(classe))
        throw TExceptionValidacao(QStringLiteral("Acesso não permitido!"));
    // The theme colours screen, modal over the main window, freed afterwards.
    QPointer<QWidget> tema;
    TPF_Interface::CreateForm(TOtr_MainController::ClasseDaLinha(classe, QStringLiteral("Tema por Usuário")), tema,
                              Qt::WindowNoState, TFormShow::FSw_Modal, nullptr);
    delete tema.data();
}

void Tfrm_BarraModularMainController::JvArwBtn_GerarAssinaturaClick()
{
    // The maker's e-commerce host is a setting; without it there is no page.
    const QString host = qEnvironmentVariable("KELVOR_ECOMMERCE_URL").trimmed();
    if (host.isEmpty())
        return;
    QUrl url(host);
    url.setPath(QStringLiteral("/sistemas/geradorassinatura/"));
    T_Navegador::SetBrowserForm(QStringLiteral("Gerar Assinatura de E-Mail"), url.toString());
}
