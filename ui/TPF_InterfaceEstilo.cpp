// The standard styling walk: every control takes the theme colours by its
// class and the look its designer chose with its Tag.

#include "ui/TPF_Interface.h"

#include "core/types/Exceptions.h"
#include "core/types/TemasSistema.h"
#include "core/util/TPF_GeralCores.h"
#include "platform/widgets/TContainers.h"
#include "platform/widgets/TControlesDados.h"
#include "platform/widgets/TDBGrid.h"
#include "platform/widgets/TEdits.h"
#include "ui/TComponentes.h"
#include "ui/TEstiloControle.h"
#include "ui/TPF_InterfaceServicos.h"
#include "ui/TSetupContext.h"
#include "ui/T_DBGridConfig.h"
#include "ui/links/T_EmptyComboboxLabel.h"
#include "ui/links/T_IconListEdit.h"
#include "ui/links/T_LinkCalendarLabel.h"

#include <QAction>
#include <QApplication>
#include <QFontDatabase>
#include <QHash>
#include <QHeaderView>
#include <QLayout>
#include <QMenu>
#include <QMenuBar>
#include <QStyleFactory>

using namespace TEstiloControle;

namespace {

// Phases of the companions created once per control.
constexpr quint8 kFaseCalendario = 10;
constexpr quint8 kFaseListaEdit = 11;
constexpr quint8 kFaseComboVazio = 12;
constexpr quint8 kFaseMemo = 13;

bool faseExecutada(QObject *c, quint8 fase)
{
    return TPF_Interface::FaseJaExecutadaComponente(c, TPF_Interface::ContextoSetupAtual(), fase);
}

void marcarFase(QObject *c, quint8 fase)
{
    TPF_Interface::MarcarFaseComponente(c, TPF_Interface::ContextoSetupAtual(), fase);
}

bool dashboard(const TCoresSistema &c)
{
    return c.Tipo == TSysTheme::TSysTheme_Dashboard2;
}

// Sizes as the designer's: a control in a layout keeps the size as its bounds.
void definirAltura(QWidget *w, int h)
{
    w->resize(w->width(), h);
    if (w->parentWidget() && w->parentWidget()->layout())
        w->setFixedHeight(h);
}

void definirLargura(QWidget *w, int l)
{
    w->resize(l, w->height());
    if (w->parentWidget() && w->parentWidget()->layout())
        w->setMinimumWidth(l);
}

void setHorizontal(QLabel *l, Qt::Alignment h)
{
    l->setAlignment((l->alignment() & ~Qt::AlignHorizontal_Mask) | h);
}

void setVertical(QLabel *l, Qt::Alignment v)
{
    l->setAlignment((l->alignment() & ~Qt::AlignVertical_Mask) | v);
}

// The owner of a control's companions: the form or frame that owns it.
QWidget *donoDe(QWidget *w)
{
    QObject *dono = TComponentes::Dono(w);
    auto *d = qobject_cast<QWidget *>(dono);
    return d ? d : w->parentWidget();
}

// Speed buttons -----------------------------------------------------------

void setarSpeedButton(TSpeedButton *b, const TCoresSistema &c)
{
    const int tag = b->Tag();
    if (tag != 0 && (tag > -700 || tag < -703))
        return;
    b->setAutoRaise(true);
    b->setProperty("Flat", true);
    switch (tag) {
    case 0:
        if (!TPF_Interface::TouchFontePadraoAtual()) {
            SetNomeFonte(b, c.FontName);
            SetTamanhoFonte(b, 8);
        }
        break;
    case -700: SetCorFonte(b, cor(c.CorFontTitulo)); break;
    case -701: SetCorFonte(b, cor(c.CorFont)); break;
    case -702: SetCorFonte(b, cor(c.CorFontInvertida)); break;
    case -703: SetCorFonte(b, cor(c.Tipo == TSysTheme::TSysTheme_Padrao ? c.CorFont : c.CorFontTitulo)); break;
    }
}

// Labels ------------------------------------------------------------------

enum class Auto { Manter, Sim, Nao };
enum class Alinha { Manter, Esquerda, Direita, Centro };

struct LinhaLabel
{
    int Tag;
    Auto AutoSize;
    Alinha Alinhamento;
    const char *BordaExterna; // nullptr: unchanged
    int TamanhoFonte;         // 0: unchanged
    bool Negrito;
    int Altura;               // 0: unchanged
};

const LinhaLabel kLabels[] = {
    {10, Auto::Sim, Alinha::Centro, "fsNone", 8, false, 21},
    {11, Auto::Nao, Alinha::Direita, "fsFlat", 8, false, 21},
    {12, Auto::Nao, Alinha::Esquerda, "fsFlat", 8, false, 21},
    {13, Auto::Nao, Alinha::Direita, "fsFlat", 8, true, 21},
    {14, Auto::Nao, Alinha::Esquerda, "fsFlat", 8, true, 21},
    {15, Auto::Nao, Alinha::Direita, "fsFlat", 12, false, 21},
    {16, Auto::Nao, Alinha::Esquerda, "fsFlat", 12, false, 21},
    {17, Auto::Nao, Alinha::Direita, "fsFlat", 12, true, 21},
    {18, Auto::Nao, Alinha::Esquerda, "fsFlat", 12, true, 21},
    {19, Auto::Nao, Alinha::Direita, "fsFlat", 14, false, 21},
    {20, Auto::Nao, Alinha::Esquerda, "fsFlat", 14, false, 21},
    {21, Auto::Nao, Alinha::Direita, "fsFlat", 14, true, 21},
    {22, Auto::Nao, Alinha::Esquerda, "fsFlat", 14, true, 21},
    {25, Auto::Nao, Alinha::Manter, "fsFlat", 0, false, 0},
    {26, Auto::Nao, Alinha::Esquerda, "fsNone", 8, false, 21},
    {28, Auto::Nao, Alinha::Esquerda, "fsFlat", 12, false, 27},
    {29, Auto::Nao, Alinha::Centro, nullptr, 8, true, 0},
    {30, Auto::Nao, Alinha::Esquerda, "fsFlat", 8, false, 110},
    {31, Auto::Nao, Alinha::Direita, "fsNone", 8, false, 21},
};

void aplicarLinhaLabel(TRzLabel *l, const LinhaLabel &r)
{
    if (r.AutoSize != Auto::Manter)
        l->setProperty("AutoSize", r.AutoSize == Auto::Sim);
    switch (r.Alinhamento) {
    case Alinha::Esquerda: setHorizontal(l, Qt::AlignLeft); break;
    case Alinha::Direita: setHorizontal(l, Qt::AlignRight); break;
    case Alinha::Centro: setHorizontal(l, Qt::AlignHCenter); break;
    case Alinha::Manter: break;
    }
    if (r.BordaExterna)
        SetMoldura(l, "BorderOuter", QString::fromLatin1(r.BordaExterna));
    if (r.TamanhoFonte)
        SetTamanhoFonte(l, r.TamanhoFonte);
    if (r.Negrito)
        SetNegrito(l, true);
    if (r.Altura)
        definirAltura(l, r.Altura);
    if (r.AutoSize == Auto::Sim)
        l->adjustSize();
}

void setarRzLabel(TRzLabel *l, const TCoresSistema &c)
{
    SubstituirCorFontePadrao(l, c);
    const int tag = l->Tag();
    if (tag == -666)
        return;
    l->setTextFormat(Qt::PlainText);
    l->setProperty("ShowAccelChar", false);
    SetMoldura(l, "BorderInner", QStringLiteral("fsNone"));
    SetMoldura(l, "BorderOuter", QStringLiteral("fsNone"));
    if (tag >= 0) {
        SetTransparente(l, true);
        setVertical(l, Qt::AlignVCenter);
        l->setProperty("BorderColor", QColor(Qt::black));
        SetNomeFonte(l, c.FontName);
        SetMoldura(l, "FlatColor", TPF_Interface::CorSombraBotao());
    }
    for (const LinhaLabel &r : kLabels)
        if (r.Tag == tag)
            aplicarLinhaLabel(l, r);
    switch (tag) {
    case 27: setVertical(l, Qt::AlignTop); break;
    case 30:
        l->setWordWrap(true);
        definirLargura(l, 300);
        setVertical(l, Qt::AlignTop);
        break;
    case 31: SetCor(l, cor(c.CorFundo)); break;
    case -99:
        l->setProperty("AutoSize", false);
        SetMoldura(l, "BorderOuter", QStringLiteral("fsFlatBold"));
        l->setProperty("BorderColor", cor(c.CorTitulo));
        SetMoldura(l, "FlatColor", cor(c.CorTitulo));
        SetTransparente(l, true);
        SetNomeFonte(l, c.FontName);
        break;
    case -667:
        l->setProperty("AutoSize", false);
        SetNomeFonte(l, c.FontName);
        SetCorFonte(l, cor(c.CorFontSecundaria));
        SetCor(l, cor(c.CorTitulo));
        break;
    case -700:
    case -701:
    case -702:
        SetTransparente(l, true);
        setVertical(l, Qt::AlignVCenter);
        if (tag == -701)
            SetCorFonte(l, cor(c.CorFontInvertida));
        if (tag == -702)
            SetCorFonte(l, cor(dashboard(c) ? c.CorFontLabelDestaque : c.CorFont));
        break;
    case -703:
        if (dashboard(c)) {
            SetMoldura(l, "FlatColor", cor(c.CorFontLabelDestaque));
            SetCorFonte(l, cor(c.CorFontLabelDestaque));
            SetCor(l, cor(c.CorReadOnly));
        } else {
            SetMoldura(l, "FlatColor", cor(c.CorFont));
            SetCorFonte(l, cor(c.CorFont));
            SetCor(l, cor(c.CorFundo));
        }
        SetTransparente(l, false);
        setVertical(l, Qt::AlignVCenter);
        break;
    }
    AplicarMoldura(l);
}

void setarLabel(TLabel *l, const TCoresSistema &c)
{
    l->setProperty("ShowAccelChar", false);
    if (l->Tag() >= 0)
        SetCor(l, cor(c.CorFundo));
    SubstituirCorFontePadrao(l, c);
    SetNomeFonte(l, c.FontName);
}

// Panels ------------------------------------------------------------------

void setarRzPanel(TRzPanel *p, const TCoresSistema &c)
{
    if (c.Flat) {
        SetMoldura(p, "BorderInner", QStringLiteral("fsNone"));
        SetMoldura(p, "BorderOuter", QStringLiteral("fsNone"));
    }
    switch (p->Tag()) {
    case 0: SetTransparente(p, true); break;
    case 1:
        SetCor(p, cor(c.CorCard));
        SetMoldura(p, "BorderInner", QStringLiteral("fsFlat"));
        SetMoldura(p, "BorderOuter", QStringLiteral("fsFlat"));
        break;
    case -1:
    case -702: SetCor(p, cor(c.CorTitulo)); break;
    case -2: SetCor(p, CorAtual(p)); break;
    case -3:
        SetCor(p, cor(c.CorBotaoSecundario));
        SetMoldura(p, "BorderOuter", QStringLiteral("fsButtonUp"));
        break;
    case -99:
    case 666:
        SetTransparente(p, true);
        SetMoldura(p, "BorderOuter", QStringLiteral("fsFlatBold"));
        SetMoldura(p, "FlatColor", cor(c.CorTitulo));
        break;
    case -700: SetCor(p, cor(c.CorCard)); break;
    case -701:
        SetCor(p, cor(c.CorCard));
        SetMoldura(p, "BorderOuter", QStringLiteral("fsFlat"));
        SetMoldura(p, "FlatColor", cor(c.CorFundo));
        break;
    case -705:
        SetCor(p, QColor(0xF1, 0xF4, 0xF9));
        SetMoldura(p, "BorderOuter", QStringLiteral("fsFlatRounded"));
        break;
    default: SetCor(p, cor(c.CorTitulo)); break;
    }
    SetNomeFonte(p, c.FontName);
    SubstituirCorFontePadrao(p, c);
    AplicarMoldura(p);
}

void setarPanel(TPanel *p, const TCoresSistema &c)
{
    if (p->Tag() == 0)
        SetCor(p, cor(c.CorFundo));
    p->setProperty("BevelInner", QStringLiteral("bvNone"));
    p->setProperty("BevelOuter", QStringLiteral("bvNone"));
    p->setProperty("BorderStyle", QStringLiteral("bsNone"));
    p->setFrameShape(QFrame::NoFrame);
}

// Buttons -----------------------------------------------------------------

void corBotao(QWidget *b, const QColor &k)
{
    QPalette p = b->palette();
    p.setColor(QPalette::Button, k);
    b->setPalette(p);
    b->setProperty("Color", k);
    b->setProperty("HotTrackColor", k);
    b->setProperty("HighlightColor", k);
}

void fontePadraoBotao(QWidget *b, const TCoresSistema &c, bool pTamanho8)
{
    SubstituirCorFontePadrao(b, c);
    if (pTamanho8) {
        SetTamanhoFonte(b, 8);
        SemEstiloFonte(b);
    }
}

void setarRzButton(TButton *b, const TCoresSistema &c)
{
    b->setFlat(c.Flat);
    b->setProperty("HotTrack", true);
    SetNomeFonte(b, c.FontName);
    b->setProperty("ThemeAware", false);
    b->setProperty("FrameColor", QColor(Qt::white));
    switch (b->Tag()) {
    case 0: corBotao(b, cor(c.CorBotaoSecundario)); fontePadraoBotao(b, c, true); break;
    case 1: corBotao(b, cor(c.CorBotaoOutros)); fontePadraoBotao(b, c, true); break;
    case 2: corBotao(b, cor(c.CorBotaoPrincipal)); fontePadraoBotao(b, c, true); break;
    case 3: corBotao(b, cor(c.CorBotaoPadrao)); SetCorFonte(b, cor(c.CorFont)); break;
    case 4: corBotao(b, cor(c.CorTitulo)); SetCorFonte(b, cor(c.CorFont)); break;
    case 5: corBotao(b, cor(c.CorBotaoSecundario)); fontePadraoBotao(b, c, false); break;
    case 999:
        corBotao(b, cor(c.CorBotaoSecundario));
        fontePadraoBotao(b, c, true);
        SetNomeFonte(b, QStringLiteral("Segoe UI"));
        break;
    }
    // A button without caption would vanish when flat.
    if (b->text().isEmpty())
        b->setFlat(false);
    AplicarBotao(b);
}

void setarRzBitBtn(TButton *b, const TCoresSistema &c)
{
    b->setFlat(c.Flat);
    b->setProperty("NumGlyphs", 1);
    b->setProperty("HotTrack", true);
    b->setProperty("ThemeAware", false);
    SubstituirCorFontePadrao(b, c);
    if (b->text().isEmpty())
        b->setFlat(false);
    if (b->Tag() == 998) {
        corBotao(b, cor(c.CorBotaoSecundario));
        SetCorFonte(b, cor(c.CorFont));
        b->setProperty("GlyphFont", QStringLiteral("Font Awesome 5 Pro Solid"));
    } else if (b->Tag() == 999) {
        corBotao(b, cor(c.CorBotaoSecundario));
    }
    AplicarBotao(b);
}

void setarButton(TButton *b, const TCoresSistema &c)
{
    SetNomeFonte(b, c.FontName);
    const int tag = b->Tag();
    if (tag < 0 || tag > 2)
        return;
    const quint32 cores[] = {c.CorBotaoSecundario, c.CorBotaoOutros, c.CorBotaoPrincipal};
    corBotao(b, cor(cores[tag]));
    fontePadraoBotao(b, c, true);
    AplicarBotao(b);
}

// Grids -------------------------------------------------------------------

void setarGrid(TDBGrid *g, const TCoresSistema &c)
{
    g->setProperty("DrawingStyle", QStringLiteral("gdsGradient"));
    g->setProperty("GradientStartColor", QColor(Qt::white));
    g->setProperty("GradientEndColor", cor(c.CorFundo));
    g->setFrameShape(QFrame::NoFrame);
    g->setProperty("Ctl3D", false);
    if (g->toolTip().trimmed().isEmpty())
        g->setToolTip(QString::number(g->width()));
    QFont fonte = g->font();
    fonte.setFamily(TPF_Interface::FamiliaFonte(QStringLiteral("Segoe UI")));
    g->setFont(fonte);
    QFont titulo = fonte;
    titulo.setPointSize(8);
    titulo.setBold(false);
    titulo.setItalic(false);
    titulo.setUnderline(false);
    const bool pdvTouch = TPF_Interface::SistemaTouchAtual() && TPF_Interface::LayoutPDVTouchAtual();
    if (pdvTouch) {
        titulo.setPointSize(int(titulo.pointSize() * 1.4));
        if (fonte.pointSize() > 0)
            fonte.setPointSize(int(fonte.pointSize() * 1.4));
        g->setFont(fonte);
        for (TColumn &col : g->Columns())
            col.Width = int(col.Width * 1.2);
    }
    g->horizontalHeader()->setFont(titulo);
    g->horizontalHeader()->setStyleSheet(
        QStringLiteral("QHeaderView::section { color: %1; background: qlineargradient(x1:0, y1:0, x2:0, y2:1, "
                       "stop:0 white, stop:1 %2); border: none; border-right: 1px solid %2; padding: 2px; }")
            .arg(cor(c.CorFont).name(), cor(c.CorFundo).name()));
    if (g->Tag() != -700) {
        if (g->Columns().isEmpty())
            g->Columns() = g->VisibleColumns();
        for (TColumn &col : g->Columns()) {
            col.TitleColor = cor(c.CorFont);
            col.TitleFontName = TPF_Interface::FamiliaFonte(QStringLiteral("Segoe UI"));
            col.TitleAlignment = Qt::AlignCenter;
        }
    }
    g->ColumnsChanged();
}

// Combos ------------------------------------------------------------------

int alturaItem(const QComboBox *cb)
{
    const QVariant v = cb->property("ItemHeight");
    return v.isValid() ? v.toInt() : cb->fontMetrics().height();
}

// Height at least 21, items at least 15; the items grow until the control
// reaches the remembered height.
void ajustarAlturas(QComboBox *cb)
{
    const int altura = qMax(21, cb->height());
    int item = qMax(15, alturaItem(cb));
    cb->setProperty("ItemHeight", item);
    definirAltura(cb, altura);
    while (item + 6 < altura)
        ++item;
    cb->setProperty("ItemHeight", qMax(15, item));
}

void itemPadrao(QComboBox *cb)
{
    if (!TPF_Interface::TemDrawItem(cb))
        TPF_Interface::SetDrawItem(cb, &TPF_Interface::DrawComboBoxItemDefault);
}

void criarComboVazio(TRzDBComboBox *cb, const TCoresSistema &c)
{
    QWidget *pai = cb->parentWidget();
    auto *icone = new T_EmptyComboboxLabel(donoDe(cb));
    icone->SetComboBox(cb);
    icone->setParent(pai);
    icone->Ancorar(cb, [](const QWidget &c) {
        const int h = c.height();
        return QRect(c.x() + c.width() - 2 * h + 4, c.y() + 1, h, h - 2);
    });
    icone->SetStyleColor(cb->property("FlatButtonColor").value<QColor>());
    icone->setProperty("Transparent", true);
    icone->setAutoFillBackground(false);
    icone->setProperty("AutoSize", false);
    icone->setCursor(Qt::PointingHandCursor);
    SetCorFonte(icone, cor(c.CorFont));
    icone->setVisible(cb->isVisible() || !cb->isHidden());
    icone->raise();
    QObject::connect(cb, &QObject::destroyed, icone, &QObject::deleteLater);
    cb->setProperty("qsComboVazio", QVariant::fromValue<QObject *>(icone));
}

void setarRzCombo(TComboBox *cb, const TCoresSistema &c)
{
    if (cb->Tag() == -666)
        return;
    const bool touchFonte = TPF_Interface::SistemaTouchAtual() && TPF_Interface::TouchFontePadraoAtual();
    if (touchFonte && cb->Tag() >= 0)
        SetNomeFonte(cb, QStringLiteral("Segoe UI Light"));
    else if (cb->Tag() == 999)
        SetNomeFonte(cb, QStringLiteral("Segoe UI"));
    else
        SetNomeFonte(cb, c.FontName);
    itemPadrao(cb);
    cb->setProperty("Ctl3D", false);
    cb->setProperty("FlatButtons", true);
    cb->setProperty("FlatButtonColor", cor(c.CorFundo));
    SetCorFonte(cb, QApplication::palette().color(QPalette::WindowText));
    SetTamanhoFonte(cb, 8);
    SemEstiloFonte(cb);
    cb->setProperty("FrameColor", cor(c.CorFundo));
    cb->setProperty("FrameHotTrack", true);
    cb->setProperty("FrameHotStyle", QStringLiteral("fsFlat"));
    cb->setProperty("FrameVisible", true);
    cb->setProperty("Style", QStringLiteral("csOwnerDrawFixed"));
    ajustarAlturas(cb);
    if (auto *db = qobject_cast<TRzDBComboBox *>(cb); db && db->Tag() == 2 && !faseExecutada(db, kFaseComboVazio)) {
        criarComboVazio(db, c);
        marcarFase(db, kFaseComboVazio);
    }
}

void setarOutroCombo(QComboBox *cb, const TCoresSistema &c)
{
    const QString estiloAntes = cb->isEditable() ? QStringLiteral("csDropDown") : QStringLiteral("csDropDownList");
    itemPadrao(cb);
    const bool touchFonte = TPF_Interface::SistemaTouchAtual() && TPF_Interface::TouchFontePadraoAtual()
                            && TagDe(cb) >= 0;
    if (touchFonte)
        SetNomeFonte(cb, QStringLiteral("Segoe UI Light"));
    else
        SetNomeFonte(cb, c.FontName);
    cb->setProperty("Style", QStringLiteral("csOwnerDrawFixed"));
    ajustarAlturas(cb);
    const int item = alturaItem(cb);
    if (touchFonte && !estiloAntes.isEmpty() && cb->fontMetrics().height() > 0.7 * item) {
        QFont f = cb->font();
        f.setPixelSize(qRound(item * 0.7));
        cb->setFont(f);
    }
}

// Date edits and list edits get their icons once --------------------------

void criarCalendario(TRzMaskEdit *e, const TCoresSistema &c)
{
    auto *cal = new T_LinkCalendarLabel(donoDe(e));
    cal->setParent(e->parentWidget());
    cal->setVisible(!e->isHidden());
    cal->SetParentEdit(e);
    cal->SetExibeBotaoParametros(e->Tag() == -998);
    cal->AtualizarIconePesquisaPadrao();
    cal->SetTag(-999);
    QFont f = cal->font();
    f.setPointSize(e->font().pointSize());
    cal->setFont(f);
    cal->setProperty("AutoSize", false);
    cal->Ancorar(e, [](const QWidget &d) {
        const int pontos = d.font().pointSize();
        if (pontos > 8)
            return QRect(d.x() + d.width() - (pontos + 10) - 2, d.y() + 4, pontos + 10, d.height() - 4);
        return QRect(d.x() + d.width() - 16, d.y() + 2, 14, d.height() - 4);
    });
    cal->setEnabled(true);
    cal->setProperty("Transparent", true);
    cal->setAlignment(Qt::AlignCenter);
    SetCorFonte(cal, cor(dashboard(c) ? c.CorFontLabelDestaque : c.CorFont));
    cal->raise();
    QObject::connect(e, &QObject::destroyed, cal, &QObject::deleteLater);
    e->setProperty("qsCalendario", QVariant::fromValue<QObject *>(cal));
}

bool mascaraData(const QString &m)
{
    return m == QLatin1String("99/99/9999;1; ") || m == QLatin1String("!99/99/9999;1; ");
}

} // namespace

