#include "ui/mainwindow/forms/TfMainDashboard2.h"

#include "access/TSysModulos.h"
#include "core/config/GSysCfg.h"
#include "core/config/TSysCfg.h"
#include "core/config/TSysCfgGeral.h"
#include "core/data/TAbsDataBase.h"
#include "core/data/TAbsSQL.h"
#include "core/data/TAbsTransaction.h"
#include "core/data/TBaseDadosPadrao.h"
#include "core/types/TDadosGerais.h"
#include "core/types/TPF_Versao.h"
#include "core/util/TPF_GeralCores.h"
#include "ui/TFormClass.h"
#include "ui/TIconesFonte.h"
#include "ui/TPF_Interface.h"
#include "ui/TPF_Mensagem.h"
#include "ui/mainwindow/TOtr_GlobalSearchMenu.h"
#include "ui/mainwindow/T_MenuDinamicoGenerico.h"
#include "ui/mainwindow/TOtr_MainController.h"
#include "ui/mainwindow/TReplicacao.h"
#include "ui/mainwindow/TVariaveisForm.h"
#include "ui/mainwindow/forms/TDMRel_StatusCadastro.h"
#include "ui/mainwindow/forms/TfOtr_Dashboard.h"
#include "ui/mainwindow/forms/TfOtr_MinhaAgenda.h"
#include "ui/mainwindow/forms/TfOtr_TelaPendente.h"
#include "ui/mainwindow/forms/T_MenuDinamico.h"
#include "ui_TfMainDashboard2.h"

#include <QDialog>
#include <QMdiArea>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QScopeGuard>
#include <QScreen>
#include <QTabBar>
#include <QTimer>
#include <QToolButton>
#include <QWindow>

#include <memory>

std::function<void(QObject *, std::function<void(const QImage &)>)> TfMainDashboard2::BaixarAvatar;
std::function<void(QWidget *)> TfMainDashboard2::ConfiguracaoUsuario;

namespace {

const QString kSemFuncionario =
    QStringLiteral("Usuário sem funcionário cadastrado!\rVincule com um funcionário para acessar o perfil!");
const QString kNaoDisponivelDashboard =
    QStringLiteral("Esta função ainda não está disponível nesta versão do sistema.");

QColor corTemaMain2(quint32 c)
{
    return TPF_Interface::Cor(c);
}

void corFonteMain2(QWidget *w, const QColor &c)
{
    QPalette p = w->palette();
    p.setColor(QPalette::WindowText, c);
    p.setColor(QPalette::ButtonText, c);
    w->setPalette(p);
}

void corFundoMain2(QWidget *w, const QColor &c)
{
    QPalette p = w->palette();
    p.setColor(QPalette::Window, c);
    w->setPalette(p);
    w->setAutoFillBackground(true);
}

void iconeMain2(QLabel *pLabel, char32_t pCodigo, int pTamanho)
{
    pLabel->setFont(TIconesFonte::Fonte(pTamanho));
    pLabel->setText(TIconesFonte::Glifo(pCodigo));
    pLabel->setAlignment(Qt::AlignCenter);
}

// The logged-in user's right on a compiled module, by its module name; a
// module that is not compiled grants nothing.
bool permitidoMain2(const QString &pModulo)
{
    for (const TSysModulo &m : GSysModulos())
        if (m.MODULO.toString().compare(pModulo, Qt::CaseInsensitive) == 0)
            return GMainController()->PermissaoTipo(m) != TSysPermicao::SysPerc_Nao;
    return false;
}

// The designed avatar: the user glyph in a circle.
QPixmap avatarProjetadoMain2(int pLado, const QColor &pFundo, const QColor &pTinta)
{
    QPixmap p(pLado, pLado);
    p.fill(Qt::transparent);
    QPainter pintor(&p);
    pintor.setRenderHint(QPainter::Antialiasing);
    pintor.setPen(Qt::NoPen);
    pintor.setBrush(pFundo);
    pintor.drawEllipse(p.rect());
    pintor.setPen(pTinta);
    pintor.setFont(TIconesFonte::Fonte(pLado / 2));
    pintor.drawText(p.rect(), Qt::AlignCenter, TIconesFonte::Glifo(TIconesFonte::Usuario));
    return p;
}

QPixmap circuloMain2(const QImage &pImagem, int pLado)
{
    QPixmap p(pLado, pLado);
    p.fill(Qt::transparent);
    QPainter pintor(&p);
    pintor.setRenderHint(QPainter::Antialiasing);
    QPainterPath caminho;
    caminho.addEllipse(QRectF(p.rect()));
    pintor.setClipPath(caminho);
    pintor.drawImage(p.rect(), pImagem.scaled(pLado, pLado, Qt::KeepAspectRatioByExpanding, Qt::SmoothTransformation));
    return p;
}

} // namespace

