#pragma once
// What the main windows offer the form framework: opening a screen of a
// form class into its form variable, and the MDI area screens open in.

#include <QPointer>

class QMdiArea;
class QWidget;
class TFormClass;

class IMainForm
{
public:
    virtual ~IMainForm() = default;
    virtual void ShowForm(QPointer<QWidget> &pFormVariavel, const TFormClass &pFormClass) = 0;
    virtual QMdiArea *AreaMdi() const = 0;
    // Adds the dynamic reports' menu entries (nothing in a plain window).
    virtual void CriarMenuRelatorioDinamico() {}
};
