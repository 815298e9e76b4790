#pragma once
// The plain main window TfMainSimples, which the framework's own tests open
// screens in: it takes the application title as its caption and opens
// screens maximised in its MDI area after the permission check of their form
// class. The program's main windows are TfMain and TfMainDashboard2
// (ui/mainwindow/forms).

#include "ui/IMainForm.h"

#include <QHash>
#include <QMainWindow>
#include <QPointer>

class TfMainBase : public QMainWindow, public IMainForm
{
public:
    explicit TfMainBase(const char *pNome, QWidget *parent = nullptr);
    ~TfMainBase() override;

    // Refused classes show "ACESSO RESTRITO!" and open nothing.
    void ShowForm(QPointer<QWidget> &pFormVariavel, const TFormClass &pFormClass) override;
    QMdiArea *AreaMdi() const override { return FAreaMdi; }

    // Opens the registered screen of the class (its own form variable per
    // class, so a second request brings the open screen forward).
    void AbrirTela(const QString &pClassName);
    // Shows a registered dialog of the menu on its own, modal, freed on close
    // (a QDialog runs its own loop; another window is shown application-modal).
    void AbrirDialogo(const QString &pClassName);

private:
    // The stand-in menu until the main window area arrives: the entries of
    // the screens registered when the window is built.
    void CriarMenu();

    QMdiArea *FAreaMdi;
    QHash<QString, QPointer<QWidget>> FTelas;
};

class TfMainSimples : public TfMainBase
{
public:
    explicit TfMainSimples(QWidget *parent = nullptr);
};
