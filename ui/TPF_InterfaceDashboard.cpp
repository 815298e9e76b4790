// The dashboard walk: after the standard walk it turns the classic look
// into the flat dashboard look (edits with a bottom line, card panels,
// rounded tabs with a bottom bar, the theme's button font colours). It only
// overrides; what it leaves keeps the standard walk's result.

#include "ui/TPF_Interface.h"

#include "core/util/TPF_GeralCores.h"
#include "platform/widgets/TContainers.h"
#include "platform/widgets/TControlesDados.h"
#include "platform/widgets/TDBGrid.h"
#include "platform/widgets/TEdits.h"
#include "ui/TComponentes.h"
#include "ui/TEstiloControle.h"
#include "ui/TPF_InterfaceServicos.h"
#include "ui/links/T_IconListEdit.h"

#include <QScrollArea>
#include <QTabBar>

using namespace TEstiloControle;

namespace {

quint32 bgr(const QColor &c)
{
    return quint32(c.red()) | (quint32(c.green()) << 8) | (quint32(c.blue()) << 16);
}

QColor clareia(const QColor &c, float pct)
{
    return cor(TPF_GeralCores::ClareiaCor(bgr(c), pct));
}

QColor escurece(quint32 c, float pct)
{
    return cor(TPF_GeralCores::EscureceCor(c, pct));
}

// The edit frame: a bottom line in the font colour that thickens in the
// title colour while the mouse is over the control.
void molduraEdit(QWidget *w, const TCoresSistema &c, bool pLados = true)
{
    SetNomeFonte(w, c.FontName);
    SetCorFonte(w, cor(c.CorFont));
    w->setProperty("ReadOnlyColor", cor(c.CorReadOnly));
    SetMoldura(w, "FrameColor", cor(c.CorFont));
    SetMoldura(w, "FrameHotColor", cor(c.CorTitulo));
    SetMoldura(w, "FrameStyle", QStringLiteral("fsFlat"));
    SetMoldura(w, "FrameHotStyle", QStringLiteral("fsFlatBold"));
    w->setProperty("FramingPreference", QStringLiteral("fpCustomFraming"));
    SetCor(w, cor(c.CorFundoEdit));
    SetMoldura(w, "FrameHotTrack", true);
    SetMoldura(w, "FrameVisible", true);
    SetMoldura(w, "FrameSides", pLados ? QStringLiteral("sdBottom") : QString());
    AplicarMoldura(w);
}

void corDesabilitada(QWidget *w, const QColor &k)
{
    QPalette p = w->palette();
    p.setColor(QPalette::Disabled, QPalette::ButtonText, k);
    p.setColor(QPalette::Disabled, QPalette::WindowText, k);
    w->setPalette(p);
    w->setProperty("DisabledFontColor", k);
}

void setarBotao(TButton *b, const TCoresSistema &c)
{
    b->setFlat(c.Flat && !b->text().isEmpty());
    b->setProperty("HotTrack", true);
    SetNomeFonte(b, c.FontName);
    b->setProperty("ThemeAware", false);
    auto *painel = qobject_cast<TRzPanel *>(b->parentWidget());
    const QColor moldura = painel && Transparente(painel) ? clareia(cor(c.CorFundo), 1)
                           : b->parentWidget()             ? clareia(CorAtual(b->parentWidget()), 1)
                                                           : clareia(cor(c.CorFundo), 1);
    b->setProperty("FrameColor", moldura);
    if (!b->testAttribute(Qt::WA_SetFont))
        SetCorFonte(b, QColor(Qt::black));
    struct Linha
    {
        int Tag;
        quint32 Botao, Fonte, Desabilitada;
        bool Sempre, Tamanho8;
    };
    const Linha linhas[] = {
        {0, c.CorBotaoSecundario, c.CorFonteBotaoSecundario, c.CorFonteBotaoSecundarioDesabilitado, false, true},
        {1, c.CorBotaoOutros, c.CorFonteBotaoOutros, c.CorFonteBotaoOutrosDesabilitado, false, true},
        {2, c.CorBotaoPrincipal, c.CorFonteBotaoPrincipal, c.CorFonteBotaoPrincipalDesabilitado, false, true},
        {3, c.CorBotaoPadrao, c.CorFonteBotaoPadrao, c.CorFonteBotaoPadraoDesabilitado, true, false},
        {4, c.CorTitulo, c.CorFontInvertida, 0, true, false},
        {5, c.CorBotaoSecundario, c.CorFonteBotaoSecundario, c.CorFonteBotaoSecundarioDesabilitado, false, false},
        {999, c.CorBotaoSecundario, c.CorFonteBotaoSecundario, c.CorFonteBotaoSecundarioDesabilitado, false, true},
    };
    for (const Linha &l : linhas) {
        if (l.Tag != b->Tag())
            continue;
        QPalette p = b->palette();
        p.setColor(QPalette::Button, cor(l.Botao));
        b->setPalette(p);
        b->setProperty("Color", cor(l.Botao));
        b->setProperty("HotTrackColor", cor(l.Botao));
        b->setProperty("HighlightColor", cor(l.Botao));
        const QColor fonte = CorFonte(b);
        if (l.Sempre || fonte == cor(c.CorFont) || fonte == QColor(Qt::black))
            SetCorFonte(b, cor(l.Fonte));
        if (l.Tag != 4)
            corDesabilitada(b, cor(l.Desabilitada));
        if (l.Tamanho8) {
            SetTamanhoFonte(b, 8);
            SemEstiloFonte(b);
        }
        if (l.Tag == 999)
            SetNomeFonte(b, QStringLiteral("Segoe UI"));
    }
    AplicarBotao(b);
}

void setarBitBtn(TButton *b, const TCoresSistema &c)
{
    b->setFlat(c.Flat && !b->text().isEmpty());
    b->setProperty("HotTrack", true);
    b->setProperty("ThemeAware", false);
    if (CorFontePadrao(b) || CorFonte(b) == cor(c.CorFont))
        SetCorFonte(b, cor(c.CorFonteBotaoSecundario));
    corDesabilitada(b, cor(c.CorFonteBotaoSecundarioDesabilitado));
    if (b->Tag() == 998 || b->Tag() == 999) {
        QPalette p = b->palette();
        p.setColor(QPalette::Button, cor(c.CorBotaoSecundario));
        b->setPalette(p);
        b->setProperty("Color", cor(c.CorBotaoSecundario));
    }
    if (b->Tag() == 998)
        b->setProperty("GlyphFont", QStringLiteral("Font Awesome 5 Pro Solid"));
    AplicarBotao(b);
}

void setarAbas(QTabWidget *t, const TCoresSistema &c)
{
    const int tag = TagDe(t);
    const QColor superficie = tag == -700 ? cor(c.CorCard) : cor(c.CorFundo);
    const QColor desabilitada = tag == -700 ? escurece(c.CorCard, 60) : escurece(c.CorFundo, 60);
    t->setProperty("TabStyle", tag == -799 ? QStringLiteral("tsSquareCorners") : QStringLiteral("tsRoundCorners"));
    t->setProperty("ShowShadow", false);
    t->setProperty("BoldCurrentTab", true);
    t->setProperty("TabHighlightBarColor", cor(c.CorFontTitulo));
    t->setProperty("TextColorSelected", cor(c.CorFontTitulo));
    t->setProperty("TextColorDisabled", desabilitada);
    t->setProperty("TextColorUnselected", cor(c.CorFont));
    t->setProperty("FlatColor", superficie);
    SetCor(t, superficie);
    SetTamanhoFonte(t, 10);
    t->tabBar()->setStyleSheet(
        QStringLiteral("QTabBar::tab { color: %1; background: %2; border: none; border-top-left-radius: %4px; "
                       "border-top-right-radius: %4px; padding: 5px 14px; }"
                       "QTabBar::tab:selected { color: %3; font-weight: bold; border-bottom: 3px solid %3; }"
                       "QTabBar::tab:disabled { color: %5; }")
            .arg(cor(c.CorFont).name(), superficie.name(), cor(c.CorFontTitulo).name(),
                 QString::number(tag == -799 ? 0 : 6), desabilitada.name()));
}

void setarRzPanelDashboard(TRzPanel *p, const TCoresSistema &c)
{
    switch (p->Tag()) {
    case -703:
        SetCor(p, cor(c.CorCard));
        SetMoldura(p, "BorderOuter", QStringLiteral("fsFlat"));
        break;
    case -704:
        SetCor(p, cor(c.CorCard));
        SetMoldura(p, "BorderOuter", QStringLiteral("fsFlatRounded"));
        break;
    case -705:
        SetCor(p, QColor(0xF1, 0xF4, 0xF9));
        SetMoldura(p, "BorderOuter", QStringLiteral("fsFlatRounded"));
        break;
    case 1:
        SetCor(p, cor(c.CorCard));
        SetMoldura(p, "BorderInner", QStringLiteral("fsFlat"));
        SetMoldura(p, "BorderOuter", QStringLiteral("fsFlat"));
        break;
    default:
        SetMoldura(p, "BorderInner", QStringLiteral("fsNone"));
        SetMoldura(p, "BorderOuter", QStringLiteral("fsNone"));
        break;
    }
    AplicarMoldura(p);
}

// A framed value display becomes a read-only value box.
void setarLabelValor(TRzLabel *l, const TCoresSistema &c)
{
    const QString externa = l->property("BorderOuter").toString();
    if (externa.isEmpty() || externa == QLatin1String("fsNone"))
        return;
    SetMoldura(l, "BorderOuter", QStringLiteral("fsNone"));
    SetCorFonte(l, cor(c.CorFontLabelDestaque));
    SetMoldura(l, "FlatColor", cor(c.CorFontLabelDestaque));
    SetCor(l, cor(c.CorReadOnly));
    SetTransparente(l, false);
    AplicarMoldura(l);
    l->resize(l->size());
}

void setarGridDashboard(TDBGrid *g, const TCoresSistema &c)
{
    g->setProperty("GradientStartColor", cor(c.CorFundo));
    g->setProperty("GradientEndColor", cor(c.CorFundo));
    g->setProperty("DrawingStyle", QStringLiteral("gdsGradient"));
    SetCor(g, cor(c.CorFundo));
    SetCorFonte(g, cor(c.CorFont));
    if (g->Tag() == -700) {
        TPF_Interface::SetGridSomenteLeitura(g, true);
        TPF_Interface::SetOpcoesGrid(g, TPF_Interface::OpcoesGrid(g) | dgAlwaysShowSelection);
    }
    const bool desenhoPadrao = !g->property("DefaultDrawing").isValid() || g->property("DefaultDrawing").toBool();
    if (desenhoPadrao && !g->OnDrawColumnCell) {
        g->setProperty("DefaultDrawing", false);
        g->OnDrawColumnCell = &TPF_Interface::DrawColumnCellDefault;
    }
}

void setarRzEdit(TRzEdit *e, const TCoresSistema &c)
{
    SetNomeFonte(e, c.FontName);
    if (e->Tag() == -700) {
        SetCorFonte(e, cor(c.CorFont));
        SetMoldura(e, "FrameColor", cor(c.CorTitulo));
        SetMoldura(e, "FrameHotColor", cor(c.CorTitulo));
        SetMoldura(e, "FrameStyle", QStringLiteral("fsFlat"));
        e->setProperty("FramingPreference", QStringLiteral("fpCustomFraming"));
        SetCor(e, cor(c.CorFundo));
        SetMoldura(e, "FrameVisible", true);
        SetMoldura(e, "FrameSides", QStringLiteral("sdBottom"));
        AplicarMoldura(e);
        return;
    }
    molduraEdit(e, c);
    if (e->Tag() == 13)
        CriarIconeListaEdit(e);
}

bool setarEdicao(QWidget *w, const TCoresSistema &c)
{
    if (Exata(w, "TRzEdit")) {
        setarRzEdit(static_cast<TRzEdit *>(w), c);
    } else if (qobject_cast<TRzDBButtonEdit *>(w) || qobject_cast<TRzButtonEdit *>(w)) {
        molduraEdit(w, c);
        // The dashboard magnifier glyph of the edit's button comes with the
        // shared pictures; the flat button takes the edit's colour.
        w->setProperty("FlatButtons", true);
        w->setProperty("FlatButtonColor", cor(c.CorFundoEdit));
    } else if (qobject_cast<TRzSpinEdit *>(w) || qobject_cast<TRzMaskEdit *>(w) || qobject_cast<TRzDBEdit *>(w)) {
        molduraEdit(w, c);
    } else if (qobject_cast<TRzDBMemo *>(w)) {
        molduraEdit(w, c);
    } else if (auto *m = qobject_cast<TRzMemo *>(w)) {
        molduraEdit(w, c, m->Tag() != -1);
    } else if (auto *m = qobject_cast<TDBMemo *>(w)) {
        constexpr quint8 kFaseMemo = 13;
        TSetupContext *ctx = TPF_Interface::ContextoSetupAtual();
        if (m->Tag() != -1 && !TPF_Interface::FaseJaExecutadaComponente(m, ctx, kFaseMemo)) {
            if (TPF_InterfaceServicos::CreateButtonMemoLinkTask)
                TPF_InterfaceServicos::CreateButtonMemoLinkTask(m->window());
            TPF_Interface::MarcarFaseComponente(m, ctx, kFaseMemo);
        }
    } else if (qobject_cast<TDBEdit *>(w)) {
        SetNomeFonte(w, c.FontName);
        SetCorFonte(w, cor(c.CorFont));
        w->resize(w->size());
    } else if (qobject_cast<TEdit *>(w)) {
        SetNomeFonte(w, c.FontName);
        SetCorFonte(w, cor(c.CorFont));
    } else {
        return false;
    }
    return true;
}

} // namespace

