#include "platform/widgets/TDBGrid.h"

#include "platform/dataset/TDataSet.h"
#include "platform/dataset/TField.h"
#include "platform/widgets/TFieldDataLink.h"

#include <QFont>
#include <QHeaderView>
#include <QPainter>

namespace {

Qt::Alignment alinhamentoDoCampo(const TField *f)
{
    if (!f)
        return Qt::AlignLeft | Qt::AlignVCenter;
    switch (f->Alignment()) {
    case TAlignment::taRightJustify: return Qt::AlignRight | Qt::AlignVCenter;
    case TAlignment::taCenter: return Qt::AlignHCenter | Qt::AlignVCenter;
    default: return Qt::AlignLeft | Qt::AlignVCenter;
    }
}

// A value of a row other than the current one, formatted as the field
// formats its own value.
QString formatar(const TField *f, const QVariant &v)
{
    if (v.isNull() || !v.isValid())
        return QString();
    const TFormatSettings &fs = TFormatSettings::Default();
    switch (v.typeId()) {
    case QMetaType::Double:
        return f->DisplayFormat().isEmpty() ? QString::number(v.toDouble(), 'g', 15).replace(u'.', fs.DecimalSeparator)
                                            : TField::FormatFloat(f->DisplayFormat(), v.toDouble(), fs);
    case QMetaType::QDate: return v.toDate().toString(fs.ShortDateFormat);
    case QMetaType::QDateTime:
        return v.toDateTime().toString(fs.ShortDateFormat + u' ' + fs.LongTimeFormat);
    case QMetaType::QTime: return v.toTime().toString(fs.LongTimeFormat);
    case QMetaType::Bool: return v.toBool() ? QStringLiteral("True") : QStringLiteral("False");
    default: break;
    }
    if (v.userType() == qMetaTypeId<TDecimal>()) {
        const double d = v.value<TDecimal>().ToDouble();
        return f->DisplayFormat().isEmpty() ? QString::number(d, 'f', f->Size()).replace(u'.', fs.DecimalSeparator)
                                            : TField::FormatFloat(f->DisplayFormat(), d, fs);
    }
    return v.toString();
}

class TDBGridDelegate : public QStyledItemDelegate
{
public:
    explicit TDBGridDelegate(TDBGrid *grid) : QStyledItemDelegate(grid), FGrid(grid) {}
    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override
    {
        if (FGrid->OnDrawColumnCell) {
            bool handled = false;
            const auto &colunas = FGrid->VisibleColumns();
            if (index.column() < colunas.size()) {
                FGrid->OnDrawColumnCell(*FGrid, painter, option, index.row(), colunas.at(index.column()), handled);
                if (handled)
                    return;
            }
        }
        QStyledItemDelegate::paint(painter, option, index);
    }

private:
    TDBGrid *FGrid;
};

} // namespace

// Model -----------------------------------------------------------------

TDataSetModel::TDataSetModel(TDBGrid *pGrid) : QAbstractTableModel(pGrid), FGrid(pGrid) {}

TDataSetModel::~TDataSetModel()
{
    if (FDataSet)
        FDataSet->RemoveObserver(this);
}

void TDataSetModel::SetDataSet(TDataSet *pDataSet)
{
    if (pDataSet == FDataSet.data())
        return;
    beginResetModel();
    if (FDataSet)
        FDataSet->RemoveObserver(this);
    FDataSet = pDataSet;
    if (pDataSet)
        pDataSet->AddObserver(this);
    endResetModel();
    RecarregarColunas();
}

void TDataSetModel::RecarregarColunas()
{
    beginResetModel();
    FColunas.clear();
    FIndiceCampo.clear();
    const bool padrao = FGrid->Columns().isEmpty();
    if (!padrao)
        FColunas = FGrid->Columns();
    else if (FDataSet && FDataSet->Active())
        for (int i = 0; i < FDataSet->FieldCount(); ++i) {
            const TField *f = FDataSet->Fields(i);
            if (f->Visible())
                FColunas << TColumn{f->FieldName(), f->DisplayLabel()};
        }
    for (const TColumn &c : std::as_const(FColunas)) {
        const TField *f = FDataSet && FDataSet->Active() ? FDataSet->FindField(c.FieldName) : nullptr;
        FIndiceCampo << (f ? f->Index() : -1);
    }
    endResetModel();
}

bool TDataSetModel::MapaDesatualizado() const
{
    if (!FDataSet || !FDataSet->Active())
        return false;
    if (FGrid->Columns().isEmpty() && FColunas.isEmpty() && FDataSet->FieldCount() > 0)
        return true;
    for (int i = 0; i < FColunas.size(); ++i) {
        const TField *f = FDataSet->FindField(FColunas.at(i).FieldName);
        if ((f ? f->Index() : -1) != FIndiceCampo.value(i, -1))
            return true;
    }
    return false;
}

