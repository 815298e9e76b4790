#include "ui/lookup/T_ButtonGridLink.h"

#include "core/config/GSysCfg.h"
#include "core/config/TSysCfg.h"
#include "core/config/TSysCfgGeral.h"
#include "core/config/TSysCfgGeralSecoes.h"
#include "ui/TComponentes.h"
#include "ui/TIconesFonte.h"
#include "ui/TPF_InterfaceServicos.h"
#include "ui/T_DBGridConfig.h"
#include "ui/lookup/T_LinkSearchGrid.h"

#include <QEvent>
#include <QPainter>
#include <QScrollBar>

namespace {

const QString kEstado = QStringLiteral("PFGridLinkState");
const QString kShare = QStringLiteral("_SHARE");
const QString kConfig = QStringLiteral("_CONFIG");
const QString kSearch = QStringLiteral("_SEARCH");
const QString kHelp = QStringLiteral("_HELP");
constexpr int kGridsPorLote = 4;
// Room above and below the links in their strip under the rows.
constexpr int kMargemFaixaLinks = 1;
constexpr char32_t kGlifoLocalizar = 0xF865;

// The form a grid's links are kept in: the top of its owner chain.
QObject *formDe(const QObject *pGrid)
{
    const QObject *o = pGrid;
    while (QObject *dono = TComponentes::Dono(o))
        o = dono;
    return const_cast<QObject *>(o);
}

bool configuravel(int pTag)
{
    return pTag == 0 || pTag == 2 || pTag == 3 || pTag == 8 || pTag == 9 || pTag == -700;
}

bool configuracaoPermitida()
{
    try {
        return GSysCfg()->Geral()->CfgDefault()->ParametroConfiguraGrid != TConfiguraGrid::TNaoConfiguraGrid;
    } catch (...) {
        return true;
    }
}

void coletarGrids(QObject *pDono, TGridLinkFormState *pEstado)
{
    for (QObject *o : TComponentes::Proprios(pDono)) {
        if (auto *g = qobject_cast<TDBGrid *>(o))
            pEstado->AdicionarGridPendente(g);
        else if (TComponentes::EhFrame(o))
            coletarGrids(o, pEstado);
    }
}

} // namespace

// Form state ------------------------------------------------------------------

TGridLinkFormState::TGridLinkFormState(QObject *pForm) : QObject(pForm)
{
    setObjectName(kEstado);
}

TGridLinkFormState *TGridLinkFormState::De(QObject *pForm)
{
    if (auto *e = qobject_cast<TGridLinkFormState *>(TComponentes::Estado(pForm, kEstado)))
        return e;
    return new TGridLinkFormState(pForm);
}

void TGridLinkFormState::Registrar(const QString &pChave, T_ButtonGridLink *pLink)
{
    if (!pLink)
        return;
    FInstancias.insert(pChave, pLink);
    connect(pLink, &QObject::destroyed, this, [this](QObject *pLink) {
        for (auto it = FInstancias.begin(); it != FInstancias.end(); ++it)
            if (it.value() == pLink || it.value().isNull()) {
                FInstancias.erase(it);
                return;
            }
    });
}

T_ButtonGridLink *TGridLinkFormState::Obter(const QString &pChave) const
{
    return static_cast<T_ButtonGridLink *>(FInstancias.value(pChave).data());
}

void TGridLinkFormState::LimparGridsPendentes()
{
    FGridsPendentes.clear();
    FIndiceGridPendente = 0;
}

void TGridLinkFormState::AdicionarGridPendente(TDBGrid *pGrid)
{
    if (pGrid)
        FGridsPendentes << pGrid;
}

TDBGrid *TGridLinkFormState::ProximoGridPendente()
{
    return TemGridsPendentes() ? FGridsPendentes.at(FIndiceGridPendente++).data() : nullptr;
}

// The links -------------------------------------------------------------------

T_ButtonGridLink::T_ButtonGridLink(TDBGrid *pGrid, char32_t pGlyph, const QString &pHint, const QString &pSufixo)
    : TcxLabel(pGrid), FGrid(pGrid)
{
    setObjectName(pGrid->objectName() + pSufixo);
    setProperty("Grid", QVariant::fromValue<QObject *>(pGrid));
    SetGlyph(pGlyph);
    setToolTip(pHint);
}

