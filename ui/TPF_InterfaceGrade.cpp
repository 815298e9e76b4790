// Combo and grid helpers: the combos' action items and keys, the grid's
// title-click sort, striped cells, proportional column widths, and a few
// window and form queries.

#include "ui/TPF_Interface.h"

#include "core/data/TAbsDataSetPaginado.h"
#include "core/data/TAbsMemDataSet.h"
#include "core/data/TAbsQuery.h"
#include "core/entity/TBasePesquisaPaginada.h"
#include "core/entity/TBaseSelecaoCursor.h"
#include "core/types/Exceptions.h"
#include "core/util/TPF_GeralCores.h"
#include "core/util/TPF_Numeric.h"
#include "platform/dataset/TField.h"
#include "platform/widgets/TControlesDados.h"
#include "platform/widgets/TDBGrid.h"
#include "platform/widgets/TTeclas.h"
#include "ui/TComponentes.h"
#include "ui/TSetupContext.h"
#include "ui/dialogs/TDM_LoadImages.h"
#include "ui/links/T_EmptyComboboxLabel.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QFontMetrics>
#include <QHeaderView>
#include <QPainter>
#include <QRegularExpression>
#include <QStyledItemDelegate>
#include <QWindow>

#include <cmath>

namespace {

// The combo's item delegate: the owner drawing and the item height.
class TComboDrawItemDelegate : public QStyledItemDelegate
{
public:
    TComboDrawItemDelegate(QComboBox *pCombo, TDrawItemEvent pDraw)
        : QStyledItemDelegate(pCombo), FCombo(pCombo), FDraw(std::move(pDraw))
    {
    }
    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override
    {
        if (!FDraw) {
            QStyledItemDelegate::paint(painter, option, index);
            return;
        }
        painter->save();
        FDraw(FCombo, painter, index.row(), option.rect, option.state);
        painter->restore();
    }
    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override
    {
        QSize s = QStyledItemDelegate::sizeHint(option, index);
        const QVariant altura = FCombo->property("ItemHeight");
        if (altura.isValid())
            s.setHeight(altura.toInt());
        return s;
    }
    TDrawItemEvent FDraw;

private:
    QComboBox *FCombo;
};

TComboDrawItemDelegate *delegateDe(const QComboBox *cb)
{
    return dynamic_cast<TComboDrawItemDelegate *>(cb->itemDelegate());
}

bool comboRaize(const QObject *o)
{
    return qobject_cast<const TRzComboBox *>(o) || qobject_cast<const TRzDBComboBox *>(o);
}

QColor corFonteItem(QComboBox *cb, QStyle::State state)
{
    if (!cb->isEnabled())
        return QColor(109, 109, 109);
    if (state & QStyle::State_Selected)
        return cb->palette().color(QPalette::HighlightedText);
    return TPF_Interface::Cor(TPF_Interface::TemaEfetivo(TPF_Interface::CoresSistema()).CorFont);
}

void preencher(QPainter *p, QComboBox *cb, const QRect &r, QStyle::State state)
{
    p->fillRect(r, (state & QStyle::State_Selected) ? cb->palette().color(QPalette::Highlight)
                                                    : cb->palette().color(QPalette::Base));
}

void escrever(QPainter *p, const QRect &r, const QString &texto)
{
    p->drawText(r.adjusted(2, 1, 0, 0), Qt::AlignLeft | Qt::AlignVCenter, texto);
}

// The listener that keeps a grid's field formatting across a re-sort, owned
// by the dataset; a new one is hooked to the dataset by pNovo.
TPFInterfaceGridListener *listenerDe(QObject *pDataSet, TDBGrid &pGrid,
                                     const std::function<void(TPFInterfaceGridListener *)> &pNovo)
{
    for (QObject *o : pDataSet->children())
        if (auto *l = qobject_cast<TPFInterfaceGridListener *>(o); l && l->EhDaGrid(&pGrid))
            return l;
    auto *l = new TPFInterfaceGridListener(pDataSet, &pGrid);
    pNovo(l);
    return l;
}

int posicaoCampo(TDataSet &ds, const QString &pCampo)
{
    for (int i = 0; i < ds.FieldCount(); ++i)
        if (ds.Fields(i)->FieldName().compare(pCampo, Qt::CaseInsensitive) == 0)
            return i + 1;
    return 0;
}

void ordenarQuery(TDBGrid &pGrid, TAbsQuery &q, const QString &pCampo)
{
    if (q.IsEmpty())
        return;
    TPFInterfaceGridListener *l = listenerDe(&q, pGrid, [&](TPFInterfaceGridListener *novo) {
        QPointer<TPFInterfaceGridListener> guarda(novo);
        q.AddAfterOpen([guarda](TAbsQuery *pQuery) {
            if (guarda && pQuery) {
                guarda->RestaurarFormatacao(*pQuery);
                guarda->QueryAfterOpen(pQuery->SQL().Text(), *pQuery);
            }
        });
    });
    l->CapturarFormatacao(q);
    const int n = posicaoCampo(q, pCampo);
    if (n == 0)
        return;
    const QString sql = TPF_Interface::SQLOrdenadoPorTitulo(q.SQL().Text(), n);
    q.Close();
    q.SQL().SetText(sql);
    q.Open();
    l->RestaurarFormatacao(q);
}

void ordenarPaginada(TDBGrid &pGrid, TBasePesquisaPaginada &p, const QString &pCampo)
{
    TAbsDataSetPaginado *tabela = p.DtSet();
    if (!tabela)
        return;
    const int n = posicaoCampo(*tabela, pCampo);
    if (n == 0)
        return;
    listenerDe(tabela, pGrid, [&](TPFInterfaceGridListener *novo) {
        QPointer<TPFInterfaceGridListener> guarda(novo);
        TBasePesquisaPaginada *pesquisa = &p;
        p.OnAfterFirstOpen = [anterior = p.OnAfterFirstOpen, guarda, pesquisa](QObject *pSender) {
            if (anterior)
                anterior(pSender);
            if (guarda)
                guarda->DtPaginadoAfterOpen(*pesquisa);
        };
    });
    QString base = p.SQLPaginacaoBase();
    if (base.trimmed().isEmpty())
        base = p.RetornaSQL();
    p.ReOpenOnTitleClick(TPF_Interface::SQLOrdenadoPorTitulo(base, n));
}

void ordenarMemoria(TDBGrid &pGrid, TAbsMemDataSet &m, TField &f)
{
    const QString nome = QStringLiteral("ORD_CLIQUE_") + f.FieldName();
    const TIndexDef *atual = m.IndexFind(nome);
    const bool decrescente = m.IndexName() == nome && atual && !atual->Descending;
    listenerDe(&m, pGrid, [&](TPFInterfaceGridListener *novo) {
        QPointer<TPFInterfaceGridListener> guarda(novo);
        m.AddEventIndex([guarda](TAbsMemDataSet &pTabela) {
            if (guarda)
                guarda->IndexChange(pTabela);
        });
    });
    m.ClearIndex();
    m.IndexAdd(nome, f.FieldName(), decrescente, QString());
    m.First();
}

int larguraColuna(TDBGrid *g, int i)
{
    const TColumn &c = g->Columns().at(i);
    return c.Width > 0 ? c.Width : g->columnWidth(i);
}

bool temDigitos(const QString &s)
{
    return std::any_of(s.begin(), s.end(), [](QChar c) { return c.isDigit(); });
}

} // namespace