void TEstiloControle::CriarIconeListaEdit(QWidget *e)
{
    if (faseExecutada(e, kFaseListaEdit))
        return;
    marcarFase(e, kFaseListaEdit);
    auto *icone = new T_IconListEdit(donoDe(e));
    icone->setParent(e->parentWidget());
    icone->Ancorar(e, [](const QWidget &d) {
        const int h = d.height();
        return QRect(d.x() + d.width() - h, d.y() + 1, h - 2, h - 2);
    });
    icone->SetStyleColor(CorControle(e));
    icone->setProperty("AutoSize", false);
    icone->SetTag(-703);
    icone->setAlignment(Qt::AlignCenter);
    icone->setVisible(!e->isHidden());
    icone->setProperty("Transparent", true);
    icone->setCursor(Qt::PointingHandCursor);
    icone->raise();
    QObject::connect(e, &QObject::destroyed, icone, &QObject::deleteLater);
    e->setProperty("qsIconeLista", QVariant::fromValue<QObject *>(icone));
    if (TPF_Interface::ContextoSetupAtual())
        TPF_Interface::SetarComponenteTardio(icone);
    else
        TPF_Interface::SetupInterface(icone);
}

namespace {

void agendarMemos(QWidget *memo)
{
    if (faseExecutada(memo, kFaseMemo))
        return;
    if (TPF_InterfaceServicos::CreateButtonMemoLinkTask)
        if (QWidget *form = memo->window())
            TPF_InterfaceServicos::CreateButtonMemoLinkTask(form);
    marcarFase(memo, kFaseMemo);
}

void extras(QWidget *w, const TCoresSistema &c)
{
    if (auto *e = qobject_cast<TRzMaskEdit *>(w); e && e->Tag() != -999 && mascaraData(e->EditMask())
                                                  && !faseExecutada(e, kFaseCalendario)) {
        criarCalendario(e, c);
        marcarFase(e, kFaseCalendario);
    }
    if (auto *m = qobject_cast<TDBMemo *>(w); m && m->Tag() != -1)
        agendarMemos(m);
    if (auto *m = qobject_cast<TMemo *>(w); m && !qobject_cast<TDBMemo *>(w) && m->Tag() != -1
                                            && TPF_Interface::FormPrincipal())
        agendarMemos(m);
    if (Herda(w, "TChart")) {
        w->setProperty("AllowPanning", false);
        w->setProperty("AllowZoom", false);
    } else if (auto *e = qobject_cast<TRzEdit *>(w)) {
        SetNomeFonte(e, c.FontName);
        if (e->Tag() == 13)
            CriarIconeListaEdit(e);
    }
}

// The remaining window-control rows, by class name -------------------------

bool setarPorNome(QWidget *w, const TCoresSistema &c)
{
    const int tag = TagDe(w);
    if (Herda(w, "TGroupBoxDinamico")) {
        QFont f = w->font();
        f.setPointSize(10);
        f.setBold(true);
        w->setFont(f);
        SetCor(w, cor(c.CorFundo));
    } else if (Herda(w, "TRzSpinButtons")) {
        SetCor(w, cor(c.CorBotaoSecundario));
    } else if (Herda(w, "TRzGridPanel") || Herda(w, "TRzFlowPanel")) {
        if (tag == -99) {
            SetTransparente(w, true);
            SetMoldura(w, "BorderOuter", QStringLiteral("fsFlatBold"));
            SetMoldura(w, "FlatColor", cor(c.CorTitulo));
            AplicarMoldura(w);
        } else if (tag == 0) {
            SetTransparente(w, true);
        } else {
            SetCor(w, cor(c.CorTitulo));
        }
        SetNomeFonte(w, c.FontName);
        SubstituirCorFontePadrao(w, c);
    } else if (Herda(w, "TMultiSelect")) {
        w->setProperty("EditColor", QColor(Qt::white));
        w->setProperty("LookupColor", QColor(Qt::white));
        w->setProperty("BackgroundColor", cor(c.CorFundo));
        SetCor(w, cor(c.CorFundo));
    } else if (Herda(w, "TGridPanel") || Herda(w, "TFlowPanel") || Herda(w, "TRzCheckList")) {
        SetCor(w, cor(c.CorFundo));
    } else if (Herda(w, "TRzCheckGroup")) {
        SetCor(w, cor(c.CorFundo));
        SubstituirCorFontePadrao(w, c);
    } else if (Herda(w, "TRzRadioGroup") || Herda(w, "TRzGroupBox")) {
        SetCor(w, cor(c.CorFundo));
        SetNomeFonte(w, c.FontName);
        SetCorFonte(w, cor(c.CorFont));
    } else if (Herda(w, "TStringGrid")) {
        w->setProperty("FixedColor", cor(c.CorFundo));
        w->setProperty("Ctl3D", false);
    } else if (Herda(w, "TPageControl")) {
        SetCor(w, cor(c.CorFundo));
        SetNomeFonte(w, c.FontName);
    } else if (Herda(w, "TRzTabControl")) {
        if (tag != 1) {
            SetCorFonte(w, cor(c.CorFont));
            if (tag == 999)
                SetNomeFonte(w, QStringLiteral("Segoe UI"));
        }
    } else if (Herda(w, "TRzGroupBar")) {
        w->setProperty("GroupBorderSize", 3);
        w->setProperty("UniqueItemSelection", true);
        SetCor(w, cor(c.CorTitulo));
        SetNomeFonte(w, c.FontName);
    } else if (Herda(w, "TRzGroup")) {
        SetCor(w, cor(c.CorFundo));
        SetCorFonte(w, cor(c.CorFont));
        SetNomeFonte(w, c.FontName);
        w->setProperty("CaptionColor", QColor(0x4A, 0x7A, 0xC9));
        w->setProperty("CaptionHeight", 30);
    } else if (Herda(w, "TcxTextEdit")) {
        if (tag >= 0)
            SetNomeFonte(w, c.FontName);
    } else if (Herda(w, "TDBCtrlGrid")) {
        if (tag == 0 || tag == 666) {
            SetCor(w, cor(c.CorFundo));
            w->setProperty("SelectedColor", tag == 0 ? cor(c.CorFundo) : QColor(0xC0, 0xDC, 0xC0));
            SetNomeFonte(w, c.FontName);
        }
    } else if (Herda(w, "TJvToolBar")) {
        SetCor(w, cor(c.CorFundo));
        SetNomeFonte(w, QStringLiteral("Segoe UI"));
        SetCorFonte(w, cor(c.CorFont));
    } else if (Herda(w, "TAdvSmoothPanel")) {
        if (tag == 0)
            SetCor(w, cor(c.CorFundo));
        else if (tag == -700 || tag == -704 || tag == -705)
            SetCor(w, cor(c.CorTitulo));
        else if (tag == -701)
            SetCor(w, cor(c.CorCard)), SetCorFonte(w, cor(c.CorFontLabelDestaque));
    } else {
        return false;
    }
    return true;
}

void setarCxLabel(QWidget *w, const TCoresSistema &c)
{
    const int tag = TagDe(w);
    if (tag >= 0) {
        SetTransparente(w, true);
        SetNomeFonte(w, c.FontName);
        w->setProperty("BorderColor", cor(c.CorTitulo));
    }
    if (tag == -703 || tag == -704) {
        if (dashboard(c))
            SetCorFonte(w, cor(c.CorFontLabelDestaque));
        w->setProperty("BorderColor", QVariant());
        if (tag == -704)
            SetTransparente(w, true);
    }
}

void setarForm(QWidget *w, const TCoresSistema &c)
{
    if (w == TPF_Interface::FormPrincipal() && c.ImagemInicial && !c.ImagemInicial->isNull()) {
        try {
            QPalette p = w->palette();
            p.setBrush(QPalette::Window, QBrush(QPixmap::fromImage(c.ImagemInicial->scaled(w->size()))));
            w->setPalette(p);
            w->setAutoFillBackground(true);
        } catch (...) {
            // The start picture is decoration: the styling goes on without it.
        }
    }
    if (TagDe(w) != 99)
        SetCor(w, cor(c.CorFundo));
}

} // namespace