TfMainDashboard2::TfMainDashboard2(QWidget *parent) : TMainDashboard(parent), ui(std::make_unique<Ui::TfMainDashboard2>())
{
    ui->setupUi(this);
    setObjectName(QStringLiteral("fMainDashboard2"));
    setWindowTitle(QStringLiteral("Kelvor Server"));
    ui->AreaMdi->setViewMode(QMdiArea::SubWindowView);
    ui->AreaMdi->setBackground(Qt::NoBrush);
    Estilizar();
    FormCreate();
    FTimerMovimento = new QTimer(this);
    FTimerMovimento->setSingleShot(true);
    FTimerMovimento->setInterval(400);
    connect(FTimerMovimento, &QTimer::timeout, this, [this] {
        if (FResizing)
            AposMover(FAreaAntes, FMonitorAntes);
    });
    connect(ui->Btn_Fechar, &QToolButton::clicked, this, [this] { Btn_FecharClick(); });
    connect(ui->Btn_Minimizar, &QToolButton::clicked, this, [this] { Btn_MinimizarClick(); });
    TfOtr_TelaPendente::Instalar();
    TfOtr_MinhaAgenda::Registrar();
    TOtr_MainController::StatusCadastro = [] { TDMRel_StatusCadastro().Gerar(); };
    T_ConstruirMenuDinamicoDashboard::ConstruirMenuDinamicoDashboard(
        this, ui->Pnl_BarraSuperior, ui->Pnl_PesquisaMenu, ui->Menu, ui->Pnl_MoverTela, FMainMenu,
        FMenuMaisAcessadas, FMenuInfoUsuario, FMenuMaisInfo);
}

TfMainDashboard2::~TfMainDashboard2()
{
    if (T_ConstruirMenuDinamicoDashboard *barras = T_ConstruirMenuDinamicoDashboard::getInstance();
        barras && barras->Form() == this)
        T_ConstruirMenuDinamicoDashboard::Liberar();
}

