#include "ui/touch/TPF_FMXBindContext.h"

#include "core/types/Exceptions.h"
#include "platform/dataset/TField.h"
#include "platform/fmx/TKelvorFMXListView.h"
#include "platform/widgets/TFieldDataLink.h"
#include "platform/widgets/TMascaraEdicao.h"
#include "ui/TPF_Interface.h"
#include "ui/touch/TFrm_TecladoTouch.h"

#include <QDateTime>
#include <QKeyEvent>
#include <QLineEdit>
#include <QLocale>
#include <QPlainTextEdit>
#include <QScopeGuard>
#include <QTimer>

namespace {

const QString kErroInternoBind = QStringLiteral("Erro Interno: Contate A Kelvor Sistemas.\r");

int maxDigitosBind(TFieldType t)
{
    return t == TFieldType::ftDate ? 8 : t == TFieldType::ftTime ? 4 : 12;
}

// The separator that follows digit number pN (1-based) of a typed date/time.
QString separadorBind(TFieldType t, int pN)
{
    if (t == TFieldType::ftTime)
        return pN == 2 ? QStringLiteral(":") : QString();
    if (pN == 2 || pN == 4)
        return QStringLiteral("/");
    if (t == TFieldType::ftDate)
        return QString();
    return pN == 8 ? QStringLiteral(" ") : pN == 10 ? QStringLiteral(":") : QString();
}

bool ehSeparadorBind(QChar c)
{
    return c == QLatin1Char(' ') || c == QLatin1Char('/') || c == QLatin1Char(':');
}

int digitosAntesBind(const QString &pTexto, int pPosicao)
{
    int n = 0;
    for (int i = 0; i < qMin(pPosicao, int(pTexto.size())); ++i)
        n += pTexto.at(i).isDigit();
    return n;
}

// The position after pDigitos digits of pTexto and the separators after them.
int posicaoAposDigitosBind(const QString &pTexto, int pDigitos)
{
    if (pDigitos <= 0)
        return 0;
    int n = 0;
    for (int i = 0; i < pTexto.size(); ++i) {
        if (pTexto.at(i).isDigit() && ++n == pDigitos) {
            int p = i + 1;
            while (p < pTexto.size() && ehSeparadorBind(pTexto.at(p)))
                ++p;
            return p;
        }
    }
    return int(pTexto.size());
}

QChar separadorDecimalBind()
{
    return QLocale().decimalPoint().at(0);
}

bool ehNumericoBind(TFieldType t)
{
    switch (t) {
    case TFieldType::ftSmallint: case TFieldType::ftInteger: case TFieldType::ftWord: case TFieldType::ftFloat:
    case TFieldType::ftCurrency: case TFieldType::ftBCD: case TFieldType::ftAutoInc: case TFieldType::ftLargeint:
    case TFieldType::ftFMTBcd: case TFieldType::ftLongWord: case TFieldType::ftShortint: case TFieldType::ftByte:
    case TFieldType::ftExtended: case TFieldType::ftSingle:
        return true;
    default:
        return false;
    }
}

bool ehInteiroBind(TFieldType t)
{
    switch (t) {
    case TFieldType::ftSmallint: case TFieldType::ftInteger: case TFieldType::ftWord: case TFieldType::ftAutoInc:
    case TFieldType::ftLargeint: case TFieldType::ftLongWord: case TFieldType::ftShortint: case TFieldType::ftByte:
        return true;
    default:
        return false;
    }
}

QString textoControleBind(const QWidget *w)
{
    if (const auto *e = qobject_cast<const QLineEdit *>(w))
        return e->text();
    if (const auto *m = qobject_cast<const QPlainTextEdit *>(w))
        return m->toPlainText();
    return w->property("Text").toString();
}

} // namespace