// Colours and fonts ---------------------------------------------------------

const TCoresSistema &TPF_InterfaceEstilo::TemaEfetivo(const TCoresSistema &pCores)
{
    const bool vazio = pCores.FontName.trimmed().isEmpty() && pCores.CorFundo == 0 && pCores.CorFont == 0
                       && pCores.CorTitulo == 0 && pCores.CorCard == 0;
    return vazio ? TTemasSistema::Tema(0) : pCores;
}

QColor TPF_InterfaceEstilo::Cor(quint32 pCorBGR)
{
    const quint32 c = TPF_GeralCores::ResolveCor(pCorBGR);
    return QColor(int(c & 0xFF), int((c >> 8) & 0xFF), int((c >> 16) & 0xFF));
}

QString TPF_InterfaceEstilo::FamiliaFonte(const QString &pNome)
{
    static QHash<QString, QString> cache;
    const auto it = cache.constFind(pNome);
    if (it != cache.constEnd())
        return *it;
    QString familia = pNome;
    if (!QFontDatabase::hasFamily(pNome))
        familia = QApplication::font().family();
    cache.insert(pNome, familia);
    return familia;
}

QColor TPF_InterfaceEstilo::CorSombraBotao()
{
    return QColor(128, 128, 128);
}

// The walk --------------------------------------------------------------------

