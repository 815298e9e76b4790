// The setup pass of forms and frames: walks what a form owns, hands each
// component to the styling of the current theme once per theme fingerprint,
// and keeps the small shared services of the field binding and the grids
// (contexts, phase memory, late components, grid settings, binding batches).

#include "ui/TPF_Interface.h"

#include "core/config/GSysCfg.h"
#include "core/config/TSysCfg.h"
#include "core/config/TSysCfgEmpresa.h"
#include "core/config/TSysCfgGeral.h"
#include "core/config/TSysCfgGeralSecoes.h"
#include "core/data/TAbsDataSetPaginado.h"
#include "core/entity/TBasePesquisaPaginada.h"
#include "core/types/Exceptions.h"
#include "core/types/TDadosGerais.h"
#include "core/types/TPF_Versao.h"
#include "platform/dataset/TDataSet.h"
#include "platform/dataset/TField.h"
#include "platform/widgets/TDBGrid.h"
#include "platform/widgets/TFieldDataLink.h"
#include "ui/TComponentes.h"
#include "ui/TPF_InterfaceServicos.h"
#include "ui/TSetupContext.h"
#include "ui/T_LegendaConfig.h"
#include "ui/dialogs/TOtr_OnClickSecurity.h"

#include <QCoreApplication>
#include <QHash>
#include <QMetaObject>
#include <QRegularExpression>
#include <QWidget>

#include <optional>

