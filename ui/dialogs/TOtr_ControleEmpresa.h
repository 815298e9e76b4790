#pragma once
// The companion of a form's company field (an edit for a company's ID and an
// optional label for its trade name). From the company settings it fills in
// the default company, decides whether the field may be changed, clears it
// and decides where the focus goes: a single-company installation with a
// default company keeps the field fixed and sends the focus past it.

#include <QObject>

class QLabel;
class QLineEdit;
class QWidget;

class TOtr_ControleEmpresa : public QObject
{
public:
    // Lives with the edit (its child).
    TOtr_ControleEmpresa(QLineEdit *pBtnEd_Empresa, QWidget *pNextFocus, QLabel *pLbl_Empresa);

    // Writes the default company into the field (the label shows its trade
    // name when it is one of the installation's companies) and returns it;
    // 0 without a default company.
    int GetEmpresa();
    // Whether the user may change the company; the field follows.
    bool GetEnabled();
    // Back to the start state: with several companies the default company
    // again (or nothing without one); with one company nothing changes.
    void SetClear();
    // The field, or the next control when the company is fixed.
    void SetFocus();

private:
    QLineEdit *FBtnEd_Empresa;
    QWidget *FNextFocus;
    QLabel *FLbl_Empresa;
};
