#pragma once
// The dashboard login form: borderless with a drop shadow, a side panel with
// the promotional image, "Bem-vindo" and the product's name; the base shows
// as "Alias: ..." until Ctrl+Alt+F or F12 opens the list; a panel tells the
// user while the remembered login runs.

#include "access/forms/TfLoginBase.h"

#include <memory>

namespace Ui {
class Tf_LoginDashboard2;
}

class Tf_LoginDashboard2 : public TfLoginBase
{
public:
    explicit Tf_LoginDashboard2(QWidget *parent = nullptr);
    ~Tf_LoginDashboard2() override;

    // The product's name shown on the side panel: setting
    // KELVOR_NOME_PRODUTO, else the running program's name.
    static QString NomeProduto();

protected:
    void Estilizar() override;

private:
    std::unique_ptr<Ui::Tf_LoginDashboard2> ui;
};