namespace {

struct TSetupDispatchInfo
{
    bool ExecutarPadrao = false;
    bool ExecutarAdicionais = false;
    bool ExecutarDashboard2 = false;
};

TSetupContext *gContextoSetupAtual = nullptr;
QHash<const QMetaObject *, TSetupDispatchInfo> gCacheDespachoSetup;
QHash<const QMetaObject *, quint32> gCacheDespachoSetField;
struct Versao
{
    bool carregada = false;
    int sistema = 0;
    QString copyright;
} gVersao;

// The bound control classes of the field binding, in handler order.
const char *const kClassesSetField[] = {
    "TRzDBComboBox",       "TcxDBLabel",          "TRzDBEdit",           "TRzDBButtonEdit",
    "TRzDBNumericEdit",    "TRzDBMemo",           "TDBMemo",             "TRzDBCheckBox",
    "TRzDBLabel",          "TRzDBDateTimeEdit",   "TRzDBRadioGroup",     "TRzDBListBox",
    "TRzDBSpinner",        "TRzDBDateTimePicker", "TDBGrid",             "TcxGridDBTableView",
    "TcxGridDBCardView",   "TcxGridDBBandedTableView", "TDBText",        "TDBImage",
    "TDBEdit",             "TDBComboBox",         "TDBCheckBox",
};

bool herdaDeAlguma(const QMetaObject *pClasse, std::initializer_list<const char *> pNomes)
{
    for (const QMetaObject *m = pClasse; m; m = m->superClass())
        for (const char *nome : pNomes)
            if (qstrcmp(m->className(), nome) == 0)
                return true;
    return false;
}

bool herda(const QMetaObject *pClasse, const char *pNome)
{
    return herdaDeAlguma(pClasse, {pNome});
}

bool ehMarcadorOuListener(const QObject *o)
{
    return qobject_cast<const TPFInterfaceSetupMarker *>(o) || qobject_cast<const TPFInterfaceGridListener *>(o);
}

// Restores the run's context when a styling ends, also on failure.
struct ContextoAtual
{
    explicit ContextoAtual(TSetupContext *pNovo) : anterior(gContextoSetupAtual) { gContextoSetupAtual = pNovo; }
    ~ContextoAtual() { gContextoSetupAtual = anterior; }
    TSetupContext *anterior;
};

// Suspends a form's or frame's painting around a walk, unless CreateForm
// already suspended the main window's.
struct Suspensao
{
    explicit Suspensao(QObject *pComponente)
    {
        auto *w = qobject_cast<QWidget *>(pComponente);
        if (!w || TPF_Interface::CriandoForm() || !w->updatesEnabled())
            return;
        widget = w;
        w->setUpdatesEnabled(false);
    }
    ~Suspensao()
    {
        if (widget) {
            widget->setUpdatesEnabled(true);
            widget->update();
        }
    }
    QPointer<QWidget> widget;
};

TPFInterfaceSetupMarker *marcadorProprio(const QObject *pDono)
{
    if (!pDono)
        return nullptr;
    for (QObject *o : pDono->children())
        if (auto *m = qobject_cast<TPFInterfaceSetupMarker *>(o))
            return m;
    return nullptr;
}

// The marker of the component: its own, or that of the nearest owner.
TPFInterfaceSetupMarker *localizarMarcador(QObject *pComponente)
{
    for (QObject *o = pComponente; o; o = TComponentes::Dono(o))
        if (TPFInterfaceSetupMarker *m = marcadorProprio(o))
            return m;
    return nullptr;
}

const TSetupDispatchInfo &despacho(const QMetaObject *pClasse)
{
    auto it = gCacheDespachoSetup.find(pClasse);
    if (it == gCacheDespachoSetup.end()) {
        TSetupDispatchInfo info;
        info.ExecutarPadrao = herdaDeAlguma(pClasse, {"QWidget", "QAction", "QMenu"});
        info.ExecutarAdicionais = true;
        info.ExecutarDashboard2 = true;
        it = gCacheDespachoSetup.insert(pClasse, info);
    }
    return *it;
}

void setarComponente(QObject *pComponente, TSetupContext *pContexto, bool pSemAdicionais)
{
    if (ehMarcadorOuListener(pComponente))
        return;
    const TSetupDispatchInfo &info = despacho(pComponente->metaObject());
    TPF_Interface::RegistrarSeAuxiliar(pComponente, pContexto);
    if (info.ExecutarPadrao && !TPF_Interface::FaseJaExecutadaComponente(pComponente, pContexto, 0)) {
        if (TPF_InterfaceServicos::SetarInterfaceIndividual)
            TPF_InterfaceServicos::SetarInterfaceIndividual(pComponente, pContexto->FCores);
        TPF_Interface::MarcarFaseComponente(pComponente, pContexto, 0);
    }
    if (!pSemAdicionais && info.ExecutarAdicionais && TPF_InterfaceServicos::SetarIndividualDadosAdicionais)
        TPF_InterfaceServicos::SetarIndividualDadosAdicionais(pComponente);
    TOtr_OnClickSecurity::Anexar(pComponente);
    if (pContexto->FDashboard2 && info.ExecutarDashboard2
        && !TPF_Interface::FaseJaExecutadaComponente(pComponente, pContexto, 2)) {
        if (TPF_InterfaceServicos::SetarInterfaceIndividualDashboard2)
            TPF_InterfaceServicos::SetarInterfaceIndividualDashboard2(pComponente, pContexto->FCores);
        TPF_Interface::MarcarFaseComponente(pComponente, pContexto, 2);
    }
}

void percorrerComponentes(QObject *pComponente, TSetupContext *pContexto)
{
    pContexto->RegistrarComponente(pComponente);
    setarComponente(pComponente, pContexto, true);
    // A snapshot: styling may create components.
    const QList<QPointer<QObject>> proprios = [&] {
        QList<QPointer<QObject>> l;
        for (QObject *o : TComponentes::Proprios(pComponente))
            l << o;
        return l;
    }();
    for (const QPointer<QObject> &o : proprios) {
        if (!o || ehMarcadorOuListener(o) || o->inherits("TResizeKit"))
            continue;
        if (TComponentes::EhFrame(o)) {
            percorrerComponentes(o, pContexto);
            continue;
        }
        pContexto->RegistrarComponente(o);
        setarComponente(o, pContexto, false);
    }
}

bool ehTouch()
{
    const TDadosGerais *d = TDadosGerais::Instance();
    return d->SistemaTouch || d->SistemaTouchNew();
}

void aplicarSetup(QObject *pComponente, TSetupContext *pContexto)
{
    ContextoAtual atual(pContexto);
    auto *form = qobject_cast<QWidget *>(pComponente);
    const bool ehForm = form && TComponentes::EhForm(form) && !TComponentes::EhFrame(form);
    if (ehForm && !TComponentes::Estado(form, QStringLiteral("FScrollMouse")) && TPF_InterfaceServicos::CriarScrollMouse)
        if (QObject *s = TPF_InterfaceServicos::CriarScrollMouse(form))
            s->setObjectName(QStringLiteral("FScrollMouse"));

    switch (pContexto->FCores.Tipo) {
    case TSysTheme::TSysTheme_Padrao:
    case TSysTheme::TSysTheme_Dashboard2:
        percorrerComponentes(pComponente, pContexto);
        break;
    case TSysTheme::TSysTheme_Avancado:
        try {
            if (TPF_InterfaceServicos::AplicarTemaAvancado)
                TPF_InterfaceServicos::AplicarTemaAvancado(pComponente, pContexto->FCores);
        } catch (...) {
            // The advanced style could not be applied: the standard theme serves.
            TCoresSistema padrao = pContexto->FCores;
            padrao.Tipo = TSysTheme::TSysTheme_Padrao;
            TSetupContext contexto(padrao);
            contexto.AssociarMarcador(pContexto->FMarcador);
            aplicarSetup(pComponente, &contexto);
        }
        break;
    default:
        throw TExceptionRecursoNaoDisponivel(QStringLiteral("Tema não disponivel!"));
    }

    const TDadosGerais *d = TDadosGerais::Instance();
    if ((d->SistemaTouch || d->SistemaTouchNew()) && (ehForm || TComponentes::Dono(pComponente))
        && TPF_InterfaceServicos::SetTecladoTouch)
        TPF_InterfaceServicos::SetTecladoTouch(pComponente);
    if (ehTouch() && ehForm && form->objectName() != QStringLiteral("ifMain")
        && form->objectName() != QStringLiteral("fMain") && TagDe(form) == 1) {
        static const QStringList fechar{QStringLiteral("BTN_FECHAR"), QStringLiteral("BTN_FECHARSISTEMA"),
                                        QStringLiteral("BTNFECHAR"), QStringLiteral("BTNFECHARSISTEMA")};
        bool temFechar = false;
        for (QObject *o : TComponentes::Proprios(form))
            temFechar = temFechar || fechar.contains(o->objectName().toUpper());
        if (!temFechar)
            form->setWindowFlags((form->windowFlags() & ~(Qt::WindowMinMaxButtonsHint | Qt::WindowCloseButtonHint))
                                 | Qt::WindowSystemMenuHint);
    }
}

bool ehFormOuFrame(const QObject *o)
{
    return TComponentes::EhFrame(o) || TComponentes::EhForm(o);
}

// Events no part of the system reacts to, posted after a setup as the
// original posted its key 252.
const QEvent::Type kEventoSetupConcluido = QEvent::Type(QEvent::User + 252);

void agendarLegendasEBotoes(QWidget *pForm)
{
    static const QStringList semOpcoes{QStringLiteral("TFREL_VISUALIZADOR"), QStringLiteral("TF_NAVEGADOR"),
                                       QStringLiteral("TFOTR_DASHBOARDFMX"), QStringLiteral("TFOTR_DASHBOARD"),
                                       QStringLiteral("TFOTR_FATURAMENSALBACKGROUND")};
    const QString classe = TPF_Interface::ClassName(pForm).toUpper();
    const bool isenta = std::any_of(semOpcoes.begin(), semOpcoes.end(),
                                    [&](const QString &s) { return classe.contains(s); });
    if (pForm->property("FormStyle").toInt() == int(TFormShow::FSw_MdiChild) && !isenta
        && TPF_Interface::LocalizarContextoSetup(pForm) && TPF_InterfaceServicos::CriarControlOptionsFormLink)
        TPF_InterfaceServicos::CriarControlOptionsFormLink(pForm, true);
    if (TPF_InterfaceServicos::CreateButtonGridLinkTask)
        TPF_InterfaceServicos::CreateButtonGridLinkTask(pForm);
    T_LegendaConfig::CreateComponentsTask(pForm);
}

} // namespace