struct TPF_FMXBindContext::TInfo
{
    QPointer<QWidget> Component;
    std::shared_ptr<TFieldDataLink> BindLink;
    TPF_FMXInputKind InputKind = TPF_FMXInputKind::fmxikDefault;
    TFieldType DateTimeFieldType = TFieldType::ftUnknown;
    bool Updating = false;
    int NumericScale = -1;
    bool UseFieldEditMask = false;
    int OldMaxLength = 32767;
    QMetaObject::Connection Edicao;

    QLineEdit *Edit() const { return qobject_cast<QLineEdit *>(Component.data()); }
    TField *Campo() const { return BindLink ? BindLink->Field() : nullptr; }
    bool DataHora() const { return DateTimeFieldType != TFieldType::ftUnknown; }
};

struct TPF_FMXBindContext::TListViewBindInfo
{
    QPointer<TKelvorFMXListView> ListView;
    std::unique_ptr<TAdapterListViewExDataSet> Adapter;
    TKelvorFMXListView::TItemClick OldOnItemClick;
    TKelvorFMXListView::TItemClick OldOnItemClickEx;
};

TPF_FMXBindContext::TPF_FMXBindContext(QObject *pOwner) : QObject(pOwner) {}

TPF_FMXBindContext::~TPF_FMXBindContext()
{
    Clear();
}

// Pure pieces --------------------------------------------------------------------

bool TPF_FMXBindContext::EhDataHora(TFieldType t)
{
    return t == TFieldType::ftDate || t == TFieldType::ftTime || t == TFieldType::ftDateTime;
}

TPF_FMXInputKind TPF_FMXBindContext::KindDoTipo(TFieldType t)
{
    switch (t) {
    case TFieldType::ftString: case TFieldType::ftBlob: case TFieldType::ftMemo: case TFieldType::ftFixedChar:
    case TFieldType::ftWideString: case TFieldType::ftGuid: case TFieldType::ftFixedWideChar:
    case TFieldType::ftWideMemo:
        return TPF_FMXInputKind::fmxikText;
    default:
        return ehNumericoBind(t) || EhDataHora(t) ? TPF_FMXInputKind::fmxikNumeric : TPF_FMXInputKind::fmxikDefault;
    }
}

TPF_FMXBindContext::TTextoSelecao TPF_FMXBindContext::ReescreverDataHora(const QString &pTexto, TFieldType pTipo,
                                                                          int pInicio, int pFim)
{
    QString digitos;
    for (const QChar c : pTexto)
        if (c.isDigit() && digitos.size() < maxDigitosBind(pTipo))
            digitos += c;
    TTextoSelecao r;
    for (int i = 0; i < digitos.size(); ++i)
        r.Texto += digitos.at(i) + separadorBind(pTipo, i + 1);
    const int tamanho = int(r.Texto.size());
    r.Inicio = qBound(0, posicaoAposDigitosBind(r.Texto, digitosAntesBind(pTexto, pInicio)), tamanho);
    r.Fim = qBound(r.Inicio, posicaoAposDigitosBind(r.Texto, digitosAntesBind(pTexto, pFim)), tamanho);
    return r;
}

bool TPF_FMXBindContext::TextoNumericoValido(const QString &pTexto, int pEscala)
{
    const QChar decimal = separadorDecimalBind();
    int decimais = -1;
    for (int i = 0; i < pTexto.size(); ++i) {
        const QChar c = pTexto.at(i);
        if (c == QLatin1Char('-')) {
            if (i != 0)
                return false;
        } else if (c == decimal) {
            if (pEscala <= 0 || decimais >= 0)
                return false;
            decimais = 0;
        } else if (c.isDigit()) {
            if (decimais >= 0 && ++decimais > pEscala)
                return false;
        } else {
            return false;
        }
    }
    return true;
}

