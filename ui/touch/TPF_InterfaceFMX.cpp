#include "ui/touch/TPF_InterfaceFMX.h"

#include "core/entity/TBaseSistema.h"
#include "core/types/TemasSistema.h"
#include "core/types/TipoComumInitialization.h"
#include "core/util/TPF_GeralCores.h"
#include "platform/fmx/TFmxControles.h"
#include "platform/fmx/TKelvorFMXListView.h"
#include "platform/fmx/TSlidePageControl.h"
#include "platform/widgets/TTeclas.h"
#include "ui/TComponentes.h"
#include "ui/TPF_Interface.h"
#include "ui/TPF_InterfaceServicos.h"
#include "ui/touch/TKelvorTouchComboBox.h"
#include "ui/touch/TPF_FMXHooks.h"
#include "ui/touch/TPF_KelvorTouchComboDialog.h"

#include <QAbstractButton>
#include <QApplication>
#include <QGraphicsOpacityEffect>
#include <QScrollArea>
#include <QTabWidget>

#include <typeinfo>

namespace {

constexpr TAlphaColor kBranco = 0xFFFFFFFF;
constexpr TAlphaColor kCinzaClaro = 0xFFF3F3F3;
constexpr TAlphaColor kCinzaEscuro = 0xFF353535;
constexpr int kTagBadge = 10;
constexpr int kTagIntocado = -999;
const QString kFonteCampos = QStringLiteral("Segoe UI Semibold");

struct TTabela
{
    std::array<TCores, 11> Cores;
    bool Montada = false;
};

TTabela &tabela()
{
    static TTabela t;
    return t;
}

TAlphaColor argb(quint32 pCorWindows)
{
    return TPF_GeralCores::ColorToAlphaColor(TPF_GeralCores::ResolveCor(pCorWindows));
}

void montar()
{
    const TCoresSistema &tema = GCoresSistema();
    const bool dashboard = tema.Tipo == TSysTheme::TSysTheme_Dashboard2;
    const TAlphaColor titulo = argb(dashboard ? tema.CorTitulo : tema.CorDestaque);
    const TAlphaColor fundo = dashboard ? argb(tema.CorFundo) : TPF_GeralCores::ClareiaAlphaColor(titulo, 95);
    tabela().Cores = {{
        {QStringLiteral("CorTitulo"), titulo},
        {QStringLiteral("CorFonteTitulo"), kBranco},
        {QStringLiteral("CorTituloEscuro"), TPF_GeralCores::EscureceAlphaColor(titulo, 30)},
        {QStringLiteral("CorBotaoPrincipal"), titulo},
        {QStringLiteral("CorBotaoInvertido"), kBranco},
        {QStringLiteral("CorBotaoSecundario"), kCinzaClaro},
        {QStringLiteral("CorFundo"), fundo},
        {QStringLiteral("CorFrente"), kBranco},
        {QStringLiteral("CorFonte"), kCinzaEscuro},
        {QStringLiteral("CorFonteDestaque"), titulo},
        {QStringLiteral("CorBorda"), TPF_GeralCores::EscureceAlphaColor(fundo, 5)},
    }};
    tabela().Montada = true;
}

TAlphaColor cor(const char *pNome)
{
    return TPF_InterfaceFMX::GetCor(QLatin1String(pNome));
}

template <class T>
bool exatamente(const QObject *o)
{
    return typeid(*o) == typeid(T);
}

void estilizarEntrada(QWidget *w)
{
    const QString borda = CorFmx(cor("CorBorda")).name(QColor::HexArgb);
    const QString foco = CorFmx(cor("CorTitulo")).name(QColor::HexArgb);
    const char *classe = qobject_cast<QLineEdit *>(w) ? "QLineEdit" : "QPlainTextEdit";
    w->setStyleSheet(QStringLiteral("%1{border:1px solid %2; border-radius:4px;} %1:focus{border-color:%3;}")
                         .arg(QLatin1String(classe), borda, foco));
}

void somenteLeitura(QWidget *w, bool pSomenteLeitura)
{
    if (!pSomenteLeitura)
        return;
    auto *efeito = new QGraphicsOpacityEffect(w);
    efeito->setOpacity(0.5);
    w->setGraphicsEffect(efeito);
}

void estilizarBotao(TButtonView *b)
{
    b->setFocusPolicy(Qt::NoFocus);
    const QString &estilo = b->StyleName();
    if (estilo == QLatin1String("CorBotaoPrincipal")) {
        b->SetFundo(cor("CorBotaoPrincipal"));
        b->SetCorTexto(cor("CorFonteTitulo"));
    } else if (estilo == QLatin1String("CorBotaoInvertido")) {
        b->SetBorda(cor("CorBorda"));
        b->SetLarguraBorda(1);
        b->SetFundo(cor("CorBotaoInvertido"));
        b->SetCorTexto(cor("CorFonte"));
    } else if (estilo == QLatin1String("CorBotaoSecundario")) {
        b->SetFundo(cor("CorBotaoSecundario"));
        b->SetCorTexto(cor("CorFonte"));
    }
    b->SetSoLinhaInferior(false);
    b->SetFundoDestaque(b->Fundo() != 0 ? TPF_GeralCores::EscureceAlphaColor(b->Fundo(), 15) : 0);
}

// Styles one control by its style name.
void focarProximo(QWidget *pForm);

// Every touch combo box gets the full-screen pick list and, after a pick,
// hands the focus on to the next control.
template <class TCombo>
bool estilizarCombo(QObject *o)
{
    auto *combo = dynamic_cast<TCombo *>(o);
    if (!combo)
        return false;
    combo->SetDialog(std::make_unique<TPF_KelvorTouchComboDialog>(QStringLiteral("Selecione uma Opção")));
    combo->TextView()->SetPaddingEsquerdo(5);
    combo->TextView()->SetCorTexto(cor("CorFonte"));
    combo->SetBordaFoco(cor("CorTitulo"));
    combo->OnAfterSelect = [anterior = combo->OnAfterSelect, combo](QObject *s) {
        if (anterior)
            anterior(s);
        focarProximo(TPF_InterfaceFMX::RetornaFormParent(combo));
    };
    return true;
}

void estilizarPDV(QObject *o)
{
    if (estilizarCombo<TKelvorTouchComboBox>(o) || estilizarCombo<TKelvorTouchComboBoxText>(o))
        return;
    if (auto *e = dynamic_cast<TFmxEdit *>(o))
        estilizarEntrada(e);
    else if (auto *m = dynamic_cast<TFmxMemo *>(o))
        estilizarEntrada(m);
    TPF_FMXUppercaseEditHook::Install(o);

    auto *controle = dynamic_cast<TControle *>(o);
    if (!controle)
        return;
    const TAlphaColor c = TPF_InterfaceFMX::GetCor(controle->StyleName());
    if (auto *b = dynamic_cast<TButtonView *>(o); b && exatamente<TButtonView>(o)) {
        estilizarBotao(b);
    } else if (auto *paginas = dynamic_cast<TSlidePageControl *>(o)) {
        paginas->setFocusPolicy(Qt::NoFocus);
        if (c == 0)
            return;
        paginas->SetCorAbaAtiva(c);
        paginas->SetIndicatorColor(c);
    } else if (auto *lista = dynamic_cast<TKelvorFMXListView *>(o)) {
        if (c == 0)
            return;
        lista->SetFundo(c);
        lista->SetDivider(cor("CorFundo"));
        lista->SetBorda(cor("CorBorda"));
        lista->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        lista->setFocusPolicy(Qt::NoFocus);
        lista->SetDragScroll(true);
    } else if (auto *t = dynamic_cast<TTextView *>(o); t && exatamente<TTextView>(o)) {
        if (c == 0)
            return;
        // Only a badge paints its pale background; on other text views the
        // pale colour would put a grey band behind every text.
        if (controle->Tag() == kTagBadge) {
            t->SetBorda(c);
            t->SetLarguraBorda(1);
            t->SetRaioCanto(7);
            t->SetPaddingEsquerdo(5);
            t->SetFundo(TPF_GeralCores::ClareiaAlphaColor(c, 90));
        }
        t->SetCorTexto(c);
    } else if (auto *l = dynamic_cast<TFmxLabel *>(o)) {
        if (c != 0)
            l->SetCorFonte(c);
    } else if (auto *v = dynamic_cast<TFmxView *>(o);
               v && (exatamente<TFmxView>(o) || exatamente<TViewGroup>(o) || exatamente<TLinearLayout>(o))) {
        if (c == 0)
            return;
        v->SetFundo(c);
        v->SetBorda(cor("CorBorda"));
    } else if (auto *ev = dynamic_cast<TEditView *>(o)) {
        if (c == 0)
            return;
        ev->SetCores(c, cor("CorFonte"), cor("CorBorda"), controle->Tag() == 0 ? cor("CorTitulo") : 0,
                     controle->Tag() == 0);
        ev->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    } else if (auto *e = dynamic_cast<TFmxEdit *>(o)) {
        QFont f = e->font();
        f.setFamily(kFonteCampos);
        e->setFont(f);
        somenteLeitura(e, e->isReadOnly());
    } else if (auto *m = dynamic_cast<TFmxMemo *>(o)) {
        QFont f = m->font();
        f.setFamily(kFonteCampos);
        m->setFont(f);
        somenteLeitura(m, m->isReadOnly());
    }
}

// Styles one control from the theme record.
void estilizarTema(QObject *o, const TCoresSistema &pCores)
{
    auto *controle = dynamic_cast<TControle *>(o);
    if (!controle)
        return;
    const int tag = controle->Tag();
    if (auto *b = dynamic_cast<TButtonView *>(o)) {
        if (tag == kTagIntocado)
            return;
        b->SetCorTexto(argb(tag == 1 ? pCores.CorFontTitulo : pCores.CorFont));
        if (tag == 0 && !pCores.FontName.isEmpty()) {
            QFont f = b->font();
            f.setFamily(pCores.FontName);
            b->setFont(f);
        }
    } else if (auto *t = dynamic_cast<TTextView *>(o)) {
        t->SetFundo(0);
        if (tag == kTagIntocado)
            return;
        t->SetCorTexto(argb(pCores.CorFont));
        if (tag == 0 && !pCores.FontName.isEmpty()) {
            QFont f = t->font();
            f.setFamily(pCores.FontName);
            t->setFont(f);
        }
    } else if (auto *s = dynamic_cast<TVertScrollView *>(o)) {
        if (tag == 0)
            s->viewport()->setStyleSheet(
                QStringLiteral("background:%1;").arg(CorFmx(argb(pCores.CorFundo)).name()));
    } else if (auto *v = dynamic_cast<TFmxView *>(o)) {
        if (tag == 0)
            v->SetFundo(argb(pCores.CorFundo));
        else if (tag == 1)
            v->SetFundo(argb(pCores.CorCard));
    }
}

void prepararForm(QObject *pComponent)
{
    if (auto *form = dynamic_cast<TFmxForm *>(pComponent))
        TPF_FMXVCLModalOwnerHook::Attach(form);
}

// Moves the focus to the next tab stop of the form, from the focused
// control (from the start when none has it).
void focarProximo(QWidget *pForm)
{
    if (!pForm)
        return;
    QWidget *atual = QApplication::focusWidget();
    if (!atual || !pForm->isAncestorOf(atual))
        atual = pForm;
    for (QWidget *n = atual->nextInFocusChain(); n && n != atual; n = n->nextInFocusChain())
        if (pForm->isAncestorOf(n) && n->isVisible() && n->isEnabled() && (n->focusPolicy() & Qt::TabFocus)) {
            n->setFocus(Qt::TabFocusReason);
            return;
        }
}

bool focoNoForm(QWidget *pForm)
{
    QWidget *f = QApplication::focusWidget();
    return f && pForm->isAncestorOf(f);
}

void recarregarControladores(QWidget *pForm)
{
    const QList<QObject *> proprios = TComponentes::Proprios(pForm);
    for (auto it = proprios.crbegin(); it != proprios.crend(); ++it) {
        auto *controlador = dynamic_cast<TBaseSistema *>(*it);
        if (!controlador || dynamic_cast<TBaseSistema *>(controlador->parent()))
            continue;
        controlador->LoadFromDB({0});
        const QObjectList filhos = controlador->children();
        for (auto f = filhos.crbegin(); f != filhos.crend(); ++f)
            if (auto *filho = dynamic_cast<TBaseSistema *>(*f))
                filho->LoadFromDB({0});
    }
}

void fechar(TFmxForm *pForm)
{
    const QList<QObject *> proprios = TComponentes::Proprios(pForm);
    for (auto it = proprios.crbegin(); it != proprios.crend(); ++it)
        if (auto *abas = qobject_cast<QTabWidget *>(*it))
            abas->setCurrentIndex(0);
    if (pForm->objectName() != QLatin1String("fCfg_Parametro"))
        recarregarControladores(pForm);
    pForm->close();
}

bool clicavel(QObject *pBotao)
{
    auto *w = qobject_cast<QWidget *>(pBotao);
    return w && w->isEnabled() && !w->isHidden();
}

void clicar(QObject *pBotao)
{
    if (auto *b = dynamic_cast<TButtonView *>(pBotao))
        b->Click();
    else if (auto *b = qobject_cast<QAbstractButton *>(pBotao))
        b->click();
    else if (TControle *c = ControleDe(pBotao); c && c->OnClick)
        c->OnClick(pBotao);
}

void teclaParaBotao(quint16 &Key, quint16 pTecla, QObject *pBotao)
{
    if (Key == 0 || Key != pTecla || !clicavel(pBotao))
        return;
    clicar(pBotao);
    Key = 0;
}

} // namespace