void TfMainDashboard2::Estilizar()
{
    const TCoresSistema &cores = TPF_Interface::CoresSistema();
    const QColor titulo = corTemaMain2(cores.CorTitulo);
    const QColor fonteTitulo = corTemaMain2(cores.CorFontTitulo);
    corFundoMain2(this, corTemaMain2(cores.CorFundo));
    for (QWidget *w : std::initializer_list<QWidget *>{ui->Pnl_PesquisaMenu, ui->Pnl_MoverTela, ui->Pnl_BarraSuperior, ui->Pnl_Menu,
                       static_cast<QWidget *>(ui->RzPanel2), static_cast<QWidget *>(ui->RzPanel6)})
        corFundoMain2(w, titulo);
    for (QWidget *w : ui->Pnl_PesquisaMenu->findChildren<QWidget *>())
        if (!qobject_cast<QLineEdit *>(w))
            corFonteMain2(w, fonteTitulo);
    for (QWidget *w : ui->Pnl_BarraSuperior->findChildren<QLabel *>())
        corFonteMain2(w, fonteTitulo);
    QFont logo = ui->Img_Logo->font();
    logo.setBold(true);
    logo.setPointSize(logo.pointSize() + 3);
    ui->Img_Logo->setFont(logo);
    QFont pequena = ui->Lbl_Versao->font();
    pequena.setPointSize(qMax(7, pequena.pointSize() - 1));
    ui->Lbl_Versao->setFont(pequena);
    ui->Lbl_Path->setFont(pequena);
    ui->Ed_ConsultaTelas->setClearButtonEnabled(true);
    ui->Ed_ConsultaTelas->setStyleSheet(QStringLiteral("QLineEdit { border: none; border-radius: 16px; padding: 0 14px; "
                                                       "background: %1; color: %2; }")
                                            .arg(corTemaMain2(cores.CorFundoEdit ? cores.CorFundoEdit : 0xFFFFFF).name(),
                                                 corTemaMain2(cores.CorFont).name()));
    iconeMain2(ui->Lbl_Notificacoes, TIconesFonte::Sino, 18);
    iconeMain2(ui->Lbl_Ajuda, TIconesFonte::InterrogacaoCirculo, 18);
    iconeMain2(ui->Lbl_ImpressoraPadrao, TIconesFonte::Impressora, 18);
    iconeMain2(ui->Lbl_MaisInfo, TIconesFonte::Configurar, 18);
    iconeMain2(ui->Lbl_MaisAcessadas, TIconesFonte::Estrela, 18);
    ui->Lbl_InfoUsuario->setText(QStringLiteral("▾"));
    ui->Lbl_InfoUsuario->setAlignment(Qt::AlignCenter);
    ui->Lbl_DashBoard->setFont(TIconesFonte::Fonte(20));
    ui->Lbl_DashBoard->setText(TIconesFonte::Glifo(TIconesFonte::Grafico));
    ui->Lbl_DashBoard->setMinimumWidth(36);
    corFundoMain2(ui->Pn_DashBoardBar, corTemaMain2(cores.CorDestaque));
    for (QToolButton *b : {ui->Btn_Minimizar, ui->Btn_Fechar}) {
        b->setMinimumSize(34, 30);
        corFonteMain2(b, fonteTitulo);
        b->setStyleSheet(QStringLiteral("QToolButton { color: %1; border: none; font-weight: bold; }"
                                        "QToolButton:hover { background: %2; }")
                             .arg(fonteTitulo.name(), corTemaMain2(TPF_GeralCores::EscureceCor(cores.CorTitulo, 20)).name()));
    }
    corFundoMain2(ui->Pnl_CarregandoTela, QColor(0x5B, 0xAE, 0xFF));
    corFonteMain2(ui->Pnl_CarregandoTela, Qt::white);
    corFundoMain2(ui->Pnl_ReplicacaoDesconectada, QColor(0xF0, 0x80, 0x80));
    corFonteMain2(ui->Pnl_ReplicacaoDesconectada, Qt::white);
    ui->Img_User->setPixmap(avatarProjetadoMain2(41, corTemaMain2(cores.CorDestaque), Qt::white));
    for (QWidget *w : std::initializer_list<QWidget *>{static_cast<QWidget *>(ui->Lbl_Notificacoes), static_cast<QWidget *>(ui->Lbl_Ajuda),
                       static_cast<QWidget *>(ui->Lbl_ImpressoraPadrao), static_cast<QWidget *>(ui->Lbl_DashBoard),
                       static_cast<QWidget *>(ui->Ed_ConsultaTelas), static_cast<QWidget *>(ui->Pnl_MoverTela)})
        w->installEventFilter(this);
}

QMdiArea *TfMainDashboard2::AreaMdi() const { return ui->AreaMdi; }
QTabBar *TfMainDashboard2::getTbCtrl() const { return ui->TbCtrl_Forms; }
QTabBar *TfMainDashboard2::getTabControl() const { return ui->TbCtrl_Forms; }
QWidget *TfMainDashboard2::getEdPesquisa() { return ui->Ed_ConsultaTelas; }
IDashboard *TfMainDashboard2::getDashboard() { return TfOtr_Dashboard::GetInstance(); }
QLabel *TfMainDashboard2::getImgUser() const { return ui->Img_User; }
QWidget *TfMainDashboard2::getPnlTelaMaisAcessadas() const { return ui->Pnl_TelaMaisAcessadas; }
QWidget *TfMainDashboard2::getPnlMenu() const { return ui->Pnl_Menu; }
QWidget *TfMainDashboard2::getPnlMaisInfo() const { return ui->Pnl_MaisInfo; }
QWidget *TfMainDashboard2::getPnlInfoUsuario() const { return ui->Pnl_InfoUsuario; }
QLabel *TfMainDashboard2::getLblDashBoard() const { return ui->Lbl_DashBoard; }
QWidget *TfMainDashboard2::getPnDashBoardBar() const { return ui->Pn_DashBoardBar; }
QWidget *TfMainDashboard2::getPnlCarregandoTela() const { return ui->Pnl_CarregandoTela; }