bool TPF_FMXBindContext::LerNumero(const QString &pTexto, double &pValor)
{
    QString t = pTexto.trimmed().remove(QLatin1Char(' '));
    bool ok = false;
    pValor = QLocale().toDouble(t, &ok);
    if (ok)
        return true;
    const QString decimal(separadorDecimalBind());
    const qsizetype ponto = t.lastIndexOf(QLatin1Char('.')), virgula = t.lastIndexOf(QLatin1Char(','));
    if (ponto >= 0 && virgula >= 0) {
        const QChar separador = ponto > virgula ? QLatin1Char('.') : QLatin1Char(',');
        t.remove(separador == QLatin1Char('.') ? QLatin1Char(',') : QLatin1Char('.'));
        t.replace(separador, decimal);
    } else if (ponto >= 0 || virgula >= 0) {
        t.replace(ponto >= 0 ? QLatin1Char('.') : QLatin1Char(','), decimal);
    }
    pValor = QLocale().toDouble(t, &ok);
    return ok;
}

QString TPF_FMXBindContext::TextoDataHora(const TField &pField)
{
    if (pField.IsNull())
        return QString();
    const QDateTime d = pField.AsDateTime();
    switch (pField.DataType()) {
    case TFieldType::ftDate: return d.toString(QStringLiteral("dd/MM/yyyy"));
    case TFieldType::ftTime: return d.toString(QStringLiteral("HH:mm"));
    default: return d.toString(QStringLiteral("dd/MM/yyyy HH:mm"));
    }
}

QVariant TPF_FMXBindContext::LerDataHora(const QString &pTexto, TFieldType pTipo)
{
    const QString t = pTexto.trimmed();
    if (t.isEmpty())
        return QVariant();
    const auto invalida = [pTipo]() -> QVariant {
        throw TExceptionValidacao(pTipo == TFieldType::ftDate   ? QStringLiteral("Data invalida!")
                                  : pTipo == TFieldType::ftTime ? QStringLiteral("Hora invalida!")
                                                                : QStringLiteral("Data/Hora invalida!"));
    };
    const auto numero = [&t](int pDe, int pTamanho, bool &ok) {
        const QString parte = t.mid(pDe, pTamanho);
        for (const QChar c : parte)
            ok = ok && c.isDigit();
        return parte.toInt();
    };
    bool ok = true;
    QDate data(2000, 1, 1);
    QTime hora(0, 0);
    if (pTipo != TFieldType::ftTime) {
        if (t.size() != (pTipo == TFieldType::ftDate ? 10 : 16) || t.at(2) != QLatin1Char('/') || t.at(5) != QLatin1Char('/'))
            return invalida();
        const int dia = numero(0, 2, ok), mes = numero(3, 2, ok), ano = numero(6, 4, ok);
        data = QDate(ano, mes, dia);
        if (!ok || ano < 1900 || ano > 2100 || !data.isValid())
            return invalida();
    }
    if (pTipo != TFieldType::ftDate) {
        const int inicio = pTipo == TFieldType::ftTime ? 0 : 11;
        if ((pTipo == TFieldType::ftTime && t.size() != 5) || t.at(inicio + 2) != QLatin1Char(':')
            || (pTipo == TFieldType::ftDateTime && t.at(10) != QLatin1Char(' ')))
            return invalida();
        hora = QTime(numero(inicio, 2, ok), numero(inicio + 3, 2, ok));
        if (!ok || !hora.isValid())
            return invalida();
    }
    return QDateTime(data, hora);
}

int TPF_FMXBindContext::EscalaNumerica(const TField &pField)
{
    const TFieldType t = pField.DataType();
    if (ehInteiroBind(t))
        return 0;
    if (t == TFieldType::ftBCD || t == TFieldType::ftFMTBcd)
        return pField.Size();
    if (!ehNumericoBind(t))
        return -1;
    QString formato = pField.EditFormat().isEmpty() ? pField.DisplayFormat() : pField.EditFormat();
    if (formato.isEmpty())
        return -1;
    formato = formato.section(QLatin1Char(';'), 0, 0);
    const qsizetype ponto = formato.indexOf(QLatin1Char('.'));
    if (ponto < 0)
        return 0;
    int escala = 0;
    for (const QChar c : formato.mid(ponto + 1))
        escala += c == QLatin1Char('#') || c == QLatin1Char('0');
    return escala;
}

