// The additional-data pass, run each time a form is set up: grids get their
// options by Tag, their key handler and their context menu (search, column
// settings, export, copy); scroll areas track the thumb; in touch mode
// controls are adapted for fingers. Also the copy icon of value labels.

#include "ui/TPF_Interface.h"

#include "platform/widgets/TContainers.h"
#include "platform/widgets/TControlesDados.h"
#include "platform/widgets/TDBGrid.h"
#include "platform/widgets/TEdits.h"
#include "ui/TComponentes.h"
#include "ui/TEstiloControle.h"
#include "ui/TPF_InterfaceServicos.h"
#include "ui/T_DBGridConfig.h"
#include "ui/dialogs/TOtr_OnClickSecurity.h"
#include "ui/links/T_LinkCopiaIcon.h"

#include <QAbstractButton>
#include <QAction>
#include <QComboBox>
#include <QLineEdit>
#include <QMenu>
#include <QScrollArea>
#include <QScrollBar>

using namespace TEstiloControle;

namespace {

const QString kMarcaGrid = QStringLiteral("PFInterfaceGridAdicional");

// The options of a grid by its Tag, over titles, indicator, column lines,
// tabs, cancel on exit and title click.
void opcoesPorTag(TDBGrid *g)
{
    quint32 o = dgTitles | dgIndicator | dgColLines | dgTabs | dgCancelOnExit | dgTitleClick;
    int somenteLeitura = -1; // -1 unchanged
    switch (g->Tag()) {
    case 0: case 2: case 5: case 8:
        somenteLeitura = 1;
        o |= dgColumnResize | dgRowSelect | dgAlwaysShowSelection;
        break;
    case 1: case 4:
        somenteLeitura = 0;
        o |= dgEditing | dgColumnResize;
        break;
    case 3:
        somenteLeitura = 1;
        o |= dgColumnResize | dgRowLines | dgRowSelect | dgAlwaysShowSelection | dgMultiSelect;
        break;
    case 6:
        somenteLeitura = 0;
        o |= dgEditing | dgColumnResize;
        g->OnKeyDown = nullptr;
        break;
    case 7:
        somenteLeitura = 1;
        o = (o | dgColumnResize | dgRowSelect | dgAlwaysShowSelection) & ~quint32(dgCancelOnExit);
        break;
    case 9:
        somenteLeitura = 1;
        o |= dgRowSelect | dgAlwaysShowSelection;
        break;
    case 10:
        somenteLeitura = 1;
        o |= dgEditing | dgColumnResize;
        break;
    case 11: o |= dgEditing | dgColumnResize; break;
    default: break;
    }
    if (somenteLeitura >= 0)
        g->setProperty("ReadOnly", somenteLeitura == 1);
    TPF_Interface::SetOpcoesGrid(g, o);
}

bool configuravel(int tag)
{
    return tag == 0 || tag == 2 || tag == 3 || tag == 8 || tag == 9 || tag == -700;
}

void menuGrid(TDBGrid *g)
{
    if (TComponentes::Estado(g, kMarcaGrid))
        return;
    QMenu *menu = g->findChild<QMenu *>(QString(), Qt::FindDirectChildrenOnly);
    if (menu)
        menu->addSeparator();
    else
        menu = new QMenu(g);
    g->setContextMenuPolicy(Qt::CustomContextMenu);
    // Connected once: the marker below keeps this step from running again.
    QObject::connect(g, &QWidget::customContextMenuRequested, menu,
                     [g, menu](const QPoint &p) { menu->popup(g->viewport()->mapToGlobal(p)); });
    // Each item's owner is the grid: the commands find their grid through it.
    auto item = [&](const QString &texto, void (*clique)(QObject *)) {
        auto *a = new QAction(texto, g);
        QObject::connect(a, &QAction::triggered, g, [a, clique] { clique(a); });
        menu->addAction(a);
    };
    item(QStringLiteral("Localizar"), &T_DBGridConfig::LocalizarDBGridClick);
    if (configuravel(g->Tag()) && TPF_Interface::PermiteConfigurarGridAtual())
        item(QStringLiteral("Configurar"), &T_DBGridConfig::MenuItemConfiguraDBGridClick);
    item(QStringLiteral("Exportar Dados"), &T_DBGridConfig::MenuItemExportaDBGridClick);
    item(QStringLiteral("Copiar para área de transferência"), &T_DBGridConfig::GridCopy);
    auto *marca = new QObject(g);
    marca->setObjectName(kMarcaGrid);
}

void adicionaisGrid(TDBGrid *g)
{
    TPF_Interface::PermiteConfigGrid(g);
    if (!g->OnKeyDown)
        g->OnKeyDown = &TPF_Interface::OnDBGridKeyDown;
    if (!g->OnTitleClick)
        g->OnTitleClick = &TPF_Interface::DBGridTitleClick;
    opcoesPorTag(g);
    menuGrid(g);
}

bool temClique(QObject *o)
{
    TControle *c = ControleDe(o);
    return c && (c->OnClick || c->OnDblClick);
}

bool guardaDuploToque(QObject *o)
{
    if (TComponentes::Estado(o, QStringLiteral("ClickSecurty")))
        return false;
    TControle *c = ControleDe(o);
    const bool botao = Exata(o, "TButton") && c && c->OnClick;
    const bool outro = (qobject_cast<TSpeedButton *>(o) || Herda(o, "TDBCtrlGrid") || qobject_cast<TDBText *>(o)
                        || qobject_cast<TPanel *>(o) || qobject_cast<TLabel *>(o))
                       && temClique(o);
    if (!botao && !outro)
        return false;
    TOtr_OnClickSecurity::Anexar(o);
    return true;
}

bool comboPorNome(const QObject *o)
{
    static const QList<QByteArray> combos{"TDBComboBox", "TComboBox", "TRzDBComboBox", "TRzComboBox"};
    return combos.contains(QByteArray(o->metaObject()->className()));
}

void adaptarToque(QObject *o)
{
    const int tag = TagDe(o);
    const QByteArray classe = o->metaObject()->className();
    TControle *controle = ControleDe(o);
    if (qobject_cast<QLineEdit *>(o) && controle && !comboPorNome(o) && tag != 457
        && o->property("CharCase").toString() != QLatin1String("ecUpperCase")) {
        // Typed letters arrive upper-cased, after the control's own filter.
        o->setProperty("CharCase", QStringLiteral("ecUpperCase"));
        controle->OnKeyPress = [anterior = controle->OnKeyPress](QObject *Sender, QChar &Key) {
            if (anterior)
                anterior(Sender, Key);
            Key = Key.toUpper();
        };
    }
    auto *w = qobject_cast<QWidget *>(o);
    if (!w || tag < 0 || !TPF_Interface::TouchFontePadraoAtual())
        return;
    const int minimo = comboPorNome(o) ? 11 : (classe == "TButton" || classe == "TSpeedButton") ? 10 : 12;
    QFont f = w->font();
    if (f.pointSize() < minimo)
        f.setPointSize(minimo);
    f.setFamily(TPF_Interface::FamiliaFonte(QStringLiteral("Segoe UI Light")));
    w->setFont(f);
}

} // namespace

