#include "platform/widgets/TEdits.h"

#include "platform/dataset/TDataSet.h"
#include "platform/dataset/TField.h"
#include "platform/widgets/TFieldDataLink.h"
#include "platform/widgets/TTeclas.h"

#include <QAction>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QPainter>
#include <QPixmap>

namespace {

// The "..." of a button edit, drawn so that no icon theme is needed.
QIcon iconeReticencias()
{
    QPixmap p(16, 16);
    p.fill(Qt::transparent);
    QPainter g(&p);
    g.setRenderHint(QPainter::Antialiasing);
    g.setBrush(QColor(70, 70, 70));
    g.setPen(Qt::NoPen);
    for (int x : {3, 8, 13})
        g.drawEllipse(QPointF(x, 11), 1.5, 1.5);
    return QIcon(p);
}

QIcon iconeAlternativo()
{
    QPixmap p(16, 16);
    p.fill(Qt::transparent);
    QPainter g(&p);
    g.setRenderHint(QPainter::Antialiasing);
    g.setPen(QPen(QColor(70, 70, 70), 1.6));
    g.drawLine(4, 4, 12, 12);
    g.drawLine(12, 4, 4, 12);
    return QIcon(p);
}

} // namespace

TCustomEdit::TCustomEdit(QWidget *parent) : TControleQt<QLineEdit>(parent)
{
    QPalette p = palette();
    p.setColor(QPalette::Disabled, QPalette::Base, CorDesabilitada());
    setPalette(p);
}

TCustomEdit::~TCustomEdit() = default;

QString TCustomEdit::Text() const
{
    return FMascara.Vazia() ? text() : FMascara.Texto(displayText());
}

void TCustomEdit::SetText(const QString &pTexto)
{
    if (FMascara.Vazia() || !FMascara.SalvaLiterais()) {
        setText(pTexto);
        return;
    }
    // The text holds the literals: hand QLineEdit only what goes in the
    // open positions.
    QString aberto;
    for (int i = 0; i < pTexto.size() && i < FMascara.Posicoes(); ++i)
        if (!FMascara.Literal(i))
            aberto += pTexto.at(i);
    setText(aberto);
}

void TCustomEdit::SetEditMask(const QString &pMascara)
{
    FMascara = TMascaraEdicao(pMascara);
    setInputMask(FMascara.MascaraQt());
}

void TCustomEdit::SetReadOnly(bool pReadOnly)
{
    FSomenteLeituraProprio = pReadOnly;
    AtualizarSomenteLeitura();
}

void TCustomEdit::HabilitarDados()
{
    FLink = std::make_unique<TFieldDataLink>();
    FLink->OnDataChange = [this] { LerCampo(); };
    FLink->OnStateChange = [this] { AtualizarSomenteLeitura(); };
    FLink->OnFocusControl = [this] { setFocus(Qt::OtherFocusReason); };
    connect(this, &QLineEdit::textEdited, this, [this] {
        if (!FLink || FLendo)
            return;
        // Marked first: going into edit mode re-reads the bound controls.
        FModificado = true;
        if (!FLink->Edit()) {
            FModificado = false;
            LerCampo();
        }
    });
    AtualizarSomenteLeitura();
}

QObject *TCustomEdit::DataSourceLink() const
{
    return FLink ? FLink->DataSource() : nullptr;
}

void TCustomEdit::SetDataSourceLink(QObject *pDataSource)
{
    if (FLink)
        FLink->SetDataSource(pDataSource);
}

QString TCustomEdit::DataFieldLink() const
{
    return FLink ? FLink->FieldName() : QString();
}

void TCustomEdit::SetDataFieldLink(const QString &pFieldName)
{
    if (FLink)
        FLink->SetFieldName(pFieldName);
}

TField *TCustomEdit::FieldLink() const
{
    return FLink ? FLink->Field() : nullptr;
}

bool TCustomEdit::UpdateRecord()
{
    TField *field = FieldLink();
    if (!FModificado || !field || !FLink->Editing())
        return false;
    FLendo = true;
    struct Fim
    {
        bool &lendo;
        ~Fim() { lendo = false; }
    } fim{FLendo};
    // An empty mask is an empty value, not a text of blanks and literals.
    const QString texto = Text();
    field->SetText(texto == FMascara.TextoVazio() ? QString() : texto);
    FModificado = false;
    return true;
}

void TCustomEdit::LerCampo()
{
    if (!FLink || FLendo)
        return;
    FLendo = true;
    struct Fim
    {
        bool &lendo;
        ~Fim() { lendo = false; }
    } fim{FLendo};
    TField *field = FieldLink();
    // While the user types the field's own text is shown; else its display text.
    const QString texto = !field ? QString() : (hasFocus() && FLink->Editing() ? field->Text() : field->DisplayText());
    if (!FModificado)
        SetText(texto);
    if (!FLink->Editing())
        FModificado = false;
    AtualizarSomenteLeitura();
}

