#include "ui/links/T_ButtonMemoLink.h"

#include "core/data/TAbsDtSet.h"
#include "core/data/TMemoLookup.h"
#include "core/entity/TBaseSistema.h"
#include "core/types/TPF_Versao.h"
#include "platform/dataset/TDataSet.h"
#include "platform/dataset/TField.h"
#include "platform/widgets/TControlesDados.h"
#include "platform/widgets/TFieldDataLink.h"
#include "platform/widgets/TTeclas.h"
#include "ui/TComponentes.h"
#include "ui/TPF_Interface.h"
#include "ui/TPF_InterfaceServicos.h"
#include "ui/dialogs/Tf_ShowMemoContent.h"
#include "ui/links/Tf_PopUpListEdit.h"

#include <QApplication>
#include <QGuiApplication>
#include <QLayout>
#include <QPlainTextEdit>
#include <QScreen>
#include <QTextCursor>
#include <QVBoxLayout>

TOnSearchIconClick GOnSearchIconClick;

namespace {

const QString kEstado = QStringLiteral("PFMemoLinkState");
const QString kShow = QStringLiteral("_SHOW");
const QString kSearch = QStringLiteral("_SEARCH");
const QString kList = QStringLiteral("_LIST");
const QString kPainel = QStringLiteral("_MEMOLINK_PANEL");

QObject *formDe(const QObject *pObjeto)
{
    const QObject *o = pObjeto;
    while (QObject *dono = TComponentes::Dono(o))
        o = dono;
    return const_cast<QObject *>(o);
}

// A form being destroyed is already gone for its guarded pointers and its
// timers (they die with it).
bool destruindo(const QObject *pObjeto)
{
    return !pObjeto;
}

TDBMemo *memoDados(QPlainTextEdit *pMemo)
{
    return dynamic_cast<TDBMemo *>(pMemo);
}

// The component that owns a bound memo's data source (its controller).
QObject *donoDaFonte(QPlainTextEdit *pMemo)
{
    TDBMemo *db = memoDados(pMemo);
    if (!db || !db->DataSource())
        return nullptr;
    if (TDataSet *ds = TFieldDataLink::ResolverDataSet()(db->DataSource()); ds && ds == db->DataSource())
        return ds->Owner();
    return db->DataSource()->parent();
}

// Puts the memo into a panel that takes its place (in its layout, or at
// its position) so the links can sit over the memo's corner.
T_PanelParent *envolver(QPlainTextEdit *pMemo)
{
    const QString nome = T_ButtonMemoLink::Chave(pMemo) + kPainel;
    if (auto *p = qobject_cast<T_PanelParent *>(pMemo->parentWidget()); p && p->objectName() == nome)
        return p;
    QWidget *pai = pMemo->parentWidget();
    if (!pai)
        return nullptr;
    auto *painel = new T_PanelParent(pai);
    painel->setObjectName(nome);
    painel->setFrameShape(QFrame::NoFrame);
    painel->setSizePolicy(pMemo->sizePolicy());
    painel->setMinimumSize(pMemo->minimumSize());
    painel->setMaximumSize(pMemo->maximumSize());
    painel->setContentsMargins(0, 0, 0, 0);
    const bool oculto = pMemo->isHidden();
    const QRect area = pMemo->geometry();
    QLayout *layoutPai = pai->layout();
    QLayoutItem *antigo = layoutPai ? layoutPai->replaceWidget(pMemo, painel) : nullptr;
    const bool noLayout = antigo != nullptr;
    delete antigo;
    if (!noLayout)
        painel->setGeometry(area);
    auto *layout = new QVBoxLayout(painel);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(pMemo);
    pMemo->setVisible(!oculto);
    painel->setVisible(!oculto);
    painel->setEnabled(true);
    return painel;
}

} // namespace

// Form state ------------------------------------------------------------------

TMemoLinkFormState::TMemoLinkFormState(QObject *AOwner) : QObject(AOwner)
{
    setObjectName(kEstado);
}

TMemoLinkFormState *TMemoLinkFormState::De(QObject *pForm)
{
    if (auto *e = qobject_cast<TMemoLinkFormState *>(TComponentes::Estado(pForm, kEstado)))
        return e;
    return new TMemoLinkFormState(pForm);
}