void TPF_InterfaceEstilo::SetarIndividualDadosAdicionais(QObject *pCompItem)
{
    if (!pCompItem)
        return;
    if (Herda(pCompItem, "TcxGrid")) {
        // The DevExpress grid's export menu comes with that grid.
        return;
    }
    if (auto *g = qobject_cast<TDBGrid *>(pCompItem)) {
        if (g->Tag() != -1)
            adicionaisGrid(g);
    } else {
        if (auto *s = qobject_cast<QScrollArea *>(pCompItem)) {
            s->horizontalScrollBar()->setTracking(true);
            s->verticalScrollBar()->setTracking(true);
        }
        if (auto *cb = qobject_cast<QComboBox *>(pCompItem); cb && TagDe(cb) == 1) {
            cb->setEditable(true);
            cb->setProperty("Style", QStringLiteral("csDropDown"));
        }
    }
    if (!TPF_Interface::SistemaTouchAtual())
        return;
    if (qobject_cast<TDBGrid *>(pCompItem) || Herda(pCompItem, "TDBCtrlGrid") || qobject_cast<QScrollArea *>(pCompItem))
        if (auto *w = qobject_cast<QWidget *>(pCompItem))
            w->setAttribute(Qt::WA_AcceptTouchEvents, true);
    if (guardaDuploToque(pCompItem))
        return;
    adaptarToque(pCompItem);
}

T_LinkCopiaIcon *TPF_InterfaceEstilo::setCopiaIcon(TRzLabel *pLabel)
{
    if (!pLabel)
        return nullptr;
    TPF_Interface::SetupInterface(pLabel);
    auto *dono = qobject_cast<QWidget *>(TComponentes::Dono(pLabel));
    auto *icone = new T_LinkCopiaIcon(dono ? dono : pLabel->parentWidget());
    icone->setParent(pLabel->parentWidget());
    icone->SetOwnerLabel(pLabel);
    icone->Ancorar(pLabel, [](const QWidget &l) {
        const int h = l.height();
        return QRect(l.x() + l.width() - h + 1, l.y() + 1, h, h - 2);
    });
    QFont f = icone->font();
    f.setPointSize(10);
    icone->setFont(f);
    icone->setProperty("AutoSize", false);
    icone->SetTag(-703);
    icone->setAlignment(Qt::AlignCenter);
    icone->setProperty("Transparent", false);
    icone->SetStyleColor(CorAtual(pLabel));
    icone->setCursor(Qt::PointingHandCursor);
    icone->setVisible(true);
    icone->raise();
    TPF_Interface::SetarComponenteTardio(icone);
    return icone;
}