QWidget *TfMainDashboard2::Componente(const char *pNome) const
{
    return findChild<QWidget *>(QString::fromLatin1(pNome));
}

void TfMainDashboard2::FormShow()
{
    const TCoresSistema &cores = TPF_Interface::CoresSistema();
    corFundoMain2(this, corTemaMain2(cores.CorFundo));
    ui->Lbl_Versao->setText(QStringLiteral("Versão ") + TPF_Versao::GetVersion(TPF_Versao::GetCurrentVersion()));
    TDadosGerais *dados = TDadosGerais::Instance();
    const QString nome = dados->UsuarioAtual() ? dados->UsuarioAtual()->Nome : QString();
    ui->Lbl_Usuario->setText(nome.left(1).toUpper() + nome.mid(1).toLower());
    ui->Lbl_Path->setText(QStringLiteral("Base: ") + dados->DataBaseIniAlias.left(17));
    TMainDashboard::FormShow();
    corFonteMain2(ui->Lbl_DashBoard, corTemaMain2(cores.CorDestaque));
    ui->Pn_DashBoardBar->setVisible(true);
    ui->lbl_Usuario_reduzida->setText(ui->Lbl_Usuario->text());
    ui->lbl_versao_reduzida->setText(ui->Lbl_Versao->text());
    ui->Pnl_ReplicacaoDesconectada->setVisible(TReplicacao::Desconectada());
    CarregarFoto();
    MostrarDashboard();
}

bool TfMainDashboard2::eventFilter(QObject *o, QEvent *e)
{
    const bool clique = e->type() == QEvent::MouseButtonRelease
                        && static_cast<QMouseEvent *>(e)->button() == Qt::LeftButton;
    const auto proteger = [this](const std::function<void()> &pAcao) {
        try {
            pAcao();
        } catch (const std::exception &ex) {
            TPF_Interface::ExceptionShow(this, ex);
        }
    };
    TOtr_MainController *controller = GMainController();
    if (o == ui->Ed_ConsultaTelas && e->type() == QEvent::MouseButtonPress) {
        if (!FResizing)
            proteger([] { TOtr_GlobalSearchMenu::getInstance()->OpenCentral(QString()); });
        return true;
    }
    if (o == ui->Ed_ConsultaTelas && e->type() == QEvent::KeyPress) {
        // Typing into the bar's edit goes on in the search itself.
        const QString texto = static_cast<QKeyEvent *>(e)->text();
        if (!FResizing && !texto.trimmed().isEmpty() && texto.at(0).isPrint()) {
            proteger([&texto] { TOtr_GlobalSearchMenu::getInstance()->OpenCentral(texto); });
            return true;
        }
        return false;
    }
    if (o == ui->Pnl_MoverTela && e->type() == QEvent::MouseButtonPress
        && static_cast<QMouseEvent *>(e)->button() == Qt::LeftButton) {
        IniciarMovimento();
        return true;
    }
    if (clique && o == ui->Lbl_Ajuda) {
        proteger([controller] { controller->OpenAjuda(); });
        return true;
    }
    if (clique && o == ui->Lbl_Notificacoes) {
        proteger([controller] { controller->AbrirCentralAlertas(); });
        return true;
    }
    if (clique && o == ui->Lbl_ImpressoraPadrao) {
        proteger([controller] { controller->OpenPatternPrinters(); });
        return true;
    }
    if (clique && o == ui->Lbl_DashBoard) {
        proteger([this] { MostrarDashboard(); });
        return true;
    }
    return TMainDashboard::eventFilter(o, e);
}

// --- moving --------------------------------------------------------------------