// Colours ---------------------------------------------------------------------------

TAlphaColor TPF_InterfaceFMX::GetCor(const QString &pStyleName)
{
    for (const TCores &c : Cores())
        if (c.StyleName == pStyleName)
            return c.StyleColor;
    return 0;
}

void TPF_InterfaceFMX::RecarregarCores()
{
    tabela().Montada = false;
    montar();
}

const std::array<TCores, 11> &TPF_InterfaceFMX::Cores()
{
    if (!tabela().Montada)
        montar();
    return tabela().Cores;
}

// Walks -----------------------------------------------------------------------------

void TPF_InterfaceFMX::SetupInterfacePDV(QObject *pComponent, const TCoresSistema &)
{
    SetupInterfacePDV(pComponent);
}

void TPF_InterfaceFMX::SetupInterfacePDV(QObject *pComponent)
{
    if (!pComponent)
        return;
    prepararForm(pComponent);
    estilizarPDV(pComponent);
    for (QObject *o : TComponentes::Proprios(pComponent)) {
        if (TComponentes::EhFrame(o))
            SetupInterfacePDV(o);
        else
            estilizarPDV(o);
    }
}

void TPF_InterfaceFMX::SetupInterface(QObject *pComponent)
{
    SetupInterface(pComponent, GCoresSistema());
}