// Combos ----------------------------------------------------------------------

const QString &TPF_InterfaceEstilo::TextoItemAtualizar()
{
    static const QString t = QStringLiteral("ATUALIZAR LISTA          ");
    return t;
}

const QString &TPF_InterfaceEstilo::TextoItemIncluir()
{
    static const QString t = QStringLiteral("INCLUIR NOVO [F5]          ");
    return t;
}

void TPF_InterfaceEstilo::AddItemIncluirComboBox(TComboBox *pComboBox)
{
    pComboBox->addItem(TextoItemIncluir());
    if (comboRaize(pComboBox))
        SetDrawItem(pComboBox, &TPF_InterfaceEstilo::DrawComboBoxItemAdd);
}

void TPF_InterfaceEstilo::AddItemAtualizarComboBox(TComboBox *pComboBox)
{
    pComboBox->addItem(TextoItemAtualizar());
    if (comboRaize(pComboBox))
        SetDrawItem(pComboBox, &TPF_InterfaceEstilo::DrawComboBoxItemAdd);
}

void TPF_InterfaceEstilo::SetDrawItem(QComboBox *pComboBox, TDrawItemEvent pDraw)
{
    if (TComboDrawItemDelegate *d = delegateDe(pComboBox)) {
        d->FDraw = std::move(pDraw);
        return;
    }
    QAbstractItemDelegate *antigo = pComboBox->itemDelegate();
    pComboBox->setItemDelegate(new TComboDrawItemDelegate(pComboBox, std::move(pDraw)));
    if (antigo && antigo->parent() == pComboBox)
        antigo->deleteLater();
}