// Context and marker ------------------------------------------------------

TSetupContext::TSetupContext(const TCoresSistema &pCores) : FCores(pCores)
{
    FSistemaAtual = TPF_Interface::ObterSistemaAtual();
    FCopyrightAtual = TPF_Interface::ObterCopyrightAtual();
    const TDadosGerais *d = TDadosGerais::Instance();
    FSistemaTouch = d->SistemaTouch;
    FSistemaTouchNew = d->SistemaTouchNew();
    FSistemaTouchFontePadrao = d->SistemaTouchFontePadrao;
    FEmpresaID = d->EmpresaID();
    try {
        TSysCfgEmpresa *e = GSysCfg()->Empresa(FEmpresaID);
        FLayoutPDVTouch = e && e->LayoutPDV == TModeloLayoutPDV::TML_PDV_Touch;
    } catch (...) {
        FLayoutPDVTouch = false;
    }
    try {
        FPermiteConfigurarGrid =
            GSysCfg()->Geral()->CfgDefault()->ParametroConfiguraGrid != TConfiguraGrid::TNaoConfiguraGrid;
    } catch (...) {
        FPermiteConfigurarGrid = true;
    }
    FDashboard2 = FCores.Tipo == TSysTheme::TSysTheme_Dashboard2;
    FChave = Chave(*this);
}

