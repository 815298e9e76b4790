#include "ui/links/TLinksRegistro.h"

#include "platform/dataset/TDataSet.h"
#include "platform/dataset/TField.h"
#include "platform/widgets/TEdits.h"

#include <QEvent>

namespace {

constexpr char32_t kGlifoMais = 0xF067;

} // namespace

TIconeVinculo::TIconeVinculo(QWidget *AOwner) : TcxLabel(AOwner)
{
    setProperty("AutoSize", false);
}

void TIconeVinculo::Seguir(QWidget *pControle)
{
    if (FReferencia)
        FReferencia->removeEventFilter(this);
    FReferencia = pControle;
    if (!pControle)
        return;
    pControle->installEventFilter(this);
    setVisible(!pControle->isHidden());
    setEnabled(pControle->isEnabled());
}

bool TIconeVinculo::eventFilter(QObject *pObjeto, QEvent *pEvento)
{
    if (pObjeto == FReferencia) {
        switch (pEvento->type()) {
        case QEvent::ShowToParent:
        case QEvent::HideToParent:
            setVisible(!FReferencia->isHidden());
            break;
        case QEvent::EnabledChange:
            setEnabled(FReferencia->isEnabled());
            break;
        default:
            break;
        }
    }
    return TcxLabel::eventFilter(pObjeto, pEvento);
}

T_LinkPhoneLabel::T_LinkPhoneLabel(QWidget *AOwner) : TIconeVinculo(AOwner)
{
    SetTag(-999);
    SetGlyph(TGlifos::Celular);
}

T_LinkDynamicLabel::T_LinkDynamicLabel(QWidget *AOwner) : TIconeVinculo(AOwner)
{
    SetTag(-703);
    SetGlyph(TIconesFonte::Lapis);
    OnClick = [this](QObject *) {
        if (TLinksRegistro::AbrirRegistro())
            TLinksRegistro::AbrirRegistro()(*this);
    };
}

T_LinkAnalyticsLabelDB::T_LinkAnalyticsLabelDB(QWidget *AOwner) : TIconeVinculo(AOwner)
{
    SetTag(-703);
    SetGlyph(TGlifos::Analise);
    OnClick = [this](QObject *) { Abrir(); };
}

void T_LinkAnalyticsLabelDB::Abrir()
{
    TField *campo = DataSet && DataSet->Active() ? DataSet->FindField(FieldName) : nullptr;
    if (AbrirAnaliseCliente && campo && !campo->IsNull())
        AbrirAnaliseCliente(campo->AsInteger());
}

T_LinkRastreioLabelDB::T_LinkRastreioLabelDB(QWidget *AOwner) : TIconeVinculo(AOwner)
{
    SetTag(-703);
    SetGlyph(TGlifos::Pesquisar);
    OnClick = [this](QObject *) {
        if (AbrirRastreio)
            AbrirRastreio();
    };
}

T_DynamicLabel::T_DynamicLabel(QWidget *AOwner) : TIconeVinculo(AOwner)
{
    SetTag(-703);
    SetGlyph(TIconesFonte::Lapis);
    OnClick = [this](QObject *) {
        if (TLinksRegistro::AbrirRegistro())
            TLinksRegistro::AbrirRegistro()(*this);
    };
}

T_LinkAnalyticsLabel::T_LinkAnalyticsLabel(QWidget *AOwner) : TIconeVinculo(AOwner)
{
    SetTag(-703);
    SetGlyph(TGlifos::Analise);
    OnClick = [this](QObject *) { Abrir(); };
}

void T_LinkAnalyticsLabel::Abrir()
{
    bool ok = false;
    const int id = BtnEdit ? BtnEdit->Text().trimmed().toInt(&ok) : 0;
    if (AbrirAnaliseCliente && ok)
        AbrirAnaliseCliente(id);
}

T_DynamicLabelDb::T_DynamicLabelDb(QWidget *AOwner) : TIconeVinculo(AOwner)
{
    SetTag(-703);
    SetGlyph(TIconesFonte::Lapis);
    OnClick = [this](QObject *) {
        if (TLinksRegistro::AbrirRegistro())
            TLinksRegistro::AbrirRegistro()(*this);
    };
}

T_DynamicLabelDbAdd::T_DynamicLabelDbAdd(QWidget *AOwner) : TIconeVinculo(AOwner)
{
    SetTag(-705);
    SetGlyph(kGlifoMais);
    OnClick = [this](QObject *) {
        if (TLinksRegistro::AbrirNovoRegistro())
            TLinksRegistro::AbrirNovoRegistro()(*this);
    };
}

std::function<void(TIconeVinculo &)> &TLinksRegistro::AbrirRegistro()
{
    static std::function<void(TIconeVinculo &)> f;
    return f;
}

std::function<void(T_DynamicLabelDbAdd &)> &TLinksRegistro::AbrirNovoRegistro()
{
    static std::function<void(T_DynamicLabelDbAdd &)> f;
    return f;
}