void TPF_InterfaceFMX::SetupInterface(QObject *pComponent, const TCoresSistema &pCores)
{
    if (!pComponent)
        return;
    prepararForm(pComponent);
    for (QObject *o : TComponentes::Proprios(pComponent)) {
        if (TComponentes::EhFrame(o))
            SetupInterface(o, pCores);
        else
            estilizarTema(o, pCores);
    }
}

QWidget *TPF_InterfaceFMX::RetornaFormParent(QObject *pFilho)
{
    for (QObject *p = pFilho ? pFilho->parent() : nullptr; p; p = p->parent())
        if (EhFormFmx(p))
            return static_cast<QWidget *>(p);
    return nullptr;
}

// Keys ------------------------------------------------------------------------------

void TPF_InterfaceFMX::KeyDown(QObject *Sender, quint16 &Key, Qt::KeyboardModifiers Shift, bool pInactiveReturn)
{
    if (Key == VK::Tab && (Shift & Qt::ControlModifier))
        Key = 0;
    auto *form = dynamic_cast<TFmxForm *>(Sender);
    if (!form)
        return;
    if ((Shift & Qt::AltModifier) && Key == VK::F4)
        Key = TeclasAtalho().Sair;
    const bool semFoco = !focoNoForm(form);
    if (Key == VK::Return && (semFoco || !qobject_cast<QPlainTextEdit *>(QApplication::focusWidget()))) {
        if (pInactiveReturn)
            Key = 0;
        QWidget *externo = RetornaFormParent(form);
        focarProximo(externo ? externo : form);
    } else if (Key == VK::Tab && semFoco) {
        focarProximo(form);
    }
    if (Key != 0 && Key == TeclasAtalho().Sair && form->CloseQuery())
        fechar(form);
}