QString TPF_FMXBindContext::MascaraEscala(int pEscala)
{
    return pEscala <= 0 ? QStringLiteral("0") : QStringLiteral("0.") + QString(pEscala, QLatin1Char('0'));
}

QString TPF_FMXBindContext::AplicarMascaraCampo(const QString &pTexto, const QString &pMascara)
{
    QString mascara = pMascara;
    // Literals are not stored in the field: the mask says so after its first ";".
    const qsizetype pv = mascara.indexOf(QLatin1Char(';'));
    if (pv >= 0 && pv + 1 < mascara.size() && (mascara.at(pv + 1) == QLatin1Char('0') || mascara.at(pv + 1) == QLatin1Char('1')))
        mascara[pv + 1] = QLatin1Char('0');
    QString bruto;
    for (const QChar c : pTexto)
        if (c.isLetterOrNumber())
            bruto += c;
    if (bruto.isEmpty())
        return pTexto;
    const TMascaraEdicao m(mascara);
    if (m.Vazia())
        return pTexto;
    QLineEdit formatador;
    formatador.setInputMask(m.MascaraQt());
    formatador.setText(bruto);
    return formatador.displayText();
}

// Binding ------------------------------------------------------------------------

TFieldDataLink *TPF_FMXBindContext::SetField(QObject *pDtSrc, const QStringList &pFields, QWidget *pComponent,
                                             bool pUseFieldEditMask)
{
    if (pFields.isEmpty() || pFields.first().isEmpty())
        throw Exception(kErroInternoBind + QStringLiteral("Campo nao informado para binding FMX."));
    if (!pDtSrc)
        throw Exception(kErroInternoBind + QStringLiteral("DataSource nao informado para binding FMX."));
    if (!pComponent)
        throw Exception(kErroInternoBind + QStringLiteral("Componente nao informado para binding FMX."));
    auto link = std::make_shared<TFieldDataLink>();
    link->SetDataSource(pDtSrc);
    link->SetFieldName(pFields.first());
    FBindLinks << link;
    TField *campo = link->Field();
    SetInputKind(pComponent, campo ? KindDoTipo(campo->DataType()) : TPF_FMXInputKind::fmxikDefault);
    TInfo *info = Info(pComponent);
    if (info) {
        info->BindLink = link;
        info->UseFieldEditMask = pUseFieldEditMask;
        if (campo && EhDataHora(campo->DataType()) && info->Edit()) {
            info->DateTimeFieldType = campo->DataType();
            info->Edit()->setMaxLength(campo->DataType() == TFieldType::ftDate   ? 10
                                       : campo->DataType() == TFieldType::ftTime ? 5
                                                                                 : 16);
        }
        if (campo && !info->DataHora()) {
            info->NumericScale = EscalaNumerica(*campo);
            if (info->NumericScale >= 0 && ehNumericoBind(campo->DataType()))
                campo->SetEditFormat(MascaraEscala(info->NumericScale));
        }
        QPointer<QWidget> controle(pComponent);
        link->OnDataChange = [this, controle] {
            if (TInfo *i = controle ? Info(controle) : nullptr)
                LerCampo(*i);
        };
        LerCampo(*info);
    }
    return link.get();
}