void TPF_InterfaceEstilo::SetarInterfaceIndividual(QObject *pComp, const TCoresSistema &pTema)
{
    if (!pComp)
        return;
    const TCoresSistema &pCores = TemaEfetivo(pTema);
    if (Herda(pComp, "TTouchKeyboard")) {
        SetCor(static_cast<QWidget *>(pComp), Cor(pCores.CorFundo));
        return;
    }
    if (qobject_cast<QMenu *>(pComp) || qobject_cast<QMenuBar *>(pComp)) {
        SetarTMenu(pComp, pCores);
        return;
    }
    if (auto *w = qobject_cast<QWidget *>(pComp)) {
        SetarTControl(w, pCores);
        extras(w, pCores);
        return;
    }
    if (qobject_cast<QAction *>(pComp))
        SetarTMenuItem(pComp, pCores);
}

void TPF_InterfaceEstilo::SetarTControl(QWidget *pComp, const TCoresSistema &pCores)
{
    if (auto *b = qobject_cast<TSpeedButton *>(pComp))
        return setarSpeedButton(b, pCores);
    if (Exata(pComp, "TRzLabel"))
        return setarRzLabel(static_cast<TRzLabel *>(pComp), pCores);
    if (Exata(pComp, "TLabel"))
        return setarLabel(static_cast<TLabel *>(pComp), pCores);
    if (Herda(pComp, "TRzGlyphStatus")) {
        if (TagDe(pComp) == 0) {
            SetNomeFonte(pComp, pCores.FontName);
            SetCorFonte(pComp, Cor(pCores.CorFont));
            pComp->setProperty("FlatColor", QColor(Qt::black));
        }
        return;
    }
    if (Herda(pComp, "TRzRapidFireButton")) {
        SetNomeFonte(pComp, pCores.FontName);
        const int tag = TagDe(pComp);
        if (tag == 2 || ((tag == 0 || tag == 1) && CorFontePadrao(pComp)))
            SetCorFonte(pComp, Cor(pCores.CorFont));
        return;
    }
    if (qobject_cast<TLabel *>(pComp) && !Herda(pComp, "TcxLabel"))
        return;
    SetarTWinControl(pComp, pCores);
}