QString TSetupContext::Chave(const TSetupContext &c)
{
    const TCoresSistema &k = c.FCores;
    const auto n = [](auto v) { return QString::number(qint64(v)); };
    const QStringList valores{
        n(int(k.Tipo)), k.ThemaAvancado, n(k.ThemaAvancadoOpcao), k.Descricao, n(k.CorTitulo), n(k.CorFundo),
        n(k.CorBotaoPrincipal), n(k.CorBotaoSecundario), n(k.CorBotaoOutros), n(k.CorBotaoPadrao), n(k.CorFont),
        n(k.CorFontTitulo), n(k.CorFontSecundaria), n(k.CorNotificacao), k.FontName,
        QString::number(quint64(quintptr(k.ImagemInicial.get()))), n(int(k.ModeloNavegacao)), n(k.KeyboardSize),
        n(k.Flat), n(k.CorFonteBotaoPrincipal), n(k.CorFonteBotaoSecundario), n(k.CorFonteBotaoOutros),
        n(k.CorFonteBotaoPadrao), n(k.CorCard), n(k.CorFonteBotaoPrincipalDesabilitado),
        n(k.CorFonteBotaoSecundarioDesabilitado), n(k.CorFonteBotaoOutrosDesabilitado),
        n(k.CorFonteBotaoPadraoDesabilitado), n(k.CorReadOnly), n(k.CorFontInvertida), n(k.CorDestaque),
        n(k.CorFundoEdit), n(k.CorFonteTituloDesabilitado), n(k.CorFontMenuPrincipal), n(k.CorFontLabelDestaque),
        n(k.CorFocoEdit), n(k.ThemeActive), k.ThemeQuillonSkinName, n(k.ThemeQuillonChangeColor),
        n(k.ThemeQuillonSaturation), n(k.ThemeQuillonOption), n(k.ThemeQuillonAnimation), n(c.FSistemaAtual),
        c.FCopyrightAtual, n(c.FSistemaTouch), n(c.FSistemaTouchNew), n(c.FSistemaTouchFontePadrao),
        n(c.FEmpresaID), n(c.FLayoutPDVTouch), n(c.FPermiteConfigurarGrid)};
    return valores.join(u'|');
}

TPFInterfaceSetupMarker::TPFInterfaceSetupMarker(QObject *AOwner, TSetupContext *pContexto)
    : QObject(AOwner), FContexto(pContexto)
{
    if (pContexto)
        pContexto->AssociarMarcador(this);
}

TPFInterfaceSetupMarker::~TPFInterfaceSetupMarker()
{
    for (const QMetaObject::Connection &c : std::as_const(FObservados))
        disconnect(c);
}

bool TPFInterfaceSetupMarker::FaseJaExecutada(QObject *pComponent, const QString &pChave, quint8 pFase) const
{
    const auto it = FEstados.constFind(pComponent);
    if (it == FEstados.constEnd())
        return false;
    switch (pFase) {
    case 0: return it->FChavePadrao == pChave;
    case 2: return it->FChaveDashboard2 == pChave;
    case 3: return it->FChaveSetupCompleto == pChave;
    default: return pFase >= 10 && pFase < 42 && (it->FRecursosCriados & (1u << (pFase - 10)));
    }
}

void TPFInterfaceSetupMarker::MarcarFase(QObject *pComponent, const QString &pChave, quint8 pFase)
{
    if (pFase == 1 || (pFase > 3 && pFase < 10) || pFase >= 42)
        return;
    TPFInterfaceSetupState *e = ObterEstado(pComponent, true);
    switch (pFase) {
    case 0: e->FChavePadrao = pChave; break;
    case 2: e->FChaveDashboard2 = pChave; break;
    case 3: e->FChaveSetupCompleto = pChave; break;
    default: e->FRecursosCriados |= 1u << (pFase - 10); break;
    }
}