void TCustomEdit::AtualizarSomenteLeitura()
{
    const bool somenteLeitura = FSomenteLeituraProprio || (FLink && !FLink->CanModify());
    if (somenteLeitura != isReadOnly())
        setReadOnly(somenteLeitura);
    AtualizarBotoes();
}

void TCustomEdit::focusInEvent(QFocusEvent *e)
{
    if (FLink && FLink->Editing() && !FModificado)
        LerCampo();
    TControleQt<QLineEdit>::focusInEvent(e);
}

void TCustomEdit::focusOutEvent(QFocusEvent *e)
{
    if (FLink && MudancaDeFoco(e)) {
        UpdateRecord();
        FModificado = false;
        LerCampo();
    }
    TControleQt<QLineEdit>::focusOutEvent(e);
}

void TCustomEdit::keyPressEvent(QKeyEvent *e)
{
    // Esc in a data edit gives the field's value back before the form sees it.
    if (FLink && FModificado && e->key() == Qt::Key_Escape) {
        FModificado = false;
        LerCampo();
    }
    if (FLink && (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter))
        UpdateRecord();
    TControleQt<QLineEdit>::keyPressEvent(e);
}

void TCustomEdit::HabilitarBotoes()
{
    FBotao = addAction(iconeReticencias(), QLineEdit::TrailingPosition);
    FBotao->setObjectName(QStringLiteral("Button"));
    connect(FBotao, &QAction::triggered, this, [this] { ClickButton(); });
    FBotaoAlt = addAction(iconeAlternativo(), QLineEdit::TrailingPosition);
    FBotaoAlt->setObjectName(QStringLiteral("AltBtn"));
    connect(FBotaoAlt, &QAction::triggered, this, [this] { ClickAltButton(); });
    AtualizarBotoes();
}

bool TCustomEdit::ButtonVisible() const
{
    return FBotao && FBotao->isVisible();
}

void TCustomEdit::SetButtonVisible(bool pVisible)
{
    FBotaoVisivel = pVisible;
    AtualizarBotoes();
}

bool TCustomEdit::AltBtnVisible() const
{
    return FBotaoAlt && FBotaoAlt->isVisible();
}

void TCustomEdit::SetAltBtnVisible(bool pVisible)
{
    FBotaoAltVisivel = pVisible;
    AtualizarBotoes();
}

void TCustomEdit::SetHideButtonsOnReadOnly(bool pOcultar)
{
    FOcultarBotoesSomenteLeitura = pOcultar;
    AtualizarBotoes();
}

void TCustomEdit::AtualizarBotoes()
{
    const bool ocultar = FOcultarBotoesSomenteLeitura && isReadOnly();
    if (FBotao)
        FBotao->setVisible(FBotaoVisivel && !ocultar);
    if (FBotaoAlt)
        FBotaoAlt->setVisible(FBotaoAltVisivel && !ocultar);
}

void TCustomEdit::ClickButton()
{
    if (OnButtonClick && isEnabled() && !(FOcultarBotoesSomenteLeitura && isReadOnly()))
        OnButtonClick(this);
}

void TCustomEdit::ClickAltButton()
{
    if (OnAltBtnClick && isEnabled() && !(FOcultarBotoesSomenteLeitura && isReadOnly()))
        OnAltBtnClick(this);
}

TEdit::TEdit(QWidget *parent) : TCustomEdit(parent) {}
TRzEdit::TRzEdit(QWidget *parent) : TCustomEdit(parent) {}
TRzMaskEdit::TRzMaskEdit(QWidget *parent) : TRzEdit(parent) {}

TRzCustomButtonEdit::TRzCustomButtonEdit(QWidget *parent) : TRzEdit(parent)
{
    HabilitarBotoes();
}

TRzButtonEdit::TRzButtonEdit(QWidget *parent) : TRzCustomButtonEdit(parent) {}

TDBEdit::TDBEdit(QWidget *parent) : TEdit(parent)
{
    HabilitarDados();
}

TRzDBEdit::TRzDBEdit(QWidget *parent) : TRzEdit(parent)
{
    HabilitarDados();
}

TRzDBButtonEdit::TRzDBButtonEdit(QWidget *parent) : TRzDBEdit(parent)
{
    HabilitarBotoes();
}

TRzDBNumericEdit::TRzDBNumericEdit(QWidget *parent) : TRzDBEdit(parent)
{
    setAlignment(Qt::AlignRight | Qt::AlignVCenter);
}

TRzDBDateTimeEdit::TRzDBDateTimeEdit(QWidget *parent) : TRzDBEdit(parent)
{
    SetEditMask(QStringLiteral("99/99/9999;1; "));
}

TRzSpinEdit::TRzSpinEdit(QWidget *parent) : TControleQt<QDoubleSpinBox>(parent)
{
    setDecimals(0);
    setRange(0, 2147483647);
}