void TPF_InterfaceEstilo::SetarTWinControl(QWidget *w, const TCoresSistema &c)
{
    if (setarPorNome(w, c))
        return;
    if (auto *p = qobject_cast<TRzPanel *>(w))
        return setarRzPanel(p, c);
    if (auto *p = qobject_cast<TPanel *>(w); p && !qobject_cast<TGroupBox *>(w))
        return setarPanel(p, c);
    if (auto *b = qobject_cast<TRzButton *>(w))
        return setarRzButton(b, c);
    if (auto *b = qobject_cast<TRzBitBtn *>(w))
        return setarRzBitBtn(b, c);
    if (auto *cb = qobject_cast<TRzCheckBox *>(w))
        return SetCorFonte(cb, Cor(c.CorFont));
    if (auto *be = qobject_cast<TRzCustomButtonEdit *>(w)) {
        be->setProperty("AltBtnShortCut", 0);
        return;
    }
    if (qobject_cast<TRzDBButtonEdit *>(w)) {
        w->setProperty("AltBtnShortCut", 0);
        return;
    }
    if (auto *g = qobject_cast<TDBGrid *>(w)) {
        if (g->Tag() != -1)
            setarGrid(g, c);
        return;
    }
    if (qobject_cast<TDBImage *>(w))
        return SetCor(w, QColor(Qt::white));
    if (auto *pc = qobject_cast<TRzPageControl *>(w)) {
        SetCor(pc, Cor(c.CorFundo));
        pc->setProperty("BackgroundColor", Cor(c.CorFundo));
        SetNomeFonte(pc, QStringLiteral("Segoe UI"));
        SetCorFonte(pc, Cor(c.CorFont));
        if (pc->Tag() != -700)
            pc->setProperty("TabWidth", 0);
        pc->setProperty("ShowCardFrame", false);
        pc->setDocumentMode(true);
        return;
    }
    if (qobject_cast<TRzTabSheet *>(w))
        return SetNomeFonte(w, QStringLiteral("Segoe UI"));
    if (Herda(w, "TcxLabel") || Herda(w, "TcxDBLabel"))
        return setarCxLabel(w, c);
    if (auto *b = qobject_cast<TButton *>(w))
        return setarButton(b, c);
    if (qobject_cast<TRzComboBox *>(w) || qobject_cast<TRzDBComboBox *>(w))
        return setarRzCombo(static_cast<TComboBox *>(w), c);
    if (auto *cb = qobject_cast<QComboBox *>(w))
        return setarOutroCombo(cb, c);
    if (TComponentes::EhForm(w) && !TComponentes::EhFrame(w))
        return setarForm(w, c);
}