void TMemoLinkFormState::Registrar(const QString &pChave, T_ButtonMemoLink *pLink)
{
    if (!pLink)
        return;
    FInstancias.insert(pChave, pLink);
    connect(pLink, &QObject::destroyed, this, [this](QObject *pDestruido) {
        for (auto it = FInstancias.begin(); it != FInstancias.end();) {
            if (it.value() == pDestruido || it.value().isNull())
                it = FInstancias.erase(it);
            else
                ++it;
        }
    });
}

T_ButtonMemoLink *TMemoLinkFormState::Obter(const QString &pChave) const
{
    return static_cast<T_ButtonMemoLink *>(FInstancias.value(pChave).data());
}

// The common link -----------------------------------------------------------------

QString T_ButtonMemoLink::Chave(const QPlainTextEdit *pMemo)
{
    if (!pMemo)
        return {};
    if (!pMemo->objectName().isEmpty())
        return pMemo->objectName();
    return QStringLiteral("memo_%1").arg(quintptr(pMemo), 0, 16);
}

T_ButtonMemoLink::T_ButtonMemoLink(QPlainTextEdit *pMemo, char32_t pGlyph, const QString &pHint,
                                   const QString &pSufixo)
    : TcxLabel(nullptr), FContentMemo(pMemo)
{
    FPanel = envolver(pMemo);
    SetGlyph(pGlyph);
    setToolTip(pHint);
    setObjectName(Chave(pMemo) + pSufixo);
}

void T_ButtonMemoLink::AfterConstruction()
{
    QFont f(QStringLiteral("Font Awesome 5 Pro Solid"));
    f.setPointSize(10);
    setFont(f);
    setFixedSize(19, 17);
    SetTag(-703);
    setCursor(Qt::PointingHandCursor);
    setEnabled(true);
    SetStyleColor(QColor());
    setProperty("Transparent", true);
    setAttribute(Qt::WA_TranslucentBackground);
    if (FPanel)
        setParent(FPanel);
    else if (FContentMemo)
        setParent(FContentMemo->parentWidget());
    raise();
    setPosicao();
    if (FContentMemo)
        TMemoLinkFormState::De(formDe(FContentMemo))->Registrar(objectName(), this);
}

void T_ButtonMemoLink::setPosicao()
{
    if (!FContentMemo)
        return;
    QPlainTextEdit *m = FContentMemo;
    FLeftAdicional = 0;
    for (const QString &sufixo : {kShow, kSearch, kList}) {
        const bool proprio = objectName() == Chave(m) + sufixo;
        T_ButtonMemoLink *l = proprio ? this : getInstanceNativo(m, sufixo);
        if (l)
            FLeftAdicional += l->width() + (sufixo == kList ? 3 : 0);
    }
    const int adicional = FLeftAdicional;
    // The links stay in the corner of the memo's text area when it is resized.
    Ancorar(m, [this, adicional](const QWidget &pMemo) {
        const auto &memo = static_cast<const QPlainTextEdit &>(pMemo);
        const QRect area = memo.viewport()->geometry();
        FLeftInicial = memo.x() + area.right() + 1;
        return QRect(FLeftInicial - adicional, memo.y() + area.bottom() + 1 - height() - 2, width(), height());
    });
    setVisible(!FPanel || !FPanel->isHidden());
}

T_ButtonMemoLink *T_ButtonMemoLink::getInstanceNativo(QPlainTextEdit *pMemo, const QString &ASufixo)
{
    if (!pMemo)
        return nullptr;
    const QString chave = Chave(pMemo) + ASufixo;
    TMemoLinkFormState *estado = TMemoLinkFormState::De(formDe(pMemo));
    if (T_ButtonMemoLink *l = estado->Obter(chave))
        return l;
    QWidget *pai = pMemo->parentWidget();
    auto *l = pai ? pai->findChild<T_ButtonMemoLink *>(chave, Qt::FindDirectChildrenOnly) : nullptr;
    if (l)
        estado->Registrar(chave, l);
    return l;
}

void T_ButtonMemoLink::CreateComponents(QObject *pComponent)
{
    if (!pComponent)
        return;
    for (QObject *o : TComponentes::Proprios(pComponent)) {
        if (TComponentes::EhFrame(o)) {
            CreateComponents(o);
            continue;
        }
        auto *memo = qobject_cast<QPlainTextEdit *>(o);
        if (!memo || !dynamic_cast<TMemo *>(memo))
            continue;
        const int tag = TagDe(memo);
        if (tag == -1)
            continue;
        if (!T_LinkShowMemoDB::getInstance(memo))
            new T_LinkShowMemoDB(memo);
        if (tag != 77 && !T_LinkSearchMemoDB::getInstance(memo))
            new T_LinkSearchMemoDB(memo);
        if (tag == 13 && !T_LinkListMemoDB::getInstance(memo))
            new T_LinkListMemoDB(memo);
    }
}

