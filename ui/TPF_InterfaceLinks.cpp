// The link icons beside fields: which icon a field gets, where it sits, when
// it shows, and how a record link opens a screen by its form class name (through
// the registry opener the link icons use).

#include "ui/TPF_InterfaceCampos.h"

#include "platform/dataset/TDataSet.h"
#include "platform/widgets/TContainers.h"
#include "platform/widgets/TControlesDados.h"
#include "platform/widgets/TEdits.h"
#include "ui/TComponentes.h"
#include "ui/TEstiloControle.h"
#include "ui/TPF_Interface.h"
#include "ui/TPF_InterfaceLinksInterno.h"
#include "ui/TSetupContext.h"
#include "ui/links/T_DynamicLabel.h"
#include "ui/links/T_DynamicLabelDbAdd.h"
#include "ui/links/T_LinkAnalyticsLabel.h"
#include "ui/links/T_LinkCalendarLabel.h"
#include "ui/links/T_LinkDynamicLabel.h"
#include "ui/links/T_LinkPhoneLabel.h"
#include "ui/links/T_Validacao.h"

#include <QPointer>
#include <QWidget>

namespace {

std::function<QString()> &fonteCopyright()
{
    static std::function<QString()> f;
    return f;
}

QWidget *donoDe(QWidget *w)
{
    auto *dono = qobject_cast<QWidget *>(TComponentes::Dono(w));
    return dono ? dono : w->parentWidget();
}

// Geometry ------------------------------------------------------------------

QRect calendarioNaCriacao(const QWidget &r)
{
    const int pontos = r.font().pointSize();
    if (pontos >= 9)
        return QRect(r.x() + r.width() - (pontos + 10) - 2, r.y(), pontos + 10, r.height() - 2);
    return QRect(r.x() + r.width() - 16, r.y() + 2, 14, r.height() - 4);
}

// Re-placing goes by the icon's own font size.
QRect calendarioReposto(const QWidget &r, int pPontosIcone)
{
    if (pPontosIcone >= 9)
        return QRect(r.x() + r.width() - (pPontosIcone + 10) - 2, r.y() + 4, pPontosIcone + 10, r.height() - 4);
    return QRect(r.x() + r.width() - 16, r.y() + 2, 14, r.height() - 4);
}

QRect registro(const QWidget &r)
{
    const int h = r.height();
    return QRect(r.x() + r.width() - h + 1, r.y() + 1, h, h - 2);
}

QRect analiseSimples(const QWidget &r)
{
    const int h = r.height();
    return QRect(r.x() + r.width() - 2 * h + 2, r.y() + 1, h + 1, h - 2);
}

QRect analiseSimplesReposta(const QWidget &r)
{
    return analiseSimples(r).translated(1, 0);
}

QRect analiseDados(const QWidget &r)
{
    const int h = r.height();
    return QRect(r.x() + r.width() - 2 * h + 2, r.y() + 1, h - 2, h - 2);
}

QRect rastreio(const QWidget &r)
{
    const int h = r.height();
    return QRect(r.x() + r.width() - h, r.y() + 1, h - 2, h - 2);
}

QRect novoRegistro(const QWidget &r)
{
    const int h = r.height();
    return QRect(r.x() + r.width() - 2 * h + 1, r.y() + 1, h, h - 2);
}

// Look ----------------------------------------------------------------------

void fonteDoIcone(QWidget *pIcone, int pPontos)
{
    QFont f = pIcone->font();
    f.setPointSize(pPontos);
    f.setBold(false);
    f.setItalic(false);
    f.setUnderline(false);
    f.setStrikeOut(false);
    pIcone->setFont(f);
}

// Record, analysis, tracking and new-record icons: opaque in the colour of
// the control they belong to, text centred, font size 10.
void estiloOpaco(TcxLabel *pIcone, QWidget *pReferencia)
{
    fonteDoIcone(pIcone, 10);
    pIcone->setAlignment(Qt::AlignCenter);
    pIcone->setProperty("Transparent", false);
    pIcone->SetStyleColor(pReferencia->palette().color(pReferencia->backgroundRole()));
    pIcone->setCursor(Qt::PointingHandCursor);
}

// Calendar and phone icons: transparent, in the edit's font size, in the
// dashboard theme's highlight colour.
void estiloTransparente(TcxLabel *pIcone, QWidget *pEdit)
{
    fonteDoIcone(pIcone, pEdit->font().pointSize());
    pIcone->setAlignment(Qt::AlignCenter);
    pIcone->setProperty("Transparent", true);
    pIcone->setCursor(Qt::PointingHandCursor);
    const TCoresSistema &cores = TPF_Interface::CoresSistema();
    if (cores.Tipo == TSysTheme::TSysTheme_Dashboard2)
        TEstiloControle::SetCorFonte(pIcone, TEstiloControle::cor(cores.CorFontLabelDestaque));
}

// An icon beside pReferencia: same parent, placed by pRegra, kept there.
template <class T>
T *novoIcone(QWidget *pReferencia, TcxLabel::TRegraPosicao pRegra)
{
    auto *icone = new T(donoDe(pReferencia));
    icone->setParent(pReferencia->parentWidget());
    if (pRegra)
        icone->Ancorar(pReferencia, std::move(pRegra));
    return icone;
}

void registrarTardio(QWidget *pIcone)
{
    pIcone->raise();
    TPF_Interface::RegistrarSeAuxiliar(pIcone, TPF_Interface::LocalizarContextoSetup(pIcone));
    TPF_Interface::SetarComponenteTardio(pIcone);
}

bool faseExecutada(QObject *pControle, quint8 pFase)
{
    return TPF_Interface::FaseJaExecutadaComponente(pControle, TPF_Interface::LocalizarContextoSetup(pControle),
                                                    pFase);
}

void marcarFase(QObject *pControle, quint8 pFase)
{
    TPF_Interface::MarcarFaseComponente(pControle, TPF_Interface::LocalizarContextoSetup(pControle), pFase);
}

bool formModal(const QWidget *pForm)
{
    return pForm->isModal() || pForm->windowModality() != Qt::NonModal;
}

bool ehLinkRegistro(const QObject *o)
{
    return qobject_cast<const T_LinkDynamicLabel *>(o) || qobject_cast<const T_DynamicLabel *>(o);
}

// Every record link of a frame of a modal form, nested frames included.
void ocultarLinksDoFrame(QObject *pFrame)
{
    for (QObject *o : TComponentes::Proprios(pFrame)) {
        if (ehLinkRegistro(o))
            static_cast<QWidget *>(o)->setVisible(false);
        else if (TComponentes::EhFrame(o))
            ocultarLinksDoFrame(o);
    }
}

QList<QObject *> auxiliaresDoForm(QWidget *pForm)
{
    QList<QObject *> lista;
    TSetupContext *contexto = TPF_Interface::LocalizarContextoSetup(pForm);
    if (contexto && contexto->FMarcador)
        for (const QPointer<QObject> &o : contexto->FMarcador->ComponentesAuxiliares())
            if (o && TComponentes::Dono(o) == pForm)
                lista << o;
    return lista;
}

} // namespace