void TPF_InterfaceEstilo::SetarTMenu(QObject *pComp, const TCoresSistema &pCores)
{
    Q_UNUSED(pCores);
    auto *w = qobject_cast<QWidget *>(pComp);
    if (!w)
        return;
    // Captions assigned again: the menu measures its items with the new font.
    for (QAction *a : w->actions())
        a->setText(a->text());
    w->updateGeometry();
}

void TPF_InterfaceEstilo::SetarTMenuItem(QObject *pComp, const TCoresSistema &pCores)
{
    Q_UNUSED(pCores);
    if (auto *a = qobject_cast<QAction *>(pComp))
        a->setText(a->text());
}

void TPF_InterfaceEstilo::AplicarTemaAvancado(QObject *pComp, const TCoresSistema &pCores)
{
    auto *w = qobject_cast<QWidget *>(pComp);
    QStyle *estilo = QStyleFactory::keys().contains(pCores.ThemaAvancado, Qt::CaseInsensitive)
                         ? QStyleFactory::create(pCores.ThemaAvancado)
                         : nullptr;
    if (!estilo)
        throw TExceptionRecursoNaoDisponivel(QStringLiteral("Tema não disponivel!"));
    if (w) {
        estilo->setParent(w);
        w->setStyle(estilo);
        for (QWidget *filho : w->findChildren<QWidget *>())
            filho->setStyle(estilo);
    }
    // Menus and grids still get their behaviour.
    for (QObject *o : TComponentes::Proprios(pComp))
        if (qobject_cast<TDBGrid *>(o) || qobject_cast<QMenu *>(o))
            SetarIndividualDadosAdicionais(o);
}

void TPF_InterfaceEstilo::InstalarEstilos()
{
    TPF_InterfaceServicos::SetarInterfaceIndividual = &TPF_InterfaceEstilo::SetarInterfaceIndividual;
    TPF_InterfaceServicos::SetarInterfaceIndividualDashboard2 = &TPF_InterfaceEstilo::SetarInterfaceIndividualDashboard2;
    TPF_InterfaceServicos::SetarIndividualDadosAdicionais = &TPF_InterfaceEstilo::SetarIndividualDadosAdicionais;
    TPF_InterfaceServicos::AplicarTemaAvancado = &TPF_InterfaceEstilo::AplicarTemaAvancado;
    TPF_InterfaceServicos::CarregaConfigGrid = [](QWidget *pGrid) {
        auto *g = qobject_cast<TDBGrid *>(pGrid);
        return g && T_DBGridConfig::CarregaConfigGrid(g);
    };
}
