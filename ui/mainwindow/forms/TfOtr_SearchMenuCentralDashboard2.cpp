#include "ui/mainwindow/forms/TfOtr_SearchMenuCentralDashboard2.h"

#include "core/types/Interfaces.h"
#include "core/util/TPF_GeralCores.h"
#include "ui/TPF_Interface.h"
#include "ui/mainwindow/forms/T_MenuDinamico.h"
#include "ui_TfOtr_SearchMenuCentralDashboard2.h"

#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QScreen>
#include <QVBoxLayout>

namespace {

QColor corCardCentralDash()
{
    return TPF_Interface::Cor(TPF_Interface::CoresSistema().CorCard);
}

void fundoCentralDash(QWidget *w, const QColor &c)
{
    QPalette p = w->palette();
    p.setColor(QPalette::Window, c);
    w->setPalette(p);
    w->setAutoFillBackground(true);
}

} // namespace

TfOtr_SearchMenuCentralDashboard2::TfOtr_SearchMenuCentralDashboard2(QWidget *pOwner)
    : TPopupPesquisa(pOwner, 10, 54), ui(std::make_unique<Ui::TfOtr_SearchMenuCentralDashboard2>())
{
    ui->setupUi(this);
    setObjectName(QStringLiteral("fOtr_SearchMenuCentralDashboard2"));
    const TCoresSistema &cores = TPF_Interface::CoresSistema();
    fundoCentralDash(this, corCardCentralDash());
    fundoCentralDash(ui->Pnl_Topo, TPF_Interface::Cor(cores.CorTitulo));
    for (QWidget *w : std::initializer_list<QWidget *>{ui->Pnl_Conteudo, ui->Pnl_Lista, ui->Pnl_Bottom, static_cast<QWidget *>(ui->ScrollBox)})
        fundoCentralDash(w, corCardCentralDash());
    QPalette texto = ui->Lbl_Exibicao->palette();
    texto.setColor(QPalette::WindowText, TPF_Interface::Cor(cores.CorFont));
    ui->Lbl_Exibicao->setPalette(texto);
    // The list takes the width it may; while it keeps half, the rest stays
    // empty at its right instead of centring it.
    ui->Lay_Conteudo->setStretch(0, 1);
    ui->Lay_Conteudo->addStretch(0);
    Iniciar(ui->Ed_Pesquisa, ui->ScrollBox, ui->Pnl_Lista, ui->Lbl_Exibicao);
}

TfOtr_SearchMenuCentralDashboard2::~TfOtr_SearchMenuCentralDashboard2() = default;

TListaComponentes TfOtr_SearchMenuCentralDashboard2::CriarLinha(QWidget *pLista, int pIndice)
{
    const QString n = QStringLiteral("fOtr_SearchMenuCentralDashboard2_%1").arg(pIndice);
    const TCoresSistema &cores = TPF_Interface::CoresSistema();
    const QScreen *tela = screen() ? screen() : QGuiApplication::primaryScreen();
    const int tamanho = tela && tela->geometry().width() > 1280 ? 10 : 9;
    TListaComponentes l;
    l.Panel = new QFrame(pLista);
    l.Panel->setObjectName(n);
    l.Panel->setFixedHeight(54);
    l.Panel->setCursor(Qt::PointingHandCursor);
    auto *caixa = new QVBoxLayout(l.Panel);
    caixa->setContentsMargins(8, 0, 8, 0);
    caixa->setSpacing(0);
    l.PanelTop = new QFrame(l.Panel);
    l.PanelTop->setObjectName(n + QStringLiteral("_top"));
    l.PanelTop->setFixedHeight(27);
    l.PanelBottom = new QFrame(l.Panel);
    l.PanelBottom->setObjectName(n + QStringLiteral("_bottom"));
    caixa->addWidget(l.PanelTop);
    caixa->addWidget(l.PanelBottom, 1);
    auto *topo = new QHBoxLayout(l.PanelTop);
    topo->setContentsMargins(0, 0, 0, 0);
    topo->setSpacing(3);
    auto *baixo = new QHBoxLayout(l.PanelBottom);
    baixo->setContentsMargins(0, 0, 0, 0);
    QLabel **labels[] = {&l.Nivel1, &l.Nivel2, &l.Nivel3, &l.Nivel4};
    for (int i = 0; i < 4; ++i) {
        auto *t = new QLabel(i < 3 ? l.PanelTop : l.PanelBottom);
        t->setObjectName(n + QStringLiteral("_nivel%1").arg(i + 1));
        QFont f(QStringLiteral("Segoe UI"));
        f.setPointSize(i < 3 ? tamanho : tamanho + 2);
        f.setBold(i == 3);
        t->setFont(f);
        QPalette p = t->palette();
        p.setColor(QPalette::WindowText, TPF_Interface::Cor(cores.CorFont));
        t->setPalette(p);
        t->setAlignment(Qt::AlignLeft | (i < 3 ? Qt::AlignBottom : Qt::AlignTop));
        if (i < 3) {
            t->hide();
            topo->addWidget(t);
        } else {
            baixo->addWidget(t);
        }
        *labels[i] = t;
    }
    topo->addStretch(1);
    baixo->addStretch(1);
    static_cast<QVBoxLayout *>(pLista->layout())->addWidget(l.Panel);
    return l;
}