// Icons of the field binding -------------------------------------------------

void TLinksInterno::CriarCalendario(TRzDBEdit *pEdit)
{
    if (faseExecutada(pEdit, kFaseLinkCalendario) || !pEdit->parentWidget())
        return;
    auto *icone = new T_LinkCalendarLabel(donoDe(pEdit));
    icone->setParent(pEdit->parentWidget());
    icone->SetParentEdit(pEdit);
    icone->SetTag(-999);
    icone->setProperty("AutoSize", false);
    estiloTransparente(icone, pEdit);
    // Later moves re-place it as FixAllIconPosition does; first placement
    // by the creation row.
    icone->Ancorar(pEdit, [icone](const QWidget &r) { return calendarioReposto(r, icone->font().pointSize()); });
    icone->setGeometry(calendarioNaCriacao(*pEdit));
    icone->setVisible(!pEdit->isHidden());
    icone->setEnabled(pEdit->isEnabled());
    QObject::connect(pEdit, &QObject::destroyed, icone, &QObject::deleteLater);
    registrarTardio(icone);
    marcarFase(pEdit, kFaseLinkCalendario);
}

void TLinksInterno::CriarTelefone(TRzDBEdit *pEdit)
{
    if (faseExecutada(pEdit, kFaseLinkTelefone) || !pEdit->parentWidget())
        return;
    auto *icone = new T_LinkPhoneLabel(donoDe(pEdit));
    // Puts the icon on the edit's parent and follows the edit from now on.
    icone->SetParentEdit(pEdit);
    icone->EditVisible(pEdit);
    icone->EditEnabled(pEdit);
    estiloTransparente(icone, pEdit);
    icone->setGeometry(calendarioNaCriacao(*pEdit));
    // F5 in the edit runs the contact search, before the edit's own handler.
    QPointer<T_LinkPhoneLabel> guarda(icone);
    pEdit->OnKeyDown = [guarda, anterior = pEdit->OnKeyDown](QObject *Sender, quint16 &Key,
                                                            Qt::KeyboardModifiers Shift) {
        if (guarda)
            guarda->ShowPesquisa(Sender, Key, Shift);
        if (anterior)
            anterior(Sender, Key, Shift);
    };
    QObject::connect(pEdit, &QObject::destroyed, icone, &QObject::deleteLater);
    registrarTardio(icone);
    marcarFase(pEdit, kFaseLinkTelefone);
}