TFieldDataLink *TPF_FMXBindContext::SetField(QObject *pDtSrc, const QStringList &pFields, QObject *pComponent,
                                             const QString &pComponentProperty)
{
    if (pFields.isEmpty() || pFields.first().isEmpty())
        throw Exception(kErroInternoBind + QStringLiteral("Campo nao informado para binding FMX."));
    if (!pDtSrc)
        throw Exception(kErroInternoBind + QStringLiteral("DataSource nao informado para binding FMX."));
    if (!pComponent)
        throw Exception(kErroInternoBind + QStringLiteral("Componente nao informado para binding FMX."));
    if (pComponentProperty.trimmed().isEmpty())
        throw Exception(kErroInternoBind + QStringLiteral("Propriedade do componente nao informada para binding FMX."));
    auto link = std::make_shared<TFieldDataLink>();
    link->SetDataSource(pDtSrc);
    link->SetFieldName(pFields.first());
    FBindLinks << link;
    QPointer<QObject> alvo(pComponent);
    const QByteArray propriedade = pComponentProperty.trimmed().toLatin1();
    TFieldDataLink *l = link.get();
    link->OnDataChange = [alvo, propriedade, l] {
        if (alvo)
            alvo->setProperty(propriedade.constData(), l->Field() ? l->Field()->DisplayText() : QString());
    };
    link->OnDataChange();
    return l;
}

TAdapterListViewExDataSet *TPF_FMXBindContext::SetField(QObject *pDtSrc, const QStringList &pFields,
                                                        TKelvorFMXListView *pListView,
                                                        const QStringList &pComponentNames,
                                                        const TListViewExFrameClass &pFrameClass, qreal pItemHeight,
                                                        TAdapterListViewExDataSet::TBindEvent pOnBindView)
{
    if (pFields.isEmpty())
        throw Exception(kErroInternoBind + QStringLiteral("Campo nao informado para binding de ListView FMX."));
    if (pComponentNames.isEmpty())
        throw Exception(kErroInternoBind + QStringLiteral("Componente visual nao informado para binding de ListView FMX."));
    if (!pDtSrc)
        throw Exception(kErroInternoBind + QStringLiteral("DataSource nao informado para binding de ListView FMX."));
    if (!pListView)
        throw Exception(kErroInternoBind + QStringLiteral("ListView nao informado para binding FMX."));
    if (!pFrameClass)
        throw Exception(kErroInternoBind + QStringLiteral("Frame nao informado para binding de ListView FMX."));
    SoltarListView(pListView);
    TDataSet *ds = TFieldDataLink::ResolverDataSet()(pDtSrc);
    auto info = std::make_shared<TListViewBindInfo>();
    info->ListView = pListView;
    info->Adapter = std::make_unique<TAdapterListViewExDataSet>(ds, pFrameClass, pFields, pComponentNames, pItemHeight);
    info->Adapter->OnBindView = std::move(pOnBindView);
    info->OldOnItemClick = pListView->OnItemClick;
    info->OldOnItemClickEx = pListView->OnItemClickEx;
    TAdapterListViewExDataSet *adapter = info->Adapter.get();
    const auto selecionar = [adapter](int pIndice) {
        adapter->SetSelectedIndex(adapter->SelectItem(pIndice) ? pIndice : -1);
    };
    TKelvorFMXListView::TItemClick antigo = info->OldOnItemClick, antigoEx = info->OldOnItemClickEx;
    pListView->OnItemClick = [selecionar, antigo](QObject *s, int i, QWidget *v) {
        selecionar(i);
        if (antigo)
            antigo(s, i, v);
    };
    pListView->OnItemClickEx = [selecionar, antigoEx](QObject *s, int i, QWidget *v) {
        selecionar(i);
        if (antigoEx)
            antigoEx(s, i, v);
    };
    pListView->SetAdapter(adapter);
    FListViewBindings << info;
    return adapter;
}

void TPF_FMXBindContext::SoltarListView(TKelvorFMXListView *pListView)
{
    for (qsizetype i = FListViewBindings.size() - 1; i >= 0; --i) {
        TListViewBindInfo &b = *FListViewBindings.at(i);
        if (pListView && b.ListView != pListView)
            continue;
        if (b.ListView) {
            b.ListView->OnItemClick = b.OldOnItemClick;
            b.ListView->OnItemClickEx = b.OldOnItemClickEx;
            if (b.ListView->Adapter() == b.Adapter.get())
                b.ListView->SetAdapter(nullptr);
        }
        b.Adapter->Clear();
        FListViewBindings.removeAt(i);
    }
}

