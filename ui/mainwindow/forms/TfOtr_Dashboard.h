#pragma once
// "Meu Sistema", the home screen of the dashboard layout behind every open
// screen: one instance, made on first use in the main window's MDI area and
// gone when it is closed.

#include "core/types/Interfaces.h"

#include <QWidget>

class TfOtr_AtualizacaoMeuSistema;

class TfOtr_Dashboard : public QWidget, public IDashboard
{
public:
    static TfOtr_Dashboard *GetInstance();
    static bool Existe();
    // Refreshes the home board on it.
    void Atualizar() override;

    QWidget *Pnl_Principal = nullptr;
    TfOtr_AtualizacaoMeuSistema *Quadro = nullptr;

private:
    TfOtr_Dashboard();
};
