#include "ui/links/T_LinkAnalyticsLabel.h"

#include "core/types/Exceptions.h"
#include "platform/dataset/TDataSet.h"
#include "platform/dataset/TField.h"
#include "platform/widgets/TEdits.h"

namespace {
void aparencia(TcxLabel *pIcone, char32_t pGlyph)
{
    pIcone->SetTag(-703);
    pIcone->SetGlyph(pGlyph);
    QFont f(QStringLiteral("Font Awesome 5 Pro Solid"));
    f.setPixelSize(15);
    pIcone->setFont(f);
    pIcone->setAlignment(Qt::AlignCenter);
    pIcone->setCursor(Qt::PointingHandCursor);
}
} // namespace

T_LinkAnalyticsLabel::T_LinkAnalyticsLabel(QWidget *AOwner) : TcxLabel(AOwner)
{
    aparencia(this, TGlifos::Analise);
    OnClick = [this](QObject *) { Clicar(); };
}

void T_LinkAnalyticsLabel::RzBtnEdVisible(QObject *Sender)
{
    if (auto *w = qobject_cast<QWidget *>(Sender))
        setVisible(!w->isHidden());
}

void T_LinkAnalyticsLabel::RzBtnEdEnabled(QObject *Sender)
{
    if (auto *w = qobject_cast<QWidget *>(Sender))
        setEnabled(w->isEnabled());
}

void T_LinkAnalyticsLabel::Clicar()
{
    const QString texto = BtnEdit ? BtnEdit->Text() : QString();
    if (texto.isEmpty() || !AbrirAnaliseCliente)
        return;
    bool ok = false;
    const int id = texto.trimmed().toInt(&ok);
    if (!ok)
        throw TExceptionValidacao(QStringLiteral("'%1' não é um valor inteiro válido").arg(texto));
    AbrirAnaliseCliente(id);
}

T_LinkAnalyticsLabelDB::T_LinkAnalyticsLabelDB(QWidget *AOwner) : TcxLabel(AOwner)
{
    aparencia(this, TGlifos::Analise);
    OnClick = [this](QObject *) { Clicar(); };
}

void T_LinkAnalyticsLabelDB::Clicar()
{
    if (!AbrirAnaliseCliente || !FDataSet)
        return;
    QString texto;
    try {
        texto = FDataSet->FieldByName(FFieldName)->AsString().trimmed();
    } catch (...) {
        // A field that cannot be read counts as empty.
        return;
    }
    if (texto.isEmpty())
        return;
    AbrirAnaliseCliente(FDataSet->FieldByName(FFieldName)->AsInteger());
}

T_LinkRastreioLabelDB::T_LinkRastreioLabelDB(QWidget *AOwner) : TcxLabel(AOwner)
{
    aparencia(this, TGlifos::Pesquisar);
    OnClick = [this](QObject *) { Clicar(); };
}

void T_LinkRastreioLabelDB::Clicar()
{
    if (AbrirRastreio)
        AbrirRastreio();
}