TPF_FMXBindContext::TInfo *TPF_FMXBindContext::Info(const QObject *pComponent) const
{
    for (const auto &i : FControlInfos)
        if (i->Component == pComponent)
            return i.get();
    return nullptr;
}

TPF_FMXInputKind TPF_FMXBindContext::InputKind(const QWidget *pComponent) const
{
    const TInfo *i = Info(pComponent);
    return i ? i->InputKind : TPF_FMXInputKind::fmxikDefault;
}

void TPF_FMXBindContext::SetInputKind(QWidget *pComponent, TPF_FMXInputKind pInputKind)
{
    if (!pComponent || pInputKind == TPF_FMXInputKind::fmxikDefault
        || !(qobject_cast<QLineEdit *>(pComponent) || qobject_cast<QPlainTextEdit *>(pComponent)))
        return;
    TInfo *info = Info(pComponent);
    if (!info) {
        auto nova = std::make_shared<TInfo>();
        nova->Component = pComponent;
        if (auto *e = qobject_cast<QLineEdit *>(pComponent)) {
            nova->OldMaxLength = e->maxLength();
            TInfo *i = nova.get();
            nova->Edicao = connect(e, &QLineEdit::textEdited, this, [this, i] { TextoEditado(*i); });
        } else {
            TInfo *i = nova.get();
            nova->Edicao = connect(static_cast<QPlainTextEdit *>(pComponent), &QPlainTextEdit::textChanged, this,
                                   [this, i] { TextoEditado(*i); });
        }
        pComponent->installEventFilter(this);
        FControlInfos << nova;
        info = nova.get();
    }
    info->InputKind = pInputKind;
}

void TPF_FMXBindContext::Clear()
{
    for (const auto &i : FControlInfos) {
        disconnect(i->Edicao);
        if (QWidget *w = i->Component) {
            w->removeEventFilter(this);
            if (QLineEdit *e = i->Edit(); e && i->DataHora())
                e->setMaxLength(i->OldMaxLength);
        }
    }
    for (const auto &l : FBindLinks)
        l->OnDataChange = nullptr;
    SoltarListView(nullptr);
    FControlInfos.clear();
    FBindLinks.clear();
}

// The wrapped events -------------------------------------------------------------

bool TPF_FMXBindContext::Senha(const QWidget *pControle) const
{
    if (const auto *e = qobject_cast<const QLineEdit *>(pControle))
        if (e->echoMode() != QLineEdit::Normal && e->echoMode() != QLineEdit::NoEcho)
            return true;
    const QVariant p = pControle->property("Password");
    return p.typeId() == QMetaType::Bool && p.toBool();
}

bool TPF_FMXBindContext::eventFilter(QObject *pObjeto, QEvent *pEvento)
{
    TInfo *info = Info(pObjeto);
    if (!info)
        return QObject::eventFilter(pObjeto, pEvento);
    switch (pEvento->type()) {
    case QEvent::FocusIn: Entrar(*info); break;
    case QEvent::FocusOut: Sair(*info); break;
    case QEvent::KeyPress:
        if (TeclaPressionada(*info, static_cast<QKeyEvent *>(pEvento)))
            return true;
        break;
    default: break;
    }
    return QObject::eventFilter(pObjeto, pEvento);
}

void TPF_FMXBindContext::LerCampo(TInfo &pInfo)
{
    QLineEdit *e = pInfo.Edit();
    TField *campo = pInfo.Campo();
    if (!pInfo.Component || !campo || pInfo.Updating)
        return;
    pInfo.Updating = true;
    const auto fim = qScopeGuard([&pInfo] { pInfo.Updating = false; });
    QString texto;
    if (pInfo.DataHora())
        texto = TextoDataHora(*campo);
    else if (pInfo.NumericScale >= 0 && ehNumericoBind(campo->DataType()))
        texto = campo->IsNull() ? QString() : TField::FormatFloat(MascaraEscala(pInfo.NumericScale), campo->AsFloat());
    else
        texto = campo->AsString();
    if (e)
        e->setText(texto);
    else if (auto *m = qobject_cast<QPlainTextEdit *>(pInfo.Component.data()))
        m->setPlainText(texto);
}