TPFInterfaceSetupState *TPFInterfaceSetupMarker::ObterEstado(QObject *pComponent, bool pCriar)
{
    auto it = FEstados.find(pComponent);
    if (it == FEstados.end()) {
        if (!pCriar)
            return nullptr;
        it = FEstados.insert(pComponent, {});
        Observar(pComponent);
    }
    return &*it;
}

void TPFInterfaceSetupMarker::AssumirContexto(TSetupContext *pContexto)
{
    if (FContexto.get() != pContexto)
        FContexto.reset(pContexto);
    pContexto->AssociarMarcador(this);
    for (const QPointer<QObject> &o : std::as_const(pContexto->FComponentesPercorridos))
        if (o)
            Observar(o);
}

void TPFInterfaceSetupMarker::LimparEstados()
{
    FEstados.clear();
}

void TPFInterfaceSetupMarker::RegistrarComponenteAuxiliar(QObject *pComponent)
{
    if (!pComponent || FComponentesAuxiliares.contains(pComponent))
        return;
    FComponentesAuxiliares << pComponent;
    Observar(pComponent);
}

void TPFInterfaceSetupMarker::MapearComponentesAuxiliares(const QList<QPointer<QObject>> &pComponentes)
{
    for (const QPointer<QObject> &o : pComponentes)
        if (o && EhLinkLabel(o))
            RegistrarComponenteAuxiliar(o);
}

bool TPFInterfaceSetupMarker::EhLinkLabel(const QObject *pComponent)
{
    static const QList<QByteArray> classes{"T_LinkCalendarLabel", "T_LinkPhoneLabel",      "T_LinkDynamicLabel",
                                           "T_DynamicLabel",      "T_LinkAnalyticsLabel",  "T_LinkAnalyticsLabelDB",
                                           "T_LinkRastreioLabelDB"};
    return pComponent && classes.contains(QByteArray(pComponent->metaObject()->className()));
}

void TPFInterfaceSetupMarker::Observar(QObject *pComponent)
{
    if (FObservados.contains(pComponent) || pComponent == this)
        return;
    FObservados.insert(pComponent, connect(pComponent, &QObject::destroyed, this, [this, pComponent] {
        Esquecer(pComponent);
    }));
}

void TPFInterfaceSetupMarker::Esquecer(QObject *pComponent)
{
    FObservados.remove(pComponent);
    FEstados.remove(pComponent);
    FComponentesAuxiliares.removeAll(pComponent);
    if (FContexto)
        FContexto->FComponentesPercorridos.removeAll(pComponent);
    // QPointer entries of a destroyed object are already null: drop them too.
    FComponentesAuxiliares.removeAll(nullptr);
    if (FContexto)
        FContexto->FComponentesPercorridos.removeAll(nullptr);
}

// The pass ---------------------------------------------------------------

TSetupContext *TPF_InterfaceSetup::ContextoSetupAtual()
{
    return gContextoSetupAtual;
}

void TPF_InterfaceSetup::SetupInterface(QObject *pComponent)
{
    if (!pComponent)
        return;
    if (!ehFormOuFrame(pComponent)) {
        SetupInterface(pComponent, TPF_Interface::CoresSistema());
        return;
    }
    TPFInterfaceSetupMarker *marcador = marcadorProprio(pComponent);
    if (marcador && marcador->Contexto())
        return;
    std::unique_ptr<TPFInterfaceSetupMarker> criado;
    if (!marcador) {
        criado = std::make_unique<TPFInterfaceSetupMarker>(pComponent, nullptr);
        marcador = criado.get();
    }
    auto contexto = std::make_unique<TSetupContext>(TPF_Interface::CoresSistema());
    contexto->AssociarMarcador(marcador);
    try {
        Suspensao suspensao(TComponentes::EhFrame(pComponent) ? pComponent : nullptr);
        aplicarSetup(pComponent, contexto.get());
        MarcarFaseComponente(pComponent, contexto.get(), 3);
    } catch (...) {
        marcador->LimparEstados();
        throw;
    }
    marcador->MapearComponentesAuxiliares(contexto->FComponentesPercorridos);
    marcador->AssumirContexto(contexto.release());
    criado.release();
    QCoreApplication::postEvent(pComponent, new QEvent(kEventoSetupConcluido));
    if (TComponentes::EhForm(pComponent) && !TComponentes::EhFrame(pComponent))
        agendarLegendasEBotoes(static_cast<QWidget *>(pComponent));
}