bool TPF_InterfaceEstilo::TemDrawItem(const QComboBox *pComboBox)
{
    const TComboDrawItemDelegate *d = delegateDe(pComboBox);
    return d && d->FDraw;
}

void TPF_InterfaceEstilo::DrawComboBoxItemAdd(QWidget *Control, QPainter *Canvas, int Index, const QRect &Rect,
                                              QStyle::State State)
{
    if (!comboRaize(Control))
        throw TExceptionValidacao(QStringLiteral("Componente inválido!"));
    auto *cb = static_cast<QComboBox *>(Control);
    const TCoresSistema &cores = TPF_Interface::TemaEfetivo(TPF_Interface::CoresSistema());
    Canvas->setPen(corFonteItem(cb, State));
    const int total = cb->count();
    const bool acao = Index == total - 2 || Index == total - 1;
    if (!acao) {
        preencher(Canvas, cb, Rect, State);
        escrever(Canvas, Rect, cb->itemText(Index));
        return;
    }
    QFont negrito = Canvas->font();
    negrito.setBold(true);
    Canvas->setFont(negrito);
    QColor fundo = Cor(TPF_GeralCores::EscureceCor(0xC0DCC0, 20));
    QColor texto(Qt::black);
    if (cores.Tipo == TSysTheme::TSysTheme_Dashboard2) {
        fundo = Cor(cores.CorReadOnly);
        texto = Cor(cores.CorFontLabelDestaque);
    }
    Canvas->setPen(texto);
    Canvas->fillRect(Rect, fundo);
    if (Index == total - 2) {
        const QPixmap &add = TDM_LoadImages::getImagemAdd();
        Canvas->drawPixmap(Rect.right() - 2 - add.width(), Rect.top() + 1, add);
        escrever(Canvas, Rect, cb->itemText(Index).trimmed());
    } else {
        escrever(Canvas, Rect, cb->itemText(Index));
    }
}

void TPF_InterfaceEstilo::DrawComboBoxItemDefault(QWidget *Control, QPainter *Canvas, int Index, const QRect &Rect,
                                                  QStyle::State State)
{
    auto *cb = qobject_cast<QComboBox *>(Control);
    if (!cb)
        return;
    Canvas->setPen(corFonteItem(cb, State));
    preencher(Canvas, cb, Rect, State);
    escrever(Canvas, Rect, cb->itemText(Index));
}

void TPF_InterfaceEstilo::DBComboBox_Incluir(QObject *Sender, quint16 &Key, Qt::KeyboardModifiers Shift)
{
    Q_UNUSED(Shift);
    auto *cb = qobject_cast<TComboBox *>(Sender);
    if (!cb || Key != VK::F5 || cb->count() == 0)
        return;
    cb->SetItemIndex(cb->count() - 1);
    if (cb->OnChange)
        cb->OnChange(cb);
}