T_ButtonGridLink::~T_ButtonGridLink() = default;

void T_ButtonGridLink::paintEvent(QPaintEvent *e)
{
    if (Glyph() != kGlifoLocalizar) {
        TcxLabel::paintEvent(e);
        return;
    }
    QPainter p(this);
    p.setPen(palette().color(QPalette::WindowText));
    const bool fonte = TIconesFonte::FontePresente();
    p.setFont(fonte ? TIconesFonte::Fonte(13) : font());
    p.drawText(rect(), Qt::AlignCenter, fonte ? QString(QChar(0xF002)) : QStringLiteral("\u2315"));
}

void T_ButtonGridLink::AfterConstruction()
{
    QFont f(QStringLiteral("Font Awesome 5 Pro Regular"));
    f.setPixelSize(15);
    setFont(f);
    setFixedSize(19, 17);
    SetTag(-703);
    setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    SetStyleColor(QColor());
    setAttribute(Qt::WA_TranslucentBackground);
    setCursor(Qt::PointingHandCursor);
    setEnabled(true);

    FLeftInicial = FGrid->viewport()->geometry().right() + 1;
    FLeftAdicional = 0;
    for (const QString &sufixo : {kHelp, kShare, kConfig, kSearch}) {
        const QString nome = FGrid->objectName() + sufixo;
        if (nome == objectName() || Instancia(FGrid, sufixo))
            FLeftAdicional += width() + 3;
    }
    // The row has a strip of its own below the grid's rows, so it hides no
    // cell, and stays at the strip's right end, left of the vertical scroll
    // bar, when the grid is resized.
    FGrid->SetFaixaInferior(qMax(FGrid->FaixaInferior(), height() + 2 * kMargemFaixaLinks));
    const int adicional = FLeftAdicional;
    Ancorar(FGrid->viewport(), [adicional, this](const QWidget &pArea) {
        const QRect area = pArea.geometry();
        return QRect(area.right() + 1 - adicional, area.bottom() + 1 + kMargemFaixaLinks, width(), height());
    });
    setVisible(FGrid->isVisible() || !FGrid->isHidden());
    raise();
    TGridLinkFormState::De(formDe(FGrid))->Registrar(objectName(), this);
}

T_ButtonGridLink *T_ButtonGridLink::Instancia(const TDBGrid *pGrid, const QString &pSufixo)
{
    if (!pGrid)
        return nullptr;
    const QString chave = pGrid->objectName() + pSufixo;
    TGridLinkFormState *estado = TGridLinkFormState::De(formDe(pGrid));
    if (T_ButtonGridLink *l = estado->Obter(chave))
        return l;
    auto *l = pGrid->findChild<T_ButtonGridLink *>(chave, Qt::FindDirectChildrenOnly);
    if (l)
        estado->Registrar(chave, l);
    return l;
}

T_LinkShowExportGrid::T_LinkShowExportGrid(TDBGrid *pGrid)
    : T_ButtonGridLink(pGrid, 0xF1E0, QStringLiteral("Compartilhar"), kShare)
{
    OnClick = [](QObject *s) { T_DBGridConfig::MenuItemExportaDBGridClick(s); };
    AfterConstruction();
}

T_LinkShowExportGrid *T_LinkShowExportGrid::getInstance(const TDBGrid *pGrid)
{
    return qobject_cast<T_LinkShowExportGrid *>(Instancia(pGrid, kShare));
}

T_LinkGridConfig::T_LinkGridConfig(TDBGrid *pGrid)
    : T_ButtonGridLink(pGrid, 0xF013, QStringLiteral("Configuração"), kConfig)
{
    OnClick = [](QObject *s) { T_DBGridConfig::MenuItemConfiguraDBGridClick(s); };
    AfterConstruction();
}

T_LinkGridConfig *T_LinkGridConfig::getInstance(const TDBGrid *pGrid)
{
    return qobject_cast<T_LinkGridConfig *>(Instancia(pGrid, kConfig));
}

