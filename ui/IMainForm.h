#pragma once
// What the main windows offer the form framework: opening a screen of a
// form class into its form variable, and the MDI area screens open in.

#include <QPointer>

class QMdiArea;
class QTabBar;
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
    // A screen opened outside the menu (a duplicate) gets the activation and
    // close bookkeeping and the tab of a menu screen.
    virtual void SetActiveClose(QPointer<QWidget> &) {}
    virtual void AddFormLista(QPointer<QWidget> &) {}
    // The bar of open screens, one tab per screen caption (null: none).
    virtual QTabBar *getTbCtrl() const { return nullptr; }
};
