#pragma once
// What both screen-search popups share: a borderless, stay-on-top window over
// the main form that hides (its edit emptied) when it loses the focus, the
// 400 ms pause after typing, the rows made once and refilled, and the keys
// (Esc, Down, Up, Enter). The classic popup lists rows, the dashboard one cards.

#include "ui/mainwindow/TOtr_GlobalSearchMenu.h"

#include <QColor>
#include <QList>
#include <QWidget>

class QFrame;
class QLabel;
class QLineEdit;
class QScrollArea;
class QTimer;

// One row or card: its panel and its four texts (great-grandparent,
// grandparent, parent, the entry).
struct TListaComponentes
{
    QFrame *Panel = nullptr;
    QFrame *PanelTop = nullptr;
    QFrame *PanelBottom = nullptr;
    QLabel *Nivel1 = nullptr;
    QLabel *Nivel2 = nullptr;
    QLabel *Nivel3 = nullptr;
    QLabel *Nivel4 = nullptr;
};

class TPopupPesquisa : public QWidget, public IPopupPesquisa
{
public:
    // IGlobalSearch
    void MostrarTelasMaisAcessadas() override;
    void MostrarTelasPesquisadas() override;
    void setEdPesquisaText(const QString &pText) override;
    QString getPesquisaText() override;
    // IPopupPesquisa
    void Mostrar() override;
    bool Mostrando() const override { return isVisible(); }

    TTipoPesquisa TipoPesquisa() const { return FTipoPesquisa; }
    const QList<TListaComponentes> &Linhas() const { return FListaPanels; }
    // The rows shown, in list order, and the highlighted one (-1: none).
    QList<int> LinhasVisiveis() const;
    int LinhaRealcada() const;
    QString TextoExibicao() const;
    QLineEdit *EdPesquisa() const { return FEdPesquisa; }
    QScrollArea *ScrollBox() const { return FScrollBox; }
    QTimer *TimerPesquisa() const { return FTimer; }
    // Opens the entry of a row, as its click does.
    void AbrirLinha(int pLinha);
    void Fechar();

protected:
    TPopupPesquisa(QWidget *pOwner, int pLinhas, int pAlturaLinha);
    // The subclass's parts, set by its constructor before Iniciar.
    void Iniciar(QLineEdit *pEdit, QScrollArea *pScroll, QWidget *pLista, QLabel *pExibicao);
    virtual TListaComponentes CriarLinha(QWidget *pLista, int pIndice) = 0;
    virtual QList<int> Resultados(const QString &pTexto) = 0;
    virtual const QList<TEventoPesquisa> &ListaResultados() const = 0;
    virtual QString RodapeResultados() const = 0;
    virtual void Posicionar() = 0;
    virtual void AoMostrarResultados(bool) {}
    virtual QColor CorLinha() const = 0;
    virtual QColor CorRealce() const = 0;
    virtual void PintarLinha(const TListaComponentes &pLinha, const QColor &pCor) = 0;
    // Bold labels that hold the term (the classic rows).
    virtual bool RealcarTermo() const { return false; }

    bool event(QEvent *e) override;
    bool eventFilter(QObject *o, QEvent *e) override;
    void keyPressEvent(QKeyEvent *e) override;

    QList<TListaComponentes> FListaPanels;
    TTipoPesquisa FTipoPesquisa = TTipoPesquisa::TpPsq_MaisAcessadas;
    bool FFechar = false;

private:
    void LimparLinhas();
    void PreencherLinha(int pLinha, const TEventoPesquisa &pEvento, int pTag, const QString &pTermo);
    void Mover(bool pDescer);
    void AoDigitar();
    void Pesquisar();

    QLineEdit *FEdPesquisa = nullptr;
    QScrollArea *FScrollBox = nullptr;
    QLabel *FLblExibicao = nullptr;
    QTimer *FTimer = nullptr;
    int FAlturaLinha = 40;
    QList<int> FTags;
};

// The popups, made on the current theme (installed as the search's factory).
QObject *CriarPopupPesquisa();
void InstalarPopupPesquisa();