void T_ButtonMemoLink::CreateComponentsTask(QWidget *pForm)
{
    if (destruindo(pForm))
        return;
    TMemoLinkFormState *estado = TMemoLinkFormState::De(pForm);
    if (estado->FPendente || estado->FConcluido)
        return;
    estado->FPendente = true;
    QPointer<QWidget> form(pForm);
    TPF_InterfaceServicos::Agendar(100, pForm, [form] {
        // A form closed during the wait is gone (or going): nothing to do.
        if (!form || destruindo(form) || form->children().isEmpty())
            return;
        const auto limpar = qScopeGuard([form] {
            if (form && !destruindo(form))
                TMemoLinkFormState::De(form)->FPendente = false;
        });
        QPointer<QWidget> ativo = QApplication::focusWidget();
        TMemoLinkFormState *e = TMemoLinkFormState::De(form);
        if (e->FConcluido)
            return;
        CreateComponents(form);
        e->FConcluido = true;
        if (ativo && ativo->window() == form->window() && ativo->isEnabled() && ativo->isVisible()
            && ativo->focusPolicy() != Qt::NoFocus)
            ativo->setFocus();
    });
}

void T_ButtonMemoLink::FinalizarComponentes(QWidget *pForm)
{
    if (destruindo(pForm))
        return;
    TMemoLinkFormState *estado = TMemoLinkFormState::De(pForm);
    if (estado->FConcluido)
        return;
    const auto limpar = qScopeGuard([estado] { estado->FPendente = false; });
    CreateComponents(pForm);
    estado->FConcluido = true;
}

// The search link -----------------------------------------------------------------

T_LinkSearchMemoDB::T_LinkSearchMemoDB(QPlainTextEdit *pMemo)
    : T_ButtonMemoLink(pMemo, TIconesFonte::Pesquisar, QStringLiteral("Pesquisar por observação"), kSearch)
{
    OnClick = [this](QObject *) { Clicar(); };
    if (TControle *c = ControleDe(pMemo)) {
        FOldKeyDown = c->OnKeyDown;
        c->OnKeyDown = [this](QObject *Sender, quint16 &Key, Qt::KeyboardModifiers Shift) {
            if (Key == VK::F5) {
                Clicar();
                Key = 0;
            }
            if (FOldKeyDown)
                FOldKeyDown(Sender, Key, Shift);
        };
    }
    AfterConstruction();
}

T_LinkSearchMemoDB *T_LinkSearchMemoDB::getInstance(QPlainTextEdit *pMemo)
{
    return qobject_cast<T_LinkSearchMemoDB *>(getInstanceNativo(pMemo, kSearch));
}

void T_LinkSearchMemoDB::Clicar()
{
    QPlainTextEdit *m = FContentMemo;
    if (!GOnSearchIconClick || !m || !m->isEnabled() || m->isReadOnly())
        return;
    QObject *componente = memoDados(m) ? donoDaFonte(m) : static_cast<QObject *>(m);
    GOnSearchIconClick(m, componente);
}

TObservacaoTipo T_LinkSearchMemoDB::GetType(QObject *pComponent)
{
    using O = TObservacaoTipo;
    if (!pComponent)
        return O::ObsTp_Geral;
    if (auto *sistema = dynamic_cast<TBaseSistema *>(pComponent)) {
        const QString tabela = sistema->DefTabela().TableName.trimmed().toUpper();
        TDataSet *ds = sistema->DtSet();
        const auto campo = [ds](const char *pNome) { return ds ? ds->FindField(QLatin1String(pNome)) : nullptr; };
        if (tabela == QLatin1String("NOTA_FISCAL"))
            return O::ObsTp_NotaFiscal;
        if (tabela == QLatin1String("PEDIDO")) {
            if (TPF_Versao::IsCurrentInternalName(TTipoModuloSistemaTipo::TpMdlSis_Programa11))
                return O::ObsTp_PedidoOrdemServico;
            if (TField *f = campo("Lkp_Tipo_Pedido_Tipo"))
                return f->AsInteger() == 1 ? O::ObsTp_PedidoCompra : O::ObsTp_PedidoVenda;
            return O::ObsTp_PedidoVenda;
        }
        if (tabela == QLatin1String("PEDIDO_ITEM"))
            return O::ObsTp_PedidoVendaClassItem;
        if (tabela == QLatin1String("CONTA")) {
            if (TField *f = campo("ORIGEM"))
                return f->AsInteger() == 1 ? O::ObsTp_ContasPagar : O::ObsTp_ContasReceber;
            return O::ObsTp_ContasReceber;
        }
        return O::ObsTp_Geral;
    }
    if (TMemoLookup *marca = TMemoLookup::Of(pComponent))
        return marca->GetTipo();
    return O::ObsTp_Geral;
}