void TfOtr_SearchMenuCentralDashboard2::AddListaSetEvento(QObject *pMenu, TIniFile *pIniFile)
{
    auto *item = dynamic_cast<T_MenuDinamicoItem *>(pMenu);
    if (!item || !item->MenuPrincipal() || item->Nivel() < 1)
        return;
    TItemPesquisavel p;
    p.Menu = item;
    p.Nome = item->objectName();
    p.NomeMenu = item->MenuPrincipal()->objectName();
    p.Caption = item->Caption();
    p.Enabled = item->Enabled();
    p.Evento = item->OnClick();
    bool visivel = item->Visible();
    int altura = 0;
    for (T_MenuDinamicoItem *a = item->Pai(); a && p.Ancestrais.size() < 3; a = a->Pai()) {
        p.Ancestrais.append(a->Caption());
        if (altura++ < 2)
            visivel = visivel && a->Visible();
    }
    p.Visivel = visivel;
    TOtr_GlobalSearchMenu::getInstance()->AdicionarEvento(p, pIniFile);
}

QList<int> TfOtr_SearchMenuCentralDashboard2::Resultados(const QString &pTexto)
{
    return TOtr_GlobalSearchMenu::getInstance()->ResultadosDashboard(pTexto, 10);
}

const QList<TEventoPesquisa> &TfOtr_SearchMenuCentralDashboard2::ListaResultados() const
{
    return TOtr_GlobalSearchMenu::getInstance()->EventosOrdenados;
}

QString TfOtr_SearchMenuCentralDashboard2::RodapeResultados() const
{
    return QStringLiteral("Exibindo os 10 primeiros resultados");
}

void TfOtr_SearchMenuCentralDashboard2::Posicionar()
{
    auto *menus = dynamic_cast<IMainFormMenus *>(parentWidget());
    QWidget *edit = menus ? menus->getEdPesquisa() : nullptr;
    if (!edit) {
        resize(700, 600);
        return;
    }
    // Over the main window's search edit, as wide as it, but wide enough for
    // the paths in the half the list keeps while searching; kept on the window.
    const int altura = 36 + 10 * (54 + 4) + 30;
    QWidget *janela = edit->window();
    const int maximo = janela ? janela->width() - 16 : 900;
    resize(qMin(qMax(edit->width(), 760), qMax(maximo, 360)), altura);
    QPoint origem = edit->mapToGlobal(QPoint(0, 0));
    if (janela)
        origem.setX(qMin(origem.x(), janela->mapToGlobal(QPoint(janela->width() - width() - 8, 0)).x()));
    move(origem);
}

void TfOtr_SearchMenuCentralDashboard2::AoMostrarResultados(bool pPesquisa)
{
    FMetade = pPesquisa;
    ui->Lbl_Carregando->hide();
    AjustarLista();
}

int TfOtr_SearchMenuCentralDashboard2::LarguraLista() const
{
    return ui->ScrollBox->maximumWidth() >= QWIDGETSIZE_MAX ? ui->Pnl_Conteudo->width() : ui->ScrollBox->maximumWidth();
}

void TfOtr_SearchMenuCentralDashboard2::AjustarLista()
{
    // Without the manual pane the list keeps half of the width while searching.
    ui->ScrollBox->setMaximumWidth(FMetade ? qMax(1, width() / 2) : QWIDGETSIZE_MAX);
}

void TfOtr_SearchMenuCentralDashboard2::resizeEvent(QResizeEvent *e)
{
    TPopupPesquisa::resizeEvent(e);
    AjustarLista();
}

QColor TfOtr_SearchMenuCentralDashboard2::CorLinha() const
{
    return corCardCentralDash();
}

QColor TfOtr_SearchMenuCentralDashboard2::CorRealce() const
{
    return TPF_Interface::Cor(TPF_GeralCores::EscureceCor(TPF_Interface::CoresSistema().CorCard, 20));
}

void TfOtr_SearchMenuCentralDashboard2::PintarLinha(const TListaComponentes &pLinha, const QColor &pCor)
{
    for (QWidget *w : std::initializer_list<QWidget *>{static_cast<QWidget *>(pLinha.Panel), static_cast<QWidget *>(pLinha.PanelTop),
                       static_cast<QWidget *>(pLinha.PanelBottom)})
        fundoCentralDash(w, pCor);
}