void TPF_InterfaceEstilo::DBComboBox_SetNullOnDelete(QObject *Sender, quint16 &Key, Qt::KeyboardModifiers Shift)
{
    Q_UNUSED(Shift);
    if (Key == VK::Delete)
        T_EmptyComboboxLabel::AnularCampoCombo(Sender, false);
}

void TPF_InterfaceEstilo::DBComboBox_SetNullOnDeleteAndIncluir(QObject *Sender, quint16 &Key,
                                                                Qt::KeyboardModifiers Shift)
{
    if (Key == VK::F5)
        DBComboBox_Incluir(Sender, Key, Shift);
    else
        DBComboBox_SetNullOnDelete(Sender, Key, Shift);
}

void TPF_InterfaceEstilo::PopulaComboBoxList(TComboBox *pComboBox, const QStringList &pDescList,
                                             const QStringList &pIdList)
{
    const bool ambas = !pDescList.isEmpty() && !pIdList.isEmpty();
    auto *db = qobject_cast<TDBComboBox *>(pComboBox);
    const QSignalBlocker bloqueio(pComboBox);
    if (!db || ambas) {
        pComboBox->clear();
        if (db)
            db->Values.clear();
    }
    if (!ambas)
        return;
    for (int i = 0; i < pDescList.size(); ++i)
        pComboBox->addItem(pDescList.at(i), pIdList.value(i));
    if (db)
        db->Values = pIdList;
}

// Grids -----------------------------------------------------------------------

QString TPF_InterfaceEstilo::SQLOrdenadoPorTitulo(const QString &pSQL, int pPosicao)
{
    // The clauses are found without regard to case; the text itself, string
    // literals included, is kept as written.
    const QString maiusculo = pSQL.toUpper();
    const QString n = QString::number(pPosicao);
    const bool crescente = maiusculo.contains(QStringLiteral("/*_") + n + QStringLiteral("_ASC_*/"));
    const qsizetype ordem = maiusculo.lastIndexOf(QLatin1String("ORDER"));
    QString texto = pSQL;
    if (ordem >= 0) {
        static const char *const outras[] = {"FROM", "WHERE", "GROUP", "=", ">", "<"};
        const bool ordemFinal = std::all_of(std::begin(outras), std::end(outras), [&](const char *s) {
            return maiusculo.lastIndexOf(QLatin1String(s)) < ordem;
        });
        if (ordemFinal)
            texto = pSQL.left(ordem);
    }
    texto += QStringLiteral(" order by ") + n;
    texto += crescente ? QStringLiteral(" DESC /*_") + n + QStringLiteral("_DESC_*/")
                       : QStringLiteral(" ASC /*_") + n + QStringLiteral("_ASC_*/");
    texto += QStringLiteral(" /*INDEX_") + n + QStringLiteral("_*/");
    return texto;
}

void TPF_InterfaceEstilo::DBGridTitleClick(TDBGrid &pGrid, const TColumn &pColumn)
{
    TDataSet *ds = pGrid.DataSet();
    TField *f = ds && !pColumn.FieldName.isEmpty() ? ds->FindField(pColumn.FieldName) : nullptr;
    if (!f || !f->DataSet())
        return;
    ds = f->DataSet();
    if (auto *q = dynamic_cast<TAbsQuery *>(ds))
        return ordenarQuery(pGrid, *q, f->FieldName());
    auto *mem = dynamic_cast<TAbsMemDataSet *>(ds);
    if (!mem)
        return;
    if (auto *paginado = dynamic_cast<TAbsDataSetPaginado *>(ds))
        if (auto *pesquisa = dynamic_cast<TBasePesquisaPaginada *>(paginado->Owner()))
            return ordenarPaginada(pGrid, *pesquisa, f->FieldName());
    if (auto *selecao = dynamic_cast<TBaseSelecaoPaginada *>(mem->Owner()))
        selecao->CarregarTodasPaginas();
    ordenarMemoria(pGrid, *mem, *f);
}

