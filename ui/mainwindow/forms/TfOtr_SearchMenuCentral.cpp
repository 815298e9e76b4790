#include "ui/mainwindow/forms/TfOtr_SearchMenuCentral.h"

#include "core/util/TPF_GeralCores.h"
#include "ui/TPF_Interface.h"
#include "ui/mainwindow/forms/TMain.h"
#include "ui_TfOtr_SearchMenuCentral.h"

#include <QAction>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>

namespace {

QColor corNotificacaoCentral()
{
    const quint32 c = TPF_Interface::CoresSistema().CorNotificacao;
    return c ? TPF_Interface::Cor(c) : QColor(0x2D, 0x3E, 0x50);
}

void fundoCentral(QWidget *w, const QColor &c)
{
    QPalette p = w->palette();
    p.setColor(QPalette::Window, c);
    w->setPalette(p);
    w->setAutoFillBackground(true);
}

} // namespace

TfOtr_SearchMenuCentral::TfOtr_SearchMenuCentral(QWidget *pOwner)
    : TPopupPesquisa(pOwner, 30, 40), ui(std::make_unique<Ui::TfOtr_SearchMenuCentral>())
{
    ui->setupUi(this);
    setObjectName(QStringLiteral("fOtr_SearchMenuCentral"));
    resize(800, 420);
    for (QWidget *w : std::initializer_list<QWidget *>{static_cast<QWidget *>(this), ui->Pnl_Topo, ui->Pnl_Lista, ui->Pnl_Bottom,
                       static_cast<QWidget *>(ui->ScrollBox)})
        fundoCentral(w, corNotificacaoCentral());
    QPalette branca = ui->Lbl_Exibicao->palette();
    branca.setColor(QPalette::WindowText, Qt::white);
    ui->Lbl_Exibicao->setPalette(branca);
    Iniciar(ui->Ed_Pesquisa, ui->ScrollBox, ui->Pnl_Lista, ui->Lbl_Exibicao);
}

TfOtr_SearchMenuCentral::~TfOtr_SearchMenuCentral() = default;

TListaComponentes TfOtr_SearchMenuCentral::CriarLinha(QWidget *pLista, int pIndice)
{
    TListaComponentes l;
    l.Panel = new QFrame(pLista);
    l.Panel->setObjectName(QStringLiteral("Linha_%1").arg(pIndice));
    l.Panel->setFixedHeight(40);
    l.Panel->setCursor(Qt::PointingHandCursor);
    auto *caixa = new QHBoxLayout(l.Panel);
    caixa->setContentsMargins(4, 0, 4, 0);
    caixa->setSpacing(4);
    QLabel **labels[] = {&l.Nivel1, &l.Nivel2, &l.Nivel3, &l.Nivel4};
    const int tamanhos[] = {10, 10, 10, 12};
    for (int i = 0; i < 4; ++i) {
        auto *t = new QLabel(l.Panel);
        QFont f(QStringLiteral("Segoe UI"));
        f.setPointSize(tamanhos[i]);
        t->setFont(f);
        QPalette p = t->palette();
        p.setColor(QPalette::WindowText, Qt::white);
        t->setPalette(p);
        t->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        caixa->addWidget(t);
        *labels[i] = t;
    }
    caixa->addStretch(1);
    static_cast<QVBoxLayout *>(pLista->layout())->addWidget(l.Panel);
    return l;
}

void TfOtr_SearchMenuCentral::AddListaSetEvento(QObject *pMenu, TIniFile *pIniFile)
{
    auto *acao = qobject_cast<QAction *>(pMenu);
    auto *principal = dynamic_cast<TMain *>(TPF_Interface::FormPrincipal());
    if (!acao || !principal || acao->isSeparator() || acao->menu())
        return;
    TItemPesquisavel item;
    item.Menu = acao;
    item.Nome = acao->objectName();
    item.Caption = acao->text();
    item.Enabled = acao->isEnabled();
    item.Evento = principal->OnClick(acao);
    bool visivel = acao->isVisible();
    // The levels above it: menus up to the bar.
    int altura = 0;
    for (auto *menu = qobject_cast<QMenu *>(acao->parent()); menu && item.Ancestrais.size() < 3;
         menu = qobject_cast<QMenu *>(menu->parent())) {
        item.Ancestrais.append(menu->title());
        if (altura++ < 2)
            visivel = visivel && menu->menuAction()->isVisible();
    }
    item.Visivel = visivel;
    TOtr_GlobalSearchMenu::getInstance()->AdicionarEvento(item, pIniFile);
}

QList<int> TfOtr_SearchMenuCentral::Resultados(const QString &pTexto)
{
    return TOtr_GlobalSearchMenu::getInstance()->ResultadosClassico(pTexto, 30);
}

const QList<TEventoPesquisa> &TfOtr_SearchMenuCentral::ListaResultados() const
{
    return TOtr_GlobalSearchMenu::getInstance()->Eventos;
}

QString TfOtr_SearchMenuCentral::RodapeResultados() const
{
    return QStringLiteral("Exibindo os 30 primeiros resultados");
}

void TfOtr_SearchMenuCentral::Posicionar()
{
    resize(800, 420);
    QWidget *dono = parentWidget();
    if (!dono)
        return;
    // Under the top bar's search edit, kept on the window.
    QPoint origem = dono->mapToGlobal(QPoint((dono->width() - width()) / 2, 80));
    if (auto *edit = dono->findChild<QWidget *>(QStringLiteral("Ed_Pesquisa")); edit && edit->isVisible()) {
        origem = edit->mapToGlobal(QPoint(0, edit->height() + 2));
        const int direita = dono->mapToGlobal(QPoint(dono->width(), 0)).x();
        origem.setX(qMin(origem.x(), direita - width() - 8));
    }
    move(origem);
}

QColor TfOtr_SearchMenuCentral::CorLinha() const
{
    return Qt::transparent;
}

QColor TfOtr_SearchMenuCentral::CorRealce() const
{
    const quint32 c = TPF_Interface::CoresSistema().CorNotificacao;
    return c ? TPF_Interface::Cor(TPF_GeralCores::ClareiaCor(c, 50)) : corNotificacaoCentral().lighter(150);
}

void TfOtr_SearchMenuCentral::PintarLinha(const TListaComponentes &pLinha, const QColor &pCor)
{
    fundoCentral(pLinha.Panel, pCor);
    pLinha.Panel->setAutoFillBackground(pCor.alpha() > 0);
    // White stays readable on the theme's colour; a pale highlight takes dark
    // text instead.
    const QColor fundo = pCor.alpha() > 0 ? pCor : corNotificacaoCentral();
    const QColor texto = fundo.lightness() > 170 ? QColor(0x21, 0x21, 0x21) : QColor(Qt::white);
    for (QLabel *l : {pLinha.Nivel1, pLinha.Nivel2, pLinha.Nivel3, pLinha.Nivel4}) {
        if (!l)
            continue;
        QPalette p = l->palette();
        p.setColor(QPalette::WindowText, texto);
        l->setPalette(p);
    }
}
