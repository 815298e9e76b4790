#include "platform/widgets/TControlesDados.h"

#include "platform/dataset/TDataSet.h"
#include "platform/dataset/TField.h"
#include "platform/widgets/TFieldDataLink.h"

#include <QFocusEvent>
#include <QMouseEvent>
#include <QPixmap>

namespace {

// Clears a flag when a re-read ends, also on failure.
struct Lendo
{
    explicit Lendo(bool &f) : flag(f) { flag = true; }
    ~Lendo() { flag = false; }
    bool &flag;
};

} // namespace

TControleDados::TControleDados() : FLink(std::make_unique<TFieldDataLink>()) {}
TControleDados::~TControleDados() = default;

QObject *TControleDados::DataSource() const { return FLink->DataSource(); }
void TControleDados::SetDataSource(QObject *pDataSource) { FLink->SetDataSource(pDataSource); }
QString TControleDados::DataField() const { return FLink->FieldName(); }
void TControleDados::SetDataField(const QString &pFieldName) { FLink->SetFieldName(pFieldName); }
TField *TControleDados::Field() const { return FLink->Field(); }

void TControleDados::LigarLink(QWidget *pSelf)
{
    FLink->OnDataChange = [this] {
        if (!FLendo)
            LerCampo();
    };
    FLink->OnStateChange = [this] { EstadoMudou(); };
    FLink->OnFocusControl = [pSelf] { pSelf->setFocus(Qt::OtherFocusReason); };
}

// Labels ----------------------------------------------------------------

TLabel::TLabel(QWidget *parent) : TControleQt<QLabel>(parent) {}

void TLabel::mousePressEvent(QMouseEvent *e)
{
    TControleQt<QLabel>::mousePressEvent(e);
    if (OnClick && e->button() == Qt::LeftButton)
        OnClick(this);
}

TRzLabel::TRzLabel(QWidget *parent) : TLabel(parent) {}

TRzDBLabel::TRzDBLabel(QWidget *parent) : TRzLabel(parent)
{
    LigarLink(this);
}

void TRzDBLabel::LerCampo()
{
    const TField *f = Field();
    setText(f ? f->DisplayText() : QString());
}

TDBText::TDBText(QWidget *parent) : TLabel(parent)
{
    LigarLink(this);
}

void TDBText::LerCampo()
{
    const TField *f = Field();
    setText(f ? f->DisplayText() : QString());
}

// Combos ----------------------------------------------------------------

TComboBox::TComboBox(QWidget *parent) : TControleQt<QComboBox>(parent)
{
    connect(this, &QComboBox::activated, this, [this] {
        if (OnChange)
            OnChange(this);
    });
}

TRzComboBox::TRzComboBox(QWidget *parent) : TComboBox(parent) {}

TDBComboBox::TDBComboBox(QWidget *parent) : TComboBox(parent)
{
    LigarLink(this);
    connect(this, &QComboBox::activated, this, [this](int i) { Gravar(i); });
}

void TDBComboBox::LerCampo()
{
    Lendo l(FLendo);
    const TField *f = Field();
    const QString valor = f ? f->AsString() : QString();
    const int i = Values.isEmpty() ? findText(valor, Qt::MatchFixedString) : int(Values.indexOf(valor));
    setCurrentIndex(i);
}

void TDBComboBox::Gravar(int pIndice)
{
    if (FLendo || !Link().Edit()) {
        LerCampo();
        return;
    }
    Lendo l(FLendo);
    const QString valor = pIndice < 0 ? QString() : (Values.isEmpty() ? itemText(pIndice) : Values.value(pIndice));
    Field()->SetText(valor);
}

TRzDBComboBox::TRzDBComboBox(QWidget *parent) : TDBComboBox(parent) {}

// Check boxes -----------------------------------------------------------

TCheckBox::TCheckBox(QWidget *parent) : TControleQt<QCheckBox>(parent)
{
    connect(this, &QCheckBox::clicked, this, [this] {
        if (OnClick)
            OnClick(this);
    });
}

