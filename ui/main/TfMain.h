#pragma once
// The plain main windows: TfMainSimples (the framework's own tests open
// screens in it) and the dashboard one until its own window arrives. Each
// takes the application title as its caption and opens screens maximised in
// its MDI area after the permission check of their form class. The classic
// main window of the program is TfMain (ui/mainwindow/forms).

#include "ui/IMainForm.h"
#include "ui/IMainFormEscurecer.h"

#include <QHash>
#include <QMainWindow>
#include <QPointer>
#include <QPalette>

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

// Dims itself under the dialogs: one black overlay at alpha 160 over the
// window for any number of requests, gone when the last one is released.
class TfMainDashboard2 : public TfMainBase, public IMainFormEscurecer
{
public:
    explicit TfMainDashboard2(QWidget *parent = nullptr);
    bool EscurecerTela(bool pEscurecer, bool pOverlayClicavel) override;
    QWidget *Overlay() const { return FOverlay; }
    int Escurecimentos() const { return FEscurecimentos; }

protected:
    void resizeEvent(QResizeEvent *e) override;

private:
    QWidget *FOverlay = nullptr;
    int FEscurecimentos = 0;
};