void TPF_InterfaceEstilo::GradePautada(TDBGrid &Sender, QPainter *Painter, const QStyleOptionViewItem &Option,
                                       int Row, const TColumn &Column, bool &Handled)
{
    Q_UNUSED(Sender);
    Q_UNUSED(Column);
    if (!(Option.state & QStyle::State_Selected))
        Painter->fillRect(Option.rect, TPF_Numeric::VerificarParidade(Row + 1) ? QColor(255, 251, 240) : QColor(Qt::white));
    Painter->setPen(Qt::black);
    Handled = false;
}

void TPF_InterfaceEstilo::DrawColumnCellDefault(TDBGrid &Sender, QPainter *Painter, const QStyleOptionViewItem &Option,
                                                int Row, const TColumn &Column, bool &Handled)
{
    if (!(Option.state & QStyle::State_Selected))
        return;
    const TCoresSistema &cores = TPF_Interface::TemaEfetivo(TPF_Interface::CoresSistema());
    const QList<TColumn> &colunas = Sender.VisibleColumns();
    int coluna = -1;
    for (int i = 0; i < colunas.size() && coluna < 0; ++i)
        if (colunas.at(i).FieldName == Column.FieldName)
            coluna = i;
    if (coluna < 0)
        return;
    Painter->fillRect(Option.rect, Cor(cores.CorReadOnly));
    Painter->setPen(Cor(cores.CorFontLabelDestaque));
    const QVariant alinhamento = Sender.Modelo()->data(Sender.Modelo()->index(Row, coluna), Qt::TextAlignmentRole);
    const Qt::Alignment a = alinhamento.isValid() ? Qt::Alignment(alinhamento.toInt()) : (Qt::AlignLeft | Qt::AlignVCenter);
    Painter->drawText(Option.rect.adjusted(3, 0, -3, 0), int(a), Sender.Modelo()->Texto(Row, coluna));
    Handled = true;
}

void TPF_InterfaceEstilo::RedimensionamentoDBGrid(TDBGrid *pDBGrid)
{
    if (!pDBGrid)
        return;
    if (!temDigitos(pDBGrid->toolTip()))
        pDBGrid->setToolTip(QString::number(pDBGrid->width()));
    bool ok = false;
    const int antiga = pDBGrid->toolTip().trimmed().toInt(&ok);
    const int nova = pDBGrid->width();
    if (!ok || antiga <= 0)
        return;
    if (pDBGrid->Columns().isEmpty())
        pDBGrid->Columns() = pDBGrid->VisibleColumns();
    for (int i = 0; i < pDBGrid->Columns().size(); ++i) {
        const double largura = double(nova) * 100 / antiga / 100 * larguraColuna(pDBGrid, i);
        pDBGrid->Columns()[i].Width = int(std::nearbyint(largura));
    }
    pDBGrid->ColumnsChanged();
    pDBGrid->setToolTip(QString::number(nova));
}

void TPF_InterfaceEstilo::RedesenhaScroolbarDBGrid(TDBGrid *pDBGrid)
{
    if (!pDBGrid)
        return;
    const bool suspender = !TPF_Interface::CriandoForm();
    if (suspender)
        pDBGrid->setUpdatesEnabled(false);
    const QSize tamanho = pDBGrid->size();
    pDBGrid->resize(tamanho.width(), tamanho.height() - 5);
    pDBGrid->resize(tamanho);
    if (suspender)
        pDBGrid->setUpdatesEnabled(true);
    pDBGrid->viewport()->update();
    pDBGrid->update();
}

quint32 TPF_InterfaceEstilo::OpcoesGrid(const TDBGrid *pGrid)
{
    const QVariant v = pGrid->property("Options");
    return v.isValid() ? v.toUInt() : quint32(dgTitles | dgIndicator | dgColumnResize | dgColLines | dgRowLines
                                              | dgTabs | dgConfirmDelete | dgCancelOnExit | dgTitleClick);
}

