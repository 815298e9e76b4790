#pragma once
// The main windows, the classic one and the dashboard one, until the main
// window area arrives: each takes the application title as its caption and
// opens screens maximised in its MDI area after the permission check of
// their form class.

#include "ui/IMainForm.h"

#include <QMainWindow>

class TfMainBase : public QMainWindow, public IMainForm
{
public:
    explicit TfMainBase(const char *pNome, QWidget *parent = nullptr);
    ~TfMainBase() override;

    // Refused classes show "ACESSO RESTRITO!" and open nothing.
    void ShowForm(QPointer<QWidget> &pFormVariavel, const TFormClass &pFormClass) override;
    QMdiArea *AreaMdi() const override { return FAreaMdi; }

    // Opens a registered dialog modally after the permission check of its class.
    void AbrirModal(const QString &pClasse);

private:
    QMdiArea *FAreaMdi;
};

class TfMain : public TfMainBase
{
public:
    explicit TfMain(QWidget *parent = nullptr);
};

class TfMainDashboard2 : public TfMainBase
{
public:
    explicit TfMainDashboard2(QWidget *parent = nullptr);
};