void TfMainDashboard2::IniciarMovimento()
{
    if (!GMainController()->FIniciado)
        return;
    QScreen *tela = MonitorDaJanela(this);
    FMonitorAntes = tela ? tela->name() : QString();
    FAreaAntes = tela ? tela->availableGeometry() : QRect();
    FResizing = true;
    if (QWindow *janela = windowHandle(); janela && janela->startSystemMove()) {
        // The drop is seen as the moves stop.
        FTimerMovimento->start();
        return;
    }
    FResizing = false;
}

void TfMainDashboard2::moveEvent(QMoveEvent *e)
{
    TMainDashboard::moveEvent(e);
    if (FResizing)
        FTimerMovimento->start();
}

// --- user ------------------------------------------------------------------------

void TfMainDashboard2::Btn_FecharClick()
{
    GMainController()->clickFechar(this);
}

void TfMainDashboard2::Btn_MinimizarClick()
{
    GMainController()->clickMinimize(this);
}

void TfMainDashboard2::AbrirPerfil()
{
    TUsuarioVO *usuario = TDadosGerais::Instance()->UsuarioAtual();
    if (!usuario || usuario->Funcionario.isNull()) {
        TPF_Mensagem::Aviso(kSemFuncionario);
        return;
    }
    if (ConfiguracaoUsuario) {
        ConfiguracaoUsuario(this);
        return;
    }
    const QString classe = QStringLiteral("TfCfg_ConfiguracaoUsuario");
    if (!TRegistroForms::Registrada(classe)) {
        TPF_Mensagem::Aviso(kNaoDisponivelDashboard);
        return;
    }
    std::unique_ptr<QWidget> dialogo(TRegistroForms::Criar(TRegistroForms::Classe(classe)));
    if (auto *modal = qobject_cast<QDialog *>(dialogo.get())) {
        modal->setParent(this, modal->windowFlags());
        modal->exec();
    }
}

void TfMainDashboard2::MostrarAvatar(const QImage &pImagem)
{
    if (pImagem.isNull())
        return;
    ui->Img_User->setPixmap(circuloMain2(pImagem, ui->Img_User->width()));
    FAvatarProjetado = false;
}

void TfMainDashboard2::CarregarFoto()
{
    TUsuarioVO *usuario = TDadosGerais::Instance()->UsuarioAtual();
    if (!usuario || usuario->Funcionario.isNull())
        return;
    QByteArray foto;
    bool semFoto = true;
    try {
        TAbsDataBase *bd = TBaseDadosPadrao::BD();
        if (!bd)
            return;
        std::unique_ptr<TAbsTransaction> tr(bd->GetNewAbsTransaction());
        std::unique_ptr<TAbsSQL> sql(tr->GetNewAbsSQL());
        tr->StartTransaction();
        // Only read: the transaction is rolled back in every case.
        const auto desfazer = qScopeGuard([&tr] {
            try {
                tr->Rollback();
            } catch (...) {
            }
        });
        sql->SQL().SetText(QStringLiteral("select foto from cadastro where id = :FUNCIONARIO"));
        sql->ParamByName(QStringLiteral("FUNCIONARIO")).SetValue(usuario->Funcionario);
        sql->ExecQuery();
        if (sql->Active() && !sql->IsEmpty()) {
            TField *campo = sql->FieldByName(QStringLiteral("FOTO"));
            semFoto = !campo || campo->IsNull();
            if (!semFoto)
                foto = campo->AsBytes();
        }
        sql->Close();
    } catch (const std::exception &e) {
        // The window shows with the designed avatar; the failure is logged.
        TPF_Interface::ExceptionSave(this, e);
        return;
    }
    if (!semFoto) {
        MostrarAvatar(QImage::fromData(foto));
        return;
    }
    // A drawn avatar is asked for in the background: the window never waits
    // for it, and any failure keeps the designed one.
    if (!BaixarAvatar)
        return;
    QPointer<TfMainDashboard2> eu(this);
    try {
        BaixarAvatar(this, [eu](const QImage &pImagem) {
            if (eu)
                eu->MostrarAvatar(pImagem);
        });
    } catch (const std::exception &e) {
        TPF_Interface::ExceptionSave(this, e);
    } catch (...) {
    }
}