void TPF_InterfaceSetup::SetupInterface(QObject *pComponent, const TCoresSistema &pCores)
{
    if (!pComponent)
        return;
    std::optional<TSetupContext> proprio;
    TSetupContext *contexto = gContextoSetupAtual;
    if (!contexto) {
        proprio.emplace(pCores);
        contexto = &*proprio;
        if (TPFInterfaceSetupMarker *m = localizarMarcador(pComponent))
            contexto->AssociarMarcador(m);
    }
    if (FaseJaExecutadaComponente(pComponent, contexto, 3))
        return;
    Suspensao suspensao(ehFormOuFrame(pComponent) ? pComponent : nullptr);
    aplicarSetup(pComponent, contexto);
    MarcarFaseComponente(pComponent, contexto, 3);
}

TSetupContext *TPF_InterfaceSetup::LocalizarContextoSetup(QObject *pComponent)
{
    if (gContextoSetupAtual)
        return gContextoSetupAtual;
    for (QObject *o = pComponent; o; o = TComponentes::Dono(o))
        for (QObject *filho : o->children())
            if (auto *m = qobject_cast<TPFInterfaceSetupMarker *>(filho); m && m->Contexto())
                return m->Contexto();
    return nullptr;
}

bool TPF_InterfaceSetup::FaseJaExecutadaComponente(QObject *pComponent, TSetupContext *pContexto, quint8 pFase)
{
    if (pFase == 1 || !pComponent)
        return false;
    if (pFase < 10 && !pContexto)
        return false;
    const QString chave = pFase < 10 ? pContexto->FChave : QString();
    TPFInterfaceSetupMarker *m = pContexto && pContexto->FMarcador ? pContexto->FMarcador : localizarMarcador(pComponent);
    return m && m->FaseJaExecutada(pComponent, chave, pFase);
}

void TPF_InterfaceSetup::MarcarFaseComponente(QObject *pComponent, TSetupContext *pContexto, quint8 pFase)
{
    if (pFase == 1 || !pComponent || (pFase < 10 && !pContexto))
        return;
    TPFInterfaceSetupMarker *m = pContexto && pContexto->FMarcador ? pContexto->FMarcador : localizarMarcador(pComponent);
    if (!m) {
        QObject *topo = pComponent;
        while (TComponentes::Dono(topo))
            topo = TComponentes::Dono(topo);
        m = new TPFInterfaceSetupMarker(topo, nullptr);
    }
    m->MarcarFase(pComponent, pFase < 10 ? pContexto->FChave : QString(), pFase);
}

void TPF_InterfaceSetup::SetarComponenteTardio(QObject *pComponent)
{
    TSetupContext *contexto = LocalizarContextoSetup(pComponent);
    if (!contexto) {
        SetupInterface(pComponent);
        return;
    }
    setarComponente(pComponent, contexto, true);
    MarcarFaseComponente(pComponent, contexto, 3);
    RegistrarSeAuxiliar(pComponent, contexto);
}

void TPF_InterfaceSetup::RegistrarSeAuxiliar(QObject *pComponent, TSetupContext *pContexto)
{
    if (!TPFInterfaceSetupMarker::EhLinkLabel(pComponent))
        return;
    TSetupContext *contexto = pContexto ? pContexto : LocalizarContextoSetup(pComponent);
    if (contexto && contexto->FMarcador)
        contexto->FMarcador->RegistrarComponenteAuxiliar(pComponent);
}

bool TPF_InterfaceSetup::PermiteConfigGrid(QWidget *pGrid)
{
    if (!pGrid)
        return false;
    if (QObject *cache = TComponentes::Estado(pGrid, QStringLiteral("PFInterfaceConfigGrid")))
        return cache->property("Tag").toInt() == 1;
    const bool permite = TPF_InterfaceServicos::CarregaConfigGrid && TPF_InterfaceServicos::CarregaConfigGrid(pGrid);
    auto *cache = new QObject(pGrid);
    cache->setObjectName(QStringLiteral("PFInterfaceConfigGrid"));
    cache->setProperty("Tag", permite ? 1 : 0);
    return permite;
}

