#pragma once
// The eraser inside a data-bound combo box: a click clears the bound field,
// putting a record controller's record into edit first.

#include "ui/links/TcxLabel.h"

#include <QPointer>

class T_EmptyComboboxLabel : public TcxLabel
{
    Q_OBJECT
public:
    explicit T_EmptyComboboxLabel(QWidget *AOwner);

    QObject *ComboBox() const { return FComboBox; }
    void SetComboBox(QObject *pComboBox) { FComboBox = pComboBox; }
    // The icon's Enabled follows the combo box's.
    void ComboBoxEnabled(QObject *Sender);
    void Limpar();

    // Sets the field of a data combo to Null: nothing for a query
    // controller's dataset; a record controller's record goes into edit
    // first (when the combo is enabled) and the field is cleared through
    // its Campo; with pAceitaTBase another controller's field is cleared
    // directly. False when nothing was done.
    static bool AnularCampoCombo(QObject *pComboBox, bool pAceitaTBase);

protected:
    // The combo's enabled changes reach the icon here.
    bool eventFilter(QObject *pObjeto, QEvent *pEvento) override;

private:
    QPointer<QObject> FComboBox;
};