void TPF_InterfaceEstilo::SetarInterfaceIndividualDashboard2(QObject *pComp, const TCoresSistema &pTema)
{
    const TCoresSistema &c = TemaEfetivo(pTema);
    auto *w = qobject_cast<QWidget *>(pComp);
    if (!w)
        return;
    const int tag = TagDe(w);
    if (auto *b = qobject_cast<TRzButton *>(w))
        return setarBotao(b, c);
    if (auto *b = qobject_cast<TRzBitBtn *>(w))
        return setarBitBtn(b, c);
    if (auto *t = qobject_cast<QTabWidget *>(w); t && (qobject_cast<TRzPageControl *>(w) || Herda(w, "TRzTabControl")))
        return setarAbas(t, c);
    if (qobject_cast<TRzTabSheet *>(w))
        return SetTamanhoFonte(w, 8);
    if (Herda(w, "TcxTextEdit") || Herda(w, "TcxDateEdit") || Herda(w, "TcxTimeEdit"))
        return molduraEdit(w, c);
    if (setarEdicao(w, c))
        return;
    if (Exata(w, "TRzLabel"))
        return setarLabelValor(static_cast<TRzLabel *>(w), c);
    if (auto *l = qobject_cast<TRzDBLabel *>(w)) {
        l->setProperty("BorderSides", QStringLiteral("sdBottom"));
        return setarLabelValor(l, c);
    }
    if (Exata(w, "TLabel")) {
        if (tag != -666 && !w->testAttribute(Qt::WA_SetFont))
            SetCorFonte(w, cor(c.CorFont));
        return;
    }
    if (Herda(w, "TGroupBoxDinamico") || Herda(w, "TRzGroupBox")) {
        SetCorFonte(w, cor(c.CorFontTitulo));
        w->setProperty("FlatColor", escurece(c.CorFundo, 5));
        w->setProperty("VisualStyle", QStringLiteral("vsGradient"));
        w->setProperty("GroupStyle", QStringLiteral("gsFlat"));
        w->setProperty("FlatColorAdjustment", 0);
        return;
    }
    if (qobject_cast<TGroupBox *>(w))
        return SetCorFonte(w, cor(c.CorFontTitulo));
    if (Herda(w, "TMultiSelect")) {
        SetCorFonte(w, cor(c.CorFont));
        for (QWidget *interno : w->findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly))
            SetarInterfaceIndividualDashboard2(interno, c);
        return;
    }
    if (auto *p = qobject_cast<TRzPanel *>(w))
        return setarRzPanelDashboard(p, c);
    if (auto *p = qobject_cast<TPanel *>(w)) {
        p->setProperty("BevelInner", QStringLiteral("bvNone"));
        p->setProperty("BevelOuter", QStringLiteral("bvNone"));
        p->setFrameShape(QFrame::NoFrame);
        return;
    }
    if (Herda(w, "TBevel")) {
        w->setProperty("Shape", QStringLiteral("bsSpacer"));
        return;
    }
    if (auto *s = qobject_cast<QScrollArea *>(w)) {
        s->setFrameShape(QFrame::NoFrame);
        return;
    }
    if (Herda(w, "TRzBorder")) {
        w->setProperty("BorderInner", QStringLiteral("fsNone"));
        w->setProperty("BorderOuter", QStringLiteral("fsNone"));
        w->setProperty("BorderWidth", 0);
        return;
    }
    if (qobject_cast<TRzComboBox *>(w) || qobject_cast<TRzDBComboBox *>(w)) {
        molduraEdit(w, c);
        w->setProperty("FlatButtons", true);
        w->setProperty("FlatButtonColor", cor(c.CorFundoEdit));
        return;
    }
    if (auto *g = qobject_cast<TDBGrid *>(w)) {
        if (tag != -1)
            setarGridDashboard(g, c);
        return;
    }
    if (Herda(w, "TChart") && tag == -700) {
        SetCor(w, cor(c.CorCard));
        w->setProperty("AllowPanning", false);
        w->setProperty("AllowZoom", false);
        return;
    }
    if (Herda(w, "TAdvGaugeCircle") && tag == -701)
        w->setProperty("FillColor", cor(c.CorCard));
}