TField *TDataSetModel::CampoDaColuna(int pColuna) const
{
    const int i = FIndiceCampo.value(pColuna, -1);
    return i >= 0 && FDataSet && FDataSet->Active() && i < FDataSet->FieldCount() ? FDataSet->Fields(i) : nullptr;
}

QString TDataSetModel::Texto(int pLinha, int pColuna) const
{
    const TField *f = CampoDaColuna(pColuna);
    if (!f)
        return QString();
    // The current row goes through the field, so that its text handler runs.
    if (pLinha == FDataSet->CurrentRow())
        return f->DisplayText();
    return formatar(f, FDataSet->ValueAt(pLinha, f->Index()));
}

int TDataSetModel::rowCount(const QModelIndex &parent) const
{
    if (parent.isValid() || !FDataSet || !FDataSet->Active())
        return 0;
    return FDataSet->CachedRowCount();
}

int TDataSetModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(FColunas.size());
}

QVariant TDataSetModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || !FDataSet || !FDataSet->Active())
        return {};
    if (role == Qt::DisplayRole)
        return Texto(index.row(), index.column());
    if (role == Qt::EditRole) {
        TField *f = CampoDaColuna(index.column());
        if (!f || index.row() != FDataSet->CurrentRow())
            return Texto(index.row(), index.column());
        return f->Text();
    }
    if (role == Qt::TextAlignmentRole) {
        const TColumn &c = FColunas.at(index.column());
        return QVariant::fromValue(c.Alignment ? c.Alignment : alinhamentoDoCampo(CampoDaColuna(index.column())));
    }
    return {};
}

Qt::ItemFlags TDataSetModel::flags(const QModelIndex &index) const
{
    Qt::ItemFlags f = QAbstractTableModel::flags(index);
    const TField *campo = index.isValid() ? CampoDaColuna(index.column()) : nullptr;
    if (campo && !campo->ReadOnly() && !FColunas.at(index.column()).ReadOnly
        && FGrid->editTriggers() != QAbstractItemView::NoEditTriggers)
        f |= Qt::ItemIsEditable;
    return f;
}

bool TDataSetModel::setData(const QModelIndex &index, const QVariant &value, int role)
{
    TField *campo = index.isValid() && role == Qt::EditRole ? CampoDaColuna(index.column()) : nullptr;
    if (!campo || !FDataSet || !FDataSet->Active())
        return false;
    // A typed cell edits the dataset's current row, as the grid's cursor.
    if (FDataSet->CurrentRow() != index.row())
        FDataSet->SetRecNo(index.row() + 1);
    if (FDataSet->State() != TDataSetState::dsEdit && FDataSet->State() != TDataSetState::dsInsert)
        FDataSet->Edit();
    campo->SetText(value.toString());
    FDataSet->Post();
    return true;
}

QVariant TDataSetModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || section < 0 || section >= FColunas.size())
        return QAbstractTableModel::headerData(section, orientation, role);
    const TColumn &c = FColunas.at(section);
    if (role == Qt::DisplayRole) {
        if (!c.Title.isEmpty())
            return c.Title;
        const TField *f = CampoDaColuna(section);
        return f ? f->DisplayLabel() : c.FieldName;
    }
    if (role == Qt::FontRole && (c.TitleBold || !c.TitleFontName.isEmpty())) {
        QFont f = FGrid->font();
        if (!c.TitleFontName.isEmpty())
            f.setFamily(c.TitleFontName);
        f.setBold(c.TitleBold);
        return f;
    }
    if (role == Qt::TextAlignmentRole && c.TitleAlignment)
        return QVariant::fromValue(c.TitleAlignment);
    if (role == Qt::ForegroundRole && c.TitleColor.isValid())
        return c.TitleColor;
    return {};
}

void TDataSetModel::DataSetEvent(TDataSet &dataSet, const TDataEventInfo &info)
{
    Q_UNUSED(dataSet);
    switch (info.Event) {
    case TDataEvent::Destroying:
        beginResetModel();
        FDataSet = nullptr;
        endResetModel();
        return;
    case TDataEvent::ActiveChanged:
    case TDataEvent::LayoutChange:
        RecarregarColunas();
        FGrid->AplicarLarguras();
        FGrid->SeguirCursor();
        return;
    case TDataEvent::DataSetChange:
        // Opened or reopened while its controls were off, the dataset only
        // reports a change: its fields may be new objects by now.
        if (MapaDesatualizado()) {
            RecarregarColunas();
            FGrid->AplicarLarguras();
        } else {
            beginResetModel();
            endResetModel();
        }
        FGrid->SeguirCursor();
        return;
    case TDataEvent::RowInserted:
        beginInsertRows({}, info.Row, info.Row);
        endInsertRows();
        return;
    case TDataEvent::RowRemoved:
        beginRemoveRows({}, info.Row, info.Row);
        endRemoveRows();
        return;
    case TDataEvent::RowChanged:
        if (info.Row >= 0 && info.Row < rowCount())
            emit dataChanged(index(info.Row, 0), index(info.Row, columnCount() - 1));
        return;
    case TDataEvent::DataSetScroll:
        FGrid->SeguirCursor();
        return;
    case TDataEvent::FieldChange:
    case TDataEvent::RecordChange:
    case TDataEvent::StateChange: {
        const int linha = FDataSet ? FDataSet->CurrentRow() : -1;
        if (linha >= 0 && linha < rowCount())
            emit dataChanged(index(linha, 0), index(linha, columnCount() - 1));
        return;
    }
    default:
        return;
    }
}