// The viewer link -------------------------------------------------------------------

T_LinkShowMemoDB::T_LinkShowMemoDB(QPlainTextEdit *pMemo)
    : T_ButtonMemoLink(pMemo, TIconesFonte::Olho, QStringLiteral("Expandir"), kShow)
{
    OnClick = [this](QObject *) { Clicar(); };
    AfterConstruction();
}

T_LinkShowMemoDB *T_LinkShowMemoDB::getInstance(QPlainTextEdit *pMemo)
{
    return qobject_cast<T_LinkShowMemoDB *>(getInstanceNativo(pMemo, kShow));
}

std::function<QRect()> &T_LinkShowMemoDB::AreaTrabalho()
{
    static std::function<QRect()> f = [] {
        QWidget *principal = TPF_Interface::FormPrincipal();
        QScreen *tela = principal && principal->screen() ? principal->screen() : QGuiApplication::primaryScreen();
        return tela ? tela->availableGeometry() : QRect(0, 0, 1024, 768);
    };
    return f;
}

std::function<int(QDialog *)> &T_LinkShowMemoDB::ExecutarModal()
{
    static std::function<int(QDialog *)> f = [](QDialog *d) { return d->exec(); };
    return f;
}

void T_LinkShowMemoDB::Clicar()
{
    QPlainTextEdit *m = FContentMemo;
    if (!m)
        return;
    const QRect area = AreaTrabalho()();
    auto *viewer = new Tf_ShowMemoContent(this);
    const auto liberar = qScopeGuard([viewer] { viewer->deleteLater(); });
    viewer->resize(int(area.width() * 0.85), int(area.height() * 0.85));
    viewer->move(area.center() - QPoint(viewer->width() / 2, viewer->height() / 2));
    TDBMemo *db = memoDados(m);
    viewer->memo_main->setReadOnly(m->isReadOnly());
    viewer->memo_main->setEnabled(m->isEnabled());
    viewer->memo_main->setPlainText(m->toPlainText());
    viewer->FTipoObs = T_LinkSearchMemoDB::GetType(db ? donoDaFonte(m) : static_cast<QObject *>(m));
    viewer->memo_main->moveCursor(QTextCursor::End);
    ExecutarModal()(viewer);
    if (!FContentMemo)
        return;
    const QString texto = viewer->memo_main->toPlainText();
    if (!db) {
        m->setPlainText(texto);
        return;
    }
    if (m->isReadOnly() || !m->isEnabled())
        return;
    TDataSet *ds = db->Field() ? db->Field()->DataSet() : nullptr;
    if (!ds)
        return;
    if (ds->State() != TDataSetState::dsEdit && ds->State() != TDataSetState::dsInsert)
        ds->Edit();
    ds->FieldByName(db->DataField())->SetAsString(texto);
}

// The hint link ---------------------------------------------------------------------

T_LinkListMemoDB::T_LinkListMemoDB(QPlainTextEdit *pMemo)
    : T_ButtonMemoLink(pMemo, TIconesFonte::Lista, QString(), kList)
{
    FPopUp = new Tf_PopUpListEdit(this);
    AfterConstruction();
}

T_LinkListMemoDB *T_LinkListMemoDB::getInstance(QPlainTextEdit *pMemo)
{
    return qobject_cast<T_LinkListMemoDB *>(getInstanceNativo(pMemo, kList));
}

void T_LinkListMemoDB::enterEvent(QEnterEvent *e)
{
    TcxLabel::enterEvent(e);
    if (!FPopUp->isVisible()) {
        // Beside the link, at the height of the memo's bottom.
        FPopUp->move(mapToGlobal(QPoint(width() + 3, height() - FPopUp->height())));
        FPopUp->show();
    }
}

void T_LinkListMemoDB::leaveEvent(QEvent *e)
{
    TcxLabel::leaveEvent(e);
    if (FPopUp->isVisible())
        FPopUp->hide();
}
