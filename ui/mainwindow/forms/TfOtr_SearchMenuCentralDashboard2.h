#pragma once
// The screen search of the dashboard main window: ten cards under its search
// edit, as wide as the edit. No embedded browser here, so no manual pane: the
// list keeps half of the width while a text is searched.

#include "ui/mainwindow/forms/TPopupPesquisa.h"

#include <memory>

namespace Ui {
class TfOtr_SearchMenuCentralDashboard2;
}

class TfOtr_SearchMenuCentralDashboard2 : public TPopupPesquisa
{
public:
    explicit TfOtr_SearchMenuCentralDashboard2(QWidget *pOwner = nullptr);
    ~TfOtr_SearchMenuCentralDashboard2() override;

    void AddListaSetEvento(QObject *pMenu, TIniFile *pIniFile) override;
    // The list's share of the content width (the whole, or half while searching).
    int LarguraLista() const;

protected:
    TListaComponentes CriarLinha(QWidget *pLista, int pIndice) override;
    QList<int> Resultados(const QString &pTexto) override;
    const QList<TEventoPesquisa> &ListaResultados() const override;
    QString RodapeResultados() const override;
    void Posicionar() override;
    void AoMostrarResultados(bool pPesquisa) override;
    QColor CorLinha() const override;
    QColor CorRealce() const override;
    void PintarLinha(const TListaComponentes &pLinha, const QColor &pCor) override;
    void resizeEvent(QResizeEvent *e) override;

private:
    void AjustarLista();
    std::unique_ptr<Ui::TfOtr_SearchMenuCentralDashboard2> ui;
    bool FMetade = false;
};