void TPF_InterfaceEstilo::SetOpcoesGrid(TDBGrid *pGrid, quint32 pOpcoes)
{
    pGrid->setProperty("Options", pOpcoes);
    const bool editavel = (pOpcoes & dgEditing) && !GridSomenteLeitura(pGrid);
    pGrid->setEditTriggers(editavel ? QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed
                                          | QAbstractItemView::AnyKeyPressed
                                    : QAbstractItemView::NoEditTriggers);
    pGrid->setSelectionBehavior((pOpcoes & dgRowSelect) ? QAbstractItemView::SelectRows
                                                        : QAbstractItemView::SelectItems);
    pGrid->setSelectionMode((pOpcoes & dgMultiSelect) ? QAbstractItemView::ExtendedSelection
                                                      : QAbstractItemView::SingleSelection);
    pGrid->horizontalHeader()->setVisible(pOpcoes & dgTitles);
    pGrid->horizontalHeader()->setSectionResizeMode((pOpcoes & dgColumnResize) ? QHeaderView::Interactive
                                                                               : QHeaderView::Fixed);
    pGrid->horizontalHeader()->setSectionsClickable(pOpcoes & dgTitleClick);
    pGrid->setShowGrid(pOpcoes & (dgColLines | dgRowLines));
    pGrid->setTabKeyNavigation(pOpcoes & dgTabs);
}

bool TPF_InterfaceEstilo::GridSomenteLeitura(const TDBGrid *pGrid)
{
    return pGrid->property("ReadOnly").toBool();
}

void TPF_InterfaceEstilo::SetGridSomenteLeitura(TDBGrid *pGrid, bool pSomenteLeitura)
{
    pGrid->setProperty("ReadOnly", pSomenteLeitura);
    SetOpcoesGrid(pGrid, OpcoesGrid(pGrid));
}

// Text and windows --------------------------------------------------------------

QSize TPF_InterfaceEstilo::MeasureText(const QFont &pFont, const QString &pText, int pMaxWidth)
{
    if (pText.isEmpty())
        return {0, 0};
    const QFontMetrics fm(pFont);
    const QRect r = pMaxWidth < 1 ? fm.boundingRect(QRect(0, 0, 32767, 0), Qt::TextSingleLine, pText)
                                  : fm.boundingRect(QRect(0, 0, pMaxWidth, 0), Qt::TextWordWrap, pText);
    return {r.width(), r.height() > 0 ? r.height() : fm.height()};
}

double TPF_InterfaceEstilo::GetSizeRatio()
{
    return TPF_Interface::CoresSistema().KeyboardSize / 100.0;
}

void TPF_InterfaceEstilo::FormSemBorda(QWidget *Sender)
{
    if (Sender)
        Sender->setWindowFlag(Qt::FramelessWindowHint, true);
}

void TPF_InterfaceEstilo::MovimentarFormMouseDown(QObject *Sender, Qt::MouseButton Button)
{
    auto *w = qobject_cast<QWidget *>(Sender);
    if (!w || Button != Qt::LeftButton)
        return;
    if (QWidget *grab = QWidget::mouseGrabber())
        grab->releaseMouse();
    if (QWindow *janela = w->window()->windowHandle())
        janela->startSystemMove();
}

bool TPF_InterfaceEstilo::FormCreated(const QString &pFormClass)
{
    const QByteArray classe = pFormClass.toLatin1();
    for (QWidget *w : QApplication::allWidgets())
        if (TComponentes::EhForm(w)
            && (TPF_Interface::ClassName(w).compare(pFormClass, Qt::CaseInsensitive) == 0 || w->inherits(classe.constData())))
            return true;
    return false;
}

bool TPF_InterfaceEstilo::IsFormNameInMenuRec(const QString &pFormName)
{
    Q_UNUSED(pFormName);
    // The main window's menu dictionary does not exist yet: no form is in it.
    return false;
}