// --- fixed menus -------------------------------------------------------------------

T_MenuDinamicoItem *TfMainDashboard2::AdicionarItemMenu(T_MenuDinamico *pMenu, const QStringList &pCaminho,
                                                       char32_t pIcone, std::function<void(QObject *)> pClick,
                                                       int pTag, bool pEnabled, const QString &pNome)
{
    T_MenuDinamicoItem *atual = pMenu->Items;
    for (qsizetype i = 0; i < pCaminho.size(); ++i) {
        T_MenuDinamicoItem *achado = atual->Find(pCaminho.at(i));
        if (!achado) {
            achado = new T_MenuDinamicoItem(this);
            achado->SetCaption(pCaminho.at(i));
            const bool ultimo = i + 1 == pCaminho.size();
            if (ultimo && pIcone)
                achado->Icone = TIconesFonte::Glifo(pIcone);
            atual->Add(achado);
            if (ultimo)
                achado->SetEnabled(pEnabled);
            if ((pCaminho.at(i) == u"登记 - Cadastro" || pCaminho.at(i) == u"发票 - Nota Fiscal") && atual->Texto()) {
                QFont f = atual->Texto()->font();
                f.setPointSize(10);
                atual->Texto()->setFont(f);
            }
        }
        atual = achado;
    }
    if (pClick)
        atual->SetOnClick(std::move(pClick));
    atual->Tag = pTag;
    atual->setProperty("Tag", pTag);
    if (!pNome.isEmpty())
        atual->setObjectName(pNome);
    return atual;
}