void TPF_InterfaceFMX::KeyDown(QObject *Sender, quint16 &Key, Qt::KeyboardModifiers Shift, QObject *pBtn_Novo,
                               QObject *pBtn_Editar, QObject *pBtn_Excluir, QObject *pBtn_Gravar,
                               QObject *pBtn_Cancelar)
{
    KeyDown(Sender, Key, Shift, true);
    auto *form = qobject_cast<QWidget *>(Sender);
    if (form && TPF_InterfaceServicos::ModulosCarregados && TPF_InterfaceServicos::ModulosCarregados()
        && TPF_InterfaceServicos::AnexarPermissaoPadrao) // attaches once per form
        TPF_InterfaceServicos::AnexarPermissaoPadrao(form, qobject_cast<QWidget *>(pBtn_Novo),
                                                     qobject_cast<QWidget *>(pBtn_Editar),
                                                     qobject_cast<QWidget *>(pBtn_Excluir),
                                                     TPF_Interface::ClassName(form));
    const TTeclasAtalho &t = TeclasAtalho();
    teclaParaBotao(Key, t.Novo, pBtn_Novo);
    teclaParaBotao(Key, t.Editar, pBtn_Editar);
    teclaParaBotao(Key, t.Gravar, pBtn_Gravar);
    teclaParaBotao(Key, t.Cancelar, pBtn_Cancelar);
}

void TPF_InterfaceFMX::KeyDown(QObject *Sender, quint16 &Key, Qt::KeyboardModifiers Shift, QObject *pBtn_Novo,
                               QObject *pBtn_Editar, QObject *pBtn_Excluir, QObject *pBtn_Gravar,
                               QObject *pBtn_Cancelar, QObject *pBtn_LimparPesquisa)
{
    KeyDown(Sender, Key, Shift, pBtn_Novo, pBtn_Editar, pBtn_Excluir, pBtn_Gravar, pBtn_Cancelar);
    teclaParaBotao(Key, TeclasAtalho().LimparPesquisa, pBtn_LimparPesquisa);
}