void TPF_FMXBindContext::Entrar(TInfo &pInfo)
{
    QWidget *w = pInfo.Component;
    // A number is edited as the field's value with its decimals.
    if (QLineEdit *e = pInfo.Edit(); e && pInfo.NumericScale >= 0 && !pInfo.DataHora() && pInfo.Campo()) {
        LerCampo(pInfo);
        e->end(false);
    }
    const bool predizer = !Senha(w);
    if (FKeyboardFrame)
        FKeyboardFrame->SetPredictionEnabled(predizer);
    if (FKeyboardFrame) {
        if (pInfo.InputKind == TPF_FMXInputKind::fmxikNumeric)
            FKeyboardFrame->ShowNumericLayout();
        else
            FKeyboardFrame->ShowLettersLayout();
        FKeyboardFrame->SetPredictionEnabled(predizer);
        if (predizer && pInfo.InputKind != TPF_FMXInputKind::fmxikNumeric)
            FKeyboardFrame->SetText(textoControleBind(w));
    }
}

void TPF_FMXBindContext::EscreverCampo(TInfo &pInfo)
{
    TField *campo = pInfo.Campo();
    if (!campo || !pInfo.BindLink->CanModify())
        return;
    const QString texto = textoControleBind(pInfo.Component);
    QVariant valor;
    if (pInfo.DataHora()) {
        valor = LerDataHora(texto, pInfo.DateTimeFieldType);
    } else if (ehNumericoBind(campo->DataType())) {
        double n = 0;
        if (!texto.trimmed().isEmpty() && LerNumero(texto, n))
            valor = ehInteiroBind(campo->DataType()) ? QVariant(qint64(n)) : QVariant(n);
    } else {
        valor = texto;
    }
    if (campo->Value() == valor || (campo->IsNull() && !valor.isValid()))
        return;
    // Entering edit mode re-reads the row: the typed text must not be
    // replaced by the old value before it is written.
    pInfo.Updating = true;
    const auto fim = qScopeGuard([&pInfo] { pInfo.Updating = false; });
    pInfo.BindLink->Edit();
    campo->SetValue(valor);
}

void TPF_FMXBindContext::Sair(TInfo &pInfo)
{
    QLineEdit *e = pInfo.Edit();
    try {
        if (e && pInfo.NumericScale >= 0 && !pInfo.DataHora()) {
            double n = 0;
            if (!e->text().trimmed().isEmpty()) {
                if (!LerNumero(e->text(), n))
                    throw TExceptionValidacao(QStringLiteral("Valor numerico invalido!"));
                e->setText(TField::FormatFloat(MascaraEscala(pInfo.NumericScale), n));
            }
        }
        if (e && pInfo.UseFieldEditMask && pInfo.Campo() && !pInfo.Campo()->EditMask().isEmpty()) {
            const QString mascarado = AplicarMascaraCampo(e->text(), pInfo.Campo()->EditMask());
            if (mascarado != e->text())
                e->setText(mascarado);
        }
        EscreverCampo(pInfo);
    } catch (const TExceptionValidacao &erro) {
        Refocar(pInfo.Component);
        TPF_Interface::ExceptionShow(pInfo.Component, erro);
        return;
    }
    if (FKeyboardFrame && !Senha(pInfo.Component) && pInfo.InputKind != TPF_FMXInputKind::fmxikNumeric)
        FKeyboardFrame->LearnActiveWord();
}

void TPF_FMXBindContext::Refocar(QWidget *pControle)
{
    QPointer<QWidget> controle(pControle);
    QTimer::singleShot(0, this, [controle] {
        if (!controle || !controle->isEnabled() || !controle->isVisible())
            return;
        controle->setFocus();
        if (auto *e = qobject_cast<QLineEdit *>(controle.data()))
            e->selectAll();
    });
}

