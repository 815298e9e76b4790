#pragma once
// The row of icon links over the bottom right corner of every data grid:
// share (export), column configuration and search, plus a hidden colour
// legend link a screen may show. A form gets them once: in batches of four
// grids shortly after its setup, or all at once when the form framework
// completes a form it creates. A per-form state ("PFGridLinkState") keeps
// the links by name and the grids still waiting for theirs.

#include "ui/links/TcxLabel.h"

#include <QHash>
#include <QList>
#include <QPointer>

#include "platform/widgets/TDBGrid.h"
class T_BuscaGrid;

class T_ButtonGridLink : public TcxLabel
{
    Q_OBJECT
public:
    ~T_ButtonGridLink() override;

    TDBGrid *Grid() const { return FGrid; }
    int LeftInicial() const { return FLeftInicial; }
    int LeftAdicional() const { return FLeftAdicional; }

    // Schedules the batch creation of a form's links once.
    static void CreateComponentsTask(QWidget *pForm);
    // Creates every missing link of a form at once.
    static void FinalizarComponentes(QWidget *pForm);
    // One batch of at most four pending grids; queues the next batch.
    static void ProcessarLoteGridLink(QWidget *pForm);
    // The links of one grid (by its Tag and the configuration setting).
    static void CriarLinks(TDBGrid *pGrid);

protected:
    // The magnifier's code point is missing from the open icon font: it is
    // drawn with that font's search glyph so the link never shows a blank box.
    void paintEvent(QPaintEvent *e) override;

    T_ButtonGridLink(TDBGrid *pGrid, char32_t pGlyph, const QString &pHint, const QString &pSufixo);
    // Look and placement; every member calls it at the end of its constructor.
    void AfterConstruction();
    // The grid's link with that suffix, or null.
    static T_ButtonGridLink *Instancia(const TDBGrid *pGrid, const QString &pSufixo);

    QPointer<TDBGrid> FGrid;
    int FLeftInicial = 0;
    int FLeftAdicional = 0;
};

class T_LinkShowExportGrid : public T_ButtonGridLink
{
    Q_OBJECT
public:
    explicit T_LinkShowExportGrid(TDBGrid *pGrid);
    static T_LinkShowExportGrid *getInstance(const TDBGrid *pGrid);
};

class T_LinkGridConfig : public T_ButtonGridLink
{
    Q_OBJECT
public:
    explicit T_LinkGridConfig(TDBGrid *pGrid);
    static T_LinkGridConfig *getInstance(const TDBGrid *pGrid);
};

// The magnifier link: it keeps its search state between clicks, so
// "Próximo" in a later dialog continues from the current row.
class T_LinkSearchGridDB : public T_ButtonGridLink
{
    Q_OBJECT
public:
    explicit T_LinkSearchGridDB(TDBGrid *pGrid);
    ~T_LinkSearchGridDB() override;
    static T_LinkSearchGridDB *getInstance(const TDBGrid *pGrid);
    T_BuscaGrid &Busca() { return *FBusca; }

private:
    T_BuscaGrid *FBusca;
};

class T_GridlinkHelp : public T_ButtonGridLink
{
    Q_OBJECT
public:
    explicit T_GridlinkHelp(TDBGrid *pGrid);
    static T_GridlinkHelp *getInstance(const TDBGrid *pGrid);
    // Shows the link; pOnHelp runs when the mouse enters or leaves it.
    void setOnHelp(std::function<void(QObject *Sender)> pOnHelp);

protected:
    bool event(QEvent *e) override;

private:
    std::function<void(QObject *)> FOnHelp;
};

class TGridLinkFormState : public QObject
{
    Q_OBJECT
public:
    explicit TGridLinkFormState(QObject *pForm);
    // The form's state, created on first use.
    static TGridLinkFormState *De(QObject *pForm);

    bool FPendente = false;
    bool FConcluido = false;

    void Registrar(const QString &pChave, T_ButtonGridLink *pLink);
    T_ButtonGridLink *Obter(const QString &pChave) const;
    int Quantidade() const { return FInstancias.size(); }
    void LimparGridsPendentes();
    void AdicionarGridPendente(TDBGrid *pGrid);
    bool TemGridsPendentes() const { return FIndiceGridPendente < FGridsPendentes.size(); }
    TDBGrid *ProximoGridPendente();

private:
    // Held as QObjects: a link being destroyed is no longer a T_ButtonGridLink
    // when its destroyed signal arrives.
    QHash<QString, QPointer<QObject>> FInstancias;
    QList<QPointer<TDBGrid>> FGridsPendentes;
    int FIndiceGridPendente = 0;
};