quint32 TPF_InterfaceSetup::ObterDespachoSetField(const QMetaObject *pClasse)
{
    if (!pClasse)
        return 0;
    auto it = gCacheDespachoSetField.constFind(pClasse);
    if (it != gCacheDespachoSetField.constEnd())
        return *it;
    quint32 handlers = 0;
    for (int i = 0; i < int(std::size(kClassesSetField)); ++i)
        if (herda(pClasse, kClassesSetField[i]))
            handlers |= 1u << i;
    gCacheDespachoSetField.insert(pClasse, handlers);
    return handlers;
}

int TPF_InterfaceSetup::ObterSistemaAtual()
{
    if (!gVersao.carregada)
        CarregarVersao();
    return gVersao.sistema;
}

QString TPF_InterfaceSetup::ObterCopyrightAtual()
{
    if (!gVersao.carregada)
        CarregarVersao();
    return gVersao.copyright;
}

void TPF_InterfaceSetup::CarregarVersao()
{
    const TVersaoExtendido v = TPF_Versao::GetCurrentVersionInformation();
    QString digitos;
    for (QChar c : v.InternalName)
        if (c.isDigit())
            digitos += c;
    bool ok = false;
    const int sistema = digitos.toInt(&ok);
    if (!ok)
        throw Exception(QStringLiteral("'%1' is not a valid integer value").arg(digitos));
    gVersao = {true, sistema, v.LegalCopyright};
}

bool TPF_InterfaceSetup::SistemaTouchAtual()
{
    return gContextoSetupAtual ? gContextoSetupAtual->FSistemaTouch : TDadosGerais::Instance()->SistemaTouch;
}

bool TPF_InterfaceSetup::TouchFontePadraoAtual()
{
    return gContextoSetupAtual ? gContextoSetupAtual->FSistemaTouchFontePadrao
                               : TDadosGerais::Instance()->SistemaTouchFontePadrao;
}

bool TPF_InterfaceSetup::PermiteConfigurarGridAtual()
{
    return gContextoSetupAtual ? gContextoSetupAtual->FPermiteConfigurarGrid
                               : TSetupContext(TPF_Interface::CoresSistema()).FPermiteConfigurarGrid;
}

bool TPF_InterfaceSetup::LayoutPDVTouchAtual()
{
    return gContextoSetupAtual ? gContextoSetupAtual->FLayoutPDVTouch
                               : TSetupContext(TPF_Interface::CoresSistema()).FLayoutPDVTouch;
}

void TPF_InterfaceSetup::LimparCaches()
{
    gCacheDespachoSetup.clear();
    gCacheDespachoSetField.clear();
    gContextoSetupAtual = nullptr;
    gVersao = {};
}

// Binding batches ---------------------------------------------------------

namespace {

class TPFInterfaceDataSourceBatchState : public QObject
{
public:
    explicit TPFInterfaceDataSourceBatchState(QObject *pDataSource) : QObject(pDataSource), FDataSource(pDataSource)
    {
        static qint64 contador = 0;
        FIdentificador = ++contador;
    }
    QPointer<QObject> FDataSource;
    qint64 FIdentificador = 0;
    QPointer<TDataSet> FDesativado;
    qint64 FProximaAtivacao = 0;
    bool FTarefaAtiva = false;
};

QHash<QObject *, QPointer<TPFInterfaceDataSourceBatchState>> &registroLote()
{
    static QHash<QObject *, QPointer<TPFInterfaceDataSourceBatchState>> r;
    return r;
}

void avaliarLote(QObject *pDataSource, qint64 pIdentificador);

void agendarAvaliacao(QObject *pDataSource, qint64 pIdentificador, int pAtraso)
{
    QPointer<QObject> fonte(pDataSource);
    TPF_InterfaceServicos::Agendar(pAtraso, pDataSource, [fonte, pIdentificador] {
        if (fonte)
            avaliarLote(fonte, pIdentificador);
    });
}

void encerrarLote(QObject *pDataSource, TPFInterfaceDataSourceBatchState *pEstado)
{
    registroLote().remove(pDataSource);
    delete pEstado;
}

void avaliarLote(QObject *pDataSource, qint64 pIdentificador)
{
    TPFInterfaceDataSourceBatchState *estado = registroLote().value(pDataSource);
    if (!estado || estado->FIdentificador != pIdentificador)
        return;
    try {
        const qint64 restante = estado->FProximaAtivacao - TPF_InterfaceServicos::Relogio();
        if (restante < 1) {
            estado->FTarefaAtiva = false;
            if (estado->FDesativado)
                estado->FDesativado->EnableControls();
            encerrarLote(pDataSource, estado);
        } else {
            agendarAvaliacao(pDataSource, pIdentificador, int(restante));
        }
    } catch (...) {
        encerrarLote(pDataSource, estado);
    }
}

} // namespace