TRzCheckBox::TRzCheckBox(QWidget *parent) : TCheckBox(parent) {}

TDBCheckBox::TDBCheckBox(QWidget *parent) : TCheckBox(parent)
{
    LigarLink(this);
    connect(this, &QCheckBox::clicked, this, [this](bool marcado) {
        if (FLendo)
            return;
        if (!Link().Edit()) {
            LerCampo();
            return;
        }
        Lendo l(FLendo);
        TField *f = Field();
        if (f->DataType() == TFieldType::ftBoolean)
            f->SetAsBoolean(marcado);
        else
            f->SetText(marcado ? ValueChecked : ValueUnchecked);
    });
}

void TDBCheckBox::LerCampo()
{
    Lendo l(FLendo);
    const TField *f = Field();
    if (!f)
        setChecked(false);
    else if (f->DataType() == TFieldType::ftBoolean)
        setChecked(!f->IsNull() && f->AsBoolean());
    else
        setChecked(f->AsString().compare(ValueChecked, Qt::CaseInsensitive) == 0);
}

TRzDBCheckBox::TRzDBCheckBox(QWidget *parent) : TDBCheckBox(parent) {}

// Memos -----------------------------------------------------------------

TMemo::TMemo(QWidget *parent) : TControleQt<QPlainTextEdit>(parent)
{
    QPalette p = palette();
    p.setColor(QPalette::Disabled, QPalette::Base, CorDesabilitada());
    setPalette(p);
    setTabChangesFocus(true);
}

TRzMemo::TRzMemo(QWidget *parent) : TMemo(parent) {}

TDBMemo::TDBMemo(QWidget *parent) : TMemo(parent)
{
    LigarLink(this);
    connect(this, &QPlainTextEdit::textChanged, this, [this] {
        if (FLendo)
            return;
        FModificado = true;
        if (!Link().Edit()) {
            FModificado = false;
            LerCampo();
        }
    });
}

void TDBMemo::LerCampo()
{
    if (FModificado && Link().Editing())
        return;
    Lendo l(FLendo);
    const TField *f = Field();
    setPlainText(f ? f->AsString() : QString());
    FModificado = false;
}

void TDBMemo::EstadoMudou()
{
    setReadOnly(!Link().CanModify());
    if (!Link().Editing())
        FModificado = false;
}

bool TDBMemo::UpdateRecord()
{
    TField *f = Field();
    if (!FModificado || !f || !Link().Editing())
        return false;
    Lendo l(FLendo);
    f->SetAsString(toPlainText());
    FModificado = false;
    return true;
}

void TDBMemo::focusOutEvent(QFocusEvent *e)
{
    if (MudancaDeFoco(e))
        UpdateRecord();
    TMemo::focusOutEvent(e);
}

TRzDBMemo::TRzDBMemo(QWidget *parent) : TDBMemo(parent) {}

// Images ----------------------------------------------------------------

TImage::TImage(QWidget *parent) : TControleQt<QLabel>(parent)
{
    setAlignment(Qt::AlignCenter);
    setScaledContents(false);
}

void TImage::SetImagem(const QByteArray &pBytes)
{
    QPixmap p;
    if (!pBytes.isEmpty() && p.loadFromData(pBytes))
        setPixmap(p.scaled(size(), Qt::KeepAspectRatio, Qt::SmoothTransformation));
    else
        clear();
}

void TImage::mousePressEvent(QMouseEvent *e)
{
    TControleQt<QLabel>::mousePressEvent(e);
    if (OnClick && e->button() == Qt::LeftButton)
        OnClick(this);
}

TDBImage::TDBImage(QWidget *parent) : TImage(parent)
{
    LigarLink(this);
}

void TDBImage::LerCampo()
{
    const TField *f = Field();
    SetImagem(f && !f->IsNull() ? f->AsBytes() : QByteArray());
}