void TfMainDashboard2::CriarMenusFixos()
{
    TOtr_MainController *c = GMainController();
    const auto proteger = [this](std::function<void()> pAcao) {
        return [this, pAcao](QObject *) {
            try {
                pAcao();
            } catch (const std::exception &e) {
                TPF_Interface::ExceptionShow(this, e);
            }
        };
    };
    const QString usuario = QStringLiteral("Usuario");
    T_MenuDinamico *u = FMenuInfoUsuario;
    AdicionarItemMenu(u, {usuario, QStringLiteral("Perfil")}, TIconesFonte::Usuario, proteger([this] { AbrirPerfil(); }),
                      0, true);
    AdicionarItemMenu(u, {usuario, QStringLiteral("Painel de Avisos")}, TIconesFonte::Sino,
                      proteger([c] { c->ClickPainelAviso(); }), 0, permitidoMain2(QStringLiteral("TfOtr_PainelAviso")),
                      QStringLiteral("Mn_UsuarioPainelAviso"));
    AdicionarItemMenu(u, {usuario, QStringLiteral("Minimizar")}, TIconesFonte::Minimizar,
                      proteger([c] { c->clickMinimize(nullptr); }), 0, true, QStringLiteral("Mn_Minimizar"));
    AdicionarItemMenu(u, {usuario, QStringLiteral("Sair")}, TIconesFonte::Sair, proteger([c] { c->clickLogout(nullptr); }),
                      0, true, QStringLiteral("Mn_Sair"));
    AdicionarItemMenu(u, {usuario, QStringLiteral("Fechar sistema")}, TIconesFonte::FecharJanela,
                      proteger([c] { c->clickFechar(nullptr); }), 0, true, QStringLiteral("Mn_FecharSistema"));

    T_MenuDinamico *m = FMenuMaisInfo;
    const QString cfg = QStringLiteral("Configuração");
    const QString links = QStringLiteral("Links Úteis");
    AdicionarItemMenu(m, {cfg, links}, TIconesFonte::Estrela, nullptr, 0, true);
    const std::pair<const char *, int> linksUteis[] = {
        {"Consulta NFE(validade jurídica)", 0},
        {"Nota fiscal paulista", 1},
        {"SINTEGRA", 2},
        {"Consulta nacional de CNPJ", 3},
        {"Consulta de CPF", 4},
        {"Consulta de optantes pelo simples nacional", 7},
        {"Acesso a NFE da prefeitura de SP", 8},
        {"Prest. de Serviços de Outros Municípios (fora de SP)", 9},
        {"Pesquisa de CEP e endereços", 10},
        {"Kelvor Sistemas - Últimas atualizações", 12}};
    for (const auto &[caption, tag] : linksUteis)
        AdicionarItemMenu(m, {cfg, links, QString::fromUtf8(caption)}, 0,
                          proteger([c, t = tag] { c->showLinkUteis(t); }), tag, true);

    TSysCfg *sysCfg = GSysCfg();
    if (sysCfg && sysCfg->Geral() && sysCfg->Geral()->ChinesModulo) {
        const QString chines = QStringLiteral("Modulo Chines");
        AdicionarItemMenu(m, {cfg, chines}, TIconesFonte::Idioma, nullptr, 0, true);
        const struct
        {
            const char *Grupo, *Caption, *Modulo;
            int Tag;
        } entradas[] = {{"登记 - Cadastro", "客户 - Cliente", "TfCad_ClienteEmChines", 1},
                        {"登记 - Cadastro", "产品 - Produto", "TfCad_ProdutoEmChines", 2},
                        {"发票 - Nota Fiscal", "销售 - Vendas", "TfMov_NotaFiscalSimplificada", 3}};
        for (const auto &e : entradas)
            AdicionarItemMenu(m, {cfg, chines, QString::fromUtf8(e.Grupo), QString::fromUtf8(e.Caption)}, 0,
                              proteger([c, t = e.Tag] { c->showModuloChines(t); }), e.Tag,
                              permitidoMain2(QString::fromLatin1(e.Modulo)));
    }

    const QString util = QStringLiteral("Kelvor Útil");
    AdicionarItemMenu(m, {cfg, util}, TIconesFonte::BancoDados, nullptr, 0, true);
    const std::pair<const char *, int> utilitarios[] = {{"Backup", 0}, {"Restaurar", 1}, {"Upload", 2}};
    for (const auto &[caption, tag] : utilitarios)
        AdicionarItemMenu(m, {cfg, util, QString::fromLatin1(caption)}, 0,
                          proteger([c, t = tag] { c->showKelvorUtil(t); }), tag, true);

    if (TReplicacao::Replica())
        AdicionarItemMenu(m, {cfg, QStringLiteral("Status da Replicação")}, TIconesFonte::Nuvem,
                          proteger([c] { c->clickShowStatusReplicacao(); }), 0, true);

    const QString outras = QStringLiteral("Outras Soluções");
    AdicionarItemMenu(m, {cfg, outras}, TIconesFonte::Notebook, nullptr, 0, true);
    const std::pair<const char *, int> solucoes[] = {{"Kelvor PDV", 1},   {"Kelvor Food", 2}, {"Kelvor Mobile", 3},
                                                     {"Kelvor Loja Virtual", 5}, {"Kelvor Ponto", 6},
                                                     {"Kelvor Util", 7}, {"Kelvor Nuvem", 8}};
    for (const auto &[caption, tag] : solucoes)
        AdicionarItemMenu(m, {cfg, outras, QString::fromLatin1(caption)}, 0,
                          proteger([c, t = tag] { c->showOutrasSolucoes(t); }), tag, true);

    AdicionarItemMenu(m, {cfg, QStringLiteral("Acesso Remoto")}, TIconesFonte::Ponteiro,
                      proteger([c] { c->clickAcessoRemoto(); }), 0, true);
}

void TfMainDashboard2::ShowPedido(int pPedidoID)
{
    const QString classe = QStringLiteral("TfMov_VendaPedido");
    QPointer<QWidget> &pedido = TVariaveisForm::Variavel(classe);
    ShowForm(pedido, TOtr_MainController::ClasseDaLinha(classe, QStringLiteral("Pedido de Vendas")));
    if (pedido && !dynamic_cast<TfOtr_TelaPendente *>(pedido.data()))
        QMetaObject::invokeMethod(pedido, "GetPedido", Q_ARG(int, pPedidoID));
}

void TfMainDashboard2::ShowPedidoCompra(int pPedidoID)
{
    GMainController()->ShowPedidoCompra(pPedidoID);
}

void TfMainDashboard2::ShowPedidoDevolucao(int pPedidoID)
{
    GMainController()->ShowPedidoDevolucao(pPedidoID);
}