void TPF_FMXBindContext::TextoEditado(TInfo &pInfo)
{
    if (pInfo.Updating)
        return;
    QLineEdit *e = pInfo.Edit();
    if (e && pInfo.DataHora()) {
        const TTextoSelecao r = ReescreverDataHora(e->text(), pInfo.DateTimeFieldType, e->selectionStart() >= 0 ? e->selectionStart() : e->cursorPosition(),
                                                   e->selectionStart() >= 0 ? e->selectionEnd() : e->cursorPosition());
        if (r.Texto != e->text()) {
            pInfo.Updating = true;
            const auto fim = qScopeGuard([&pInfo] { pInfo.Updating = false; });
            e->setText(r.Texto);
            e->setSelection(r.Inicio, r.Fim - r.Inicio);
            if (r.Inicio == r.Fim)
                e->setCursorPosition(r.Inicio);
        }
    } else if (e && pInfo.InputKind == TPF_FMXInputKind::fmxikText) {
        const QString maiusculo = e->text().toUpper();
        if (maiusculo != e->text()) {
            pInfo.Updating = true;
            const auto fim = qScopeGuard([&pInfo] { pInfo.Updating = false; });
            const int cursor = e->cursorPosition();
            e->setText(maiusculo);
            e->setCursorPosition(cursor);
        }
    }
    if (FKeyboardFrame && !Senha(pInfo.Component)
        && (pInfo.InputKind == TPF_FMXInputKind::fmxikText || pInfo.InputKind == TPF_FMXInputKind::fmxikTextLower))
        FKeyboardFrame->SetText(textoControleBind(pInfo.Component));
}

bool TPF_FMXBindContext::TeclaPressionada(TInfo &pInfo, QKeyEvent *pTecla)
{
    QLineEdit *e = pInfo.Edit();
    if (!e)
        return false;
    const QString texto = pTecla->text();
    if (pInfo.NumericScale >= 0 && !pInfo.DataHora() && !texto.isEmpty() && texto.at(0).unicode() > 31) {
        QChar c = texto.at(0);
        if (c == QLatin1Char(',') || c == QLatin1Char('.'))
            c = separadorDecimalBind();
        QString resultado = e->text();
        const int inicio = e->hasSelectedText() ? e->selectionStart() : e->cursorPosition();
        const int tamanho = e->hasSelectedText() ? int(e->selectedText().size()) : 0;
        resultado.replace(inicio, tamanho, c);
        if (!TextoNumericoValido(resultado, pInfo.NumericScale))
            return true;
        if (c != texto.at(0)) {
            e->insert(QString(c));
            return true;
        }
        return false;
    }
    if (!pInfo.DataHora() || e->hasSelectedText())
        return false;
    const QString atual = e->text();
    const int p = e->cursorPosition();
    if (pTecla->key() == Qt::Key_Backspace && p >= 2 && ehSeparadorBind(atual.at(p - 1))) {
        pInfo.Updating = true;
        const auto fim = qScopeGuard([&pInfo] { pInfo.Updating = false; });
        e->setText(QString(atual).remove(p - 2, 2));
        e->setCursorPosition(p - 2);
        return true;
    }
    if (pTecla->key() == Qt::Key_Delete && p < atual.size() && ehSeparadorBind(atual.at(p))) {
        pInfo.Updating = true;
        const auto fim = qScopeGuard([&pInfo] { pInfo.Updating = false; });
        if (p == atual.size() - 1) {
            e->setText(QString(atual).remove(qMax(0, p - 1), p > 0 ? 2 : 1));
            e->setCursorPosition(qMax(0, p - 1));
        } else {
            e->setText(QString(atual).remove(p, 2));
            e->setCursorPosition(p);
        }
        return true;
    }
    return false;
}