// Grid ------------------------------------------------------------------

TDBGrid::TDBGrid(QWidget *parent) : TControleQt<QTableView>(parent), FModelo(new TDataSetModel(this))
{
    setModel(FModelo);
    setItemDelegate(new TDBGridDelegate(this));
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setAlternatingRowColors(true);
    verticalHeader()->setVisible(false);
    verticalHeader()->setDefaultSectionSize(22);
    // Rows of one height: the header keeps no per-row sizes for large datasets.
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    horizontalHeader()->setHighlightSections(false);
    horizontalHeader()->setSectionsClickable(true);
    horizontalHeader()->setStretchLastSection(true);
    connect(horizontalHeader(), &QHeaderView::sectionClicked, this, [this](int secao) {
        if (OnTitleClick && secao >= 0 && secao < VisibleColumns().size())
            OnTitleClick(*this, VisibleColumns().at(secao));
    });
    connect(selectionModel(), &QItemSelectionModel::currentRowChanged, this, [this](const QModelIndex &atual) {
        TDataSet *ds = DataSet();
        if (FMovendo || !ds || !ds->Active() || !atual.isValid() || atual.row() == ds->CurrentRow())
            return;
        FMovendo = true;
        struct Fim
        {
            bool &m;
            ~Fim() { m = false; }
        } fim{FMovendo};
        ds->CheckBrowseMode();
        ds->SetRecNo(atual.row() + 1);
    });
    connect(this, &QAbstractItemView::clicked, this, [this] {
        if (OnClick)
            OnClick(this);
    });
}

TDBGrid::~TDBGrid() = default;

void TDBGrid::SetDataSource(QObject *pDataSource)
{
    FDataSource = pDataSource;
    const auto &resolver = TFieldDataLink::ResolverDataSet();
    FModelo->SetDataSet(pDataSource && resolver ? resolver(pDataSource) : nullptr);
    AplicarLarguras();
    SeguirCursor();
}

TDataSet *TDBGrid::DataSet() const
{
    return FModelo->DataSet();
}

TColumn &TDBGrid::AddColumn(const QString &pFieldName, const QString &pTitle, int pWidth)
{
    FColumns << TColumn{pFieldName, pTitle, pWidth};
    ColumnsChanged();
    return FColumns.last();
}

void TDBGrid::ColumnsChanged()
{
    FModelo->RecarregarColunas();
    AplicarLarguras();
}

const QList<TColumn> &TDBGrid::VisibleColumns() const
{
    return FModelo->Colunas();
}

void TDBGrid::AplicarLarguras()
{
    const auto &colunas = VisibleColumns();
    const int caractere = fontMetrics().averageCharWidth();
    for (int i = 0; i < colunas.size(); ++i) {
        const TColumn &c = colunas.at(i);
        setColumnHidden(i, !c.Visible);
        int largura = c.Width;
        if (largura <= 0) {
            const TField *f = FModelo->CampoDaColuna(i);
            largura = f ? qBound(40, f->DisplayWidth() * caractere + 12, 400) : 80;
        }
        setColumnWidth(i, largura);
    }
}

void TDBGrid::SeguirCursor()
{
    TDataSet *ds = DataSet();
    if (FMovendo || !ds || !ds->Active())
        return;
    const int linha = ds->CurrentRow();
    if (linha < 0 || linha >= FModelo->rowCount())
        return;
    FMovendo = true;
    struct Fim
    {
        bool &m;
        ~Fim() { m = false; }
    } fim{FMovendo};
    const QModelIndex atual = currentIndex();
    const QModelIndex alvo = FModelo->index(linha, qMax(0, atual.column()));
    if (atual.row() != linha)
        setCurrentIndex(alvo);
}

void TDBGrid::SetFaixaInferior(int pAltura)
{
    FFaixaInferior = qMax(0, pAltura);
    updateGeometries();
}

void TDBGrid::updateGeometries()
{
    TControleQt<QTableView>::updateGeometries();
    QMargins margens = viewportMargins();
    if (margens.bottom() == FFaixaInferior)
        return;
    margens.setBottom(FFaixaInferior);
    setViewportMargins(margens);
}