void TLinksInterno::CriarLinkRegistro(TRzDBLabel *pLabel, TDataSet *pDataSet, const QString &pFieldKey,
                                      const QString &pLookupName, const QString &pTableLookup,
                                      TTipoLookup pTipoLookup, const T_AbrirAnaliseCliente &pAnalise)
{
    if (!pLabel->parentWidget())
        return;
    auto *link = novoIcone<T_LinkDynamicLabel>(pLabel, &registro);
    link->SetLLabel(pLabel);
    link->SetSistema(TPF_Interface::ObterSistemaAtual());
    link->SetDataSet(pDataSet);
    link->SetFieldName(pFieldKey);
    link->SetLookupName(pLookupName);
    link->SetTableLookup(pTableLookup);
    link->SetTipoLookup(pTipoLookup);
    estiloOpaco(link, pLabel);
    link->Seguir(pLabel);
    registrarTardio(link);
    if (!pAnalise)
        return;
    auto *analise = novoIcone<T_LinkAnalyticsLabelDB>(pLabel, &analiseDados);
    analise->SetLLabel(pLabel);
    analise->SetDataSet(pDataSet);
    analise->SetFieldName(pFieldKey);
    analise->AbrirAnaliseCliente = pAnalise;
    estiloOpaco(analise, pLabel);
    analise->Seguir(pLabel);
    registrarTardio(analise);
}

void TLinksInterno::CriarLinkRastreio(TRzDBLabel *pLabel, TDataSet *pDataSet, const QString &pCampo,
                                      const T_AbrirRastreio &pRastreio)
{
    if (!pLabel->parentWidget())
        return;
    auto *icone = novoIcone<T_LinkRastreioLabelDB>(pLabel, &rastreio);
    icone->SetLLabel(pLabel);
    icone->SetDataSet(pDataSet);
    icone->SetFieldName(pCampo);
    icone->AbrirRastreio = pRastreio;
    estiloOpaco(icone, pLabel);
    icone->Seguir(pLabel);
    registrarTardio(icone);
}

// Operations of the screens ---------------------------------------------------

bool TPF_InterfaceCampos::LinksRegistroPermitidos()
{
    const QString marcador = fonteCopyright() ? fonteCopyright()() : TPF_Interface::ObterCopyrightAtual();
    return marcador == QLatin1String("KelvorGenerico");
}

void TPF_InterfaceCampos::SetCopyright(std::function<QString()> pCopyright)
{
    fonteCopyright() = std::move(pCopyright);
}

T_DynamicLabel *TPF_InterfaceCampos::setLink(TRzLabel *pLabel, TRzButtonEdit *pBtnEdit,
                                             TRelDinamicoTipoLkp pTipoLookup, T_OperacaoCadastro pOperacaoCadastro,
                                             T_OperacaoProduto pOperacaoProduto,
                                             T_OperacaoProdutoTipo pOperacaoProdutoTipo,
                                             T_AbrirAnaliseCliente pAbrirAnaliseCliente,
                                             T_ValidaCadastro pValidaCadastro)
{
    if (pTipoLookup == TRelDinamicoTipoLkp::RelDinTpLkp_CFOP_Codigo || !LinksRegistroPermitidos() || !pLabel
        || !pLabel->parentWidget())
        return nullptr;
    TPF_Interface::SetupInterface(pLabel);
    auto *link = novoIcone<T_DynamicLabel>(pLabel, &registro);
    link->SetSistema(TPF_Interface::ObterSistemaAtual());
    link->LLabel = pLabel;
    link->BtnEdit = pBtnEdit;
    link->TipoLookup = pTipoLookup;
    link->OperacaoCadastro = std::move(pOperacaoCadastro);
    link->OperacaoProduto = std::move(pOperacaoProduto);
    link->OperacaoProdutoTipo = std::move(pOperacaoProdutoTipo);
    link->ValidaCadastro = std::move(pValidaCadastro);
    estiloOpaco(link, pLabel);
    // Both icons follow the edit: hiding the edit hides every icon of it.
    link->Seguir(pBtnEdit);
    if (pAbrirAnaliseCliente) {
        auto *analise = novoIcone<T_LinkAnalyticsLabel>(pLabel, {});
        analise->LLabel = pLabel;
        analise->BtnEdit = pBtnEdit;
        analise->AbrirAnaliseCliente = std::move(pAbrirAnaliseCliente);
        estiloOpaco(analise, pLabel);
        analise->setGeometry(analiseSimples(*pLabel));
        analise->Seguir(pBtnEdit);
        registrarTardio(analise);
    }
    registrarTardio(link);
    return link;
}

