#pragma once
// Find-in-grid: the criteria of a search, the field-kind classes, and the
// search routine both search links share (the grid's magnifier link and the
// transient link of the grid's context menu). The routine moves the grid's
// dataset cursor to the first or the next matching row; the last field and
// mode used on a grid are remembered in "GraphicsSchemas.ini".

#include "core/types/TipoComum.h"
#include "platform/dataset/TFieldType.h"

#include <QList>
#include <QPointer>
#include <QString>
#include <QVariant>

#include <functional>

#include "platform/widgets/TDBGrid.h"
class TField;
class TfCns_Localizar;

struct TFieldInfo
{
    QString FieldName;
    QString Caption;
    TFieldType DataType = TFieldType::ftUnknown;
    QString Mascara;
};

struct TResultLoc
{
    QVariant Texto;
    QString Campo;
    TStringFiltro Modo = TStringFiltro::Contem;
    TFieldType Tipo = TFieldType::ftUnknown;
};

// "Contendo:", "Igual a:", "Começando por:", "Terminando por:".
QStringList TStringFiltroCaptions();

class T_LocalizarUtils
{
public:
    T_LocalizarUtils() = delete;
    static bool IsStringField(TFieldType t);
    static bool IsIntegerField(TFieldType t);
    static bool IsDecimalField(TFieldType t);
    static bool IsDateField(TFieldType t);
    // The edit mask of a date-kind field: its own, else the kind's default.
    static QString GetDateMask(const TField *pField);

    // The memory file: beside the executable, or in the parent folder when
    // the executable's folder is named "64". Tests point it elsewhere.
    static QString ArquivoMemoria();
    static void SetPastaExecutavel(const QString &pPasta);
    // The section of a grid: its owner's class name and the grid's name.
    static QString Secao(const TDBGrid *pGrid);
    // The columns offered in the dialog, in grid order.
    static QList<TFieldInfo> Campos(const TDBGrid *pGrid);
};

class T_BuscaGrid
{
public:
    // pMenu: the context menu's transient search (its first search after
    // the dialog keeps the user's row and shows no message at the end).
    T_BuscaGrid(TDBGrid *pGrid, bool pMenu);

    TDBGrid *Grid() const { return FGrid; }
    bool FColunaSelecionada = false;
    bool FTemBusca = false;

    // The search click: checks the grid, opens the dialog, searches.
    void Clique();
    // First search; pAposDialogo: the one right after a confirmed dialog.
    void PrimeiraBusca(const TResultLoc &pResultado, bool pAposDialogo = false);
    // "Próximo": continues after the current row (or runs the first search).
    void ProximaBusca(const TResultLoc &pResultado);

    // One row's field against the criteria.
    static bool Combina(const TField &pField, const TResultLoc &pResultado, bool pSemPontos = false);
    // How the dialog is shown (modal by default; tests script it).
    static std::function<int(TfCns_Localizar &)> &Executar();

private:
    // Tests rows from the cursor on; false (and back to pVolta) at the end.
    bool varrer(const TResultLoc &pResultado, bool pSemPontos);
    bool usarLocate(const TResultLoc &pResultado) const;

    QPointer<TDBGrid> FGrid;
    bool FMenu;
};

namespace uT_LinkSearchGrid {
// The grid context menu's "Localizar": a hidden link with the grid's
// selected column preselected, clicked once and freed.
void LocalizarDBGrid(TDBGrid *pGrid);
} // namespace uT_LinkSearchGrid
