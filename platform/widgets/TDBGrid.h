#pragma once
// The data grid: a QTableView over a model that follows a dataset. Columns
// name their field, title, width, alignment and visibility (without columns
// every visible field shows); the grid's current row is the dataset's
// cursor both ways; a title click and a cell-drawing callback are handler
// slots like the controls' own.

#include "platform/widgets/TControle.h"

#include <QAbstractTableModel>
#include <QList>
#include <QPointer>
#include <QStyledItemDelegate>
#include <QTableView>

#include "platform/dataset/TDataSet.h"

class TDataSet;
class TDBGrid;
class TField;

struct TColumn
{
    QString FieldName;
    QString Title;
    int Width = 0;                        // pixels; 0: from the field's display width
    Qt::Alignment Alignment = {};         // none: from the field
    bool Visible = true;
    bool TitleBold = false;
    Qt::Alignment TitleAlignment = {};    // none: the header's default
    bool ReadOnly = false;
    QColor TitleColor;                    // invalid: the header's palette
    QString TitleFontName;                // empty: the grid's font
};

class TDataSetModel : public QAbstractTableModel, public TDataSetObserver
{
    Q_OBJECT
public:
    explicit TDataSetModel(TDBGrid *pGrid);
    ~TDataSetModel() override;

    TDataSet *DataSet() const { return FDataSet.data(); }
    void SetDataSet(TDataSet *pDataSet);
    // The columns shown (the grid's, or one per visible field).
    const QList<TColumn> &Colunas() const { return FColunas; }
    void RecarregarColunas();
    TField *CampoDaColuna(int pColuna) const;
    // The text of a cell as the grid shows it.
    QString Texto(int pLinha, int pColuna) const;

    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    // Cells of writable fields are editable while the grid allows editing.
    Qt::ItemFlags flags(const QModelIndex &index) const override;
    bool setData(const QModelIndex &index, const QVariant &value, int role = Qt::EditRole) override;

    void DataSetEvent(TDataSet &dataSet, const TDataEventInfo &info) override;

private:
    // The columns no longer point at the dataset's fields.
    bool MapaDesatualizado() const;

    TDBGrid *FGrid;
    QPointer<TDataSet> FDataSet;
    QList<TColumn> FColunas;
    QList<int> FIndiceCampo; // field index of each column, -1 when missing
};

class TDBGrid : public TControleQt<QTableView>
{
    Q_OBJECT
public:
    explicit TDBGrid(QWidget *parent = nullptr);
    ~TDBGrid() override;

    // The data source (a dataset, or what TFieldDataLink's resolver knows).
    QObject *DataSource() const { return FDataSource.data(); }
    void SetDataSource(QObject *pDataSource);
    TDataSet *DataSet() const;

    QList<TColumn> &Columns() { return FColumns; }
    const QList<TColumn> &Columns() const { return FColumns; }
    TColumn &AddColumn(const QString &pFieldName, const QString &pTitle = QString(), int pWidth = 0);
    // After changing Columns() directly.
    void ColumnsChanged();
    // The columns as shown (the default columns when none were given).
    const QList<TColumn> &VisibleColumns() const;
    TDataSetModel *Modelo() const { return FModelo; }

    // A click on a column title.
    std::function<void(TDBGrid &Sender, const TColumn &Column)> OnTitleClick;
    // Custom drawing of a cell; leave Handled false for the default drawing.
    std::function<void(TDBGrid &Sender, QPainter *Painter, const QStyleOptionViewItem &Option, int Row,
                       const TColumn &Column, bool &Handled)>
        OnDrawColumnCell;

    // Moves the grid's selection to the dataset's cursor.
    void SeguirCursor();
    // Widths and visibility of the columns as shown.
    void AplicarLarguras();

    // A strip of pAltura pixels kept free below the rows (above the
    // horizontal scroll bar) for controls drawn over the grid, so they
    // never hide a cell. 0: the rows reach the bottom edge.
    void SetFaixaInferior(int pAltura);
    int FaixaInferior() const { return FFaixaInferior; }

protected:
    // The table view resets the viewport margins to fit its headers; the
    // strip below the rows is put back each time.
    void updateGeometries() override;

private:
    int FFaixaInferior = 0;

    QPointer<QObject> FDataSource;
    QList<TColumn> FColumns;
    TDataSetModel *FModelo;
    bool FMovendo = false;
};
