#include "ui/links/T_EmptyComboboxLabel.h"

#include "core/entity/TBasePesquisaCursor.h"
#include "core/entity/TBaseSistema.h"
#include "platform/dataset/TDataSet.h"
#include "platform/dataset/TField.h"

#include <QEvent>

T_EmptyComboboxLabel::T_EmptyComboboxLabel(QWidget *AOwner) : TcxLabel(AOwner)
{
    SetTag(-704);
    SetGlyph(TGlifos::Borracha);
    OnClick = [this](QObject *) { Limpar(); };
}

void T_EmptyComboboxLabel::ComboBoxEnabled(QObject *Sender)
{
    if (auto *w = qobject_cast<QWidget *>(Sender))
        setEnabled(w->isEnabled());
    setProperty("Transparent", true);
}

void T_EmptyComboboxLabel::Limpar()
{
    AnularCampoCombo(FComboBox, true);
}

bool T_EmptyComboboxLabel::AnularCampoCombo(QObject *pComboBox, bool pAceitaTBase)
{
    auto *combo = dynamic_cast<TDBComboBox *>(pComboBox);
    if (!combo || !combo->Field())
        return false;
    TField *campo = combo->Field();
    TDataSet *ds = campo->DataSet();
    QObject *dono = ds ? ds->Owner() : nullptr;
    if (!dono || dynamic_cast<TBaseConsulta *>(dono))
        return false;
    const bool emEdicao = ds->State() == TDataSetState::dsEdit || ds->State() == TDataSetState::dsInsert;
    if (auto *sistema = dynamic_cast<TBaseSistema *>(dono)) {
        if (combo->isEnabled() && !emEdicao)
            sistema->Editar();
        sistema->Campo(combo->DataField())->Clear();
        return true;
    }
    if (pAceitaTBase && dynamic_cast<TBase *>(dono)) {
        if (!emEdicao)
            ds->Edit();
        campo->Clear();
        return true;
    }
    return false;
}

bool T_EmptyComboboxLabel::eventFilter(QObject *pObjeto, QEvent *pEvento)
{
    if (pObjeto == FComboBox && pEvento->type() == QEvent::EnabledChange)
        ComboBoxEnabled(pObjeto);
    return TcxLabel::eventFilter(pObjeto, pEvento);
}