void TPF_InterfaceSetup::IniciarLoteDataSource(QObject *pDataSource)
{
    if (!pDataSource)
        return;
    TPFInterfaceDataSourceBatchState *estado = registroLote().value(pDataSource);
    if (!estado) {
        estado = new TPFInterfaceDataSourceBatchState(pDataSource);
        registroLote().insert(pDataSource, estado);
        QObject::connect(estado, &QObject::destroyed, [pDataSource, id = estado->FIdentificador] {
            auto it = registroLote().find(pDataSource);
            if (it != registroLote().end() && (!*it || (*it)->FIdentificador == id))
                registroLote().erase(it);
        });
    }
    const auto &resolver = TFieldDataLink::ResolverDataSet();
    TDataSet *ds = resolver ? resolver(pDataSource) : nullptr;
    if (!estado->FDesativado && ds) {
        ds->DisableControls();
        estado->FDesativado = ds;
    }
    estado->FProximaAtivacao = TPF_InterfaceServicos::Relogio() + 100;
    if (!estado->FTarefaAtiva) {
        estado->FTarefaAtiva = true;
        agendarAvaliacao(pDataSource, estado->FIdentificador, 100);
    }
}

// Grid listener -------------------------------------------------------------

TPFInterfaceGridListener::TPFInterfaceGridListener(QObject *AOwner, TDBGrid *pGrid) : QObject(AOwner), FGrid(pGrid) {}

void TPFInterfaceGridListener::CapturarFormatacao(TDataSet &pQuery)
{
    FGetText.clear();
    FDisplayFormat.clear();
    for (int i = 0; i < pQuery.FieldCount(); ++i) {
        TField *f = pQuery.Fields(i);
        if (f->OnGetText)
            FGetText.insert(f->FieldName(), f->OnGetText);
        if (IsNumericType(f->DataType()) && !f->DisplayFormat().trimmed().isEmpty())
            FDisplayFormat.insert(f->FieldName(), f->DisplayFormat());
    }
}

void TPFInterfaceGridListener::RestaurarFormatacao(TDataSet &pQuery)
{
    for (auto it = FGetText.cbegin(); it != FGetText.cend(); ++it)
        if (TField *f = pQuery.FindField(it.key()))
            f->OnGetText = it.value();
    for (auto it = FDisplayFormat.cbegin(); it != FDisplayFormat.cend(); ++it)
        if (TField *f = pQuery.FindField(it.key()))
            f->SetDisplayFormat(it.value());
}

void TPFInterfaceGridListener::Negritar(const std::function<bool(int, const QString &)> &pNegrito, TDataSet &pDataSet)
{
    if (!FGrid)
        return;
    if (FGrid->Columns().isEmpty())
        FGrid->Columns() = FGrid->VisibleColumns();
    for (TColumn &c : FGrid->Columns()) {
        const TField *f = pDataSet.FindField(c.FieldName);
        c.TitleBold = pNegrito(f ? f->Index() + 1 : 0, c.FieldName);
    }
    FGrid->ColumnsChanged();
}

void TPFInterfaceGridListener::QueryAfterOpen(const QString &pSQL, TDataSet &pQuery)
{
    Negritar([&](int n, const QString &) { return pSQL.contains(QStringLiteral("/*INDEX_%1_*/").arg(n)); }, pQuery);
}

void TPFInterfaceGridListener::DtPaginadoAfterOpen(TBasePesquisaPaginada &pPesquisa)
{
    if (TDataSet *ds = pPesquisa.DtSet())
        QueryAfterOpen(pPesquisa.SQLPaginacaoBase(), *ds);
}

void TPFInterfaceGridListener::IndexChange(TDataSet &pDataSet)
{
    QStringList campos;
    for (const TIndexDef &d : pDataSet.IndexDefs())
        if (d.Name == pDataSet.IndexName())
            campos = d.Fields.split(u';', Qt::SkipEmptyParts);
    Negritar([&](int, const QString &campo) { return campos.contains(campo, Qt::CaseInsensitive); }, pDataSet);
}

#include "moc_TSetupContext.cpp"
