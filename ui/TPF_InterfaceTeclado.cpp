// The forms' shared keyboard behaviour, the input filters, the exit checks
// of date and time fields, and the container and focus operations.

#include "ui/TPF_Interface.h"

#include "core/entity/TBaseSistema.h"
#include "core/types/Exceptions.h"
#include "core/types/TipoComumInitialization.h"
#include "platform/dataset/TDataSet.h"
#include "platform/dataset/TField.h"
#include "platform/widgets/TContainers.h"
#include "platform/widgets/TControlesDados.h"
#include "platform/widgets/TDBGrid.h"
#include "platform/widgets/TEdits.h"
#include "platform/widgets/TTeclas.h"
#include "ui/TComponentes.h"
#include "ui/TPF_InterfaceServicos.h"
#include "ui/dialogs/TFocusForcado.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QDateTime>
#include <QLineEdit>
#include <QPlainTextEdit>

#include <algorithm>

namespace {

QString textoDe(QObject *pControle)
{
    if (auto *e = qobject_cast<TCustomEdit *>(pControle))
        return e->Text();
    if (auto *e = qobject_cast<QLineEdit *>(pControle))
        return e->text();
    if (auto *m = qobject_cast<QPlainTextEdit *>(pControle))
        return m->toPlainText();
    if (auto *c = qobject_cast<QComboBox *>(pControle))
        return c->currentText();
    return QString();
}

void setTexto(QObject *pControle, const QString &pTexto)
{
    if (auto *e = qobject_cast<TCustomEdit *>(pControle))
        e->SetText(pTexto);
    else if (auto *e = qobject_cast<QLineEdit *>(pControle))
        e->setText(pTexto);
    else if (auto *m = qobject_cast<QPlainTextEdit *>(pControle))
        m->setPlainText(pTexto);
}

bool podeFocar(const QWidget *w)
{
    return w && w->isVisible() && w->isEnabled() && w->focusPolicy() != Qt::NoFocus;
}

void devolverFoco(QObject *pControle)
{
    auto *w = qobject_cast<QWidget *>(pControle);
    if (podeFocar(w))
        w->setFocus(Qt::OtherFocusReason);
}

// Moves the focus to the next control of the window in tab order.
void focarProximo(QWidget *pJanela)
{
    if (!pJanela)
        return;
    QWidget *atual = QApplication::focusWidget();
    if (!atual || !pJanela->isAncestorOf(atual))
        atual = pJanela;
    for (QWidget *n = atual->nextInFocusChain(); n && n != atual; n = n->nextInFocusChain())
        if (pJanela->isAncestorOf(n) && podeFocar(n) && (n->focusPolicy() & Qt::TabFocus)) {
            n->setFocus(Qt::TabFocusReason);
            return;
        }
}

bool clicavel(QObject *pBotao)
{
    auto *w = qobject_cast<QWidget *>(pBotao);
    return w && w->isEnabled() && !w->isHidden();
}

void clicar(QObject *pBotao)
{
    if (auto *b = qobject_cast<QAbstractButton *>(pBotao))
        b->click();
    else if (TControle *c = ControleDe(pBotao); c && c->OnClick)
        c->OnClick(pBotao);
}

// Dates: the session's format, also without leading zeros; years 1900 to 2100.
QDate lerData(const QString &pTexto)
{
    const QString t = QString(pTexto).remove(u' ');
    for (const QString &formato : {TFormatSettings::Default().ShortDateFormat, QStringLiteral("d/M/yyyy")}) {
        const QDate d = QDate::fromString(t, formato);
        if (d.isValid())
            return d.year() >= 1900 && d.year() <= 2100 ? d : QDate();
    }
    return QDate();
}

QTime lerHora(const QString &pTexto)
{
    const QString t = QString(pTexto).remove(u' ');
    for (const char *formato : {"H:m", "H:m:s"}) {
        const QTime h = QTime::fromString(t, QLatin1String(formato));
        if (h.isValid())
            return h;
    }
    return QTime();
}

QDateTime lerDataHora(const QString &pTexto)
{
    const QString t = pTexto.simplified();
    const int espaco = t.indexOf(u' ');
    const QDate d = lerData(espaco < 0 ? t : t.left(espaco));
    const QTime h = espaco < 0 ? QTime(0, 0) : lerHora(t.mid(espaco + 1));
    return d.isValid() && h.isValid() ? QDateTime(d, h) : QDateTime();
}

const QString kDataVazia = QStringLiteral("/  /");

void validarData(QObject *Sender, bool pLimparNaFalha)
{
    const QString texto = textoDe(Sender).trimmed();
    if (texto.isEmpty() || texto == kDataVazia)
        return;
    const QDate d = lerData(texto);
    if (d.isValid()) {
        setTexto(Sender, d.toString(TFormatSettings::Default().ShortDateFormat));
        return;
    }
    if (pLimparNaFalha)
        setTexto(Sender, QString());
    devolverFoco(Sender);
    throw TExceptionValidacao(QStringLiteral("Data invalida!"));
}

bool ehMemo(const QObject *o)
{
    return qobject_cast<const QPlainTextEdit *>(o) != nullptr;
}

// The close key: pages back to the first, controllers emptied, the search
// cleared, the form closed.
void fecharComReset(QWidget *pForm)
{
    const QList<QObject *> proprios = TComponentes::Proprios(pForm);
    for (auto it = proprios.crbegin(); it != proprios.crend(); ++it)
        if (auto *pc = qobject_cast<TRzPageControl *>(*it))
            pc->SetActivePageIndex(0);
    if (pForm->objectName() != QStringLiteral("fCfg_Parametro")) {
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
    static const QStringList semLimpar{QStringLiteral("fMov_VendaFinaliza"), QStringLiteral("fCad_NovoSuporte"),
                                       QStringLiteral("fCad_NovoSuporteMultiplo")};
    const bool limpar = std::none_of(semLimpar.begin(), semLimpar.end(), [&](const QString &s) {
        return pForm->objectName().contains(s, Qt::CaseInsensitive);
    });
    if (limpar) {
        quint16 f4 = VK::F4;
        TPF_Interface::EnviarTecla(pForm, f4, Qt::NoModifier);
    }
    TPF_Interface::FecharForm(pForm);
}

} // namespace

// Key handlers -----------------------------------------------------------------

void TPF_InterfaceTeclado::KeyDown(QObject *Sender, quint16 &Key, Qt::KeyboardModifiers Shift, bool pInactiveReturn)
{
    if (Key == VK::Tab && (Shift & Qt::ControlModifier))
        Key = 0;
    auto *form = qobject_cast<QWidget *>(Sender);
    if (!form || !TComponentes::EhForm(form))
        return;
    if ((Shift & Qt::AltModifier) && Key == VK::F4)
        Key = TeclasAtalho().Sair;

    if (Key == VK::Return) {
        QWidget *ativo = QApplication::focusWidget();
        if (ativo && !form->isAncestorOf(ativo))
            ativo = nullptr;
        auto *grid = qobject_cast<TDBGrid *>(ativo);
        if (grid && grid->DataSet() && grid->DataSet()->Active()) {
            TDataSet *ds = grid->DataSet();
            if (ds->Eof()) {
                Key = 0;
                focarProximo(form);
            } else {
                ds->Next();
            }
        } else if (!ativo || (!ehMemo(ativo) && !qobject_cast<QAbstractItemView *>(ativo)
                              && !TPF_InterfaceServicos::PertenceMultiSelect(ativo))) {
            if (pInactiveReturn)
                Key = 0;
            QWidget *externo = RetornaFormParent(form);
            focarProximo(externo ? externo : form);
        }
    }

    if (Key == TeclasAtalho().Sair && Key != 0 && TPF_Interface::CloseQuery(form)) {
        try {
            fecharComReset(form);
        } catch (const Exception &e) {
            if (!e.Message().toLower().contains(QStringLiteral("cannot hide an mdi child form")))
                throw;
        }
    }
}

void TPF_InterfaceTeclado::KeyDown(QObject *Sender, quint16 &Key, Qt::KeyboardModifiers Shift, QObject *pBtn_Novo,
                                   QObject *pBtn_Editar, QObject *pBtn_Excluir, QObject *pBtn_Gravar,
                                   QObject *pBtn_Cancelar)
{
    KeyDown(Sender, Key, Shift, true);
    auto *form = qobject_cast<QWidget *>(Sender);
    // The rights wrappers normally go on when the form is created; a form
    // shown without CreateForm gets them at its first key.
    if (form && TComponentes::EhForm(form) && !TPF_Interface::PermissaoAnexada(form)) {
        TBotoesForm botoes = TPF_Interface::BotoesDoForm(form);
        if (!botoes.Novo && !botoes.Editar && !botoes.Excluir) {
            botoes.Novo = qobject_cast<QWidget *>(pBtn_Novo);
            botoes.Editar = qobject_cast<QWidget *>(pBtn_Editar);
            botoes.Excluir = qobject_cast<QWidget *>(pBtn_Excluir);
            botoes.Gravar = qobject_cast<QWidget *>(pBtn_Gravar);
            botoes.Cancelar = qobject_cast<QWidget *>(pBtn_Cancelar);
            TPF_Interface::RegistrarBotoes(form, botoes);
        }
        TPF_Interface::AnexarPermissao(form);
    }
    const TTeclasAtalho &t = TeclasAtalho();
    const std::pair<quint16, QObject *> teclas[] = {
        {t.Novo, pBtn_Novo}, {t.Editar, pBtn_Editar}, {t.Gravar, pBtn_Gravar}, {t.Cancelar, pBtn_Cancelar}};
    for (const auto &[tecla, botao] : teclas)
        if (Key != 0 && Key == tecla) {
            if (clicavel(botao)) {
                // The edit being typed in hands over its text first, as leaving
                // it would: a text that is no value stops the click.
                if (auto *ativo = qobject_cast<TCustomEdit *>(QApplication::focusWidget()))
                    ativo->UpdateRecord();
                clicar(botao);
                Key = 0;
            }
            return;
        }
}

void TPF_InterfaceTeclado::KeyDown(QObject *Sender, quint16 &Key, Qt::KeyboardModifiers Shift, QObject *pBtn_Novo,
                                   QObject *pBtn_Editar, QObject *pBtn_Excluir, QObject *pBtn_Gravar,
                                   QObject *pBtn_Cancelar, QObject *pBtn_LimparPesquisa)
{
    KeyDown(Sender, Key, Shift, pBtn_Novo, pBtn_Editar, pBtn_Excluir, pBtn_Gravar, pBtn_Cancelar);
    if (Key != 0 && Key == TeclasAtalho().LimparPesquisa && clicavel(pBtn_LimparPesquisa)) {
        clicar(pBtn_LimparPesquisa);
        Key = 0;
    }
}

void TPF_InterfaceTeclado::OnDBGridKeyDown(QObject *, quint16 &Key, Qt::KeyboardModifiers Shift)
{
    if (Key == VK::Delete && (Shift & Qt::ControlModifier))
        Key = 0;
}

// Input filters ------------------------------------------------------------------

namespace {
constexpr QChar kBackspace(8);

void aceitarSo(QChar &Key, const std::function<bool(QChar)> &pAceito)
{
    if (Key != kBackspace && !pAceito(Key))
        Key = QChar();
}

bool digito(QChar c)
{
    return c >= u'0' && c <= u'9';
}
} // namespace

void TPF_InterfaceTeclado::KeyPressNumeric(QObject *, QChar &Key)
{
    aceitarSo(Key, digito);
}

void TPF_InterfaceTeclado::KeyPressNumericWithDots(QObject *, QChar &Key)
{
    aceitarSo(Key, [](QChar c) { return digito(c) || c == u'.'; });
}

void TPF_InterfaceTeclado::KeyPressNumericWithPlus(QObject *, QChar &Key)
{
    aceitarSo(Key, [](QChar c) { return digito(c) || c == u'+'; });
}

void TPF_InterfaceTeclado::KeyPressNumericAndLetters(QObject *, QChar &Key)
{
    aceitarSo(Key, [](QChar c) {
        return digito(c) || (c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z');
    });
}

void TPF_InterfaceTeclado::KeyPressFloat(QObject *Sender, QChar &Key)
{
    const bool temVirgula = textoDe(Sender).contains(u',');
    aceitarSo(Key, [temVirgula](QChar c) { return digito(c) || (c == u',' && !temVirgula); });
}

void TPF_InterfaceTeclado::KeyPressDecimal(QObject *, QChar &Key)
{
    if (Key == u'.' || Key == u',')
        Key = TFormatSettings::Default().DecimalSeparator;
}

// Exit checks ----------------------------------------------------------------------

void TPF_InterfaceTeclado::ExitDateValid(QObject *Sender)
{
    validarData(Sender, false);
}

void TPF_InterfaceTeclado::ExitDateValidSemBloquear(QObject *Sender)
{
    validarData(Sender, true);
}

void TPF_InterfaceTeclado::ExitTimeValid(QObject *Sender)
{
    const QString texto = textoDe(Sender).trimmed();
    if (texto.isEmpty() || texto == QStringLiteral(":"))
        return;
    const QTime h = lerHora(texto);
    if (h.isValid()) {
        setTexto(Sender, h.toString(QStringLiteral("HH:mm")));
        return;
    }
    devolverFoco(Sender);
    throw TExceptionValidacao(QStringLiteral("Hora invalida!"));
}

void TPF_InterfaceTeclado::ExitDateTimeValid(QObject *Sender)
{
    const QString texto = textoDe(Sender).trimmed();
    if (texto.isEmpty())
        return;
    const QDateTime dh = lerDataHora(texto);
    if (dh.isValid()) {
        const TFormatSettings &fs = TFormatSettings::Default();
        setTexto(Sender, dh.toString(fs.ShortDateFormat + u' ' + fs.LongTimeFormat));
        return;
    }
    devolverFoco(Sender);
    throw TExceptionValidacao(QStringLiteral("Data/Hora invalida!"));
}

void TPF_InterfaceTeclado::ExitValidarPeriodo(QObject *pEditDataIni, QObject *Sender)
{
    if (!qobject_cast<QLineEdit *>(pEditDataIni))
        throw TExceptionErroInterno(QStringLiteral("pEditDataIni precisa ser um TCustomEdit do periodo inicial!"));
    ExitDateValidSemBloquear(Sender);
    ExitDateValidSemBloquear(pEditDataIni);
    const QString fim = textoDe(Sender);
    const QString inicio = textoDe(pEditDataIni).trimmed();
    // Only two dates are compared: an empty start date leaves the period open.
    if (fim.isEmpty() || fim.trimmed() == kDataVazia || inicio.isEmpty() || inicio == kDataVazia)
        return;
    if (lerData(inicio) > lerData(fim)) {
        setTexto(Sender, QString());
        devolverFoco(Sender);
        throw TExceptionValidacao(QStringLiteral("Data de início deve ser menor ou igual a data final!"));
    }
}

// Containers --------------------------------------------------------------------------

void TPF_InterfaceTeclado::ValidaCampos(QObject *pComponent)
{
    for (QObject *o : TComponentes::Proprios(pComponent))
        if ((o->inherits("TRzDBEdit") || o->inherits("TRzDBMemo")) && textoDe(o).trimmed().isEmpty())
            SetCorControle(qobject_cast<QWidget *>(o), QColor(255, 149, 149));
}

void TPF_InterfaceTeclado::HabilitaCampos(QWidget *pForm, bool pEnabled)
{
    if (!pForm)
        return;
    static const char *const classes[] = {"TRzDBEdit",       "TDBEdit",  "TRzDBComboBox", "TDBComboBox",
                                          "TRzDBCheckBox",   "TDBCheckBox", "TRzDBButtonEdit", "TDBImage",
                                          "TRzDBMemo",       "TDBMemo"};
    for (QWidget *w : pForm->findChildren<QWidget *>(Qt::FindDirectChildrenOnly)) {
        if (w->inherits("T_PanelParent"))
            HabilitaCampos(w, pEnabled);
        else if (std::any_of(std::begin(classes), std::end(classes), [w](const char *c) { return w->inherits(c); }))
            w->setEnabled(pEnabled);
    }
}

void TPF_InterfaceTeclado::VisibleCampos(QWidget *pForm, bool pVisible)
{
    if (!pForm)
        return;
    for (QWidget *w : pForm->findChildren<QWidget *>(Qt::FindDirectChildrenOnly))
        w->setVisible(pVisible);
}

void TPF_InterfaceTeclado::LimpaFiltros(QWidget *pForm)
{
    if (!pForm)
        return;
    for (QWidget *w : pForm->findChildren<QWidget *>(Qt::FindDirectChildrenOnly))
        if ((w->inherits("TRzMaskEdit") || w->inherits("TRzButtonEdit")) && !w->isEnabled())
            setTexto(w, QString());
}

// Focus ---------------------------------------------------------------------------------

void TPF_InterfaceTeclado::SetFocus(QWidget *pWinControl)
{
    if (!pWinControl || pWinControl->hasFocus())
        return;
    if (!podeFocar(pWinControl))
        QCoreApplication::processEvents();
    if (podeFocar(pWinControl))
        pWinControl->setFocus(Qt::OtherFocusReason);
}

void TPF_InterfaceTeclado::SetFocusAlternativo(QWidget *pWinControl)
{
    if (!pWinControl)
        return;
    if (!podeFocar(pWinControl))
        QCoreApplication::processEvents();
    if (!podeFocar(pWinControl))
        throw Exception(QStringLiteral("Cannot focus a disabled or invisible window"));
    pWinControl->setFocus(Qt::OtherFocusReason);
}

void TPF_InterfaceTeclado::SetForcarFocus(QWidget *pWinControl)
{
    if (!pWinControl)
        return;
    QWidget *form = TPF_InterfaceServicos::GetForm ? TPF_InterfaceServicos::GetForm(pWinControl) : pWinControl->window();
    if (!form)
        return;
    if (TPF_InterfaceServicos::PrepararFocoForcado)
        TPF_InterfaceServicos::PrepararFocoForcado(form);
    TFocusForcado::Postar(form, pWinControl);
}

void TPF_InterfaceTeclado::SetFocusIfThen(bool pCondition, QWidget *pControlTrue, QWidget *pControlFalse)
{
    SetFocus(pCondition ? pControlTrue : pControlFalse);
}

void TPF_InterfaceTeclado::SetFocusOnFirstTabOrder(QWidget *pPainelFiltro)
{
    if (!pPainelFiltro)
        return;
    static const char *const classes[] = {"TRzEdit",     "TEdit",     "TRzComboBox",   "TComboBox", "TRzCheckBox",
                                          "TCheckBox",   "TRzButtonEdit", "TRzMemo",   "TMemo"};
    const QList<QWidget *> filhos = pPainelFiltro->findChildren<QWidget *>(Qt::FindDirectChildrenOnly);
    // Tab order: the TabOrder a screen gave the control, else its place in
    // the window's focus chain.
    QHash<QWidget *, int> ordem;
    QWidget *janela = pPainelFiltro->window();
    int i = 0;
    for (QWidget *n = janela->nextInFocusChain(); n && n != janela && i < 100000; n = n->nextInFocusChain(), ++i)
        ordem.insert(n, n->property("TabOrder").isValid() ? n->property("TabOrder").toInt() : 100000 + i);
    QWidget *escolhido = nullptr;
    for (QWidget *w : filhos) {
        if (!podeFocar(w) || !(w->focusPolicy() & Qt::TabFocus)
            || std::none_of(std::begin(classes), std::end(classes), [w](const char *c) { return w->inherits(c); }))
            continue;
        if (!escolhido || ordem.value(w, INT_MAX) < ordem.value(escolhido, INT_MAX))
            escolhido = w;
    }
    if (escolhido)
        SetFocus(escolhido);
}

QWidget *TPF_InterfaceTeclado::RetornaFormParent(QWidget *pFilho)
{
    for (QWidget *p = pFilho ? pFilho->parentWidget() : nullptr; p; p = p->parentWidget())
        if (TComponentes::EhForm(p))
            return p;
    return nullptr;
}

bool TPF_InterfaceTeclado::HelpActive(quint16, qintptr, bool &CallHelp)
{
    CallHelp = false;
    return false;
}
