#pragma once
// The users' column settings of the data grids: order, title, width, title
// alignment and visibility, kept in "GraphicsSchemas.ini" in the folder
// "GraphicsSchemas" of the installation (one level deeper, in the logged
// user's ID folder, when the company keeps settings per user). A classic
// grid's saved columns replace its designed columns; an editable grid's
// configurable (read-only) columns take the saved values in place.
//
// Both the editable loader and its dialog number a section's entries by the
// column's position among the configurable columns, so what the dialog
// writes is what the loader reads, whatever the order of the other columns.
//
// Also the grid commands of the grids' context menu: find, export, copy.

#include <QDialog>
#include <QString>

#include <functional>

class QObject;
class TButton;
class TDBGrid;
class TMemTable;

// The settings dialog: the working table, one row per column, over a grid.
class TfConfigGrid : public QDialog
{
    Q_OBJECT
public:
    TfConfigGrid(QWidget *pOwner, bool pEditavel);
    ~TfConfigGrid() override;

    TMemTable *Tabela = nullptr;
    TDBGrid *Grade = nullptr;
    TButton *BtnOk = nullptr;
    TButton *BtnCancelar = nullptr;
    TButton *BtnRestaurar = nullptr;
    bool Editavel() const { return FEditavel; }
    // The row of a field (name compared without regard to case); false when none.
    bool LocalizarCampo(const QString &pCampo);

private:
    bool FEditavel;
};

class T_DBGridConfig
{
public:
    T_DBGridConfig() = delete;

    static bool CarregaConfigGrid(TDBGrid *Grid);
    static bool CarregaConfigGridEditavel(TDBGrid *Grid);
    static void MenuItemConfiguraDBGridClick(QObject *Sender);
    static void MenuItemConfiguraDBGridEditavelClick(QObject *Sender);
    // Every dialog button: closes with its result while a column stays
    // visible; otherwise "É necessário que pelo menos uma coluna fique visível!".
    static void btnFechaComModalResultClick(QObject *Sender);
    static QString GraphicsSchemaspath();
    // The section of a grid's settings.
    static QString Secao(const TDBGrid *Grid, bool pEditavel);

    static void LocalizarDBGridClick(QObject *Sender);
    static void MenuItemExportaDBGridClick(QObject *Sender);
    static void MenuItemExportaCxGridClick(QObject *Sender);
    static void GridCopy(QObject *Sender);

    // The installation folder (empty: the executable's folder, or its parent
    // when that is named "64"); tests point it elsewhere.
    static void SetPastaInstalacao(const QString &pPasta);
    // Runs the dialog modally and answers its result; tests script it.
    static std::function<int(TfConfigGrid &pDialogo)> &ExecutarDialogo();
};