T_DynamicLabelDb *TPF_InterfaceCampos::setLink(TRzDBLabel *pLabel, TRzDBButtonEdit *pBtnEdit,
                                               TRelDinamicoTipoLkp pTipoLookup)
{
    if (!LinksRegistroPermitidos() || !pLabel || !pLabel->parentWidget())
        return nullptr;
    TPF_Interface::SetupInterface(pLabel);
    auto *link = novoIcone<T_DynamicLabelDb>(pLabel, {});
    link->SetBtnEdit(pBtnEdit);
    link->SetTipoLookup(pTipoLookup);
    estiloOpaco(link, pLabel);
    link->setGeometry(registro(*pLabel));
    link->Seguir(pBtnEdit);
    registrarTardio(link);
    return link;
}

T_DynamicLabelDbAdd *TPF_InterfaceCampos::setAdd(TRzDBLabel *pLabel, TRzDBButtonEdit *pBtnEdit,
                                                 TCadSimpTipoLkp pTipoLookup)
{
    if (!LinksRegistroPermitidos() || !pLabel || !pLabel->parentWidget())
        return nullptr;
    TPF_Interface::SetupInterface(pLabel);
    auto *link = novoIcone<T_DynamicLabelDbAdd>(pLabel, {});
    link->SetBtnEdit(pBtnEdit);
    link->SetTipoLookup(pTipoLookup);
    estiloOpaco(link, pLabel);
    link->setGeometry(novoRegistro(*pLabel));
    link->Seguir(pBtnEdit);
    registrarTardio(link);
    return link;
}

void TPF_InterfaceCampos::OpenFormSetLink(const QString &pFormName, int pValue, const QVariant &pTipo)
{
    TAberturaRegistro::Abrir(pFormName, pValue, pTipo, false);
}

void TPF_InterfaceCampos::MultLinksInModal(QObject *pComponente)
{
    auto *form = qobject_cast<QWidget *>(pComponente);
    if (!form)
        return;
    const bool ehForm = TComponentes::EhForm(form) && !TComponentes::EhFrame(form);
    const bool modal = ehForm && formModal(form);
    const QList<QObject *> auxiliares = ehForm ? auxiliaresDoForm(form) : QList<QObject *>();
    if (!auxiliares.isEmpty()) {
        for (QObject *o : auxiliares)
            if (ehLinkRegistro(o))
                static_cast<QWidget *>(o)->setVisible(!modal);
        if (modal)
            for (QObject *o : TComponentes::Proprios(form))
                if (TComponentes::EhFrame(o))
                    ocultarLinksDoFrame(o);
        return;
    }
    for (QObject *o : TComponentes::Proprios(form)) {
        if (ehForm && ehLinkRegistro(o))
            static_cast<QWidget *>(o)->setVisible(!modal);
        else if (modal && TComponentes::EhFrame(o))
            ocultarLinksDoFrame(o);
    }
}

void TPF_InterfaceCampos::FixAllIconPosition(QWidget *pForm)
{
    if (!pForm)
        return;
    QList<QObject *> icones = auxiliaresDoForm(pForm);
    if (icones.isEmpty())
        icones = TComponentes::Proprios(pForm);
    for (QObject *o : icones) {
        QWidget *referencia = nullptr;
        QRect lugar;
        if (auto *cal = qobject_cast<T_LinkCalendarLabel *>(o)) {
            referencia = qobject_cast<QWidget *>(cal->ParentEdit());
            if (referencia)
                lugar = calendarioReposto(*referencia, cal->font().pointSize());
        } else if (auto *link = qobject_cast<T_LinkDynamicLabel *>(o)) {
            referencia = link->LLabel();
            if (referencia)
                lugar = registro(*referencia);
        } else if (auto *link = qobject_cast<T_DynamicLabel *>(o)) {
            referencia = link->LLabel;
            if (referencia)
                lugar = registro(*referencia);
        } else if (auto *analise = qobject_cast<T_LinkAnalyticsLabel *>(o)) {
            referencia = analise->LLabel;
            if (referencia)
                lugar = analiseSimplesReposta(*referencia);
        } else if (auto *analise = qobject_cast<T_LinkAnalyticsLabelDB *>(o)) {
            referencia = analise->LLabel();
            if (referencia)
                lugar = analiseDados(*referencia);
        } else if (auto *icone = qobject_cast<T_LinkRastreioLabelDB *>(o)) {
            referencia = icone->LLabel();
            if (referencia)
                lugar = rastreio(*referencia);
        }
        // Phone, data record-link and new-record icons stay where they are.
        if (!referencia)
            continue;
        auto *w = static_cast<QWidget *>(o);
        w->setGeometry(lugar);
        w->setVisible(!referencia->isHidden());
    }
}
