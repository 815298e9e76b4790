#pragma once
// The screen search of the classic main window: up to 30 rows of menu paths
// in the notice colour, the entry's own caption larger.

#include "ui/mainwindow/forms/TPopupPesquisa.h"

#include <memory>

namespace Ui {
class TfOtr_SearchMenuCentral;
}

class TfOtr_SearchMenuCentral : public TPopupPesquisa
{
public:
    explicit TfOtr_SearchMenuCentral(QWidget *pOwner = nullptr);
    ~TfOtr_SearchMenuCentral() override;

    void AddListaSetEvento(QObject *pMenu, TIniFile *pIniFile) override;

protected:
    TListaComponentes CriarLinha(QWidget *pLista, int pIndice) override;
    QList<int> Resultados(const QString &pTexto) override;
    const QList<TEventoPesquisa> &ListaResultados() const override;
    QString RodapeResultados() const override;
    void Posicionar() override;
    QColor CorLinha() const override;
    QColor CorRealce() const override;
    void PintarLinha(const TListaComponentes &pLinha, const QColor &pCor) override;
    bool RealcarTermo() const override { return true; }

private:
    std::unique_ptr<Ui::TfOtr_SearchMenuCentral> ui;
};