T_LinkSearchGridDB::T_LinkSearchGridDB(TDBGrid *pGrid)
    : T_ButtonGridLink(pGrid, kGlifoLocalizar, QStringLiteral("Localizar"), kSearch), FBusca(new T_BuscaGrid(pGrid, false))
{
    OnClick = [this](QObject *) { FBusca->Clique(); };
    AfterConstruction();
}

T_LinkSearchGridDB::~T_LinkSearchGridDB()
{
    delete FBusca;
}

T_LinkSearchGridDB *T_LinkSearchGridDB::getInstance(const TDBGrid *pGrid)
{
    return qobject_cast<T_LinkSearchGridDB *>(Instancia(pGrid, kSearch));
}

T_GridlinkHelp::T_GridlinkHelp(TDBGrid *pGrid)
    : T_ButtonGridLink(pGrid, 0xF059, QStringLiteral("Legenda de cores"), kHelp)
{
    AfterConstruction();
    hide();
}

T_GridlinkHelp *T_GridlinkHelp::getInstance(const TDBGrid *pGrid)
{
    return qobject_cast<T_GridlinkHelp *>(Instancia(pGrid, kHelp));
}

void T_GridlinkHelp::setOnHelp(std::function<void(QObject *)> pOnHelp)
{
    FOnHelp = std::move(pOnHelp);
    show();
}

bool T_GridlinkHelp::event(QEvent *e)
{
    if (FOnHelp && (e->type() == QEvent::Enter || e->type() == QEvent::Leave))
        FOnHelp(this);
    return T_ButtonGridLink::event(e);
}

// Creation --------------------------------------------------------------------

void T_ButtonGridLink::CriarLinks(TDBGrid *pGrid)
{
    if (!pGrid || pGrid->Tag() == -1)
        return;
    if (!T_LinkShowExportGrid::getInstance(pGrid))
        new T_LinkShowExportGrid(pGrid);
    if (configuravel(pGrid->Tag()) && configuracaoPermitida() && !T_LinkGridConfig::getInstance(pGrid))
        new T_LinkGridConfig(pGrid);
    if (!T_LinkSearchGridDB::getInstance(pGrid))
        new T_LinkSearchGridDB(pGrid);
}

void T_ButtonGridLink::CreateComponentsTask(QWidget *pForm)
{
    if (!pForm)
        return;
    TGridLinkFormState *estado = TGridLinkFormState::De(pForm);
    if (estado->FPendente || estado->FConcluido)
        return;
    estado->FPendente = true;
    QPointer<QWidget> form(pForm);
    TPF_InterfaceServicos::Agendar(1000, pForm, [form] {
        if (!form)
            return;
        TGridLinkFormState *e = TGridLinkFormState::De(form);
        if (e->FConcluido)
            return;
        e->LimparGridsPendentes();
        coletarGrids(form, e);
        ProcessarLoteGridLink(form);
    });
}

void T_ButtonGridLink::ProcessarLoteGridLink(QWidget *pForm)
{
    if (!pForm)
        return;
    TGridLinkFormState *estado = TGridLinkFormState::De(pForm);
    if (estado->FConcluido)
        return;
    try {
        for (int i = 0; i < kGridsPorLote && estado->TemGridsPendentes(); ++i)
            CriarLinks(estado->ProximoGridPendente());
    } catch (...) {
        // A grid that cannot get its links keeps none; the others still do.
    }
    if (estado->TemGridsPendentes()) {
        QPointer<QWidget> form(pForm);
        TPF_InterfaceServicos::Agendar(0, pForm, [form] {
            if (form)
                ProcessarLoteGridLink(form);
        });
        return;
    }
    estado->FConcluido = true;
    estado->FPendente = false;
}

void T_ButtonGridLink::FinalizarComponentes(QWidget *pForm)
{
    if (!pForm)
        return;
    TGridLinkFormState *estado = TGridLinkFormState::De(pForm);
    if (estado->FConcluido)
        return;
    estado->LimparGridsPendentes();
    coletarGrids(pForm, estado);
    while (estado->TemGridsPendentes())
        CriarLinks(estado->ProximoGridPendente());
    estado->LimparGridsPendentes();
    estado->FConcluido = true;
    estado->FPendente = false;
}
